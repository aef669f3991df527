#include "production/factory_advertisement.h"

namespace by {
namespace {
IFactoryAdvertisement::Maker& Registered() {
  static IFactoryAdvertisement::Maker maker;
  return maker;
}
}  // namespace

void IFactoryAdvertisement::SetMaker(Maker maker) { Registered() = std::move(maker); }

std::unique_ptr<IFactoryAdvertisement> IFactoryAdvertisement::Create(const FactoryAdvertisementSetup& setup) {
  return Registered() ? Registered()(setup) : nullptr;
}

}  // namespace by
