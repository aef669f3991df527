#include "autoplay/race_play.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/world.h"
#include "race/best_exit_bridge.h"
#include "race/bridge_controller.h"
#include "race/bridge_race_finish_zone.h"
#include "race/gate_controller.h"
#include "race/ground_item_zone.h"
#include "race/racer_colour.h"
#include "things/back_pack_controller.h"

namespace by {
namespace {

constexpr float kBeforeBridge = 1.5f;  // metres before a bridge's start where it lines up
constexpr float kPastBridge = 2.5f;    // and past its end, off the bridge
constexpr float kGateReach = 9;        // gates this near the bridge's start lie on the way
constexpr float kGateHalfWidth = 1.9f; // a gate's half width and depth with a racer's width to spare
constexpr float kGateHalfDepth = 1.0f;
constexpr float kAround = 2.8f;        // how far aside of its middle it passes a subtracting gate
constexpr float kStride = 0.25f;       // how finely a stretch of the way is checked for gates
constexpr float kLinedUp = 0.5f;
constexpr float kBridgeHalfWidth = 1.3f;  // a racer this near a bridge's line stands on it

Vec2 OnGround(Vec3 v) { return {v.x, v.z}; }

bool Helps(const GateController& gate) {
  return gate.currentOperation == Operation::ToAdd || gate.currentOperation == Operation::Multiply;
}

// Whether a racer standing there would touch the gate.
bool Touches(Vec3 at, const GateController& gate) {
  Vec3 local = glm::inverse(gate.transform().rotation()) * (at - gate.transform().position());
  return std::abs(local.x) < kGateHalfWidth && std::abs(local.z) < kGateHalfDepth;
}

// Whether the straight way from a to b goes through the gate.
bool Crosses(Vec3 a, Vec3 b, const GateController& gate) {
  int steps = std::max(1, static_cast<int>(std::ceil(glm::length(OnGround(b - a)) / kStride)));
  for (int i = 0; i <= steps; ++i)
    if (Touches(a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps)), gate)) return true;
  return false;
}

float FlatLength(Vec3 a, Vec3 b) { return glm::length(OnGround(b - a)); }

}  // namespace

void RacePlay::NewLevel() {
  zone_.reset();
  bridge_.reset();
  finish_.reset();
  gates_.clear();
  started_ = false;
}

void RacePlay::FindTheRace(Vec3 at) {
  started_ = true;
  float best = std::numeric_limits<float>::max();
  for (auto* zone : FindObjectsOfType<GroundItemZone>()) {
    float distance = zone->GetClosestDistance(at);
    if (distance < best) best = distance, zone_ = zone;
  }
  finish_ = FindObjectOfType<BridgeRaceFinishZone>();
  for (auto* gate : FindObjectsOfType<GateController>()) gates_.emplace_back(gate);
}

Vec2 RacePlay::Frame(GameObject& player) {
  auto* pack = player.GetComponent<BackPackController>();
  if (!pack) return Vec2(0);
  Vec3 at = player.transform().position();
  Vec2 d = OnGround(Goal(player, *pack) - at);
  return glm::length(d) < 0.2f ? Vec2(0) : glm::normalize(d);
}

Vec3 RacePlay::Goal(GameObject& player, BackPackController& pack) {
  Vec3 at = player.transform().position();
  if (!started_) FindTheRace(at);
  if (bridge_ && bridge_->IsClosedFor(&pack)) {
    zone_ = ZoneBehind(bridge_.get());
    bridge_.reset();
  }
  if (!zone_) return finish_ ? AroundBadGates(at, finish_->DestinationTransform().position()) : at;
  const ThingConfig* colour = RacerColour(pack);
  BridgeController* under = BridgeUnder(at);
  // A bridge whose steps another colour took over is chosen again, but not from on top of it.
  if (!bridge_ || (bridge_->GetThingsCount(colour) == 0 && under != bridge_.get()))
    bridge_ = BestExitBridge(*zone_, colour, at);
  if (!bridge_) return at;
  int need = bridge_->targetCount - bridge_->GetThingsCount(colour);
  int carried = pack.Count();
  if (under == bridge_.get() && (carried > 0 || bridge_->FinishedForConfig(colour))) return ToBridge(at, *bridge_, true);
  // Off a bridge the way it came: straight back, not over the side.
  if (under) {
    BridgeLine line = under->Line();
    return line.start - glm::normalize(line.end - line.start) * kBeforeBridge;
  }
  bool more = zone_->HasThingsOfConfig(colour) && !pack.IsFull();
  if (carried < need && more) {
    if (auto block = NearestSafeBlock(at, colour)) return AroundBadGates(at, *block);
  }
  if (carried > 0) return ToBridge(at, *bridge_, false);
  return zone_->transform().position();
}

