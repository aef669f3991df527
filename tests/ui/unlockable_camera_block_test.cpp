// The reward showcase: one per scene, far above the play area, holding one model at a time.
#include "ui/unlockable_camera_block.h"

#include "harness/test_world.h"

namespace by {
namespace {

// x and z are zero wherever a showcase was placed: one at (4, 2, -3) ends up at (0, Y_POSITION,
// 0).
const Vec3 kShowcasePlace{0, UnlockableCameraBlock::Y_POSITION, 0};

// The models are plain boxes registered under template paths before a scene loads, so no test here
// depends on a shipped model; the showcase made in the first test does come from the shipped
// template.
struct Showcase : ::testing::Test {
  test::TestWorld w;
  void SetUp() override {
    w.AddFile("Templates/TestModels/Crown.json", R"({"name": "Crown", "components": [{"type": "BoxRenderer"}]})");
    w.AddFile("Templates/TestModels/Shield.json", R"({"name": "Shield", "components": [{"type": "BoxRenderer"}]})");
  }
  static TemplateRef Model(const char* name) { return Resources::LoadTemplate(std::string("Templates/TestModels/") + name); }
};

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(Showcase, TheFirstUseMakesItFromItsTemplateHighAboveThePlayArea) {
  w.LoadSceneText(R"({"objects": [{"name": "Ground"}]})");
  // With no showcase in the scene, the one returned below must have been made by the call to
  // Instance.
  ASSERT_EQ(World::Get().FindObjectOfType<UnlockableCameraBlock>(), nullptr);
  UnlockableCameraBlock* showcase = UnlockableCameraBlock::Instance();
  ASSERT_NE(showcase, nullptr) << "the shipped template " << UnlockableCameraBlock::RESOURCES_UNLOCKABLE_CAMERA_PATH;
  ExpectNear(showcase->transform().position(), kShowcasePlace);
  EXPECT_EQ(UnlockableCameraBlock::Instance(), showcase) << "one per scene";
  EXPECT_EQ(World::Get().FindObjectsOfType<UnlockableCameraBlock>().size(), 1u);
  EXPECT_TRUE(w.Errors().empty());
}

TEST_F(Showcase, OnePlacedInTheSceneMovesUpAndServesUntilItIsGone) {
  w.LoadSceneText(R"({"objects": [{"name": "Placed", "position": [4, 2, -3],
      "components": [{"type": "UnlockableCameraBlock"}]}]})");
  // Looked up by type before Instance is called, so the move up has to happen without that call.
  UnlockableCameraBlock* placed = World::Get().FindObjectOfType<UnlockableCameraBlock>();
  ASSERT_NE(placed, nullptr);
  ExpectNear(placed->transform().position(), kShowcasePlace);
  EXPECT_EQ(UnlockableCameraBlock::Instance(), placed);
  Destroy(&placed->gameObject());
  // The step lets the destruction finish. Further down the name is compared and not the pointer,
  // since a new object may get the old address.
  w.Step();
  UnlockableCameraBlock* made = UnlockableCameraBlock::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made->gameObject().name, "Placed") << "a new one from the template";
}

TEST_F(Showcase, TheSameModelTwiceIsKeptAndAnotherTakesItsPlaceOnTheStand) {
  w.LoadSceneText(R"({"objects": [{"name": "Placed", "components": [{"type": "UnlockableCameraBlock",
      "unlockableItemVisualTransform": "Stand"}], "children": [{"name": "Stand", "position": [0, 1, 0]}]}]})");
  UnlockableCameraBlock& showcase = *UnlockableCameraBlock::Instance();
  EXPECT_EQ(showcase.CurrentUnlockable(), nullptr);
  showcase.PutUnlockableObject(Model("Crown"));
  GameObject* crown = showcase.CurrentUnlockable();
  ASSERT_NE(crown, nullptr);
  EXPECT_EQ(crown->name, "Crown") << "named after its template, not as a clone";
  EXPECT_EQ(crown->transform().parent(), &w.Find("Stand")->transform());
  // The stand sits one unit above the showcase, and the model takes the stand's place with no
  // offset of its own.
  ExpectNear(crown->transform().position(), kShowcasePlace + Vec3(0, 1, 0));
  showcase.PutUnlockableObject(Model("Crown"));
  w.Step();
  EXPECT_EQ(showcase.CurrentUnlockable(), crown) << "the same model stays as it is";
  // A raw pointer could not tell that the crown is gone; the Ref turns false once its object is
  // destroyed.
  Ref<GameObject> first(crown);
  showcase.PutUnlockableObject(Model("Shield"));
  w.Step();
  EXPECT_FALSE(first) << "the model shown before is gone";
  ASSERT_NE(showcase.CurrentUnlockable(), nullptr);
  EXPECT_EQ(showcase.CurrentUnlockable()->name, "Shield");
  // One child means the crown left the stand when the shield arrived.
  EXPECT_EQ(w.Find("Stand")->transform().childCount(), 1);
}

}  // namespace
}  // namespace by
