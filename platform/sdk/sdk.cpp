/*
 * Keeps one process-wide state behind static methods: start-up timing, the remote document,
 * localised texts, analytics, advertisements and the rating prompt. Start stamps the time and
 * loads the remote document before it returns; initialisation then completes by polling, when
 * IsInitialized finds enough real time gone. Remote document and texts are loaded on first use if
 * nothing has filled them yet. Reset swaps in a fresh state, while the revision counter and the
 * event listeners live outside it and carry on.
 */
#include "platform/sdk/sdk.h"

#include <fstream>

#include "platform/sdk/remote_config.h"

#include "platform/core/format.h"
#include "platform/core/json_limited.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"

namespace by {
namespace {

// Reset replaces this struct whole, so a value that must survive it cannot be a field here.
struct SdkState {
  bool started = false;
  bool initialized = false;
  double startedAt = 0;
  SdkSettings settings;
  std::string remoteFile;
  std::optional<nlohmann::json> remote;
  std::string language = "en";
  std::optional<nlohmann::json> texts;
  AnalyticsLog analytics;
  // Never null: SetAds puts a NoAdsService back when given null, so Ads can dereference it
  // unchecked.
  std::unique_ptr<AdsService> ads = std::make_unique<NoAdsService>();
  bool banner = false;
  bool reviewShown = false;
  Sdk::ReviewPresenter reviewPresenter;
};
SdkState& SdkShared() {
  static SdkState s;
  return s;
}
// Outside the state: a reset must not bring back an old revision.
uint64_t g_remoteRevision = 0;
Event<const nlohmann::json&> g_eventReported;

// Read no further than one byte past the limit, which is then refused.
nlohmann::json LoadRemote() {
  // A document already held wins over the file, so Start keeps one given earlier through
  // SetRemoteConfig, and a path set after loading is not read.
  if (SdkShared().remote) return *SdkShared().remote;
  const std::string& path = SdkShared().remoteFile;
  if (path.empty()) return nlohmann::json::object();
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    Log::Error("Remote config file not found: " + path);
    return nlohmann::json::object();
  }
  std::string text(kMaxRemoteConfigBytes + 1, '\0');
  f.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Cut to the bytes really read; otherwise the zero padding of the buffer would reach the parser
  // and count towards the size.
  text.resize(static_cast<std::size_t>(f.gcount()));
  return ParseRemoteConfig(text, path).value_or(nlohmann::json::object());
}

const nlohmann::json& Texts() {
  if (!SdkShared().texts) {
    // Set before reading, so a missing or broken table is not tried again on each lookup, only
    // after SetLanguage or Reset.
    SdkShared().texts = nlohmann::json::object();
    // English goes in first and the chosen language overwrites it key by key, so a key the
    // translation lacks still shows English text.
    for (const std::string& lang : {std::string("en"), SdkShared().language}) {
      auto text = Resources::ReadFile("texts/" + lang + ".json");
      if (!text) continue;
      try {
        auto doc = ParseJsonLimited(*text);
        for (auto it = doc.begin(); it != doc.end(); ++it) (*SdkShared().texts)[it.key()] = it.value();
      } catch (const std::exception& e) {
        Log::Error("Localisation table texts/" + lang + ".json is not valid JSON: " + e.what());
      }
    }
  }
  return *SdkShared().texts;
}

}  // namespace

void Sdk::Start(const SdkSettings& settings) {
  // A second Start changes nothing, not even the settings, until Reset.
  if (SdkShared().started) return;
  SdkShared().started = true;
  SdkShared().settings = settings;
  SdkShared().language = settings.language;
  SdkShared().startedAt = Time::realtimeSinceStartup();
  SdkShared().remote = LoadRemote();
  ++g_remoteRevision;
  Trace::Event("sdk_start", {{"initSeconds", settings.initSeconds}});
}

bool Sdk::started() { return SdkShared().started; }

