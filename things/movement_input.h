#pragma once
// What a carrier's movement tells the holders it deals with: whether it is being steered right now.
// The character's movement behaviour implements it; units without one never count as moving.
namespace by {

class IMovementInput {
 public:
  virtual ~IMovementInput() = default;
  virtual bool HasInput() const = 0;
};

}  // namespace by
