/*
 * Keeps the money counter in step with the balance and with coins flying towards it. Each spawn
 * hands coins to the flying controller and restarts one counter routine, which rewrites the number
 * every frame until no coin is active and then writes the plain balance. LateUpdate moves the
 * flights on, and balance changes restart the same routine when the block follows them. Visibility
 * is separate: Show and Hide keep a count of callers that decides when to fade.
 */
#include "ui/money_info_block.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/game.h"
#include "core/player_money_controller.h"
#include "platform/anim/tweens.h"
#include "platform/core/registry.h"
#include "platform/render/data/camera.h"
#include "platform/core/time.h"
#include "ui/flying_moneys_ui_element.h"

namespace by {

BY_COMPONENT(MoneyInfoBlock);

namespace {
int Balance() { return Game::PlayerMoneyController().MoneyCount(); }
}  // namespace

void MoneyInfoBlock::OnEnable() {
  parentCanvas_ = GetComponentInParent<Canvas>();
  // The number is brought up to date on enable even when autoUpdate is off, because no counter
  // routine starts while the object is inactive.
  RestartCounter();
  if (autoUpdate)
    moneySubscription_ = Game::PlayerMoneyController().OnMoneyChanged.Subscribe(this, [this](int v) { OnMoneyChange(v); });
}

void MoneyInfoBlock::OnDisable() { moneySubscription_.Unsubscribe(); }

void MoneyInfoBlock::LateUpdate() { flyingMoneyController.Update(Time::deltaTime()); }

void MoneyInfoBlock::OnMoneyChange(int) {
  if (ignoreMoneyChange) {
    // The flag is used up by one notification, so the change after it updates the counter again.
    ignoreMoneyChange = false;
    return;
  }
  RestartCounter();
}

void MoneyInfoBlock::SpawnMoneyAt(Vec3 uiWorldPos, int count, int newMoneyDecrease) {
  flyCountDecrease = newMoneyDecrease;
  // The flight shows one coin for anything below one coin's worth.
  int coins = newMoneyDecrease != 0 ? count / newMoneyDecrease : 0;
  if (coins > FlyingMoneyController::kMaxCoinsPerSpawn) {
    coins = FlyingMoneyController::kMaxCoinsPerSpawn;
    // With a cap of 20, for example, 1000 money at 10 a coin asks for 100 coins, so 20 fly and
    // each stands for 50. The division rounds down, and a remainder is not held back from the
    // counter.
    flyCountDecrease = count / coins;
  }
  flyingMoneyController.AddFlyingMoneyWorld(Vec3(uiWorldPos.x, uiWorldPos.y, 0), coins);
  // Counter ends as soon as it finds no active coin, so the coins are added before it restarts.
  RestartCounter();
}

void MoneyInfoBlock::SpawnMoneyAtWorld(Vec3 worldPos, int count, int newMoneyDecrease) {
  // An overlay interface lays out in screen pixels: the coin starts where the point shows on screen.
  Camera* camera = Camera::main();
  Vec3 screen = camera ? camera->WorldToScreenPoint(worldPos) : Vec3(0);
  SpawnMoneyAt(Vec3(screen.x, screen.y, 0), count, newMoneyDecrease);
}

void MoneyInfoBlock::SpawnFlyingMoneyAt(Vec3 uiWorldPos, int count) {
  FlyingMoneysUIElement* popUp = nullptr;
  // A pop-up that has gone inactive is used again; a new one is made and kept only when all are
  // busy.
  for (auto& block : moneysBlocks)
    if (block && !block->Active()) {
      popUp = block.get();
      break;
    }
  if (!popUp && moneyInfoPrefab) {
    Transform* parent = moneysParentTransform ? &moneysParentTransform->transform() : &transform();
    if (GameObject* go = Instantiate(moneyInfoPrefab, parent)) popUp = go->GetComponentInChildren<FlyingMoneysUIElement>(true);
    if (popUp) moneysBlocks.push_back(popUp);
  }
  if (popUp) popUp->Show(count, uiWorldPos);
}

void MoneyInfoBlock::Show() {
  // Surplus Hide calls can take the count below zero. After two of them from 0 it is -2, and this
  // Show still makes it 1.
  showsCount_ = std::max(showsCount_, 0) + 1;
  gameObject().SetActive(true);
  FadeTo(1, nullptr);
}

void MoneyInfoBlock::Hide() {
  // With two callers the first Hide sees 2 and returns, and the second sees 1 and starts the fade.
  int before = showsCount_--;
  if (before >= 2) return;
  Ref<MoneyInfoBlock> self(this);
  FadeTo(0, [self] {
    if (self) self->Deactivate();
  });
}

void MoneyInfoBlock::Deactivate() {
  if (canvasGroup) canvasGroup->alpha = 0;
  gameObject().SetActive(false);
}

void MoneyInfoBlock::Punch() {
  if (punchAnimator) punchAnimator->SetTrigger("Punch");
}

void MoneyInfoBlock::FadeTo(float alpha, std::function<void()> onComplete) {
  // One fade at a time drives the alpha, so a Show during a fade-out takes over from it.
  fade_.Kill();
  if (!canvasGroup) {
    // Without a group there is nothing to fade, but the end step still runs so that Hide can
    // switch the object off.
    if (onComplete) onComplete();
    return;
  }
  Ref<CanvasGroup> group = canvasGroup;
  fade_ = Tween::Fade(*group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, 0.5f);
  if (onComplete) fade_.OnComplete(std::move(onComplete));
}

void MoneyInfoBlock::RestartCounter() {
  if (counter_) StopCoroutine(counter_);
  if (gameObject().activeInHierarchy()) counter_ = StartCoroutine(Counter());
}

Routine MoneyInfoBlock::Counter() {
  while (flyingMoneyController.ActiveCount() > 0) {
    // Coins of two large rewards in flight at once can stand for more than an int holds.
    long long shown = Balance() - static_cast<long long>(flyingMoneyController.ActiveCount()) * flyCountDecrease;
    SetCount(static_cast<int>(std::clamp<long long>(shown, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    co_await NextFrame();
  }
  SetCount(Balance());
}

void MoneyInfoBlock::SetCount(int value) {
  if (counterText) counterText->SetText(std::to_string(value));
  if (value != currentCount_ && counterText) {
    Transform& t = counterText->transform();
    // A punch cut short would leave the text at an odd size, so the scale is reset before the next
    // one.
    t.SetLocalScale(Vec3(1));
    Tweens::Get().Kill(t);
    Tween::PunchScale(t, Vec3(0.3f), 0.66f, 5, 1);
  }
  currentCount_ = value;
}

}  // namespace by
