#pragma once
// The settings panel: the music and sound-effect switches and the privacy-policy button, faded in and
// out on real time over the level.
#include "platform/anim/tween.h"
#include "platform/core/behaviour.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "sound/sound_event_config.h"
#include "sound/sound_event_receiver.h"
#include "ui/settings_block.h"

namespace by {

class SettingsPanel : public Behaviour {
 public:
  Ref<SettingsBlock> settingsBlock;
  SoundEventPtr appearConfig;
  SoundEventPtr hideConfig;
  Ref<CanvasGroup> selfGroup;
  float fadeTime = 0.3f;
  Ref<SoundEventReceiver> soundReceiver;  // unset: the interface's
  Ref<RectTransform> settingsButtonTransform;
  Ref<RectTransform> originSettingsButtonTransform;  // where the settings button stands while the panel shows

  template <class D> static void Describe(D& d) {
    d("settingsBlock", &SettingsPanel::settingsBlock);
    d("appearConfig", &SettingsPanel::appearConfig);
    d("hideConfig", &SettingsPanel::hideConfig);
    d("selfGroup", &SettingsPanel::selfGroup);
    d("fadeTime", &SettingsPanel::fadeTime);
    d("soundReceiver", &SettingsPanel::soundReceiver);
    d("settingsButtonTransform", &SettingsPanel::settingsButtonTransform);
    d("originSettingsButtonTransform", &SettingsPanel::originSettingsButtonTransform);
  }
  template <class M> static void Methods(M& m) {
    m("Hide", &SettingsPanel::Hide);
    m("OpenPrivacyPolicy", &SettingsPanel::OpenPrivacyPolicy);
  }

  bool IsActive() const { return isActive_; }
  void Activate();
  void Hide();
  // Off and transparent at once.
  void Deactivate();
  // Through the panel's privacy-policy button, which holds the address.
  void OpenPrivacyPolicy();

 private:
  void FadeTo(float alpha, std::function<void()> onComplete);
  SoundEventReceiver* Receiver() const;

  bool isActive_ = false;
  Tween fade_;
};

}  // namespace by
