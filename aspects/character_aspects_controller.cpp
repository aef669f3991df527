/*
 * Keeps one running aspect per type in a map, from its grant to its end. AddAspect is the one way
 * in, both for a new grant and for an entry read back from the preferences, and Update counts the
 * timed aspects down and takes the finished ones out. Store rewrites the count and the numbered
 * entries from the map, and Restore reads them back during Start. Listeners hear of a new aspect
 * after it is in the map and of a finished one while it is still there.
 */
#include "aspects/character_aspects_controller.h"

#include <cmath>

#include "core/in_game_controller_base.h"
#include "core/user_unit.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "platform/storage/player_prefs.h"

namespace by {

BY_COMPONENT(CharacterAspectsController);

namespace {

void TraceStarted(const BaseAspect& aspect, bool restored) {
  Trace::Event("aspect_started", {{"type", AspectTypeName(aspect.AspectType())},
                                  {"seconds", aspect.CurrentDuration},
                                  {"infinite", aspect.IsInfinite},
                                  {"restored", restored}});
}

void TraceEnded(const BaseAspect& aspect, const char* reason) {
  Trace::Event("aspect_ended", {{"type", AspectTypeName(aspect.AspectType())}, {"reason", reason}});
}

// A stored number is compared with the enum's own values before it is cast, so that a damaged
// entry cannot become a map key.
bool IsAspectType(int value) {
  for (auto& [type, name] : *EnumNames<AspectType>::Get())
    if (static_cast<int>(type) == value) return true;
  return false;
}

}  // namespace

CharacterAspectsController* CharacterAspectsController::OfPlayer() {
  auto* user = FindObjectOfType<UserUnit>();
  return user ? user->gameObject().GetComponent<CharacterAspectsController>() : nullptr;
}

void CharacterAspectsController::Start() {
  stateSubscription_ = InGameControllerBase::Follow(
      *this, [this](GameState s) { OnChangeInGameState(s); }, false);
  // The first autosave waits a full delay, because Restore adds its aspects without storing them.
  nextSaveTime = autoSaveDelay;
  Restore();
}

std::shared_ptr<AspectConfig> CharacterAspectsController::ConfigOf(AspectType type) const {
  return characterAspects ? characterAspects->Find(type) : nullptr;
}

// The map owns the result, so the pointer holds only until the aspect is erased.
BaseAspect* CharacterAspectsController::GetAspectOfType(AspectType type) const {
  auto it = activeAspects.find(type);
  return it == activeAspects.end() ? nullptr : it->second.get();
}

void CharacterAspectsController::AddAspect(AspectType newType, bool save) {
  auto config = ConfigOf(newType);
  if (!config) {
    Log::Error("Can't find config for " + AspectTypeName(newType));
    return;
  }
  if (auto* running = GetAspectOfType(newType)) {
    // Grants of one type do not add up: the time starts again, the effect is not applied twice.
    running->Refresh(*config);
  } else {
    auto aspect = config->GenerateAspect(gameObject());
    if (!aspect) {
      Log::Error("Can't generate aspect by type " + AspectTypeName(newType));
      return;
    }
    // The reference is taken before the move: the pointer goes into the map while the object stays
    // where it is, so it remains valid below.
    BaseAspect& added = *aspect;
    activeAspects[newType] = std::move(aspect);
    // A subclass whose ActivateAspects returns false still has the aspect counted down and stored,
    // without its effect being applied here.
    if (ActivateAspects()) added.Activate();
    // A restored aspect is traced by RestoreEntry instead, once its remaining seconds are set, so
    // the event does not report the full duration.
    if (save) TraceStarted(added, false);
    OnAspectAdded.SafeInvoke(added);
  }
  if (save) Store();
}

void CharacterAspectsController::Update() {
  if (activeAspects.empty()) return;
  const float dt = Time::deltaTime();
  EndFinishedAspects(dt);
  // EndFinishedAspects only collects the types, since erasing inside its range loop would
  // invalidate the iterator. The erase follows here, and Store then writes the map without them.
  if (!keysToRemove.empty()) {
    for (AspectType type : keysToRemove) activeAspects.erase(type);
    keysToRemove.clear();
    Store();
    return;
  }
  // The delay runs in game time and only while an aspect is active. With the default of 10, the
  // stored seconds lag behind the real ones by about ten seconds at most.
  nextSaveTime -= dt;
  if (nextSaveTime <= 0) Store();
}

void CharacterAspectsController::EndFinishedAspects(float dt) {
  for (auto& [type, aspect] : activeAspects) {
    if (aspect->IsInfinite) continue;
    aspect->SubstractTime(dt);
    if (aspect->CurrentDuration > 0) continue;
    aspect->Deactivate();
    keysToRemove.push_back(type);
    TraceEnded(*aspect, "time");
    OnAspectRemoved.SafeInvoke(*aspect);
  }
}

// When the level finishes, infinite aspects are dropped and timed ones are kept and stored. Erase
// returns the next iterator, so the loop steps forward only when it keeps an entry.
void CharacterAspectsController::OnChangeInGameState(GameState state) {
  if (state != GameState::Finished) return;
  for (auto it = activeAspects.begin(); it != activeAspects.end();) {
    if (!it->second->IsInfinite) {
      ++it;
      continue;
    }
    TraceEnded(*it->second, "level_finished");
    it = activeAspects.erase(it);
  }
  Store();
}

void CharacterAspectsController::Restore() {
  int count = PlayerPrefs::GetInt(kCountKey, 0);
  // Counts from 0 to 5 are read; -1 or 6 drops the whole record. A missing count reads as 0, and
  // the loop is skipped.
  if (count < 0 || count > kMaxStoredAspects) {
    Log::Error(Fmt("Stored aspects dropped: their count {0} is out of range", count));
    return;
  }
  for (int n = 0; n < count; ++n) {
    // Each entry has its own try, so one that throws does not keep the later ones from being
    // restored.
    try {
      RestoreEntry(n);
    } catch (const std::exception& e) {
      Log::Error(Fmt("Stored aspect {0} not restored: {1}", n, std::string(e.what())));
    }
  }
}

void CharacterAspectsController::RestoreEntry(int index) {
  const std::string typeKey = Fmt(kTypeKey, index);
  const std::string secondsKey = Fmt(kSecondsKey, index);
  const int type = PlayerPrefs::GetInt(typeKey, -1);
  const float seconds = PlayerPrefs::GetFloat(secondsKey, 0);
  if (!IsAspectType(type) || !std::isfinite(seconds)) {
    Log::Error(Fmt("Stored aspect {0} dropped: type {1}, seconds left {2}", index, type, seconds));
    return;
  }
  if (seconds <= 0) return;
  const auto aspectType = static_cast<AspectType>(type);
  // Saving here would store the full duration, and a count that leaves out the entries still to be
  // read.
  AddAspect(aspectType, false);
  // AddAspect returns nothing and may have failed for lack of a config, so the aspect is looked up
  // again before its stored seconds are set.
  if (auto* aspect = GetAspectOfType(aspectType)) {
    aspect->ChangeCurrentDuration(seconds);
    TraceStarted(*aspect, true);
  }
}

// Entries are numbered from 0 in map order. When three aspects shrink to one, entries 1 and 2 stay
// in the preferences, but the count of 1 keeps Restore from reading them. Whoever calls it, the
// autosave delay starts again.
void CharacterAspectsController::Store() {
  PlayerPrefs::SetInt(kCountKey, static_cast<int>(activeAspects.size()));
  int n = 0;
  for (auto& [type, aspect] : activeAspects) {
    PlayerPrefs::SetInt(Fmt(kTypeKey, n), static_cast<int>(type));
    PlayerPrefs::SetFloat(Fmt(kSecondsKey, n), aspect->CurrentDuration);
    ++n;
  }
  PlayerPrefs::Save();
  nextSaveTime = autoSaveDelay;
}

}  // namespace by
