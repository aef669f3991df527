#pragma once
// A debug aid for screenshots and for people trying a panel: presses a named button of the interface once,
// a number of game seconds into the run, through the scripted input as a finger would. Survives scene
// changes; waits for the button when it does not show yet.
#include <string>

#include "platform/core/behaviour.h"

namespace by {

class ScheduledPress : public Behaviour {
 public:
  static ScheduledPress* Enable(const std::string& button, double atSeconds);

  std::string button;
  double at = 0;

 protected:
  void Update() override;

 private:
  bool pressed_ = false;
};

}  // namespace by
