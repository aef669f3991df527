/*
 * Keeps at most one rim lit: Show turns off the outline it lit last before lighting the new
 * zone's, and destroying this component ends with the same switch-off through a null zone.
 */
#include "mining/mining_zone_highlight.h"

#include "mining/i_mining_zone.h"
#include "mining/mining_unit.h"
#include "platform/core/registry.h"
#include "platform/render/data/outline.h"

namespace by {

BY_COMPONENT(MiningZoneHighlight);

void MiningZoneHighlight::Awake() {
  unit_ = GetComponent<MiningUnit>();
  if (unit_) unit_->OnChangeMiningZone.Subscribe(this, [this](IMiningZone* zone) { Show(zone); });
}

void MiningZoneHighlight::OnDestroy() { Show(nullptr); }

void MiningZoneHighlight::Show(IMiningZone* zone) {
  if (Outline* old = shown_.get()) old->SetEnabled(false);
  shown_ = nullptr;
  if (!zone || zone->IsDestroyed()) return;
  GameObject& object = zone->ZoneObject();
  Outline* outline = object.GetComponent<Outline>();
  // The outline stays on the object when the rim goes; it is only disabled, and a later visit
  // finds it again.
  if (!outline) outline = object.AddComponent<Outline>();
  outline->outlineColor = outlineColor;
  outline->outlineWidth = outlineWidth;
  outline->SetEnabled(true);
  shown_ = outline;
}

}  // namespace by
