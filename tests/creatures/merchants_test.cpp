// The trash merchant's value line and payouts, its pace while the player stands at it, and the upgrade
// merchant switched off remotely.
#include "core/nuvoro_game_config.h"
#include "creatures/merchant_controller.h"
#include "creatures/trash_merchant_controller.h"
#include "creatures_kit.h"
#include "platform/sdk/sdk.h"

namespace by {
namespace {

const char* kMerchant = R"({"name": "Merchant", "position": [10, 0, 0], "components": [
    {"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [3, 2, 3]},
    {"type": "TrashMerchantController"}]})";

struct TrashMerchant : test::CreaturesTest {
  TrashMerchantController* merchant = nullptr;
  int exchanged = 0;
  std::vector<int> setted;

  void Begin(const nlohmann::json& remote = nlohmann::json::object()) {
    UseRemote(remote);
    Load({0, 0, 0}, "");
    NewMerchant();
  }
  // A merchant of its own, with an empty line, at (10, 0, 0).
  void NewMerchant() {
    // The template is registered before it is loaded by the same name without the extension.
    w.AddFile("Templates/TestMerchant.json", kMerchant);
    GameObject* made = Instantiate(Resources::LoadTemplate("Templates/TestMerchant"), {10, 0, 0}, kIdentity);
    merchant = made->GetComponent<TrashMerchantController>();
    // Counters start afresh for each merchant, so a case sees only what its own merchant reports.
    exchanged = 0;
    setted.clear();
    merchant->OnExchangedResources().Subscribe([this] { ++exchanged; });
    merchant->OnValueSetted().Subscribe([this](int v) { setted.push_back(v); });
  }
};

TEST_F(TrashMerchant, TheLinePaysForEveryOverflowAndKeepsTheRest) {
  Begin();
  struct Case { std::vector<int> worths; int line, paid, exchanges; };
  // A line of 100 pays 10 once it is exceeded: 95 + 30 = 125 pays 10 and leaves 25, while 60 + 40
  // = 100 stays full and unpaid. 250 fills two lines in a single exchange, paying 20 and leaving
  // 50. 90 + 20 leaves 10, then 95 more makes 105 and leaves 5, which is two exchanges.
  for (const Case& c : {Case{{95, 30}, 25, 10, 1}, Case{{60, 40}, 100, 0, 0}, Case{{250}, 50, 20, 1},
                        Case{{90, 20, 95}, 5, 20, 2}}) {
    test::TraceCapture trace;
    NewMerchant();
    // The player's money carries over from case to case, so the payout is measured as a
    // difference.
    int money = Money();
    for (int worth : c.worths) merchant->AddWorth(worth);
    std::string name = std::to_string(c.worths.size()) + " things, first " + std::to_string(c.worths[0]);
    EXPECT_EQ(merchant->CurrentValue(), c.line) << name;
    EXPECT_EQ(Money() - money, c.paid) << name;
    EXPECT_EQ(exchanged, c.exchanges) << name;
    EXPECT_EQ(setted.back(), c.line) << name;
    // One trace event for each line paid, not for each exchange: the 250 case has two events but
    // one exchange.
    EXPECT_EQ(static_cast<int>(trace.Events("merchant_paid").size()), c.paid / 10) << name;
  }
}

TEST_F(TrashMerchant, TakesThingsFasterAndFasterAndStartsAgainSlowAfterThePlayerLeaves) {
  Begin();
  BackPackController* pack = Pack("Player");
  Fill(pack, "Stone", 30);
  int before = pack->Count(), money = Money();
  Player()->transform().SetPosition({10, 0, 0});
  struct Pace { int taken; float pause; };
  // The pause is 0.1 up to the tenth thing, 0.07 from the eleventh to the eighteenth and 0.045
  // from the nineteenth.
  for (Pace p : {Pace{1, 0.1f}, Pace{10, 0.1f}, Pace{11, 0.07f}, Pace{18, 0.07f}, Pace{19, 0.045f}}) {
    ASSERT_TRUE(StepUntil([&] { return before - pack->Count() >= p.taken; }, 5));
    // Fails if one frame took several things, since the loop would then overshoot the count.
    EXPECT_EQ(before - pack->Count(), p.taken);
    EXPECT_FLOAT_EQ(merchant->CurrentDropSpeed(), p.pause) << p.taken;
  }
  int worth = Kind("Stone")->TrashMerchantWorth;
  // Nothing is lost on the way: each 10 paid stands for 100 of worth, so the pay times ten plus
  // the rest on the line equals nineteen stones.
  EXPECT_EQ(merchant->CurrentValue() + (Money() - money) * 10, worth * 19);

  Player()->transform().SetPosition({0, 0, 0});
  w.Step(2);
  EXPECT_EQ(merchant->DroppedThingsCount(), 0);
  EXPECT_FLOAT_EQ(merchant->CurrentDropSpeed(), 0.1f);
  int line = merchant->CurrentValue();
  int now = pack->Count();
  Player()->transform().SetPosition({10, 0, 0});
  ASSERT_TRUE(StepUntil([&] { return pack->Count() < now; }, 1));
  EXPECT_FLOAT_EQ(merchant->CurrentDropSpeed(), 0.1f);
  EXPECT_EQ(merchant->CurrentValue(), line + worth);  // the line stays as it was between visits
}

TEST_F(TrashMerchant, TheRemoteDocumentSetsTheLineAndThePay) {
  // The value of trashInfo is JSON text inside a string. 45 fills two lines of 20, paying 2 * 3 =
  // 6 and leaving 5.
  Begin({{"trashInfo", R"({"fullLineValue": 20, "rewardGemsCount": 3})"}});
  EXPECT_EQ(merchant->FullLineValue(), 20);
  int money = Money();
  merchant->AddWorth(45);
  EXPECT_EQ(Money() - money, 6);
  EXPECT_EQ(merchant->CurrentValue(), 5);
}

TEST_F(TrashMerchant, ALineOfNoLengthNeverPays) {
  // Taking away a length of 0 would never bring 45 down, so this length needs its own handling.
  Begin({{"trashInfo", R"({"fullLineValue": 0})"}});
  int money = Money();
  merchant->AddWorth(45);
  EXPECT_EQ(Money(), money);
}

TEST_F(TrashMerchant, TheUpgradeMerchantDeactivatesItselfWhenUpgradesAreDisabled) {
  UseRemote({{"disableUpgrades", 1}});
  Load({0, 0, 0}, R"({"name": "Upgrader", "components": [{"type": "MerchantController"}]})");
  // Load has already run a frame, so the search must also find inactive objects.
  auto* upgrader = World::Get().FindObjectOfType<MerchantController>(true);
  ASSERT_NE(upgrader, nullptr);
  EXPECT_FALSE(upgrader->gameObject().activeSelf());
}

}  // namespace
}  // namespace by
