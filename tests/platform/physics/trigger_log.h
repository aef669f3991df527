#pragma once
// A behaviour that writes its trigger callbacks as "<own object>+<other object>" (enter) and
// "<own object>-<other object>" (exit).
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/physics/collider.h"

namespace by::test {

std::vector<std::string>& TriggerCalls();

struct TriggerLog : Behaviour {
  void OnTriggerEnter(Collider* other) override {
    TriggerCalls().push_back(gameObject().name + "+" + other->gameObject().name);
  }
  void OnTriggerExit(Collider* other) override {
    TriggerCalls().push_back(gameObject().name + "-" + other->gameObject().name);
  }
};

// The calls so far, sorted (the two sides of a pair come in no promised order), and forgotten.
std::vector<std::string> TakeTriggerCalls();

}  // namespace by::test
