// Boosts on the character: their game-time countdown carried over a scene load through the stored
// preferences, their effect applied and removed exactly once, and broken stored records dropped.
#include "aspects/backpack_aspect.h"
#include "aspects/riding_animal_aspect.h"
#include "aspects_kit.h"
#include "harness/trace_capture.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/physics/character_controller.h"
#include "player/player_movement.h"
#include "things/back_pack_controller.h"

namespace by {
namespace {

// Count subscribes to the controller of the scene that is loaded now, so it has to run after Load
// and before the grant it is to count.
struct CharacterAspects : test::AspectsTest {
  int added = 0;
  int removed = 0;
  void Count() {
    Aspects().OnAspectAdded.Subscribe([this](BaseAspect&) { ++added; });
    Aspects().OnAspectRemoved.Subscribe([this](BaseAspect&) { ++removed; });
  }
  // 10 from the backpack that Load sets up, 20 while the backpack boost runs.
  int Capacity() { return Player().GetComponent<BackPackController>()->MaxThingsCount(); }
  float Speed() { return Player().GetComponent<PlayerMovement>()->CurrentSpeed(); }
};

TEST_F(CharacterAspects, ARidingBoostRunsOnAfterASceneLoadWithTheTimeItHadLeft) {
  Load();
  Aspects().AddAspect(AspectType::RidingAnimal, true);
  EXPECT_FLOAT_EQ(Speed(), 10);
  w.StepSeconds(35);  // 25 s left; stored by the 10 s auto-save at the latest
  Reload();
  auto* riding = Aspects().GetAspectOfType(AspectType::RidingAnimal);
  ASSERT_NE(riding, nullptr);
  // With saves at 10, 20 and 30 s, the last one before the reload holds 30 s although 25 are left.
  // The tolerance is therefore one save period and a little for the frame times.
  EXPECT_NEAR(riding->CurrentDuration, 25, 10.1);  // at most one auto-save period behind
  EXPECT_GT(riding->CurrentDuration, 14.9);
  EXPECT_FLOAT_EQ(Speed(), 10) << "the speed multiplier is applied again";
  // Riding also widens the character from the 0.35 given in Load, so the restored boost must bring
  // back this effect as well as the speed.
  EXPECT_FLOAT_EQ(Player().GetComponent<CharacterController>()->radius, 0.5f);
  // The wait follows the restored time, not a fixed 25 s, because that time depends on when the
  // last save fell.
  w.StepSeconds(riding->CurrentDuration + 0.1);
  EXPECT_FALSE(Aspects().HasAspectOfType(AspectType::RidingAnimal));
  EXPECT_FLOAT_EQ(Speed(), 5);
  EXPECT_FLOAT_EQ(Player().GetComponent<CharacterController>()->radius, 0.35f);
}

TEST_F(CharacterAspects, TheStoredTimeIsTheTimeLeftWhenTheBoostWasGrantedOrAutoSaved) {
  Load();
  Aspects().AddAspect(AspectType::Backpack, true);
  // No step lies between the grant and these checks, so the grant itself must write the record:
  // the count, then type and time under the entry's index.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("scddndnds_0"), 60);
  EXPECT_EQ(PlayerPrefs::GetInt("spcntscnt"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("sctndsxDd_0"), static_cast<int>(AspectType::Backpack));
  // Just past the first auto-save, which must replace the stored 60 by about 50.
  w.StepSeconds(10.05);
  EXPECT_NEAR(PlayerPrefs::GetFloat("scddndnds_0"), 50, 0.1);
}

TEST_F(CharacterAspects, ASecondGrantRefreshesTheTimeWithoutApplyingTheEffectAgain) {
  Load();
  Count();
  Aspects().AddAspect(AspectType::Backpack, true);
  EXPECT_EQ(Capacity(), 20);
  // 10 of the 60 s are left here. The second grant sets the time back to 60 and does not add to
  // it, so the boost must be over 60.1 s later.
  w.StepSeconds(50);
  Aspects().AddAspect(AspectType::Backpack, true);
  EXPECT_FLOAT_EQ(Aspects().GetAspectOfType(AspectType::Backpack)->CurrentDuration, 60);
  EXPECT_EQ(Capacity(), 20) << "multiplied once, not twice";
  EXPECT_EQ(added, 1);
  w.StepSeconds(60.1);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(Capacity(), 10) << "the capacity is back to normal when the boost ends";
  // Some more time after the end shows that the removal is not reported again on later frames.
  w.StepSeconds(5);
  EXPECT_EQ(removed, 1);
}

TEST_F(CharacterAspects, AnAspectEndsOnTheFrameItsTimeRunsOutAndIsStoredAwayAtOnce) {
  Load();
  Count();
  Aspects().AddAspect(AspectType::EnchantedTools, true);
  // So little time is left that the single step below uses it up.
  Aspects().GetAspectOfType(AspectType::EnchantedTools)->ChangeCurrentDuration(0.01f);
  test::TraceCapture trace;
  w.Step();
  EXPECT_FALSE(Aspects().HasAspectOfType(AspectType::EnchantedTools));
  EXPECT_EQ(removed, 1);
  // The default of -1 tells a stored count of 0 from a count that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt("spcntscnt", -1), 0);
  auto ended = trace.Events("aspect_ended");
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0]["type"], "EnchantedTools");
}

TEST_F(CharacterAspects, StoredEntriesThatCannotRunAreNotRestored) {
  struct Case {
    const char* what;
    int count;
    int type;
    float seconds;
    int errors;
  };
  // Type 1 is accepted as a type, so in its rows something else is at fault. A boost that has
  // simply run out is dropped without an error, while a record that makes no sense logs exactly
  // one, even for a count of 400.
  const Case cases[] = {
      {"no time left", 1, 1, 0, 0},
      {"not an aspect", 1, 9, 30, 1},
      {"time not a number", 1, 1, std::numeric_limits<float>::quiet_NaN(), 1},
      {"a count no controller writes", 400, 1, 30, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPrefs::SetInt("spcntscnt", c.count);
    PlayerPrefs::SetInt("sctndsxDd_0", c.type);
    PlayerPrefs::SetFloat("scddndnds_0", c.seconds);
    // Reload resets the preferences and reads them back from disk, so values that were not saved
    // would be lost before the controller sees them.
    PlayerPrefs::Save();
    // Cleared for each case, or the errors of earlier rows would be counted again.
    Log::Clear();
    Reload();
    EXPECT_TRUE(Aspects().ActiveAspects().empty());
    EXPECT_EQ(static_cast<int>(Log::Errors().size()), c.errors);
    EXPECT_EQ(Capacity(), 10);
  }
}

TEST_F(CharacterAspects, AConfigOfAnotherKindIsRefusedWithItsTypesNamed) {
  Load();
  auto riding = std::make_shared<RidingAnimalAspectConfig>();
  // The aspect gets the config of another type. Construction still succeeds, but it logs the
  // mismatch and leaves the duration at 0.
  BackpackAspect aspect(*riding, Player());
  EXPECT_EQ(aspect.CurrentDuration, 0);
  ASSERT_EQ(Log::Errors().size(), 1u);
  EXPECT_EQ(Log::Errors()[0], "Wrong aspect config! My type is Backpack, config type = RidingAnimal");
}

}  // namespace
}  // namespace by
