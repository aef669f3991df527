/*
 * Gathers problem lines as "file: message" text in a sorted set.
 */
#include "problems.h"

namespace by::check {

void Problems::Add(const std::string& file, const std::string& what) { lines_.insert(file + ": " + what); }

void Problems::AddLogged(const std::string& file, const std::string& message) {
  // The message names its own file only when no space precedes ".json: ". "Scenes/A.json: bad" is
  // kept whole, while "cannot load A.json: bad" gets the file put first.
  auto colon = message.find(".json: ");
  if (colon != std::string::npos && message.find(' ') > colon) lines_.insert(message);
  else Add(file, message);
}

}  // namespace by::check
