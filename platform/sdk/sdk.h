#pragma once
// The local publisher SDK: settings with the application key, initialisation that completes in the
// background, the remote-configuration document, localised texts, analytics, advertisements, the banner
// and the store-rating prompt. Everything is delivered on the main thread inside the frame loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/event.h"
#include "platform/sdk/ads.h"
#include "platform/sdk/analytics_log.h"

namespace by {

struct SdkSettings {
  std::string appKey;          // seven lower-case letters, from the build's settings
  double initSeconds = 0.25;   // real seconds until the background start-up reports done
  std::string language = "en";
};

class Sdk {
 public:
  // Starts the background initialisation; returns at once.
  static void Start(const SdkSettings& settings);
  static bool started();
  // Turns true once (after initSeconds of real time) and stays true.
  static bool IsInitialized();
  static const SdkSettings& settings();

  // The remote-configuration document: from --remote-config, else the built-in default (an empty
  // document, so the game's records keep their defaults). Filled before IsInitialized turns true.
  // A file that is too large, not JSON or not an object (platform/sdk/remote_config.h) is logged and
  // read as empty.
  static void SetRemoteConfigFile(const std::string& path);
  static void SetRemoteConfig(nlohmann::json doc);
  static const nlohmann::json& RemoteConfig();
  // Changes whenever the document is replaced, so that records decoded from it know when to decode again.
  static uint64_t remoteConfigRevision();

  // Localised text of a key with up to five placeholder values ({0} ... {4}); absent values are null.
  // Unknown keys give the key itself.
  static std::string Localize(const std::string& key, const std::vector<std::optional<std::string>>& values = {});
  static void SetLanguage(const std::string& language);

  // Analytics: one JSON line per event in "analytics.jsonl" of the data folder (when a folder is set),
  // kept under a size limit (see AnalyticsLog). No event is kept in memory; listeners (tests) see each
  // line as it is reported, and keep their subscriptions across Reset.
  static void ReportEvent(const std::string& name, const nlohmann::json& params = nlohmann::json::object());
  static void SetAnalyticsFile(const std::string& path, int64_t sizeLimit = kAnalyticsFileLimit);
  static Event<const nlohmann::json&>& EventReported();

  // Advertisements, banner and rating prompt: the ads service is replaceable (tests, the overlay).
  static AdsService& Ads();
  static void SetAds(std::unique_ptr<AdsService> ads);
  static void ShowBanner();
  static void HideBanner();
  static bool bannerShown();
  // The SDK's own store-rating prompt: shown once per run, answering whether it was shown. A presenter
  // (the window's prompt) answers when the player closes it; without one (headless) the answer comes at once.
  static void RequestReview(std::function<void(bool shown)> answer);
  using ReviewPresenter = std::function<void(std::function<void()> closed)>;
  static void SetReviewPresenter(ReviewPresenter presenter);
  static bool reviewPromptShown();

  static void Reset();  // tests: back to not started
};

}  // namespace by
