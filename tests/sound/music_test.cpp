// The music player: cross-fades by scene in real time, and the mixer's volumes follow the switches.
#include <gtest/gtest.h>

#include <cmath>

#include "core/game.h"
#include "core/player_data.h"
#include "sound/audio_controller.h"
#include "sound/audio_extensions.h"
#include "sound_kit.h"

namespace by {
namespace {

// Reads the main mixer, the one the game's switches write to. The start value of 1 equals none of
// the volumes expected here, so a read that sets nothing can't pass for a good one.
float Decibels(const char* name) {
  float db = 1;
  EXPECT_TRUE(AudioMixer::Main().GetFloat(name, db)) << name;
  return db;
}

TEST(AudioExtensions, SetVolumeWritesDecibelsOfTheClampedValue) {
  // A mixer of its own leaves the main one, which the other tests read, as it was.
  AudioMixer mixer;
  mixer.AddGroup("G", "Volume");
  // The value is held to 0..1 and turned into 20 * log10(value), with -80 as the floor. So 0.5
  // gives about -6.02, 2 counts as 1 and gives 0, and 0.0001 gives exactly -80. 0 and -1 have no
  // finite logarithm and end at the floor.
  const std::pair<float, float> cases[] = {{0, -80}, {2, 0}, {1, 0}, {0.5f, -6.0206f}, {-1, -80}, {0.0001f, -80}};
  for (auto [value, db] : cases) {
    AudioExtensions::SetVolume(mixer, "Volume", value);
    float set = 1;
    ASSERT_TRUE(mixer.GetFloat("Volume", set));
    EXPECT_NEAR(set, db, 1e-3) << value;
  }
  // The loop's last case left the volume at -80. By the formula that is a gain of 0.0001, but the
  // mixer treats the floor as a true zero.
  EXPECT_FLOAT_EQ(mixer.GroupGain("G"), 0.0f) << "-80 dB is silence";
  AudioExtensions::SetVolume(mixer, "Volume", 0.5f);
  EXPECT_NEAR(mixer.GroupGain("G"), 0.5f, 1e-4);
}

// The world is a member, so it exists before the constructor's body starts the game, and it is
// destroyed only after the destructor's body has reset the game.
class MusicTest : public ::testing::Test {
 protected:
  MusicTest() {
    Game::ResetForTests();
    Game::Init();  // makes the music player from the resource
  }
  ~MusicTest() override { Game::ResetForTests(); }

  AudioController& Music() { return *AudioController::Existing(); }
  AudioSource& Source() { return *Music().MusicSource(); }
  std::string Playing() { return Source().clip() ? Source().clip()->name : "none"; }
  // Loads a scene whose one object carries a MusicChanger with the given clip, so the music
  // changes by the scene's own component and not by a direct call.
  void Scene(const std::string& name, const std::string& clip) {
    w.LoadSceneText(R"({"objects": [{"name": "Music", "components": [{"type": "MusicChanger", "musicClip": ")" + clip +
                    R"("}]}]})", name);
  }

  test::SoundWorld w;
};

TEST_F(MusicTest, StartUpPlaysTheDefaultMusicAtOnceAtFullVolume) {
  // No frame has been stepped yet: the default music starts with Init, without a fade.
  ASSERT_NE(AudioController::Existing(), nullptr);
  EXPECT_EQ(Playing(), AudioController::SoundGlobalConfig().DefaultMusic->name);
  EXPECT_FLOAT_EQ(Source().volume, 1);
  EXPECT_TRUE(Source().isPlaying());
  EXPECT_TRUE(Source().loop);
  EXPECT_EQ(Source().output, "Music");
  EXPECT_EQ(AudioController::Instance(), &Music()) << "one music player for the run";
}

