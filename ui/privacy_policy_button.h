#pragma once
// On the settings panel's privacy button: opens the advertising network's privacy-policy page.
#include <string>

#include "platform/core/behaviour.h"

namespace by {

class PrivacyPolicyButton : public Behaviour {
 public:
  std::string privacyPolicyUrl;

  template <class D> static void Describe(D& d) { d("privacyPolicyUrl", &PrivacyPolicyButton::privacyPolicyUrl); }
  template <class M> static void Methods(M& m) { m("OpenPrivacyPolicy", &PrivacyPolicyButton::OpenPrivacyPolicy); }

  void OpenPrivacyPolicy();
};

}  // namespace by
