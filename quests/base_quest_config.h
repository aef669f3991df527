#pragma once
// A quest configuration asset: whether its quests can be made for a generation step, how, and which
// prerequisite configs each of its quests brings along.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/registry.h"
#include "quests/quest_generation_data.h"

namespace by {

enum class InsertionType { Default = 0, NewChainBefore = 10 };

template <>
struct EnumNames<InsertionType> {
  static const std::vector<std::pair<InsertionType, const char*>>* Get() {
    static const std::vector<std::pair<InsertionType, const char*>> names = {
        {InsertionType::Default, "Default"}, {InsertionType::NewChainBefore, "NewChainBefore"}};
    return &names;
  }
};

template <>
struct EnumNames<QuestGenerationType> {
  static const std::vector<std::pair<QuestGenerationType, const char*>>* Get() {
    static const std::vector<std::pair<QuestGenerationType, const char*>> names = {
        {QuestGenerationType::Default, "Default"}, {QuestGenerationType::Fake, "Fake"}};
    return &names;
  }
};

class BaseQuestConfig : public Asset, public std::enable_shared_from_this<BaseQuestConfig> {
 public:
  bool WorkInBackground = false;
  by::QuestGenerationType questGenerationType = QuestGenerationType::Default;
  by::InsertionType insertionType = InsertionType::Default;
  bool trackInAnalytic = true;
  // Asset paths of the prerequisite configs. Paths, not references: prerequisites may lead back to this
  // config, and a cycle of owning references would never be freed.
  std::vector<std::string> generatedQuests;

  template <class D> static void DescribeBase(D& d) {
    d("WorkInBackground", &BaseQuestConfig::WorkInBackground);
    d("questGenerationType", &BaseQuestConfig::questGenerationType);
    d("insertionType", &BaseQuestConfig::insertionType);
    d("trackInAnalytic", &BaseQuestConfig::trackInAnalytic);
    d("generatedQuests", &BaseQuestConfig::generatedQuests);
  }

  bool TrackInAnalytic() const { return trackInAnalytic; }
  virtual bool AbleGenerateQuest(const QuestGenerationData& data) const = 0;
  virtual std::vector<BaseQuestPtr> GenerateQuestImpl(const QuestGenerationData& data) const = 0;
  virtual by::QuestGenerationType GetQuestGenerationType() const { return questGenerationType; }

  // Generates this config's quests at the front of the target chain, then their prerequisites.
  void GenerateQuests(const QuestGenerationData& data) const;

 protected:
  std::shared_ptr<const BaseQuestConfig> Self() const { return shared_from_this(); }

 private:
  void GenerateChildren(const QuestGenerationData& data, const BaseQuestPtr& quest) const;
};

using BaseQuestConfigPtr = std::shared_ptr<const BaseQuestConfig>;

}  // namespace by
