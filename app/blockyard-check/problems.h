#pragma once
// What the checker found: each problem names the asset file it is about.
#include <set>
#include <string>
#include <utility>

namespace by::check {

class Problems {
 public:
  // `file` is relative to the assets folder ("Scenes/Meadow_1.json").
  void Add(const std::string& file, const std::string& what);
  // A logged loading error; it names its own file when it begins with one, else `file` is put first.
  void AddLogged(const std::string& file, const std::string& message);
  const std::set<std::string>& All() const { return lines_; }
  bool Empty() const { return lines_.empty(); }

 private:
  std::set<std::string> lines_;  // sorted, each once: a shared template's fault shows once
};

}  // namespace by::check
