/*
 * Turns the "adsNetwork" part of the remote configuration into settings, with defaults for a
 * missing or null member.
 */
#include "ads/ad_network_settings.h"

#include "core/remote_document.h"
#include "platform/sdk/sdk.h"

namespace by {

AdNetworkSettings RemoteAdNetworkSettings() {
  const json& doc = Sdk::RemoteConfig();
  auto it = doc.is_object() ? doc.find("adsNetwork") : doc.end();
  if (it == doc.end() || it->is_null()) return {};
  // An object is dumped back to text, so both accepted forms go through the same parser.
  std::string text = it->is_string() ? it->get<std::string>() : it->dump();
  return ReadRemoteDocument<AdNetworkSettings>(text, "HouseAdsService: adsNetwork parse error").value_or(AdNetworkSettings{});
}

}  // namespace by
