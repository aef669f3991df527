#pragma once
// The level's main building in the scene: centres its pattern on this spot, sizes the hand-over trigger
// and the solid body to the layout, frames it with border pieces and points the cameras and the counters
// of the things still needed at it. The level's controller gives it the level's layout.
#include <vector>

#include "core/level_goal.h"
#include "platform/core/behaviour.h"
#include "production/things_pattern_config.h"

namespace by {

class BoxCollider;
class CameraTargetGroup;
class ThingsPattern;

class ThingsPatternZoneBuilder : public Behaviour, public IMainConstruction {
 public:
  Ref<ThingsPattern> pattern;
  TemplateRef cornerPrefab;
  TemplateRef edgePrefab;
  TemplateRef standPrefab;
  bool fitToRightCorner = false;  // anchor the layout by a corner instead of its centre
  Ref<BoxCollider> collider;      // solid body of the zone
  float trigerBorderSize = 1;     // extra margin of the hand-over trigger on each side
  Ref<CameraTargetGroup> targetGroup;
  float additionalZoom = 1;
  Ref<GameObject> cameraFollow;

  template <class D> static void Describe(D& d) {
    d("pattern", &ThingsPatternZoneBuilder::pattern);
    d("cornerPrefab", &ThingsPatternZoneBuilder::cornerPrefab);
    d("edgePrefab", &ThingsPatternZoneBuilder::edgePrefab);
    d("standPrefab", &ThingsPatternZoneBuilder::standPrefab);
    d("fitToRightCorner", &ThingsPatternZoneBuilder::fitToRightCorner);
    d("collider", &ThingsPatternZoneBuilder::collider);
    d("trigerBorderSize", &ThingsPatternZoneBuilder::trigerBorderSize);
    d("targetGroup", &ThingsPatternZoneBuilder::targetGroup);
    d("additionalZoom", &ThingsPatternZoneBuilder::additionalZoom);
    d("cameraFollow", &ThingsPatternZoneBuilder::cameraFollow);
  }

  ThingsPattern* Pattern() const { return pattern.get(); }
  // Gives the pattern the new layout (when both exist), then lays out the zone around the pattern's.
  void SetPattern(ThingsPatternConfigPtr newConfig);
  void MarkPatternAsMainConstruction();

  // ---- IMainConstruction ----
  float FillRate() const override;
  void SetAsMainConstruction(const std::shared_ptr<Asset>& mainPattern) override;

 protected:
  void OnDestroy() override;

 private:
  void LayOut(const PatternBounds& nodes);
  void PlaceCameras(const PatternBounds& corrected);
  void PlaceBodies(const PatternBounds& zone);
  void PlaceBorders(const PatternBounds& zone);
  void PlaceRing(float minX, float minZ, float maxX, float maxZ, const TemplateRef& corner, const TemplateRef& edge,
                 bool tilted);
  void PlacePiece(const TemplateRef& piece, float x, float z, float yaw, bool tilted);

  std::vector<Ref<GameObject>> pieces_;
  Ref<GameObject> groupPoint_;
};

}  // namespace by
