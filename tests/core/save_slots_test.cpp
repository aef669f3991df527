/*
 * Checks the save slots of a biom: their file names and rotation, which slot counts as the newest,
 * and how reading falls back when files are damaged. Put and PutRaw create slot files with chosen
 * write times, because the order of slots depends on those times and not on the contents. The farm
 * count stored in each record serves as a label that tells which slot was read.
 */
#include <gtest/gtest.h>

#include "core/save_data_codec.h"
#include "core/save_slots.h"
#include "harness/temp_data_folder.h"
#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "save_test_cases.h"

namespace by {
namespace {

using test::kSecond;
using test::kSomeTime;


class SaveSlotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
  }
  void TearDown() override { Log::SetEcho(true); }

  // A slot file with the record of `farmCount`, or raw bytes, written at a given time.
  void Put(int biom, int slot, int farmCount, std::int64_t ticks) {
    GameSaveData d;
    d.AddFarm("Farm", {farmCount});
    // The time is set after the write, because writing the file gives it a new time of its own.
    ASSERT_TRUE(SaveSlots::Write(SaveSlots::FileName(biom, slot), d));
    ASSERT_TRUE(DataFolder::SetLastWriteTicks(SaveSlots::FileName(biom, slot), ticks));
  }
  // Goes around the encoder, so a slot can be empty, cut short or hold something that is no save.
  void PutRaw(int biom, int slot, const std::string& bytes, std::int64_t ticks) {
    folder.Write(SaveSlots::FileName(biom, slot), bytes);
    ASSERT_TRUE(DataFolder::SetLastWriteTicks(SaveSlots::FileName(biom, slot), ticks));
  }
  // Gives -1 when no record was read. A record that was read must hold the Farm entry, as the
  // pointer is not checked.
  static int FarmCount(const std::optional<GameSaveData>& d) { return d ? FindEntry(d->Farms, "Farm")->Count : -1; }

  test::TempDataFolder folder;
};

TEST_F(SaveSlotsTest, NamesAndRotation) {
  EXPECT_EQ(SaveSlots::FileName(0, 1), "Save_sc_0_1.dat");
  EXPECT_EQ(SaveSlots::FileName(12, 2), "Save_sc_12_2.dat");
  int slot = 0;  // a run starts writing at slot 1
  std::vector<int> written;
  // The result feeds the next call: 0 gives 1, 1 gives 2, and 2 wraps round to 0.
  for (int i = 0; i < 4; ++i) written.push_back(slot = SaveSlots::NextSlot(slot));
  EXPECT_EQ(written, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(SaveSlotsTest, TheNewestNonEmptySlotOfTheBiomeWins) {
  Put(0, 0, 10, kSomeTime);
  PutRaw(0, 2, "", kSomeTime + 5 * kSecond);  // newer but empty
  Put(1, 1, 30, kSomeTime + 9 * kSecond);     // another biome
  EXPECT_EQ(SaveSlots::BestName(0), "Save_sc_0_0.dat");
  // The empty file is left out of the list altogether, not just placed last.
  EXPECT_EQ(SaveSlots::NewestFirst(0), (std::vector<std::string>{"Save_sc_0_0.dat"}));
  Put(0, 1, 11, kSomeTime + 1);  // a tenth of a microsecond later is later
  EXPECT_EQ(SaveSlots::BestName(0), "Save_sc_0_1.dat");
  EXPECT_EQ(FarmCount(SaveSlots::ReadNewest(1)), 30);
  EXPECT_EQ(SaveSlots::BestName(2), "");
  EXPECT_EQ(SaveSlots::ReadNewest(2), std::nullopt);
  EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(SaveSlotsTest, EqualTimesKeepTheLowerSlot) {
  // Slot 2 is created before slot 1 with the same time, so the expected order shows that the slot
  // number breaks the tie and not the order of creation.
  Put(0, 2, 12, kSomeTime);
  Put(0, 1, 11, kSomeTime);
  Put(0, 0, 10, kSomeTime - kSecond);
  EXPECT_EQ(SaveSlots::NewestFirst(0), (std::vector<std::string>{"Save_sc_0_1.dat", "Save_sc_0_2.dat", "Save_sc_0_0.dat"}));
}

TEST_F(SaveSlotsTest, MarkNewestPutsASlotPastTiesAndLaterClocks) {
  Put(0, 0, 10, kSomeTime);
  Put(0, 1, 11, kSomeTime + 5 * kSecond);  // written before the clock was set back
  Put(0, 2, 12, kSomeTime);
  Put(1, 0, 20, kSomeTime + 9 * kSecond);  // another biome does not count
  // Slot 2 starts level with slot 0 and five seconds behind slot 1. It is moved one tick past the
  // latest time in its biom, to kSomeTime + 5 * kSecond + 1, and not to the later time found in
  // biom 1.
  SaveSlots::MarkNewest(0, 2);
  EXPECT_EQ(SaveSlots::NewestFirst(0), (std::vector<std::string>{"Save_sc_0_2.dat", "Save_sc_0_1.dat", "Save_sc_0_0.dat"}));
  EXPECT_EQ(DataFolder::LastWriteTicks("Save_sc_0_2.dat"), kSomeTime + 5 * kSecond + 1);
  SaveSlots::MarkNewest(0, 2);  // already the newest: left as it is
  EXPECT_EQ(DataFolder::LastWriteTicks("Save_sc_0_2.dat"), kSomeTime + 5 * kSecond + 1);
}

TEST_F(SaveSlotsTest, ABrokenNewestSlotIsLoggedAndTheNextNewestIsRead) {
  Put(0, 0, 10, kSomeTime);
  Put(0, 1, 11, kSomeTime + kSecond);
  auto torn = folder.Read(SaveSlots::FileName(0, 1));
  // Half of a valid file begins like a real save and fails only further on. Reading logs it and
  // goes on to slot 1, so there is one error and the count is 11.
  PutRaw(0, 2, torn.substr(0, torn.size() / 2), kSomeTime + 2 * kSecond);
  EXPECT_EQ(FarmCount(SaveSlots::ReadNewest(0)), 11);
  ASSERT_EQ(Log::Errors().size(), 1u);
  EXPECT_EQ(Log::Errors()[0].rfind("The save file cannot be decoded: Save_sc_0_2.dat (", 0), 0u) << Log::Errors()[0];

  Log::Clear();
  // Slot 2 is still the torn file, so now all three slots are unreadable: each is tried and
  // logged, and no record comes back.
  PutRaw(0, 1, "not a save", kSomeTime + kSecond);
  PutRaw(0, 0, std::string(100, '\0'), kSomeTime);
  EXPECT_EQ(SaveSlots::ReadNewest(0), std::nullopt);
  EXPECT_EQ(Log::Errors().size(), 3u);
}

TEST_F(SaveSlotsTest, WritesAreAtomicAndLeaveNothingBeside) {
  GameSaveData d = test::SaveCase("mixed");
  PutRaw(3, 0, "old contents", kSomeTime);
  ASSERT_TRUE(SaveSlots::Write("Save_sc_3_0.dat", d));
  // The list holds the target alone, so no temporary file stays behind after the old contents are
  // replaced.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"Save_sc_3_0.dat"}));
  auto bytes = folder.Read("Save_sc_3_0.dat");
  EXPECT_EQ(DecodeSaveData(std::vector<std::uint8_t>(bytes.begin(), bytes.end())), d);
  // An empty name is refused, and the folder still holds one file.
  EXPECT_FALSE(SaveSlots::Write("", d));
  EXPECT_EQ(folder.Entries().size(), 1u);
}

}  // namespace
}  // namespace by
