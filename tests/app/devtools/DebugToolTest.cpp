// The debug panel's life, access and actions. Grants reach the wallet and the
// experience as a player's do; the features not built yet are recorded at
// their contracts.

#include <memory>
#include <string>
#include <vector>

#include "DevToolsAppTestSupport.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Leagues.h"
#include "contracts/events/Festival.h"
#include "contracts/events/TowerEvent.h"
#include "core/devtools/DebugToolFirebaseDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "state/wallet/GameManagerWallet.h"

namespace devtoolsapptest {
namespace {

using engine::GameObject;

struct Recorded : contracts::Festival,
                  contracts::TowerEvent,
                  contracts::Leagues,
                  contracts::CloudSave,
                  contracts::Analytics {
  std::vector<std::string> calls;
  std::string id = "PF-9QX2";
  void GiveRewards(int rewardType, int value, bool fromServer) override {
    calls.push_back("festival reward " + std::to_string(rewardType) + " x" + std::to_string(value) +
                    (fromServer ? " from server" : ""));
  }
  int GetRequiredSkillet() override { return 12; }
  void SetSkilletCollected(int n, bool save) override {
    calls.push_back("skillets +" + std::to_string(n) + (save ? " saved" : ""));
  }
  void PostScoreToLeaderboard(int stars) override { calls.push_back("leaderboard " + std::to_string(stars)); }
  int cloudSaves = 0;
  void SaveAllDataToCloud() override { ++cloudSaves; }
  std::string PlayfabID() override { return id; }
  std::string pushMessageToken() override { return "fcm-77"; }
};

class DebugToolTest : public DevToolsAppTest {
 protected:
  void SetUp() override {
    DevToolsAppTest::SetUp();
    recorded = std::make_shared<Recorded>();
    engine().SetService<contracts::Festival>(std::static_pointer_cast<contracts::Festival>(recorded));
    engine().SetService<contracts::TowerEvent>(std::static_pointer_cast<contracts::TowerEvent>(recorded));
    engine().SetService<contracts::Leagues>(std::static_pointer_cast<contracts::Leagues>(recorded));
    engine().SetService<contracts::CloudSave>(std::static_pointer_cast<contracts::CloudSave>(recorded));
    engine().SetService<contracts::Analytics>(std::static_pointer_cast<contracts::Analytics>(recorded));
    panel = MakePanel("DebugTool");
  }
  DebugTool* MakePanel(const std::string& name) {
    engine::ConstructionScope scope;
    GameObject* root = GameObject::Create(name);
    DebugTool* tool = root->AddComponent<DebugTool>();
    tool->_timeScale = GameObject::Create("TimeScale", root->transform())->AddComponent<engine::ui::InputField>();
    tool->_rewardVal = GameObject::Create("RewardValue", root->transform())->AddComponent<engine::ui::InputField>();
    tool->_rewardType = GameObject::Create("RewardType", root->transform())->AddComponent<engine::ui::Dropdown>();
    tool->_rewardType->AddOptions({"coins", "gems", "no burn", "juke box"});
    tool->_starCountDropDown = GameObject::Create("Stars", root->transform())->AddComponent<engine::ui::Dropdown>();
    tool->_starCountDropDown->AddOptions({"1", "2", "3"});
    tool->debugParent = GameObject::Create("DebugParent", root->transform());
    tool->debugParent->SetActive(false);
    tool->csTick = GameObject::Create("CsTick", root->transform());
    return tool;
  }
  void Grant(int kind, const std::string& amount) {
    panel->_rewardType->SetValueWithoutNotify(kind);
    panel->_rewardVal->set_text(amount);
    panel->AddRewards();
  }
  std::shared_ptr<Recorded> recorded;
  DebugTool* panel = nullptr;
};

TEST_F(DebugToolTest, GrantsGoThroughTheWalletTheExperienceAndTheFestival) {
  GameManagerWallet::set_TC(1000);
  GameManagerWallet::set_TG(20);
  struct Case {
    const char* label;
    int kind;
    const char* amount;
    int coins, gems, xp;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"coins", 0, "250", 1250, 20, 1, {}},
      {"gems", 1, "15", 1250, 35, 2, {}},
      {"an empty amount grants nothing", 0, "", 1250, 35, 2, {}},
      {"a word grants nothing", 1, "lots", 1250, 35, 2, {}},
      {"a number with a tail grants nothing", 0, "12abc", 1250, 35, 2, {}},
      {"an amount beyond a whole number grants nothing", 0, "99999999999", 1250, 35, 2, {}},
      {"the no-burn booster", 2, "3", 1250, 35, 3, {"festival reward 2 x3"}},
      {"the juke box", 3, "1", 1250, 35, 4, {"festival reward 2 x3", "festival reward 3 x1"}},
      {"a negative amount never leaves a negative wallet",
       1,
       "-500",
       1250,
       0,
       5,
       {"festival reward 2 x3", "festival reward 3 x1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Grant(c.kind, c.amount);
    EXPECT_EQ(GameManagerWallet::TC(), c.coins);
    EXPECT_EQ(GameManagerWallet::TG(), c.gems);
    EXPECT_EQ(PlayerExperience::PX(), c.xp) << "each grant is one experience sync";
    EXPECT_EQ(Global::totalXPEarned(), c.xp);
    EXPECT_EQ(recorded->cloudSaves, c.xp) << "and the sync's save of the cloud copy";
    EXPECT_EQ(recorded->calls, c.calls);
  }
  panel->ResetCoinsNGems();
  EXPECT_EQ(GameManagerWallet::TC(), 0);
  EXPECT_EQ(GameManagerWallet::TG(), 0);
  EXPECT_EQ(PlayerExperience::PX(), 6);
}

TEST_F(DebugToolTest, TheTimeScaleTakesOnlyANumberInRange) {
  Step();
  EXPECT_EQ(panel->_timeScale->text(), "1") << "the panel shows the speed when enabled";
  struct Case {
    const char* text;
    float scale;
  };
  const Case cases[] = {{"2.5", 2.5f}, {"", 2.5f},    {"fast", 2.5f}, {"0", 0.0f},
                        {"-1", 0.0f},  {"1e9", 0.0f}, {"1", 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    panel->_timeScale->set_text(c.text);
    panel->OnApplyButtonTap();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.scale);
  }
}

TEST_F(DebugToolTest, TheFeaturesNotBuiltAreCalledThroughTheirContracts) {
  panel->GetSkillet();
  panel->PostScoreToLb();
  panel->UploadDataToCloud();
  EXPECT_EQ(recorded->calls, (std::vector<std::string>{"skillets +12", "leaderboard 3"}));
  EXPECT_EQ(recorded->cloudSaves, 1);
  engine::PlayerPrefs::SetString("TrvTokenForAbTest", "ab-5");
  panel->CopyIdToClipboard();
  EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "PlayFabID: PF-9QX2\nFCM Token: fcm-77\nAB test token: ab-5");
  panel->_starCountDropDown->SetValueWithoutNotify(2);
  panel->OnStarCountValueChanged();
  EXPECT_EQ(DebugTool::StarCount(), 3);
}

TEST_F(DebugToolTest, ThePayerResetAndTheLocalDataWipeQuitTheGame) {
  Global::set_noOfPurchasesDone(4);
  Global::set_totalUsdSpentOnIap(39.96f);
  panel->ResetPayerToNonPayer();
  EXPECT_EQ(Global::noOfPurchasesDone(), 0);
  EXPECT_FLOAT_EQ(Global::totalUsdSpentOnIap(), 0.0f);
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(DebugToolTest, ASecondPanelDestroysItselfAndLeavesTheFirst) {
  Step();
  DebugTool* second = MakePanel("DebugTool (2)");
  engine::Ref<DebugTool> secondRef = second;
  Step();
  EXPECT_EQ(DebugTool::instance(), panel);
  EXPECT_EQ(secondRef.get(), nullptr);
  EXPECT_EQ(DevTools::DebugToolAccess::livePanel(), panel);
}

TEST_F(DebugToolTest, ThePanelOpensForAListedIdAndGoesWhenTheRecordDropsIt) {
  engine::Application::SetPlatformForTests(engine::RuntimePlatform::Android);
  auto handler = DevTools::DebugToolFirebaseDataHandler::Current();
  ASSERT_NE(handler, nullptr);
  engine::Ref<DebugTool> ref = panel;
  panel->OpenDebug();
  EXPECT_FALSE(panel->debugParent->activeSelf()) << "a device player not listed";

  handler->ReceiveRemoteData(R"({"playFabIds":["pf-9qx2"]})");
  panel->OpenDebug();
  EXPECT_TRUE(panel->debugParent->activeSelf());
  panel->CloseDebug();
  EXPECT_FALSE(panel->debugParent->activeSelf());

  handler->ReceiveRemoteData(R"({"playFabIds":["someone else"]})");
  EXPECT_EQ(DebugTool::instance(), nullptr);
  Step();
  EXPECT_EQ(ref.get(), nullptr) << "the panel destroyed itself";
  // A later record finds no panel.
  handler->ReceiveRemoteData(R"({"playFabIds":["pf-9qx2"]})");
  EXPECT_EQ(DebugTool::instance(), nullptr);
}

TEST_F(DebugToolTest, OnADevelopersDesktopThePanelOpensWithoutARecord) {
  for (auto platform : {engine::RuntimePlatform::LinuxEditor, engine::RuntimePlatform::LinuxPlayer}) {
    engine::Application::SetPlatformForTests(platform);
    panel->CloseDebug();
    panel->OpenDebug();
    EXPECT_TRUE(panel->debugParent->activeSelf()) << engine::ToString(platform);
  }
}

}  // namespace
}  // namespace devtoolsapptest
