/*
 * Counts mined items and drops a tool beside the character once the count passes a threshold.
 * Start hooks the counter to the unit only if the config, both components and the rewarded offer
 * are there; otherwise nothing is ever counted. OnMinedItem keeps the count and draws the next
 * threshold, and DropTool sends the tool to a random spot around the character.
 */
#include "aspects/enchanted_tools_spawner.h"

#include <glm/geometric.hpp>

#include "ads/ads_bonus_behaviour_controller.h"
#include "ads/rewarded_controller.h"
#include "aspects/character_aspects_controller.h"
#include "core/game.h"
#include "mining/mining_unit.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "production/enchanted_tools_offer_object.h"
#include "quests/quests_controller.h"
#include "things/scene_lookup.h"
#include "things/things_position_manager.h"

namespace by {

BY_COMPONENT(EnchantedToolsSpawner);

void EnchantedToolsSpawner::Start() {
  auto* unit = gameObject().GetComponent<MiningUnit>();
  aspectsController = gameObject().GetComponent<CharacterAspectsController>();
  if (!config || !unit || !aspectsController ||
      !Game::RewardedController().RewardAvaileable(RewardType::EnchantedTool) ||
      !Game::AdsBonusBehaviourController().RemoteData().UseInGameElements)
    return;
  useOnlyOnLastChain = useOnlyOnLastChain && !Game::RewardedController().Info().IgnoreLastChainBehaviour;
  if (useOnlyOnLastChain) questsController = FindObjectOfType<QuestsController>();
  FindSceneService(positionManager);
  // The unit has one hook: whoever set it before keeps being called.
  Ref<EnchantedToolsSpawner> self(this);
  // The hook lives in the unit and can outlast this component, so it holds a Ref and tests it
  // before each call.
  unit->OnSpawnItem = [self, before = unit->OnSpawnItem] {
    if (before) before();
    if (self) self->OnMinedItem();
  };
  attemptsToShow = config->AttemptsToFirstAppear;
}

bool EnchantedToolsSpawner::ToolOnShow() const {
  return spawnedThing && spawnedThing->Visual() && spawnedThing->Visual()->activeSelf();
}

// With four chains the test passes from id 3 on. The size is cast to int before 1 is taken off, so
// an empty list gives -1 instead of wrapping round. With the restriction on and no quests
// controller, no tool is dropped.
bool EnchantedToolsSpawner::OnLastChain() const {
  if (!useOnlyOnLastChain) return true;
  return questsController &&
         questsController->CurrentChainId() >= static_cast<int>(questsController->QuestChains().size()) - 1;
}

void EnchantedToolsSpawner::OnMinedItem() {
  if (ToolOnShow() || aspectsController->HasAspectOfType(AspectType::EnchantedTools)) return;
  // Items count before the last chain too, so the offer can come with the first item mined after
  // reaching it. With a threshold of 15, the sixteenth item drops the tool.
  ++minedItemsCount;
  if (!OnLastChain() || minedItemsCount <= attemptsToShow) return;
  attemptsToShow = config->NextAppearAttempts();
  minedItemsCount = 0;
  DropTool();
}

void EnchantedToolsSpawner::DropTool() {
  if (!config->Thing) return;
  const Vec3 at = transform().position();
  if (!spawnedThing || spawnedThing->IsDestroyed())
    spawnedThing = config->Thing->CrateOne(at + Vec3{0, 1, 0}, kIdentity);
  // A reused tool may have been hidden or scaled since its last drop, so both are put back before
  // it flies.
  if (GameObject* visual = spawnedThing->Visual()) {
    visual->SetActive(true);
    visual->transform().SetLocalScale(Vec3{1});
  }
  spawnedThing->SetPosition(at + Vec3{0, 1, 0});
  Vec3 direction{Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)};
  // Normalizing a zero vector would give NaN, so a draw of exactly zero drops the tool at the
  // character. Any other draw lands at DropRadius, whatever its length was.
  direction = glm::length(direction) > 0 ? glm::normalize(direction) : Vec3{0};
  Transform* owner = positionManager ? &positionManager->transform() : nullptr;
  // The owner's position is taken off because the target is given relative to it.
  const Vec3 local = at + Vec3{0, 0.5f, 0} + direction * config->DropRadius - (owner ? owner->position() : Vec3{0});
  ThingsPositionManager::FlyOrPlace(positionManager.get(), spawnedThing, owner, local, Vec3{0}, Vec3{1}, std::nullopt,
                                    true);
  if (GameObject* visual = spawnedThing->Visual())
    if (auto* offer = visual->GetComponent<EnchantedToolsOfferObject>()) offer->Activate(config);
}

}  // namespace by
