/*
 * Records the hooks that Probe components receive and compares the whole sequence, so both a
 * missing and an extra call fail a test. Loading, activating or instantiating calls Awake and
 * OnEnable at once; Start, Update and the hooks of a destroyed object wait for the next step. The
 * tests therefore often clear the record between phases. Further tests cover the order in which
 * objects are found and the errors that scene loading logs.
 */
#include <gtest/gtest.h>

#include "harness/test_world.h"
#include "platform/core/registry.h"

namespace by {
namespace {

// Global, so that it outlives the probes and can be read after they are destroyed. SetUp empties
// it, or one test's calls would show up in the next.
std::vector<std::string> g_calls;

// Writes down each hook it gets as "label.Hook", so one list shows the order both within a
// component and between objects.
struct Probe : Behaviour {
  std::string label;
  bool destroySelfInAwake = false;
  // Ties the JSON field names to the members. A field not named here is reported as unknown when a
  // scene is loaded.
  template <class D> static void Describe(D& d) {
    d("label", &Probe::label);
    d("destroySelfInAwake", &Probe::destroySelfInAwake);
  }
  void Awake() override {
    g_calls.push_back(label + ".Awake");
    if (destroySelfInAwake) Destroy(&gameObject());
  }
  void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
  void Start() override { g_calls.push_back(label + ".Start"); }
  void Update() override { g_calls.push_back(label + ".Update"); }
  void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};
// Makes the type known by name, which lets the scene text ask for "type": "Probe".
BY_COMPONENT(Probe);

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  test::TestWorld w;
};

TEST_F(Lifecycle, SceneLoadWakesEveryObjectBeforeAnyStart) {
  w.LoadSceneText(R"({"objects": [
    {"name": "A", "components": [{"type": "Probe", "label": "a"}]},
    {"name": "B", "components": [{"type": "Probe", "label": "b"}]}]})");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  g_calls.clear();
  w.Step();
  // Both Starts come before the first Update, so an Update can count on the other object having
  // started.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(Lifecycle, InactiveObjectWakesWhenFirstActivated) {
  w.LoadSceneText(R"({"objects": [{"name": "A", "active": false, "components": [{"type": "Probe", "label": "a"}]}]})");
  EXPECT_TRUE(g_calls.empty());
  // The object is still inactive, so the search has to be told to include such objects.
  GameObject* a = World::Get().FindObjectOfType<Probe>(true) ? &World::Get().FindObjectOfType<Probe>(true)->gameObject() : nullptr;
  ASSERT_NE(a, nullptr);
  a->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(Lifecycle, DestroyIsDeferredAndHandlesReadGoneAtOnce) {
  w.LoadSceneText(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "a"}]}]})");
  w.Step();
  GameObject* a = w.Find("A");
  // Both kinds of handle, to the object and to its component, must read as gone right after
  // Destroy, although the hooks have not run.
  Ref<GameObject> handle(a);
  Ref<Probe> probe(a->GetComponent<Probe>());
  g_calls.clear();
  Destroy(a);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(probe);
  EXPECT_TRUE(g_calls.empty());  // hooks wait for the end of the frame
  w.Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(w.Find("A"), nullptr);
}

TEST_F(Lifecycle, DestroyingItselfInAwakeGetsNoLaterHooks) {
  // Never enabled, so it gets no OnEnable and no matching OnDisable. OnDestroy still comes,
  // because Awake ran.
  w.LoadSceneText(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "a", "destroySelfInAwake": true}]}]})");
  w.Step(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnDestroy"}));
}

TEST_F(Lifecycle, InstantiateWakesTheCopyBeforeReturningAndStartsItBeforeItsFirstUpdate) {
  w.AddFile("Templates/Probed.json", R"({"name": "Probed", "components": [{"type": "Probe", "label": "c"}]})");
  w.LoadSceneText(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "a"}]}]})");
  w.Step();
  g_calls.clear();
  GameObject* copy = Instantiate(Resources::LoadTemplate("Templates/Probed"));
  EXPECT_EQ(copy->name, "Probed(Clone)");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  g_calls.clear();
  w.Step();
  // The copy's Start comes even before the Update of the older object, and its first Update falls
  // in the same frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Start", "a.Update", "c.Update"}));
}

TEST_F(Lifecycle, FindsGoInHierarchyPreOrderThenRunTimeObjectsInCreationOrder) {
  w.AddFile("Templates/Probed.json", R"({"name": "Probed", "components": [{"type": "Probe", "label": "late"}]})");
  w.LoadSceneText(R"({"objects": [
    {"name": "A", "components": [{"type": "Probe", "label": "a"}],
     "children": [{"name": "A1", "components": [{"type": "Probe", "label": "a1"}]},
                  {"name": "A2", "active": false, "components": [{"type": "Probe", "label": "a2"}]}]},
    {"name": "B", "components": [{"type": "Probe", "label": "b"}]}]})");
  // The label is changed after the copy's Awake has run; here it only serves to tell the two
  // copies apart in the search results.
  Instantiate(Resources::LoadTemplate("Templates/Probed"))->GetComponent<Probe>()->label = "c1";
  Instantiate(Resources::LoadTemplate("Templates/Probed"))->GetComponent<Probe>()->label = "c2";
  auto labels = [](bool includeInactive) {
    std::vector<std::string> out;
    for (Probe* p : World::Get().FindObjectsOfType<Probe>(includeInactive)) out.push_back(p->label);
    return out;
  };
  // A child comes straight after its parent and before the next root object, so a1 precedes b.
  EXPECT_EQ(labels(false), (std::vector<std::string>{"a", "a1", "b", "c1", "c2"}));
  EXPECT_EQ(labels(true), (std::vector<std::string>{"a", "a1", "a2", "b", "c1", "c2"}));
  EXPECT_EQ(World::Get().FindObjectOfType<Probe>()->label, "a");
}

TEST_F(Lifecycle, BindingErrorsNameFileObjectAndField) {
  // Three mistakes give three messages. The second Probe is refused as a duplicate, so its label
  // of the wrong type, 5.5, is not reported as well. The name "Lvl" passed at the end is what the
  // messages show as the file.
  w.LoadSceneText(R"({"objects": [{"name": "A", "components": [
      {"type": "Probe", "label": "a", "colour": 3}, {"type": "Nope"}, {"type": "Probe", "label": 5.5}]}]})", "Lvl");
  auto errors = w.Errors();
  ASSERT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);
  EXPECT_EQ(errors[0], "Lvl.json: object \"A\": unknown field \"colour\"");
  EXPECT_EQ(errors[1], "Lvl.json: object \"A\": unknown component type \"Nope\"");
  EXPECT_EQ(errors[2], "Lvl.json: object \"A\": component \"Probe\" listed twice: put the second on a child");
}

}  // namespace
}  // namespace by
