/*
 * Simulates an advertisement network with one slot for each kind. Each slot gets a ready time and
 * a random fill result from Load; Ready checks them, and Show uses up the slot, opens the card and
 * stops game time until Close. Both kinds share view_, so neither is ready while a card is open.
 * Each Show ends in Fail or Close, which write the trace and then call back.
 */
#include "ads/house_ads_service.h"

#include "ads/house_ad_view.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"

namespace by {

namespace {
void TraceShown(bool rewarded, const std::string& placement, const char* result) {
  Trace::Event("ad_shown", {{"kind", rewarded ? "rewarded" : "interstitial"}, {"placement", placement}, {"result", result}});
}
}  // namespace

HouseAdsService::HouseAdsService(const AdNetworkSettings& settings, bool autoClose, uint64_t seed)
    : settings_(settings), autoClose_(autoClose), random_(seed) {
  Load(interstitial_);
  Load(rewarded_);
}

// The draw lies in [0, 1), so a share of 0 never succeeds and a share of 1 does.
bool HouseAdsService::Roll(double share) { return std::uniform_real_distribution<double>(0, 1)(random_) < share; }

void HouseAdsService::Load(Slot& slot) {
  // Real time, so loading goes on while a card holds the game time at zero. The fill result is
  // drawn now but has no effect before readyAt.
  slot.readyAt = Time::unscaledTime() + settings_.load;
  slot.filled = Roll(settings_.fill);
}

bool HouseAdsService::Ready(Slot& slot) {
  if (view_ || Time::unscaledTime() < slot.readyAt) return false;
  // An unfilled slot reloads only when someone asks: with a load of 2 seconds, asking at 12.5
  // moves readyAt to 14.5 and answers false. With a load of 0 the new draw can count in this same
  // call.
  if (!slot.filled) Load(slot);  // no fill: the network tries again
  return slot.filled && Time::unscaledTime() >= slot.readyAt;
}

bool HouseAdsService::IsInterstitialReady(const std::string&) { return Ready(interstitial_); }
bool HouseAdsService::IsRewardedReady(const std::string&) { return Ready(rewarded_); }

void HouseAdsService::ShowInterstitial(const std::string& placement, std::function<void(AdResult)> onClosed) {
  Show(interstitial_, false, placement, nullptr, std::move(onClosed));
}

void HouseAdsService::ShowRewarded(const std::string& placement, std::function<void()> onReward,
                                   std::function<void(AdResult)> onClosed) {
  Show(rewarded_, true, placement, std::move(onReward), std::move(onClosed));
}

void HouseAdsService::Show(Slot& slot, bool rewarded, const std::string& placement, std::function<void()> onReward,
                           std::function<void(AdResult)> onClosed) {
  // Checked again here, since a caller may not have asked or the state may have changed since; the
  // failure callback then runs before Show returns.
  if (!Ready(slot)) return Fail(rewarded, placement, onClosed);
  Load(slot);  // the next one starts loading as this one is used
  // The slot is already spent at this point, so a failed show also waits for a new load.
  HouseAdView* view = Roll(settings_.fail) ? nullptr : OpenView();
  if (!view) return Fail(rewarded, placement, onClosed);
  view_ = view;
  // Kept so that Close returns to the speed the game had, which need not be 1.
  timeScaleBefore_ = Time::timeScale();
  Time::setTimeScale(0);
  view->Begin(rewarded, settings_.length, autoClose_, [this, rewarded, placement, onReward, onClosed](bool watched) {
    Close(rewarded, placement, watched, onReward, onClosed);
  });
}

HouseAdView* HouseAdsService::OpenView() {
  auto resource = Resources::LoadTemplate(HouseAdView::kTemplate);
  GameObject* go = resource ? Instantiate(resource) : nullptr;
  HouseAdView* view = go ? go->GetComponentInChildren<HouseAdView>() : nullptr;
  if (!view) {
    Log::Error(std::string("HouseAdsService: no advertisement view in ") + HouseAdView::kTemplate);
    if (go) Destroy(go);
    return nullptr;
  }
  // The card must outlive a scene change, or its callback would never come and the time scale
  // would stay at 0.
  World::Get().DontDestroyOnLoad(go);
  adObject_ = go;
  return view;
}

void HouseAdsService::Fail(bool rewarded, const std::string& placement, const std::function<void(AdResult)>& onClosed) {
  TraceShown(rewarded, placement, "failed");
  if (onClosed) onClosed(AdResult::Failed);
}

// Runs inside the card's OnPressClose, whose local callback keeps the referenced arguments alive.
// The view is cleared and the time scale restored before the callers hear of it, so they see a
// running game. The reward comes before onClosed, and only for a watched card.
void HouseAdsService::Close(bool rewarded, const std::string& placement, bool watched,
                            const std::function<void()>& onReward, const std::function<void(AdResult)>& onClosed) {
  if (adObject_) Destroy(adObject_.get());
  view_ = nullptr;
  Time::setTimeScale(timeScaleBefore_);
  TraceShown(rewarded, placement, watched ? "watched" : "closed");
  if (watched && onReward) onReward();
  if (onClosed) onClosed(watched ? AdResult::Shown : AdResult::Skipped);
}

}  // namespace by
