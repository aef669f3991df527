// The OpenAL device, on OpenAL Soft's null output (a real device that plays to nowhere), and a machine
// whose sound cannot open. ctest runs each test in a process of its own, so each picks its driver.
#include <gtest/gtest.h>

#include <cstdlib>

#include "harness/test_world.h"
#include "platform/audio/al/audio_device.h"
#include "platform/audio/data/audio_output.h"
#include "platform/audio/data/audio_source.h"

namespace by {
namespace {

TEST(AudioDevice, SourcesPlayOnTheDeviceAndMoveOverWhenItOpensAndCloses) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  test::TestWorld w;
  auto* source = w.world().CreateObject("Music")->AddComponent<AudioSource>();
  source->loop = true;
  source->SetClip(LoadClip("Audio/MusicMenu"));
  ASSERT_NE(source->clip(), nullptr);
  source->Play();  // before the device, as the start-up's music does
  ASSERT_TRUE(AudioDevice::Open());
  EXPECT_EQ(AudioDevice::Playing(), 0);
  w.Step();
  EXPECT_EQ(AudioDevice::Playing(), 1) << "the music moved over to the device";
  for (const char* clip : {"Audio/Click", "Audio/Coin1", "Audio/PickUp1"}) source->PlayOneShot(LoadClip(clip));
  EXPECT_EQ(AudioDevice::Playing(), 4);
  w.StepSeconds(0.6);
  EXPECT_EQ(AudioDevice::Playing(), 1) << "the one-shots ended, the loop plays on";
  source->pitch = 1.5f;
  source->volume = 0.5f;
  w.Step();
  source->Stop();
  EXPECT_EQ(AudioDevice::Playing(), 0);
  EXPECT_TRUE(w.Errors().empty());

  source->Play();
  AudioDevice::Close();
  Audio::Silent().ClearRecord();
  w.Step();
  EXPECT_TRUE(source->isPlaying());
  ASSERT_EQ(Audio::Silent().record().size(), 1u) << "back on the silent output";
  EXPECT_EQ(Audio::Silent().record()[0].clip, "Audio/MusicMenu");
}

TEST(AudioDevice, NoDeviceWarnsOnceAndTheGamePlaysOnSilent) {
  setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
  test::TestWorld w;
  EXPECT_FALSE(AudioDevice::Open());
  EXPECT_FALSE(AudioDevice::Open());
  int warnings = 0;
  for (const auto& e : Log::Entries()) warnings += e.level == LogLevel::Warning;
  EXPECT_EQ(warnings, 1);
  auto* source = w.world().CreateObject("S")->AddComponent<AudioSource>();
  source->SetClip(LoadClip("Audio/Click"));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(Audio::Silent().record().empty());
}

}  // namespace
}  // namespace by
