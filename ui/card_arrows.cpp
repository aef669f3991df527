/*
 * Puts a label on a card and lifts it with a tween whose end switches the object off.
 */
#include "ui/card_arrows.h"

#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(CardArrows);

void CardArrows::Activate(const GameObject& parent, const std::string& text) {
  Vec3 from = parent.transform().position();
  transform().SetPosition(from);
  gameObject().SetActive(true);
  if (selfAnimator) selfAnimator->Play("Show", 0);
  if (textMesh) textMesh->SetText(text);
  // Ends the rise of an earlier use, so that two tweens don't move the same label.
  float_.Kill();
  Ref<CardArrows> self(this);
  float_ = Tween::Move(transform(), from + Vec3(0, rise, 0), lifetime).SetUpdate(true).OnComplete([self] {
    if (self) self->Deactivate();
  });
}

void CardArrows::Deactivate() {
  float_.Kill();
  gameObject().SetActive(false);
}

}  // namespace by
