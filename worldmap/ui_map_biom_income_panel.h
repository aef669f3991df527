#pragma once
// The income interface of the world map: a button over every earning biome area, and the claim window
// that opens when some area has filled past map_show_popup_edge, offering to claim every area at once or
// three times as much after a rewarded advertisement.
#include <vector>

#include "core/reward_type.h"
#include "sound/sound_event_receiver.h"
#include "ui/money_info_block.h"
#include "ui/panel_hider.h"
#include "worldmap/ui_map_biom_income_button.h"

namespace by {

class MapBiomIncomeController;

class UiMapBiomIncomePanel : public Behaviour {
 public:
  static constexpr RewardType kClaim3xReward = RewardType::MetaMoney3x;
  static constexpr int kClaimMultiplier = 3;

  TemplateRef buttonTemplate;
  Ref<GameObject> buttonsRoot;  // this object when unset; its PanelHider hides the buttons
  Ref<GameObject> claimWindow;
  std::vector<Ref<PanelHider>> hideOnShow;
  Ref<Text> amountText;
  Ref<Text> revenueText;
  Ref<Image> progress;
  Ref<GameObject> moneySpawnPoint;  // this object when unset
  Ref<GameObject> claim3xButton;
  std::shared_ptr<Asset> gemsConfig;
  Ref<SoundEventReceiver> sountEventReceiver;

  template <class D> static void Describe(D& d) {
    d("buttonTemplate", &UiMapBiomIncomePanel::buttonTemplate);
    d("buttonsRoot", &UiMapBiomIncomePanel::buttonsRoot);
    d("claimWindow", &UiMapBiomIncomePanel::claimWindow);
    d("hideOnShow", &UiMapBiomIncomePanel::hideOnShow);
    d("amountText", &UiMapBiomIncomePanel::amountText);
    d("revenueText", &UiMapBiomIncomePanel::revenueText);
    d("progress", &UiMapBiomIncomePanel::progress);
    d("moneySpawnPoint", &UiMapBiomIncomePanel::moneySpawnPoint);
    d("claim3xButton", &UiMapBiomIncomePanel::claim3xButton);
    d("gemsConfig", &UiMapBiomIncomePanel::gemsConfig);
    d("sountEventReceiver", &UiMapBiomIncomePanel::sountEventReceiver);
  }
  template <class M> static void Methods(M& m) {
    m("HideClaimWindow", &UiMapBiomIncomePanel::HideClaimWindow);
    m("ClaimMoney", &UiMapBiomIncomePanel::ClaimMoney);
    m("ClaimWithAds", &UiMapBiomIncomePanel::ClaimWithAds);
  }

  void AddMapBiomIncomeController(MapBiomIncomeController& controller);
  void HideAll();
  void ShowAll();
  void HideClaimWindow();
  void ClaimMoney();
  void ClaimWithAds();
  bool ClaimWindowOpen() const { return windowOpen_; }
  const std::vector<Ref<UiMapBiomIncomeButton>>& Buttons() const { return buttons; }

  // Coins shown for an amount: one per coin under 10, a twentieth each from 200, else 10 each.
  static int MoneyPerCoin(int amount);

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  Routine OpenWhenShown();
  void ShowClaimWindow();
  void OnAreaTap(UiMapBiomIncomeButton& button);
  int ClaimAll(float factor);
  void PayOut(int amount, Vec3 uiPosition);
  PanelHider* ButtonsHider() const;
  std::vector<MapBiomIncomeController*> Controllers() const;

  std::vector<Ref<UiMapBiomIncomeButton>> buttons;
  std::vector<Ref<MapBiomIncomeController>> allControllers;
  Ref<MoneyInfoBlock> moneyInfoBlock;
  PanelHider* ownHider = nullptr;
  bool windowOpen_ = false;
  std::vector<Subscription> taps_;
};

}  // namespace by
