#pragma once
// Asks for the store-rating prompt at most once per installation, for a player past the first level.
#include <functional>

#include "platform/core/behaviour.h"

namespace by {

class RateUsController : public Behaviour {
 public:
  static constexpr const char* kStateKey = "RateUsState";
  static constexpr int kAsked = 3;

  // Answers whether the prompt was shown: at once when it is not due, else after the prompt closed and
  // one more second of real time.
  static void ShowIfNeed(std::function<void(bool shown)> callBack);

 private:
  Routine Prompt(std::function<void(bool)> callBack);
};

}  // namespace by
