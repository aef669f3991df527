/*
 * Holds the one shared service in a function-local static, which exists from its first use, so
 * registration cannot come too early.
 */
#include "mining/mining_interstitials.h"

namespace by {

namespace {
std::shared_ptr<IMiningInterstitials>& Slot() {
  static std::shared_ptr<IMiningInterstitials> service;
  return service;
}
}  // namespace

std::shared_ptr<IMiningInterstitials> IMiningInterstitials::Service() { return Slot(); }
void IMiningInterstitials::SetService(std::shared_ptr<IMiningInterstitials> service) { Slot() = std::move(service); }

}  // namespace by