Vec3 RacePlay::ToBridge(Vec3 at, const BridgeController& bridge, bool onIt) {
  BridgeLine line = bridge.Line();
  Vec3 along = glm::normalize(line.end - line.start);
  if (onIt) return line.end + along * kPastBridge;
  if (auto* gate = GateOnTheWay(at, bridge)) return AroundBadGates(at, gate->transform().position());
  Vec3 before = line.start - along * kBeforeBridge;
  // Lined up in front of the bridge: straight on.
  Vec3 off = at - before;
  float sideways = glm::length(off - along * glm::dot(off, along));
  if (glm::dot(off, along) > -0.2f && sideways < kLinedUp) return line.end + along * kPastBridge;
  return AroundBadGates(at, before);
}

BridgeController* RacePlay::BridgeUnder(Vec3 at) const {
  for (auto& bridge : zone_->ExitBridges()) {
    if (!bridge) continue;
    BridgeLine line = bridge->Line();
    float index = line.IndexOf(at);
    // Up to where it walks past the end: the bridge closes behind it on the way.
    if (index < -0.5f || index > static_cast<float>(bridge->targetCount - 1) + kPastBridge) continue;
    Vec3 along = glm::normalize(line.end - line.start), off = at - line.start;
    if (glm::length(OnGround(off - along * glm::dot(off, along))) < kBridgeHalfWidth) return bridge.get();
  }
  return nullptr;
}

GateController* RacePlay::GateOnTheWay(Vec3 at, const BridgeController& bridge) const {
  GateController* best = nullptr;
  float nearest = std::numeric_limits<float>::max();
  for (auto& ref : gates_) {
    GateController* gate = ref.get();
    if (!gate || gate->AlreadyUsed() || !Helps(*gate)) continue;
    Vec3 g = gate->transform().position();
    if (glm::length(OnGround(g - bridge.StartPoint())) > kGateReach) continue;
    // Only gates still ahead of it on this side of the bridge.
    if (glm::dot(OnGround(g - at), OnGround(bridge.StartPoint() - at)) <= 0) continue;
    float distance = glm::length(OnGround(g - at));
    if (distance < nearest) nearest = distance, best = gate;
  }
  return best;
}

std::optional<Vec3> RacePlay::NearestSafeBlock(Vec3 at, const ThingConfig* colour) const {
  std::optional<Vec3> best;
  float nearest = std::numeric_limits<float>::max();
  for (auto& slot : zone_->Slots()) {
    if (slot.TargetThing != colour || !slot.CurrentThing) continue;
    Vec3 block = slot.CurrentThing->Position();
    bool byBadGate = std::any_of(gates_.begin(), gates_.end(), [&](const Ref<GateController>& gate) {
      return gate && !gate->AlreadyUsed() && !Helps(*gate) && Touches(block, *gate);
    });
    if (!byBadGate && FlatLength(at, block) < nearest) nearest = FlatLength(at, block), best = block;
  }
  return best;
}

const GateController* RacePlay::BadGateBetween(Vec3 a, Vec3 b) const {
  const GateController* first = nullptr;
  float nearest = std::numeric_limits<float>::max();
  for (auto& ref : gates_) {
    const GateController* gate = ref.get();
    if (!gate || gate->AlreadyUsed() || Helps(*gate) || !Crosses(a, b, *gate)) continue;
    float distance = FlatLength(a, gate->transform().position());
    if (distance < nearest) nearest = distance, first = gate;
  }
  return first;
}

Vec3 RacePlay::AroundBadGates(Vec3 at, Vec3 goal) const {
  const GateController* gate = BadGateBetween(at, goal);
  if (!gate) return goal;
  // Aside of the gate, on the side from which the rest of the way is clear and shortest.
  Vec3 centre = gate->transform().position(), across = gate->transform().rotation() * Vec3(1, 0, 0);
  Vec3 best{0};
  bool bestClear = false;
  float shortest = std::numeric_limits<float>::max();
  for (float side : {-1.f, 1.f}) {
    Vec3 aside = centre + across * (side * kAround);
    aside.y = at.y;
    bool clear = !BadGateBetween(at, aside) && !BadGateBetween(aside, goal);
    float length = FlatLength(at, aside) + FlatLength(aside, goal);
    // With neither side clear it takes the shorter and looks again from there.
    if ((clear && !bestClear) || (clear == bestClear && length < shortest)) best = aside, bestClear = clear, shortest = length;
  }
  return best;
}

}  // namespace by
