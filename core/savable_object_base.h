#pragma once
// Base of every scene behaviour whose state lives in the biome's save record (patterns, factories,
// backpacks, farms, generators, solid mining zones, chests).
//
// How a saver uses it:
//   class FarmController : public SavableObjectBase {
//     std::string GetSaveName() const override { return config->name; }     // its entry key
//     void Load() override {                                                // runs at Start
//       auto* e = FindEntry(Game::SavesController().ActiveSaveData().Farms, GetSaveName());
//       count = e ? e->Count : 0;                                           // no entry: a fresh state
//     }
//     void UpdateSavableData() override {                                   // runs when the record is written
//       Game::SavesController().ActiveSaveData().AddFarm(GetSaveName(), {count});
//     }
//     void OnCountChanged() { OnChange.Invoke(); }                          // after every change
//   };
// Raising OnChange queues the saver; the saves service calls UpdateSavableData once per save however
// often it changed in between, so build the record there, not at each change. A subclass that overrides
// Awake or Start calls the base version first. MarkMeOnSaveData may be overridden to refuse saving
// (a backpack that is not savable). The key must stay the same for the saver's life.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"

namespace by {

class SavableObjectBase : public Behaviour {
 public:
  // Raised by the saver whenever its saved state changes.
  Event<> OnChange;

  virtual std::string GetSaveName() const = 0;
  // Asks the saves service to write this saver with the next save.
  virtual void MarkMeOnSaveData();
  // Reads the saver's entry from the active record; a missing entry means a fresh state.
  virtual void Load() = 0;
  // Builds the saver's record and stores it under its key in the active record.
  virtual void UpdateSavableData() = 0;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace by
