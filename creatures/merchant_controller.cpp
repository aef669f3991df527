/*
 * Turns a figure towards the player and opens or closes the upgrades panel as the player crosses a
 * distance. Awake decides whether the figure is there at all: switched off remotely, hidden until
 * the upgrade quest, or present from the start. In the hidden case the quest event, not Update,
 * brings it back. Update then compares squared distances each frame.
 */
#include "creatures/merchant_controller.h"

#include "core/ab_controller.h"
#include "core/game.h"
#include "core/in_game_controller_base.h"
#include "core/nuvoro_game_config.h"
#include "core/user_unit.h"
#include "creatures/merchant_look.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "quests/quests_controller.h"
#include "quests/upgrade_quest.h"
#include "ui/game_ui_controller.h"
#include "ui/upgrades_panel.h"

namespace by {

BY_COMPONENT(MerchantController);

void MerchantController::Awake() {
  if (NuvoroGameConfig::Remote().disableUpgrades != 0) {
    gameObject().SetActive(false);
    return;
  }
  if (auto* user = FindObjectOfType<UserUnit>(true)) user_ = &user->gameObject();
  // Squared once here, so Update needs no square root: 5 and 3 become 25 and 9.
  sqrDistanceToLook_ = distanceToLook * distanceToLook;
  sqrDistanceToOffer_ = distanceToOffer * distanceToOffer;
  // Hiding needs both the object's own setting and the remote one; either can turn it off.
  hideUntilQuest = hideUntilQuest && Game::AbController().RemoteData().hideUpgrader;
  if (!hideUntilQuest) return;
  questsController_ = FindObjectOfType<QuestsController>(true);
  if (questsController_)
    questChanged_ = questsController_->OnActiveQuestChanged.Subscribe(this, [this] { OnActiveQuestChanged(); });
  // Comes after the subscription, which is the hidden figure's way back.
  gameObject().SetActive(false);
}

void MerchantController::OnDestroy() { questChanged_.Unsubscribe(); }

void MerchantController::OnActiveQuestChanged() {
  if (!questSearched_ && questsController_) {
    // The chains are searched a single time, on the first quest change, and the first upgrade
    // quest found is kept.
    questSearched_ = true;
    ForEachQuest(questsController_->QuestChains(), [&](BaseQuest& quest) {
      if (!upgradeQuest_) upgradeQuest_ = dynamic_cast<UpgradeCharacteristicsQuest*>(&quest);
    });
  }
  if (!upgradeQuest_) return;
  // A quest whose reward is already taken counts too, so a player past that point still gets the
  // merchant.
  if (upgradeQuest_->IsRewardTaken || upgradeQuest_ == questsController_->ActiveQuest()) {
    questChanged_.Unsubscribe();
    gameObject().SetActive(true);
  }
}

void MerchantController::Update() {
  auto* game = InGameControllerBase::Find();
  if (!user_ || (game && game->GameState() == GameState::Finished)) return;
  Vec3 player = user_->transform().position();
  float d = SqrMagnitude(player - transform().position());
  if (d < sqrDistanceToLook_) TurnTowards(transform(), player, Time::deltaTime(), rotationDamping);
  auto* ui = GameUIController::Instance();
  if (!ui) return;
  // The flag makes this happen once per approach: a player who closes the panel at 2 units does
  // not see it reopen until they have gone to 3 units or more and come back.
  if (d < sqrDistanceToOffer_ && !isUpgradesPanelShowed_) {
    ui->ShowUpgradesPanel();
    isUpgradesPanelShowed_ = true;
  } else if (d >= sqrDistanceToOffer_ && isUpgradesPanelShowed_) {
    // The player may have closed the panel already, so it is hidden only while still active; the
    // flag is cleared either way.
    if (UpgradesPanel* panel = ui->UpgradesPanel(); panel && panel->gameObject().activeSelf()) panel->Hide();
    isUpgradesPanelShowed_ = false;
  }
}

}  // namespace by
