#pragma once
// A button of the bonus bar: one kind of boost for a rewarded advertisement. It says when its boost
// started (from here or from anywhere else), so that the bar takes it away.
#include <string>
#include <vector>

#include "aspects/aspect_type.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/ui/text.h"

namespace by {

class BaseAspect;
class CharacterAspectsController;

class AdsBonusesButton : public Behaviour {
 public:
  struct VisualInfo {
    by::AspectType AspectType = AspectType::EnchantedTools;
    Ref<GameObject> ActiveObject;
    std::string Text;  // localisation key
    template <class D> static void Describe(D& d) {
      d("AspectType", &VisualInfo::AspectType);
      d("ActiveObject", &VisualInfo::ActiveObject);
      d("Text", &VisualInfo::Text);
    }
  };

  Ref<by::Text> textMesh;
  by::AspectType aspectType = AspectType::EnchantedTools;
  std::vector<VisualInfo> visuals;

  template <class D> static void Describe(D& d) {
    d("textMesh", &AdsBonusesButton::textMesh);
    d("aspectType", &AdsBonusesButton::aspectType);
    d("visuals", &AdsBonusesButton::visuals);
  }
  template <class M> static void Methods(M& m) { m("ShowAds", &AdsBonusesButton::ShowAds); }

  Event<AdsBonusesButton&> OnActivated;

  void Initialize(CharacterAspectsController& controller);
  // Shows the rewarded advertisement; the boost starts only once it was watched.
  void ShowAds();
  by::AspectType AspectType() const { return aspectType; }
  bool IsAspectActive() const { return activeAspect != nullptr; }
  void Deactivate() { gameObject().SetActive(false); }

 private:
  Ref<CharacterAspectsController> aspectsController;
  BaseAspect* activeAspect = nullptr;
};

}  // namespace by
