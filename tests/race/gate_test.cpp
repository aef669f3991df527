/*
 * Checks gates on two levels: first the arithmetic of GateChange alone, from a table of operations
 * and stacks, then whole gates that racers walk through in a loaded level. In the level tests Gate
 * builds the object, blocks are given before the walk, and the result is read from the backpack's
 * count. A gate that has changed a stack is gone afterwards, so the order in which racers pass
 * matters.
 */
#include "race/gate_controller.h"

#include "race/gate_operation.h"
#include "race_kit.h"

namespace by {
namespace {

using test::Racer;
using test::RaceGround;

// The expected change is the signed difference to the carried count, not the new stack:
// multiplying 4 by 3 gives 12, so the change is 8.
struct GateCase {
  Operation op;
  int variable, carried, cap, change;
};

// The cap limits the result, not the change: 200 times 10 would be 2000, is held at 300 and so
// adds 100. The largest rows have products beyond the range of int.
TEST(GateChanges, EachOperationNeverBelowZeroNeverDividingByZeroAndCapped) {
  const GateCase cases[] = {
      {Operation::ToAdd, 3, 2, 300, 3},
      {Operation::ToAdd, -5, 2, 300, -2},        // a negative addition stops at zero
      {Operation::ToSubtract, 2, 5, 300, -2},
      {Operation::ToSubtract, 9, 5, 300, -5},    // no negative stack
      {Operation::Multiply, 3, 4, 300, 8},
      {Operation::Multiply, 0, 4, 300, -4},
      {Operation::Multiply, -2, 4, 300, -4},
      {Operation::Multiply, 10, 200, 300, 100},  // capped
      {Operation::Multiply, 1000000, 100000, 300, 0},  // a stack above the cap is not cut, nor wraps round
      {Operation::Multiply, 2147483647, 3, 300, 297},
      {Operation::Divide, 2, 7, 300, -4},        // 7 / 2 = 3
      {Operation::Divide, 5, 3, 300, -3},        // fewer than the divisor: all of them
      {Operation::Divide, 0, 6, 300, 0},         // never a division by zero
      {Operation::Divide, -2, 6, 300, 0},
      {Operation::ToAdd, 5, 0, 300, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(GateLabelFormat(c.op)) + " " + std::to_string(c.variable) + " on " + std::to_string(c.carried));
    EXPECT_EQ(GateChange(c.op, c.variable, c.carried, c.cap), c.change);
  }
}

// The trigger is 3 wide along x but only 0.5 deep along z, so racers must cross it walking along
// z.
std::string Gate(const std::string& name, const std::string& op, int variable, Vec3 at) {
  auto f = [](float v) { return std::to_string(v); };
  return R"({"name": ")" + name + R"(", "position": [)" + f(at.x) + "," + f(at.y) + "," + f(at.z) +
         R"(], "components": [{"type": "GateController", "currentOperation": ")" + op + R"(", "variable": )" +
         std::to_string(variable) + R"(}, {"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [3, 2, 0.5]}]})";
}

TEST_F(RaceGround, AGateChangesTheStackOnceAndWaitsForARacerWithBlocks) {
  // All three share x -8, with the gate at z -6 between the racers, so each walks towards it from
  // its own side.
  Load(Racer("Empty", "Stone", {-8, 0, -8}) + "," + Racer("Carrier", "Logs", {-8, 0, -3}) + "," +
       Gate("Times", "Multiply", 3, {-8, 0, -6}));
  auto* gate = w.Find("Times")->GetComponent<GateController>();
  EXPECT_EQ(gate->Label(), "*3");
  Walk("Empty", {0, 0, 1}, 1);  // through the gate with nothing
  EXPECT_TRUE(w.Find("Times"));
  EXPECT_TRUE(Pack("Empty")->IsEmpty());
  Give("Carrier", "Logs", 4);
  Walk("Carrier", {0, 0, -1}, 1.5);
  // 4 times 3 is 12, and the gate disappears after this use. The added blocks must be of the
  // carrier's own kind.
  EXPECT_EQ(Pack("Carrier")->Count(), 12);
  EXPECT_FALSE(w.Find("Times"));
  for (auto& t : Pack("Carrier")->MyThings()) EXPECT_EQ(t->Config()->name, "Logs");
}

TEST_F(RaceGround, AMultiplyingGateFillsTheBackpackAtMost) {
  Load(Racer("Carrier", "Logs", {-8, 0, -3}) + "," + Gate("Times", "Multiply", 10, {-8, 0, -6}));
  // The capacity is read from the backpack because it decides the result: 5 times 10 is 50, unless
  // fewer fit.
  int capacity = Pack("Carrier")->MaxThingsCount();
  Give("Carrier", "Logs", 5);
  Walk("Carrier", {0, 0, -1}, 1.5);
  EXPECT_EQ(Pack("Carrier")->Count(), std::min(50, capacity));
}

}  // namespace
}  // namespace by
