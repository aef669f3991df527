#pragma once
// The process-wide registry of game services. Init creates each service once, in a fixed order (later
// services may use earlier ones); they are handed out for the rest of the run and never re-created.
#include <memory>

namespace by {

struct GameConfig;
class PlayerData;
class LoadingController;
class LevelsController;
class FadeUI;
class CharacterUpgradesController;
class PlayerMoneyController;
class ResourcesTakeController;
class IncreasedPatternsController;
class RemoteCameraController;
class SavesController;
class GemsMathController;
class ABController;
class ParsedRemoteData;

class Game {
 public:
  // Once per process, before the first scene loads.
  static void Init();
  // Once, when the publisher SDK reports that it is initialised: each remote-configured service reads
  // the remote record.
  static void OnNuvoroInitialized();
  static bool initialized();

  static by::GameConfig& GameConfig();
  static by::PlayerData& PlayerData();
  static by::LoadingController& LoadingController();
  static by::LevelsController& LevelsController();
  static by::FadeUI& FadeUI();
  static by::CharacterUpgradesController& CharacterUpgradesController();
  static by::PlayerMoneyController& PlayerMoneyController();
  static by::ResourcesTakeController& ResourcesTakeController();
  static by::IncreasedPatternsController& IncreasedPatternsController();
  static by::RemoteCameraController& RemoteCameraController();
  static by::SavesController& SavesController();
  static by::GemsMathController& GemsMathController();
  static by::ABController& AbController();
  static by::ParsedRemoteData& ParsedRemoteData();

  // Tests only: forget every service so the next Init starts from scratch.
  static void ResetForTests();
};

}  // namespace by
