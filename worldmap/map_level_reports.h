#pragma once
// Analytics of the world map as a level of the sequence: started when the map opens at its own place,
// completed when its build button moves on. A second opening before the completion reports nothing.
namespace by {

class MapLevelReports {
 public:
  static void Started();
  static void Completed();
  // Tests: forget a start.
  static void Reset();
};

}  // namespace by
