#include "autoplay/race_play.h"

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
constexpr float kGateHalfWidth = 1.6f; // a gate's half width and a character's
constexpr float kAround = 2.8f;        // how far aside it passes a subtracting gate
constexpr float kLinedUp = 0.5f;
constexpr float kBridgeHalfWidth = 1.3f;  // a racer this near a bridge's line stands on it

Vec2 OnGround(Vec3 v) { return {v.x, v.z}; }

bool Helps(const GateController& gate) {
  return gate.currentOperation == Operation::ToAdd || gate.currentOperation == Operation::Multiply;
}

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
    if (auto* slot = zone_->GetClosestThingInfo(colour, at)) return AroundBadGates(at, slot->Position);
  }
  if (carried > 0) return ToBridge(at, *bridge_, false);
  return zone_->transform().position();
}

Vec3 RacePlay::ToBridge(Vec3 at, const BridgeController& bridge, bool onIt) {
  BridgeLine line = bridge.Line();
  Vec3 along = glm::normalize(line.end - line.start);
  if (onIt) return line.end + along * kPastBridge;
  if (auto* gate = GateOnTheWay(at, bridge)) return gate->transform().position();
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

Vec3 RacePlay::AroundBadGates(Vec3 at, Vec3 goal) const {
  Vec2 a = OnGround(at), b = OnGround(goal);
  for (auto& ref : gates_) {
    GateController* gate = ref.get();
    if (!gate || gate->AlreadyUsed() || Helps(*gate)) continue;
    Vec2 g = OnGround(gate->transform().position());
    Vec2 ab = b - a;
    float t = glm::dot(ab, ab) > 0 ? glm::clamp(glm::dot(g - a, ab) / glm::dot(ab, ab), 0.f, 1.f) : 0;
    if (glm::length(a + ab * t - g) > kGateHalfWidth) continue;
    // Aside of the gate, on the side it comes from.
    float side = a.x < g.x ? -1.f : 1.f;
    return Vec3(g.x + side * kAround, at.y, g.y);
  }
  return goal;
}

}  // namespace by
