// An object built from a template and changed in the scene: a child named like one of the template's
// changes that child, any other child is added.
#include <gtest/gtest.h>

#include "harness/test_world.h"
#include "platform/core/registry.h"

namespace by {
namespace {

// Describe ties the "colour" key to the field, so the value shows whether the scene or the
// template set it.
struct Paint : Behaviour {
  std::string colour;
  template <class D> static void Describe(D& d) { d("colour", &Paint::colour); }
};
BY_COMPONENT(Paint);

class SceneTemplate : public ::testing::Test {
 protected:
  // The template must be there before a scene that uses it is loaded. Scenes name it without the
  // ".json" ending.
  void SetUp() override {
    w.AddFile("Templates/Figure.json", R"({"name": "Figure", "children": [
      {"name": "Model", "children": [
        {"name": "Body", "components": [{"type": "Paint", "colour": "white"}]},
        {"name": "Head", "components": [{"type": "Paint", "colour": "skin"}]}]}]})");
  }
  // The figure's direct children named `name`.
  static std::vector<GameObject*> Children(GameObject& go, const std::string& name) {
    // Collects every match instead of the first, so that a changed child (one match) can be told
    // from one added beside it (two).
    std::vector<GameObject*> found;
    for (auto* t : go.transform().children())
      if (t->gameObject().name == name) found.push_back(&t->gameObject());
    return found;
  }
  test::TestWorld w;
};

// Matching goes down level by level: the scene's Model names only Body, which turns red, while
// Head keeps the template's "skin". Hat matches nothing and is added.
TEST_F(SceneTemplate, ASceneChildNamedLikeATemplateChildChangesItAndOthersAreAdded) {
  w.LoadSceneText(R"({"objects": [{"name": "Red", "template": "Templates/Figure", "children": [
    {"name": "Model", "children": [{"name": "Body", "components": [{"type": "Paint", "colour": "red"}]}]},
    {"name": "Hat", "components": [{"type": "Paint", "colour": "black"}]}]}]})");
  GameObject* red = w.Find("Red");
  ASSERT_NE(red, nullptr);
  auto models = Children(*red, "Model");
  // A fatal check, because the first element is used right after it.
  ASSERT_EQ(models.size(), 1u);
  auto bodies = Children(*models[0], "Body");
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(bodies[0]->GetComponent<Paint>()->colour, "red");
  auto heads = Children(*models[0], "Head");
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_EQ(heads[0]->GetComponent<Paint>()->colour, "skin");
  ASSERT_EQ(Children(*red, "Hat").size(), 1u);
}

// Without a template there is nothing to match against, so both posts are built, in the order the
// scene lists them.
TEST_F(SceneTemplate, SameNamedChildrenOfAPlainObjectStayApart) {
  w.LoadSceneText(R"({"objects": [{"name": "Row", "children": [
    {"name": "Post", "components": [{"type": "Paint", "colour": "a"}]},
    {"name": "Post", "components": [{"type": "Paint", "colour": "b"}]}]}]})");
  GameObject* row = w.Find("Row");
  ASSERT_NE(row, nullptr);
  auto posts = Children(*row, "Post");
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0]->GetComponent<Paint>()->colour, "a");
  EXPECT_EQ(posts[1]->GetComponent<Paint>()->colour, "b");
}

}  // namespace
}  // namespace by
