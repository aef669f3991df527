// The enchanted tool dropped while mining: offered on the 16th mined item, nothing counted while it is on
// show or the boost runs, the boost only for a watched advertisement, and gone after its life time.
#include "aspects/enchanted_tools_spawner.h"
#include "aspects_kit.h"
#include "mining/mining_unit.h"
#include "production/enchanted_tools_offer_object.h"
#include "ui/rewarded_flowing_ui_element.h"

namespace by {
namespace {

struct EnchantedTool : test::AspectsTest {
  // The info panel is a scene object of its own, while the mining unit and the spawner are added
  // to the player's components, where Spawner and Mine look for them.
  void LoadLevel() {
    Load(R"({"name": "WorldInfos", "components": [{"type": "UiObjectInfosPanel"}]})",
         R"(, {"type": "MiningUnit"}, {"type": "EnchantedToolsSpawner", "config": "Configs/Aspects/EnchantedTools"})");
  }
  EnchantedToolsSpawner& Spawner() { return *Player().GetComponent<EnchantedToolsSpawner>(); }
  // Reports mined items directly to the mining unit, so no game time passes and a tool on show
  // does not age meanwhile.
  void Mine(int items) {
    for (int i = 0; i < items; ++i) Player().GetComponent<MiningUnit>()->OnSpawnItem();
  }
  // Null until a tool was spawned and has its visual, so callers other than OnShow must know that
  // one is there.
  EnchantedToolsOfferObject* Offer() {
    const ThingPtr& tool = Spawner().SpawnedThing();
    return tool && tool->Visual() ? tool->Visual()->GetComponent<EnchantedToolsOfferObject>() : nullptr;
  }
  bool OnShow() { return Offer() && Offer()->gameObject().activeSelf(); }
};

TEST_F(EnchantedTool, TheFirstToolComesOnTheSixteenthMinedItemAndNothingCountsWhileItLies) {
  LoadLevel();
  Mine(15);
  EXPECT_FALSE(OnShow());
  Mine(1);
  ASSERT_TRUE(OnShow());
  // The next threshold varies between 10 and 19, so the test reads it here and does not assume a
  // number.
  const int threshold = Spawner().AttemptsToShow();
  EXPECT_GE(threshold, 10);
  EXPECT_LT(threshold, 20);
  // More than the highest possible threshold, so counting by mistake could not go unnoticed.
  Mine(30);
  EXPECT_EQ(Spawner().MinedItemsCount(), 0) << "not counted while the tool is on show";
  w.StepSeconds(21.6);
  EXPECT_FALSE(OnShow()) << "it shrinks away after its life time";
  // The tool comes on the item after the threshold: with 12, twelve items show nothing and the
  // thirteenth brings it, just as 15 and 16 do for the first one.
  Mine(threshold);
  EXPECT_FALSE(OnShow());
  Mine(1);
  EXPECT_TRUE(OnShow()) << "offered again after the new threshold";
}

TEST_F(EnchantedTool, WalkingOntoItOffersTheBoostWhichComesOnlyForAWatchedAdvertisement) {
  LoadLevel();
  Mine(16);
  w.Step();
  Player().transform().SetPosition(Offer()->transform().position());
  w.Step(2);
  EXPECT_FALSE(Offer()->IsActive()) << "it cannot be touched in its first second";
  w.StepSeconds(1.1);
  // The player steps off and on again, so that a new visit begins now that the tool can be
  // touched.
  Player().transform().SetPosition({0, 0, 0});
  w.Step(2);
  Player().transform().SetPosition(Offer()->transform().position());
  w.Step(2);
  auto* button = FindObjectOfType<RewardedFlowingUIElement>(true);
  ASSERT_TRUE(button && button->gameObject().activeSelf());
  // An advertisement closed early leaves the button usable, so the same one is pressed again
  // below.
  ads->watched = false;
  button->OnPressReward();
  EXPECT_FALSE(Aspects().HasAspectOfType(AspectType::EnchantedTools));
  ads->watched = true;
  button->OnPressReward();
  EXPECT_TRUE(Aspects().HasAspectOfType(AspectType::EnchantedTools));
  EXPECT_EQ(Player().GetComponent<MiningUnit>()->MineMultiplier(), 5);
  // Twice the highest threshold and more, so a running count would show.
  Mine(40);
  EXPECT_EQ(Spawner().MinedItemsCount(), 0) << "not counted while the boost runs";
}

}  // namespace
}  // namespace by
