#pragma once
// A race bot: a character like the player, steered by a small state machine instead of the joystick. It
// waits a moment, gathers blocks of its colour on its island, builds the best exit bridge of the island,
// goes on to the island behind it and at last runs to the finish. Its brain says how many blocks it
// gathers and how cleverly it picks them; while the player is ahead by an island it uses the last brain.
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "race/bridge_bot_ai_config.h"

namespace by {

class BackPackController;
class BridgeCharacterZoneIdentificator;
class BridgeController;
class BridgeRaceFinishZone;
class InGameControllerBase;
class GroundItemZone;
class PlayerMovement;
struct ThingConfig;

class BridgeGameBotAIController : public Behaviour {
 public:
  enum class State { Wait, Collect, BuildBridge, MoveToFinish };

  int currentBrainId = 0;
  std::vector<std::shared_ptr<BridgeBotAIConfig>> botBrains;  // the last one is the catch-up brain
  Vec2 waitDelay{2, 5};            // seconds before the bot sets off
  float thingSearchDelay = 0.3f;
  float researchBridgeDelay = 0.5f;

  template <class D> static void Describe(D& d) {
    d("currentBrainId", &BridgeGameBotAIController::currentBrainId);
    d("botBrains", &BridgeGameBotAIController::botBrains);
    d("waitDelay", &BridgeGameBotAIController::waitDelay);
    d("thingSearchDelay", &BridgeGameBotAIController::thingSearchDelay);
    d("researchBridgeDelay", &BridgeGameBotAIController::researchBridgeDelay);
  }

  const BridgeBotAIConfig* CurrentBrain() const { return currentBrain_.get(); }
  State ActiveState() const { return state_; }
  GroundItemZone* ActiveZone() const { return zone_.get(); }
  BridgeController* ActiveBridge() const { return bridge_.get(); }
  int DestinationZoneId() const { return destinationZoneId_; }
  // The player reached its zone number maxLevel: a bot behind it takes the catch-up brain.
  void SetDestinationZoneBrain(int maxLevel);
  // This bot reached a new zone: once it caught up it takes its own brain again.
  void UpdateMyZoneBrain();
  // The first zone whose enter bridges hold the bridge; none when no zone does.
  static GroundItemZone* GetNextActiveZone(const BridgeController* bridge);
  // The zone's exit bridge the bot should build.
  BridgeController* BestExitBridge(const GroundItemZone& zone) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Enter(State state);
  void TakeBrain();
  void UpdateWait(float dt);
  void UpdateCollect(float dt);
  void UpdateBuild(float dt);
  void ChooseTarget();
  // Steers for the point; on a bridge along its line only.
  void MoveTo(Vec3 point);
  // The bridge the bot stands on, if any.
  const BridgeController* BridgeUnder() const;
  // The next state of the graph that may be entered from here.
  State NextState() const;
  ThingConfig* Colour() const;

  State state_ = State::Wait;
  std::shared_ptr<BridgeBotAIConfig> defaultBrain_;
  std::shared_ptr<BridgeBotAIConfig> currentBrain_;
  Ref<BackPackController> backPack_;
  Ref<PlayerMovement> movement_;
  Ref<BridgeCharacterZoneIdentificator> zoneIdentificator_;
  Ref<GroundItemZone> zone_;
  Ref<InGameControllerBase> game_;
  Ref<BridgeRaceFinishZone> finish_;
  std::vector<Ref<BridgeController>> bridges_;  // every bridge of the race, found once
  Ref<BridgeController> bridge_;
  int destinationZoneId_ = 0;
  float exitTime_ = 0;
  int countToBridge_ = 0;
  float chanceToSmartPick_ = 0;
  float nextSearch_ = 0;
  Vec3 target_{0};
  bool hasTarget_ = false;
  bool researchBridge_ = true;
  float nextResearch_ = 0;
  int laidAtEntry_ = 0;
};

}  // namespace by
