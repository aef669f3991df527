#pragma once
// Runs the world map once, when its scene starts: stands the buildings of passed levels, switches the
// others off, points the camera at the newest one and, when the player has not seen it yet, plays its
// reveal (it appears, a salute goes off, the camera travels on to the next site) before the build button
// comes. The map cameras and the income buttons are off while the reveal plays.
#include <optional>
#include <vector>

#include "platform/anim/particles.h"
#include "sound/sound_event_receiver.h"
#include "worldmap/biom_open_controller.h"
#include "worldmap/map_building_save_controller.h"

namespace by {

class CameraZoomFromUI;
class MetaGameUI;
class SlideMoveCamera;
class UiMapBiomIncomePanel;
class WorldMapBuilding;

class WorldMapBuildingsController : public Behaviour {
 public:
  // Real seconds of the reveal's steps.
  static constexpr double kBeforeShow = 1.0;
  static constexpr double kBeforeSalute = 0.25;
  static constexpr double kLastSiteButtonDelay = 0.35;
  static constexpr double kBeforeTravel = 2.0;
  static constexpr float kTravelSeconds = 1.0f;
  static constexpr double kAfterTravelButtonDelay = 0.15;

  Ref<GameObject> cameraAnchor;
  Ref<CameraZoomFromUI> zoomCamera;
  Ref<SlideMoveCamera> slideCamera;
  Ref<ParticleSystem> salutFx;
  std::vector<Ref<BiomOpenController>> biomsOpenControllers;
  Vec3 cameraOffset{0};
  Ref<SoundEventReceiver> soundReceiver;
  std::shared_ptr<Asset> salutSoundConfig;

  template <class D> static void Describe(D& d) {
    d("cameraAnchor", &WorldMapBuildingsController::cameraAnchor);
    d("zoomCamera", &WorldMapBuildingsController::zoomCamera);
    d("slideCamera", &WorldMapBuildingsController::slideCamera);
    d("salutFx", &WorldMapBuildingsController::salutFx);
    d("biomsOpenControllers", &WorldMapBuildingsController::biomsOpenControllers);
    d("cameraOffset", &WorldMapBuildingsController::cameraOffset);
    d("soundReceiver", &WorldMapBuildingsController::soundReceiver);
    d("salutSoundConfig", &WorldMapBuildingsController::salutSoundConfig);
  }

  bool Revealing() const { return revealing_; }
  // The buildings whose reveal plays (or played) in this visit.
  const std::vector<WorldMapBuilding*>& RevealGroup() const { return group_; }
  const MapBuildingSaveController& SaveController() const { return saveController; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Keeps the building when its level lies before `current` in the biomes; switches it off otherwise.
  void Decide(WorldMapBuilding& building, int current);
  void PutCamera(Vec3 middle);
  void EnableBuildButton();
  void SetCamerasEnabled(bool on);
  Routine Reveal(std::optional<Vec3> next);
  Routine BuildButtonAfter(double seconds);

  MapBuildingSaveController saveController;
  UiMapBiomIncomePanel* uiMapBiomIncomePanel = nullptr;
  MetaGameUI* metaGameUI = nullptr;
  std::vector<WorldMapBuilding*> group_;
  bool revealing_ = false;
};

}  // namespace by
