#pragma once
// The remote documents of the core services that others read once parsed: main-building stages and the
// way quests lock buildings.
#include <memory>

#include "platform/core/event.h"
#include "production/parsed_remote_pattern_stages_data.h"

namespace by {

enum class QuestsBuildingsLockMode { ByChain = 0, ByStage = 1, WithoutLock = 2 };

class ParsedRemoteData {
 public:
  explicit ParsedRemoteData(std::shared_ptr<const ThingsOptions> things) : things_(std::move(things)) {}

  // Reads the remote record; IsParsed and OnParsed follow even when a document fails.
  void OnNuvoroInitialized();

  bool IsParsed() const { return isParsed_; }
  const ParsedRemotePatternStagesData& PatternStagesData() const { return patternStagesData_; }
  by::QuestsBuildingsLockMode QuestsBuildingsLockMode() const { return questsBuildingsLockMode_; }
  // Raised safely once parsing has ended.
  Event<> OnParsed;

 private:
  std::shared_ptr<const ThingsOptions> things_;
  bool isParsed_ = false;
  ParsedRemotePatternStagesData patternStagesData_;
  by::QuestsBuildingsLockMode questsBuildingsLockMode_ = QuestsBuildingsLockMode::ByChain;
};

}  // namespace by
