#pragma once
// One block of one kind. A plain object held by exactly one holder at a time; it owns one pooled visual
// that holders reparent and move, and that goes back to the pool when the thing is destroyed.
#include <memory>

#include "core/thing_config.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"

namespace by {

class Thing : public std::enable_shared_from_this<Thing> {
  struct Key {};

 public:
  // The constructor: creates the visual for `state` at the world pose, with no parent.
  static ThingPtr Create(ThingConfigPtr config, Vec3 position, Quat rotation,
                         ThingState state = ThingState::Default);
  Thing(Key, ThingConfigPtr config, ThingState state);
  Thing(const Thing&) = delete;
  Thing& operator=(const Thing&) = delete;

  const ThingConfigPtr& Config() const { return config_; }
  by::ThingType* ThingType() const { return config_ ? config_->ThingType.get() : nullptr; }
  by::ThingColor* ThingColor() const { return config_ ? config_->ThingColor.get() : nullptr; }

  // The visual is gone: destroyed by the engine (with its scene), or handed back to the pool by Destroy,
  // after which it may already serve another thing.
  bool IsDestroyed() const { return !visual_; }
  GameObject* Visual() const { return visual_.get(); }
  Transform* GetTransform() const;

  ThingState State() const { return state_; }
  // A different state swaps the visual in place; the same state keeps it.
  void SetState(ThingState state);

  // Listeners are told at once; the visual goes back to the pool now, or after `delay` game seconds.
  void Destroy(float delay = 0);
  Event<Thing*> OnBeforeDestroy;

  Vec3 Position() const;
  void SetPosition(Vec3 p);
  Quat Rotation() const;
  void SetRotation(Quat q);
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 p);
  Quat LocalRotation() const;
  void SetLocalRotation(Quat q);
  // Reads the visual's scale; setting stores the scale the thing keeps in its holder.
  Vec3 LocalScale() const;
  void SetLocalScale(Vec3 s);
  // Keeps the world placement.
  void SetParent(Transform* parent);

  // A scale punch from the stored scale: holders play it when a thing lands.
  void PlayPunchTween();
  // Grows from nothing to the stored scale, then punches: producers play it for a new thing.
  void PlayCreationTween();

  // Same type and same colour.
  bool IsEqualThing(const Thing* other) const;
  bool IsEqualThing(const ThingConfig* other) const;

 private:
  void SwapVisual(Vec3 position, Quat rotation, Vec3 scale);
  void ReleaseVisual();
  static Routine ReleaseAfter(ThingPtr thing, float delay);
  const TemplateRef& PrefabFor(ThingState state) const;

  ThingConfigPtr config_;
  ThingState state_;
  Ref<GameObject> visual_;
  Vec3 localScale_{1};
};

}  // namespace by
