// Every interface text of every shipped language, laid out in the box that shows it, on the phones and
// the tablet the game is made for, each with a notch's safe area: no text may overflow its box, and no
// box may leave the safe area, where a notch or the home bar would cover it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "core/game.h"
#include "harness/test_world.h"
#include "platform/core/registry.h"
#include "platform/render/data/screen.h"
#include "platform/sdk/sdk.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/canvas_safe_area.h"
#include "ui/localize_text.h"

namespace by::text_fit {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Device {
  const char* name;
  int width, height;          // logical pixels
  float top, bottom;          // the notch's and the home bar's insets
};
const Device kDevices[] = {{"360x640", 360, 640, 47, 34}, {"390x844", 390, 844, 47, 34}, {"768x1024", 768, 1024, 47, 34}};

// A text that code composes from keys and shows in a box of the level's interface. Placeholders take the
// widest values the game gives them.
struct Composed {
  std::string box;
  std::vector<std::string> keys;  // the keys it is made of
  std::function<std::string(const json& texts)> text;
};

std::string Tr(const json& texts, const std::string& key, const std::vector<std::string>& values = {}) {
  std::string t = texts.contains(key) ? texts[key].get<std::string>() : key;
  for (size_t i = 0; i < values.size(); ++i) {
    std::string mark = "{" + std::to_string(i) + "}";
    for (size_t at; (at = t.find(mark)) != std::string::npos;) t.replace(at, mark.size(), values[i]);
  }
  return t;
}

std::vector<Composed> ComposedTexts() {
  std::vector<Composed> out;
  auto plain = [&](const std::string& box, const std::string& key, std::vector<std::string> values = {}) {
    out.push_back({box, {key}, [key, values](const json& t) { return Tr(t, key, values); }});
  };
  plain("LevelText", "LEVEL_WITH_CURRENT", {"9999"});
  plain("SpeedTitle", "SPEED_WITH_CURRENT", {"999"});
  plain("BackpackTitle", "SLOTS_WITH_CURRENT", {"999"});
  plain("MineTitle", "EXTRA_RATE_CURRENT", {"100"});
  for (const char* level : {"SpeedLevel", "BackpackLevel", "MineLevel"}) plain(level, "LVL_CURRENT", {"99"});
  plain("BackpackPlus", "CURRENT_SLOTS", {"99"});
  plain("UpgradesStripText", "MAX_LEVEL_REACHED");
  plain("SaveFailedText", "PROGRESS_NOT_SAVED");
  // The bonus bar's buttons name their boost.
  plain("BonusToolsText", "X2_E_DROP");
  plain("BonusBackpackText", "X2_E_SIZE");
  plain("BonusRidingText", "MEGA_E_SPEED");
  plain("BonusFarmersText", "X2_E_FARMERS");
  plain("BonusFactoriesText", "ASPECT_FACTORIES");
  // The advertisements: the notice's seconds, and what the house advertisement says it is.
  plain("AdsPanelSmallText", "AD_IN_CURRENT", {"99"});
  for (const char* kind : {"HOUSE_AD_INTERSTITIAL", "HOUSE_AD_REWARDED", "HOUSE_AD_REWARD_EARNED"}) plain("AdKind", kind);
  // The offer panel: a boost's name, its effect line as its config writes it, and its length.
  for (const char* name : {"X2_E_DROP", "X2_E_SIZE", "MEGA_E_SPEED", "X2_E_FARMERS", "ASPECT_FACTORIES"})
    plain("AdsItemName", name);
  for (const char* effect : {"BACKPACK_EFFECT", "TOOLS_EFFECT", "RIDING_EFFECT"}) plain("AdsItemEffect", effect, {"99"});
  std::string farmers = "FARMERS_EFFECT";
  out.push_back({"AdsItemEffect", {farmers}, [farmers](const json& t) { return "+" + Tr(t, farmers); }});
  plain("AdsItemEffect", "FACTORIES_EFFECT");
  for (const char* unit : {"MIN", "SEC"}) {
    std::string k = unit;
    out.push_back({"AdsItemTimerText", {k}, [k](const json& t) { return "9999 " + Tr(t, k); }});
  }
  // The quest card: a verb and what it is about, as the quests write them.
  auto quest = [&](std::vector<std::string> keys, std::function<std::string(const json&)> f) {
    out.push_back({"QuestText", std::move(keys), std::move(f)});
  };
  for (const char* thing : {"THING_BREAD", "THING_BRICKS", "THING_CLOTH", "THING_COAL", "THING_COINS", "THING_GEMS",
                            "THING_GLASS", "THING_ICE", "THING_ICE_BRICKS", "THING_IRON", "THING_IRON_ORE", "THING_LOGS", "THING_PLANKS", "THING_SAND",
                            "THING_STONE", "THING_WHEAT", "THING_WOOL"}) {
    std::string k = thing;
    quest({"COLLECT", k}, [k](const json& t) { return Tr(t, "COLLECT") + " " + Tr(t, k); });
    quest({"BRING_ON_MAIN_CURRENT", k}, [k](const json& t) { return Tr(t, "BRING_ON_MAIN_CURRENT", {Tr(t, k)}); });
  }
  for (const char* building : {"Sawmill", "Kiln", "Loom", "Glassworks", "IceCutter", "Smelter"}) {
    std::string k = building;
    quest({"BUILD", k}, [k](const json& t) { return Tr(t, "BUILD") + " " + Tr(t, k); });
  }
  for (const char* upgrade : {"UPGRADE_SPEED_TITLE", "UPGRADE_BACKPACK_TITLE", "UPGRADE_MINE_TITLE"}) {
    std::string k = upgrade;
    quest({"UPGRADE", k}, [k](const json& t) { return Tr(t, "UPGRADE") + " " + Tr(t, k); });
  }
  quest({"SELL_ANY"}, [](const json& t) { return Tr(t, "SELL_ANY"); });
  return out;
}

// Keys that no box of the interface shows yet (their panels are still to come). A key shown somewhere
// must leave this list.
const std::set<std::string> kNotShownYet = {"BACKPACK", "AVAILEABLE_ON_CURRENT", "QUEST"};

std::vector<std::string> Languages() {
  std::vector<std::string> out;
  for (const auto& f : fs::directory_iterator(Resources::Root() + "/texts"))
    if (f.path().extension() == ".json") out.push_back(f.path().stem().string());
  return out;
}

json TextsOf(const std::string& language) {
  std::ifstream f(Resources::Root() + "/texts/" + language + ".json");
  return json::parse(f);
}

GameObject* FindAny(const std::string& name) {
  GameObject* found = nullptr;
  World::Get().ForEachObject([&](GameObject& go) {
    if (go.name == name) found = &go;
    return found == nullptr;
  });
  return found;
}

Rect ScreenRect(const RectTransform& rt) {
  Vec3 c[4];
  rt.GetWorldCorners(c);
  return Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

bool Inside(const Rect& inner, const Rect& outer) {
  const float slack = 0.5f;
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}

// The engine's own interface components, which lay the boxes out.
const std::set<std::string> kLayoutTypes = {"Canvas", "CanvasScaler", "CanvasGroup", "Text", "Image", "Button",
                                            "GridLayoutGroup", "HorizontalLayoutGroup", "VerticalLayoutGroup",
                                            "ScaleToFitParent", "LayoutElement", "ContentSizeFitter"};

// The level interface and the world map's on one device, with every panel open.
class Interface {
 public:
  explicit Interface(const Device& d) {
    Sdk::Reset();
    Game::ResetForTests();
    Sdk::Start(SdkSettings{});
    Game::Init();
    const int scale = 3;  // device pixels per logical pixel
    Screen::SetSize(d.width * scale, d.height * scale);
    safe_ = Rect{0, d.bottom * scale, static_cast<float>(d.width * scale), (d.height - d.top - d.bottom) * scale};
    Screen::SetSafeArea(safe_);
    // The first level's tutorial panels, the world map's interface and the house advertisement come on
    // canvases of their own (the fade overlay with its notices is made by the registry).
    w_.LoadSceneText(R"({"objects": [{"name": "GameUI", "template": "Templates/UI/GameUI"},
                                    {"name": "TutorialUI", "template": "Templates/UI/TutorialUI"},
                                    {"name": "MapUI", "template": "Templates/UI/MapUI"},
                                    {"name": "HouseAd", "template": "Templates/UI/HouseAd"}]})");
    w_.Step(2);
    // What the phone build does with the safe area.
    for (auto* controller : World::Get().FindObjectsOfType<CanvasSafeAreaController>()) controller->Apply(safe_);
    // Every box shown at once: the game's behaviours that hide boxes (the quest card without a quest, the
    // notice while saves work) stand still.
    World::Get().ForEachObject([](GameObject& go) {
      for (auto& c : go.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !kLayoutTypes.count(ComponentRegistry::NameOf(*c)))
          b->SetEnabled(false);
      return true;
    });
    World::Get().ForEachObject([](GameObject& go) {
      if (!go.activeSelf() && go.GetComponent<RectTransform>()) go.SetActive(true);
      return true;
    });
    w_.Step(2);
  }
  ~Interface() {
    Game::ResetForTests();
    Sdk::Reset();
    Screen::SetSafeArea(Rect{0, 0, 0, 0});
  }

