// One frame of a noisy level's sound: 32 sound players each looping an event on its own source while
// 10 events are raised on them, on the silent output (what the game side costs, without a device).
#include <benchmark/benchmark.h>

#include "core/game.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"
#include "sound/sound_event_receiver.h"

namespace by {
namespace {

void BM_SoundFrame(benchmark::State& state) {
  World::Reset();
  Game::ResetForTests();
  Game::Init();
  const char* raised[] = {"Sounds/PickUp", "Sounds/MineStone", "Sounds/MineWood", "Sounds/Drop", "Sounds/Money",
                          "Sounds/Step", "Sounds/Click", "Sounds/Trash", "Sounds/Hit", "Sounds/Swing"};
  std::vector<SoundEventPtr> events;
  for (const char* path : raised) events.push_back(Resources::Load<SoundEventConfig>(path));
  // A loop on a channel of its own, as a machine's hum would be: the raised events do not cut it.
  auto hum = std::make_shared<SoundEventConfig>();
  hum->SoundChannel = std::make_shared<SoundChannelConfig>();
  ClipSet loop;
  loop.OrderType = ClipSetOrderType::Loop;
  loop.Clips = {LoadClip("Audio/MusicLevel")};
  hum->ClipSets = {loop};
  std::vector<SoundEventReceiver*> players;
  for (int i = 0; i < 32; ++i) {
    auto* player = World::Get().CreateObject("Player")->AddComponent<SoundEventReceiver>();
    player->Play(hum);
    players.push_back(player);
  }
  World::Get().Step(1.0 / 60);
  size_t next = 0;
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i, ++next) players[next % players.size()]->Play(events[next % events.size()]);
    World::Get().Step(1.0 / 60);
  }
  int looping = 0;
  for (auto* p : players) looping += p->IsPlay(hum);
  state.counters["loops"] = looping;
  World::Reset();
  Game::ResetForTests();
}
BENCHMARK(BM_SoundFrame)->Unit(benchmark::kMicrosecond);

// The same frame without the sound: the world's own cost, to subtract.
void BM_EmptyFrame(benchmark::State& state) {
  World::Reset();
  Game::ResetForTests();
  Game::Init();
  for (int i = 0; i < 32; ++i) World::Get().CreateObject("Player");
  World::Get().Step(1.0 / 60);
  for (auto _ : state) World::Get().Step(1.0 / 60);
  World::Reset();
  Game::ResetForTests();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace by
