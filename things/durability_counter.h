#pragma once
// What wears out under use: the durability a destroyable spawner lowers with every thing it gives. The
// mining zones' durability behaviour implements it (setting a new value raises its change event).
namespace by {

class IDurability {
 public:
  virtual ~IDurability() = default;
  virtual int CurrentDurability() const = 0;
  virtual void SetCurrentDurability(int value) = 0;
};

}  // namespace by
