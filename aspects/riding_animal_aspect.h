#pragma once
// A riding animal: the character moves faster, sits on its mount and is wider while the boost runs.
// TimeOutToAppear tunes the pig that trots up to offer it.
#include "aspects/base_aspect.h"

namespace by {

class RidingAnimalAspectConfig : public AspectConfig {
 public:
  float SpeedMultiplier = 2;
  float CharacterRadius = 0.8f;
  float TimeOutToAppear = 60;

  template <class D> static void Describe(D& d) {
    DescribeBase(d);
    d("SpeedMultiplier", &RidingAnimalAspectConfig::SpeedMultiplier, Range{0.1, 10});
    d("CharacterRadius", &RidingAnimalAspectConfig::CharacterRadius, Range{0.05, 5});
    d("TimeOutToAppear", &RidingAnimalAspectConfig::TimeOutToAppear, Range{0, 1e6});
  }
  by::AspectType AspectType() const override { return AspectType::RidingAnimal; }
  std::string GetMultiplyDescriptionText() const override;
  std::unique_ptr<BaseAspect> GenerateAspect(GameObject& owner) const override;
  std::string GetAdsName() const override { return "ad_rewarded_pig"; }
};

class RidingAnimalAspect : public BaseAspect {
 public:
  RidingAnimalAspect(const AspectConfig& config, GameObject& owner);
  by::AspectType AspectType() const override { return AspectType::RidingAnimal; }
  void Refresh(const AspectConfig& config) override;
  void Activate() override;
  void Deactivate() override;

 private:
  float speedMultiplier = 2;
  float characterRadius = 2;
  float defaultColliderRadius = -1;  // not yet known
};

}  // namespace by
