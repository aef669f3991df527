/*
 * Keeps the lock state of buildings in step with quest progress. A change of the chains rebuilds a
 * list of the lockables found in them, and a change of the active quest updates the group reached;
 * both end by applying the remote mode to that list. The controller must outlive this object,
 * which holds it by reference.
 */
#include "quests/quests_buildings_lock_controller.h"

#include <algorithm>

#include "core/game.h"
#include "core/nuvoro_game_config.h"
#include "core/player_data.h"
#include "production/ilockable.h"
#include "quests/quests_controller.h"

namespace by {

QuestsBuildingsLockController::QuestsBuildingsLockController(QuestsController& controller)
    : questsController(controller) {
  chains_ = controller.OnQuestChainsChanged.Subscribe([this] { OnQuestChainsChanged(); });
  // Chains that already exist raise no event for a new subscriber, so they are taken here.
  OnQuestChainsChanged();
  active_ = controller.OnActiveQuestChanged.Subscribe([this] { OnActiveQuestChanged(); });
}

QuestsBuildingsLockController::~QuestsBuildingsLockController() {
  chains_.Unsubscribe();
  active_.Unsubscribe();
}

QuestsBuildingsLockMode QuestsBuildingsLockController::Mode() const {
  return Game::ParsedRemoteData().QuestsBuildingsLockMode();
}

void QuestsBuildingsLockController::OnQuestChainsChanged() {
  lockInfos.clear();
  const QuestChainList& chains = questsController.QuestChains();
  for (size_t i = 0; i < chains.size(); ++i) {
    LockInfo info;
    // The position in the full list is kept because chains without lockables are left out below:
    // if only chains 0 and 2 have some, the entries carry 0 and 2, which still compare with
    // CurrentChainId.
    info.ChainIndex = static_cast<int>(i);
    for (const BaseQuestPtr& quest : chains[i]->Quests) {
      auto* withLock = dynamic_cast<IQuestWithLockable*>(quest.get());
      ILockable* lockable = withLock ? withLock->Lockable() : nullptr;
      if (lockable && std::find(info.Lockables.begin(), info.Lockables.end(), lockable) == info.Lockables.end())
        info.Lockables.push_back(lockable);
    }
    const auto& quests = chains[i]->Quests;
    // The last quest's group stands for the whole chain. With -1 the chain is never behind the
    // active group, so stage mode leaves it open.
    info.GroupIndex = !quests.empty() && quests.back()->QuestsGroup() ? quests.back()->QuestsGroup()->Index : -1;
    if (!info.Lockables.empty()) lockInfos.push_back(std::move(info));
  }
  UpdateLocks();
}

void QuestsBuildingsLockController::OnActiveQuestChanged() {
  if (questsController.QuestChains().empty() || Mode() == QuestsBuildingsLockMode::WithoutLock) return;
  // Without an active quest the last group is kept, so stages already opened do not close once the
  // quests run out.
  if (BaseQuest* active = questsController.ActiveQuest())
    activeGroup = active->QuestsGroup() ? active->QuestsGroup()->Index : -1;
  UpdateLocks();
}

void QuestsBuildingsLockController::UpdateLocks() {
  QuestsBuildingsLockMode mode = Mode();
  bool hide = Game::PlayerData().CurrentLevelIndex() == 0 && NuvoroGameConfig::Remote().showBuildingLockAlways == 0;
  for (const LockInfo& info : lockInfos) {
    // In chain mode, chain 2 is locked while the current chain is 0 or 1 and opens at 2. Past the
    // last chain the current id equals the chain count, so everything is open.
    bool locked = mode == QuestsBuildingsLockMode::ByChain   ? questsController.CurrentChainId() < info.ChainIndex
                  : mode == QuestsBuildingsLockMode::ByStage ? activeGroup < info.GroupIndex
                                                             : false;
    for (ILockable* lockable : info.Lockables) {
      lockable->SetIsLocked(locked);
      // Hiding goes by group even when locking goes by chain.
      if (hide) lockable->SetIsHideaded(activeGroup < info.GroupIndex);
    }
  }
}

}  // namespace by
