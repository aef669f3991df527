#pragma once
// One biome area of the world map: its built buildings earn soft currency while the player is away,
// linearly in their number and in the time since the last claim, up to a cap, paid in whole ticks. The
// area's name is its key in the stored record.
#include <vector>

#include "platform/core/behaviour.h"
#include "worldmap/map_biom_income_data.h"

namespace by {

class UiMapBiomIncomeButton;
class WorldMapBuilding;

class MapBiomIncomeController : public Behaviour {
 public:
  Ref<GameObject> buttonTarget;  // where the area's button stands; this object when unset

  template <class D> static void Describe(D& d) { d("buttonTarget", &MapBiomIncomeController::buttonTarget); }

  GameObject& ButtonTarget() { return buttonTarget ? *buttonTarget : gameObject(); }
  // Seconds since the last claim, 0 ... map_money_max_time.
  double Seconds() const;
  float CurrentProgress() const;
  int CurrentMoneyForAdd(float factor) const;
  int MaxMoney() const;
  float GetMoneyForSpan(double seconds) const;
  // Pays what the whole ticks hold, times `factor`, and restarts the clock (the part of a tick already
  // run is lost).
  int ClaimMoney(float factor);
  int ActiveBuildingsCount() const;
  const MapBiomIncomeData::BiomInfo& Info() const { return biomInfo; }
  void SetButton(UiMapBiomIncomeButton* button);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // A last claim later than now (a clock set back, or a record from a clock that ran ahead) would
  // keep the area empty until the clock catches up: its clock starts again now.
  void KeepClockBehindNow();

  std::vector<Ref<WorldMapBuilding>> myBuildings;
  Ref<UiMapBiomIncomeButton> myButton;
  MapBiomIncomeData::BiomInfo biomInfo;
  bool clockWarned_ = false;  // once per visit, however often the clock goes back
};

}  // namespace by
