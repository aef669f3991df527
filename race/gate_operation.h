#pragma once
// What a gate does to a carried stack of c blocks: how many blocks it adds (positive) or removes
// (negative). Results never go below zero, a division by zero or by a negative value leaves the stack as
// it is, and no gate grows a stack beyond `maxStack` (a stack already above it is not cut).
#include "platform/core/serialize.h"

namespace by {

enum class Operation { ToAdd = 0, ToSubtract = 1, Multiply = 2, Divide = 3 };

template <>
struct EnumNames<Operation> {
  static const std::vector<std::pair<Operation, const char*>>* Get() {
    static const std::vector<std::pair<Operation, const char*>> names = {{Operation::ToAdd, "ToAdd"},
        {Operation::ToSubtract, "ToSubtract"}, {Operation::Multiply, "Multiply"}, {Operation::Divide, "Divide"}};
    return &names;
  }
};

int GateChange(Operation operation, int variable, int carried, int maxStack);
// The gate's label: "+3", "-2", "*4", "/2".
const char* GateLabelFormat(Operation operation);

}  // namespace by
