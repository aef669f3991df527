/*
 * Ties a saver to the saves service: changes queue it from Awake on, and its state is loaded at
 * Start.
 */
#include "core/savable_object_base.h"

#include "core/game.h"
#include "core/saves_controller.h"

namespace by {

void SavableObjectBase::Awake() {
  // The call is virtual, so a subclass's override decides whether the change is queued.
  OnChange.Subscribe(this, [this] { MarkMeOnSaveData(); });
}

void SavableObjectBase::Start() { Load(); }

void SavableObjectBase::MarkMeOnSaveData() { Game::SavesController().MarkNeedSave(*this); }

}  // namespace by
