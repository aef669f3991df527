/*
 * Holds the one registered maker and creates each factory's speed-up through it.
 */
#include "production/factory_advertisement.h"

namespace by {
namespace {
// Built on first use, so a maker can be registered even during static initialisation.
IFactoryAdvertisement::Maker& RegisteredMaker() {
  static IFactoryAdvertisement::Maker maker;
  return maker;
}
}  // namespace

void IFactoryAdvertisement::SetMaker(Maker maker) { RegisteredMaker() = std::move(maker); }

std::unique_ptr<IFactoryAdvertisement> IFactoryAdvertisement::Create(const FactoryAdvertisementSetup& setup) {
  return RegisteredMaker() ? RegisteredMaker()(setup) : nullptr;
}

}  // namespace by
