/*
 * Opens the configured privacy policy address on request, or logs an error when none is set.
 */
#include "ui/privacy_policy_button.h"

#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/sdk/browser.h"

namespace by {

BY_COMPONENT(PrivacyPolicyButton);

void PrivacyPolicyButton::OpenPrivacyPolicy() {
  if (privacyPolicyUrl.empty()) {
    Log::Error("The privacy policy address is not set");
    return;
  }
  OpenUrl(privacyPolicyUrl);
}

}  // namespace by
