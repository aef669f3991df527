#include "production/building_interstitials.h"

namespace by {
namespace {
std::shared_ptr<IBuildingInterstitials>& Registered() {
  static std::shared_ptr<IBuildingInterstitials> service;
  return service;
}
}  // namespace

std::shared_ptr<IBuildingInterstitials> IBuildingInterstitials::Service() { return Registered(); }
void IBuildingInterstitials::SetService(std::shared_ptr<IBuildingInterstitials> service) {
  Registered() = std::move(service);
}
int IBuildingInterstitials::CountPutResourcesOrDefault() {
  return Registered() ? Registered()->CountPutResourcesToShow() : 10;
}

}  // namespace by
