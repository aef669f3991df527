#pragma once
// Unordered list of the live, active members of a kind (cameras, lights, renderers) so that per-frame
// systems need not walk the whole hierarchy. Members remember their slot for constant-time removal.
#include <vector>

namespace by {

template <class T>
class SceneList {
 public:
  void Add(T* item, int& slot) {
    if (slot >= 0) return;
    slot = static_cast<int>(items_.size());
    items_.push_back(item);
    slots_.push_back(&slot);
  }
  void Remove(int& slot) {
    if (slot < 0) return;
    size_t i = static_cast<size_t>(slot);
    items_[i] = items_.back();
    slots_[i] = slots_.back();
    *slots_[i] = static_cast<int>(i);
    items_.pop_back();
    slots_.pop_back();
    slot = -1;
  }
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
  std::vector<int*> slots_;
};

}  // namespace by
