/*
 * Changes the soft balance and announces the result. AddMoney and SubstractMoney compute in long
 * long, bring the result between 0 and the largest int, and hand it to Store. Store updates the
 * field, the preferences, the trace and the listeners, in that order; the analytics report
 * follows.
 */
#include "core/player_money_controller.h"

#include <algorithm>
#include <limits>
#include <string>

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

// The balance after a change, computed wide: it stops at the largest int instead of wrapping.
long long Saturated(long long balance) { return std::min<long long>(balance, std::numeric_limits<int>::max()); }

}  // namespace

PlayerMoneyController::PlayerMoneyController() : moneyCount_(PlayerPrefs::GetInt(playerPrefsKey, 0)) {
  if (moneyCount_ >= 0) return;
  Log::Error("The stored balance is negative (" + std::to_string(moneyCount_) + "): it starts from 0");
  Store(0);
}

void PlayerMoneyController::AddMoney(int count, const std::string& place, bool useAnalytics) {
  // Read before Store overwrites moneyCount_, since the report's total is the balance before the
  // change.
  int before = moneyCount_;
  Store(static_cast<int>(std::max<long long>(Saturated(static_cast<long long>(before) + count), 0)));
  if (useAnalytics) ReportSoft("soft_income", count, before, place);
}

void PlayerMoneyController::SubstractMoney(int count, const std::string& place) {
  int before = moneyCount_;
  // With a balance of 100 and a count of 130 this is -30: 0 is stored, while the report carries
  // 130 and 100.
  long long after = Saturated(static_cast<long long>(before) - count);
  if (after < 0) {
    Log::Error("Wtf? Money less than zero!");
    after = 0;
  }
  Store(static_cast<int>(after));
  ReportSoft("soft_outcome", count, before, place);
}

// The balance is saved before the listeners run, so a listener that reads MoneyCount() gets the
// new value.
void PlayerMoneyController::Store(int balance) {
  moneyCount_ = balance;
  PlayerPrefs::SetInt(playerPrefsKey, balance);
  PlayerPrefs::Save();
  Trace::Event("balance", {{"balance", balance}});
  OnMoneyChanged.SafeInvoke(balance);
}

}  // namespace by
