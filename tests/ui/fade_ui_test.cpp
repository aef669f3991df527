/*
 * Checks an overlay that fades in and out and can show a notice panel in place of its plain block.
 * A plain show calls back once its fade and wait are over; with a notice, the callback is handed
 * to the panel, which decides when to run it. A finished hide leaves the overlay inactive. The
 * fixture builds the overlay inactive with two fake panels, and the fake settings carry whether a
 * notice has been shown, which decides how the next panel is chosen.
 */
#include <gtest/gtest.h>

#include "harness/test_world.h"
#include "platform/core/registry.h"
#include "ui/fade_ui.h"

namespace by {
namespace {

// A notice panel that counts its showings and finishes its count-down when told.
struct FakeNoticePanel : AdsFadePanelBase {
  int shown = 0;
  int readDelay = -1;
  // Held until the test runs it, so a notice ends at a chosen moment without stepping time.
  std::function<void()> pending;
  void Show(std::function<void()> onShowed, const AdsFadeRemoteInfo&, int delay) override {
    ++shown;
    readDelay = delay;
    pending = std::move(onShowed);
    gameObject().SetActive(true);
  }
};
// Registered so that the scene text can create the panel by its type name.
BY_COMPONENT(FakeNoticePanel);

struct FakeSettings : IAdsFadeSettings {
  AdsFadeRemoteInfo info;
  // Kept between calls: while false the next notice counts as a first one, once true as a later
  // one.
  bool showedOnce = false;
  const AdsFadeRemoteInfo& Info() const override { return info; }
  bool ShowedOnce() const override { return showedOnce; }
  void MarkAsShowed() override { showedOnce = true; }
};

class Fade : public ::testing::Test {
 protected:
  void SetUp() override {
    w.LoadSceneText(R"({"objects": [{"name": "Overlay", "active": false, "components": [
        {"type": "CanvasGroup", "alpha": 0},
        {"type": "FadeUI", "canvasGroup": "Overlay", "simpleBlock": "Simple", "adsPanels": ["Big", "Small"]}],
      "children": [{"name": "Simple"},
                   {"name": "Big", "components": [{"type": "FakeNoticePanel"}]},
                   {"name": "Small", "components": [{"type": "FakeNoticePanel"}]}]}]})");
    GameObject* overlay = nullptr;
    World::Get().ForEachObject([&](GameObject& go) {
      if (go.name == "Overlay") overlay = &go;
      return overlay == nullptr;
    });
    fade = overlay->GetComponent<FadeUI>();
  }
  FakeNoticePanel& Panel(int i) { return *fade->adsPanels[i]->gameObject().GetComponent<FakeNoticePanel>(); }
  float Alpha() { return fade->canvasGroup->alpha; }
  bool Active() { return fade->gameObject().activeSelf(); }
  bool SimpleShown() { return fade->simpleBlock->activeSelf(); }

  test::TestWorld w;
  FadeUI* fade = nullptr;
  int calls = 0;
};

TEST_F(Fade, HideOnAnInactiveOverlayAnswersAtOnce) {
  fade->Hide([this] { ++calls; }, 1, 1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Active());
}

TEST_F(Fade, ShowFadesToBlackOnRealTimeThenWaitsThenHideFadesOut) {
  // With game time stopped, the fade can only advance on real time.
  Time::setTimeScale(0);
  fade->Show([this] { ++calls; }, 0.5f, 0.5f);
  EXPECT_TRUE(Active());
  EXPECT_TRUE(SimpleShown());
  EXPECT_FLOAT_EQ(Alpha(), 0);
  w.StepSeconds(0.25);
  EXPECT_GT(Alpha(), 0);
  EXPECT_LT(Alpha(), 1);
  // At 0.85 s the 0.5 s fade is over but the full 1 s with the wait is not, so the callback is
  // still due.
  w.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_EQ(calls, 0);
  w.StepSeconds(0.5);
  EXPECT_EQ(calls, 1);
  // Adding 10 tells the two callbacks apart: a total of 11 means each ran once.
  fade->Hide([this] { calls += 10; }, 0.2f, 0.3f);
  w.StepSeconds(0.3);
  EXPECT_TRUE(Active());
  EXPECT_LT(Alpha(), 1);
  w.StepSeconds(0.3);
  EXPECT_EQ(calls, 11);
  EXPECT_FALSE(Active());
}

TEST_F(Fade, HideDuringTheFadeInCancelsThePendingCallback) {
  fade->Show([this] { ++calls; }, 0, 0.5f);
  w.StepSeconds(0.2);
  fade->Hide(nullptr, 0, 0.2f);
  // Waits well past the 0.5 s at which the cancelled show would have called back.
  w.StepSeconds(1);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(Active());
}

TEST_F(Fade, NoticePanelsFirstTheConfiguredOneThenByNextAdsType) {
  struct Case {
    int adsWindowType, nextAdsType;
    bool showAdsFade;
    int firstPanel, secondPanel;  // -1: a plain fade
  };
  // A type above the last panel takes the last one for the first notice, none for later ones; a negative
  // first type names no panel, so no notice has been shown and the next one is a first one again.
  for (Case c : {Case{0, -1, true, 0, -1}, Case{1, 0, true, 1, 0}, Case{7, 9, true, 1, -1},
                 Case{-1, 1, true, -1, -1}, Case{0, 0, false, -1, -1}}) {
    // Fresh settings for each case make round 0 a first notice. With types 7 and 9, the 7 is cut
    // to the last panel, 1, and in round 1 the 9 names no panel, which leaves a plain fade.
    FakeSettings settings;
    settings.info.adsWindowType = c.adsWindowType;
    settings.info.nextAdsType = c.nextAdsType;
    settings.info.showAdsFade = c.showAdsFade;
    settings.info.adsReadDelay = 4;
    settings.info.nextAdsReadDelay = 2;
    for (int round = 0; round < 2; ++round) {
      int expected = round == 0 ? c.firstPanel : c.secondPanel;
      // The panels keep counting through all the cases, so only the difference belongs to this
      // round.
      int before[2] = {Panel(0).shown, Panel(1).shown};
      calls = 0;
      fade->ShowAds(settings, [this] { ++calls; }, 0, 0.1f);
      EXPECT_TRUE(Active());
      EXPECT_EQ(SimpleShown(), expected < 0) << c.adsWindowType << "/" << c.nextAdsType << " round " << round;
      for (int p = 0; p < 2; ++p)
        EXPECT_EQ(Panel(p).shown - before[p], p == expected ? 1 : 0)
            << c.adsWindowType << "/" << c.nextAdsType << " round " << round << " panel " << p;
      if (expected >= 0) {
        EXPECT_EQ(Panel(expected).readDelay, round == 0 ? 4 : 2);
        // Stands for the end of the count-down; a plain fade has no panel to do this and needs its
        // 0.1 s stepped instead.
        Panel(expected).pending();
      } else {
        w.StepSeconds(0.2);
      }
      EXPECT_EQ(calls, 1);
      fade->Deactivate();
    }
  }
}

TEST_F(Fade, APlainShowHidesTheNoticePanels) {
  FakeSettings settings;
  // Relies on the default info asking for a notice on panel 0.
  fade->ShowAds(settings, nullptr, 0, 0.1f);
  EXPECT_TRUE(Panel(0).gameObject().activeSelf());
  fade->Show(nullptr, 0, 0.1f);
  EXPECT_FALSE(Panel(0).gameObject().activeSelf());
  EXPECT_TRUE(SimpleShown());
}

}  // namespace
}  // namespace by
