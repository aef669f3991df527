/*
 * Decides whether a point of play may bring an interstitial and sees it through to its end.
 * ShowInterstitial passes the checks in Able, closes the time gate, and asks for the advertisement
 * directly or after a notice; OnCloseInterstitial then frees the controller and sets the gate
 * anew. The gate runs on game time, while the time lost to the advertisement is measured in real
 * time. showing_ covers the whole stretch from the request to the close.
 */
#include "ads/interstitials_controller.h"

#include <algorithm>

#include "ads/ads_fade_controller.h"
#include "core/game.h"
#include "core/nuvoro_app.h"
#include "core/nuvoro_game_config.h"
#include "core/remote_document.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/sdk/sdk.h"
#include "ui/fade_ui.h"

namespace by {

BY_ASSET(InterstitialsConfig);

namespace {

// Ties a type to its network name, the settings switch that enables it, and whether a notice comes
// first.
struct Placement {
  InterstitialType type;
  const char* name;
  bool InterstitialRemoteInfo::*enabledBy;
  bool notice;
};
// A type without a row here is never enabled, so a new one needs its entry.
constexpr Placement kPlacements[] = {
    {InterstitialType::Mining, NuvoroApp::kInterstitialMining, &InterstitialRemoteInfo::showOnMine, true},
    {InterstitialType::PutResources, NuvoroApp::kInterstitialPutResources, &InterstitialRemoteInfo::showOnPutResources,
     true},
    {InterstitialType::LevelCompleted, NuvoroApp::kInterstitialLevelCompleted,
     &InterstitialRemoteInfo::showOnLevelCompleted, false},
    {InterstitialType::PutResourcesOnMainBuilding, NuvoroApp::kInterstitialResourcesOnMain,
     &InterstitialRemoteInfo::showOnPutResourcesOnMain, true},
};

const Placement* Find(InterstitialType type) {
  auto it = std::find_if(std::begin(kPlacements), std::end(kPlacements), [type](auto& p) { return p.type == type; });
  return it == std::end(kPlacements) ? nullptr : it;
}

}  // namespace

InterstitialsController::InterstitialsController() {
  if (auto config = Resources::Load<InterstitialsConfig>(kConfigPath)) info_ = config->InterstitialsInfo;
  // The first interval is read only here; a remote document that comes later leaves this gate in
  // place and affects the intervals set after it.
  nextAllowShowInterstitialTime_ = Time::time() + info_.firstInterstitialAppear;
}

void InterstitialsController::OnNuvoroInitialized() { ApplyRemoteDocument(NuvoroGameConfig::Remote().interstitialsInfo); }

void InterstitialsController::ApplyRemoteDocument(const std::string& text) {
  auto parsed = ReadRemoteDocument<InterstitialRemoteInfo>(text, "InterstitialsController: interstitialsInfo parse error");
  if (parsed) info_ = *parsed;
}

const char* InterstitialsController::PlacementOf(InterstitialType type) {
  const Placement* p = Find(type);
  return p ? p->name : "";
}

bool InterstitialsController::GateOpen() const { return Time::time() >= nextAllowShowInterstitialTime_; }

bool InterstitialsController::Enabled(InterstitialType type) const {
  const Placement* p = Find(type);
  // Reads the switch through the member pointer, so a replaced info_ takes effect at once.
  return p && info_.*(p->enabledBy);
}

bool InterstitialsController::Able(InterstitialType type) {
  // The cheap local checks come first, so the network is asked only when all of them pass; asking
  // can start a new load there.
  return !showing_ && GateOpen() && Enabled(type) && Sdk::Ads().IsInterstitialReady(PlacementOf(type));
}

bool InterstitialsController::AbleShowMineAds() { return Able(InterstitialType::Mining); }

bool InterstitialsController::AbleShowOnPutResourcesOnMainBuilding() {
  return Able(InterstitialType::PutResourcesOnMainBuilding);
}

void InterstitialsController::UpdateNextInterstitialTime() {
  nextAllowShowInterstitialTime_ = Time::time() + info_.nextInterstitialAppear;
}

void InterstitialsController::ShowInterstitial(InterstitialType type) {
  if (!Able(type)) return;
  // Find cannot return null here, because Able has already required a row for this type.
  const Placement& placement = *Find(type);
  // Kept for a failed show. With a gate at 90 and a next interval of 60, a show at 100 moves the
  // gate to 160; a failure puts it back to 90, so the next point of play may try again at once.
  double gateBefore = nextAllowShowInterstitialTime_;
  // Taken before the notice, so the seconds spent under the notice count as lost time too.
  interstitialAppearTime_ = Time::unscaledTime();
  UpdateNextInterstitialTime();
  // One interstitial at a time: a second point of play reached under the notice asks nothing.
  showing_ = true;
  std::string name = placement.name;
  FadeUI* fade = Game::FadeUIOrNull();
  // Without a notice for this placement, or without the fade interface, the request goes out
  // straight away.
  if (!placement.notice || !fade) return RequestAdvertisement(name, gateBefore);
  fade->ShowAds(Game::AdsFadeController(), [this, name, gateBefore] { RequestAdvertisement(name, gateBefore); },
                kFadeWait, kFadeTime);
}

// The network may call back before ShowInterstitial returns, as it does when a show fails. The
// gate and showing_ must therefore be set before this call, or they would overwrite what
// OnCloseInterstitial restores.
void InterstitialsController::RequestAdvertisement(const std::string& placement, double gateBefore) {
  Sdk::Ads().ShowInterstitial(placement, [this, gateBefore](AdResult result) { OnCloseInterstitial(result, gateBefore); });
}

void InterstitialsController::OnCloseInterstitial(AdResult result, double gateBefore) {
  showing_ = false;
  if (FadeUI* fade = Game::FadeUIOrNull()) fade->Hide(nullptr, kFadeWait, kFadeTime);
  // An advertisement that failed to show was not seen: the gate stays where it was and nothing is made up.
  if (result == AdResult::Failed) {
    nextAllowShowInterstitialTime_ = gateBefore;
    return;
  }
  // The interval starts again at the close: if the gate was set at 100 and the close comes at game
  // time 103, it moves from 160 to 163. A skipped advertisement counts like a shown one.
  UpdateNextInterstitialTime();
  double open = std::max(0.0, Time::unscaledTime() - interstitialAppearTime_);
  // Whole seconds, rounded down and capped: 12.7 seconds give 12, unless kMaxLostSeconds is lower.
  int seconds = std::min(kMaxLostSeconds, static_cast<int>(open));
  onInterstitialTimePassed_.SafeInvoke(seconds);
}

}  // namespace by
