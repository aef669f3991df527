// The things catalogue as the game ships it.
#include <set>

#include "core/game_config.h"
#include "core/things_options.h"
#include "platform/render/data/renderers.h"
#include "platform/ui/sprite_atlas.h"
#include "things_test_kit.h"

namespace by {
namespace {

using Catalogue = test::ThingsTest;

// Each set catches duplicates through insert, whose second result is false when the element was
// already there.
TEST_F(Catalogue, EveryKindHasAUniqueNameATypeAColourAndABlockToShow) {
  const ThingsOptions& options = *Game::GameConfig().ThingsOptions;
  // A lower bound lets the catalogue grow, and it keeps the loop below from passing on an empty
  // list.
  ASSERT_GE(options.AllThings.size(), 13u);
  std::set<std::string> names;
  // Raw pointers are compared, so two kinds clash when they share the same type object and the
  // same colour object.
  std::set<std::pair<const ThingType*, const ThingColor*>> looks;
  for (auto& kind : options.AllThings) {
    ASSERT_NE(kind, nullptr);
    EXPECT_TRUE(names.insert(kind->name).second) << kind->name;
    ASSERT_NE(kind->ThingType, nullptr) << kind->name;
    ASSERT_NE(kind->ThingColor, nullptr) << kind->name;
    // Two kinds of one type and colour would share a single-kind backpack.
    EXPECT_TRUE(looks.insert({kind->ThingType.get(), kind->ThingColor.get()}).second) << kind->name;
    EXPECT_FALSE(kind->DescriptionName.empty()) << kind->name;
    // Both states are tried because the visual is looked up after the state is set, and a block is
    // needed in the hand-over from ground to back as well.
    for (ThingState state : {ThingState::Default, ThingState::Dropped}) {
      ThingPtr thing = kind->CrateOne(Vec3(0), kIdentity);
      thing->SetState(state);
      ASSERT_NE(thing->Visual(), nullptr) << kind->name;
      auto* box = thing->Visual()->GetComponent<BoxRenderer>();
      ASSERT_NE(box, nullptr) << kind->name;
      // One side of zero makes the product zero, so a flat block fails.
      EXPECT_GT(box->size.x * box->size.y * box->size.z, 0) << kind->name;
    }
  }
  EXPECT_TRUE(w.Errors().empty());
}

TEST_F(Catalogue, EveryKindHasItsOwnIconThatTheAtlasDraws) {
  std::set<std::string> icons;
  for (auto& kind : Game::GameConfig().ThingsOptions->AllThings) {
    ASSERT_FALSE(kind->Icon.empty()) << kind->name;
    EXPECT_TRUE(icons.insert(kind->Icon).second) << kind->name << " shares " << kind->Icon;
    EXPECT_TRUE(SpriteAtlas::Get().Contains(kind->Icon)) << kind->name << ": " << kind->Icon;
  }
}

TEST_F(Catalogue, CoinKindsAreKnownKindsAndPayCoins) {
  const auto& drop = Game::GameConfig().DropItemConfig;
  ASSERT_NE(drop, nullptr);
  ASSERT_FALSE(drop->ConvertInfos.empty());
  for (auto& info : drop->ConvertInfos) {
    ASSERT_NE(info.ThingConfig, nullptr);
    // This compares pointers: the paying kind must be the catalogue's own object, not another one
    // with the same name.
    EXPECT_EQ(Game::GameConfig().ThingsOptions->FindByName(info.ThingConfig->name), info.ThingConfig);
    EXPECT_GT(info.ToSoftCurrency, 0);
  }
}

}  // namespace
}  // namespace by
