#pragma once
// The tutorial's analytics: each step ("010_loading_finished", "020_movement_started", ...) is reported
// once per installation, remembered under "PP_ta-<step>". A level scene carries one helper, which
// listens for the steps that the level can still reach and lets go of each source once its steps exist.
#include <string>
#include <vector>

#include "core/reward_type.h"
#include "core/upgrade_type.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "quests/resource_add_events.h"
#include "things/thing.h"

namespace by {

class LoadingController;
class PlayerMovement;

class NuvoroTutorAnalHelper : public Behaviour {
 public:
  std::vector<ResourceAddData> backpackEvents;  // the game's kinds for 030, 080, 130 and 200

  template <class D> static void Describe(D& d) { d("backpackEvents", &NuvoroTutorAnalHelper::backpackEvents); }

  // At start-up: the first level's loading reports "010_loading_finished".
  static void InitStatic(LoadingController& loading);
  // Reports the step unless it was reported before; true when it reported now.
  static bool TutorialStep(const std::string& stepName);
  static bool AlreadyHasStep(const std::string& stepName);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnThingAdded(const ThingPtr& thing);
  void OnUpgrade(UpgradeType type);
  void OnRewarded(RewardType type);
  bool AllBackpackStepsExist() const;

  Ref<PlayerMovement> movement_;
  bool watchMovement_ = false;
  Subscription backpack_;
  Subscription upgrades_;
  Subscription rewarded_;
};

}  // namespace by
