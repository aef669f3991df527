#pragma once
// The level's interface controller, one per level scene: owns the main panels and follows the level's
// state. Reached by the scene's behaviours as GameUIController::Instance().
#include "core/finish_board.h"
#include "core/game_state.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "ui/money_info_block.h"

namespace by {

class BaseRewardedFinishPanel;

class GameUIController : public Behaviour, public IFinishBoard {
 public:
  Ref<BaseRewardedFinishPanel> finishPanel;
  Ref<MoneyInfoBlock> moneyBlock;

  template <class D> static void Describe(D& d) {
    d("finishPanel", &GameUIController::finishPanel);
    d("moneyBlock", &GameUIController::moneyBlock);
  }

  static GameUIController* Instance();

  BaseRewardedFinishPanel* FinishPanel() const { return finishPanel.get(); }
  MoneyInfoBlock* MoneyBlock() const { return moneyBlock.get(); }
  bool useDebugPanel() const { return useDebugPanel_; }

  void ShowFinishBoard() override;

  // The interface's part of each level state.
  virtual void OnChangeInGameState(GameState state);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool useDebugPanel_ = false;
  Subscription stateSubscription_;
};

}  // namespace by
