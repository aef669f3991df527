// The mining reach as a player meets it: every shipped zone can be mined from a character's height away
// from its body, and the zone the character would mine is outlined while it stands in its reach.
#include <algorithm>

#include "mining/mining_unit.h"
#include "mining/mining_zone_highlight.h"
#include "mining_test_kit.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/colliders.h"
#include "platform/render/data/outline.h"
#include "platform/render/data/renderers.h"
#include "player/player_movement.h"

namespace by {
namespace {

// One unit thick and centred at y -0.5, so its top lies at y 0, the height at which players and
// zones are placed. It spans -30 to 30 on x and z.
const char* kReachFloor = R"({"name": "Floor", "position": [0, -0.5, 0], "components": [
    {"type": "BoxCollider", "size": [60, 1, 60]}]})";

// The shipped character, with the parts a level gives it.
std::string Player(Vec3 at) {
  // Takes x and z from the position given; y is fixed at 0, the top of the floor.
  return R"({"name": "Player", "template": "Templates/Player", "position": [)" + std::to_string(at.x) + ", 0, " +
         std::to_string(at.z) + R"(], "components": [
      {"type": "BackPackController", "root": "Back", "thingContainerType": "UserUnit"},
      {"type": "MiningUnit", "miningTime": 0.5}],
    "children": [{"name": "Back", "position": [0, 1.2, -0.45]}]})";
}

std::string Zone(const std::string& name, const std::string& source, Vec3 at) {
  return R"({"name": ")" + name + R"(", "template": ")" + source + R"(", "position": [)" + std::to_string(at.x) +
         ", 0, " + std::to_string(at.z) + "]}";
}

// How far the zone's body reaches along +x and -z from its origin: its solid colliders, or without any
// its boxes.
Vec2 BodyHalf(GameObject& zone) {
  Vec2 half(0);
  bool solid = false;
  Vec3 origin = zone.transform().position();
  // Keeps the furthest edge seen so far, measured from the zone's origin and not from a box's
  // centre: a box centred at x 0.5 and 2 wide reaches 0.5 + 1 = 1.5. The y of the result holds the
  // reach along -z.
  auto grow = [&](Vec3 worldCenter, Vec3 size) {
    Vec3 c = worldCenter - origin;
    half.x = std::max(half.x, c.x + size.x / 2);
    half.y = std::max(half.y, -c.z + size.z / 2);
  };
  zone.transform().Visit([&](Transform& t) {
    // Trigger boxes are passed over, as they would add the mining reach to the body being
    // measured.
    if (auto* box = t.gameObject().GetComponent<BoxCollider>(); box && !box->isTrigger) {
      if (!solid) half = Vec2(0);
      solid = true;
      grow(t.TransformPoint(box->center), box->size);
    }
  });
  if (!solid)
    zone.transform().Visit([&](Transform& t) {
      // An inactive object is not drawn, so its box must not widen the body.
      if (!t.gameObject().activeInHierarchy()) return;
      if (auto* r = t.gameObject().GetComponent<BoxRenderer>()) grow(t.TransformPoint(r->center), r->size);
    });
  return half;
}

struct Reach : test::MiningTest {
  MiningUnit* unit = nullptr;
  void LoadWith(const std::string& objects, Vec3 playerAt) {
    Load(std::string(kReachFloor) + "," + Player(playerAt) + "," + objects);
    unit = w.Find("Player")->GetComponent<MiningUnit>();
    w.Step(3);
  }
  void StandAt(Vec3 at) {
    w.Find("Player")->transform().SetPosition(at);
    // Half a second at the default delta, giving the contacts and the highlight time to follow the
    // jump to the new place.
    w.Step(30);
  }
  Outline* Rim(const std::string& zone) { return w.Find(zone)->GetComponent<Outline>(); }
  // False both when the zone has no Outline component and when it has one that is switched off.
  bool Outlined(const std::string& zone) { return Rim(zone) && Rim(zone)->isActiveAndEnabled(); }
};

TEST_F(Reach, EveryShippedZoneIsInReachACharactersHeightFromItsBody) {
  for (const char* source : {"Templates/Mining/Tree", "Templates/Mining/Grove", "Templates/Mining/Rock",
                             "Templates/Mining/CottonBush", "Templates/Mining/SandPile"}) {
    SCOPED_TRACE(source);
    LoadWith(Zone("Zone", source, Vec3(0)), Vec3(30, 0, 30));
    auto* body = w.Find("Player")->GetComponent<CharacterController>();
    ASSERT_NE(body, nullptr);
    float height = body->height;
    Vec2 half = BodyHalf(*w.Find("Zone"));
    ASSERT_GT(half.x, 0);
    // Probes the two sides that BodyHalf measures. With a half width of 1 and a height of 1.8, the
    // character would stand at x 2.8.
    for (Vec3 at : {Vec3(half.x + height, 0, 0), Vec3(0, 0, -half.y - height)}) {
      StandAt(at);
      ASSERT_NE(unit->CurrentMiningZone(), nullptr) << "from " << at.x << ", " << at.z;
      EXPECT_EQ(&unit->CurrentMiningZone()->ZoneObject(), w.Find("Zone"));
    }
    // One more height outwards, 4.6 with the same numbers, must already be out of reach; without
    // this an endless reach would pass.
    StandAt(Vec3(half.x + 2 * height, 0, 0));
    EXPECT_EQ(unit->CurrentMiningZone(), nullptr) << "the reach has an end";
  }
}

TEST_F(Reach, TheZoneTheCharacterWouldMineIsOutlinedUntilItLeavesOrTheZoneGoes) {
  LoadWith(Zone("Near", "Templates/Mining/Rock", Vec3(0)) + "," + Zone("Far", "Templates/Mining/Rock", Vec3(10, 0, 0)),
           Vec3(0, 0, -20));
  auto* highlight = w.Find("Player")->GetComponent<MiningZoneHighlight>();
  ASSERT_NE(highlight, nullptr) << "the shipped character shows its reach";
  EXPECT_EQ(highlight->Shown(), nullptr);
  StandAt(Vec3(0, 0, -2));
  EXPECT_TRUE(Outlined("Near"));
  // Stronger than not being outlined: a zone that has not been highlighted yet has no Outline
  // component at all.
  EXPECT_FALSE(Rim("Far"));
  StandAt(Vec3(10, 0, -2));
  EXPECT_FALSE(Outlined("Near"));
  EXPECT_TRUE(Outlined("Far"));
  EXPECT_EQ(highlight->Shown(), Rim("Far"));
  // Far from both rocks, so the highlight has to end with no new zone to take its place.
  StandAt(Vec3(5, 0, -20));
  EXPECT_FALSE(Outlined("Far"));
  EXPECT_EQ(highlight->Shown(), nullptr);
  // Goes back into reach first, so that the zone is destroyed while its outline is the one being
  // shown. The highlight must then report none and not keep a pointer to the destroyed component.
  StandAt(Vec3(10, 0, -2));
  Destroy(w.Find("Far"));
  w.Step(2);
  EXPECT_EQ(highlight->Shown(), nullptr);
}

}  // namespace
}  // namespace by
