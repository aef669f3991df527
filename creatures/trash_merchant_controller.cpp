/*
 * Turns the player's carried things into progress on a value line and pays out when it overflows.
 * Entering the trigger starts the Take coroutine, which hands things one at a time to TakeOne;
 * that passes the worth to AddWorth, sends the thing flying and shortens the pause. Leaving the
 * trigger stops the coroutine and resets the pace, but the line keeps its value for the next
 * visit. Apart from that, Update turns the figure and shows the line by distance alone.
 */
#include "creatures/trash_merchant_controller.h"

#include "core/game.h"
#include "core/in_game_controller_base.h"
#include "core/nuvoro_game_config.h"
#include "core/player_money_controller.h"
#include "core/remote_document.h"
#include "core/user_unit.h"
#include "creatures/creature_effects.h"
#include "creatures/creatures_trace.h"
#include "creatures/merchant_look.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "production/building_hooks.h"
#include "things/back_pack_controller.h"
#include "things/scene_lookup.h"
#include "things/thing_sounds.h"
#include "things/things_position_manager.h"
#include "things/trash_can_trigger.h"
#include "ui/fill_line_ui_element.h"
#include "ui/game_ui_controller.h"
#include "ui/money_info_block.h"

namespace by {

BY_COMPONENT(TrashMerchantController);

namespace {
constexpr float kFlightSeconds = 0.5f;

bool IsPlayer(const Collider* c) { return c && c->gameObject().GetComponent<UserUnit>(); }

MoneyInfoBlock* MoneyBlock() {
  auto* ui = GameUIController::Instance();
  return ui ? ui->MoneyBlock() : nullptr;
}
}  // namespace

void TrashMerchantController::Awake() {
  // Read before the fill line is created, because the line's range is taken from fullLineValue.
  if (auto remote = ReadRemoteDocument<TrashMerchantRemoteData>(NuvoroGameConfig::Remote().trashInfo,
                                                                "Trash merchant: the remote trashInfo is broken")) {
    fullLineValue = remote->fullLineValue;
    rewardGemsCount = remote->rewardGemsCount;
  }
  // Squared once here so that Update can compare without a square root; a distance of 5 becomes
  // 25.
  sqrDistanceToLook_ = distanceToLook * distanceToLook;
  if (auto* user = FindObjectOfType<UserUnit>(true)) user_ = &user->gameObject();
  FindSceneService(positionManager_);
  currentDropSpeed_ = FirstThrowPause(thingsSpeedCoefficients);
  if (fillLinePrefab)
    if (auto* panel = FindObjectOfType<IObjectInfosPanel>(true))
      if (GameObject* line = panel->AddElement(fillLinePrefab, &transform(), false)) {
        fillLine_ = line->GetComponent<FillLineUIElement>();
        if (fillLine_) fillLine_->SetRange(0, static_cast<float>(fullLineValue));
      }
  // The flag starts as true, so this call brings the flag and the line itself into the same hidden
  // state.
  SetLineShown(false);
}

void TrashMerchantController::SetLineShown(bool shown) {
  lineShowed_ = shown;
  if (fillLine_) shown ? fillLine_->Show() : fillLine_->Hide();
}

void TrashMerchantController::Update() {
  if (!user_) return;
  Transform& figure = unitTransform ? unitTransform->transform() : transform();
  Vec3 player = user_->transform().position();
  bool near = SqrMagnitude(player - figure.position()) < sqrDistanceToLook_;
  if (near) TurnTowards(figure, player, Time::deltaTime(), rotationDamping);
  // Acts only when the player crosses the distance, not on every frame.
  if (near != lineShowed_) SetLineShown(near);
}

// ---- taking things ----

void TrashMerchantController::OnTriggerEnter(Collider* other) {
  if (!IsPlayer(other)) return;
  backPack_ = BackPackController::Of(other);
  // The interface is stored as its Component, and TakeOne casts it back before playing a sound.
  soundsController_ = dynamic_cast<Component*>(other->gameObject().GetComponent<IThingSounds>());
  // moneyShown_ keeps showing and hiding paired: a repeated entry does not show the block twice,
  // and StopTaking hides it only if it was shown here.
  if (!moneyShown_)
    if (MoneyInfoBlock* money = MoneyBlock()) money->Show(), moneyShown_ = true;
  StopCoroutine(taking_);  // a second entry must not take at twice the pace
  taking_ = StartCoroutine(Take(backPack_));
}

void TrashMerchantController::OnTriggerExit(Collider* other) {
  if (IsPlayer(other)) StopTaking();
}

void TrashMerchantController::StopTaking() {
  StopCoroutine(taking_);
  // The speed-up belongs to one visit, so the next one starts again at the first pause.
  droppedThingsCount_ = 0;
  currentDropSpeed_ = FirstThrowPause(thingsSpeedCoefficients);
  if (moneyShown_)
    if (MoneyInfoBlock* money = MoneyBlock()) money->Hide();
  moneyShown_ = false;
}

// Nothing is taken while the player is moving. An empty backpack does not end the loop, so things
// that arrive while the player stands there are taken too.
Routine TrashMerchantController::Take(Ref<BackPackController> backpack) {
  while (backpack) {
    while (backpack && backpack->IsMove()) co_await NextFrame();
    // The backpack may have gone during the wait for the player to stop, so it is tested again
    // before use.
    if (!backpack) co_return;
    if (!backpack->IsEmpty()) TakeOne(*backpack);
    co_await WaitSeconds(currentDropSpeed_);
  }
}

void TrashMerchantController::TakeOne(BackPackController& backpack) {
  ThingPtr thing = backpack.GetThing(nullptr);
  if (!thing) return;
  // The worth counts at once, before the thing has landed; a thing without a config adds 0.
  AddWorth(thing->Config() ? thing->Config()->TrashMerchantWorth : 0);
  Transform* target = targeTransform ? &targeTransform->transform() : &transform();
  ThingsPositionManager::FlyOrPlace(FindSceneService(positionManager_), thing, nullptr, target->position(), Vec3(0),
                                    Vec3(0), kFlightSeconds, true);
  if (auto* sounds = dynamic_cast<IThingSounds*>(soundsController_.get())) sounds->PlayDropToTrash();
  // The delay equals the flight time, so the thing lasts until it reaches the target.
  thing->Destroy(kFlightSeconds);
  // The count is raised first, so the pause already takes this thing into account.
  currentDropSpeed_ = ThrowPause(thingsSpeedCoefficients, thingsCountAfterDestroyed, ++droppedThingsCount_);
}

// Pays once for each full line and keeps the rest. With a line of 100 standing at 90, a worth of
// 250 makes 340, which falls to 240, 140 and 40: three payments, 30 coins at the default reward.
void TrashMerchantController::AddWorth(int worth) {
  currentLineValue_ += worth;
  bool first = true;
  Vec3 at = targeTransform ? targeTransform->transform().position() : transform().position();
  // The comparison is strict, so a line at exactly 100 of 100 stays full and pays with the next
  // worth. The test for a positive length prevents an endless loop, since subtracting 0 would
  // never bring the value down.
  while (fullLineValue > 0 && currentLineValue_ > fullLineValue) {
    currentLineValue_ -= fullLineValue;
    Game::PlayerMoneyController().AddMoney(rewardGemsCount, "trash", true);
    if (MoneyInfoBlock* money = MoneyBlock()) {
      money->Show();
      money->SpawnMoneyAtWorld(at, rewardGemsCount, 1);
      money->Hide();
    }
    creatures_trace::MerchantPaid(rewardGemsCount, currentLineValue_, fullLineValue);
    // The sound and the exchange event come once per call, after the first payment, however many
    // more follow.
    if (!first) continue;
    first = false;
    creature_effects::PlaySound(soundConfig);
    onExchangedResources_.SafeInvoke();
  }
  if (fillLine_) fillLine_->SetValue(static_cast<float>(currentLineValue_));
  // Sent on every call, with what remains after the payments, even if nothing was paid.
  onValueSetted_.SafeInvoke(currentLineValue_);
}

}  // namespace by
