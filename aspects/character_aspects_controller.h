#pragma once
// The boosts on the player's character: grants them, counts their game time down, applies and removes
// their effects once each, and keeps the timed ones in the stored preferences so that a boost bought in
// one level runs on in the next.
#include <map>
#include <memory>
#include <vector>

#include "aspects/character_aspects_config.h"
#include "core/game_state.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

namespace by {

class CharacterAspectsController : public Behaviour {
 public:
  static constexpr const char* kCountKey = "spcntscnt";
  static constexpr const char* kTypeKey = "sctndsxDd_{0}";
  static constexpr const char* kSecondsKey = "scddndnds_{0}";
  // More stored entries than kinds of aspect can only be a broken record.
  static constexpr int kMaxStoredAspects = 5;

  float autoSaveDelay = 10;
  std::shared_ptr<CharacterAspectsConfig> characterAspects;

  template <class D> static void Describe(D& d) {
    d("autoSaveDelay", &CharacterAspectsController::autoSaveDelay, Range{0.1, 3600});
    d("characterAspects", &CharacterAspectsController::characterAspects);
  }

  Event<BaseAspect&> OnAspectAdded;
  Event<BaseAspect&> OnAspectRemoved;

  // The player's character's controller in this scene, or none.
  static CharacterAspectsController* OfPlayer();

  // Grants an aspect, or gives a running one its full time again; `save` stores the aspects at once.
  void AddAspect(AspectType newType, bool save);
  bool HasAspectOfType(AspectType type) const { return activeAspects.count(type) > 0; }
  BaseAspect* GetAspectOfType(AspectType type) const;
  std::shared_ptr<AspectConfig> ConfigOf(AspectType type) const;
  const std::map<AspectType, std::unique_ptr<BaseAspect>>& ActiveAspects() const { return activeAspects; }

  virtual bool ActivateAspects() const { return true; }
  virtual void OnChangeInGameState(GameState state);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Restore();
  void RestoreEntry(int index);
  void Store();
  void EndFinishedAspects(float dt);

  std::map<AspectType, std::unique_ptr<BaseAspect>> activeAspects;
  std::vector<AspectType> keysToRemove;
  float nextSaveTime = 0;
  Subscription stateSubscription_;
};

}  // namespace by
