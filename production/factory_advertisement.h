#pragma once
// What a factory asks of its rewarded speed-up: whether it is granted, the cycle time while it is, and a
// per-frame update (the offer appears near the player). The advertisement flow provides the module; until
// it registers a maker, factories have no speed-up.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/resources.h"

namespace by {

struct FactoryAdvertisementSetup {
  std::shared_ptr<Asset> config;  // the factory's module settings, or none for the shared ones
  Ref<GameObject> target;         // the player's character
  Vec3 middlePosition{0};         // the factory
  std::string prefsName;          // "Fac" + the factory's name
  Ref<GameObject> factory;        // where the offer button hangs
};

class IFactoryAdvertisement {
 public:
  virtual ~IFactoryAdvertisement() = default;
  virtual bool BonusActive() const = 0;
  // The sped-up cycle time while granted, else `defaultTime`.
  virtual float CalculateProductionTime(float defaultTime) const = 0;
  virtual void CustomUpdate(float deltaTime) = 0;
  // Grants the speed-up without an advertisement (the several-factories boost) and hides the offer.
  virtual void Deactivate() = 0;
  // Called when the speed-up is granted.
  std::function<void()> OnUsed;

  using Maker = std::function<std::unique_ptr<IFactoryAdvertisement>(const FactoryAdvertisementSetup&)>;
  static void SetMaker(Maker maker);
  // None while no maker is registered.
  static std::unique_ptr<IFactoryAdvertisement> Create(const FactoryAdvertisementSetup& setup);
};

}  // namespace by