bool Sdk::IsInitialized() {
  if (!SdkShared().started) return false;
  // No timer runs: the change happens inside the first call made late enough. Started at 10.0 with
  // initSeconds 0.25, a call at 10.2 gives false and one at 10.25 gives true.
  if (!SdkShared().initialized && Time::realtimeSinceStartup() - SdkShared().startedAt >= SdkShared().settings.initSeconds) {
    SdkShared().initialized = true;
    Trace::Event("sdk_initialized");
  }
  return SdkShared().initialized;
}

const SdkSettings& Sdk::settings() { return SdkShared().settings; }

void Sdk::SetRemoteConfigFile(const std::string& path) { SdkShared().remoteFile = path; }
void Sdk::SetRemoteConfig(nlohmann::json doc) {
  SdkShared().remote = std::move(doc);
  ++g_remoteRevision;
}

const nlohmann::json& Sdk::RemoteConfig() {
  if (!SdkShared().remote) {
    SdkShared().remote = LoadRemote();
    // A load on first access counts as a replacement too, so a revision read before this call may
    // be out of date after it.
    ++g_remoteRevision;
  }
  return *SdkShared().remote;
}

uint64_t Sdk::remoteConfigRevision() { return g_remoteRevision; }

void Sdk::SetLanguage(const std::string& language) {
  SdkShared().language = language;
  SdkShared().texts.reset();
}

std::string Sdk::Localize(const std::string& key, const std::vector<std::optional<std::string>>& values) {
  const auto& t = Texts();
  auto it = t.find(key);
  // A missing key and a value that is not a string both fall back to the key, which then passes
  // through Format like any pattern.
  std::string pattern = it != t.end() && it->is_string() ? it->get<std::string>() : key;
  std::vector<FormatArg> args;
  // Format gets five arguments whatever the caller passed; absent ones become empty strings.
  for (size_t i = 0; i < 5; ++i) args.push_back(i < values.size() && values[i] ? *values[i] : std::string());
  return Format(pattern, args);
}

void Sdk::SetAnalyticsFile(const std::string& path, int64_t sizeLimit) { SdkShared().analytics.SetPath(path, sizeLimit); }

void Sdk::ReportEvent(const std::string& name, const nlohmann::json& params) {
  nlohmann::json line = {{"event", name}, {"params", params}, {"utcTicks", UtcNowTicks()}};
  SdkShared().analytics.Append(line.dump());
  // Listeners run after the append, and also when no analytics path is set.
  g_eventReported.Invoke(line);
}

Event<const nlohmann::json&>& Sdk::EventReported() { return g_eventReported; }

AdsService& Sdk::Ads() { return *SdkShared().ads; }
void Sdk::SetAds(std::unique_ptr<AdsService> ads) { SdkShared().ads = ads ? std::move(ads) : std::make_unique<NoAdsService>(); }

void Sdk::ShowBanner() {
  // Only the change from hidden to shown is traced; repeated calls stay silent.
  if (!SdkShared().banner) Trace::Event("banner", {{"shown", true}});
  SdkShared().banner = true;
}
void Sdk::HideBanner() { SdkShared().banner = false; }
bool Sdk::bannerShown() { return SdkShared().banner; }

void Sdk::RequestReview(std::function<void(bool)> answer) {
  auto reply = [answer = std::move(answer)](bool shown) {
    if (answer) answer(shown);
  };
  if (SdkShared().reviewShown) return reply(false);
  // Set before the presenter runs, so a second request made while the prompt is still open is
  // answered false.
  SdkShared().reviewShown = true;
  Trace::Event("review_prompt");
  if (!SdkShared().reviewPresenter) return reply(true);
  SdkShared().reviewPresenter([reply] { reply(true); });
}

void Sdk::SetReviewPresenter(ReviewPresenter presenter) { SdkShared().reviewPresenter = std::move(presenter); }
bool Sdk::reviewPromptShown() { return SdkShared().reviewShown; }

void Sdk::Reset() {
  SdkShared() = SdkState{};
  ++g_remoteRevision;
}

}  // namespace by
