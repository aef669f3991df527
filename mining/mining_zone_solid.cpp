/*
 * Builds a grid of cells indexed by layer and then column, and empties it hit by hit. Awake fixes
 * the columns and sizes the grid; after that the cells are filled either from a saved record or by
 * Generate, both going through PlaceBlock and ending in Finish. Mining and the nearest-block query
 * share NearestColumn, which looks at the bottom layer alone. Saving reduces the grid to one
 * height per column.
 */
#include "mining/mining_zone_solid.h"

#include <algorithm>
#include <limits>

#include "core/game.h"
#include "core/saves_controller.h"
#include "mining/mining_unit.h"
#include "mining/spawn_zone.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/physics/colliders.h"
#include "things/drop_item_controller.h"
#include "things/scene_lookup.h"

namespace by {

BY_COMPONENT(MiningZoneSolid);

namespace {

// The obstacle a field builds for itself when none is given: solid to the character, and cut out of the
// walkable mesh so that walkers path around the column.
TemplateRef BuiltCollisionTemplate() {
  // Built on the first call and then shared by the fields that have no template of their own.
  static const TemplateRef made = std::make_shared<Template>(
      "BlockCollide", json{{"name", "BlockCollide"},
                           {"components", json::array({{{"type", "BoxCollider"}},
                                                       {{"type", "NavMeshObstacle"}, {"carving", true}}})}});
  return made;
}

}  // namespace

void MiningZoneSolid::Awake() {
  SavableObjectBase::Awake();
  for (auto& layer : levelsGenerationDatas) layer.ComputeRanges();
  if (auto* provider = GetComponent<ISpawnZone>()) spawnPoints = provider->GetSpawnZones();
  DestroyBlocks();
  // Must follow the spawn-zone lookup: the loops that place blocks run over spawnPoints and index
  // these cells by column, so the two sizes have to agree.
  blocks_.assign(levelsGenerationDatas.size(), std::vector<Block>(spawnPoints.size()));
  if (!collisionObjectPrefab) collisionObjectPrefab = BuiltCollisionTemplate();
  FindSceneService(dropItemController_);
}

void MiningZoneSolid::Start() {
  SavableObjectBase::Start();
  // A field restored from a save before this point has set the flag, and generating here would
  // replace it.
  if (!hasBlocks_) Generate();
}

int MiningZoneSolid::ColumnHeight(size_t column) const {
  int n = 0;
  for (auto& layer : blocks_)
    if (column < layer.size() && layer[column].Thing) ++n;
  return n;
}

void MiningZoneSolid::DestroyBlocks() {
  // Cells are cleared but the grid keeps its size, so it can be refilled straight away.
  for (auto& layer : blocks_)
    for (auto& cell : layer) {
      if (cell.Thing) cell.Thing->Destroy();
      if (cell.CollisionObject) World::Get().Destroy(cell.CollisionObject.get());
      cell = Block{};
    }
  availableThings_.clear();
}

void MiningZoneSolid::PlaceBlock(size_t layer, size_t column) {
  ThingConfigPtr kind = levelsGenerationDatas[layer].RandomThing();
  if (!kind) return;
  // Blocks are stacked one unit apart with the lowest centre half a unit above the spawn point:
  // for a point at height 0 the centres lie at 0.5, 1.5 and 2.5.
  Vec3 at = spawnPoints[column] + Vec3(0, layer + 0.5f, 0);
  Block& cell = blocks_[layer][column];
  cell.Position = at;
  cell.Thing = kind->CrateOne(at, kIdentity);
  cell.Thing->SetParent(&transform());
  if (layer == 0) {
    GameObject* obstacle = World::Get().Instantiate(collisionObjectPrefab, at, kIdentity, &transform());
    if (obstacle) obstacle->SetActive(true);
    cell.CollisionObject = obstacle;
  }
  // Lists a kind once, however many cells hold it. Mining does not shorten the list; only
  // DestroyBlocks empties it.
  if (std::find(availableThings_.begin(), availableThings_.end(), kind) == availableThings_.end())
    availableThings_.push_back(kind);
}

void MiningZoneSolid::Generate() {
  DestroyBlocks();
  for (size_t layer = 0; layer < blocks_.size(); ++layer)
    for (size_t column = 0; column < spawnPoints.size(); ++column) PlaceBlock(layer, column);
  Finish();
}

void MiningZoneSolid::Finish() {
  UpdateTrigger();
  // Set even when the saved heights were all zero, so Start does not refill a field that was mined
  // out.
  hasBlocks_ = true;
}

// The trigger through which units find the field: the box around its columns and its own origin, grown
// by the margin. Columns count where they stand, whether or not a block is left in them.
void MiningZoneSolid::UpdateTrigger() {
  if (blocks_.empty() || spawnPoints.empty()) return;
  auto* trigger = GetOrAddComponent<BoxCollider>(&gameObject());
  trigger->isTrigger = true;
  // Zero is the field's own origin in local space, so starting there keeps the origin inside the
  // box. With columns at local x 2 and 5, the range is 0 to 5, the centre 2.5 and the size 5 + 4 =
  // 9, which leaves 2 units of margin on each side.
  Vec3 lo{0}, hi{0};
  for (Vec3 point : spawnPoints) {
    Vec3 local = transform().InverseTransformPoint(point + Vec3(0, 0.5f, 0));
    lo = glm::min(lo, local);
    hi = glm::max(hi, local);
  }
  trigger->center = (lo + hi) * 0.5f;
  trigger->size = (hi - lo) + Vec3(kTriggerMargin);
}

int MiningZoneSolid::NearestColumn(Vec3 from, float maxDistance) const {
  if (blocks_.empty()) return -1;
  int best = -1;
  float bestDistance = maxDistance * maxDistance;
  const auto& bottom = blocks_.front();
  for (size_t column = 0; column < bottom.size(); ++column) {
    // Columns are mined from the top, so the bottom block goes last, and its absence rules the
    // column out.
    if (!bottom[column].Thing) continue;
    float d = SqrDistance(bottom[column].Position, from);
    // Strictly less, on squared distances: with a maxDistance of 2 the limit is 4, and a block
    // exactly 2 away is not found. On a tie the lower column index wins.
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(column);
    }
  }
  return best;
}

