#pragma once
// On the main building: narrows the kinds its pattern accepts to those of the main-building quests up to
// the end of the active quest's stage.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

namespace by {

class QuestsController;
class ThingsPattern;

class MainPatternQuestObserver : public Behaviour {
 protected:
  void Awake() override;

 private:
  void UpdateAllowed();

  ThingsPattern* pattern = nullptr;
  QuestsController* questsController = nullptr;
  Subscription chains_, active_;
};

}  // namespace by
