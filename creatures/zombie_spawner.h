#pragma once
// Brings zombies in waves: after every wave delay, unless as many zombies as allowed are about already, a
// wave of zombies comes out of the spawn points in turn. The level's very first zombie is shown through a
// camera of its own while the player's movement input is blocked.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/resources.h"

namespace by {

class ZombieController;

class ZombieSpawner : public Behaviour {
 public:
  std::vector<Vec3> spawnedPositions;
  float waveDelay = 60;
  float spawnDelay = 1;
  TemplateRef zombiePrefab;
  int maxZombiesCount = 3;  // zombies per wave
  int maxZombiesInScreenCount = 4;
  Ref<GameObject> firstZombieCamera;  // a virtual camera
  float delayToFinishShowFirstZombie = 4;
  std::shared_ptr<Asset> zombieConfig;  // the first appearance's sound

  template <class D> static void Describe(D& d) {
    d("spawnedPositions", &ZombieSpawner::spawnedPositions);
    d("waveDelay", &ZombieSpawner::waveDelay);
    d("spawnDelay", &ZombieSpawner::spawnDelay);
    d("zombiePrefab", &ZombieSpawner::zombiePrefab);
    d("maxZombiesCount", &ZombieSpawner::maxZombiesCount);
    d("maxZombiesInScreenCount", &ZombieSpawner::maxZombiesInScreenCount);
    d("firstZombieCamera", &ZombieSpawner::firstZombieCamera);
    d("delayToFinishShowFirstZombie", &ZombieSpawner::delayToFinishShowFirstZombie);
    d("zombieConfig", &ZombieSpawner::zombieConfig);
  }

  const std::vector<Ref<ZombieController>>& Zombies() const { return zombies_; }
  int ActiveZombiesCount() const;
  int Waves() const { return waves_; }

 protected:
  void Start() override;

 private:
  Routine Waves();
  Routine ShowFirstZombie(Ref<ZombieController> zombie);
  ZombieController* Spawn();

  std::vector<Ref<ZombieController>> zombies_;
  int lastZombieIndex_ = 0;
  bool isFirstZombie_ = true;
  int waves_ = 0;
};

}  // namespace by
