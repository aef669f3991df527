#pragma once
// Quest reports for analytics: each tracked quest is reported started once and completed once, in order,
// across restarts (the position reached is kept in the preferences until the level finishes).
#include <string>

#include "core/game_state.h"
#include "platform/core/event.h"

namespace by {

class BaseQuest;
class QuestsController;

class QuestsAnalController {
 public:
  static constexpr const char* kTrackedKey = "PP_Aqtx";
  static constexpr const char* kNameKey = "PP_Aqnam";
  static constexpr const char* kIndexKey = "PP_Aqindx";

  explicit QuestsAnalController(QuestsController& controller);
  ~QuestsAnalController();

  // The SDK's level operations carry the quest reports.
  static void QuestStart(const std::string& questName);
  static void QuestComplete(const std::string& questName);

 private:
  void Track();
  void Walk(const BaseQuest* active);
  void OnState(GameState state);
  int Tracked() const;
  void SetTracked(int value);

  QuestsController& questsController;
  bool skipUpdates = false;
  bool finished_ = false;
  Subscription active_, state_;
};

}  // namespace by
