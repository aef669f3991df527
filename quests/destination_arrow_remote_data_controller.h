#pragma once
// Which quests of which levels the guiding arrow serves, from the remote configuration ("arrowData").
// Without the document the arrow serves none.
#include <string>
#include <vector>

#include "platform/core/serialize.h"

namespace by {

struct DestinationArrowQuestsInfo {
  std::string levelName;  // a level asset name
  int toQuest = 99;       // the last quest index (over all chains) the arrow serves

  template <class D> static void Describe(D& d) {
    d("levelName", &DestinationArrowQuestsInfo::levelName);
    d("toQuest", &DestinationArrowQuestsInfo::toQuest);
  }
};

struct DestinationArrowRemoteData {
  int arrowType = 0;  // read, but nothing depends on it
  std::vector<DestinationArrowQuestsInfo> questsInfo;

  template <class D> static void Describe(D& d) {
    d("arrowType", &DestinationArrowRemoteData::arrowType);
    d("questsInfo", &DestinationArrowRemoteData::questsInfo);
  }
};

class DestinationArrowRemoteDataController {
 public:
  // Reads "arrowData"; an empty field keeps the record, a broken document is logged and keeps it too.
  void OnNuvoroInitialized();
  // Whether the arrow serves the quest at that index in the current level.
  bool AbleShowArrow(int activeQuestIndex) const;

  const DestinationArrowRemoteData& Data() const { return data_; }

 private:
  DestinationArrowRemoteData data_;
};

}  // namespace by
