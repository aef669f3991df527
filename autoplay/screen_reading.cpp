/*
 * Turns the live game into the plain views the bot chooses from: player, quest, sites, factories,
 * farms, cans, creatures, zones and buttons. Buildings and creatures come from rosters kept with
 * the world, and their readers pass on only what meets their conditions at that moment. The views
 * hold raw pointers into the scene beside copied counts, so they describe the moment they were
 * read. ButtonCenter answers for the taps: it returns true only where a press would reach the
 * button.
 */
#include "autoplay/screen_reading.h"

#include <algorithm>
#include <limits>

#include "core/game.h"
#include "core/in_game_controller.h"
#include "core/levels_controller.h"
#include "core/player_data.h"
#include "core/player_money_controller.h"
#include "core/user_unit.h"
#include "creatures/sheep_controller.h"
#include "creatures/trash_merchant_controller.h"
#include "creatures/zombie_controller.h"
#include "mining/i_mining_zone.h"
#include "mining/mining_unit.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_module.h"
#include "production/factory_controller.h"
#include "production/farm_controller.h"
#include "production/buildable_construction.h"
#include "production/building.h"
#include "production/things_pattern.h"
#include "quests/quest_kinds.h"
#include "quests/quests_controller.h"
#include "things/back_pack_controller.h"
#include "things/trash_can_trigger.h"

