/*
 * Builds a level's pattern out of block prefabs and switches the building between its standing and
 * its waiting state. Rebuild replaces the blocks and works out their centre, while Deactivate
 * turns the object off but leaves its timelines visible. Hide and Show scale the anchor, not the
 * building, for the reveal. The timelines root moves between the anchor and the scene's root, so
 * code that walks the anchor's children has to leave it out.
 */
#include "worldmap/world_map_building.h"

#include <algorithm>

#include "core/thing_config.h"
#include "platform/anim/tween.h"
#include "platform/anim/tweens.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "production/things_pattern_config.h"

namespace by {

void WorldMapBuilding::Awake() {
  // Recorded before SetTimelineMode, which sets the scale from this value in both modes.
  if (timelinesRoot) timelineStartScale_ = timelinesRoot->transform().localScale();
  SetTimelineMode(true);
}

Transform& WorldMapBuilding::Anchor() const { return itemAnchor ? itemAnchor->transform() : transform(); }

bool WorldMapBuilding::IsExits() const {
  return levelInfo && std::dynamic_pointer_cast<ThingsPatternConfig>(levelInfo->MainPattern()) != nullptr;
}

Vec3 WorldMapBuilding::MiddlePosition() const { return middlePosition_ ? *middlePosition_ : Anchor().position(); }

int WorldMapBuilding::BlockCount() const {
  // The timelines root is a child of the anchor while active: six children with it among them make
  // five blocks.
  return Anchor().childCount() - (timelinesRoot && timelinesRoot->transform().parent() == &Anchor() ? 1 : 0);
}

void WorldMapBuilding::Rebuild() {
  gameObject().SetActive(true);
  Transform& anchor = Anchor();
  // Destroy is deferred; the blocks leave the anchor now so that the count and the centre are the new ones.
  for (int i = anchor.childCount() - 1; i >= 0; --i) {
    GameObject& old = anchor.GetChild(i)->gameObject();
    if (timelinesRoot && &old == timelinesRoot.get()) continue;  // parented here while active, not a block
    // Detaching shortens the child list, which is why the loop runs from the last index down.
    old.transform().SetParent(nullptr);
    Destroy(&old);
  }
  // The range starts at the building's own position, so that point counts as well: own x 0 with
  // blocks at 2 and 6 gives a middle of 3. Block positions are used, not their sizes.
  Vec3 own = transform().position();
  float minX = own.x, maxX = own.x, minZ = own.z, maxZ = own.z;
  auto pattern = levelInfo ? std::dynamic_pointer_cast<ThingsPatternConfig>(levelInfo->MainPattern()) : nullptr;
  if (pattern)
    for (const auto& node : pattern->Nodes) {
      if (!node.Thing || !node.Thing->VisualObjectPrefab) continue;
      GameObject* block = Instantiate(node.Thing->VisualObjectPrefab, &anchor);
      block->transform().SetLocalPosition(node.Position);
      block->transform().SetLocalEulerAngles(node.Rotation);
      block->transform().SetLocalScale(node.Scale);
      Vec3 at = block->transform().position();
      minX = std::min(minX, at.x), maxX = std::max(maxX, at.x);
      minZ = std::min(minZ, at.z), maxZ = std::max(maxZ, at.z);
    }
  middlePosition_ = Vec3((minX + maxX) / 2, anchor.position().y, (minZ + maxZ) / 2);
  OnChange.SafeInvoke(*this);
}

void WorldMapBuilding::Deactivate() {
  gameObject().SetActive(false);
  // Moves the timelines out from under the object just switched off; as its children they would be
  // inactive too.
  SetTimelineMode(false);
  OnChange.SafeInvoke(*this);
}

void WorldMapBuilding::Show() {
  if (selfAnimator) selfAnimator->Play("Show", 0);
  Transform& anchor = Anchor();
  // A scale tween still running would go on writing to the anchor against the new one.
  Tweens::Get().Kill(TweenTarget(anchor));
  anchor.SetLocalScale(Vec3(0));
  // OutBack swells a little past full size before settling at 1, and SetUpdate(true) keeps it
  // running when game time is paused.
  Tween::Scale(anchor, Vec3(1), kShowSeconds).SetEase(Ease::OutBack).SetUpdate(true);
  SetTimelineMode(true);
}

void WorldMapBuilding::Hide() {
  if (selfAnimator) selfAnimator->Play("Hide", 0);
  Tweens::Get().Kill(TweenTarget(Anchor()));
  Anchor().SetLocalScale(Vec3(0));
}

void WorldMapBuilding::SetTimelineMode(bool active) {
  if (timelinesRoot) {
    Transform& root = timelinesRoot->transform();
    if (active) {
      root.SetParent(&Anchor(), false);
      root.SetLocalPosition(Vec3(0));
      root.SetLocalRotation(kIdentity);
      root.SetLocalScale(timelineStartScale_);
    } else {
      // Left standing at the root, so that it shows while the building is switched off.
      root.SetParent(nullptr, true);
      // Without a parent the root no longer inherits the building's scale, so it is multiplied in:
      // start scale 2 on a building at 0.5 gives 1. Taking x alone presumes a uniform scale.
      root.SetLocalScale(timelineStartScale_ * transform().localScale().x);
    }
  }
  PlayableDirector* on = (active ? activeTimeline : disabledTimeline).get();
  PlayableDirector* off = (active ? disabledTimeline : activeTimeline).get();
  if (off) off->Stop();
  if (on) {
    on->Stop();
    on->Play();
  }
}

BY_COMPONENT(WorldMapBuilding);

}  // namespace by
