#pragma once
// Locks (and in the first level hides) the buildings of quests the player has not reached yet, chain by
// chain or stage by stage as the remote mode says.
#include <set>
#include <vector>

#include "platform/core/event.h"
#include "production/parsed_remote_data.h"

namespace by {

class ILockable;
class QuestsController;

class QuestsBuildingsLockController {
 public:
  struct LockInfo {
    int ChainIndex = 0;
    int GroupIndex = -1;
    std::vector<ILockable*> Lockables;  // without duplicates, in quest order
  };

  // Subscribes at once and takes the chains as they are.
  explicit QuestsBuildingsLockController(QuestsController& controller);
  ~QuestsBuildingsLockController();

  const std::vector<LockInfo>& LockInfos() const { return lockInfos; }

 private:
  void OnQuestChainsChanged();
  void OnActiveQuestChanged();
  void UpdateLocks();
  QuestsBuildingsLockMode Mode() const;

  std::vector<LockInfo> lockInfos;
  QuestsController& questsController;
  int activeGroup = -1;
  Subscription chains_, active_;
};

}  // namespace by
