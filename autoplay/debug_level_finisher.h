#pragma once
// A debug aid for tests and for people trying the level flow: finishes each level a number of game
// seconds after it reached InGame, then presses the finish panel's continue button through the scripted
// input once the button shows; on the world map it presses build as many seconds after the map opened,
// once the button shows. Enabled once per run; survives scene changes.
#include "platform/core/behaviour.h"

namespace by {

class DebugLevelFinisher : public Behaviour {
 public:
  static DebugLevelFinisher* Enable(float finishAfterSeconds);

  float finishAfter = 0;

 protected:
  void Update() override;

 private:
  void PressContinueWhenShown();
  void PassMap();
  void Tap(Vec2 center);
  void TouchToStart();

  int sceneId_ = -1;
  double inGameSince_ = -1;
  bool pressed_ = false;
  bool touched_ = false;
};

}  // namespace by
