#pragma once
// The side bar of bonus buttons: each boost offered once per level, slid away when its boost starts; the
// several-farmers and several-factories buttons join only when farms or factories call for them.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "ui/ads_bonuses_button.h"

namespace by {

class AdsBonusesBlockPanel : public Behaviour {
 public:
  static constexpr float kSlide = 180;  // how far a button slides out, in the bar's units
  static constexpr float kSlideSeconds = 0.3f;

  std::vector<Ref<AdsBonusesButton>> adsButtons;

  template <class D> static void Describe(D& d) { d("adsButtons", &AdsBonusesBlockPanel::adsButtons); }

  void ActivateSeveralFarmers() { OfferOnce(AspectType::SeveralFarmers, severalFarmersActive); }
  void ActivateSeveralFactories() { OfferOnce(AspectType::UpgradeSeveralFactories, severalFactoriesActive); }
  void Deactivate() { gameObject().SetActive(false); }
  // The buttons offered now, in display order.
  const std::vector<Ref<AdsBonusesButton>>& ButtonsStack() const { return buttonsStack; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  static bool JoinsLater(AspectType type);
  void OnActivated(AdsBonusesButton& button);
  void OfferOnce(AspectType type, bool& offered);
  void Layout(bool slide);
  Vec2 PositionOf(size_t index) const;
  static void SlideTo(AdsBonusesButton& button, Vec2 to, bool hideAfter);

  std::vector<Vec2> defaultPositions;
  std::vector<Ref<AdsBonusesButton>> buttonsStack;
  bool severalFarmersActive = false;
  bool severalFactoriesActive = false;
};

}  // namespace by
