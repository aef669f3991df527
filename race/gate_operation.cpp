/*
 * Turns a gate's operation and number into the change it makes to a carried stack, and supplies
 * the label text in which {0} stands for the number.
 */
#include "race/gate_operation.h"

#include <algorithm>
#include <cstdint>

namespace by {

namespace {

int64_t Target(Operation operation, int64_t variable, int64_t carried) {
  switch (operation) {
    case Operation::ToAdd: return carried + variable;
    case Operation::ToSubtract: return carried - variable;
    case Operation::Multiply: return carried * variable;
    case Operation::Divide:
      if (variable <= 0) return carried;
      return carried >= variable ? carried / variable : 0;
  }
  return carried;
}

}  // namespace

// Returns the difference, not the new size: 8 blocks times 3 with a limit of 20 gives 24, capped
// to 20, so 12.
int GateChange(Operation operation, int variable, int carried, int maxStack) {
  carried = std::max(carried, 0);
  // In 64 bits: a large stack times a large factor must not wrap round before it is capped.
  int64_t target = std::max<int64_t>(Target(operation, variable, carried), 0);
  // The limit holds back growth only: 30 blocks plus 5 with a limit of 20 stay 30, a change of 0.
  if (target > carried) target = std::min<int64_t>(target, std::max(maxStack, carried));
  return static_cast<int>(target - carried);
}

const char* GateLabelFormat(Operation operation) {
  switch (operation) {
    case Operation::ToAdd: return "+{0}";
    case Operation::ToSubtract: return "-{0}";
    case Operation::Multiply: return "*{0}";
    case Operation::Divide: return "/{0}";
  }
  return "{0}";
}

}  // namespace by
