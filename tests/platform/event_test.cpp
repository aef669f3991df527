/*
 * Checks how Event calls its listeners: in the order they subscribed, with rules for listeners
 * that throw, that come or go during a call, or whose owner is destroyed. The fixture's TestWorld
 * collects the logged errors and supplies the objects that own listeners.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "harness/test_world.h"
#include "platform/core/event.h"

namespace by {
namespace {

struct Events : ::testing::Test {
  test::TestWorld w;
};

TEST_F(Events, SafeInvokeLogsASystemExceptionAndSkipsTheListenersAfterIt) {
  Event<int> e;
  std::vector<int> calls;
  e.Subscribe([&](int v) { calls.push_back(v); });
  e.Subscribe([&](int) { throw std::runtime_error("boom"); });
  e.Subscribe([&](int v) { calls.push_back(v * 10); });
  e.SafeInvoke(7);
  // The first listener ran before the throw; the third would have added 70.
  EXPECT_EQ(calls, std::vector<int>{7});
  EXPECT_EQ(w.Errors(), std::vector<std::string>{"SafeInfoke Exception: boom"});
}

TEST_F(Events, OtherExceptionsPassThrough) {
  Event<> e;
  // An int is not a std::exception, so SafeInvoke lets it out to the caller.
  e.Subscribe([] { throw 42; });
  EXPECT_THROW(e.SafeInvoke(), int);
}

TEST_F(Events, ListenersMayUnsubscribeAndSubscribeWhileRaised) {
  Event<> e;
  std::vector<std::string> calls;
  // Declared ahead of the first listener, which captures it by reference and ends it during the
  // call.
  Subscription second;
  e.Subscribe([&] {
    calls.push_back("first");
    second.Unsubscribe();
    e.Subscribe([&] { calls.push_back("late"); });
  });
  second = e.Subscribe([&] { calls.push_back("second"); });
  e.Invoke();
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  calls.clear();
  // "late" shows up once: the copy subscribed during this second call has to wait for the next
  // one.
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST_F(Events, AListenerOwnedByADestroyedObjectIsNeverCalled) {
  GameObject* go = w.world().CreateObject("Owner");
  Event<> e;
  int n = 0;
  e.Subscribe(go, [&] { ++n; });
  // No step follows, so the listener must be cut off at once and not at the end of the frame.
  Destroy(go);
  e.Invoke();
  EXPECT_EQ(n, 0);
}

}  // namespace
}  // namespace by
