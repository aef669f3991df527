/*
 * Draws the unfilled nodes of the stage being built as ghost boxes in a VoxelModel. LateUpdate
 * watches the pattern's config and number of filled nodes, and Rebuild redraws all boxes when
 * either changes.
 */
#include "production/main_building_ghost.h"

#include <algorithm>

#include "platform/core/registry.h"
#include "platform/render/data/renderers.h"
#include "production/pattern_stage.h"
#include "production/things_pattern.h"

namespace by {

BY_COMPONENT(MainBuildingGhost);

namespace {

// Nodes taken so far, over all kinds: a kind with 10 nodes and 4 free adds 6.
int FilledCount(const ThingsPattern& pattern) {
  int filled = 0;
  for (const auto& kind : pattern.NodesMap()) filled += static_cast<int>(kind.Nodes.size()) - kind.FreeCount;
  return filled;
}

// The first stage not yet complete, or none.
const PatternStage* StageBeingBuilt(const std::vector<PatternStage>& stages, const ThingsPattern& pattern) {
  for (const auto& stage : stages)
    if (!stage.IsComplete(pattern)) return &stage;
  return nullptr;
}

}  // namespace

void MainBuildingGhost::Awake() {
  pattern_ = GetComponent<ThingsPattern>();
  model_ = GetComponent<VoxelModel>();
  if (!model_) {
    model_ = gameObject().AddComponent<VoxelModel>();
    // Only a model added here has its shadows turned off; one already on the object keeps its
    // setting.
    model_->castShadows = false;
  }
}

size_t MainBuildingGhost::GhostCount() const { return model_ ? model_->boxes.size() : 0; }

void MainBuildingGhost::LateUpdate() {
  if (!pattern_ || !model_) return;
  int filled = FilledCount(*pattern_);
  // A change that leaves both the config's address and the filled total the same does not redraw
  // the ghost.
  if (pattern_->PatternConfig().get() == shownConfig_ && filled == shownFilled_) return;
  shownConfig_ = pattern_->PatternConfig().get();
  shownFilled_ = filled;
  Rebuild();
}

void MainBuildingGhost::Rebuild() {
  // Cleared before the early returns, so a finished or missing pattern leaves no old boxes behind.
  model_->boxes.clear();
  if (!pattern_->PatternConfig()) return;
  std::vector<PatternStage> stages = GetPatternStages(*pattern_);
  const PatternStage* stage = StageBeingBuilt(stages, *pattern_);
  if (!stage) return;
  // Nodes of a kind fill in order, so the stage's share of a kind is its first nodes.
  for (const StageThing& need : stage->CompleteThings) {
    const ThingsPattern::KindNodes* kind = pattern_->NodesOf(need.Thing.get());
    if (!kind) continue;
    // The stage's share is capped at the nodes that exist. If it comes to 4 of 10 nodes and the
    // first is filled, nodes 1 to 3 get boxes.
    int upTo = std::min(need.FactorToCount(static_cast<int>(kind->Nodes.size())), static_cast<int>(kind->Nodes.size()));
    for (int i = 0; i < upTo; ++i)
      if (!kind->Nodes[i].IsFilled())
        model_->boxes.push_back(Box{kind->Nodes[i].Node.Position, Vec3(blockSize), ghostColor, BlockStyle::Plain, 1});
  }
}

}  // namespace by
