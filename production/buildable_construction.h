#pragma once
// A construction site: its pattern fills with things, and once full (after half a second) the site turns
// into its building for good: the pattern's blocks vanish, the building's objects appear.
#include <memory>
#include <vector>

#include "core/interface_ref.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "production/ilockable.h"
#include "things/thing_container.h"

namespace by {

class IThingsPatternDisplay;
class ThingsPattern;

class BuildableConstruction : public Behaviour, public ILockable {
 public:
  static constexpr double kSilentSeconds = 2;  // completions this soon after start make no sound
  static constexpr double kRevealDelay = 0.5;

  Ref<by::ThingsPattern> thingsPattern;
  bool builtByDefault = false;
  std::vector<Ref<GameObject>> forActivation;
  std::vector<Ref<GameObject>> forDeactivation;
  std::shared_ptr<Asset> buildedConfig;  // sound event played when built
  Ref<GameObject> lockSprite;
  std::vector<Ref<GameObject>> hidableObjects;
  Event<> OnBuilt;

  template <class D> static void Describe(D& d) {
    d("thingsPattern", &BuildableConstruction::thingsPattern);
    d("builtByDefault", &BuildableConstruction::builtByDefault);
    d("forActivation", &BuildableConstruction::forActivation);
    d("forDeactivation", &BuildableConstruction::forDeactivation);
    d("buildedConfig", &BuildableConstruction::buildedConfig);
    d("lockSprite", &BuildableConstruction::lockSprite);
    d("hidableObjects", &BuildableConstruction::hidableObjects);
  }

  by::ThingsPattern* ThingsPattern() const { return thingsPattern.get(); }
  bool IsCompleted() const;
  bool BuiltByDefault() const { return builtByDefault; }
  bool IsBuilt() const { return isBuilt_; }
  // The pattern's kinds that still have a free node.
  const ThingConfigSet& RequiredThings() const;

  bool IsLocked() const override { return isLocked_; }
  void SetIsLocked(bool value) override;
  bool IsHideaded() const override { return isHideaded_; }
  void SetIsHideaded(bool value) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  Routine WatchBuild();
  // `loaded`: it was already complete when the level started (a save, or built by default).
  void Reveal(bool withSound, bool loaded);
  void UpdateLockVisuals();
  void UpdateDisplay();

  InterfaceRef<IThingsPatternDisplay> display_;
  bool isBuilt_ = false;
  bool isLocked_ = false;
  bool isHideaded_ = false;
  double delayToSound_ = 0;
};

}  // namespace by
