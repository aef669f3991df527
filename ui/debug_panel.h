#pragma once
// The testers' panel, opened by a touch of three fingers when the game configuration allows it: jump to
// any level, finish this one, reset all progress, get coins.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/resources.h"
#include "ui/level_selection_button.h"

namespace by {

class DebugPanel : public Behaviour {
 public:
  static constexpr int kGivenMoney = 10000;

  TemplateRef levelButtonTemplate;  // a LevelSelectionButton
  Ref<GameObject> selectionParent;

  template <class D> static void Describe(D& d) {
    d("levelButtonTemplate", &DebugPanel::levelButtonTemplate);
    d("selectionParent", &DebugPanel::selectionParent);
  }
  template <class M> static void Methods(M& m) {
    m("FinishLevel", &DebugPanel::FinishLevel);
    m("ResetProgress", &DebugPanel::ResetProgress);
    m("GiveMoney", &DebugPanel::GiveMoney);
    m("DisableUI", &DebugPanel::DisableUI);
  }

  // On; the list of levels is made the first time.
  void Activate();
  void Deactivate();
  void FinishLevel();
  // Plays the level at that position of the sequence next.
  void SetLevel(int id);
  // Everything the player earned is forgotten and the first level starts.
  void ResetProgress();
  void GiveMoney();
  void DisableUI();

  bool isInitialized() const { return isInitialized_; }
  const std::vector<Ref<LevelSelectionButton>>& levelButtons() const { return buttons_; }

 private:
  void Initialize();
  void AddButton(int id, const std::string& levelName);

  bool isInitialized_ = false;
  std::vector<Ref<LevelSelectionButton>> buttons_;
};

}  // namespace by
