#pragma once
// The soft-currency balance: the only place that changes it. Kept in the stored preferences and saved at
// every change.
#include <string>

#include "platform/core/event.h"

namespace by {

class PlayerMoneyController {
 public:
  static constexpr const char* playerPrefsKey = "Fpsfmnk";

  PlayerMoneyController();

  int MoneyCount() const { return moneyCount_; }

  void AddMoney(int count, const std::string& place, bool useAnalytics);
  // A payment larger than the balance leaves 0 and is logged; the report still carries the full amount.
  void SubstractMoney(int count, const std::string& place);

  // Raised with the new balance after every change.
  Event<int> OnMoneyChanged;

 private:
  void Store(int balance);

  int moneyCount_ = 0;
};

}  // namespace by
