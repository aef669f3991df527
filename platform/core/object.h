#pragma once
// Base of everything a scene owns, and the checked handle that reads as null once its object is destroyed.
#include <memory>
#include <string>
#include <type_traits>

namespace by {

class Object {
 public:
  Object() : life_(std::make_shared<char>(0)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // False from the moment Destroy is called, though the memory lives to the end of the frame.
  bool IsAlive() const { return life_ != nullptr; }
  std::weak_ptr<char> LifeToken() const { return life_; }

 private:
  friend class GameObject;
  friend class World;
  void EndLife() { life_.reset(); }

 public:

 private:
  std::shared_ptr<char> life_;
};

// A handle kept across frames. Converts to a raw pointer for use within a frame.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p) {
    if (p) token_ = static_cast<const Object*>(p)->LifeToken();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(o.get()) {}

  T* get() const { return ptr_ && !token_.expired() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  // True when the handle was set, whether or not its object still exists.
  bool WasSet() const { return ptr_ != nullptr; }
  void reset() { *this = Ref(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> token_;
};

template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
  return Ref<T>(dynamic_cast<T*>(r.get()));
}

}  // namespace by