NearestBlock MiningZoneSolid::GetNearest(const MiningUnit& forUnit, float maxDistance) {
  int column = NearestColumn(forUnit.transform().position(), maxDistance);
  if (column < 0) return NearestBlock::Empty();
  // Position and kind come from the bottom block, while Mine takes the topmost one.
  const Block& bottom = blocks_.front()[column];
  return {true, bottom.Position, bottom.Thing->Config()};
}

MiningResult MiningZoneSolid::Mine(MiningUnit& forUnit, int multiplier, float miningRange) {
  int column = NearestColumn(forUnit.transform().position(), miningRange);
  if (column < 0) return MiningResult::Empty();
  Block* cell = nullptr;
  // The test reads the index before lowering it, so three layers are visited as 2, 1, 0 and the
  // unsigned counter never goes below zero inside the body.
  for (size_t layer = blocks_.size(); layer-- > 0 && !cell;)
    if (blocks_[layer][column].Thing) cell = &blocks_[layer][column];
  if (!cell) {
    Log::Error("Something wrong? miss blok");
    return MiningResult::Empty();
  }
  // Only bottom cells hold an obstacle, so the column stays solid until its last block is taken.
  if (cell->CollisionObject) World::Get().Destroy(cell->CollisionObject.get());
  // Both are copied out because the cell is reset before the drop needs them.
  ThingPtr thing = cell->Thing;
  Vec3 at = cell->Position;
  *cell = Block{};
  Drop(thing, at);
  // Starts at 1 because the mined block itself is already dropped: a multiplier of 3 adds two new
  // ones of the same kind.
  for (int i = 1; i < multiplier; ++i) Drop(thing->Config()->CrateOne(thing->Position(), kIdentity), at);
  // The qualifier is needed, since a plain OnChange would name this class's own function, which
  // hides the base's event.
  SavableObjectBase::OnChange.SafeInvoke();
  return {true, 1, thing->Position(), thing->Config()};
}

void MiningZoneSolid::Drop(const ThingPtr& thing, Vec3 cell) {
  // The two axes are drawn separately: with dropRadius 1, a block from x = 4 lands between 3 and
  // 5, whatever its z.
  float x = Random::Range(-1.0f, 1.0f), z = Random::Range(-1.0f, 1.0f);
  Vec3 spot{cell.x + x * dropRadius, kLandingHeight, cell.z + z * dropRadius};
  if (auto* ground = FindSceneService(dropItemController_))
    ground->AddItem(thing, spot, kPickUpLock);
  else
    thing->Destroy();  // nowhere to drop it: no visual is left behind
}

MiningZoneSolidSaveData MiningZoneSolid::GetSaveData() const {
  MiningZoneSolidSaveData data;
  // Heights are stored as bytes, capped at 255 because a height of 256 would otherwise wrap to 0.
  for (size_t column = 0; column < spawnPoints.size(); ++column)
    data.Indexes->push_back(static_cast<uint8_t>(std::min(ColumnHeight(column), 255)));
  return data;
}

void MiningZoneSolid::Load() {
  LoadSaveData(FindEntry(Game::SavesController().ActiveSaveData().MiningZonesSolid, GetSaveName()));
}

void MiningZoneSolid::UpdateSavableData() {
  Game::SavesController().ActiveSaveData().AddMiningZoneSolid(GetSaveName(), GetSaveData());
}

void MiningZoneSolid::LoadSaveData(const MiningZoneSolidSaveData* record) {
  if (!record) return;
  if (!record->Indexes || record->Indexes->size() != spawnPoints.size()) {
    Log::Error("Can't load different count!");
    return;
  }
  // Comes after the checks, so a rejected record leaves the present blocks untouched.
  DestroyBlocks();
  for (size_t column = 0; column < spawnPoints.size(); ++column) {
    // A height above the layers this field has (a changed table) keeps what fits.
    size_t height = std::min<size_t>((*record->Indexes)[column], blocks_.size());
    // Filling from the bottom matches how mining empties a column: a saved height of 2 restores
    // layers 0 and 1.
    for (size_t layer = 0; layer < height; ++layer) PlaceBlock(layer, column);
  }
  Finish();
}

}  // namespace by
