/*
 * Keeps the one registered interstitial service in a function-local static that both accessors
 * share; it is null until SetService fills it.
 */
#include "core/level_interstitials.h"

namespace by {
namespace {
std::shared_ptr<ILevelInterstitials>& Slot() {
  static std::shared_ptr<ILevelInterstitials> service;
  return service;
}
}  // namespace

std::shared_ptr<ILevelInterstitials> ILevelInterstitials::Service() { return Slot(); }
void ILevelInterstitials::SetService(std::shared_ptr<ILevelInterstitials> service) { Slot() = std::move(service); }

}  // namespace by
