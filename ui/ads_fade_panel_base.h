#pragma once
// The advertisement notices of the fade overlay: their settings, where the overlay reads them, and the
// notice panels themselves (the advertisement services provide the concrete ones).
#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/serialize.h"

namespace by {

struct AdsFadeRemoteInfo {
  // A count-down the player could not sit through would keep the advertisement and the game waiting.
  static constexpr Range kReadDelay{0, 60};

  bool showAdsFade = true;   // show a notice panel before interstitials
  int adsWindowType = 0;     // panel of the first notice of the run
  int adsReadDelay = 3;      // its count-down seconds
  bool showTimer = true;     // the big panel runs its timer
  int nextAdsType = -1;      // panel of later notices; outside the panels: no notice
  int nextAdsReadDelay = 3;  // their count-down seconds

  template <class D> static void Describe(D& d) {
    d("showAdsFade", &AdsFadeRemoteInfo::showAdsFade);
    d("adsWindowType", &AdsFadeRemoteInfo::adsWindowType);
    d("adsReadDelay", &AdsFadeRemoteInfo::adsReadDelay, kReadDelay);
    d("showTimer", &AdsFadeRemoteInfo::showTimer);
    d("nextAdsType", &AdsFadeRemoteInfo::nextAdsType);
    d("nextAdsReadDelay", &AdsFadeRemoteInfo::nextAdsReadDelay, kReadDelay);
  }
};

// The notice settings in force and whether a notice was already shown in this run.
class IAdsFadeSettings {
 public:
  virtual ~IAdsFadeSettings() = default;
  virtual const AdsFadeRemoteInfo& Info() const = 0;
  virtual bool ShowedOnce() const = 0;
  virtual void MarkAsShowed() = 0;
};

class AdsFadePanelBase : public Behaviour {
 public:
  // Shows the notice; onShowed runs when its count-down of readDelay seconds ends.
  virtual void Show(std::function<void()> onShowed, const AdsFadeRemoteInfo& info, int readDelay) = 0;
  virtual void Deactivate() { gameObject().SetActive(false); }
};

}  // namespace by
