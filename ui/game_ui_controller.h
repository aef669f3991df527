#pragma once
// The level's interface controller, one per level scene: owns the main panels and follows the level's
// state. Reached by the scene's behaviours as GameUIController::Instance(). While a panel that takes the
// screen shows, the quest card steps aside; with the debug panel allowed, three fingers open it.
#include <vector>

#include "core/finish_board.h"
#include "core/game_state.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "sound/sound_event_receiver.h"
#include "ui/money_info_block.h"

namespace by {

class BaseRewardedFinishPanel;
class DebugPanel;
class InsufficientFundsPanel;
class QuestsPanel;
class UpgradesPanel;
class UpgradesUIElement;

class GameUIController : public Behaviour, public IFinishBoard {
 public:
  Ref<BaseRewardedFinishPanel> finishPanel;
  Ref<MoneyInfoBlock> moneyBlock;
  Ref<by::UpgradesPanel> upgradesPanel;
  Ref<by::InsufficientFundsPanel> insufficientFundsPanel;
  Ref<UpgradesUIElement> upgradesElement;  // the button the upgrade spots show
  Ref<by::QuestsPanel> questsPanel;
  Ref<DebugPanel> debugPanel;
  std::vector<Ref<GameObject>> fullPanels;  // panels that take the screen: the quest card hides under them
  Ref<SoundEventReceiver> soundReceiver;  // unset: the one on the same object
  SoundEventPtr moneyConfig;
  SoundEventPtr clickConfig;

  template <class D> static void Describe(D& d) {
    d("finishPanel", &GameUIController::finishPanel);
    d("moneyBlock", &GameUIController::moneyBlock);
    d("upgradesPanel", &GameUIController::upgradesPanel);
    d("insufficientFundsPanel", &GameUIController::insufficientFundsPanel);
    d("upgradesElement", &GameUIController::upgradesElement);
    d("questsPanel", &GameUIController::questsPanel);
    d("debugPanel", &GameUIController::debugPanel);
    d("fullPanels", &GameUIController::fullPanels);
    d("soundReceiver", &GameUIController::soundReceiver);
    d("moneyConfig", &GameUIController::moneyConfig);
    d("clickConfig", &GameUIController::clickConfig);
  }

  static GameUIController* Instance();

  BaseRewardedFinishPanel* FinishPanel() const { return finishPanel.get(); }
  MoneyInfoBlock* MoneyBlock() const { return moneyBlock.get(); }
  by::UpgradesPanel* UpgradesPanel() const { return upgradesPanel.get(); }
  by::InsufficientFundsPanel* InsufficientFundsPanel() const { return insufficientFundsPanel.get(); }
  UpgradesUIElement* UpgradesElement() const { return upgradesElement.get(); }
  by::QuestsPanel* QuestsPanel() const { return questsPanel.get(); }
  SoundEventReceiver* SoundReceiver() const { return soundReceiver.get(); }
  bool useDebugPanel() const { return useDebugPanel_; }

  void ShowFinishBoard() override;
  void ShowUpgradesPanel();
  void PlayClick();
  void PlayMoney();
  // Any interface sound, on the interface's sound player.
  void PlaySound(const SoundEventPtr& soundEvent);

  // The interface's part of each level state.
  virtual void OnChangeInGameState(GameState state);
  // Whether the finish or a full panel other than `besides` has the screen: the small buttons step aside.
  bool ScreenTaken(const GameObject* besides = nullptr) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool useDebugPanel_ = false;
  bool questsCovered_ = false;
  bool finished_ = false;
  Subscription stateSubscription_;
};

}  // namespace by
