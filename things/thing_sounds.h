#pragma once
// What holders ask of a character's sounds: the pick-up of a thing and a thing thrown away. The
// character's sound controller implements it; units without one stay silent.
namespace by {

class IThingSounds {
 public:
  virtual ~IThingSounds() = default;
  virtual void PlayPickItem() = 0;
  virtual void PlayDropToTrash() = 0;
};

}  // namespace by
