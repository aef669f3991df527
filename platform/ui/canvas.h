#pragma once
// Canvases: the roots of UI trees. Overlay canvases cover the screen and draw above the world, ordered
// by sorting order, then hierarchy order; world canvases sit in the scene and draw with it.
// A CanvasScaler sizes an overlay canvas from a reference resolution; canvas groups fade and lock
// whole subtrees.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/serialize.h"

namespace by {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
template <>
struct EnumNames<RenderMode> {
  static const std::vector<std::pair<RenderMode, const char*>>* Get();
};

class Canvas : public Behaviour {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;

  template <class D> static void Describe(D& d) {
    d("renderMode", &Canvas::renderMode);
    d("sortingOrder", &Canvas::sortingOrder);
  }
  // Screen pixels per canvas unit (1 for world canvases).
  float scaleFactor() const;
  bool isRootCanvas() const;

  void OnEnable() override;
  void OnDisable() override;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
template <>
struct EnumNames<ScaleMode> {
  static const std::vector<std::pair<ScaleMode, const char*>>* Get();
};

// How a canvas that scales with the screen compares the screen with its reference resolution: by a mix
// of width and height, or by the shorter side against the reference's shorter side, so that a portrait
// layout keeps its size on a landscape screen (a desktop window, a phone turned over) instead of
// growing with the width until its bottom falls off.
enum class ScreenMatchMode { MatchWidthOrHeight, MatchShorterSide };
template <>
struct EnumNames<ScreenMatchMode> {
  static const std::vector<std::pair<ScreenMatchMode, const char*>>* Get();
};

class CanvasScaler : public Component {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0 follows the width, 1 the height, between mixes them
  float scaleFactor = 1;         // for a constant pixel size

  template <class D> static void Describe(D& d) {
    d("uiScaleMode", &CanvasScaler::uiScaleMode);
    d("referenceResolution", &CanvasScaler::referenceResolution);
    d("screenMatchMode", &CanvasScaler::screenMatchMode);
    d("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    d("scaleFactor", &CanvasScaler::scaleFactor);
  }
  float ScaleFor(Vec2 screenSize) const;
};

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  template <class D> static void Describe(D& d) {
    d("alpha", &CanvasGroup::alpha);
    d("interactable", &CanvasGroup::interactable);
    d("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    d("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  }
};

// What the canvas groups above an object (itself included) allow.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject& go);

// The root canvas an object belongs to; none outside canvases.
Canvas* RootCanvasOf(GameObject& go);

}  // namespace by
