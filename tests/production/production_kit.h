#pragma once
// A fresh world with the game registry for the production tests: the real catalogue, a carrier unit that
// tests move by hand, and scripted stand-ins for the services buildings ask (interstitials, sounds,
// counters of things still needed).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/game.h"
#include "core/thing_config.h"
#include "harness/test_world.h"
#include "harness/trace_capture.h"
#include "platform/core/log.h"
#include "production/building_hooks.h"
#include "production/building_interstitials.h"
#include "things/back_pack_controller.h"
#include "things/movement_input.h"

namespace by::test {

// A character's drop sound, counted.
class DropSoundLog : public Behaviour, public IDropItemSound {
 public:
  int drops = 0;
  void PlayDropItem() override { ++drops; }
};

// Steering held or not, as the tests say.
class HeldInput : public Behaviour, public IMovementInput {
 public:
  bool held = false;
  bool HasInput() const override { return held; }
};

// The interface's sound player: the events it was asked to play.
class SoundEventLog : public Behaviour, public ISoundEventPlayer {
 public:
  std::vector<std::string> played;
  void Play(const std::shared_ptr<Asset>& soundEvent) override { played.push_back(soundEvent ? soundEvent->name : ""); }
};

// The counters of a site: whether they are shown (hidden until told) and where they hang.
class DisplayLog : public Behaviour, public IThingsPatternDisplay {
 public:
  bool shown = false;
  std::vector<Vec3> targets;
  void SetDisplayEnabled(bool enabled) override { shown = enabled; }
  void TrySetTargetTransformPosition(Vec3 point) override { targets.push_back(point); }
};

// An interstitial service whose answers the test sets; it records what it was asked to show.
class ScriptedInterstitials : public IBuildingInterstitials {
 public:
  int countPutResources = 10;
  bool showOnMain = true;
  bool ableOnMain = true;
  int putResourcesShown = 0;
  int mainShown = 0;
  Event<int> timePassed;

  int CountPutResourcesToShow() const override { return countPutResources; }
  void ShowPutResourcesInterstitial() override { ++putResourcesShown; }
  bool ShowAdsOnPutOnMainBuilding() const override { return showOnMain; }
  bool AbleShowOnPutResourcesOnMainBuilding() override { return ableOnMain; }
  void ShowPutResourcesOnMainBuildingInterstitial() override { ++mainShown; }
  Event<int>& OnInterstitialTimePassed() override { return timePassed; }
  // The advertisement closed after `seconds`.
  void Close(int seconds) { timePassed.SafeInvoke(seconds); }
};

// Where a unit stands outside every trigger of the test scenes.
constexpr Vec3 kAway{0, 0, 0};

inline void ExpectNear(Vec3 got, Vec3 want, float eps = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
  EXPECT_NEAR(got.z, want.z, eps);
}

// A unit that carries things and builds: mover capsule, backpack, the player's marker when asked.
std::string UnitObject(const std::string& name, Vec3 at, bool user = true, const std::string& packFields = "");

struct ProductionTest : ::testing::Test {
  TestWorld w;

  void SetUp() override;
  void TearDown() override;

  static ThingConfigPtr Kind(const std::string& name) { return Resources::Load<ThingConfig>("Things/" + name); }
  // A scene: the flight service, then the given objects.
  void Load(const std::string& objects);
  // The level again from the start, as after a restart: an empty world and a new registry that keeps the
  // biome's save record.
  void Restart();
  BackPackController* Pack(const std::string& unit) { return w.Find(unit)->GetComponent<BackPackController>(); }
  void Fill(BackPackController* pack, const std::string& kind, int count);
  void MoveTo(const std::string& unit, Vec3 at) { w.Find(unit)->transform().SetPosition(at); }
  std::shared_ptr<ScriptedInterstitials> UseInterstitials();
  std::string ErrorText() const;
};

// A pattern config written in place: node i holds kinds[i] ("" for none) at (i, 0, 0). Configs stay inline
// in scenes: laying a file over the assets would drop the catalogue's kinds.
std::string PatternConfigJson(const std::string& name, const std::vector<std::string>& kinds);
// `count` nodes of one kind.
std::vector<std::string> Nodes(const std::string& kind, int count);
// A site: the pattern on its own child (its children are its placed things) and the trigger beside it.
std::string SiteObject(const std::string& name, Vec3 at, const std::string& config,
                       const std::string& patternFields = "");

}  // namespace by::test
