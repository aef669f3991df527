#pragma once
// Extra farmers on every farm while the boost runs. The aspect itself does nothing: each farm asks the
// player's aspects for it when it is built and whenever an aspect is added.
#include "aspects/base_aspect.h"

namespace by {

class SeveralFarmersAspectConfig : public AspectConfig {
 public:
  int AdditionalFarmersCount = 1;
  template <class D> static void Describe(D& d) {
    DescribeBase(d);
    d("AdditionalFarmersCount", &SeveralFarmersAspectConfig::AdditionalFarmersCount, Range{0, 10});
  }
  by::AspectType AspectType() const override { return AspectType::SeveralFarmers; }
  std::string GetMultiplyDescriptionText() const override;
  std::unique_ptr<BaseAspect> GenerateAspect(GameObject& owner) const override;
  std::string GetAdsName() const override { return "ad_rewarded_several_farmers"; }
};

class SeveralFarmersAspect : public BaseAspect {
 public:
  SeveralFarmersAspect(const AspectConfig& config, GameObject& owner);
  by::AspectType AspectType() const override { return AspectType::SeveralFarmers; }
  void Refresh(const AspectConfig& config) override;
  void Activate() override {}
  void Deactivate() override {}
  int AdditiveFarmersCount() const { return additiveFarmersCount; }

 private:
  int additiveFarmersCount = 0;
};

}  // namespace by
