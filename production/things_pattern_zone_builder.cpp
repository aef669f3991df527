/*
 * Turns a layout's node bounds into a finished building zone around this object. Setting a pattern
 * updates the pattern first, then reads its layout back and runs one layout pass: the bounds are
 * re-centred as offsets from the builder, the pattern is shifted to match, and cameras, bodies,
 * counters and borders are placed from those same offsets. A later pass destroys the old border
 * pieces but reuses the camera point.
 */
#include "production/things_pattern_zone_builder.h"

#include <cmath>

#include "platform/camera/target_group.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/physics/colliders.h"
#include "production/building_hooks.h"
#include "production/things_pattern.h"

namespace by {

BY_COMPONENT(ThingsPatternZoneBuilder);

namespace {
PatternBounds Grown(const PatternBounds& b, float margin) { return {b.min - Vec3(margin), b.max + Vec3(margin)}; }
}  // namespace

void ThingsPatternZoneBuilder::SetPattern(ThingsPatternConfigPtr newConfig) {
  if (pattern && newConfig) pattern->SetPatternConfig(std::move(newConfig));
  // Read back from the pattern, so a null argument lays out the current config again; without a
  // pattern or config the zone grows from an empty box at the builder.
  const auto& config = pattern ? pattern->PatternConfig() : nullptr;
  LayOut(config ? config->CalculateBounds() : PatternBounds{});
}

void ThingsPatternZoneBuilder::MarkPatternAsMainConstruction() {
  if (pattern) pattern->MarkAsMainConstruction();
}

float ThingsPatternZoneBuilder::FillRate() const { return pattern ? pattern->FillRate() : 0.0f; }

void ThingsPatternZoneBuilder::SetAsMainConstruction(const std::shared_ptr<Asset>& mainPattern) {
  SetPattern(std::dynamic_pointer_cast<ThingsPatternConfig>(mainPattern));
  MarkPatternAsMainConstruction();
}

void ThingsPatternZoneBuilder::OnDestroy() {
  if (pattern) pattern->CleanUp();
}

void ThingsPatternZoneBuilder::LayOut(const PatternBounds& nodes) {
  // The layout's centre (or its right corner) sits on the builder, at the layout's own height.
  Vec3 centre{0, nodes.center().y, 0};
  // For nodes from (2,0,4) to (6,2,10), centred mode spans (-2,0,-3) to (2,2,3); corner mode spans
  // (-4,0,0) to (0,2,6), leaving the builder at maximum x and minimum z.
  if (fitToRightCorner) centre = {-nodes.extents().x, nodes.center().y, nodes.extents().z};
  PatternBounds corrected{centre - nodes.extents(), centre + nodes.extents()};
  // Subtracting the nodes' centre cancels their offset within the layout; the heights cancel too,
  // so the pattern stands at the builder's own height.
  if (pattern) pattern->transform().SetPosition(transform().position() - nodes.center() + centre);
  PlaceCameras(corrected);
  PatternBounds zone = Grown(corrected, 1);
  PlaceBodies(zone);
  if (auto* display = gameObject().GetComponentInChildren<IThingsPatternDisplay>(true)) {
    Vec3 at = transform().position();
    display->TrySetTargetTransformPosition({at.x + zone.center().x, at.y, at.z + zone.center().z - zone.extents().z});
  }
  PlaceBorders(zone);
}

void ThingsPatternZoneBuilder::PlaceCameras(const PatternBounds& corrected) {
  if (cameraFollow) cameraFollow->transform().SetPosition(transform().position() + corrected.center());
  if (!targetGroup) return;
  if (!groupPoint_) groupPoint_ = World::Get().CreateObject("TG-0", &transform());
  groupPoint_->transform().SetLocalPosition(corrected.center());
  Vec3 e = corrected.extents();
  // The radius is half the ground diagonal: extents of 2 and 3 give about 3.6, plus the zoom
  // margin.
  targetGroup->AddMember(groupPoint_.get(), 1, std::sqrt(e.x * e.x + e.z * e.z) + additionalZoom);
}

void ThingsPatternZoneBuilder::PlaceBodies(const PatternBounds& zone) {
  Vec3 size = zone.size() + Vec3(1);
  if (collider) {
    collider->transform().SetPosition(transform().position());
    collider->center = zone.center();
    collider->size = size;
    // Walkers path around the building rather than into its wall.
    auto* obstacle = GetOrAddComponent<NavMeshObstacle>(&collider->gameObject());
    obstacle->center = zone.center();
    obstacle->size = size;
    obstacle->carving = true;
  }
  auto* trigger = pattern ? dynamic_cast<BoxCollider*>(pattern->TriggerCollider()) : nullptr;
  if (trigger) {
    trigger->transform().SetPosition(transform().position());
    trigger->center = zone.center();
    // The margin counts twice because size covers both sides; with a positive margin, a unit
    // stopped by the solid body still reaches the trigger.
    trigger->size = size + Vec3(2 * trigerBorderSize);
  }
}

void ThingsPatternZoneBuilder::PlaceBorders(const PatternBounds& zone) {
  for (auto& piece : pieces_)
    if (piece) World::Get().Destroy(piece.get());
  pieces_.clear();
  PlaceRing(zone.min.x, zone.min.z, zone.max.x, zone.max.z, cornerPrefab, edgePrefab, true);
  PlaceRing(zone.min.x - 1, zone.min.z - 1, zone.max.x + 1, zone.max.z + 1, standPrefab, standPrefab, false);
}

void ThingsPatternZoneBuilder::PlaceRing(float minX, float minZ, float maxX, float maxZ, const TemplateRef& corner,
                                         const TemplateRef& edge, bool tilted) {
  PlacePiece(corner, minX, minZ, -90, tilted);
  PlacePiece(corner, minX, maxZ, 0, tilted);
  PlacePiece(corner, maxX, maxZ, 90, tilted);
  PlacePiece(corner, maxX, minZ, 180, tilted);
  // Corners already hold the ends, so edges run strictly between them: from -3 to 3 gives five, at
  // -2 to 2.
  for (float x = minX + 1; x < maxX; x += 1) {
    PlacePiece(edge, x, minZ, 180, tilted);
    PlacePiece(edge, x, maxZ, 0, tilted);
  }
  for (float z = minZ + 1; z < maxZ; z += 1) {
    PlacePiece(edge, minX, z, -90, tilted);
    PlacePiece(edge, maxX, z, 90, tilted);
  }
}

void ThingsPatternZoneBuilder::PlacePiece(const TemplateRef& piece, float x, float z, float yaw, bool tilted) {
  if (!piece) return;
  // The tilt applies first, in the piece's own frame, then the yaw turns it to suit its side.
  Quat rotation = Euler(0, yaw, 0) * (tilted ? Euler(-90, 0, 0) : kIdentity);
  Vec3 at = transform().position() + Vec3(x, 0, z);
  pieces_.push_back(Instantiate(piece, at, rotation, &transform()));
}

}  // namespace by
