#include "platform/sdk/sdk.h"

#include <fstream>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"

namespace by {
namespace {

struct State {
  bool started = false;
  bool initialized = false;
  double startedAt = 0;
  SdkSettings settings;
  std::string remoteFile;
  std::optional<nlohmann::json> remote;
  std::string language = "en";
  std::optional<nlohmann::json> texts;
  std::string analyticsFile;
  std::vector<nlohmann::json> events;
  std::unique_ptr<AdsService> ads = std::make_unique<NoAdsService>();
  bool banner = false;
  bool reviewShown = false;
  Sdk::ReviewPresenter reviewPresenter;
};
State& S() {
  static State s;
  return s;
}
// Outside the state: a reset must not bring back an old revision.
uint64_t g_remoteRevision = 0;

nlohmann::json LoadRemote() {
  if (S().remote) return *S().remote;
  if (S().remoteFile.empty()) return nlohmann::json::object();
  std::ifstream f(S().remoteFile);
  if (!f) {
    Log::Error("Remote config file not found: " + S().remoteFile);
    return nlohmann::json::object();
  }
  try {
    auto doc = nlohmann::json::parse(f);
    if (doc.is_object()) return doc;
    Log::Error("Remote config is not a JSON object: " + S().remoteFile);
  } catch (const std::exception& e) {
    Log::Error("Remote config is not valid JSON: " + S().remoteFile + ": " + e.what());
  }
  return nlohmann::json::object();
}

const nlohmann::json& Texts() {
  if (!S().texts) {
    S().texts = nlohmann::json::object();
    for (const std::string& lang : {std::string("en"), S().language}) {
      auto text = Resources::ReadFile("texts/" + lang + ".json");
      if (!text) continue;
      try {
        auto doc = nlohmann::json::parse(*text);
        for (auto it = doc.begin(); it != doc.end(); ++it) (*S().texts)[it.key()] = it.value();
      } catch (const std::exception& e) {
        Log::Error("Localisation table texts/" + lang + ".json is not valid JSON: " + e.what());
      }
    }
  }
  return *S().texts;
}

}  // namespace

void Sdk::Start(const SdkSettings& settings) {
  if (S().started) return;
  S().started = true;
  S().settings = settings;
  S().language = settings.language;
  S().startedAt = Time::realtimeSinceStartup();
  S().remote = LoadRemote();
  ++g_remoteRevision;
  Trace::Event("sdk_start", {{"initSeconds", settings.initSeconds}});
}

bool Sdk::started() { return S().started; }

bool Sdk::IsInitialized() {
  if (!S().started) return false;
  if (!S().initialized && Time::realtimeSinceStartup() - S().startedAt >= S().settings.initSeconds) {
    S().initialized = true;
    Trace::Event("sdk_initialized");
  }
  return S().initialized;
}

const SdkSettings& Sdk::settings() { return S().settings; }

void Sdk::SetRemoteConfigFile(const std::string& path) { S().remoteFile = path; }
void Sdk::SetRemoteConfig(nlohmann::json doc) {
  S().remote = std::move(doc);
  ++g_remoteRevision;
}

const nlohmann::json& Sdk::RemoteConfig() {
  if (!S().remote) {
    S().remote = LoadRemote();
    ++g_remoteRevision;
  }
  return *S().remote;
}

uint64_t Sdk::remoteConfigRevision() { return g_remoteRevision; }

void Sdk::SetLanguage(const std::string& language) {
  S().language = language;
  S().texts.reset();
}

std::string Sdk::Localize(const std::string& key, const std::vector<std::optional<std::string>>& values) {
  const auto& t = Texts();
  auto it = t.find(key);
  std::string pattern = it != t.end() && it->is_string() ? it->get<std::string>() : key;
  std::vector<FormatArg> args;
  for (size_t i = 0; i < 5; ++i) args.push_back(i < values.size() && values[i] ? *values[i] : std::string());
  return Format(pattern, args);
}

void Sdk::SetAnalyticsFile(const std::string& path) { S().analyticsFile = path; }

void Sdk::ReportEvent(const std::string& name, const nlohmann::json& params) {
  nlohmann::json line = {{"event", name}, {"params", params}, {"utcTicks", UtcNowTicks()}};
  S().events.push_back(line);
  if (S().analyticsFile.empty()) return;
  std::ofstream f(S().analyticsFile, std::ios::app);
  if (f) f << line.dump() << '\n';
}

const std::vector<nlohmann::json>& Sdk::ReportedEvents() { return S().events; }

AdsService& Sdk::Ads() { return *S().ads; }
void Sdk::SetAds(std::unique_ptr<AdsService> ads) { S().ads = ads ? std::move(ads) : std::make_unique<NoAdsService>(); }

void Sdk::ShowBanner() {
  if (!S().banner) Trace::Event("banner", {{"shown", true}});
  S().banner = true;
}
void Sdk::HideBanner() { S().banner = false; }
bool Sdk::bannerShown() { return S().banner; }

void Sdk::RequestReview(std::function<void(bool)> answer) {
  auto reply = [answer = std::move(answer)](bool shown) {
    if (answer) answer(shown);
  };
  if (S().reviewShown) return reply(false);
  S().reviewShown = true;
  Trace::Event("review_prompt");
  if (!S().reviewPresenter) return reply(true);
  S().reviewPresenter([reply] { reply(true); });
}

void Sdk::SetReviewPresenter(ReviewPresenter presenter) { S().reviewPresenter = std::move(presenter); }
bool Sdk::reviewPromptShown() { return S().reviewShown; }

void Sdk::Reset() {
  S() = State{};
  ++g_remoteRevision;
}

}  // namespace by
