#pragma once
// The bot's choice of what to do next from one look at the screen: hit a zombie that carries stolen
// things, mine a kind that is short (or shear a sheep for it), collect a factory's output or a farm's
// pile, carry things to a building or into a factory, wait at a factory that is working, or throw away
// what nothing asks for when it takes up the backpack.
#include <set>
#include <vector>

#include "autoplay/screen_reading.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace by {

// One look at the screen. The active quest narrows it: the buildings it is about, what it asks to collect.
struct Look {
  PlayerView player;
  std::vector<SiteNeed> sites;
  std::vector<FactoryView> factories;
  std::vector<Collider*> trashCans;
  std::vector<FarmView> farms;
  std::vector<GameObject*> thieves;  // zombies carrying loot
  QuestView quest;
  std::vector<std::pair<const ThingConfig*, int>> questWants;  // things to bring into the backpack
  std::vector<SiteNeed> allSites;  // every open building, when the quest leaves nothing to do

  static Look Now();
  // The look with only what the quest is about.
  void FocusOnQuest();
  // The whole level, as if there were no quest.
  Look Unfocused() const;
};

struct Goal {
  enum class Kind { None, Mine, Deliver, Feed, Collect, Dump, Open, Shear, Fight };
  Kind kind = Kind::None;
  Ref<GameObject> target;              // the zone, the building or the factory
  Ref<Collider> area;                  // where the character stands to do it (none for mining and hitting)
  const ThingConfig* thing = nullptr;  // the kind mined or collected
};

// Targets the bot has given up on for a while.
using Avoided = std::set<const GameObject*>;

Goal ChooseGoal(const Look& look, const Avoided& avoided);
// Whether the goal still makes sense as things stand.
bool WorthKeeping(const Goal& goal, const Look& look);
const char* GoalName(Goal::Kind kind);

}  // namespace by
