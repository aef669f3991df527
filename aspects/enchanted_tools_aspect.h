#pragma once
// Enchanted tools: every hit mines several times over and the tools shine while the boost runs. The
// config's other fields tune the tool that drops near the player as an offer.
#include "aspects/base_aspect.h"
#include "core/thing_config.h"

namespace by {

class EnchantedToolsAspectConfig : public AspectConfig {
 public:
  int EnchantedMultiplier = 5;
  int AttemptsToFirstAppear = 15;               // mined items before the first offer
  float LifeTime = 20;                          // seconds an offered tool stays
  std::vector<int> RangeToNextAppears{10, 20};  // mined items before the next offer: [first, second)
  float DropRadius = 2;
  ThingConfigPtr Thing;  // the offered tool

  template <class D> static void Describe(D& d) {
    DescribeBase(d);
    d("EnchantedMultiplier", &EnchantedToolsAspectConfig::EnchantedMultiplier, Range{1, 100});
    d("AttemptsToFirstAppear", &EnchantedToolsAspectConfig::AttemptsToFirstAppear, Range{0, 1e6});
    d("LifeTime", &EnchantedToolsAspectConfig::LifeTime, Range{0, 1e6});
    d("RangeToNextAppears", &EnchantedToolsAspectConfig::RangeToNextAppears);
    d("DropRadius", &EnchantedToolsAspectConfig::DropRadius, Range{0, 100});
    d("Thing", &EnchantedToolsAspectConfig::Thing);
  }
  by::AspectType AspectType() const override { return AspectType::EnchantedTools; }
  std::string GetMultiplyDescriptionText() const override;
  std::unique_ptr<BaseAspect> GenerateAspect(GameObject& owner) const override;
  std::string GetAdsName() const override { return "ad_rewarded_etools"; }
  // A draw of the mined items before the next offer.
  int NextAppearAttempts() const;
};

class EnchantedToolsAspect : public BaseAspect {
 public:
  EnchantedToolsAspect(const AspectConfig& config, GameObject& owner);
  by::AspectType AspectType() const override { return AspectType::EnchantedTools; }
  void Refresh(const AspectConfig& config) override;
  void Activate() override;
  void Deactivate() override;

 private:
  int mineMultiplier = 5;
};

}  // namespace by
