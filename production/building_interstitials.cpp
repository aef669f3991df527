/*
 * Keeps the one service that buildings share, in a static created on first use so that it can be
 * registered early.
 */
#include "production/building_interstitials.h"

namespace by {
namespace {
std::shared_ptr<IBuildingInterstitials>& RegisteredService() {
  static std::shared_ptr<IBuildingInterstitials> service;
  return service;
}
}  // namespace

std::shared_ptr<IBuildingInterstitials> IBuildingInterstitials::Service() { return RegisteredService(); }
// Passing null unregisters it, and the count falls back to 10.
void IBuildingInterstitials::SetService(std::shared_ptr<IBuildingInterstitials> service) {
  RegisteredService() = std::move(service);
}
int IBuildingInterstitials::CountPutResourcesOrDefault() {
  return RegisteredService() ? RegisteredService()->CountPutResourcesToShow() : 10;
}

}  // namespace by
