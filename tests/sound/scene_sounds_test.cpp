// Scene-side sound components: a particle effect's emission sound and a playlist of music.
#include <gtest/gtest.h>

#include "core/game.h"
#include "platform/anim/particles.h"
#include "sound/auto_music_changer.h"
#include "sound/particle_emision_sound.h"
#include "sound_kit.h"

namespace by {
namespace {

using test::Clip;
using test::SoundEvent;

TEST(ParticleEmisionSound, EmissionStartsTheLoopAndItsEndPlaysTheEndingOnce) {
  test::SoundWorld w;
  GameObject* fx = w.world().CreateObject("Smoke");
  auto* particles = fx->AddComponent<ParticleSystem>();
  // Emission is stopped before the first frame, so the component begins with nothing to play.
  particles->Stop(true, true);
  auto* player = fx->AddComponent<SoundEventReceiver>();
  auto* sound = fx->AddComponent<ParticleEmisionSound>();
  sound->soundEventReceiver = player;
  sound->emittingSound = SoundEvent("Hiss", {test::LoopSet({Clip("hiss")}), test::EndingSet({Clip("end", 0.05)})});
  w.Step();
  EXPECT_TRUE(test::Heard().empty());

  particles->Play();
  w.Step();
  EXPECT_EQ(test::Heard(), (std::vector<std::string>{"+hiss~"}));
  particles->Stop();
  w.Step();
  // 0.5 s is ten times the length of the ending clip, so an ending started anew on each frame
  // without emission would show up in the record.
  w.StepSeconds(0.5);
  EXPECT_EQ(test::Heard(), (std::vector<std::string>{"+hiss~", "-hiss", "+end", "-end"})) << "the ending once, then nothing";
  particles->Play();
  w.Step();
  EXPECT_EQ(test::Heard().back(), "+hiss~");
  // No frame follows: disabling must end the loop and start the ending within the call itself.
  sound->SetEnabled(false);
  EXPECT_EQ(test::Heard().back(), "+end") << "disabling stops the sound";
}

TEST(AutoMusicChanger, PlaysItsClipsInTurnWhenTheWatchedSourceStops) {
  test::SoundWorld w;
  Game::ResetForTests();
  Game::Init();
  auto* music = AudioController::Existing();
  ASSERT_NE(music, nullptr);
  GameObject* list = w.world().CreateObject("Playlist");
  auto* watched = list->AddComponent<AudioSource>();
  auto* playlist = list->AddComponent<AutoMusicChanger>();
  playlist->musicController = music;
  playlist->source = watched;
  playlist->musicClips = {Clip("one", 3), Clip("two", 3)};
  playlist->currentClipIndex = 0;
  watched->SetClip(Clip("watched", 10));
  watched->Play();
  // The 4 s outlast the 3 s clip "one", so it is the watched source, still playing its 10 s clip,
  // that holds the list back and not the length of the music.
  w.StepSeconds(4);
  EXPECT_EQ(music->CurrentMusicClip()->name, "one") << "the watched source still plays";
  watched->Stop();
  // The watched source stays stopped from here on. The list has moved from index 0 to 1 after the
  // first 1.6 s, and wraps from 1 back to 0 within the second.
  w.StepSeconds(1.6);
  EXPECT_EQ(music->CurrentMusicClip()->name, "two");
  w.StepSeconds(1.6);
  EXPECT_EQ(music->CurrentMusicClip()->name, "one") << "round to the first";
  Game::ResetForTests();
}

TEST(AutoMusicChanger, WithoutAMusicPlayerOrClipsItSwitchesItselfOff) {
  test::SoundWorld w;
  // Nothing is assigned and Game isn't started, so the component has neither a music player nor
  // clips when its first frame comes.
  auto* playlist = w.world().CreateObject("Playlist")->AddComponent<AutoMusicChanger>();
  w.Step();
  EXPECT_FALSE(playlist->enabled());
}

}  // namespace
}  // namespace by
