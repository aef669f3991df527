#pragma once
// How the local advertisement network behaves: the share of loads that bring an advertisement, the real
// seconds a load takes, the share of shows that fail, and an advertisement's length. From the remote
// "adsNetwork" document, or the command line (--ads fill=0.8,load=2,fail=0.1,length=5).
#include "platform/core/serialize.h"

namespace by {

struct AdNetworkSettings {
  static constexpr Range kShare{0, 1};
  static constexpr Range kLoad{0, 60};
  static constexpr Range kLength{1, 120};

  // What a player of the free game meets: most loads fill, a few shows fail, five-second advertisements.
  double fill = 0.9;
  double load = 2;
  double fail = 0.05;
  double length = 5;

  template <class D> static void Describe(D& d) {
    d("fill", &AdNetworkSettings::fill, kShare);
    d("load", &AdNetworkSettings::load, kLoad);
    d("fail", &AdNetworkSettings::fail, kShare);
    d("length", &AdNetworkSettings::length, kLength);
  }
};

}  // namespace by

namespace by {

// The "adsNetwork" member of the SDK's remote document (a JSON object or its text); the defaults when it
// is missing, and when it does not decode (logged once).
AdNetworkSettings RemoteAdNetworkSettings();

}  // namespace by
