// A solid field standing in a gap of a wall shuts the way; mining a column opens it for walkers.
#include "mining/mining_unit.h"
#include "mining/mining_zone_solid.h"
#include "mining_test_kit.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"

namespace by {
namespace {

// A floor of 16 x 16 and a wall across it along z = 0 with a gap of 3 at x -1.5 ... 1.5, which a field
// of three one-block columns fills.
const char* kWalledField = R"(
  {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [16, 1, 16]}]},
  {"name": "WallWest", "position": [-4.75, 1, 0], "components": [{"type": "BoxCollider", "size": [6.5, 2, 1]}]},
  {"name": "WallEast", "position": [4.75, 1, 0], "components": [{"type": "BoxCollider", "size": [6.5, 2, 1]}]},
  {"name": "Miner", "position": [0, 0, -1], "components": [{"type": "MiningUnit"}]},
  {"name": "Field", "components": [{"type": "MiningZoneSolid", "dropRadius": 1,
    "spawnPoints": [[-1, 0, 0], [0, 0, 0], [1, 0, 0]],
    "levelsGenerationDatas": [{"ThingsDatas": [{"ThingConfig": "Things/Stone", "Weight": 1}]}]}]},
  {"name": "Walker", "position": [0, 0, -5], "components": [{"type": "NavMeshAgent", "speed": 4}]})";

struct WalledField : test::MiningTest {};

TEST_F(WalledField, MiningAColumnOpensTheWayThroughTheField) {
  Load(kWalledField);
  // The columns stand from the field's start; the next frame carves them.
  w.Step(2);
  auto* field = Get<MiningZoneSolid>("Field");
  auto* agent = Get<NavMeshAgent>("Walker");
  NavMeshPath path;
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path));
  EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
  w.Step(30);
  test::ExpectNear(agent->transform().position(), {0, 0, -5}, 0);

  // The middle column, nearest the miner, goes with one hit.
  ASSERT_TRUE(field->Mine(*Get<MiningUnit>("Miner"), 1, 2).Successes);
  EXPECT_EQ(field->ColumnHeight(1), 0);
  w.Step(2);
  ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path));
  for (const Vec3& c : path.corners) EXPECT_NEAR(c.x, 0, 0.2f);
  // The waiting walker takes the new way by itself.
  w.StepSeconds(4);
  EXPECT_TRUE(agent->arrived());
  EXPECT_NEAR(agent->transform().position().z, 5, 0.01f);
  // Its one complaint came before the column was mined.
  ASSERT_EQ(w.Errors().size(), 1u);
  EXPECT_EQ(w.Errors()[0], "NavMeshAgent 'Walker' can't reach (0.00, 0.00, 5.00) and stands still");
}

}  // namespace
}  // namespace by
