/*
 * Flies things to a pose in a new owner's local space, with one task for each thing in flight.
 * MoveToNewOwner records the starting pose and queues the task; LateUpdate drops tasks that lost
 * their thing or owner, advances the rest and completes those that have arrived. A thing has no
 * parent during the flight, and Complete attaches it and sets the exact local pose. FlyOrPlace
 * gives that same end pose immediately when there is no manager.
 */
#include "things/things_position_manager.h"

#include <algorithm>

#include "platform/anim/tweens.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"

namespace by {

BY_COMPONENT(ThingsPositionManager);

namespace {
constexpr float kMinFlyTime = 0.1f;

// Normalised linear blend of rotations along the shorter way.
Quat Nlerp(Quat a, Quat b, float t) {
  // q and -q are the same rotation, so flipping one end changes only the path of the blend.
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(a * (1 - t) + b * t);
}
}  // namespace

void ThingsPositionManager::MoveToNewOwner(const ThingPtr& target, Transform* newOwner, Vec3 localPosition,
                                           Vec3 localRotation, std::optional<Vec3> localScale,
                                           std::optional<float> customFlyTime, bool punchOnEnd) {
  if (!target) return;
  // A new order replaces a flight under way, and Begin then starts from wherever the thing is now.
  std::erase_if(tasks, [&](const Task& t) { return t.Target == target; });
  Task task;
  task.Target = target;
  task.NewOwner = newOwner ? &newOwner->gameObject() : nullptr;
  // NewOwner reads null once the owner is destroyed; this flag tells that case from a flight that
  // had no owner to begin with.
  task.hasOwner = newOwner != nullptr;
  task.LocalPosition = localPosition;
  task.LocalRotation = localRotation;
  task.localRotationQuat = Euler(localRotation);
  task.LocalScale = localScale.value_or(Vec3(1));
  // The lower limit also keeps Advance from dividing by zero: a requested time of 0 becomes 0.1 s.
  task.FlyTime = std::max(customFlyTime.value_or(defaultFlyTime), kMinFlyTime);
  task.PunchOnEnd = punchOnEnd;
  task.YCurve = yCurve;
  Begin(task);
  tasks.push_back(std::move(task));
}

bool ThingsPositionManager::Contains(const Thing* target) const {
  return std::any_of(tasks.begin(), tasks.end(), [&](const Task& t) { return t.Target.get() == target; });
}

void ThingsPositionManager::Begin(Task& task) {
  Thing& thing = *task.Target;
  // A landing punch still playing would fight the flight over the scale; it ends at the stored one.
  if (Transform* t = thing.GetTransform()) Tweens::Get().Kill(*t, true);
  // Detached before the start values are read, so the local scale taken below is relative to no
  // parent, as it will be throughout the flight.
  thing.SetParent(nullptr);
  task.factor = 0;
  task.startPosition = thing.Position();
  task.startRotation = thing.Rotation();
  task.startScale = thing.LocalScale();
}

void ThingsPositionManager::LateUpdate() {
  // A holder destroyed mid-flight leaves its thing with nobody to hold it: the visual goes back to the pool.
  std::vector<ThingPtr> orphans;
  for (auto& task : tasks)
    if (task.hasOwner && !task.NewOwner) orphans.push_back(task.Target);
  // Has to come before Advance, which uses the thing's transform without a null check.
  std::erase_if(tasks, [](const Task& t) { return t.Target->IsDestroyed() || (t.hasOwner && !t.NewOwner); });
  // Destroyed after the list is cleaned, because Destroy calls listeners and they could start or
  // query flights here.
  for (auto& thing : orphans) thing->Destroy();
  float dt = Time::deltaTime();
  for (auto& task : tasks) Advance(task, dt);
  // Finished flights leave the list before they complete, so nothing a landing does can disturb the walk.
  std::vector<Task> done;
  for (auto it = tasks.begin(); it != tasks.end();) {
    if (it->factor >= 1) {
      done.push_back(std::move(*it));
      it = tasks.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& task : done) Complete(task);
}

Vec3 ThingsPositionManager::Destination(const Task& task) {
  // Without an owner LocalPosition is taken as a world position.
  return task.NewOwner ? task.NewOwner->transform().TransformPoint(task.LocalPosition) : task.LocalPosition;
}

Quat ThingsPositionManager::DestinationRotation(const Task& task) {
  Quat owner = task.NewOwner ? task.NewOwner->transform().rotation() : kIdentity;
  return task.localRotationQuat * owner;
}

void ThingsPositionManager::Advance(Task& task, float dt) {
  // With a FlyTime of 0.5 and a dt of 0.1 the factor grows by 0.2 a frame; the clamp stops a long
  // frame from overshooting.
  task.factor = Clamp01(task.factor + dt / task.FlyTime);
  float f = task.factor;
  Thing& thing = *task.Target;
  Vec3 destination = Destination(task);
  // The destination is computed anew each frame, so a moving owner is followed. The curve adds
  // height to the straight line: from y 0 to y 1, halfway with a curve value of 2, the thing is at
  // 0.5 + 2 = 2.5.
  thing.SetPosition(task.startPosition + (destination - task.startPosition) * f + Vec3(0, task.YCurve.Evaluate(f), 0));
  // Goes to the transform directly, because Thing::SetLocalScale would store each in-between scale
  // as the thing's own.
  thing.GetTransform()->SetLocalScale(task.startScale + (task.LocalScale - task.startScale) * f);
  thing.SetRotation(Nlerp(task.startRotation, DestinationRotation(task), f));
}

void ThingsPositionManager::Complete(Task& task) {
  Place(*task.Target, task.NewOwner ? &task.NewOwner->transform() : nullptr, task.LocalPosition, task.LocalRotation,
        task.LocalScale);
  // Comes after Place, which stores the final scale that the punch starts from.
  if (task.PunchOnEnd) task.Target->PlayPunchTween();
}

void ThingsPositionManager::Place(Thing& thing, Transform* owner, Vec3 localPosition, Vec3 localRotation,
                                  Vec3 localScale) {
  // Parent first: attaching keeps the world placement and would rewrite local values set earlier.
  thing.SetParent(owner);
  thing.SetLocalPosition(localPosition);
  thing.SetLocalScale(localScale);
  thing.SetLocalRotation(Euler(localRotation));
}

void ThingsPositionManager::FlyOrPlace(ThingsPositionManager* manager, const ThingPtr& target, Transform* newOwner,
                                       Vec3 localPosition, Vec3 localRotation, Vec3 localScale,
                                       std::optional<float> customFlyTime, bool punchOnEnd) {
  // Direct placement ignores the flight time and plays no punch.
  if (manager)
    manager->MoveToNewOwner(target, newOwner, localPosition, localRotation, localScale, customFlyTime, punchOnEnd);
  else if (target)
    Place(*target, newOwner, localPosition, localRotation, localScale);
}

}  // namespace by