  // What is wrong with the text in the box; empty when it fits.
  std::string Check(const std::string& boxName, const std::string& text) {
    GameObject* go = FindAny(boxName);
    if (!go || !go->GetComponent<Text>()) return "no text box " + boxName;
    Text& t = *go->GetComponent<Text>();
    auto& rt = *go->GetComponent<RectTransform>();
    Rect box = ScreenRect(rt);
    if (!Inside(box, safe_))
      return "the box " + boxName + " leaves the safe area (" + std::to_string(static_cast<int>(box.y)) + " ... " +
             std::to_string(static_cast<int>(box.y + box.height)) + " of " + std::to_string(static_cast<int>(safe_.y)) +
             " ... " + std::to_string(static_cast<int>(safe_.y + safe_.height)) + " pixels up)";
    std::string kept = t.text;
    t.SetText(text);
    TextLayout l = t.Layout(rt.rect());
    t.SetText(kept);
    const float slack = 0.5f;
    if (l.width > rt.rect().width + slack || l.height > rt.rect().height + slack)
      return "\"" + text + "\" overflows " + boxName + " (" + std::to_string(static_cast<int>(l.width)) + " x " +
             std::to_string(static_cast<int>(l.height)) + " in " + std::to_string(static_cast<int>(rt.rect().width)) +
             " x " + std::to_string(static_cast<int>(rt.rect().height)) + ")";
    return "";
  }

