// The sound hooks of the built game reach their events: the character's template and the interface.
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/thing_config.h"
#include "sound/character_sounds_controller.h"
#include "sound_kit.h"
#include "ui/game_ui_controller.h"

namespace by {
namespace {

// The first clip a shipped event can play: its sets are one-shots of its asset's clips.
std::vector<std::string> ClipsOf(const std::string& event) {
  // Gathers the names across all clip sets of the event, whatever their order type, so start, loop
  // and ending clips count alongside one-shots.
  std::vector<std::string> out;
  for (const auto& set : Resources::Load<SoundEventConfig>(event)->ClipSets)
    for (const auto& clip : set.Clips) out.push_back(clip->name);
  return out;
}

// One match is enough: a set may choose among its clips at random, so a test can't know which name
// to expect. Entries for stops are left out, and unrelated sounds do no harm.
bool HeardOneOf(const std::vector<std::string>& clips) {
  for (const auto& name : test::Started())
    if (std::find(clips.begin(), clips.end(), name) != clips.end()) return true;
  return false;
}

TEST(CharacterSounds, ThePlayersHooksEachPlayTheirShippedEvent) {
  test::SoundWorld w;
  GameObject* player = w.world().Instantiate(Resources::LoadTemplate("Templates/Player"));
  ASSERT_NE(player, nullptr);
  auto* thingSounds = player->GetComponent<IThingSounds>();
  auto* miningSounds = player->GetComponent<IMiningSounds>();
  auto* dropSound = player->GetComponent<IDropItemSound>();
  auto* controller = player->GetComponent<CharacterSoundsController>();
  // The lambdas below dereference all four pointers, so the test has to end here if one is null.
  ASSERT_TRUE(thingSounds && miningSounds && dropSound && controller);

  // Each hook is paired with the event it should reach. The mining sound comes from the thing's
  // own config, so the same call has to give the wood event for Logs and the stone event for
  // Stone.
  const std::pair<std::function<void()>, const char*> hooks[] = {
      {[&] { thingSounds->PlayPickItem(); }, "Sounds/PickUp"},
      {[&] { thingSounds->PlayDropToTrash(); }, "Sounds/Trash"},
      {[&] { dropSound->PlayDropItem(); }, "Sounds/Drop"},
      {[&] { controller->PlayFootSteps(); }, "Sounds/Step"},
      {[&] { controller->PlayItemSwing(); }, "Sounds/Swing"},
      {[&] { miningSounds->PlayBrickConfig(Resources::Load<ThingConfig>("Things/Logs")->MiningSound()); }, "Sounds/MineWood"},
      {[&] { miningSounds->PlayBrickConfig(Resources::Load<ThingConfig>("Things/Stone")->MiningSound()); }, "Sounds/MineStone"},
  };
  for (const auto& [hook, event] : hooks) {
    // Without this a clip left from an earlier hook could satisfy the check for the current one.
    Audio::Silent().ClearRecord();
    hook();
    EXPECT_TRUE(HeardOneOf(ClipsOf(event))) << event;
  }
  Audio::Silent().ClearRecord();
  // A thing may have no mining sound. Heard is read instead of Started, so even a stop would fail
  // the check.
  miningSounds->PlayBrickConfig(nullptr);
  EXPECT_TRUE(test::Heard().empty());
}

TEST(CharacterSounds, TheWalkAnimationStepsAndTheFiguresHelperForwardsThem) {
  test::SoundWorld w;
  GameObject* player = w.world().Instantiate(Resources::LoadTemplate("Templates/Player"));
  auto* helper = player->GetComponentInChildren<CharacterAnimationSoundsHelper>();
  ASSERT_NE(helper, nullptr);
  // The helper sits on a child object and must point at the controller of this very player
  // instance.
  EXPECT_EQ(helper->soundsController.get(), player->GetComponent<CharacterSoundsController>());
  // The method is called by name on the helper's object, not on the player, so a step is heard
  // only if the helper passes it on.
  ASSERT_TRUE(ComponentRegistry::Invoke(helper->gameObject(), "PlayFootSteps"));
  EXPECT_TRUE(HeardOneOf(ClipsOf("Sounds/Step")));
}

TEST(InterfaceSounds, ClickAndMoneyPlayOnTheInterfacesSoundPlayer) {
  test::SoundWorld w;
  // Game is state shared by the whole process, so it is reset before use and again at the end for
  // the tests that follow.
  Game::ResetForTests();
  Game::Init();
  GameObject* ui = w.world().Instantiate(Resources::LoadTemplate("Templates/UI/GameUI"));
  auto* controller = ui->GetComponent<GameUIController>();
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(controller->SoundReceiver(), nullptr);
  EXPECT_EQ(ui->GetComponent<ISoundEventPlayer>(), controller->SoundReceiver()) << "what buildings and targets find";
  // Drops whatever start-up and the new interface may have played, so that only the click counts.
  Audio::Silent().ClearRecord();
  controller->PlayClick();
  EXPECT_TRUE(HeardOneOf(ClipsOf("Sounds/Click")));
  Audio::Silent().ClearRecord();
  controller->PlayMoney();
  EXPECT_TRUE(HeardOneOf(ClipsOf("Sounds/Money")));
  Game::ResetForTests();
}

}  // namespace
}  // namespace by
