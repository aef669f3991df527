/*
 * Runs the level's quests from generation to the last reward. Start builds the helpers, and a
 * routine then generates the chains, restores their progress, follows their events and activates
 * the first quest. A pair of indices, chain and quest within it, marks the current place; moving
 * on searches forward from it and announces the change to the helpers. Quest events only mark the
 * progress as changed, and a separate routine stores it at intervals.
 */
#include "quests/quests_controller.h"

#include "core/game.h"
#include "core/in_game_controller.h"
#include "platform/core/registry.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "production/building.h"
#include "production/things_pattern.h"
#include "production/things_pattern_zone_builder.h"
#include "quests/destination_arrow.h"
#include "quests/destination_arrow_remote_data_controller.h"
#include "quests/main_pattern_quest_observer.h"
#include "quests/quest_kinds.h"
#include "quests/quests_anal_controller.h"
#include "quests/quests_buildings_lock_controller.h"
#include "quests/quests_save_load_controller.h"

namespace by {

BY_COMPONENT(QuestsController);

namespace {

constexpr double kSaveSeconds = 3;
constexpr double kLookStep = 0.06;

nlohmann::json QuestFields(const BaseQuest& quest) {
  nlohmann::json f = {{"scene", World::Get().activeSceneName()}, {"kind", quest.KindName()},
                      {"name", quest.QuestName()}, {"value", quest.CurrentValue()},
                      {"target", quest.DestinationValue}};
  if (quest.ThingConfig()) f["thing"] = quest.ThingConfig()->name;
  if (auto* building = dynamic_cast<const IBuildingQuest*>(&quest); building && building->Building())
    f["building"] = building->Building()->gameObject().name;
  return f;
}

}  // namespace

// Defined here, where the helper types are complete: the header only declares them, and unique_ptr
// needs the full type to delete one.
QuestsController::QuestsController() = default;
QuestsController::~QuestsController() = default;

void QuestsController::Awake() {
  // The main building takes only what the quests have reached: its pattern follows this controller.
  auto* level = World::Get().FindObjectOfType<InGameController>(true);
  // The cast gives null when the main construction is of another type or absent, and then no
  // observer is added. An observer already on the pattern is kept, so there is no second one.
  auto* main = level ? dynamic_cast<ThingsPatternZoneBuilder*>(level->MainConstruction()) : nullptr;
  if (main && main->Pattern() && !main->Pattern()->GetComponent<MainPatternQuestObserver>())
    main->Pattern()->gameObject().AddComponent<MainPatternQuestObserver>();
}

void QuestsController::Start() {
  // The helpers subscribe while the chains are still empty and learn of the real ones through the
  // events. The save controller must exist before InitializeQuests, which uses it unchecked, so
  // the routine starts last.
  questsBuildingsLockController = std::make_unique<QuestsBuildingsLockController>(*this);
  questsGenerator.Initialize();
  saveLoadController = std::make_unique<QuestsSaveLoadController>(*this);
  questsAnalController = std::make_unique<QuestsAnalController>(*this);
  StartCoroutine(InitRoutine());
}

void QuestsController::OnEnable() { StartCoroutine(SaveRoutine()); }

void QuestsController::OnDestroy() {
  ForEachQuest(questChains, [](BaseQuest& q) { q.SetIsActive(false); });
}

// Until these waits are over QuestChains is empty and Initialized is false; code that runs earlier
// has to wait for OnQuestChainsChanged.
Routine QuestsController::InitRoutine() {
  co_await NextFrame();
  co_await WaitEndOfFrame();
  co_await NextFrame();
  InitializeQuests();
}

// The order matters: the reward price is loaded before it is copied into the quests, and stored
// progress is loaded before FollowQuest, so nothing raised by the loading reaches the handlers
// here.
void QuestsController::InitializeQuests() {
  currentChainId = 0;
  currentQuestId = -1;
  questChains = questsGenerator.GenerateAllQuests();
  saveLoadController->LoadRewardPrice(*this);
  saveLoadController->LoadThisQuests(questChains);
  ForEachQuest(questChains, [&](BaseQuest& q) {
    q.CompletionReward = saveLoadController->CompletitionReward();
    // The quest keeps the address of this member, not a copy, so the list must stay in place while
    // the quests use it.
    if (auto* put = dynamic_cast<PutResourcesOnMainBuildingQuest*>(&q)) put->SetChains(&questChains);
    if (q.Config().WorkInBackground) q.SetIsActive(true);
    FollowQuest(q);
  });
  initialized_ = true;
  Trace::Event("quests_generated", {{"scene", World::Get().activeSceneName()},
                                    {"chains", questChains.size()},
                                    {"reward", saveLoadController->CompletitionReward()}});
  OnQuestChainsChanged.SafeInvoke();
  // Raised with no active quest yet, as the quest index is still -1. GoToNextQuest raises it again
  // with the first one.
  OnActiveQuestChanged.SafeInvoke();
  GoToNextQuest();
  ForEachQuest(questChains, [](BaseQuest& q) { q.OnAllQuestsInitialized(); });
}

void QuestsController::FollowQuest(BaseQuest& quest) {
  quest.OnCompleted.Subscribe(this, [this](BaseQuest& q) { OnQuestCompletedHandler(q); });
  quest.OnRewardTaken.Subscribe(this, [this](BaseQuest&) { needSave = true; });
  quest.OnChangeCurrentValue.Subscribe(this, [this](BaseQuest&) { needSave = true; });
}

// Null both before the first quest is chosen (index -1) and after the last chain, so callers must
// check.
BaseQuest* QuestsController::ActiveQuest() const {
  if (currentChainId < 0 || currentChainId >= static_cast<int>(questChains.size())) return nullptr;
  const auto& quests = questChains[currentChainId]->Quests;
  if (currentQuestId < 0 || currentQuestId >= static_cast<int>(quests.size())) return nullptr;
  return quests[currentQuestId].get();
}

int QuestsController::GetActiveQuestIndex() const {
  if (!ActiveQuest()) return -1;
  int index = currentQuestId;
  // With chains of 3 and 2 quests, quest 1 of chain 1 gives 1 + 3 = 4.
  for (int i = 0; i < currentChainId; ++i) index += static_cast<int>(questChains[i]->Quests.size());
  return index;
}

// Gathers the unpaid rewards of a quest and its descendants and marks the descendants as taken, so
// the search passes over them. A quest worth 10 with two unpaid children worth 10 each gives 30. A
// child already taken adds nothing itself, but its own children are still counted.
int QuestsController::Fold(BaseQuest& quest) const {
  int sum = quest.IsRewardTaken ? 0 : quest.CompletionReward;
  BaseQuest* active = ActiveQuest();
  for (const BaseQuestPtr& child : quest.ChildQuests) {
    // The active quest is left out with all below it: it is still being played and keeps its own
    // reward.
    if (child.get() == active) continue;
    sum += Fold(*child);
    child->IsRewardTaken = true;
  }
  return sum;
}

void QuestsController::OnQuestCompletedHandler(BaseQuest& quest) {
  // Done before the event, so listeners see the full sum.
  quest.CompletionReward = Fold(quest);
  Trace::Event("quest_completed", QuestFields(quest));
  OnQuestCompleted.SafeInvoke(quest);
  needSave = true;
}

// One step of the search: the next quest neither rewarded nor completed in the background, made active.
// False when the quest found must be passed over.
bool QuestsController::ActivateNext() {
  // Steps off the current quest, or from -1 to 0 at the start. After the last quest of a chain the
  // loop goes on at quest 0 of the next, passing chains with nothing left to do.
  ++currentQuestId;
  while (currentChainId < static_cast<int>(questChains.size())) {
    const auto& quests = questChains[currentChainId]->Quests;
    while (currentQuestId < static_cast<int>(quests.size()) &&
           (quests[currentQuestId]->IsRewardTaken || quests[currentQuestId]->IsAdditiveCompleted))
      ++currentQuestId;
    if (currentQuestId < static_cast<int>(quests.size())) break;
    ++currentChainId;
    currentQuestId = 0;
  }
  BaseQuest* quest = ActiveQuest();
  // The end of all chains also counts as success; otherwise the loop in GoToNextQuest would not
  // stop.
  if (!quest) return true;
  // The index stays on the refused quest, and the next call moves beyond it.
  if (quest->NeedSkipOnShow()) return false;
  // Before it listens: a quest already done when its turn comes completes as it starts.
  Trace::Event("quest_started", QuestFields(*quest));
  quest->SetIsActive(true);
  GuideTo(*quest);
  return true;
}

IDestinationArrow* QuestsController::Arrow() const { return arrow.get(); }

// The remote arrow data says for which quests of the level the arrow is shown; a quest done as it started
// has nowhere left to lead.
void QuestsController::GuideTo(BaseQuest& quest) {
  if (!arrow) return;
  if (!Game::DestinationArrowRemoteDataController().AbleShowArrow(GetActiveQuestIndex())) arrow->Deactivate();
  else if (quest.IsActive()) arrow->SetQuest(&quest);
}

void QuestsController::GoToNextQuest() {
  // Once everything is done further calls do nothing, so the end is traced once and listeners are
  // not called again.
  if (AllQuestsDone()) return;
  while (!ActivateNext()) {
  }
  if (AllQuestsDone()) Trace::Event("quests_done", {{"scene", World::Get().activeSceneName()}});
  OnActiveQuestChanged.SafeInvoke();
}

// Changes within one interval share a single write. The routine starts in OnEnable, which can come
// before Start has made the save controller, hence the null check.
Routine QuestsController::SaveRoutine() {
  while (true) {
    co_await WaitRealSeconds(kSaveSeconds);
    co_await WaitEndOfFrame();
    if (!needSave || !saveLoadController) continue;
    saveLoadController->SaveQuests();
    needSave = false;
  }
}

void QuestsController::LookOnQuestTarget() {
  BaseQuest* quest = ActiveQuest();
  if (Transform* target = quest ? quest->GetQuestTarget() : nullptr) LookOnSpecificTarget(target);
}

void QuestsController::LookOnSpecificTarget(Transform* target) {
  // One look at a time: an older routine left running would switch the camera off in the middle of
  // the new look.
  StopCoroutine(look_);
  if (target && questTargetCamera) look_ = StartCoroutine(LookRoutine(target));
}

Routine QuestsController::LookRoutine(Transform* target) {
  // The target may go while the camera is on it (a zone mined away): held by reference, not by address.
  Ref<GameObject> held = &target->gameObject();
  GameObject& camera = questTargetCamera->gameObject();
  camera.transform().SetPosition(target->position());
  questTargetCamera->follow = held;
  questTargetCamera->lookAt = held;
  camera.SetActive(true);
  double remaining = lockOnTargetTime;
  // Waiting in short steps lets a touch or the loss of the target end the look early. One second
  // takes 17 steps of 0.06, about 1.02 seconds.
  while (remaining > 0 && held) {
    co_await WaitSeconds(kLookStep);
    if (Input::Get().touchCount() > 0) break;
    remaining -= kLookStep;
  }
  // Checked again because the camera may have gone during the waits.
  if (questTargetCamera) questTargetCamera->gameObject().SetActive(false);
}

}  // namespace by
