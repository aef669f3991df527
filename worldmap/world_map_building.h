#pragma once
// A level's main building on the world map: the level's own main pattern, rebuilt block by block under
// the item anchor. Buildings of passed levels stand built; the others are switched off, their "not yet"
// timeline left standing at the scene's root.
#include <optional>

#include "core/level_info.h"
#include "platform/anim/animator.h"
#include "platform/anim/timeline.h"
#include "platform/core/event.h"

namespace by {

class WorldMapBuilding : public Behaviour {
 public:
  static constexpr float kShowSeconds = 0.6f;  // the blocks grow into place

  LevelInfoRef levelInfo;
  Ref<Animator> selfAnimator;  // optional, states "Show" and "Hide"
  Ref<GameObject> itemAnchor;  // this object when unset
  Ref<GameObject> timelinesRoot;
  Ref<PlayableDirector> activeTimeline;
  Ref<PlayableDirector> disabledTimeline;
  bool generateMoney = true;

  template <class D> static void Describe(D& d) {
    d("levelInfo", &WorldMapBuilding::levelInfo);
    d("selfAnimator", &WorldMapBuilding::selfAnimator);
    d("itemAnchor", &WorldMapBuilding::itemAnchor);
    d("timelinesRoot", &WorldMapBuilding::timelinesRoot);
    d("activeTimeline", &WorldMapBuilding::activeTimeline);
    d("disabledTimeline", &WorldMapBuilding::disabledTimeline);
    d("generateMoney", &WorldMapBuilding::generateMoney);
  }

  void SetLevelId(int id) { levelId_ = id; }
  int LevelId() const { return levelId_; }
  const LevelInfoRef& LevelInfo() const { return levelInfo; }
  // A level with a main pattern.
  bool IsExits() const;
  bool IsActive() const { return gameObject().activeSelf(); }
  bool GenerateMoney() const { return generateMoney; }
  // The centre of the built blocks; the item anchor before the first rebuild.
  Vec3 MiddlePosition() const;
  // Blocks standing under the item anchor.
  int BlockCount() const;

  void Rebuild();
  void Deactivate();
  // The reveal: the blocks grow from nothing (real time); Hide puts them back to nothing.
  void Show();
  void Hide();

  Event<WorldMapBuilding&> OnChange;

 protected:
  void Awake() override;

 private:
  Transform& Anchor() const;
  void SetTimelineMode(bool active);

  int levelId_ = 0;
  Vec3 timelineStartScale_{1};
  std::optional<Vec3> middlePosition_;
};

}  // namespace by
