#pragma once
// Collects the analytics events reported while it lives (the SDK keeps none itself).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sdk/sdk.h"

namespace by::test {

class ReportedEvents {
 public:
  ReportedEvents() {
    sub_ = Sdk::EventReported().Subscribe([this](const nlohmann::json& e) { events_.push_back(e); });
  }
  ~ReportedEvents() { sub_.Unsubscribe(); }
  ReportedEvents(const ReportedEvents&) = delete;
  ReportedEvents& operator=(const ReportedEvents&) = delete;

  const std::vector<nlohmann::json>& all() const { return events_; }
  // The params of every event of that name, in order.
  std::vector<nlohmann::json> Params(const std::string& name) const {
    std::vector<nlohmann::json> out;
    for (auto& e : events_)
      if (e["event"] == name) out.push_back(e["params"]);
    return out;
  }

 private:
  Subscription sub_;
  std::vector<nlohmann::json> events_;
};

}  // namespace by::test
