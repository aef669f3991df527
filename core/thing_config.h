#pragma once
// One kind of thing. Its asset name is the kind's stable identifier in saves, remote data and quests.
#include <memory>
#include <string>

#include "core/thing_color.h"
#include "core/thing_type.h"
#include "platform/core/resources.h"

namespace by {

class Thing;
using ThingPtr = std::shared_ptr<Thing>;
enum class ThingState { Default = 0, Dropped = 100 };

struct ThingConfig : Asset, std::enable_shared_from_this<ThingConfig> {
  TemplateRef VisualObjectPrefab;         // the block in piles, backpacks and patterns
  TemplateRef DroppedVisualObjectPrefab;  // the block on the ground; the normal one when absent
  std::shared_ptr<by::ThingType> ThingType;
  std::shared_ptr<by::ThingColor> ThingColor;
  std::string Icon;  // picture path for interface elements
  bool UseOutlineOnBackpack = false;
  std::shared_ptr<Asset> miningSound;  // overrides the type's mining sound
  int TrashMerchantWorth = 5;
  std::string DescriptionName;  // localisation key of the display name

  // The kind's own sound, else its type's, else none.
  std::shared_ptr<Asset> MiningSound() const;
  TemplateRef ParticleObject() const;

  // A new thing of this kind in the default state, at a world pose and with no parent. Defined with Thing
  // (things/thing.cpp): kinds are shared by every subsystem, single things belong to things/.
  ThingPtr CrateOne(Vec3 position, Quat rotation);

  template <class D> static void Describe(D& d) {
    d("VisualObjectPrefab", &ThingConfig::VisualObjectPrefab);
    d("DroppedVisualObjectPrefab", &ThingConfig::DroppedVisualObjectPrefab);
    d("ThingType", &ThingConfig::ThingType);
    d("ThingColor", &ThingConfig::ThingColor);
    d("Icon", &ThingConfig::Icon);
    d("UseOutlineOnBackpack", &ThingConfig::UseOutlineOnBackpack);
    d("miningSound", &ThingConfig::miningSound);
    d("TrashMerchantWorth", &ThingConfig::TrashMerchantWorth);
    d("DescriptionName", &ThingConfig::DescriptionName);
  }
};

using ThingConfigPtr = std::shared_ptr<ThingConfig>;

}  // namespace by
