#pragma once
// A bigger backpack: its capacity times the multiplier while the boost runs.
#include "aspects/base_aspect.h"

namespace by {

class BackpackAspectConfig : public AspectConfig {
 public:
  int Multiplier = 2;
  template <class D> static void Describe(D& d) {
    DescribeBase(d);
    d("Multiplier", &BackpackAspectConfig::Multiplier, Range{1, 100});
  }
  by::AspectType AspectType() const override { return AspectType::Backpack; }
  std::string GetMultiplyDescriptionText() const override;
  std::unique_ptr<BaseAspect> GenerateAspect(GameObject& owner) const override;
  std::string GetAdsName() const override { return "ad_rewarded_backpack"; }
};

class BackpackAspect : public BaseAspect {
 public:
  BackpackAspect(const AspectConfig& config, GameObject& owner);
  by::AspectType AspectType() const override { return AspectType::Backpack; }
  void Refresh(const AspectConfig& config) override;
  void Activate() override;
  // The capacity goes back to normal; things above it stay in the backpack.
  void Deactivate() override;

 private:
  int backpackMultiplier = 2;
};

}  // namespace by