TEST_F(MusicTest, ASceneWithOtherMusicFadesOutInAQuarterSecondThenInOverASecond) {
  w.Step();
  Scene("Menu", "Audio/MusicMenu");
  w.StepSeconds(0.1);
  EXPECT_NE(Playing(), "Audio/MusicMenu") << "still fading out the default music";
  // The fade-out takes 4 per second off the volume, which is 4/60 a frame. Seven frames' worth
  // have gone, one with the change itself and six in the 0.1 s, which leaves about 0.53.
  EXPECT_NEAR(Source().volume, 1 - 7 * 4 / 60.0f, 1e-3);
  w.StepSeconds(0.2);
  EXPECT_EQ(Playing(), "Audio/MusicMenu");
  // 0.3 s after the change, the 0.25 s fade-out is over and the fade-in has run for about 0.05 s.
  EXPECT_LT(Source().volume, 0.2f);
  w.StepSeconds(0.5);
  EXPECT_NEAR(Source().volume, 0.5f, 0.1f);
  w.StepSeconds(0.6);
  // 1.4 s in all is more than the 1.25 s of both fades, and the volume must end at exactly 1.
  EXPECT_FLOAT_EQ(Source().volume, 1);

  // The next scene's music takes over the same way.
  Audio::Silent().ClearRecord();
  Scene("Finish", "Audio/MusicFinish");
  w.StepSeconds(1.5);
  EXPECT_EQ(Playing(), "Audio/MusicFinish");
  EXPECT_FLOAT_EQ(Source().volume, 1);
  // One source carries both tracks: the old one stops before the new one starts, and the volume
  // changes add no entries.
  EXPECT_EQ(test::Heard(), (std::vector<std::string>{"-Audio/MusicMenu", "+Audio/MusicFinish~"}));
}

TEST_F(MusicTest, ANewChangeDuringAFadeInFadesOutFromJustUnderFull) {
  Music().SetNewMusic(test::Clip("A", 5));
  w.StepSeconds(0.25 + 0.3);  // out, then 0.3 s into the fade-in
  ASSERT_EQ(Playing(), "A");
  ASSERT_NEAR(Source().volume, 0.3f, 0.05f);
  Music().SetNewMusic(test::Clip("B", 5));
  // The volume jumps from about 0.3 to 1 and loses the first frame's 4/60 within the call, which
  // gives about 0.933.
  EXPECT_NEAR(Source().volume, 1 - 4 / 60.0f, 1e-4) << "the fade-out starts from 1, whatever the volume was";
}

TEST_F(MusicTest, TheSameMusicAgainRestartsFromItsBeginning) {
  w.StepSeconds(2);
  const double before = Source().time();
  ASSERT_GT(before, 1.5);
  // Null asks for the default music, which is already playing. The clip's name therefore stays the
  // same, and only the playing time shows the restart.
  Music().SetNewMusic(nullptr);
  w.StepSeconds(0.3);
  EXPECT_EQ(Playing(), AudioController::SoundGlobalConfig().DefaultMusic->name);
  // Of the 0.3 s, 0.25 s went into the fade-out, so the restarted clip is about 0.05 s in.
  EXPECT_LT(Source().time(), 0.1);
}

TEST_F(MusicTest, TheSwitchesSetTheirHalfOfTheMixerAndLeaveTheOther) {
  w.Step();  // the player's first frame applies the switches
  // Switched on, music goes to the configured volume in decibels, while the effects go to 0 dB.
  const float musicOn = 20 * std::log10(AudioController::SoundGlobalConfig().MusicVolume);
  EXPECT_NEAR(Decibels("MusicVolume"), musicOn, 1e-3);
  EXPECT_NEAR(Decibels("SfxVolume"), 0, 1e-3);
  auto& settings = Game::PlayerData().GameSettings();
  settings.SetMusicActiveState(false);
  // No frame is stepped after a switch: the mixer has to follow within the setter's own call.
  EXPECT_FLOAT_EQ(Decibels("MusicVolume"), -80);
  EXPECT_NEAR(Decibels("SfxVolume"), 0, 1e-3);
  EXPECT_TRUE(Source().isPlaying()) << "a muted half keeps playing";
  settings.SetSFXActiveState(false);
  EXPECT_FLOAT_EQ(Decibels("SfxVolume"), -80);
  // Music returns to its configured level, not to 0 dB, and the effects stay off for the check
  // below.
  settings.SetMusicActiveState(true);
  EXPECT_NEAR(Decibels("MusicVolume"), musicOn, 1e-3);

  // A muted group sounds at no gain on the output.
  Audio::Silent().ClearRecord();
  w.Receiver().Play(test::SoundEvent("E", {test::OneShot({test::Clip("e")})}));
  // The sound is still started and recorded, only with a gain of 0. Music is on at this point, so
  // the silence shows that sound events belong to the effects half.
  ASSERT_EQ(Audio::Silent().record().size(), 1u);
  EXPECT_FLOAT_EQ(Audio::Silent().record()[0].gain, 0);
}

}  // namespace
}  // namespace by
