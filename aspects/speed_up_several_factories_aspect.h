#pragma once
// Every factory of the level sped up: the aspect does nothing itself; each factory switches its
// advertisement speed-up on when it starts and whenever this aspect is added.
#include "aspects/base_aspect.h"

namespace by {

class SpeedUpSeveralFactoriesAspectConfig : public AspectConfig {
 public:
  template <class D> static void Describe(D& d) { DescribeBase(d); }
  by::AspectType AspectType() const override { return AspectType::UpgradeSeveralFactories; }
  std::unique_ptr<BaseAspect> GenerateAspect(GameObject& owner) const override;
  std::string GetAdsName() const override { return "ad_rewarded_several_factories"; }
};

class SpeedUpSeveralFactoriesAspect : public BaseAspect {
 public:
  SpeedUpSeveralFactoriesAspect(const AspectConfig& config, GameObject& owner) : BaseAspect(owner) {
    RefreshWhenOwnType(config);
  }
  by::AspectType AspectType() const override { return AspectType::UpgradeSeveralFactories; }
  void Activate() override {}
  void Deactivate() override {}
};

}  // namespace by
