#include "core/player_money_controller.h"

#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/player_prefs.h"

namespace by {
namespace {

void ReportSoft(const char* event, int amount, int total, const std::string& place) {
  nlohmann::json params = {{"amount", amount}, {"total", total}};
  if (!place.empty()) params["place"] = place;
  Sdk::ReportEvent(event, params);
}

}  // namespace

PlayerMoneyController::PlayerMoneyController() : moneyCount_(PlayerPrefs::GetInt(playerPrefsKey, 0)) {}

void PlayerMoneyController::AddMoney(int count, const std::string& place, bool useAnalytics) {
  int before = moneyCount_;
  Store(before + count);
  if (useAnalytics) ReportSoft("soft_income", count, before, place);
}

void PlayerMoneyController::SubstractMoney(int count, const std::string& place) {
  int before = moneyCount_;
  int after = before - count;
  if (after < 0) {
    Log::Error("Wtf? Money less than zero!");
    after = 0;
  }
  Store(after);
  ReportSoft("soft_outcome", count, before, place);
}

void PlayerMoneyController::Store(int balance) {
  moneyCount_ = balance;
  PlayerPrefs::SetInt(playerPrefsKey, balance);
  PlayerPrefs::Save();
  Trace::Event("balance", {{"balance", balance}});
  OnMoneyChanged.SafeInvoke(balance);
}

}  // namespace by
