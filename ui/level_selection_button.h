#pragma once
// One level of the debug panel's list: shows the level's number and name and jumps there when pressed.
#include "platform/core/behaviour.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace by {

class DebugPanel;

class LevelSelectionButton : public Behaviour {
 public:
  Ref<Button> button;  // unset: the one on the same object
  Ref<Text> levelText;

  template <class D> static void Describe(D& d) {
    d("button", &LevelSelectionButton::button);
    d("levelText", &LevelSelectionButton::levelText);
  }

  // `id` is the level's position in the whole sequence.
  void Initialize(int id, const std::string& levelName, DebugPanel& panel);
  int id() const { return id_; }

 private:
  int id_ = 0;
  Ref<DebugPanel> panel_;
  Subscription click_;
};

}  // namespace by
