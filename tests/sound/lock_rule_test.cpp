// Lock rules hold events back on the channel that played the locking event, in real time.
#include <gtest/gtest.h>

#include "sound_kit.h"

namespace by {
namespace {

using test::Clip;
using test::SoundEvent;

// One row: A is played, gap seconds pass, then A or B is played, and started lists the clips that
// were let through.
struct LockCase {
  const char* what;
  bool selfLock;           // A locks itself; else A locks B
  bool bOnOtherChannel;
  float lockTime;
  double gap;              // real seconds between the two plays
  std::vector<std::string> started;
};

TEST(SoundLockRules, ALockedEventIsDroppedUntilItsTimeHasPassedOnTheSameChannel) {
  // The lock counts from the play of A. With 0.2 s, a second play at 0.1 s is dropped and one at
  // 0.3 s is heard. In the row with the other channel, B is played at 0.1 s of a 0.5 s lock and
  // still sounds.
  const LockCase cases[] = {
      {"itself, 0.1 s into a 0.2 s lock", true, false, 0.2f, 0.1, {"a"}},
      {"itself, after a 0.2 s lock", true, false, 0.2f, 0.3, {"a", "a"}},
      {"another event, within the lock", false, false, 0.5f, 0.1, {"a"}},
      {"another event, after the lock", false, false, 0.5f, 0.6, {"a", "b"}},
      {"another event on another channel: the lock is not there", false, true, 0.5f, 0.1, {"a", "b"}},
      {"a lock of 0 holds nothing back", true, false, 0.0f, 0.0, {"a", "a"}},
  };
  for (const LockCase& c : cases) {
    test::SoundWorld w;
    auto& player = w.Receiver();
    auto a = SoundEvent("A", {test::OneShot({Clip("a")})});
    // Without a channel, A and B share the player's default one, where A's lock applies to B.
    auto b = SoundEvent("B", {test::OneShot({Clip("b")})}, c.bOnOtherChannel ? test::Channel("Other") : nullptr);
    a->LockRules = {LockRule{c.selfLock ? a : b, c.lockTime}, LockRule{{}, 10}};  // a rule without an event is skipped
    player.Play(a);
    // With a gap of 0 no frame passes and both plays fall at the same moment, so a lock of 0 must
    // already be over when no time has gone by.
    if (c.gap > 0) w.StepSeconds(c.gap);
    player.Play(c.selfLock ? a : b);
    EXPECT_EQ(test::Started(), c.started) << c.what;
  }
}

TEST(SoundLockRules, AnUnknownChannelAddsOneSourceTheFirstTimeAndReusesIt) {
  test::SoundWorld w;
  auto& player = w.Receiver();
  auto channel = test::Channel("Steps");
  // Counted after the player was made, so sources it already has don't matter and only the new
  // channel's source shows.
  const size_t before = player.gameObject().GetComponents<AudioSource>().size();
  player.Stop(SoundEvent("Silent", {}, channel));  // a Stop makes the channel too
  EXPECT_EQ(player.gameObject().GetComponents<AudioSource>().size(), before + 1);
  // Neither play adds a source, though the two events differ: the source belongs to the channel.
  // The second start clip comes while the first still sounds and so has to cut it.
  player.Play(SoundEvent("Step", {test::StartSet({Clip("step")})}, channel));
  player.Play(SoundEvent("Step2", {test::StartSet({Clip("step2")})}, channel));
  EXPECT_EQ(player.gameObject().GetComponents<AudioSource>().size(), before + 1);
  EXPECT_EQ(test::Heard(), (std::vector<std::string>{"+step", "-step", "+step2"})) << "one source: the second cuts the first";
}

TEST(SoundLockRules, ChannelsSetUpInTheSceneKeepTheirSourceAndItsOutput) {
  // The scene text ties the steps channel to the AudioSource already on Box, which has an output
  // of its own.
  test::SoundWorld w;
  w.LoadSceneText(R"({"objects": [{"name": "Box", "components": [
      {"type": "AudioSource", "output": "Own"},
      {"type": "SoundEventReceiver", "channelAudioSources": [{"SoundChannel": "Sounds/Channels/StepsChannel", "AudioSource": "Box"}]}]}]})");
  auto* player = w.Find("Box")->GetComponent<SoundEventReceiver>();
  ASSERT_NE(player, nullptr);
  // The same channel asset as the scene text names, so the event below is routed to the source set
  // up there.
  auto steps = Resources::Load<SoundChannelConfig>("Sounds/Channels/StepsChannel");
  player->Play(SoundEvent("Step", {test::LoopSet({Clip("step")})}, steps));
  auto* own = w.Find("Box")->GetComponent<AudioSource>();
  EXPECT_EQ(own->clip()->name, "step");
  EXPECT_EQ(own->output, "Own");
  EXPECT_EQ(w.Find("Box")->GetComponents<AudioSource>().size(), 2u) << "the scene's source and the default channel's";

  // A channel whose source went away is silent.
  Destroy(own);
  // A frame passes so that the destruction is done, and only then is the record cleared: the end
  // of the old loop must not count against the silence expected below.
  w.Step();
  Audio::Silent().ClearRecord();
  player->Play(SoundEvent("Step", {test::StartSet({Clip("step")})}, steps));
  EXPECT_TRUE(test::Heard().empty());
  // A play that finds no source must not leave its event marked as active either.
  EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
}  // namespace by
