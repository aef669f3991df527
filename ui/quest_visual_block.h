#pragma once
// One quest card of the quests panel: icon, line, progress bar with "current/target", the reward, and a
// button that shows the quest's target. It slides in when set up ("Show") and out when paid ("Finish").
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "sound/sound_event_config.h"

namespace by {

class BaseQuest;
class MoneyInfoBlock;
class ShowMeHowPanel;

class QuestVisualBlock : public Behaviour {
 public:
  Ref<Image> questImage;
  Ref<Text> progressText;
  Ref<Image> fillLine;
  Ref<Text> questDescription;
  Ref<Text> rewardText;
  std::string unknownQuestVisual = "UI/Coin";  // icon of a quest that has none
  Ref<MoneyInfoBlock> moneyBlock;               // the game interface's when none
  SoundEventPtr rewardConfig;                   // played through the game interface when the card pays
  float showSeconds = 0.35f;
  float finishSeconds = 0.5f;
  float slideDistance = 900;  // how far left of its place the card starts and ends
  Ref<ShowMeHowPanel> showMeHowPanel;  // the scene's when unset; a level without one shows no hint

  template <class D> static void Describe(D& d) {
    d("questImage", &QuestVisualBlock::questImage);
    d("progressText", &QuestVisualBlock::progressText);
    d("fillLine", &QuestVisualBlock::fillLine);
    d("questDescription", &QuestVisualBlock::questDescription);
    d("rewardText", &QuestVisualBlock::rewardText);
    d("unknownQuestVisual", &QuestVisualBlock::unknownQuestVisual);
    d("moneyBlock", &QuestVisualBlock::moneyBlock);
    d("rewardConfig", &QuestVisualBlock::rewardConfig);
    d("showSeconds", &QuestVisualBlock::showSeconds);
    d("finishSeconds", &QuestVisualBlock::finishSeconds);
    d("slideDistance", &QuestVisualBlock::slideDistance);
    d("showMeHowPanel", &QuestVisualBlock::showMeHowPanel);
  }
  template <class M> static void Methods(M& m) { m("ShowTarget", &QuestVisualBlock::ShowTarget); }

  Event<> OnShowed;
  Event<> OnFinishShow;
  Event<> OnPressed;

  BaseQuest* ActiveQuest() const { return quest_; }
  bool Finishing() const { return finishing_; }
  // Sets the card up for the quest and plays "Show".
  void ClearQuestVisual(BaseQuest* quest);
  void SetFilledInfo(float fillPercent, const std::string& fillText);
  // Pays the quest (once) with coins flying from the icon to the counter, and plays "Finish".
  void MakeFinished();
  void ShowTarget();
  // Arms the show-me-how hint for the end of the card's next show.
  void AllowShowMeHow(bool withFinger);
  void DeactivateShowMeHow();
  bool ShowMeHowArmed() const { return allowShowMeHow; }
  Vec3 QuestImagePosition() const;

 protected:
  void Awake() override;

 private:
  Routine Slide(float from, float to, float seconds, bool finish);
  void PlayRewardSound();
  void Pay();
  ShowMeHowPanel* Hint();
  void HideHint();

  BaseQuest* quest_ = nullptr;
  RectTransform* rect_ = nullptr;
  Vec2 home_{0};
  bool finishing_ = false;
  bool allowShowMeHow = false;
  bool showFinger = false;
  RoutineHandle slide_;
};

}  // namespace by
