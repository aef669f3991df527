#include "ui/rewarded_offer.h"

#include <memory>

#include "core/nuvoro_game_config.h"
#include "core/remote_document.h"
#include "platform/core/event.h"
#include "platform/core/log.h"
#include "platform/sdk/sdk.h"

namespace by {
namespace {

struct UpgradeAdsInfo {
  bool UseUpgradeAds = false;
  template <class D> static void Describe(D& d) { d("UseUpgradeAds", &UpgradeAdsInfo::UseUpgradeAds); }
};

bool DecodeUseUpgradeAds(const std::string& text) {
  if (text.empty()) return false;
  try {
    auto info = DecodeRemoteDocument<UpgradeAdsInfo>(text);
    return info && info->UseUpgradeAds;
  } catch (const std::exception& e) {
    Log::Error(std::string("RewardedOffer: rewardedInfo parse error: ") + e.what());
    return false;
  }
}

}  // namespace

bool RewardedOffer::RewardReady(RewardType type) { return Sdk::Ads().IsRewardedReady(RewardPlacement(type)); }

void RewardedOffer::ShowRewarded(RewardType type, std::function<void(bool)> onShowed) {
  auto earned = std::make_shared<bool>(false);
  Sdk::Ads().ShowRewarded(
      RewardPlacement(type), [earned] { *earned = true; },
      [earned, onShowed](AdResult) { SafeInvoke(onShowed, static_cast<bool>(*earned)); });
}

// Decoded once per remote document, not at every card refresh.
bool RewardedOffer::UseUpgradeAds() {
  static uint64_t decodedRevision = 0;
  static bool use = false;
  const NuvoroGameConfig& remote = NuvoroGameConfig::Remote();  // loads the document the first time
  if (decodedRevision != Sdk::remoteConfigRevision()) {
    decodedRevision = Sdk::remoteConfigRevision();
    use = DecodeUseUpgradeAds(remote.rewardedInfo);
  }
  return use;
}

void RewardedOffer::ReportOffer(RewardType type) {
  Sdk::ReportEvent("rewarded_offer", {{"placement", RewardPlacement(type)}});
}

}  // namespace by
