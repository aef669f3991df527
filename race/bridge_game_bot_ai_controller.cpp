/*
 * Plays a race for a bot as a small state machine: it waits, gathers blocks on its island, builds
 * an exit bridge, and repeats this on the island behind until there is none, then heads for the
 * finish. Enter prepares a state, the update methods decide when it ends, and NextState picks what
 * follows. A null zone_ is what sends the bot to the finish. The states steer through MoveTo,
 * which sets a direction for the movement component. Apart from this, zone changes may swap the
 * brain during a state.
 */
#include "race/bridge_game_bot_ai_controller.h"

#include <algorithm>
#include <limits>

#include "core/in_game_controller_base.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "player/player_movement.h"
#include "race/best_exit_bridge.h"
#include "race/bridge_character_zone_identificator.h"
#include "race/bridge_controller.h"
#include "race/bridge_race_finish_zone.h"
#include "race/ground_item_zone.h"
#include "race/racer_colour.h"

namespace by {

BY_COMPONENT(BridgeGameBotAIController);
BY_ASSET(BridgeBotAIConfig);

namespace {
constexpr int kSettledSteps = 4;         // once the bot owns more steps than this it keeps its bridge
constexpr float kBeforeBridge = 1.5f;    // metres before a bridge's start where the bot lines up
constexpr float kLinedUp = 0.4f;         // this near the bridge's line it walks straight on
constexpr float kBridgeHalfWidth = 1.3f; // a racer this near a bridge's line stands on it
constexpr float kLookAhead = 1.5f;       // steps along the line it steers for, so it keeps to the line

// How far the point lies beside the line, on the ground.
float Sideways(const BridgeLine& line, Vec3 point) {
  Vec3 along = line.end - line.start, off = point - line.start;
  // Drops the height, so a sloping bridge or a raised racer does not add to the distance. A line
  // with no length on the ground falls back to the distance from its start.
  along.y = off.y = 0;
  if (glm::dot(along, along) <= 0) return glm::length(off);
  along = glm::normalize(along);
  return glm::length(off - along * glm::dot(off, along));
}

Vec3 PointAt(const BridgeLine& line, float index) {
  // The index is not clamped: 0 gives the start, Segments() the end, and -1.5 a point one and a
  // half steps before the start.
  return line.start + (line.end - line.start) * (index / static_cast<float>(line.Segments()));
}
}  // namespace

void BridgeGameBotAIController::Start() {
  backPack_ = gameObject().GetComponent<BackPackController>();
  movement_ = gameObject().GetComponent<PlayerMovement>();
  zoneIdentificator_ = gameObject().GetComponent<BridgeCharacterZoneIdentificator>();
  game_ = InGameControllerBase::Find();
  finish_ = FindObjectOfType<BridgeRaceFinishZone>();
  for (auto* bridge : FindObjectsOfType<BridgeController>()) bridges_.emplace_back(bridge);
  if (movement_) movement_->SetApplyUserControls(false);
  // Forces the id into the list: with three brains, 7 selects the last and a negative id the
  // first.
  if (!botBrains.empty()) defaultBrain_ = botBrains[std::min<size_t>(std::max(currentBrainId, 0), botBrains.size() - 1)];
  currentBrain_ = defaultBrain_;
  // Begins on the nearest island. If the scene has none, zone_ stays null and the bot goes to the
  // finish after its first wait.
  float best = std::numeric_limits<float>::max();
  for (auto* zone : FindObjectsOfType<GroundItemZone>()) {
    float d = zone->GetClosestDistance(transform().position());
    if (d < best) best = d, zone_ = zone;
  }
  Enter(State::Wait);
}

ThingConfig* BridgeGameBotAIController::Colour() const { return backPack_ ? RacerColour(*backPack_) : nullptr; }

void BridgeGameBotAIController::TakeBrain() {
  if (!currentBrain_) return;
  // Only the picking chance changes at once; the number of blocks to gather is drawn when Collect
  // is next entered.
  chanceToSmartPick_ = currentBrain_->ChanceToSmartPick;
}

void BridgeGameBotAIController::Enter(State state) {
  state_ = state;
  hasTarget_ = false;
  switch (state) {
    case State::Wait:
      // The upper bound is one more than waitDelay.y, so a delay of 1 to 2 gives a wait between 1
      // and 3.
      exitTime_ = Random::Range(waitDelay.x * 100, (waitDelay.y + 1) * 100) / 100;
      break;
    case State::Collect: {
      TakeBrain();
      Vec2 range = currentBrain_ ? currentBrain_->ThingsCountToBridge : Vec2(3, 7);
      // The fraction is cut off, so the upper bound needs the extra 1: for 2 to 4 the draw runs up
      // to 5, and 4 comes up as often as 2 or 3.
      countToBridge_ = static_cast<int>(Random::Range(range.x, range.y + 1));
      nextSearch_ = 0;
      ChooseTarget();
      break;
    }
    case State::BuildBridge:
      bridge_ = zone_ ? BestExitBridge(*zone_) : nullptr;
      researchBridge_ = true;
      nextResearch_ = researchBridgeDelay;
      // Remembers the own steps present on entry, so that UpdateBuild can tell when this bot has
      // added one.
      laidAtEntry_ = bridge_ ? bridge_->GetThingsCount(Colour()) : 0;
      break;
    case State::MoveToFinish: break;
  }
}

BridgeGameBotAIController::State BridgeGameBotAIController::NextState() const {
  switch (state_) {
    case State::Wait: return zone_ ? State::Collect : State::MoveToFinish;
    case State::Collect:
      // Any block is enough to build, even below the chosen count, as when the island has run out
      // of the bot's colour. With nothing in hand it waits for more instead.
      if (backPack_ && !backPack_->IsEmpty()) return State::BuildBridge;
      return zone_ ? State::Wait : State::MoveToFinish;
    case State::BuildBridge:
      if (!zone_) return State::MoveToFinish;
      return State::Collect;
    case State::MoveToFinish: return State::MoveToFinish;
  }
  return state_;
}

void BridgeGameBotAIController::Update() {
  if (!game_ || game_->GameState() != GameState::InGame) {
    // Clears the direction, because MoveTo leaves the last one in place and the bot would
    // otherwise go on walking outside play.
    if (movement_) movement_->InputDirection = Vec3(0);
    return;
  }
  float dt = Time::deltaTime();
  switch (state_) {
    case State::Wait: UpdateWait(dt); break;
    case State::Collect: UpdateCollect(dt); break;
    case State::BuildBridge: UpdateBuild(dt); break;
    case State::MoveToFinish:
      if (finish_) MoveTo(finish_->DestinationTransform().position());
      break;
  }
}

void BridgeGameBotAIController::UpdateWait(float dt) {
  exitTime_ -= dt;
  if (movement_) movement_->InputDirection = Vec3(0);
  if (exitTime_ <= 0) Enter(NextState());
}

void BridgeGameBotAIController::ChooseTarget() {
  hasTarget_ = false;
  if (!zone_) return;
  const ThingConfig* colour = Colour();
  // With a chance of 0.3, draws from 0 to 29 pick the nearest block and higher ones a random one.
  bool smart = chanceToSmartPick_ > static_cast<float>(Random::Range(0, 100)) / 100;
  const auto* slot = smart ? zone_->GetClosestThingInfo(colour, transform().position()) : zone_->GetRandomThingInfo(colour);
  if (!slot) return;
  target_ = slot->Position;
  hasTarget_ = true;
}

void BridgeGameBotAIController::UpdateCollect(float dt) {
  const ThingConfig* colour = Colour();
  if (!zone_ || backPack_->CountOfThings(colour) >= countToBridge_ || !zone_->HasThingsOfConfig(colour) ||
      backPack_->IsFull())
    return Enter(NextState());
  nextSearch_ -= dt;
  if (nextSearch_ < 0) {
    bool targetHeld = false;
    for (auto& slot : zone_->Slots())
      if (slot.CurrentThing && slot.Position == target_) targetHeld = true;
    if (!hasTarget_ || !targetHeld) ChooseTarget();
    nextSearch_ = thingSearchDelay;
  }
  MoveTo(hasTarget_ ? target_ : zone_->transform().position());
}

void BridgeGameBotAIController::UpdateBuild(float dt) {
  const ThingConfig* colour = Colour();
  if (bridge_ && bridge_->FinishedForConfig(colour)) {
    // The next island must be found before bridge_ is reset. No island behind gives null, and
    // NextState then chooses the finish.
    zone_ = GetNextActiveZone(bridge_.get());
    bridge_.reset();
    return Enter(NextState());
  }
  if (!bridge_ || backPack_->IsEmpty()) return Enter(NextState());
  // The choice of bridge stays open until the bot has added a step. Entering with 3 own steps, it
  // stops looking at 4; until then it chooses again after each delay, and a bridge with more than
  // kSettledSteps own steps also ends the search.
  if (researchBridge_ && bridge_->GetThingsCount(colour) > laidAtEntry_) researchBridge_ = false;
  if (researchBridge_) {
    nextResearch_ -= dt;
    if (nextResearch_ <= 0 && zone_) {
      bridge_ = BestExitBridge(*zone_);
      nextResearch_ = researchBridgeDelay;
      if (bridge_ && bridge_->GetThingsCount(colour) > kSettledSteps) researchBridge_ = false;
    }
  }
  // Lined up before the bridge's start, then straight along it: beside a bridge there is only water.
  BridgeLine line = bridge_->Line();
  Vec3 at = transform().position();
  // The tolerance lets the bot count as lined up just before it reaches the waiting point: that
  // lies at index -1.5, and anything beyond -1.9 is accepted if it is near the line.
  bool linedUp = line.IndexOf(at) > -(kBeforeBridge + kLinedUp) && Sideways(line, at) < kLinedUp;
  bool onIt = BridgeUnder() == bridge_.get();
  // Being on the bridge also counts, so a bot pushed off the centre line does not turn back to the
  // start.
  MoveTo(linedUp || onIt ? line.end : PointAt(line, -kBeforeBridge));
}

const BridgeController* BridgeGameBotAIController::BridgeUnder() const {
  Vec3 at = transform().position();
  for (auto& bridge : bridges_) {
    if (!bridge) continue;
    BridgeLine line = bridge->Line();
    float index = line.IndexOf(at);
    // Allows half a step beyond either end, so a racer just stepping on or off still counts as on
    // the bridge.
    if (index < -0.5f || index > static_cast<float>(line.Segments()) + 0.5f) continue;
    if (Sideways(line, at) < kBridgeHalfWidth) return bridge.get();
  }
  return nullptr;
}

BridgeController* BridgeGameBotAIController::BestExitBridge(const GroundItemZone& zone) const {
  // The by:: prefix is needed because the member of the same name hides the free function.
  return by::BestExitBridge(zone, Colour(), transform().position());
}

GroundItemZone* BridgeGameBotAIController::GetNextActiveZone(const BridgeController* bridge) { return ZoneBehind(bridge); }

void BridgeGameBotAIController::MoveTo(Vec3 point) {
  if (!movement_) return;
  // On a bridge it only goes on along the line or straight back, never over the side.
  if (const BridgeController* under = BridgeUnder()) {
    BridgeLine line = under->Line();
    // A goal at or past the far end means going on; any other means turning back. From index 4 the
    // bot steers for 5.5 or 2.5 on the centre line, which also draws it back from the sides.
    bool onward = line.IndexOf(point) > static_cast<float>(line.Segments()) - 0.1f;
    point = PointAt(line, line.IndexOf(transform().position()) + (onward ? kLookAhead : -kLookAhead));
  }
  Vec3 d = point - transform().position();
  d.y = 0;
  // Within 0.1 of the goal the direction is left as it was, which also avoids normalising a zero
  // vector.
  if (glm::dot(d, d) < 0.01f) return;
  movement_->InputDirection = glm::normalize(d);
}

void BridgeGameBotAIController::SetDestinationZoneBrain(int maxLevel) {
  // Only bots with a lower zone count than the player's switch to the last brain in the list; the
  // others keep theirs.
  if (!zoneIdentificator_ || zoneIdentificator_->ActiveZoneId() >= maxLevel || botBrains.empty()) return;
  destinationZoneId_ = maxLevel;
  currentBrain_ = botBrains.back();
  TakeBrain();
}

void BridgeGameBotAIController::UpdateMyZoneBrain() {
  // The default brain returns only when the bot's own count has reached the one it was chasing, so
  // a first step forward may not be enough.
  if (!zoneIdentificator_ || zoneIdentificator_->ActiveZoneId() < destinationZoneId_) return;
  destinationZoneId_ = -1;
  currentBrain_ = defaultBrain_;
  TakeBrain();
}

}  // namespace by
