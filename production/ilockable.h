#pragma once
// Buildings that the quests lock (nothing is accepted) or hide until the player gets to them.
namespace by {

class ILockable {
 public:
  virtual ~ILockable() = default;
  virtual bool IsLocked() const = 0;
  virtual void SetIsLocked(bool value) = 0;
  virtual bool IsHideaded() const = 0;
  virtual void SetIsHideaded(bool value) = 0;
};

}  // namespace by
