#pragma once
// Remote per-kind coefficients of patterns: with a coefficient of 2 one carried thing fills two nodes of
// its kind, with 0.5 every second thing fills one.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "production/things_pattern_config.h"

namespace by {

struct ThingsOptions;

struct IncreasedPatternsRemoteData {
  struct Coefficient {
    std::string ThingConfigName;
    std::string PatternCoefficient;  // a decimal number written with a point
    template <class D> static void Describe(D& d) {
      d("ThingConfigName", &Coefficient::ThingConfigName);
      d("PatternCoefficient", &Coefficient::PatternCoefficient);
    }
  };
  struct PatternInfo {
    std::string PatternName;
    std::vector<Coefficient> Coefficients;
    template <class D> static void Describe(D& d) {
      d("PatternName", &PatternInfo::PatternName);
      d("Coefficients", &PatternInfo::Coefficients);
    }
  };
  bool UseIncreasedPattern = false;
  std::vector<PatternInfo> IncreasedInfo;

  template <class D> static void Describe(D& d) {
    d("UseIncreasedPattern", &IncreasedPatternsRemoteData::UseIncreasedPattern);
    d("IncreasedInfo", &IncreasedPatternsRemoteData::IncreasedInfo);
  }
};

struct IncreasedPatternThings {
  ThingConfigPtr ThingConfig;
  float IncreasedCoefficient = 1;
};

class IncreasedPatternsController {
 public:
  // Kinds are looked up in `things` by asset name.
  explicit IncreasedPatternsController(std::shared_ptr<const ThingsOptions> things);

  bool UseIncreasedData() const { return data_ && data_->UseIncreasedPattern; }
  // Reads the remote "increasedData" document; an empty one keeps the data, a broken one is logged and
  // keeps it too.
  void OnNuvoroInitialized();
  void ApplyRemoteDocument(const std::string& text);
  // The coefficients of the config's entry, in document order; none when switched off or not listed.
  std::optional<std::vector<IncreasedPatternThings>> GetPatterns(const ThingsPatternConfig& config) const;

 private:
  std::shared_ptr<const ThingsOptions> things_;
  std::optional<IncreasedPatternsRemoteData> data_;
};

}  // namespace by
