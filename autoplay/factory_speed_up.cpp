/*
 * Taps a factory's advertisement offer while the bot waits there for goods. Each call first checks
 * the pause since the last tap, then whether the goal is really held up by an empty pile, and last
 * whether the offer can be taken. Only when all of this holds is a tap played and the pause
 * started anew.
 */
#include "autoplay/factory_speed_up.h"

#include <algorithm>
#include <memory>

#include "ads/advertesiment_module.h"
#include "ads/rewarded_controller.h"
#include "core/game.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/ui/button.h"
#include "production/factory_controller.h"

namespace by {
namespace {
constexpr double kOfferTapAgain = 2.0;  // real seconds: the advertisement opens, or the offer was not ready
constexpr int kOfferFinger = 1;

// The factory the goal waits at for one of its outputs, while it works and that output's pile is empty.
FactoryController* WaitedFactory(const Goal& goal) {
  if (goal.kind != Goal::Kind::Collect || !goal.target || !goal.thing) return nullptr;
  auto* factory = goal.target->GetComponent<FactoryController>();
  if (!factory || !factory->CanProductItems()) return nullptr;
  const auto& piles = factory->OutPiles();
  bool waiting = std::any_of(piles.begin(), piles.end(), [&](const FactoryController::Pile& p) {
    // Other outputs don't count: with wood wanted, a full plank pile beside an empty wood pile
    // still means waiting.
    return p.Info.Thing.get() == goal.thing && p.Things.empty();
  });
  return waiting ? factory : nullptr;
}
}  // namespace

void FactorySpeedUp::Frame(const Goal& goal) {
  double real = Time::unscaledTime();
  if (real < nextTap_) return;
  FactoryController* factory = WaitedFactory(goal);
  auto* module = factory ? dynamic_cast<AdvertesimentModule*>(factory->AdvertisementModule()) : nullptr;
  // A null module also covers a factory that isn't being waited for. A running bonus needs no
  // second advertisement.
  if (!module || module->BonusActive() || !module->infoShowed()) return;
  if (!Game::RewardedController().RewardReady(AdvertesimentModule::OfferRewardType())) return;
  GameObject* offer = module->UiElementObject();
  Button* button = offer ? offer->GetComponentInChildren<Button>() : nullptr;
  Vec2 at;
  if (!button || !screen::ButtonCenter(*button, at)) return;
  // Set only when a tap is really played, so failed checks are repeated on the next call; a tap at
  // 10.0 blocks until 12.0.
  nextTap_ = real + kOfferTapAgain;
  auto script = std::make_shared<ScriptedInput>();
  script->Tap(0, kOfferFinger, at);
  Input::Get().Play(script);
}

}  // namespace by
