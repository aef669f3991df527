#pragma once
// The settings panel's two switches, music and sound effects: each knob rests on its on or off anchor
// and its icon shows the state of the player's game settings.
#include "platform/anim/tween.h"
#include "platform/core/behaviour.h"
#include "platform/ui/rect_transform.h"
#include "sound/sound_event_config.h"
#include "sound/sound_event_receiver.h"

namespace by {

// One switch: the knob moves between two anchors that share its parent.
struct SettingsSwitch {
  Ref<RectTransform> buttonTransform;
  Ref<RectTransform> onAnchor;
  Ref<RectTransform> offAnchor;
  Ref<GameObject> activeIcon;
  Ref<GameObject> inactiveIcon;

  template <class D> static void Describe(D& d) {
    d("buttonTransform", &SettingsSwitch::buttonTransform);
    d("onAnchor", &SettingsSwitch::onAnchor);
    d("offAnchor", &SettingsSwitch::offAnchor);
    d("activeIcon", &SettingsSwitch::activeIcon);
    d("inactiveIcon", &SettingsSwitch::inactiveIcon);
  }
};

class SettingsBlock : public Behaviour {
 public:
  SettingsSwitch music;
  SettingsSwitch effects;
  float transitionTime = 0.5f;  // real seconds of a knob's move
  SoundEventPtr onConfig;
  SoundEventPtr offConfig;
  Ref<SoundEventReceiver> soundReceiver;  // unset: the interface's

  template <class D> static void Describe(D& d) {
    d("music", &SettingsBlock::music);
    d("effects", &SettingsBlock::effects);
    d("transitionTime", &SettingsBlock::transitionTime);
    d("onConfig", &SettingsBlock::onConfig);
    d("offConfig", &SettingsBlock::offConfig);
    d("soundReceiver", &SettingsBlock::soundReceiver);
  }
  template <class M> static void Methods(M& m) {
    m("ChangeMusicState", &SettingsBlock::ChangeMusicState);
    m("ChangeSFXState", &SettingsBlock::ChangeSFXState);
  }

  // Both knobs jump to where the settings stand.
  void Activate();
  void ChangeMusicState();
  void ChangeSFXState();

 private:
  void Switched(SettingsSwitch& s, Tween& move, bool on);
  void PlaySound(const SoundEventPtr& soundEvent);

  Tween musicMove_;
  Tween effectsMove_;
};

}  // namespace by
