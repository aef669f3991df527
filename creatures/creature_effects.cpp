/*
 * Gives creatures their shared hit flash, item drops and sounds. Boxes must be filled by Collect
 * while the creature shows its normal colours, since Flash returns to what was stored then. The
 * two lists run in parallel, one colour for each renderer.
 */
#include "creatures/creature_effects.h"

#include "core/sound_event_player.h"
#include "platform/anim/tween.h"
#include "platform/core/random.h"
#include "platform/render/data/renderers.h"
#include "things/drop_item_controller.h"
#include "things/thing.h"
#include "ui/game_ui_controller.h"

namespace by::creature_effects {

namespace {
const Vec4 kRed{1, 0.15f, 0.15f, 1};
}

void Boxes::Collect(GameObject& creature) {
  renderers.clear();
  colors.clear();
  for (BoxRenderer* box : creature.GetComponentsInChildren<BoxRenderer>(true)) {
    renderers.emplace_back(box);
    colors.push_back(box->color);
  }
}

void Boxes::Flash() const {
  for (size_t i = 0; i < renderers.size(); ++i) {
    Ref<BoxRenderer> box = renderers[i];
    if (!box) continue;
    Vec4 own = colors[i];
    // The tween outlives this call, so the setter tests the box again on each use. It keeps the
    // box's current alpha and changes only the colour.
    auto set = [box](Vec3 rgb) {
      if (box) box->color = Vec4(rgb, box->color.a);
    };
    // Starting from the stored colour, not the current one, keeps a second hit in mid-flash from
    // taking a reddish tint as the box's own.
    Tween::Vector(Vec3(own), Vec3(kRed), kFlashHalfSeconds, set).SetTarget(&box->gameObject()).OnComplete([own, set] {
      Tween::Vector(Vec3(kRed), Vec3(own), kFlashHalfSeconds, set);
    });
  }
}

void DropNew(DropItemController* drops, const ThingConfigPtr& kind, Vec3 at) {
  if (!drops || !kind) return;
  Vec3 side{Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)};
  // A zero vector has no direction, and normalizing it would give NaN.
  if (side != Vec3(0)) side = glm::normalize(side);
  ThingPtr thing = kind->CrateOne(at, kIdentity);
  drops->AddItem(thing, at + Vec3(0, 0.5f, 0) + side, kDropFlightSeconds);
}

void PlaySound(const std::shared_ptr<Asset>& soundEvent) {
  auto* ui = GameUIController::Instance();
  if (auto* player = ui && soundEvent ? ui->GetComponent<ISoundEventPlayer>() : nullptr) player->Play(soundEvent);
}

}  // namespace by::creature_effects
