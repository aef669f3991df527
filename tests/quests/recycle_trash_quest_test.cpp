// The recycle quest against a stand-in trash merchant: it follows the merchant's value line and completes
// when the merchant exchanges, whatever the value before.
#include <gtest/gtest.h>

#include "platform/core/registry.h"
#include "quest_kit.h"
#include "quests/quests_controller.h"
#include "quests/recycle_trash_quest.h"

namespace by::test {
namespace {

class MerchantStandIn : public Behaviour, public ITrashMerchant {
 public:
  int full = 20, value = 0;
  Event<int> setted;
  Event<> exchanged;
  int FullLineValue() const override { return full; }
  int CurrentValue() const override { return value; }
  Transform* MerchantTransform() override { return &transform(); }
  Event<int>& OnValueSetted() override { return setted; }
  Event<>& OnExchangedResources() override { return exchanged; }
};
BY_COMPONENT(MerchantStandIn);

TEST_F(QuestTest, RecycleQuestFollowsTheMerchantAndCompletesOnAnExchange) {
  w.AddFile("Quests/TestTrash.json", R"({"type": "RecycleTrashQuestConfig", "Icon": "UI/Coin"})");
  QuestLevel level{{{"Stone", 3}}, {}, {}, R"({"questsGenerator": {"initialQuestConfig": "Quests/PutOnMain",
      "customStages": [{"AddType": "BeforeAll", "Quest": "Quests/TestTrash"}]}})"};
  level.extraObjects = {R"({"name": "Merchant", "components": [{"type": "MerchantStandIn"}]})"};
  Load(level);
  auto* merchant = w.Find("Merchant")->GetComponent<MerchantStandIn>();
  merchant->value = 4;
  WaitForQuests();
  BaseQuest* quest = Controller()->ActiveQuest();
  ASSERT_NE(quest, nullptr);
  ASSERT_STREQ(quest->KindName(), "RecycleTrashQuest");
  EXPECT_EQ(quest->CurrentValue(), 4);
  EXPECT_EQ(quest->DestinationValue, 20);
  EXPECT_EQ(quest->GetQuestTarget(), &merchant->transform());
  merchant->setted.Invoke(9);
  EXPECT_EQ(quest->CurrentValue(), 9);
  merchant->setted.Invoke(2);  // a value line that went back does not lower the quest
  EXPECT_EQ(quest->CurrentValue(), 9);
  merchant->exchanged.Invoke();
  EXPECT_TRUE(quest->IsCompleted());
}

}  // namespace
}  // namespace by::test
