#pragma once
// Reward amounts of levels and of their quests, replaced per level by the remote economy when it says so.
#include <limits>
#include <string>
#include <vector>

#include "core/level_info.h"
#include "platform/core/serialize.h"

namespace by {

struct LevelMathRemoteData {
  static constexpr Range kRewardRange{0, std::numeric_limits<int>::max()};

  std::string name;  // level asset name
  int completionReward = 0;
  int questsReward = 0;
  template <class D> static void Describe(D& d) {
    d("name", &LevelMathRemoteData::name);
    d("completionReward", &LevelMathRemoteData::completionReward, kRewardRange);
    d("questsReward", &LevelMathRemoteData::questsReward, kRewardRange);
  }
};

struct GemsMathRemoteData {
  bool useMathOnFinish = false;
  bool useMathOnQuests = false;
  std::vector<LevelMathRemoteData> levels;
  template <class D> static void Describe(D& d) {
    d("useMathOnFinish", &GemsMathRemoteData::useMathOnFinish);
    d("useMathOnQuests", &GemsMathRemoteData::useMathOnQuests);
    d("levels", &GemsMathRemoteData::levels);
  }
};

class GemsMathController {
 public:
  // Reads the remote "gemsData" document; a broken one is logged and the record stays as it was.
  void OnNuvoroInitialized();

  int GetLevelReward(const LevelInfo& level) const;
  int GetQuestsTotalReward(const LevelInfo& level) const;

  const GemsMathRemoteData& RemoteData() const { return remoteData_; }

 private:
  const LevelMathRemoteData* Find(const LevelInfo& level) const;

  GemsMathRemoteData remoteData_;
};

}  // namespace by
