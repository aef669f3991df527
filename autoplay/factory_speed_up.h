#pragma once
// Waiting at a factory's output while it works: its speed-up offer, once it shows over the factory and a
// rewarded advertisement is ready, is worth a tap, for the factory then makes the rest on the short cycle.
#include "autoplay/goal.h"

namespace by {

class FactorySpeedUp {
 public:
  // Taps the offer of the factory the bot stands waiting at, when that helps.
  void Frame(const Goal& goal);

 private:
  double nextTap_ = 0;  // real time
};

}  // namespace by
