#pragma once
// A boost on a character: how long it lasts and what it does to its owner while it runs. Each kind has
// its configuration asset (AspectConfig), which makes the aspect.
#include <memory>
#include <string>

#include "aspects/aspect_type.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/resources.h"

namespace by {

class BaseAspect;

class AspectConfig : public Asset {
 public:
  float Duration = 60;
  bool IsInfinite = false;              // does not count down; dropped when the level finishes
  std::string DescriptionName;          // localisation key of the name
  std::string DescriptionText;          // shown as it stands
  std::string MultiplyDescriptionText;  // localisation key of the effect line
  TemplateRef CameraObject;             // the offer panel's preview

  // Derived configs list these fields first in their own Describe.
  template <class D> static void DescribeBase(D& d) {
    d("Duration", &AspectConfig::Duration, Range{0, 1e6});
    d("IsInfinite", &AspectConfig::IsInfinite);
    d("DescriptionName", &AspectConfig::DescriptionName);
    d("DescriptionText", &AspectConfig::DescriptionText);
    d("MultiplyDescriptionText", &AspectConfig::MultiplyDescriptionText);
    d("CameraObject", &AspectConfig::CameraObject);
  }

  virtual by::AspectType AspectType() const = 0;
  virtual std::string GetMultiplyDescriptionText() const;
  virtual std::unique_ptr<BaseAspect> GenerateAspect(GameObject& owner) const = 0;
  // The rewarded advertisement's placement name.
  virtual std::string GetAdsName() const = 0;
};

// "Mistmatch casting type of config! {0}" for a config of another kind's class.
void LogConfigMismatch(const AspectConfig& config);

class BaseAspect {
 public:
  virtual ~BaseAspect() = default;

  float MaxDuration = 0;
  float CurrentDuration = 0;  // seconds left
  bool IsInfinite = false;

  GameObject& Owner() const { return owner_; }
  float Percent() const { return MaxDuration > 0 ? CurrentDuration / MaxDuration : 0; }
  bool IsFinished() const { return CurrentDuration <= 0; }

  virtual by::AspectType AspectType() const = 0;
  // Full time again from the config.
  virtual void Refresh(const AspectConfig& config);
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;

  void ChangeCurrentDuration(float value) { CurrentDuration = value; }
  void SubstractTime(float delta) { CurrentDuration -= delta; }

 protected:
  explicit BaseAspect(GameObject& owner) : owner_(owner) {}
  // Each kind's constructor calls this: refreshes from a config of its own type, else logs both types
  // and leaves the durations at 0.
  void RefreshWhenOwnType(const AspectConfig& config);
  // The config as class C, or none (logged).
  template <class C> static const C* OwnConfig(const AspectConfig& config);

 private:
  GameObject& owner_;
};

template <class C> const C* BaseAspect::OwnConfig(const AspectConfig& config) {
  auto* own = dynamic_cast<const C*>(&config);
  if (!own) LogConfigMismatch(config);
  return own;
}

}  // namespace by
