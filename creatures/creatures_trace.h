#pragma once
// Trace lines of the creatures: zombie waves, zombies killed or gone home with their loot, and the trash
// merchant's payouts.
#include <string>

namespace by::creatures_trace {

void ZombieWave(int wave, int spawned, int active);
void ZombieKilled(const std::string& zombie, int dropped, int reward);
void ZombieEscaped(const std::string& zombie, int loot);
void MerchantPaid(int reward, int lineValue, int fullLineValue);

}  // namespace by::creatures_trace