  // Key -> the boxes whose LocalizeText shows it.
  std::map<std::string, std::vector<std::string>> LocalizedBoxes() {
    std::map<std::string, std::vector<std::string>> out;
    World::Get().ForEachObject([&](GameObject& go) {
      if (auto* l = go.GetComponent<LocalizeText>()) out[l->key].push_back(go.name);
      return true;
    });
    return out;
  }

 private:
  test::TestWorld w_;
  Rect safe_;
};

TEST(TextFit, EveryInterfaceTextOfEveryLanguageFitsItsBoxOnPhonesAndTablets) {
  const auto composed = ComposedTexts();
  const auto languages = Languages();
  ASSERT_FALSE(languages.empty());
  for (const Device& device : kDevices) {
    Interface ui(device);
    const auto localized = ui.LocalizedBoxes();
    for (const std::string& language : languages) {
      json texts = TextsOf(language);
      std::set<std::string> shown;
      for (auto& [key, boxes] : localized) {
        shown.insert(key);
        for (const auto& box : boxes) {
          std::string fault = ui.Check(box, Tr(texts, key));
          EXPECT_EQ(fault, "") << key << " (" << language << ", " << device.name << ")";
        }
      }
      for (const Composed& c : composed) {
        shown.insert(c.keys.begin(), c.keys.end());
        std::string fault = ui.Check(c.box, c.text(texts));
        EXPECT_EQ(fault, "") << c.keys.front() << (c.keys.size() > 1 ? " + " + c.keys.back() : "") << " (" << language
                             << ", " << device.name << ")";
      }
      for (auto it = texts.begin(); it != texts.end(); ++it) {
        if (kNotShownYet.count(it.key()))
          EXPECT_FALSE(shown.count(it.key())) << it.key() << " is shown now: take it off the list of keys not shown yet";
        else
          EXPECT_TRUE(shown.count(it.key())) << it.key() << " (" << language << "): no box of the interface is known to show it";
      }
    }
  }
}

}  // namespace
}  // namespace by::text_fit
