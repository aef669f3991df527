/*
 * Binds one helper per upgrade type to the movement, backpack or mining unit found through
 * GetComponent. Each helper's callback passes its upgraded value on to that part.
 */
#include "production/character_upgrades_receiver.h"

#include "mining/mining_unit.h"
#include "platform/core/registry.h"
#include "player/player_movement.h"
#include "things/back_pack_controller.h"

namespace by {

BY_COMPONENT(CharacterUpgradesReceiver);

void CharacterUpgradesReceiver::Awake() {
  if (Ref<PlayerMovement> movement = GetComponent<PlayerMovement>())
    speed_.Initialize(UpgradeType::Speed, [this, movement] {
      // The captured Ref is tested again because the part may be gone when a later upgrade
      // arrives.
      if (movement) movement->OnSpeedUpgraded(speed_.UpgradedValue());
    }, *this);
  if (Ref<BackPackController> pack = GetComponent<BackPackController>())
    backpack_.Initialize(UpgradeType::Backpack, [this, pack] {
      if (pack) pack->OnBackpackUpgraded(backpack_.UpgradedValue());
    }, *this);
  if (Ref<MiningUnit> miner = GetComponent<MiningUnit>())
    mineExtraChance_.Initialize(UpgradeType::MineExtraChance, [this, miner] {
      if (miner) miner->OnMineExtraChanceUpgraded(mineExtraChance_.UpgradedValue());
    }, *this);
}

// Also reaches helpers whose part was missing and which were never initialised.
void CharacterUpgradesReceiver::OnDestroy() {
  speed_.InvokeDestroy();
  backpack_.InvokeDestroy();
  mineExtraChance_.InvokeDestroy();
}

}  // namespace by
