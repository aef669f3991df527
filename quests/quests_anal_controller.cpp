/*
 * Turns the movement of the active quest into started and completed reports. A change of the
 * active quest, or the end of the level, walks the chains in order from the stored position and
 * reports what lies between it and the active quest. The position, the last started tag and the
 * running index live in the preferences, so a restart goes on from there. The final walk at the
 * end of the level treats the remaining quests as passed, then resets the position.
 */
#include "quests/quests_anal_controller.h"

#include <climits>

#include "core/game.h"
#include "core/in_game_controller_base.h"
#include "core/player_data.h"
#include "platform/core/format.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/player_prefs.h"
#include "quests/base_quest_config.h"
#include "quests/quests_controller.h"

namespace by {
namespace {

// Pads with leading zeros: 7 to three digits gives "007", while a longer number is left whole.
std::string Padded(int value, int digits) {
  std::string s = std::to_string(value);
  return s.size() >= static_cast<size_t>(digits) ? s : std::string(digits - s.size(), '0') + s;
}

std::string Tag(const std::string& questName) {
  return Padded(Game::PlayerData().CurrentLevelIndex(), 3) + "_" + questName;
}

}  // namespace

QuestsAnalController::QuestsAnalController(QuestsController& controller) : questsController(controller) {
  active_ = controller.OnActiveQuestChanged.Subscribe([this] { Track(); });
  state_ = InGameControllerBase::Follow(controller, [this](GameState s) { OnState(s); }, false);
}

QuestsAnalController::~QuestsAnalController() {
  active_.Unsubscribe();
  state_.Unsubscribe();
}

void QuestsAnalController::QuestStart(const std::string& questName) {
  std::string tag = Tag(questName);
  // A restart in the middle of a quest brings the same tag again; it must neither raise the index
  // nor be sent twice.
  if (PlayerPrefs::HasKey(kNameKey) && PlayerPrefs::GetString(kNameKey) == tag) return;
  int n = PlayerPrefs::GetInt(kIndexKey, 0) + 1;
  PlayerPrefs::SetString(kNameKey, tag);
  PlayerPrefs::SetInt(kIndexKey, n);
  Sdk::ReportEvent("level_start", {{"level", tag}, {"index", n}});
}

void QuestsAnalController::QuestComplete(const std::string& questName) {
  Sdk::ReportEvent("level_complete",
                   {{"level", Tag(questName)}, {"index", PlayerPrefs::GetInt(kIndexKey, 0)}, {"score", 0}});
}

int QuestsAnalController::Tracked() const { return PlayerPrefs::GetInt(kTrackedKey, -1); }

void QuestsAnalController::SetTracked(int value) { PlayerPrefs::SetInt(kTrackedKey, value); }

void QuestsAnalController::OnState(GameState state) {
  if (state != GameState::Finished) return;
  // Set before the walk: it keeps the walk from stopping at the active quest.
  finished_ = true;
  if (!skipUpdates && !questsController.QuestChains().empty()) Walk(questsController.ActiveQuest());
  skipUpdates = true;
  SetTracked(-1);
  PlayerPrefs::Save();
}

// The reports of one change are stored together: one write of the preferences, not one per report.
void QuestsAnalController::Track() {
  BaseQuest* active = questsController.ActiveQuest();
  if (skipUpdates || questsController.QuestChains().empty() || (!active && !finished_)) return;
  Walk(active);
  PlayerPrefs::Save();
}

// The stored position is the number of the last quest reported started, -1 for none. With 1 stored
// and quest 3 active, quest 1 is completed, 2 is started and completed, and 3 is started and
// becomes the position.
void QuestsAnalController::Walk(const BaseQuest* active) {
  bool reached = false;
  int number = 0;
  for (const auto& chain : questsController.QuestChains())
    for (const BaseQuestPtr& quest : chain->Quests) {
      // Tested before untracked quests are dropped, so an untracked active quest still marks the
      // place reached.
      reached = (reached || quest.get() == active) && !finished_;
      if (!quest->Config().TrackInAnalytic()) continue;
      int i = number++;
      int t = Tracked();
      std::string name = Padded(i, 2) + "_" + quest->QuestName();
      if (i < t) continue;
      if (i == t) {
        if (reached) return;
        QuestComplete(name);
        continue;
      }
      SetTracked(t + 1);
      QuestStart(name);
      bool done = quest->IsCompleted() || quest->IsRewardTaken;
      if (done || !reached) QuestComplete(name);
      if (reached) return;
    }
  // The walk ran past the last quest, so later walks find nothing above the position until it is
  // reset.
  SetTracked(INT_MAX);
}

}  // namespace by
