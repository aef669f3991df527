#pragma once
// What the building level's controller asks of the level's main building site and of its quests.
#include <memory>

#include "platform/core/registry.h"

namespace by {

class IMainConstruction {
 public:
  virtual ~IMainConstruction() = default;
  // 0 ... 1; the level can finish at 1.
  virtual float FillRate() const = 0;
  // Builds the level's main pattern (none for none) and becomes the level's main construction.
  virtual void SetAsMainConstruction(const std::shared_ptr<Asset>& mainPattern) = 0;
};

class IQuestsProgress {
 public:
  virtual ~IQuestsProgress() = default;
  virtual bool AllQuestsDone() const = 0;
};

}  // namespace by
