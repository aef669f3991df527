#pragma once
// The level progress bar: it fills as the level's quests are done, with a marker at the end of each group
// of quests (a stage of the main building) that is ticked once the group is through, and the level's
// number beside it.
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "quests/base_quest.h"
#include "ui/quest_progress_circle.h"

namespace by {

class QuestsController;

class UiMaintTarget : public Behaviour {
 public:
  static constexpr float kFillPerSecond = 1;

  struct GroupInfo {
    std::shared_ptr<QuestsGroup> Group;
    int QuestsCount = 0;
    Ref<by::QuestProgressCircle> QuestProgressCircle;
  };

  Ref<Image> progressImage;     // filled horizontally
  Ref<Text> levelCounter;       // "Level 3"
  TemplateRef questCirclePrefab;
  Ref<RectTransform> circlesRoot;  // the bar the markers sit on: own rectangle when unset

  template <class D> static void Describe(D& d) {
    d("progressImage", &UiMaintTarget::progressImage);
    d("levelCounter", &UiMaintTarget::levelCounter);
    d("questCirclePrefab", &UiMaintTarget::questCirclePrefab);
    d("circlesRoot", &UiMaintTarget::circlesRoot);
  }

  const std::vector<GroupInfo>& GroupInfos() const { return groupInfos; }
  int TottalCount() const { return tottalCount; }
  // Where the fill is heading (it grows there over time, or jumps when lower).
  float TargetFill() const { return targetFill_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnQuestChainsChanged();
  void OnActiveQuestChanged();
  // Quests before the active one, in chain order.
  int QuestsDone() const;
  void FillTo(float value);

  QuestsController* questsController = nullptr;
  int tottalCount = 0;
  std::vector<GroupInfo> groupInfos;
  float targetFill_ = 0;
};

}  // namespace by
