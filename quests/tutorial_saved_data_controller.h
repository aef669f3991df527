#pragma once
// The step tutorial's completed steps, stored per scene in the preferences: "<scene>TTrCnt" holds how
// many there are and "<scene>TTrId<n>" each step's id.
#include <string>
#include <vector>

namespace by {

class TutorialSavedDataController {
 public:
  explicit TutorialSavedDataController(std::string sceneName);

  std::vector<int> CompletedIds;

  void Load();
  // Appends and stores the id unless it is stored already.
  void AddCompletedId(int id);

 private:
  std::string CountKey() const;
  std::string EntryKey(int n) const;

  std::string prefix_;
};

}  // namespace by