namespace by {

int SiteNeed::Wants(const ThingConfig* kind) const {
  for (auto& [k, n] : kinds)
    if (k == kind) return n;
  return 0;
}

const FactoryView::Pile* FactoryView::Output(const ThingConfig* kind) const {
  for (const Pile& p : out)
    if (p.kind == kind) return &p;
  return nullptr;
}

const FactoryView::Pile* FactoryView::Input(const ThingConfig* kind) const {
  for (const Pile& p : in)
    if (p.kind == kind) return &p;
  return nullptr;
}

int FactoryView::CyclesReady() const {
  // The scarcest input decides: 7 things at 2 a cycle allow 3, 4 at 4 allow 1, so the answer is 1.
  // An input with nothing per cycle sets no limit, and a factory without inputs gives 0, so the
  // bot does not wait at it.
  int cycles = in.empty() ? 0 : std::numeric_limits<int>::max();
  for (const Pile& p : in)
    if (p.perCycle > 0) cycles = std::min(cycles, p.count / p.perCycle);
  return cycles;
}

Vec3 PlayerView::position() const { return body ? body->transform().position() : Vec3(0); }

namespace screen {
namespace {

Vec3 CentreOf(const ThingsPattern& p) {
  if (Collider* c = p.TriggerCollider()) {
    auto b = c->bounds();
    return (b.min + b.max) * 0.5f;
  }
  return p.transform().position();
}

// What the bot has seen of the level's buildings and creatures; lives and dies with the world.
struct Rosters {
  explicit Rosters(World&) {}
  Roster<ThingsPattern> patterns;
  Roster<FactoryController> factories;
  Roster<TrashCanTrigger> cans;
  Roster<TrashMerchantController> trashMerchants;
  Roster<FarmController> farms;
  Roster<SheepController> sheep;
  Roster<ZombieController> zombies;
};

Rosters& Known() { return World::Get().Module<Rosters>(); }

// No set means that everything is accepted; a set that is empty accepts nothing.
bool Accepts(const ThingsPattern& p, const ThingConfig* kind) {
  return !p.AllowToGrabThings || p.AllowToGrabThings->count(kind) > 0;
}

}  // namespace

PlayerView Player() {
  PlayerView v;
  auto* unit = Found<UserUnit>();
  if (!unit) return v;
  v.body = &unit->gameObject();
  v.backpack = v.body->GetComponent<BackPackController>();
  v.miner = v.body->GetComponent<MiningUnit>();
  return v;
}

QuestView ActiveQuest() {
  QuestView v;
  auto* controller = Found<QuestsController>();
  BaseQuest* quest = controller ? controller->ActiveQuest() : nullptr;
  // A completed quest counts as none, so it no longer narrows the look.
  if (!quest || quest->IsCompleted()) return v;
  v.thing = quest->ThingConfig().get();
  v.remaining = quest->DestinationValue - quest->CurrentValue();
  if (dynamic_cast<CollectResourcesQuest*>(quest)) v.kind = QuestView::Kind::Collect;
  else if (dynamic_cast<PutResourcesOnMainBuildingQuest*>(quest)) v.kind = QuestView::Kind::PutOnMain;
  else if (auto* build = dynamic_cast<CreateFactoryQuest*>(quest)) {
    v.kind = QuestView::Kind::Build;
    // Each step of the chain may be missing; the site is then null, which no open site matches.
    BuildableConstruction* site = build->Building() ? build->Building()->Construction() : nullptr;
    v.site = site ? site->ThingsPattern() : nullptr;
  } else {
    v.kind = QuestView::Kind::Other;
  }
  return v;
}

std::vector<SiteNeed> OpenSites() {
  std::vector<SiteNeed> out;
  for (ThingsPattern* p : Known().patterns.Active()) {
    if (!p->gameObject().activeInHierarchy() || p->IsLocked() || p->IsHideaded() || p->IsCompleted()) continue;
    SiteNeed need{p, CentreOf(*p), {}, p->IsMainConstruction};
    for (auto& [kind, free] : p->NodesEstimatedCount())
      if (free > 0 && Accepts(*p, kind.get())) need.kinds.emplace_back(kind.get(), free);
    if (!need.kinds.empty()) out.push_back(std::move(need));
  }
  std::stable_sort(out.begin(), out.end(), [](const SiteNeed& a, const SiteNeed& b) { return !a.main && b.main; });
  return out;
}

std::vector<FactoryView> Factories() {
  std::vector<FactoryView> out;
  for (FactoryController* f : Known().factories.Active()) {
    if (!f->gameObject().activeInHierarchy() || f->IsLocked() || f->IsHideaded() || !f->IsInitialized()) continue;
    FactoryView v{&f->gameObject(), f->inThingsTrigger.get(), f->outThingTrigger.get(), {}, {}};
    // The goal code dereferences both triggers unchecked, so a factory lacking one must not get
    // into the list.
    if (!v.input || !v.output) continue;
    auto read = [](const std::vector<FactoryController::Pile>& piles, std::vector<FactoryView::Pile>& into) {
      // Room never goes below 0: a stack of at most 10 has room for 3 when it holds 7, and for 0
      // when it holds 12.
      for (const auto& p : piles)
        into.push_back({p.Info.Thing.get(), p.Size(), p.Info.Count, std::max(0, p.Info.MaxThingsInStack - p.Size())});
    };
    read(f->InPiles(), v.in);
    read(f->OutPiles(), v.out);
    out.push_back(std::move(v));
  }
  return out;
}

std::vector<Collider*> TrashCans() {
  std::vector<Collider*> out;
  // One object can give several entries, one for each live trigger on it; avoiding goes by object
  // and so drops them together.
  auto add = [&](GameObject& go) {
    for (Collider* c : go.GetComponents<Collider>())
      if (c->isTrigger && c->isLive()) out.push_back(c);
  };
  for (TrashCanTrigger* can : Known().cans.Active()) add(can->gameObject());
  for (TrashMerchantController* merchant : Known().trashMerchants.Active())
    add(merchant->gameObject());
  return out;
}

std::vector<FarmView> Farms() {
  std::vector<FarmView> out;
  // An empty farm is still listed, with a count of 0; whether there is a pile to fetch is for the
  // goal to check.
  for (FarmController* farm : Known().farms.Active())
    if (farm->processingTrigger && farm->processingTrigger->isLive() && farm->EstimatedThing() && !farm->IsLocked())
      out.push_back({&farm->gameObject(), farm->processingTrigger.get(), farm->EstimatedThing().get(),
                     static_cast<int>(farm->Things().size())});
  return out;
}

std::vector<GameObject*> SheepWithWool(const ThingConfig* kind) {
  std::vector<GameObject*> out;
  for (SheepController* sheep : Known().sheep.Active())
    if (sheep->HealthCount() > 0 && sheep->WoolConfig().get() == kind) out.push_back(&sheep->gameObject());
  return out;
}

std::vector<GameObject*> ThievingZombies() {
  std::vector<GameObject*> out;
  for (ZombieController* zombie : Known().zombies.Active())
    if (zombie->IsAlife() && zombie->BackPack() && !zombie->BackPack()->IsEmpty()) out.push_back(&zombie->gameObject());
  return out;
}

std::vector<MiningSpot> SpotsYielding(const ThingConfig* kind) {
  std::vector<MiningSpot> out;
  // Zones have no roster here: the world's objects are walked at each call, so callers do well to
  // ask only when they need the answer.
  World::Get().ForEachObject([&](GameObject& go) {
    auto* zone = go.GetComponent<IMiningZone>();
    // Only zones with their own trigger: the miner starts on those (clusters hold them as children).
    if (!zone || !go.GetComponent<Collider>() || zone->IsDestroyed() || !zone->CanMine()) return true;
    const auto& kinds = zone->AvailableThings();
    if (std::any_of(kinds.begin(), kinds.end(), [&](const ThingConfigPtr& k) { return k.get() == kind; }))
      out.push_back({zone, go.transform().position()});
    return true;
  }, false);
  return out;
}

float MainFillRate() {
  auto* controller = Found<InGameController>();
  IMainConstruction* main = controller ? controller->MainConstruction() : nullptr;
  // Negative stands for no main building, since 0 is a real rate for one not begun.
  return main ? main->FillRate() : -1.0f;
}

bool ButtonCenter(const Button& b, Vec2& center) {
  // `center` is left alone by the early returns but is already set when the last test fails, so
  // read it only after true.
  if (!b.gameObject().activeInHierarchy() || !b.IsInteractable()) return false;
  auto* rect = b.gameObject().GetComponent<RectTransform>();
  // Not laid out yet (the first frame of its scene): nowhere on the screen.
  if (!rect || rect->rect().width <= 0 || rect->rect().height <= 0) return false;
  Vec3 c[4];
  rect->GetWorldCorners(c);
  // Corners 0 and 2 lie opposite each other, so their mean is the middle: from (100, 40) to (300,
  // 80) it is (200, 60).
  center = Vec2((c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f);
  // What a finger at that point would press: the button or something inside it.
  GameObject* hit = UIModule::Get().PressTarget(center);
  // The hit may be a label or picture inside the button, so the search climbs through its parents.
  // A panel lying over the button leads up another branch, and the answer is false.
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == &b.gameObject()) return true;
  return false;
}

// A button of that name which is off or covered does not end the search; one further down may
// still answer.
bool ButtonCenter(const std::string& name, Vec2& center) {
  // Only buttons on the screen's canvases can be pressed: the blocks of the level need no look.
  for (Canvas* canvas : UIModule::Get().CanvasesTopFirst())
    for (Button* b : canvas->gameObject().GetComponentsInChildren<Button>())
      if (b->gameObject().name == name && b->enabled() && ButtonCenter(*b, center)) return true;
  return false;
}

int Coins() { return Game::PlayerMoneyController().MoneyCount(); }

int LevelNumber() { return Game::PlayerData().CurrentLevelIndex() + 1; }

std::string SceneName() { return World::Get().activeSceneName(); }

}  // namespace screen
}  // namespace by
