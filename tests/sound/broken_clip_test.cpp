// A clip that is missing, empty or not Vorbis: one line names it, and its sound stays silent.
#include <gtest/gtest.h>

#include "platform/audio/data/clip_loader.h"
#include "sound_kit.h"

namespace by {
namespace {

TEST(BrokenClips, EachBadFileLogsOneLineNamingItAndTheEventStaysSilent) {
  const std::pair<const char*, const char*> cases[] = {
      {"Missing", nullptr},
      {"Empty", ""},
      {"NotVorbis", "RIFF....WAVEfmt this is a wave file, not Ogg Vorbis"},
      {"CutShort", "OggS\x00\x02"},
  };
  for (auto [name, bytes] : cases) {
    // A new world for each case keeps one case's files and logged errors out of the next one's
    // counts.
    test::SoundWorld w;
    ClearClipCache();
    const std::string clip = std::string("Audio/Broken") + name;
    // The pointer is tested, not the length: null leaves the file out altogether, while "" still
    // adds a file of no bytes.
    if (bytes) w.AddFile(clip + ".ogg", bytes);
    // Both clip sets name the same clip, hence the two error lines expected below for one bad
    // file.
    w.AddFile("Sounds/Broken.json", R"({"type": "SoundEventConfig", "ClipSets": [
        {"PlayType": "OneShot", "Clips": [")" + clip + R"("]}, {"PlayType": "Default", "Clips": [")" + clip + R"("]}]})");
    auto e = Resources::Load<SoundEventConfig>("Sounds/Broken");
    ASSERT_NE(e, nullptr) << name;
    // Taken before Play, so the lines counted come from loading the event, not from playing it.
    const auto errors = w.Errors();
    ASSERT_EQ(errors.size(), 2u) << name << ": one line for each reference";
    for (const auto& line : errors) EXPECT_NE(line.find(clip), std::string::npos) << line;
    w.Receiver().Play(e);
    w.StepSeconds(0.2);
    EXPECT_TRUE(test::Heard().empty()) << name;
    EXPECT_FALSE(w.Receiver().IsPlay(e)) << name << ": an event without a clip does not hold its channel";
  }
  ClearClipCache();
}

TEST(BrokenClips, AGoodFileDecodesToItsLength) {
  ClearClipCache();
  std::string why;
  ClipRef clip = LoadClip("Audio/Click", &why);
  ASSERT_NE(clip, nullptr) << why;
  EXPECT_EQ(clip->channels, 1);
  EXPECT_EQ(clip->sampleRate, 22050);
  // At 22050 samples a second, 0.02 to 0.04 s is roughly 441 to 882 samples.
  EXPECT_NEAR(clip->seconds(), 0.03, 0.01);
  // Compares the references, not the sound: a second decode into a new clip would fail here.
  EXPECT_EQ(LoadClip("Audio/Click"), clip) << "decoded once";
}

}  // namespace
}  // namespace by
