/*
 * Keeps a level's quest progress between runs: a record of values and paid flags, and a per-quest
 * reward price. The constructor reads the record, LoadThisQuests lays it over the generated
 * quests, and SaveQuests rebuilds it from the live ones. Saving and loading both walk the chains
 * with ForEachQuest, and the position in that walk is the only link between a record and its
 * quest.
 */
#include "quests/quests_save_load_controller.h"

#include "core/game.h"
#include "core/gems_math_controller.h"
#include "core/in_game_controller_base.h"
#include "core/level_info.h"
#include "core/levels_controller.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/storage/base64.h"
#include "platform/storage/player_prefs.h"
#include "quests/quests_controller.h"

namespace by {
namespace {

// The record is two bytes of quest count, then three bytes per quest: two for the value and one
// for the paid flag.
constexpr size_t kHeader = 2, kPerQuest = 3;

int QuestCount(const QuestChainList& chains) {
  int n = 0;
  ForEachQuest(chains, [&](BaseQuest&) { ++n; });
  return n;
}

}  // namespace

// With no current level the active scene's name stands in, so both keys still get a name of their
// own.
std::string QuestsSaveLoadController::LevelName() {
  const LevelInfoRef& level = Game::LevelsController().Current();
  return level ? level->name : World::Get().activeSceneName();
}

QuestsSaveLoadController::QuestsSaveLoadController(QuestsController& controller) : questsController(controller) {
  prefsKey_ = "PP_qsa" + LevelName();
  RewardKey_ = "rewWa" + LevelName();
  if (PlayerPrefs::HasKey(prefsKey_) && !Decode(PlayerPrefs::GetString(prefsKey_), questSaveDatas)) {
    Log::Error("Stored quest progress " + prefsKey_ + " is broken: the level's quests start afresh");
    // This drops the stored reward price as well, so LoadRewardPrice works it out again.
    Forget();
  }
  state_ = InGameControllerBase::Follow(controller, [this](GameState s) {
    if (s == GameState::Finished) Forget();
  }, false);
}

// The handler holds this object's pointer, so it must not outlive it.
QuestsSaveLoadController::~QuestsSaveLoadController() { state_.Unsubscribe(); }

// Not written at once: at the level's finish the finish's own write carries it (a kill before that write
// leaves the level unfinished, and its progress is then still right), elsewhere the next save does.
void QuestsSaveLoadController::Forget() {
  PlayerPrefs::DeleteKey(prefsKey_);
  PlayerPrefs::DeleteKey(RewardKey_);
  questSaveDatas.clear();
}

// Numbers go low byte first. One paid quest with value 300 gives the bytes 1, 0, 44, 1, 1, since
// 300 is 1 * 256 + 44.
std::string QuestsSaveLoadController::Encode(const std::vector<QuestSaveData>& records) {
  std::vector<uint8_t> bytes;
  bytes.reserve(kHeader + kPerQuest * records.size());
  auto u16 = [&](unsigned v) {
    bytes.push_back(static_cast<uint8_t>(v & 0xff));
    bytes.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
  };
  u16(static_cast<unsigned>(records.size()));
  for (const QuestSaveData& r : records) {
    u16(static_cast<unsigned>(r.CurrentValue));  // the low 16 bits
    bytes.push_back(r.IsRewardTaken ? 1 : 0);
  }
  return Base64Encode(bytes);
}

bool QuestsSaveLoadController::Decode(const std::string& text, std::vector<QuestSaveData>& records) {
  records.clear();
  auto bytes = Base64Decode(text);
  if (!bytes || bytes->size() < kHeader) return false;
  const std::vector<uint8_t>& b = *bytes;
  size_t count = b[0] | (b[1] << 8);
  // The length must match exactly: a count of 2 needs 2 + 3 * 2 = 8 bytes. Both failing returns
  // come before the first push, so a refused record leaves the list empty.
  if (b.size() != kHeader + kPerQuest * count) return false;
  for (size_t i = 0; i < count; ++i) {
    size_t at = kHeader + kPerQuest * i;
    records.push_back({b[at + 2] != 0, b[at] | (b[at + 1] << 8)});
  }
  return true;
}

void QuestsSaveLoadController::LoadRewardPrice(const QuestsController& controller) {
  // A stored price wins, so finishing quests does not raise the price of the rest. With a total of
  // 100 and 4 open quests it is 25, and stays 25 when 2 are left.
  if (PlayerPrefs::HasKey(RewardKey_)) {
    CompletitionReward_ = std::max(0, PlayerPrefs::GetInt(RewardKey_));
    return;
  }
  int open = 0;
  ForEachQuest(controller.QuestChains(), [&](BaseQuest& q) { open += !q.IsCompleted() && !q.IsRewardTaken; });
  const LevelInfoRef& level = Game::LevelsController().Current();
  int total = level ? Game::GemsMathController().GetQuestsTotalReward(*level) : 0;
  // Whole division drops the remainder: 100 over 7 quests gives 14 each. With no open quest the
  // price is 0, which also avoids dividing by zero.
  CompletitionReward_ = open > 0 ? total / open : 0;
  PlayerPrefs::SetInt(RewardKey_, CompletitionReward_);
}

void QuestsSaveLoadController::LoadThisQuests(const QuestChainList& chains) {
  if (questSaveDatas.empty()) return;
  if (QuestCount(chains) != static_cast<int>(questSaveDatas.size())) {
    Log::Error("Stored quest progress " + prefsKey_ + " names " + std::to_string(questSaveDatas.size()) +
               " quests, the level has " + std::to_string(QuestCount(chains)) + ": the level's quests start afresh");
    Forget();
    return;
  }
  size_t i = 0;
  ForEachQuest(chains, [&](BaseQuest& q) {
    const QuestSaveData& r = questSaveDatas[i++];
    q.SetCurrentValue(r.CurrentValue);
    if (r.IsRewardTaken) q.MarkAsRewardTaken(false);
  });
}

void QuestsSaveLoadController::SaveQuests() {
  auto* level = InGameControllerBase::Find();
  // After the finish a save would bring back the record that Forget has just dropped.
  if (!level || level->GameState() != GameState::InGame) return;
  questSaveDatas.clear();
  ForEachQuest(questsController.QuestChains(), [&](BaseQuest& q) {
    questSaveDatas.push_back({q.IsRewardTaken, q.CurrentValue()});
  });
  PlayerPrefs::SetString(prefsKey_, Encode(questSaveDatas));
  PlayerPrefs::Save();
}

}  // namespace by
