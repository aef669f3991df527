// What a sound player plays for each shape of event, read from the silent output's record.
#include <gtest/gtest.h>

#include <map>

#include "sound_kit.h"

namespace by {
namespace {

using test::Clip;
using test::SoundEvent;
using test::Heard;

// One row of the table. The record isn't cleared between the two readings, so afterStart repeats
// what atOnce already holds and adds to it.
struct Case {
  const char* what;
  std::vector<ClipSet> sets;
  std::vector<std::string> atOnce;     // heard within Play
  bool activeAtOnce;
  std::vector<std::string> afterStart;  // heard once the start clip's length (0.1 s) has passed
  bool activeAfter;
};

TEST(SoundClipSets, EachShapeOfEventPlaysItsClipsInOrder) {
  // O lasts 0.3 s, longer than the 0.15 s each row is stepped, so its end lies outside the
  // readings. The other clips have the kit's default of 0.1 s and run out within them.
  auto O = Clip("O", 0.3), S = Clip("S"), L = Clip("L"), S2 = Clip("S2");
  // A one-shot alone never makes the event active. A start clip does until its length has passed,
  // and a loop keeps it active after that. With S and L, for example, Play gives +S, and at 0.1 s
  // the player adds -S and +L~ and stays active.
  const Case cases[] = {
      {"no clip sets", {}, {}, false, {}, false},
      {"a one-shot only", {test::OneShot({O})}, {"+O"}, false, {"+O"}, false},
      {"a start clip only", {test::StartSet({S})}, {"+S"}, true, {"+S", "-S"}, false},
      {"a start clip, then the loop", {test::StartSet({S}), test::LoopSet({L})}, {"+S"}, true, {"+S", "-S", "+L~"}, true},
      {"one-shot and start in the same call, the loop later",
       {test::LoopSet({L}), test::StartSet({S}), test::OneShot({O})}, {"+O", "+S"}, true, {"+O", "+S", "-S", "+L~"}, true},
      {"a loop only", {test::LoopSet({L})}, {"+L~"}, true, {"+L~"}, true},
      {"a set without clips is skipped for the next of its order",
       {test::StartSet({}), test::StartSet({S2}), test::StartSet({S})}, {"+S2"}, true, {"+S2", "-S2"}, false},
      {"an ending set plays only on Stop", {test::EndingSet({O})}, {}, false, {}, false},
  };
  for (const Case& c : cases) {
    // A new world for each row empties the record and makes a new sound player, so no loop or
    // channel carries over from the row before.
    test::SoundWorld w;
    auto& player = w.Receiver();
    auto e = SoundEvent("E", c.sets);
    player.Play(e);
    EXPECT_EQ(Heard(), c.atOnce) << c.what;
    EXPECT_EQ(player.IsPlay(e), c.activeAtOnce) << c.what;
    // 0.15 s is past the 0.1 s start clip, so the step to the loop or to silence has been taken.
    w.StepSeconds(0.15);
    EXPECT_EQ(Heard(), c.afterStart) << c.what;
    EXPECT_EQ(player.IsPlay(e), c.activeAfter) << c.what;
    EXPECT_EQ(player.IsPlaying(), c.activeAfter) << c.what;
  }
}

TEST(SoundClipSets, TheLoopBeginsWhenTheStartClipsLengthHasPassedInRealTime) {
  test::SoundWorld w;
  Time::setTimeScale(0);  // a paused game: sounds keep real time
  auto e = SoundEvent("E", {test::OneShot({Clip("O", 0.5)}), test::StartSet({Clip("S", 0.5)}), test::LoopSet({Clip("L")})});
  w.Receiver().Play(e);
  // A reference, not a copy: the loop's entry, added later, is what record.back() reads at the
  // end.
  const auto& record = Audio::Silent().record();
  ASSERT_EQ(record.size(), 2u);
  EXPECT_DOUBLE_EQ(record[0].time, record[1].time) << "the one-shot and the start clip begin together";
  // 0.45 s is just short of the 0.5 s start clip, and the next step brings the total to 0.55 s,
  // just past it.
  w.StepSeconds(0.45);
  EXPECT_EQ(test::Started(), (std::vector<std::string>{"O", "S"}));
  w.StepSeconds(0.1);
  ASSERT_EQ(test::Started(), (std::vector<std::string>{"O", "S", "L"}));
  // The loop can begin only on a frame, so it may be late by up to one frame of 1/60 s.
  EXPECT_NEAR(record.back().time - record[0].time, 0.5, 1.0 / 60 + 1e-9);
}

TEST(SoundClipSets, StopPlaysTheEndingOnlyForTheActiveEvent) {
  test::SoundWorld w;
  auto& player = w.Receiver();
  auto a = SoundEvent("A", {test::LoopSet({Clip("LA")}), test::EndingSet({Clip("EA")})});
  auto b = SoundEvent("B", {test::StartSet({Clip("SB")})});
  player.Play(a);
  // Stop cuts the loop and starts the ending in the same call. The event counts as inactive from
  // then on, although its ending still sounds.
  player.Stop(a);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"+LA~", "-LA", "+EA"}));
  EXPECT_FALSE(player.IsPlay(a));

  Audio::Silent().ClearRecord();
  player.Play(a);  // the ending still sounds on the channel's source: the new event ends it
  player.Play(b);  // cuts A's loop at once, without A's ending
  player.Stop(a);  // A is no longer active: nothing
  // An ending wrongly played by the switch to B would show as +EA between -LA and +SB, and one
  // from the late Stop would come after +SB.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"-EA", "+LA~", "-LA", "+SB"}));
  EXPECT_TRUE(player.IsPlay(b));
  EXPECT_FALSE(player.IsPlay(a));
}

