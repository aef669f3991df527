/*
 * Decides whether a reward is offered, shows its advertisement and passes the outcome on. Settings
 * come from the config asset and are replaced by the remote document once the SDK is ready.
 * ShowRewarded hands the SDK two callbacks, one noting that the reward was earned and one for the
 * close; the close settles the result and OnCloseCallback delivers it.
 */
#include "ads/rewarded_controller.h"

#include "core/game.h"
#include "core/nuvoro_game_config.h"
#include "core/remote_document.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/sdk/sdk.h"
#include "ui/fade_ui.h"

namespace by {

BY_ASSET(RewardedConfig);

namespace {
constexpr const char* kUnknownReward = "Didn't find reward name for rewardType = {0}";
}  // namespace

// If the asset cannot be loaded, the defaults written in RewardedRemoteInfo stay in force.
RewardedController::RewardedController() {
  if (auto config = Resources::Load<RewardedConfig>(kConfigPath)) info_ = config->RewardedInfo;
}

void RewardedController::OnNuvoroInitialized() { ApplyRemoteDocument(NuvoroGameConfig::Remote().rewardedInfo); }

void RewardedController::ApplyRemoteDocument(const std::string& text) {
  auto parsed = ReadRemoteDocument<RewardedRemoteInfo>(text, "RewardedController: rewardedInfo parse error");
  if (parsed) info_ = *parsed;
}

// A type without a placement is not ready, and the SDK is not asked about an empty name.
bool RewardedController::RewardReady(RewardType type) const {
  std::string name = GetRewardAdName(type);
  return !name.empty() && Sdk::Ads().IsRewardedReady(name);
}

bool RewardedController::RewardAvaileable(RewardType type) const {
  switch (type) {
    case RewardType::EnchantedTool: return info_.UseEnchantedTools;
    case RewardType::BackPack: return info_.UseBackpack;
    case RewardType::PigMount: return info_.UsePig;
    case RewardType::GenerateResources: return info_.UseGenerators;
    // These kinds have no switch in the settings, so they are offered whatever the document says.
    case RewardType::MultiplyReward:
    case RewardType::UpgradeReward:
    case RewardType::UpgradeFactory:
    case RewardType::SeveralFarmers:
    case RewardType::UpgradeSeveralFactories:
    case RewardType::MetaMoney3x: return true;
  }
  // Reached only by a value outside the enum; it counts as offered, yet RewardReady still refuses
  // it for lack of a placement.
  Log::Error(Fmt(kUnknownReward, static_cast<int>(type)));
  return true;
}

std::string RewardedController::GetRewardAdName(RewardType type) {
  std::string name = RewardPlacement(type);
  if (name.empty()) Log::Error(Fmt(kUnknownReward, static_cast<int>(type)));
  return name;
}

void RewardedController::ShowRewarded(RewardType type, std::function<void(bool)> onShowed) {
  lastRewardType_ = type;
  // Each show answers its own caller once: a second close, or a close arriving for an older show, grants
  // nothing more.
  auto earned = std::make_shared<bool>(false);
  // Shared pointers, because the callbacks can run after this method has returned.
  auto answered = std::make_shared<bool>(false);
  Sdk::Ads().ShowRewarded(
      GetRewardAdName(type), [earned] { *earned = true; },
      [this, type, earned, answered, onShowed](AdResult result) {
        if (*answered) return;
        *answered = true;
        // The earned callback has to come before the close: the flag is read here, once, and a
        // Failed result overrides it.
        OnCloseCallback(type, *earned && result != AdResult::Failed, onShowed);
      });
}

void RewardedController::OnCloseCallback(RewardType type, bool result, const std::function<void(bool)>& onShowed) {
  // The caller hears first, then the listeners, who are told of earned rewards only; the fade is
  // lifted in both cases.
  SafeInvoke(onShowed, result);
  if (result) OnRewardedShowed.SafeInvoke(type);
  if (FadeUI* fade = Game::FadeUIOrNull()) fade->Deactivate();
}

}  // namespace by
