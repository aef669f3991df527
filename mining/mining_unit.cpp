/*
 * Each frame first settles which entered zone is current, then runs a two-stage machine on it: a
 * block in reach starts Mining, hits follow at each elapsed miningTime, and losing the block,
 * moving or an unminable zone returns to None. Trigger events only edit the list of zones; the
 * current zone changes in TrackZones alone. A hit may also show an interstitial, whose closing
 * event fills the backpack and then takes things out of zones to match.
 */
#include "mining/mining_unit.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/objects_pool.h"
#include "core/objects_pool_helper.h"
#include "core/user_unit.h"
#include "mining/mining_interstitials.h"
#include "mining/mining_sounds.h"
#include "mining/things_search_helper.h"
#include "mining/vector_turning.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "player/player_movement.h"
#include "things/back_pack_controller.h"
#include "things/drop_item_controller.h"
#include "things/resources_take_controller.h"
#include "things/scene_lookup.h"

namespace by {

BY_COMPONENT(MiningUnit);

namespace {

// Null counts as gone, so callers may pass what an empty reference holds without testing it first.
bool Gone(IMiningZone* zone) { return !zone || zone->IsDestroyed(); }
}  // namespace

void MiningUnit::Awake() {
  playerMovement_ = GetComponent<PlayerMovement>();
  backPack_ = GetComponent<BackPackController>();
  FindSceneService(dropItemController_);
  characterSoundsController_ = GetComponent<IMiningSounds>();
  // Taken only here: a unit that wakes before a service registers shows no interstitials for its
  // whole life.
  interstitialsController_ = IMiningInterstitials::Service();
  mineMiltiplier_ = defaultMineMultiplier;
}

void MiningUnit::Start() {
  // For the user's unit the game's setting replaces the mineWhileRun value set on the component.
  if (GetComponent<UserUnit>() && Game::initialized())
    mineWhileRun = Game::ResourcesTakeController().ResourcesTakeData().mineOnRun;
}

void MiningUnit::OnDestroy() { rewardSubscription_.Unsubscribe(); }

void MiningUnit::OnTriggerEnter(Collider* other) {
  auto* zone = other ? other->gameObject().GetComponent<IMiningZone>() : nullptr;
  if (!zone) return;
  bool known = std::any_of(activeMiningZones_.begin(), activeMiningZones_.end(),
                           [&](const InterfaceRef<IMiningZone>& z) { return z.get() == zone; });
  // Appending keeps the order of entry, on which TrackZones relies when it takes the front.
  if (!known) activeMiningZones_.emplace_back(zone);
}

void MiningUnit::OnTriggerExit(Collider* other) {
  auto* zone = other ? other->gameObject().GetComponent<IMiningZone>() : nullptr;
  if (!zone) return;
  std::erase_if(activeMiningZones_, [&](const InterfaceRef<IMiningZone>& z) { return z.get() == zone; });
}

std::vector<IMiningZone*> MiningUnit::ActiveMiningZones() const {
  std::vector<IMiningZone*> out;
  for (auto& zone : activeMiningZones_)
    if (!Gone(zone.get())) out.push_back(zone.get());
  return out;
}

void MiningUnit::Update() {
  TrackZones();
  UpdateStage();
}

void MiningUnit::TrackZones() {
  std::erase_if(activeMiningZones_, [](const InterfaceRef<IMiningZone>& z) { return Gone(z.get()); });
  IMiningZone* candidate = activeMiningZones_.empty() ? nullptr : activeMiningZones_.front().get();
  // hasZone_ covers a current zone that was destroyed: if its reference now reads null and no
  // other zone is left, both sides are null and look unchanged, yet listeners must still hear,
  // once, that the zone is lost.
  if (candidate == currentZone_.get() && !(hasZone_ && Gone(candidate))) return;
  hasZone_ = !Gone(candidate);
  currentZone_ = candidate;
  OnChangeMiningZone.SafeInvoke(candidate);
  if (hasZone_) RememberKind(*candidate);
}

// The kind the interstitial reward gives; kinds that turn into coins never replace it.
void MiningUnit::RememberKind(IMiningZone& zone) {
  // Runs when the current zone changes, not at a hit. Only the first kind counts, and a zone
  // without kinds clears the remembered one, so no reward follows.
  const auto& kinds = zone.AvailableThings();
  ThingConfigPtr kind = kinds.empty() ? nullptr : kinds.front();
  DropItemController* ground = FindSceneService(dropItemController_);
  if (kind && ground && ground->IsConvertableThing(kind.get())) return;
  lastMiningItemConfig_ = kind;
}

bool MiningUnit::IsMoving() const {
  // A unit without a movement component counts as standing still.
  if (mineWhileRun || !playerMovement_) return false;
  return glm::length(playerMovement_->Velocity()) > kMovingSpeed;
}

void MiningUnit::UpdateStage() {
  IMiningZone* zone = currentZone_.get();
  NearestBlock target;
  if (!Gone(zone) && zone->CanMine() && !IsMoving()) target = zone->GetNearest(*this, miningRange);
  double now = Time::time();
  if (stage_ == MiningStage::None) {
    if (!target.Successes) return;
    // The clock starts here, so the first hit comes a full miningTime later; moving away and
    // coming back starts the wait anew.
    stageChangeTime_ = now;
    SetStage(MiningStage::Mining);
    TurnTowards(target.BlockPosition);
    return;
  }
  if (!target.Successes) {
    stageChangeTime_ = now;
    SetStage(MiningStage::None);
    return;
  }
  // A successful target implies that the zone passed the Gone test above, so the pointer can be
  // dereferenced.
  if (now - stageChangeTime_ >= miningTime) Hit(*zone);
  // The position was copied before the hit, so it can still be used if the hit wore the zone out.
  TurnTowards(target.BlockPosition);
}

void MiningUnit::SetStage(MiningStage stage) {
  stage_ = stage;
  OnChangeMiningStage.SafeInvoke(stage);
}

// The mine-chance upgrade's whole part always adds; its fraction adds one more now and then.
int MiningUnit::HitMultiplier() const {
  // With a chance of 1.25 and a base multiplier of 1, a hit asks for 2 things, and about one hit
  // in four asks for 3.
  float whole = std::floor(mineExtraChance_);
  int extra = Random::value() < mineExtraChance_ - whole ? 1 : 0;
  return mineMiltiplier_ * (static_cast<int>(whole) + extra + 1);
}

void MiningUnit::Hit(IMiningZone& zone) {
  MiningResult result = zone.Mine(*this, HitMultiplier(), miningRange);
  // Restarts from the present time, so a late frame is not made up for: with miningTime 1, a hit
  // at 1.03 puts the next at 2.03 or later.
  stageChangeTime_ = Time::time();
  SafeInvoke(OnSpawnItem);
  TryMiningInterstitial();
  // An empty result carries no kind, so such a hit plays no sound or effect.
  if (result.ThingConfig) PlayHitEffects(result.ThingConfig);
}

void MiningUnit::PlayHitEffects(const ThingConfigPtr& kind) {
  if (auto* sounds = characterSoundsController_.get()) sounds->PlayBrickConfig(kind->MiningSound());
  if (!showMineParticle) return;
  TemplateRef effect = kind->ParticleObject();
  if (!effect) return;
  Vec3 at = (particleTransform ? particleTransform->transform() : transform()).position();
  ObjectsPoolHelper::AutoPushToPoolParticle(ObjectsPool::Pop(effect, at, kIdentity));
}

// At most 90 x the frame time in radians: in effect the character faces the block within a frame.
void MiningUnit::TurnTowards(Vec3 target) {
  Vec3 flat = Flat(target - transform().position());
  float length = glm::length(flat);
  // Right above or below the block there is no level direction to face, and the division below
  // would be by almost zero.
  if (length < kMinTurnDirection) return;
  // At 60 frames a second the step is 90 / 60 = 1.5 radians, so a half turn takes three frames.
  Vec3 forward = RotateTowards(transform().forward(), flat / length, kTurnRadiansPerSecond * Time::deltaTime(), 1);
  if (SqrMagnitude(forward) > kMinTurnDirection) transform().SetForward(forward);
}

// ---- the mining interstitial ----

void MiningUnit::TryMiningInterstitial() {
  if (!showAdsOnMine) return;
  // The service is held weakly, so the unit does not keep it alive; the lock keeps it for the
  // length of this call.
  auto service = interstitialsController_.lock();
  if (!service || !service->AbleShowMineAds()) return;
  if (!backPack_ || backPack_->FreeSlotsCount() < service->CountFreeBackpackSlotsToShow()) return;
  // One reward per closed interstitial, however many hits asked in between.
  if (!rewardSubscription_.active())
    rewardSubscription_ =
        service->OnInterstitialTimePassed().Subscribe(this, [this](int period) { OnInterstitialTimePassed(period); });
  // Comes after subscribing, so that even a close reported from inside this call gives its reward.
  service->ShowMiningInterstitial();
}

void MiningUnit::OnInterstitialTimePassed(int period) {
  // Released first, so that the next interstitial can subscribe again even when no reward is given
  // below.
  rewardSubscription_.Unsubscribe();
  ThingConfigPtr kind = lastMiningItemConfig_;
  if (!kind) return;
  // One second is worth one thing: 15 seconds away give 15.
  if (GiveThings(kind, period)) TakeFromZones(kind, period);
}

// False when the backpack could not take them all: then nothing is taken out of the world.
bool MiningUnit::GiveThings(const ThingConfigPtr& kind, int count) {
  for (int i = 0; i < count; ++i) {
    // What was added before the backpack filled up stays in it: with room for 4 of 10, the player
    // keeps 4 and the zones lose none.
    if (!backPack_ || !backPack_->CanAddThing(kind.get())) return false;
    backPack_->AddThing(kind->CrateOne(transform().position(), transform().rotation()), false);
  }
  return true;
}

void MiningUnit::TakeFromZones(const ThingConfigPtr& kind, int count) {
  int remaining = count;
  // The current zone pays first: if 10 are due and it gives 6, the zones nearby owe the other 4.
  if (IMiningZone* zone = currentZone_.get(); !Gone(zone)) remaining -= zone->RemoveCount(*this, kind.get(), remaining);
  if (remaining <= 0) return;
  // Kept as references, not raw pointers, because removing things from one zone may lead to
  // another being destroyed; the loop tests each before use.
  std::vector<Ref<MiningZone>> near;
  for (auto* zone : ThingsSearchHelper::GetMiningZonesInRadius(transform().position(), kind.get(),
                                                                kCompensationSqrRadius))
    near.emplace_back(zone);
  for (auto& zone : near) {
    if (remaining <= 0) return;
    if (zone) remaining -= zone->RemoveCount(*this, kind.get(), remaining);
  }
}

}  // namespace by
