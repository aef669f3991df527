/*
 * Drives two on/off switches from the player's game settings. Activate places both knobs at once,
 * without sound or animation. A press flips the stored setting first, then reads it back and hands
 * the result to Switched, which plays the sound, swaps the icons and slides the knob. Each switch
 * has its own tween, so moving one leaves the other's move alone.
 */
#include "ui/settings_block.h"

#include "core/game.h"
#include "core/player_data.h"
#include "platform/core/registry.h"
#include "ui/game_ui_controller.h"

namespace by {

BY_COMPONENT(SettingsBlock);

namespace {

Vec2 AnchorOf(const SettingsSwitch& s, bool on) {
  const Ref<RectTransform>& anchor = on ? s.onAnchor : s.offAnchor;
  return anchor ? anchor->anchoredPosition : Vec2(0);
}

void ShowIcons(const SettingsSwitch& s, bool on) {
  if (s.activeIcon) s.activeIcon->SetActive(on);
  if (s.inactiveIcon) s.inactiveIcon->SetActive(!on);
}

void Jump(SettingsSwitch& s, Tween& move, bool on) {
  // A move still running would overwrite the position set below on its next step.
  move.Kill();
  if (s.buttonTransform) s.buttonTransform->anchoredPosition = AnchorOf(s, on);
  ShowIcons(s, on);
}

}  // namespace

void SettingsBlock::Activate() {
  GameSettings& settings = Game::PlayerData().GameSettings();
  Jump(music, musicMove_, settings.IsMusicEnabled());
  Jump(effects, effectsMove_, settings.IsSFXEnabled());
}

void SettingsBlock::ChangeMusicState() {
  GameSettings& settings = Game::PlayerData().GameSettings();
  settings.SetMusicActiveState(!settings.IsMusicEnabled());
  Switched(music, musicMove_, settings.IsMusicEnabled());
}

void SettingsBlock::ChangeSFXState() {
  GameSettings& settings = Game::PlayerData().GameSettings();
  settings.SetSFXActiveState(!settings.IsSFXEnabled());
  Switched(effects, effectsMove_, settings.IsSFXEnabled());
}

void SettingsBlock::Switched(SettingsSwitch& s, Tween& move, bool on) {
  PlaySound(on ? onConfig : offConfig);
  ShowIcons(s, on);
  // The old move ends before a new one starts, so two tweens do not pull at one knob; after a
  // quick second press the knob turns back from where it is.
  move.Kill();
  if (!s.buttonTransform) return;
  Ref<RectTransform> knob = s.buttonTransform;
  Vec2 to = AnchorOf(s, on);
  move = Tween::To([knob] { return Vec3(knob->anchoredPosition, 0); },
                   [knob](Vec3 p) {
                     if (knob) knob->anchoredPosition = Vec2(p);
                   },
                   Vec3(to, 0), transitionTime)
             .SetTarget(*knob)
             .SetUpdate(true);
}

void SettingsBlock::PlaySound(const SoundEventPtr& soundEvent) {
  if (soundReceiver) return soundReceiver->Play(soundEvent);
  if (auto* ui = GameUIController::Instance()) ui->PlaySound(soundEvent);
}

}  // namespace by
