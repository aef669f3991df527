/*
 * Turns loading, movement, backpack additions, upgrades and rewarded views into tutorial steps.
 * The reports go through TutorialStep, whose saved key makes repeated calls harmless, so handlers
 * need not check first. Start subscribes only to sources with a step still open, and the handlers
 * drop their subscription when its work is done.
 */
#include "quests/nuvoro_tutor_anal_helper.h"

#include <algorithm>

#include "ads/rewarded_controller.h"
#include "core/character_upgrades_controller.h"
#include "core/game.h"
#include "core/game_type.h"
#include "core/global_constants.h"
#include "core/in_game_controller_base.h"
#include "core/level_info.h"
#include "core/loading_controller.h"
#include "core/player_data.h"
#include "core/user_unit.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/player_prefs.h"
#include "player/player_movement.h"
#include "quests/tutorial_trace.h"
#include "things/back_pack_controller.h"

namespace by {

BY_COMPONENT(NuvoroTutorAnalHelper);

namespace Steps = GlobalConstants::TutorEvents;

namespace {

// Compared with a squared length, so the input has to be longer than about 0.32.
constexpr float kMovementSqr = 0.1f;

std::string StepKey(const std::string& stepName) { return GlobalConstants::PlayerPrefs::ANAL_TUTOR_PREFIX + stepName; }

const char* UpgradeStep(UpgradeType type) {
  switch (type) {
    case UpgradeType::Speed:
      return Steps::T_220_UPGRADE_PLAYER_LEVEL;
    case UpgradeType::MineExtraChance:
      return Steps::T_230_UPGRADE_TOOL_LEVEL;
    case UpgradeType::Backpack:
      return Steps::T_240_UPRGADE_BACKPACK_LEVEL;
  }
  return "";
}

bool AllUpgradeStepsExist() {
  return NuvoroTutorAnalHelper::AlreadyHasStep(Steps::T_220_UPGRADE_PLAYER_LEVEL) &&
         NuvoroTutorAnalHelper::AlreadyHasStep(Steps::T_230_UPGRADE_TOOL_LEVEL) &&
         NuvoroTutorAnalHelper::AlreadyHasStep(Steps::T_240_UPRGADE_BACKPACK_LEVEL);
}

}  // namespace

void NuvoroTutorAnalHelper::InitStatic(LoadingController& loading) {
  // A map scene does not count as the first level's loading, even while the level index is 0.
  loading.OnSceleLoaded.Subscribe([](const LevelInfoRef& level) {
    if (Game::PlayerData().CurrentLevelIndex() == 0 && level && level->GameType != GameType::MapMeta)
      TutorialStep(Steps::T_010_LOADING_FINISHED);
  });
}

bool NuvoroTutorAnalHelper::AlreadyHasStep(const std::string& stepName) {
  // The key's presence is the mark; the stored value is not read.
  return PlayerPrefs::HasKey(StepKey(stepName));
}

bool NuvoroTutorAnalHelper::TutorialStep(const std::string& stepName) {
  if (AlreadyHasStep(stepName)) return false;
  // The mark is saved before the event goes out, so a stop in between loses the report instead of
  // sending it twice in a later session.
  PlayerPrefs::SetInt(StepKey(stepName), 1);
  PlayerPrefs::Save();
  Sdk::ReportEvent("tutorial_step", {{"tutorial", "main"}, {"step", stepName}});
  TraceTutorial("analytics_step", {{"step", stepName}});
  return true;
}

// An empty list counts as complete, so Start then leaves the backpack alone.
bool NuvoroTutorAnalHelper::AllBackpackStepsExist() const {
  return std::all_of(backpackEvents.begin(), backpackEvents.end(),
                     [](const ResourceAddData& e) { return AlreadyHasStep(e.addEventName); });
}

void NuvoroTutorAnalHelper::Start() {
  auto* unit = World::Get().FindObjectOfType<UserUnit>();
  if (unit) movement_ = unit->GetComponent<PlayerMovement>();
  watchMovement_ =
      Game::PlayerData().CurrentLevelIndex() == 0 && movement_ && !AlreadyHasStep(Steps::T_020_MOVEMENT_STARTED);
  // Update serves only the movement step, so the component is switched off when that step is done
  // or cannot be reached here.
  if (!watchMovement_) SetEnabled(false);
  if (!AllUpgradeStepsExist())
    upgrades_ =
        Game::CharacterUpgradesController().OnUpgradeIncreased.Subscribe(this, [this](UpgradeType t) { OnUpgrade(t); });
  if (!AlreadyHasStep(Steps::T_210_STAIRS_FACTORY_UPGRADE))
    rewarded_ = Game::RewardedController().OnRewardedShowed.Subscribe(this, [this](RewardType t) { OnRewarded(t); });
  auto* backpack = unit ? unit->GetComponent<BackPackController>() : nullptr;
  if (backpack && !AllBackpackStepsExist())
    backpack_ = backpack->OnThingAdded.Subscribe(this, [this](const ThingPtr& t) { OnThingAdded(t); });
}

void NuvoroTutorAnalHelper::Update() {
  auto* controller = InGameControllerBase::Find();
  if (!watchMovement_ || !movement_ || !controller || controller->GameState() != GameState::InGame) return;
  // Joystick and keyboard are added up before the test, so either one alone can pass it. Input
  // before the InGame state is ignored.
  Vec3 input = PlayerMovement::GetJoistickVector(movement_->joystick()) + PlayerMovement::GetKeyBoard();
  if (glm::dot(input, input) <= kMovementSqr) return;
  TutorialStep(Steps::T_020_MOVEMENT_STARTED);
  watchMovement_ = false;
  SetEnabled(false);
}

void NuvoroTutorAnalHelper::OnThingAdded(const ThingPtr& thing) {
  // The loop does not stop at a match: one thing may complete several entries that name the same
  // kind.
  for (const ResourceAddData& e : backpackEvents)
    if (e.Thing == thing->Config()) TutorialStep(e.addEventName);
  if (AllBackpackStepsExist()) backpack_.Unsubscribe();
}

void NuvoroTutorAnalHelper::OnUpgrade(UpgradeType type) {
  TutorialStep(UpgradeStep(type));
  // The three upgrade steps share one subscription, which has to stay until the last of them
  // exists, whether reported now or in an earlier session.
  if (AllUpgradeStepsExist()) upgrades_.Unsubscribe();
}

// Only the first earned reward of the level is looked at, whatever its kind.
void NuvoroTutorAnalHelper::OnRewarded(RewardType type) {
  rewarded_.Unsubscribe();
  // After a reward of another kind the step's key is still absent, so the next Start subscribes
  // again.
  if (type == RewardType::UpgradeFactory || type == RewardType::UpgradeSeveralFactories)
    TutorialStep(Steps::T_210_STAIRS_FACTORY_UPGRADE);
}

void NuvoroTutorAnalHelper::OnDestroy() {
  // Some of these may have been dropped by their handler or never set, so Unsubscribe has to
  // accept that.
  rewarded_.Unsubscribe();
  upgrades_.Unsubscribe();
  backpack_.Unsubscribe();
}

}  // namespace by
