#pragma once
// The quests panel: the active quest's card, its progress filling towards the target, the reward paid when
// the bar is full, then the next quest sliding in. Quests done in the background are paid at once.
#include "platform/core/behaviour.h"
#include "platform/ui/canvas.h"
#include "ui/quest_visual_block.h"

namespace by {

class BaseQuest;
class QuestsController;

class QuestsPanel : public Behaviour {
 public:
  Ref<QuestVisualBlock> activeBlock;
  Ref<CanvasGroup> canvasGroup;
  float speed = 0.5f;  // seconds to fill any step

  template <class D> static void Describe(D& d) {
    d("activeBlock", &QuestsPanel::activeBlock);
    d("canvasGroup", &QuestsPanel::canvasGroup);
    d("speed", &QuestsPanel::speed);
  }

  BaseQuest* ActiveQuest() const { return activeQuest_; }
  // What the bar shows: the fill (0 ... 1) and "current/target".
  float Fill() const;
  std::string FillText() const;
  void HideForcefully();
  void ShowForcefully();
  // Under a panel that takes the screen the card is neither seen nor pressed, whatever quest it holds.
  void SetCovered(bool covered);
  // Hides the card's show-me-how hint and arms it for the card's next show.
  void AllowShowMeHow(bool showFinger);
  void RecreateShowMeHow(bool showFinger) { AllowShowMeHow(showFinger); }
  void IgnoreNextQuest() { ignoreNextQuest = true; }
  void AllowNextQuest() { ignoreNextQuest = false; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetQuest(BaseQuest* quest);
  void OnProgress(BaseQuest& quest);
  void OnShowed();
  void OnFinishVisualCompleted();
  void OnQuestCompleted(BaseQuest& quest);
  void DrawBar();
  void SetShown(bool shown);
  void ApplyGroup();

  QuestsController* questsController = nullptr;
  BaseQuest* activeQuest_ = nullptr;
  BaseQuest* inactiveQuest = nullptr;
  bool hidden_ = false;
  bool shown_ = false;
  bool covered_ = false;
  bool ignoreNextQuest = false;
  int maxValue = 0;
  float fillCurrentValue = 0;
  int fillDestinationValue = 0;
  float fillSpeed = 0;
  int startValue = 0;
  Subscription progress_;
};

}  // namespace by
