/*
 * Presents one quest on a sliding card and pays its reward. ClearQuestVisual binds a quest and
 * slides the card in, after which OnShowed fires and an armed hint appears. MakeFinished pays and
 * slides the card out, after which OnFinishShow fires. Both slides share one routine handle, so a
 * new slide replaces the one before, and both are offsets from the place read in Awake.
 */
#include "ui/quest_visual_block.h"

#include <algorithm>

#include "core/game.h"
#include "core/player_money_controller.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/sdk/sdk.h"
#include "quests/base_quest.h"
#include "quests/quests_controller.h"
#include "ui/game_ui_controller.h"
#include "ui/money_info_block.h"
#include "ui/show_me_how_panel.h"

namespace by {

BY_COMPONENT(QuestVisualBlock);

namespace {
constexpr int kMaxCoins = 10;
}

void QuestVisualBlock::Awake() {
  rect_ = GetComponent<RectTransform>();
  if (rect_) home_ = rect_->anchoredPosition;
}

void QuestVisualBlock::ClearQuestVisual(BaseQuest* quest) {
  quest_ = quest;
  // Clearing the flag lets the card pay again for its new quest.
  finishing_ = false;
  SetFilledInfo(0, "");
  // Without a quest the bar is emptied and no slide starts, so OnShowed does not fire.
  if (!quest) return;
  if (questDescription) questDescription->SetText(quest->GetDescription());
  if (questImage) {
    std::string icon = quest->GetQuestIcon();
    questImage->sprite = icon.empty() ? unknownQuestVisual : icon;
  }
  if (rewardText) rewardText->SetText("+" + std::to_string(quest->CompletionReward));
  StopCoroutine(slide_);
  slide_ = StartCoroutine(Slide(-slideDistance, 0, showSeconds, false));
}

void QuestVisualBlock::SetFilledInfo(float fillPercent, const std::string& fillText) {
  if (fillLine) fillLine->fillAmount = std::clamp(fillPercent, 0.0f, 1.0f);
  if (progressText) progressText->SetText(fillText);
}

Vec3 QuestVisualBlock::QuestImagePosition() const {
  return questImage ? questImage->transform().position() : transform().position();
}

void QuestVisualBlock::MakeFinished() {
  // The quests panel can ask for this both when the bar fills and when the card has slid in; the
  // second call must not restart the slide.
  if (finishing_) return;
  finishing_ = true;
  PlayRewardSound();
  Pay();
  StopCoroutine(slide_);
  slide_ = StartCoroutine(Slide(0, -slideDistance, finishSeconds, true));
}

void QuestVisualBlock::PlayRewardSound() {
  auto* ui = GameUIController::Instance();
  if (ui && ui->SoundReceiver()) ui->SoundReceiver()->Play(rewardConfig);
}

void QuestVisualBlock::Pay() {
  if (!quest_ || quest_->IsRewardTaken) return;
  int reward = quest_->CompletionReward;
  MoneyInfoBlock* money = moneyBlock.get();
  if (!money && GameUIController::Instance()) money = GameUIController::Instance()->MoneyBlock();
  // The counter runs its routine only while active, so it is shown before any coins are spawned.
  if (money) money->Show();
  // The balance grows before the coins fly, because the counter subtracts the coins in flight from
  // it.
  Game::PlayerMoneyController().AddMoney(reward, "quests", true);
  quest_->MarkAsRewardTaken(true);
  // A reward of zero would give zero coins and a division by zero below.
  if (money && reward > 0) {
    // At most ten coins, together carrying the whole reward.
    int coins = std::min(reward, kMaxCoins);
    money->SpawnMoneyAt(QuestImagePosition(), reward, reward / coins);
  }
}

void QuestVisualBlock::ShowTarget() {
  if (auto* controller = World::Get().FindObjectOfType<QuestsController>()) controller->LookOnQuestTarget();
  OnPressed.SafeInvoke();
  HideHint();
}

ShowMeHowPanel* QuestVisualBlock::Hint() {
  // The panel found is kept; while there is none, each call searches again.
  if (!showMeHowPanel) showMeHowPanel = World::Get().FindObjectOfType<ShowMeHowPanel>(true);
  return showMeHowPanel.get();
}

void QuestVisualBlock::AllowShowMeHow(bool withFinger) {
  allowShowMeHow = true;
  showFinger = withFinger;
}

void QuestVisualBlock::DeactivateShowMeHow() {
  // Disarming also stops a hint that was waiting for the end of the current slide.
  allowShowMeHow = false;
  HideHint();
}

void QuestVisualBlock::HideHint() {
  ShowMeHowPanel* hint = Hint();
  if (hint && hint->gameObject().activeSelf()) hint->Hide();
}

Routine QuestVisualBlock::Slide(float from, float to, float seconds, bool finish) {
  // The card's own clock: the interface moves while the game is paused too.
  double start = Time::unscaledTime();
  while (true) {
    // A duration of zero or less puts the card at its end place on the first pass.
    float t = seconds > 0 ? static_cast<float>((Time::unscaledTime() - start) / seconds) : 1.0f;
    t = std::min(t, 1.0f);
    // The slide starts fast and slows down: halfway through the time it has covered 0.75 of the
    // way, so a card coming from -900 is at -225.
    float eased = 1 - (1 - t) * (1 - t);
    if (rect_) rect_->anchoredPosition = home_ + Vec2(from + (to - from) * eased, 0);
    if (t >= 1) break;
    co_await NextFrame();
  }
  if (finish) {
    OnFinishShow.SafeInvoke();
    HideHint();
  } else {
    OnShowed.SafeInvoke();
    if (allowShowMeHow) {
      // The hint is armed for one show only, so the next card comes in without it unless armed
      // again.
      allowShowMeHow = false;
      if (ShowMeHowPanel* hint = Hint()) hint->SetShowMeHowTutorial("SHOW_ME_HOW", showFinger);
    }
  }
}

}  // namespace by
