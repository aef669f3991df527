#pragma once
// What a factory's speed-up asks of its offer button over the factory (the interface builds the button).
namespace by {

class AdvertesimentModule;

class IFactoryUpgradeElement {
 public:
  virtual ~IFactoryUpgradeElement() = default;
  virtual void Initialize(AdvertesimentModule& module) = 0;
  // The module is going: the button must not reach it any more.
  virtual void Detach() = 0;
  // The speed-up was granted for `seconds`.
  virtual void ShowDelay(float seconds) = 0;
  virtual void UpdateTimer(float seconds) = 0;
  virtual void ProceedAfterTimer() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Everything of it goes: the speed-up runs for the rest of the level.
  virtual void HideAll() = 0;
  virtual void HideImmediatelly() = 0;
};

}  // namespace by