TEST(SoundClipSets, VolumeScaleIsTheGainOfTheSourceAndOfTheOneShot) {
  test::SoundWorld w;
  // The kit sets the mixer volumes to 0 dB, so the gain is the set's scale alone. The one-shot is
  // recorded first, and the two different scales show that neither sound takes the other's.
  w.Receiver().Play(SoundEvent("E", {test::OneShot({Clip("O")}, 0.25f), test::StartSet({Clip("S")}, 0.5f)}));
  const auto& record = Audio::Silent().record();
  ASSERT_EQ(record.size(), 2u);
  EXPECT_FLOAT_EQ(record[0].gain, 0.25f);
  EXPECT_FLOAT_EQ(record[1].gain, 0.5f);
}

TEST(SoundClipSets, ASequencePlaysItsClipsInTurnAndResetStartsItAgain) {
  test::SoundWorld w;
  auto& player = w.Receiver();
  auto e = SoundEvent("E", {test::Set(ClipSetPlayType::OneShot, ClipSetOrderType::Start, {Clip("1"), Clip("2"), Clip("3")},
                                 ClipSelectionType::Sequence)});
  // The place in the sequence is kept between plays: three plays give 1, 2, 3 and the fourth wraps
  // round to 1. The next would be 2, so the last 1 in the result can come only from Reset.
  for (int i = 0; i < 4; ++i) player.Play(e);
  player.Reset(e);
  player.Play(e);
  EXPECT_EQ(test::Started(), (std::vector<std::string>{"1", "2", "3", "1", "1"}));
}

TEST(SoundClipSets, RandomChoosesEveryClipOfTheSetAndNoOther) {
  test::SoundWorld w;
  auto e = SoundEvent("E", {test::OneShot({Clip("a"), Clip("b"), Clip("c")})});
  // An even choice gives each clip about 20 of the 60 plays. The bound of 5 lies far below that,
  // so chance alone hardly ever fails the test, while a clip that is rarely chosen does.
  for (int i = 0; i < 60; ++i) w.Receiver().Play(e);
  std::map<std::string, int> counts;
  for (const auto& name : test::Started()) ++counts[name];
  EXPECT_EQ(counts.size(), 3u);
  for (const auto& [name, n] : counts) EXPECT_GT(n, 5) << name;
}

TEST(SoundClipSets, NoEventPlaysNothing) {
  test::SoundWorld w;
  auto& player = w.Receiver();
  // Null is a valid argument to Play, Stop, Reset and IsPlay, so callers needn't check whether an
  // event is set.
  player.Play(SoundEventPtr());
  player.Stop(nullptr);
  player.Reset(nullptr);
  player.Play(std::make_shared<Asset>());  // an asset of another kind through the sound player's interface
  EXPECT_TRUE(Heard().empty());
  EXPECT_FALSE(player.IsPlay(nullptr));
}

}  // namespace
}  // namespace by
