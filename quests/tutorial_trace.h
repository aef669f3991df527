#pragma once
// Trace lines of the tutorials: each step shown, done or skipped, so that a run's log shows how a new
// player was led through the first level.
#include <string>

#include <nlohmann/json.hpp>

namespace by {

void TraceTutorial(const std::string& what, nlohmann::json fields = nlohmann::json::object());

}  // namespace by
