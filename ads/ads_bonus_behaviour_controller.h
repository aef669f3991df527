#pragma once
// Where rewarded offers appear: in the level itself, in the aspects panel (which also turns the factory
// offer into the several-factories one), and whether that panel scrolls. Remote "adsBonusData" document.
#include <string>

namespace by {

struct AdsBonusRemoteData {
  bool UseInGameElements = true;
  bool UseAdsPanel = false;
  bool ScrollAdsPanel = false;

  template <class D> static void Describe(D& d) {
    d("UseInGameElements", &AdsBonusRemoteData::UseInGameElements);
    d("UseAdsPanel", &AdsBonusRemoteData::UseAdsPanel);
    d("ScrollAdsPanel", &AdsBonusRemoteData::ScrollAdsPanel);
  }
};

class AdsBonusBehaviourController {
 public:
  void OnNuvoroInitialized();
  // An empty or null document keeps the switches; a broken one is logged and keeps them too.
  void ApplyRemoteDocument(const std::string& text);
  const AdsBonusRemoteData& RemoteData() const { return data_; }

 private:
  AdsBonusRemoteData data_;
};

}  // namespace by
