/*
 * Exercises the object pool through its static calls: Pop hands out a copy of a template, and Push
 * switches it off and keeps it for the next Pop of that template. The tests cover reuse order,
 * parenting, delayed returns, misuse and a second pool in the scene. A pool need not be placed
 * beforehand, as the first use creates one.
 */
#include <gtest/gtest.h>

#include "core/objects_pool.h"
#include "harness/test_world.h"

namespace by {
namespace {

struct Pool : ::testing::Test {
  test::TestWorld w;
  TemplateRef cube;
  void SetUp() override {
    w.AddFile("Templates/Cube.json", R"({"name": "Cube"})");
    cube = Resources::LoadTemplate("Templates/Cube");
  }
};

TEST_F(Pool, ReusesPushedCopiesLastPushedFirst) {
  GameObject* a = ObjectsPool::Pop(cube);
  GameObject* b = ObjectsPool::Pop(cube);
  ASSERT_NE(a, b);
  EXPECT_EQ(a->name, "Cube(Clone)");
  // The free copies act as a stack: b is pushed last and comes back first, then a.
  ObjectsPool::Push(a);
  ObjectsPool::Push(b);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(ObjectsPool::Pop(cube), b);
  GameObject* again = ObjectsPool::Pop(cube, Vec3(1, 2, 3), kIdentity);
  EXPECT_EQ(again, a);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->transform().position(), Vec3(1, 2, 3));
  EXPECT_TRUE(w.Errors().empty());
  EXPECT_NE(w.Find("[ObjectsPool](Auto created)"), nullptr);
}

TEST_F(Pool, PopUnderAParentSetsTheLocalPoseAndPushDetaches) {
  GameObject* parent = w.world().CreateObject("Parent");
  parent->transform().SetPosition({10, 0, 0});
  GameObject* a = ObjectsPool::Pop(cube, &parent->transform(), Vec3(1, 0, 0), kIdentity);
  EXPECT_EQ(a->transform().parent(), &parent->transform());
  // The position given is local to the parent: 10 + 1 = 11 here, and 10 + 2 = 12 after the reuse
  // below.
  EXPECT_FLOAT_EQ(a->transform().position().x, 11);
  ObjectsPool::Push(a);
  EXPECT_EQ(a->transform().parent(), nullptr);
  EXPECT_EQ(ObjectsPool::Pop(cube, &parent->transform(), Vec3(2, 0, 0), kIdentity), a);
  EXPECT_FLOAT_EQ(a->transform().position().x, 12);
}

TEST_F(Pool, MisuseIsReportedAndNeverThrows) {
  EXPECT_EQ(ObjectsPool::Pop(nullptr), nullptr);
  ObjectsPool::Push(nullptr);
  GameObject* stranger = w.world().CreateObject("Stranger");
  // An object the pool did not make is still switched off, but it never joins the free copies, so
  // the next Pop cannot return it.
  ObjectsPool::Push(stranger);
  EXPECT_FALSE(stranger->activeSelf());
  EXPECT_EQ(ObjectsPool::Pop(cube) == stranger, false);
  EXPECT_EQ(w.Errors(), (std::vector<std::string>{"ObjectsPool: null prefab!", "ObjectsPool: null obj to push!",
                                                  "ObjectsPool: Push object what not in pool! "}));
}

TEST_F(Pool, ASecondPoolLogsAndTheFirstStaysTheInstance) {
  w.LoadSceneText(R"({"objects": [
      {"name": "P1", "components": [{"type": "ObjectsPool", "precache": [{"Prefab": "Templates/Cube", "PreCacheCount": 2}]}]},
      {"name": "P2", "components": [{"type": "ObjectsPool"}]}]})");
  EXPECT_EQ(w.Errors(), std::vector<std::string>{"We has more than one ObjectsPool!"});
  EXPECT_EQ(&ObjectsPool::Instance(), w.Find("P1")->GetComponent<ObjectsPool>());
  // Both precached copies are ready before anything was popped.
  EXPECT_EQ(ObjectsPool::Instance().freeCount(cube), 2u);
}

TEST_F(Pool, DelayedPushWaitsGameTimeAndDoublePushHandsOutOnce) {
  GameObject* a = ObjectsPool::Pop(cube);
  ObjectsPool::Push(a, 0.5f);
  w.StepSeconds(0.4);
  EXPECT_TRUE(a->activeSelf());
  // 0.6 s in total, past the 0.5 s delay.
  w.StepSeconds(0.2);
  EXPECT_FALSE(a->activeSelf());
  // The copy is already back. Were it stored twice, the next two Pops would give the same object
  // to two owners.
  ObjectsPool::Push(a);
  EXPECT_EQ(ObjectsPool::Pop(cube), a);
  EXPECT_NE(ObjectsPool::Pop(cube), a);
}

}  // namespace
}  // namespace by
