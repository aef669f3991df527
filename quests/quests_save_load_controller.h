#pragma once
// A level's quest progress in the preferences: per quest its value and whether it was paid, as a small
// Base64 record under "PP_qsa" + level name, and the per-quest reward fixed at the first visit under
// "rewWa" + level name. Quests are regenerated at every start, so the record matches them by position.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "quests/base_quest.h"

namespace by {

class QuestsController;

class QuestsSaveLoadController {
 public:
  struct QuestSaveData {
    bool IsRewardTaken = false;
    int CurrentValue = 0;
  };

  // Reads the stored record; follows the level's state to forget the record when the level is finished.
  explicit QuestsSaveLoadController(QuestsController& controller);
  ~QuestsSaveLoadController();

  static std::string LevelName();
  const std::string& PrefsKey() const { return prefsKey_; }
  const std::string& RewardKey() const { return RewardKey_; }
  int CompletitionReward() const { return CompletitionReward_; }

  void LoadRewardPrice(const QuestsController& controller);
  void LoadThisQuests(const QuestChainList& chains);
  void SaveQuests();

  static std::string Encode(const std::vector<QuestSaveData>& records);
  // None for a record that is not Base64 or whose length does not match its count.
  static bool Decode(const std::string& text, std::vector<QuestSaveData>& records);

 private:
  void Forget();

  QuestsController& questsController;
  std::vector<QuestSaveData> questSaveDatas;
  int CompletitionReward_ = 0;
  std::string prefsKey_, RewardKey_;
  Subscription state_;
};

}  // namespace by
