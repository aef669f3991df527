/*
 * Runs one coroutine from Start that sends out waves of zombies until it finds the game finished.
 * A spawn takes an inactive zombie from the list, or instantiates one when there is none, then
 * puts it at the next position in turn and sets it up. The list serves as a pool: entries are
 * added and not removed, so a zombie that goes inactive becomes available again.
 */
#include "creatures/zombie_spawner.h"

#include <algorithm>

#include "core/in_game_controller_base.h"
#include "core/user_unit.h"
#include "creatures/creature_effects.h"
#include "creatures/creatures_trace.h"
#include "creatures/zombie_controller.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "player/player_movement.h"

namespace by {

BY_COMPONENT(ZombieSpawner);

void ZombieSpawner::Start() {
  if (firstZombieCamera) firstZombieCamera->SetActive(false);
  StartCoroutine(Waves());
}

int ZombieSpawner::ActiveZombiesCount() const {
  return static_cast<int>(std::count_if(zombies_.begin(), zombies_.end(), [](const Ref<ZombieController>& z) {
    return z && z->gameObject().activeSelf();
  }));
}

// The limit is checked before a wave and not between its spawns: with a limit of 4 and waves of 3,
// 3 active zombies still let a full wave out, which can make 6. A finished game is likewise
// noticed only between waves.
Routine ZombieSpawner::Waves() {
  InGameControllerBase* game = InGameControllerBase::Find();
  co_await WaitSeconds(waveDelay);
  while (true) {
    if (game && game->GameState() == GameState::Finished) co_return;
    if (ActiveZombiesCount() >= maxZombiesInScreenCount) {
      co_await WaitSeconds(waveDelay);
      continue;
    }
    int active = ActiveZombiesCount();
    creatures_trace::ZombieWave(++waves_, maxZombiesCount, active);
    for (int i = 0; i < maxZombiesCount; ++i) {
      // Read before Spawn, which clears the flag on success.
      bool first = isFirstZombie_;
      ZombieController* zombie = Spawn();
      // The wave waits while the first zombie is shown.
      if (first && zombie) co_await ShowFirstZombie(zombie);
      co_await WaitSeconds(spawnDelay);
    }
    co_await WaitSeconds(waveDelay);
  }
}

ZombieController* ZombieSpawner::Spawn() {
  if (spawnedPositions.empty()) {
    Log::Error("ZombieSpawner has no spawn positions");
    return nullptr;
  }
  Vec3 at = spawnedPositions[lastZombieIndex_];
  auto idle = std::find_if(zombies_.begin(), zombies_.end(),
                           [](const Ref<ZombieController>& z) { return z && !z->gameObject().activeSelf(); });
  ZombieController* zombie = idle != zombies_.end() ? idle->get() : nullptr;
  if (!zombie) {
    GameObject* made = zombiePrefab ? Instantiate(zombiePrefab, at, kIdentity) : nullptr;
    zombie = made ? made->GetComponent<ZombieController>() : nullptr;
    if (!zombie) {
      Log::Error("ZombieSpawner's template has no ZombieController");
      return nullptr;
    }
    made->name = "Zombie" + std::to_string(zombies_.size() + 1);
    zombies_.emplace_back(zombie);
  }
  // The position must be set first, because SetUp places the zombie near where it stands.
  zombie->transform().SetPosition(at);
  zombie->SetUp();
  // Reached only after a successful spawn, so a failure uses up neither the position nor the first
  // showing. With 3 positions the index runs 0, 1, 2, 0.
  lastZombieIndex_ = (lastZombieIndex_ + 1) % static_cast<int>(spawnedPositions.size());
  isFirstZombie_ = false;
  return zombie;
}

Routine ZombieSpawner::ShowFirstZombie(Ref<ZombieController> zombie) {
  if (firstZombieCamera) {
    if (auto* camera = firstZombieCamera->GetComponent<VirtualCamera>()) {
      camera->follow = &zombie->gameObject();
      camera->lookAt = &zombie->gameObject();
      camera->SnapToTarget();
    }
    firstZombieCamera->transform().SetPosition(zombie->transform().position());
    firstZombieCamera->SetActive(true);
  }
  creature_effects::PlaySound(zombieConfig);
  auto* user = FindObjectOfType<UserUnit>();
  Ref<PlayerMovement> movement = user ? user->GetComponent<PlayerMovement>() : nullptr;
  if (movement) movement->DisableInput = true;
  co_await WaitSeconds(delayToFinishShowFirstZombie);
  // Tested again because the camera may have gone during the wait.
  if (firstZombieCamera) firstZombieCamera->SetActive(false);
  if (movement) movement->DisableInput = false;
}

}  // namespace by
