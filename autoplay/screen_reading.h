#pragma once
// What the bot sees of a level, as a player reads it off the screen: where the character stands and what
// it carries, which buildings still wait for which things, where things can be mined, and the buttons.
#include <string>
#include <type_traits>
#include <vector>

#include "core/thing_config.h"
#include "platform/core/math.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace by {

class BackPackController;
class Button;
class Collider;
class GameObject;
class IMiningZone;
class MiningUnit;
class ThingsPattern;

// A building that still takes things: a construction site or the main building.
struct SiteNeed {
  ThingsPattern* pattern = nullptr;
  Vec3 where{0};
  std::vector<std::pair<const ThingConfig*, int>> kinds;  // free nodes per accepted kind
  bool main = false;

  int Wants(const ThingConfig* kind) const;
};

// A factory that works: its piles as they stand and where a unit drops inputs and picks up outputs.
struct FactoryView {
  struct Pile {
    const ThingConfig* kind = nullptr;
    int count = 0;     // on the pile now
    int perCycle = 1;  // what one cycle takes or makes
    int room = 0;      // how many more fit
  };
  GameObject* object = nullptr;
  Collider* input = nullptr;
  Collider* output = nullptr;
  std::vector<Pile> in, out;

  const Pile* Output(const ThingConfig* kind) const;
  const Pile* Input(const ThingConfig* kind) const;
  // Cycles the input piles hold now.
  int CyclesReady() const;
};

// A farm's pile, which its farmers fill, and the gate where a unit takes from it.
struct FarmView {
  GameObject* object = nullptr;
  Collider* gate = nullptr;
  const ThingConfig* kind = nullptr;
  int count = 0;
};

struct MiningSpot {
  IMiningZone* zone = nullptr;
  Vec3 where{0};
};

// The active quest, as the quests panel shows it.
struct QuestView {
  enum class Kind { None, Collect, Build, PutOnMain, Other };
  Kind kind = Kind::None;
  const ThingConfig* thing = nullptr;
  ThingsPattern* site = nullptr;  // the building's site, for a build quest
  int remaining = 0;              // how much is still to do
};

struct PlayerView {
  GameObject* body = nullptr;
  BackPackController* backpack = nullptr;
  MiningUnit* miner = nullptr;
  Vec3 position() const;
};

namespace screen {

// The one object of a kind the bot keeps looking at (the character, the level's controller, a panel): the
// last one found while it is still alive (and, unless `evenHidden`, active), so most looks scan nothing.
template <class T, bool evenHidden = false>
T* Found() {
  static Ref<T> last;
  T* found = last.get();
  if (found && (evenHidden || found->gameObject().activeInHierarchy())) {
    if constexpr (std::is_base_of_v<Behaviour, T>) {
      if (evenHidden || found->enabled()) return found;
    } else {
      return found;
    }
  }
  last = World::Get().FindObjectOfType<T>(evenHidden);
  return last.get();
}

// Objects of a kind that come and go rarely (upgrade spots, merchants), shown or hidden: looked up again
// every few seconds rather than at every look.
template <class T>
class Roster {
 public:
  std::vector<T*> Active() {
    double now = Time::unscaledTime();
    if (now < filledAt_ || now >= filledAt_ + kRefillEvery) {
      filledAt_ = now;
      all_.clear();
      for (T* t : World::Get().FindObjectsOfType<T>(true)) all_.emplace_back(t);
    }
    std::vector<T*> out;
    for (const Ref<T>& r : all_)
      if (T* t = r.get(); t && t->isActiveAndEnabled()) out.push_back(t);
    return out;
  }
  void Forget() { filledAt_ = -kRefillEvery; }

 private:
  static constexpr double kRefillEvery = 2;  // real seconds
  std::vector<Ref<T>> all_;
  double filledAt_ = -kRefillEvery;
};

PlayerView Player();
QuestView ActiveQuest();
// Open buildings, the main building last among equals.
std::vector<SiteNeed> OpenSites();
// Factories that are built and open.
std::vector<FactoryView> Factories();
std::vector<FarmView> Farms();
// Sheep that still carry wool of the kind, to be sheared by walking up to them.
std::vector<GameObject*> SheepWithWool(const ThingConfig* kind);
// Live zombies that carry stolen things.
std::vector<GameObject*> ThievingZombies();
// The areas of the trash cans and the trash merchants, where a character standing still loses its backpack's things one by one.
std::vector<Collider*> TrashCans();
// Zones that can be mined now and yield the kind.
std::vector<MiningSpot> SpotsYielding(const ThingConfig* kind);
// The main building's fill rate (0 ... 1); negative when the level has none.
float MainFillRate();
// The centre of an active, interactable button named `name`, in screen pixels, when a press there reaches it.
bool ButtonCenter(const std::string& name, Vec2& center);
bool ButtonCenter(const Button& button, Vec2& center);
int Coins();
// The level's number as shown (1-based) and its scene's name.
int LevelNumber();
std::string SceneName();

}  // namespace screen
}  // namespace by
