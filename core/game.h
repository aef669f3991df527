#pragma once
// The process-wide registry of game services. Init creates each service once, in a fixed order (later
// services may use earlier ones); they are handed out for the rest of the run and never re-created.
#include <memory>

namespace by {

struct GameConfig;
class LevelsController;
class ResourcesTakeController;

class Game {
 public:
  // Once per process, before the first scene loads.
  static void Init();
  // Once, when the publisher SDK reports that it is initialised: each remote-configured service reads
  // the remote record.
  static void OnNuvoroInitialized();
  static bool initialized();

  static by::GameConfig& GameConfig();
  static by::LevelsController& LevelsController();
  static by::ResourcesTakeController& ResourcesTakeController();

  // Tests only: forget every service so the next Init starts from scratch.
  static void ResetForTests();
};

}  // namespace by
