/*
 * Keeps a row of interface elements in step with the aspects active on the player's
 * CharacterAspectsController. Its add and remove events bring elements in and out, and Update
 * refreshes those on show. An element is held in one of two lists: activeElements, whose order
 * gives the place in the row, or cachedElements, where it waits switched off for reuse.
 */
#include "ui/aspects_visual_controller.h"

#include <algorithm>

#include "aspects/character_aspects_controller.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"

namespace by {

BY_COMPONENT(AspectsVisualController);

void AspectsVisualController::Start() {
  aspectsController = CharacterAspectsController::OfPlayer();
  if (!aspectsController) return;
  aspectsController->OnAspectAdded.Subscribe(this, [this](BaseAspect& a) { OnAspectAdded(a); });
  aspectsController->OnAspectRemoved.Subscribe(this, [this](BaseAspect& a) { OnAspectRemoved(a); });
  // Boosts restored before this list started.
  for (auto& [type, aspect] : aspectsController->ActiveAspects()) OnAspectAdded(*aspect);
}

void AspectsVisualController::Update() {
  for (auto& element : activeElements)
    if (element) element->Refresh();
}

const std::string* AspectsVisualController::SpriteOf(AspectType type) const {
  // The first entry of a type wins. The pointer leads into aspectsInfo, so it holds only while
  // that list is unchanged.
  for (auto& info : aspectsInfo)
    if (info.Type == type) return &info.AspectSprite;
  return nullptr;
}

void AspectsVisualController::OnAspectAdded(BaseAspect& aspect) {
  const std::string* sprite = SpriteOf(aspect.AspectType());
  if (!sprite) {
    Log::Error("Can't find sprite for " + AspectTypeName(aspect.AspectType()));
    return;
  }
  Ref<AspectVisualElement> element;
  // The prefab is instantiated only when no retired element is waiting.
  if (!cachedElements.empty()) {
    element = cachedElements.back();
    cachedElements.pop_back();
  } else if (GameObject* made = Instantiate(elementPrefab, &transform())) {
    element = made->GetComponent<AspectVisualElement>();
  }
  if (!element) return;
  element->Show(aspect, *sprite);
  activeElements.push_back(element);
  LayOut();
}

// Places follow the index: with a spacing of 134 the third element sits at x = -268.
void AspectsVisualController::LayOut() {
  for (size_t i = 0; i < activeElements.size(); ++i)
    if (auto* rect = activeElements[i] ? activeElements[i]->gameObject().GetComponent<RectTransform>() : nullptr)
      rect->anchoredPosition = Vec2(-static_cast<float>(i) * spacing, 0);
}

void AspectsVisualController::OnAspectRemoved(BaseAspect& aspect) {
  // Matched by type, not by object. An aspect that had no sprite got no element, so its removal
  // may find nothing.
  auto it = std::find_if(activeElements.begin(), activeElements.end(), [&aspect](const Ref<AspectVisualElement>& e) {
    return e && e->ActiveAspect() && e->ActiveAspect()->AspectType() == aspect.AspectType();
  });
  if (it == activeElements.end()) return;
  // Copied out first, because erasing invalidates the iterator.
  Ref<AspectVisualElement> element = *it;
  activeElements.erase(it);
  element->Release();
  element->gameObject().SetActive(false);
  cachedElements.push_back(element);
  LayOut();
}

}  // namespace by
