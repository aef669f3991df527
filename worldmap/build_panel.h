#pragma once
// The world map's build button: completes the map's place in the level sequence when the map being shown
// is that place, and loads the next level (a visit from a building level goes back to it).
#include "platform/anim/animator.h"
#include "sound/sound_event_receiver.h"

namespace by {

class BuildPanel : public Behaviour {
 public:
  Ref<Animator> showBuildButtonAnimator;  // optional, state "Show"
  Ref<GameObject> buildButton;            // shown by ShowBuildButton
  Ref<SoundEventReceiver> soundReceiver;
  std::shared_ptr<Asset> soundConfig;

  template <class D> static void Describe(D& d) {
    d("showBuildButtonAnimator", &BuildPanel::showBuildButtonAnimator);
    d("buildButton", &BuildPanel::buildButton);
    d("soundReceiver", &BuildPanel::soundReceiver);
    d("soundConfig", &BuildPanel::soundConfig);
  }
  template <class M> static void Methods(M& m) { m("LoadNextLevel", &BuildPanel::LoadNextLevel); }

  void ShowBuildButton();
  void LoadNextLevel();
};

}  // namespace by
