#pragma once
// The rewarded advertisement as the boosts, their offers and the generators ask for it: whether the
// reward kind is offered at all, whether an advertisement is ready, and showing it. The callback gets
// true only when the advertisement was watched to its end.
#include <functional>

#include "aspects/aspect_type.h"
#include "core/reward_type.h"

namespace by::RewardedBoosts {

bool RewardAvaileable(RewardType type);
bool RewardReady(RewardType type);
void ShowRewarded(RewardType type, std::function<void(bool)> onShowed);
void ReportOffer(RewardType type);
RewardType AspectTypeToReward(AspectType aspect);

}  // namespace by::RewardedBoosts
