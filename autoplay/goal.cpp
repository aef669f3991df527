/*
 * Picks the bot's next goal from one look at the screen and tells whether a goal already chosen
 * still holds. Look::Now reads the screen and narrows it to the active quest; ChooseGoal tries
 * that narrowed look first, then the whole level. The goal helpers return a filled goal or an
 * empty one of kind None, so in ChooseFor the first filled goal wins and the order of the calls is
 * the priority. WorthKeeping finds a goal's target again in the look it is given, and targets
 * given up on arrive as the avoided set.
 */
#include "autoplay/goal.h"

#include <algorithm>
#include <limits>
#include <map>

#include "autoplay/chest_detour.h"
#include "autoplay/wants.h"
#include "mining/i_mining_zone.h"
#include "production/things_pattern.h"
#include "things/back_pack_controller.h"

namespace by {
namespace {

constexpr int kLowRoomShare = 4;  // free slots under a quarter of the backpack are little room
constexpr int kJunkShare = 3;     // things nothing asks for, once a third of the backpack, are thrown away

Goal ChooseFor(const Look& look, const Avoided& avoided);

// Height is ignored and the root is never taken: squares order distances the same way, so the
// result is for comparing only.
float SqrGroundDistance(Vec3 a, Vec3 b) {
  float dx = a.x - b.x, dz = a.z - b.z;
  return dx * dx + dz * dz;
}

Vec3 Centre(const Collider& c) {
  auto b = c.bounds();
  return (b.min + b.max) * 0.5f;
}

// The candidate nearest to `here` that passes `fits`.
template <class T, class Where, class Fits>
const T* Nearest(const std::vector<T>& all, Vec3 here, Where where, Fits fits) {
  // The result points into `all`, so it is valid only while that vector lives, and it is null when
  // nothing passes. On a tie the earlier candidate stays.
  const T* best = nullptr;
  float bestSqr = std::numeric_limits<float>::max();
  for (const T& c : all) {
    if (!fits(c)) continue;
    float d = SqrGroundDistance(here, where(c));
    if (d < bestSqr) bestSqr = d, best = &c;
  }
  return best;
}

bool CarriesFor(const SiteNeed& site, const BackPackController& pack) {
  return std::any_of(site.kinds.begin(), site.kinds.end(),
                     [&](const auto& k) { return pack.CountOfThings(k.first) > 0; });
}

// The factory has room for a carried kind (one the wants ask the factories for, when given).
bool CarriesFor(const FactoryView& factory, const BackPackController& pack, const Wants* wants = nullptr) {
  return std::any_of(factory.in.begin(), factory.in.end(), [&](const FactoryView::Pile& p) {
    return p.room > 0 && pack.CountOfThings(p.kind) > 0 && (!wants || wants->ForFactories(p.kind) > 0);
  });
}

const SiteNeed* SiteOf(const Look& look, const GameObject* go) {
  for (const SiteNeed& s : look.sites)
    if (&s.pattern->gameObject() == go) return &s;
  return nullptr;
}

const FactoryView* FactoryOf(const Look& look, const GameObject* go) {
  for (const FactoryView& f : look.factories)
    if (f.object == go) return &f;
  return nullptr;
}

const FarmView* FarmOf(const Look& look, const GameObject* go) {
  for (const FarmView& f : look.farms)
    if (f.object == go) return &f;
  return nullptr;
}

// The trigger is preferred as the place to stand; another collider on the object serves when there
// is none. The result can be null, so Deliver checks it before it makes a goal.
Collider* AreaOf(const SiteNeed& site) {
  if (Collider* c = site.pattern->TriggerCollider()) return c;
  return site.pattern->GetComponent<Collider>();
}

// Kinds are tried in the order the wants give, and for each one the sources in a fixed order:
// factory output, farm pile, mining zone, sheep. Distance decides only within one source, so a
// factory pile far away still beats a zone close by.
Goal MineOrCollect(const Look& look, const Wants& wants, const Avoided& avoided) {
  const BackPackController& pack = *look.player.backpack;
  Vec3 here = look.player.position();
  for (const ThingConfig* kind : wants.Order()) {
    if (wants.Shortfall(kind) <= 0 || !pack.CanAddThing(kind)) continue;
    auto ready = [&](const FactoryView& f) {
      const FactoryView::Pile* out = f.Output(kind);
      return out && out->count > 0 && !avoided.count(f.object);
    };
    if (auto* f = Nearest(look.factories, here, [](const FactoryView& f) { return Centre(*f.output); }, ready))
      return {Goal::Kind::Collect, f->object, f->output, kind};
    auto stocked = [&](const FarmView& f) { return f.kind == kind && f.count > 0 && !avoided.count(f.object); };
    if (auto* f = Nearest(look.farms, here, [](const FarmView& f) { return Centre(*f.gate); }, stocked))
      return {Goal::Kind::Collect, f->object, f->gate, kind};
    // Asked for only after the piles failed, because it walks the world's objects. The list dies
    // with this turn of the loop, so the goal takes the zone's object and not a pointer into the
    // list.
    std::vector<MiningSpot> spots = screen::SpotsYielding(kind);
    auto open = [&](const MiningSpot& s) { return !avoided.count(&s.zone->ZoneObject()); };
    if (auto* s = Nearest(spots, here, [](const MiningSpot& s) { return s.where; }, open))
      return {Goal::Kind::Mine, &s->zone->ZoneObject(), nullptr, kind};
    std::vector<GameObject*> sheep = screen::SheepWithWool(kind);
    auto free = [&](GameObject* s) { return !avoided.count(s); };
    if (auto* s = Nearest(sheep, here, [](GameObject* s) { return s->transform().position(); }, free))
      return {Goal::Kind::Shear, *s, nullptr, kind};
  }
  return {};
}

Goal Deliver(const Look& look, const Avoided& avoided) {
  const BackPackController& pack = *look.player.backpack;
  auto site = Nearest(look.sites, look.player.position(), [](const SiteNeed& s) { return s.where; },
                      [&](const SiteNeed& s) {
                        return CarriesFor(s, pack) && AreaOf(s) && !avoided.count(&s.pattern->gameObject());
                      });
  if (!site) return {};
  return {Goal::Kind::Deliver, &site->pattern->gameObject(), AreaOf(*site), nullptr};
}

// Into the nearest factory with room for something carried (for what the wants ask of factories, when given).
Goal Feed(const Look& look, const Wants* wants, const Avoided& avoided) {
  const BackPackController& pack = *look.player.backpack;
  auto takes = [&](const FactoryView& f) { return CarriesFor(f, pack, wants) && !avoided.count(f.object); };
  auto f = Nearest(look.factories, look.player.position(), [](const FactoryView& f) { return Centre(*f.input); }, takes);
  if (!f) return {};
  return {Goal::Kind::Feed, f->object, f->input, nullptr};
}

// A factory with what it needs for a cycle whose output is still wanted: stand at its output and wait.
Goal Wait(const Look& look, const Wants& wants, const Avoided& avoided) {
  const BackPackController& pack = *look.player.backpack;
  // Takes the first factory that fits in list order, not the nearest. The goal is an ordinary
  // Collect, whose test in WorthKeeping accepts ready cycles in place of a pile.
  for (const FactoryView& f : look.factories) {
    if (avoided.count(f.object) || f.CyclesReady() == 0) continue;
    for (const FactoryView::Pile& out : f.out)
      if (wants.Shortfall(out.kind) > 0 && pack.CanAddThing(out.kind))
        return {Goal::Kind::Collect, f.object, f.output, out.kind};
  }
  return {};
}

// Carried things that no building and no factory asks for.
int Junk(const Look& look, const Wants& wants) {
  int junk = 0;
  std::map<const ThingConfig*, int> kinds;
  for (const ThingPtr& t : look.player.backpack->MyThings()) ++kinds[t->Config().get()];
  for (const auto& entry : kinds) {
    const ThingConfig* kind = entry.first;  // named, not bound: clang 14 lambdas cannot capture bindings
    int count = entry.second;
    // Adding the carried count back gives the demand before carrying. With 8 carried, a shortfall
    // of -3 gives 5, so the kind is wanted and none of the 8 is junk; a shortfall of -8 gives 0,
    // and all 8 are junk unless a factory has room for the kind.
    bool wanted = wants.Shortfall(kind) + count > 0 ||
                  std::any_of(look.factories.begin(), look.factories.end(), [&](const FactoryView& f) {
                    const FactoryView::Pile* in = f.Input(kind);
                    return in && in->room > 0;
                  });
    if (!wanted) junk += count;
  }
  return junk;
}

// Much junk and nothing else carried (or, when `stuck`, besides other things): into the nearest trash can.
Goal Dump(const Look& look, const Wants& wants, const Avoided& avoided, bool stuck = false) {
  const BackPackController& pack = *look.player.backpack;
  int junk = Junk(look, wants);
  // Three times the junk is compared with the capacity: of 20 places, 7 junk things pass (21) and
  // 6 do not (18). `stuck` lifts only the middle condition, so even a stuck bot keeps a small
  // amount of junk.
  if (junk == 0 || (junk < pack.Count() && !stuck) || junk * kJunkShare < pack.MaxThingsCount()) return {};
  auto can = Nearest(look.trashCans, look.player.position(), [](Collider* c) { return Centre(*c); },
                     [&](Collider* c) { return !avoided.count(&c->gameObject()); });
  if (!can) return {};
  return {Goal::Kind::Dump, &(*can)->gameObject(), *can, nullptr};
}

}  // namespace

Look Look::Now() {
  Look look{screen::Player(), screen::OpenSites(), screen::Factories(), screen::TrashCans(), screen::Farms(),
            screen::ThievingZombies(), screen::ActiveQuest(), {}, {}};
  look.FocusOnQuest();
  return look;
}

void Look::FocusOnQuest() {
  // Saved before any narrowing, for Unfocused to restore. A second call on the same look would
  // save the narrowed list and lose the rest.
  allSites = sites;
  switch (quest.kind) {
    case QuestView::Kind::Collect:
      sites.clear();
      // The want is a total for the backpack, so what is already carried is added: 6 remaining
      // with 4 carried asks for 10.
      if (quest.thing && player.backpack)
        questWants.emplace_back(quest.thing, quest.remaining + player.backpack->CountOfThings(quest.thing));
      break;
    case QuestView::Kind::Build:
      // A quest whose site is null matches no entry and empties the list; ChooseGoal then falls
      // back to the whole level if nothing else turns up.
      std::erase_if(sites, [&](const SiteNeed& s) { return s.pattern != quest.site; });
      break;
    case QuestView::Kind::PutOnMain:
      std::erase_if(sites, [](const SiteNeed& s) { return !s.main; });
      for (SiteNeed& s : sites) std::erase_if(s.kinds, [&](const auto& k) { return k.first != quest.thing; });
      std::erase_if(sites, [](const SiteNeed& s) { return s.kinds.empty(); });
      break;
    case QuestView::Kind::None:
    case QuestView::Kind::Other: break;
  }
}

Look Look::Unfocused() const {
  Look look = *this;
  look.sites = allSites;
  look.questWants.clear();
  look.quest = {};
  return look;
}

Goal ChooseGoal(const Look& look, const Avoided& avoided) {
  // The guard for everything that follows: ChooseFor and its helpers dereference the backpack
  // without asking.
  if (!look.player.backpack) return {};
  if (Goal g = ChestOnTheWay(look.player, avoided); g.kind != Goal::Kind::None) return g;
  // What the active quest asks first; when it leaves nothing to do (its source used up, the backpack full
  // of other things), the level as a whole.
  if (Goal g = ChooseFor(look, avoided); g.kind != Goal::Kind::None || look.quest.kind == QuestView::Kind::None)
    return g;
  return ChooseFor(look.Unfocused(), avoided);
}

namespace {

Goal ChooseFor(const Look& look, const Avoided& avoided) {
  const BackPackController& pack = *look.player.backpack;
  auto found = [](const Goal& g) { return g.kind != Goal::Kind::None; };
  // A thief first: what it carries is the level's own work.
  if (auto* z = Nearest(look.thieves, look.player.position(), [](GameObject* z) { return z->transform().position(); },
                        [&](GameObject* z) { return !avoided.count(z); }))
    return {Goal::Kind::Fight, *z, nullptr, nullptr};
  // Built from all the look's sites, main building included, so that Dump does not throw away what
  // only the main building needs.
  Wants all(look.sites, look.factories, pack, look.questWants);
  if (Goal g = Dump(look, all, avoided); found(g)) return g;
  // With little room left it unloads before it fetches more.
  if (pack.FreeSlotsCount() * kLowRoomShare < pack.MaxThingsCount()) {
    if (Goal g = Deliver(look, avoided); found(g)) return g;
    if (Goal g = Feed(look, &all, avoided); found(g)) return g;
  }
  // The construction sites before the main building: their wants alone first, then everything's.
  Look sitesOnly = look;
  std::erase_if(sitesOnly.sites, [](const SiteNeed& s) { return s.main; });
  // In this loop the main building counts only when the other sites yield no goal. The cast gives
  // both list elements one type, without which the braces would not compile.
  for (const Look* l : {static_cast<const Look*>(&sitesOnly), &look}) {
    Wants wants(l->sites, l->factories, pack, look.questWants);
    // Fetching precedes unloading, so it goes on gathering while a short kind has a source and
    // fits; waiting comes last, when there is nothing to fetch or hand over.
    if (Goal g = MineOrCollect(*l, wants, avoided); found(g)) return g;
    if (Goal g = Deliver(*l, avoided); found(g)) return g;
    if (Goal g = Feed(*l, &wants, avoided); found(g)) return g;
    if (Goal g = Wait(*l, wants, avoided); found(g)) return g;
  }
  // A full backpack that nothing takes as it is: whatever a factory takes goes in, else the junk goes.
  if (!pack.IsFull()) return {};
  if (Goal g = Feed(look, nullptr, avoided); found(g)) return g;
  return Dump(look, all, avoided, true);
}

}  // namespace

bool WorthKeeping(const Goal& goal, const Look& look) {
  GameObject* target = goal.target.get();
  if (!target || !look.player.backpack) return false;
  const BackPackController& pack = *look.player.backpack;
  switch (goal.kind) {
    case Goal::Kind::Mine: {
      auto* zone = target->GetComponent<IMiningZone>();
      Wants wants(look.sites, look.factories, pack, look.questWants);
      return zone && !zone->IsDestroyed() && zone->CanMine() && pack.CanAddThing(goal.thing) &&
             wants.Shortfall(goal.thing) > 0;
    }
    case Goal::Kind::Deliver: {
      const SiteNeed* site = SiteOf(look, target);
      return site && CarriesFor(*site, pack);
    }
    case Goal::Kind::Feed: {
      const FactoryView* factory = FactoryOf(look, target);
      // No wants are passed, so this holds for a goal from either way of calling Feed, and lasts
      // until the factory has no room for anything carried.
      return factory && CarriesFor(*factory, pack);
    }
    case Goal::Kind::Collect: {
      if (const FarmView* farm = FarmOf(look, target)) {
        Wants wants(look.sites, look.factories, pack, look.questWants);
        return farm->count > 0 && pack.CanAddThing(goal.thing) && wants.Shortfall(goal.thing) > 0;
      }
      const FactoryView* factory = FactoryOf(look, target);
      const FactoryView::Pile* out = factory ? factory->Output(goal.thing) : nullptr;
      Wants wants(look.sites, look.factories, pack, look.questWants);
      // Ready cycles count as well as finished things; without them a goal from Wait would be
      // dropped while the pile is empty.
      return out && (out->count > 0 || factory->CyclesReady() > 0) && pack.CanAddThing(goal.thing) &&
             wants.Shortfall(goal.thing) > 0;
    }
    case Goal::Kind::Dump: return !pack.IsEmpty();
    case Goal::Kind::Open: return ChestStillClosed(goal);
    case Goal::Kind::Shear: {
      Wants wants(look.sites, look.factories, pack, look.questWants);
      auto sheep = screen::SheepWithWool(goal.thing);
      return std::find(sheep.begin(), sheep.end(), target) != sheep.end() && pack.CanAddThing(goal.thing) &&
             wants.Shortfall(goal.thing) > 0;
    }
    case Goal::Kind::Fight:
      // The look lists only living zombies with loot, so the goal ends when the zombie dies or
      // loses what it carried.
      return std::find(look.thieves.begin(), look.thieves.end(), target) != look.thieves.end();
    case Goal::Kind::None: break;
  }
  return false;
}

const char* GoalName(Goal::Kind kind) {
  switch (kind) {
    case Goal::Kind::Mine: return "mine";
    case Goal::Kind::Deliver: return "deliver";
    case Goal::Kind::Feed: return "feed";
    case Goal::Kind::Collect: return "collect";
    case Goal::Kind::Dump: return "dump";
    case Goal::Kind::Open: return "open";
    case Goal::Kind::Shear: return "shear";
    case Goal::Kind::Fight: return "fight";
    case Goal::Kind::None: break;
  }
  return "look";
}

}  // namespace by
