#pragma once
// The interface's list of the player's running boosts, each with the time it has left.
#include <string>
#include <vector>

#include "aspects/aspect_type.h"
#include "platform/core/behaviour.h"
#include "platform/core/resources.h"
#include "ui/aspect_visual_element.h"

namespace by {

class CharacterAspectsController;

class AspectsVisualController : public Behaviour {
 public:
  struct AspectImageInfo {
    AspectType Type = AspectType::EnchantedTools;
    std::string AspectSprite;
    template <class D> static void Describe(D& d) {
      d("AspectType", &AspectImageInfo::Type);
      d("AspectSprite", &AspectImageInfo::AspectSprite);
    }
  };

  TemplateRef elementPrefab;
  std::vector<AspectImageInfo> aspectsInfo;
  float spacing = 134;  // from one element to the next, leftwards from the right edge

  template <class D> static void Describe(D& d) {
    d("spacing", &AspectsVisualController::spacing);
    d("elementPrefab", &AspectsVisualController::elementPrefab);
    d("aspectsInfo", &AspectsVisualController::aspectsInfo);
  }

  const std::vector<Ref<AspectVisualElement>>& ActiveElements() const { return activeElements; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnAspectAdded(BaseAspect& aspect);
  void OnAspectRemoved(BaseAspect& aspect);
  const std::string* SpriteOf(AspectType type) const;
  void LayOut();

  Ref<CharacterAspectsController> aspectsController;
  std::vector<Ref<AspectVisualElement>> activeElements;
  std::vector<Ref<AspectVisualElement>> cachedElements;
};

}  // namespace by
