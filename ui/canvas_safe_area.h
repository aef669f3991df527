#pragma once
// Fits interface rectangles into the screen's safe area (notches, rounded corners) on phones, and lets a
// child span the full screen again inside a fitted parent.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/render/data/screen.h"

namespace by {

class RectTransform;

// The offsets that fit a rectangle stretched over its parent into the safe area.
struct SafeAreaOffsets {
  Vec2 offsetMin{0}, offsetMax{0};
};
SafeAreaOffsets ComputeSafeAreaOffsets(const Rect& safe, Vec2 screen, float parentWidth);
// Sets a rectangle's offsets from its stretched anchors, keeping its pivot.
void SetOffsets(RectTransform& rect, Vec2 offsetMin, Vec2 offsetMax);

class CanvasSafeAreaController : public Behaviour {
 public:
  std::vector<Ref<RectTransform>> safeAreas;
  Event<> OnChange;
  template <class D> static void Describe(D& d) { d("safeAreas", &CanvasSafeAreaController::safeAreas); }

  void Update() override;
  const Rect& lastSafeArea() const { return lastSafeArea_; }
  static bool IsMobilePlatform();
  // Fits every listed rectangle into `safe` (what phones do each time their safe area changes).
  void Apply(const Rect& safe);

 private:
  Rect lastSafeArea_;
};

class CanvasSafeAreaReverter : public Behaviour {
 public:
  void Start() override;
  void OnDestroy() override;

 private:
  void Apply();
  Ref<CanvasSafeAreaController> scaler;
  Subscription subscription;
};

}  // namespace by
