#pragma once
// The bot's visits to the upgrade spot: when the coins cover an upgrade it walks onto the spot, taps the
// upgrades button, taps the price of every card it can pay for, cheapest first, and closes the panel.
#include <optional>

#include "autoplay/screen_reading.h"
#include "creatures/merchant_controller.h"
#include "ui/upgrade_spot.h"

namespace by {

class UpgradeShopping {
 public:
  struct Step {
    bool busy = false;           // the bot shops this frame rather than playing
    std::optional<Vec3> walkTo;  // where to go; stand still when none
  };

  Step Frame(const PlayerView& player, double now);
  void NewLevel();

 private:
  enum class Stage { Idle, Walking, Buying, GaveUp };

  Step Walk(double now);
  Step Buy();
  bool TapButton(const std::string& name);

  Stage stage_ = Stage::Idle;
  double walkingSince_ = 0;
  double nextTap_ = 0;  // real time
  screen::Roster<UpgradeSpot> spots_;
  screen::Roster<MerchantController> merchants_;  // an upgrade merchant opens the panel itself when the character comes close
};

}  // namespace by
