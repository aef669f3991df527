#pragma once
// A field of stacked blocks: one column per spawn point, one layer per generation table (bottom first).
// A hit takes the top block of the column nearest to the unit and drops it; the field only shrinks. What
// survives a reload is each column's height; the kinds are drawn anew. Its save entry is keyed by its
// object's name. (The saver's change event is SavableObjectBase::OnChange; OnChange() is the zone's.)
#include <string>
#include <vector>

#include "core/savable_object_base.h"
#include "core/save_records.h"
#include "mining/i_mining_zone.h"
#include "mining/level_generation_data.h"
#include "platform/core/resources.h"
#include "things/thing.h"

namespace by {

class DropItemController;

class MiningZoneSolid : public SavableObjectBase, public IMiningZone {
 public:
  using LevelGenerationData = by::LevelGenerationData;
  static constexpr float kPickUpLock = 0.5f;
  static constexpr float kLandingHeight = 0.5f;  // world height where mined blocks land
  static constexpr float kTriggerMargin = 4;

  struct Block {
    Vec3 Position{0};  // world
    ThingPtr Thing;
    Ref<GameObject> CollisionObject;  // bottom layer only
  };

  std::vector<LevelGenerationData> levelsGenerationDatas;  // bottom layer first
  float dropRadius = 1;  // half-width of the square in which mined blocks land
  TemplateRef collisionObjectPrefab;  // the solid obstacle under each bottom block; built when unset
  std::vector<Vec3> spawnPoints;  // world; a spawn-zone component on the object replaces them

  template <class D> static void Describe(D& d) {
    d("levelsGenerationDatas", &MiningZoneSolid::levelsGenerationDatas);
    d("dropRadius", &MiningZoneSolid::dropRadius);
    d("collisionObjectPrefab", &MiningZoneSolid::collisionObjectPrefab);
    d("spawnPoints", &MiningZoneSolid::spawnPoints);
  }

  const std::vector<std::vector<Block>>& Blocks() const { return blocks_; }
  bool HasBlocks() const { return hasBlocks_; }
  // Blocks standing in one column, over all layers.
  int ColumnHeight(size_t column) const;

  bool CanMine() const override { return true; }
  GameObject& ZoneObject() const override { return gameObject(); }
  Event<IMiningZone*>& OnChange() override { return onChange_; }
  const std::vector<ThingConfigPtr>& AvailableThings() const override { return availableThings_; }
  bool IsDestroyed() const override { return !IsAlive(); }
  IMiningZone* GetClosestZone(Vec3) override { return this; }
  MiningResult Mine(MiningUnit& forUnit, int multiplier, float miningRange) override;
  NearestBlock GetNearest(const MiningUnit& forUnit, float maxDistance) override;
  // Blocks are only ever mined: nothing is taken, and the full count is reported as taken.
  int RemoveCount(const MiningUnit&, const ThingConfig*, int maxCount) override { return maxCount; }

  // Replaces the field with freshly drawn blocks in every cell.
  void Generate();

  // ---- saving ----
  std::string GetSaveName() const override { return gameObject().name; }
  void Load() override;
  void UpdateSavableData() override;
  MiningZoneSolidSaveData GetSaveData() const;
  // Rebuilds the saved column heights with new kinds. No entry: nothing happens (a fresh field is
  // generated at start). An entry whose length is not the number of columns is logged and ignored.
  void LoadSaveData(const MiningZoneSolidSaveData* record);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void DestroyBlocks();
  void PlaceBlock(size_t layer, size_t column);
  void Finish();
  void UpdateTrigger();
  // The column whose bottom block is nearest within maxDistance, or -1.
  int NearestColumn(Vec3 from, float maxDistance) const;
  void Drop(const ThingPtr& thing, Vec3 cell);

  std::vector<std::vector<Block>> blocks_;
  bool hasBlocks_ = false;
  Ref<DropItemController> dropItemController_;
  Event<IMiningZone*> onChange_;
  std::vector<ThingConfigPtr> availableThings_;
};

}  // namespace by
