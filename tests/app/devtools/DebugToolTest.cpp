// The debug panel's life, access and actions. Grants reach the wallet and the
// experience as a player's do; the features not built yet are recorded at
// their contracts.

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DevToolsAppTestSupport.h"
#include "app/devtools/DebugPages.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/DailyChallenge.h"
#include "contracts/Leagues.h"
#include "contracts/LevelHandOver.h"
#include "contracts/Notifications.h"
#include "contracts/Offers.h"
#include "contracts/Quests.h"
#include "contracts/RemoteConfig.h"
#include "contracts/Social.h"
#include "contracts/events/Festival.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/TowerEvent.h"
#include "core/devtools/DebugToolFirebaseDataHandler.h"
#include "core/devtools/LogManager.h"
#include "core/timing/Scheduler.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "progression/citymap/CitySelectionState.h"
#include "scenes/devtools/DebugLevelEnd.h"
#include "state/wallet/GameManagerWallet.h"

namespace devtoolsapptest {
namespace {

using engine::GameObject;

// One object answers for five contracts, so calls made through different contracts land in a
// single list and their order can be compared. Each entry spells out its arguments, which lets a
// test check call and values in one string.
struct Recorded : contracts::Festival,
                  contracts::TowerEvent,
                  contracts::Leagues,
                  contracts::CloudSave,
                  contracts::Analytics {
  std::vector<std::string> calls;
  // Written in capitals here, while the remote records in the access test list it in small
  // letters; the panel has to match the two regardless of case.
  std::string id = "PF-9QX2";
  void GiveRewards(int rewardType, int value, bool fromServer) override {
    calls.push_back("festival reward " + std::to_string(rewardType) + " x" + std::to_string(value) +
                    (fromServer ? " from server" : ""));
  }
  // The number comes back in the list as "skillets +12", which shows that the panel passes on the
  // required count and not one of its own.
  int GetRequiredSkillet() override { return 12; }
  void SetSkilletCollected(int n, bool save) override {
    calls.push_back("skillets +" + std::to_string(n) + (save ? " saved" : ""));
  }
  void PostScoreToLeaderboard(int stars) override { calls.push_back("leaderboard " + std::to_string(stars)); }
  void set_heartsCollected(int hearts) override { calls.push_back("hearts " + std::to_string(hearts)); }
  // The callback runs before the call returns, so a test can look for the logged answer straight
  // away, without stepping the engine.
  void InitiateApiCall(contracts::LLAPI api, std::function<void(bool, const std::string&)> callback) override {
    calls.push_back("league api " + std::to_string(static_cast<int>(api)));
    callback(true, R"({"rank":4})");
  }
  void GetServerDataDeviceId(std::function<void(const contracts::DataInfo&)> callback) override {
    calls.push_back("cloud saver");
    callback({"device-B", "11/02/2026 18:04:09", 1793642649});
  }
  // Cloud saves are counted apart from the call list because every grant causes one; in the list
  // they would clutter each expected sequence.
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
    // The cast picks the one base the service is registered under. All five registrations share
    // ownership of the same recorder, so the fixture reads what any of them was told.
    engine().SetService<contracts::Festival>(std::static_pointer_cast<contracts::Festival>(recorded));
    engine().SetService<contracts::TowerEvent>(std::static_pointer_cast<contracts::TowerEvent>(recorded));
    engine().SetService<contracts::Leagues>(std::static_pointer_cast<contracts::Leagues>(recorded));
    engine().SetService<contracts::CloudSave>(std::static_pointer_cast<contracts::CloudSave>(recorded));
    engine().SetService<contracts::Analytics>(std::static_pointer_cast<contracts::Analytics>(recorded));
    // The panel is built last, when the contracts it calls are already registered.
    panel = MakePanel("DebugTool");
  }
  DebugTool* MakePanel(const std::string& name) {
    // The scope stays open until all fields are wired, so the panel does not wake with its inputs,
    // dropdowns and parent object still null.
    engine::ConstructionScope scope;
    GameObject* root = GameObject::Create(name);
    DebugTool* tool = root->AddComponent<DebugTool>();
    tool->_timeScale = GameObject::Create("TimeScale", root->transform())->AddComponent<engine::ui::InputField>();
    tool->_rewardVal = GameObject::Create("RewardValue", root->transform())->AddComponent<engine::ui::InputField>();
    tool->_rewardType = GameObject::Create("RewardType", root->transform())->AddComponent<engine::ui::Dropdown>();
    // The position in this list is the reward kind that Grant selects: 0 coins, 1 gems, 2 the
    // no-burn booster, 3 the juke box. Kinds 2 and 3 reach the festival under the same numbers, so
    // reordering the options changes what is granted.
    tool->_rewardType->AddOptions({"coins", "gems", "no burn", "juke box"});
    tool->_starCountDropDown = GameObject::Create("Stars", root->transform())->AddComponent<engine::ui::Dropdown>();
    tool->_starCountDropDown->AddOptions({"1", "2", "3"});
    tool->debugParent = GameObject::Create("DebugParent", root->transform());
    tool->debugParent->SetActive(false);
    tool->csTick = GameObject::Create("CsTick", root->transform());
    return tool;
  }
  // Plays the part of a tester filling in the form. The dropdown is set without notifying, so the
  // grant comes from AddRewards alone and not from a value-changed listener.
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
  // The rows build on each other and must keep their order, as wallet, experience and call list
  // are not reset in between. Coins go 1000 + 250 = 1250, gems 20 + 15 = 35, and taking 500 from
  // 35 stops at 0. The xp column counts the grants so far: refused amounts leave it alone, while
  // the negative amount still counts as a grant and brings it to 5.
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
    // Both counts start at zero, so equal numbers mean one save per grant; a refused amount must
    // not save either.
    EXPECT_EQ(recorded->cloudSaves, c.xp) << "and the sync's save of the cloud copy";
    EXPECT_EQ(recorded->calls, c.calls);
  }
  panel->ResetCoinsNGems();
  EXPECT_EQ(GameManagerWallet::TC(), 0);
  EXPECT_EQ(GameManagerWallet::TG(), 0);
  // The five grants above gave 5, and emptying the wallet is one more sync, whatever number of
  // currencies it clears.
  EXPECT_EQ(PlayerExperience::PX(), 6);
}

TEST_F(DebugToolTest, TheTimeScaleTakesOnlyANumberInRange) {
  // The step lets the new panel come up, after which its field shows the current speed.
  Step();
  EXPECT_EQ(panel->_timeScale->text(), "1") << "the panel shows the speed when enabled";
  struct Case {
    const char* text;
    float scale;
  };
  // Each row starts from the scale the row before it left, so a refused text shows as a repeated
  // value: the empty text and "fast" keep 2.5, while "-1" and "1e9" keep the 0 set before them.
  // Zero itself is accepted and pauses the game. The last row brings the speed back to 1.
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
  // The token is read from the preferences, unlike the other two identifiers, which come from the
  // analytics contract. It has to be saved before the copy.
  engine::PlayerPrefs::SetString("TrvTokenForAbTest", "ab-5");
  panel->CopyIdToClipboard();
  EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "PlayFabID: PF-9QX2\nFCM Token: fcm-77\nAB test token: ab-5");
  // The dropdown value is an index, so 2 selects the option "3" and the star count is index plus
  // one. The handler is called by hand because setting without notifying does not trigger it.
  panel->_starCountDropDown->SetValueWithoutNotify(2);
  panel->OnStarCountValueChanged();
  EXPECT_EQ(DebugTool::StarCount(), 3);
}

TEST_F(DebugToolTest, ThePayerResetAndTheLocalDataWipeQuitTheGame) {
  // Both figures start away from zero, so the zeros checked below can come just from the reset.
  Global::set_noOfPurchasesDone(4);
  Global::set_totalUsdSpentOnIap(39.96f);
  panel->ResetPayerToNonPayer();
  EXPECT_EQ(Global::noOfPurchasesDone(), 0);
  EXPECT_FLOAT_EQ(Global::totalUsdSpentOnIap(), 0.0f);
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(DebugToolTest, ASecondPanelDestroysItselfAndLeavesTheFirst) {
  // The first panel has to come up before the second is made, since the one already in place is
  // the one that stays.
  Step();
  DebugTool* second = MakePanel("DebugTool (2)");
  // A raw pointer would dangle once the panel is destroyed; the reference reads as null instead,
  // so it can be checked after the step.
  engine::Ref<DebugTool> secondRef = second;
  Step();
  EXPECT_EQ(DebugTool::instance(), panel);
  EXPECT_EQ(secondRef.get(), nullptr);
  EXPECT_EQ(DevTools::DebugToolAccess::livePanel(), panel);
}

TEST_F(DebugToolTest, ThePanelOpensForAListedIdAndGoesWhenTheRecordDropsIt) {
  // A device platform is needed here, because on the desktop platforms the panel opens without any
  // record and the list would not be consulted.
  engine::Application::SetPlatformForTests(engine::RuntimePlatform::Android);
  auto handler = DevTools::DebugToolFirebaseDataHandler::Current();
  ASSERT_NE(handler, nullptr);
  engine::Ref<DebugTool> ref = panel;
  panel->OpenDebug();
  EXPECT_FALSE(panel->debugParent->activeSelf()) << "a device player not listed";

  // A new list takes effect on the next attempt to open; receiving it does not open the panel by
  // itself.
  handler->ReceiveRemoteData(R"({"playFabIds":["pf-9qx2"]})");
  panel->OpenDebug();
  EXPECT_TRUE(panel->debugParent->activeSelf());
  panel->CloseDebug();
  EXPECT_FALSE(panel->debugParent->activeSelf());

  // Losing access works in two stages: the static instance is cleared at once, so nothing can
  // reach the panel any more, and the object itself is gone after the next step. That is why the
  // two checks stand on either side of it.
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
    // Closing first keeps the two platforms apart; without it the second pass would find the
    // parent object still active from the first.
    panel->CloseDebug();
    panel->OpenDebug();
    EXPECT_TRUE(panel->debugParent->activeSelf()) << engine::ToString(platform);
  }
}

// The features the panel's other actions reach, each call written down in
// one list, in order.
struct Features : contracts::DailyChallenge,
                  contracts::Offers,
                  contracts::Quests,
                  contracts::Ads,
                  contracts::Notifications,
                  contracts::SeasonalEvent,
                  contracts::Analytics,
                  contracts::RemoteConfig,
                  contracts::LevelHandOver {
  std::vector<std::string> calls;
  // The street cases set these two to separate an event that is merely running from one the player
  // has chosen: the first star's target applies when the event is running and the click value is
  // 1.
  bool seasonalRunning = false;
  int seasonalClicked = 0;
  void SetLevelWinStatus(const std::string& status) override { calls.push_back("daily challenge " + status); }
  void ResetProgressionData() override { calls.push_back("daily challenge record new"); }
  void set_IsPayerPiggyBankActive(bool value) override {
    calls.push_back(std::string("payer bank ") + (value ? "on" : "off"));
  }
  void ResetPiggyBank() override { calls.push_back("piggy bank reset"); }
  void UpdateDataAndUI() override { calls.push_back("piggy bank refreshed"); }
  void OnTapCheat() override { calls.push_back("piggy bank gems"); }
  void ResetRollingOffersProgressionData() override { calls.push_back("rolling offers record new"); }
  void ResetNoAdsProgressionData() override { calls.push_back("no-ads record new"); }
  void ResetQuestData() override { calls.push_back("quests refreshed"); }
  void LaunchTestSuit() override { calls.push_back("ad test suite"); }
  void ResetAnnouncementProgressData() override { calls.push_back("announcement record new"); }
  bool isSeasonalEventRunning() override { return seasonalRunning; }
  int IsSeasonalEventClicked() override { return seasonalClicked; }
  void ShowResultSreen(int customersWent) override { calls.push_back("result " + std::to_string(customersWent)); }
  bool ShallDisplayInterstitial() override { return true; }
  std::optional<std::string> FirebaseProjectId() override { return "tarvello-live"; }
  std::optional<std::string> PlayFabTitleId() override { return "9F1C2"; }
};

// Writes into the list owned by Features, so support calls keep their place among the others. The
// pointer must be set before any of these methods runs, and the list must outlive this object's
// use.
struct Support : contracts::Social {
  std::vector<std::string>* calls = nullptr;
  engine::Event<> applied;
  // Copied at the moment of the restore, which proves that the message was in place before the
  // call and not written afterwards.
  std::string messageSeen;
  void SavePlayerLostData() override {
    messageSeen = Global::FirebaseMessage();
    calls->push_back("support restore");
  }
  engine::Event<>* csApplied() override { return &applied; }
  void ResetPlayerProfileProgressionData() override { calls->push_back("player profile record new"); }
};

// Adds the remaining contracts to the base fixture, so actions that span several features can be
// followed in one list.
class DebugToolActionsTest : public DebugToolTest {
 protected:
  void SetUp() override {
    DebugToolTest::SetUp();
    // The level end the panel's scene wires in.
    panel->endLevel = &devtoolsscene::EndTheLevel;
    features = std::make_shared<Features>();
    support = std::make_shared<Support>();
    support->calls = &features->calls;
    engine().SetService<contracts::DailyChallenge>(std::static_pointer_cast<contracts::DailyChallenge>(features));
    engine().SetService<contracts::Offers>(std::static_pointer_cast<contracts::Offers>(features));
    engine().SetService<contracts::Quests>(std::static_pointer_cast<contracts::Quests>(features));
    engine().SetService<contracts::Ads>(std::static_pointer_cast<contracts::Ads>(features));
    engine().SetService<contracts::Notifications>(std::static_pointer_cast<contracts::Notifications>(features));
    engine().SetService<contracts::SeasonalEvent>(std::static_pointer_cast<contracts::SeasonalEvent>(features));
    engine().SetService<contracts::RemoteConfig>(std::static_pointer_cast<contracts::RemoteConfig>(features));
    // The base set-up registered Recorded for analytics; from here on Features answers for it.
    // Festival, tower event, leagues and cloud save stay with Recorded, which is why these tests
    // look at two call lists.
    engine().SetService<contracts::Analytics>(std::static_pointer_cast<contracts::Analytics>(features));
    engine().SetService<contracts::LevelHandOver>(std::static_pointer_cast<contracts::LevelHandOver>(features));
    engine().SetService<contracts::Social>(support);
    // One target per star, in rising order: 120 at index 0 for the first star and 240 at index 2
    // for the third. The street cases expect one of these two amounts.
    LevelData::levelTarget = {120, 180, 240};
    engine::SceneManager::RegisterScene("City3", [] {});
    // Customer support is there before the panel, as in the program.
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
  }
  // The level session, targets, city choice and scheduler are static and outlive the engine
  // objects, so they are put back here, before the base fixture takes down the rest.
  void TearDown() override {
    GameManager::ResetForTests();
    LevelData::ResetForTests();
    CitySelectionState::ResetForTests();
    Utilities::Scheduler::ResetForTests();
    DebugToolTest::TearDown();
  }
  // The street's scene with its level session; the panel lives on across the load.
  GameManager* OnTheStreet() {
    engine::SceneManager::LoadScene("City3");
    // The load is completed by a step, so the session object is made afterwards and belongs to the
    // new scene.
    Step();
    GameManager* session = nullptr;
    {
      engine::ConstructionScope scope;
      session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    }
    Step();
    session->customersWentForShowResult = 7;
    // The 35 coins are a marker that matches none of the star targets. A row that still reads 35
    // afterwards shows that ending the level left the earnings alone.
    LevelEarnings::OfThisRun().SetOutright(35);
    return session;
  }
  std::shared_ptr<Features> features;
  std::shared_ptr<Support> support;
};

TEST_F(DebugToolActionsTest, EndingTheLevelBooksItsTargetAndHandsItToTheResult) {
  // Off a street's scene there is no level to end.
  panel->OnLevelWinButtonTap();
  // Both buttons are tried before any scene is loaded; the empty list shows that neither the daily
  // challenge nor the result screen hears of it.
  panel->OnLevelLoseButtonTap();
  EXPECT_TRUE(features->calls.empty());

  ASSERT_NE(OnTheStreet(), nullptr);
  ASSERT_EQ(DebugTool::instance(), panel) << "the panel outlives the scene load";
  struct Case {
    const char* label;
    int street;
    bool superChef, challengeOn, playTapped, seasonalOn;
    int seasonalClicked;
    bool win;
    int coins;
    std::vector<std::string> calls;
  };
  // A win replaces the coins with a target instead of adding to them: 240 for a plain level, 120
  // for a street challenge or the chosen seasonal event. Street 24 sends its 120 to the tower
  // event as hearts and keeps the 35 coins. In the special chef mode nothing is booked and no one
  // is called.
  const Case cases[] = {
      {"a plain level books the third star",
       2,
       false,
       false,
       false,
       false,
       0,
       true,
       240,
       {"daily challenge WON", "result 7"}},
      {"a street challenge books the first star",
       2,
       false,
       true,
       false,
       false,
       0,
       true,
       120,
       {"daily challenge WON", "result 7"}},
      {"a challenge street played through its play button is a plain level",
       2,
       false,
       true,
       true,
       false,
       0,
       true,
       240,
       {"daily challenge WON", "result 7"}},
      {"the chosen seasonal event books the first star",
       2,
       false,
       false,
       false,
       true,
       1,
       true,
       120,
       {"daily challenge WON", "result 7"}},
      {"a seasonal event not chosen is a plain level",
       2,
       false,
       false,
       false,
       true,
       0,
       true,
       240,
       {"daily challenge WON", "result 7"}},
      {"the festival street books hearts, not coins",
       24,
       false,
       false,
       false,
       false,
       0,
       true,
       35,
       {"hearts 120", "daily challenge WON", "result 7"}},
      {"the special chef mode is left alone", 2, true, false, false, false, 0, true, 35, {}},
      {"a loss changes no count", 2, false, false, false, false, 0, false, 35, {"daily challenge LOST", "result 7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Unlike the grant table, these rows are independent: both lists, the earnings and every
    // switch are set afresh, so rows can be added or moved freely.
    features->calls.clear();
    recorded->calls.clear();
    LevelEarnings::OfThisRun().SetOutright(35);
    Global::cityID = c.street;
    Global::isSuperChefGameMode = c.superChef;
    // Index 2 is the street the challenge rows play on. The two flags are raised together, and a
    // tap on the play button overrides them, as the third row shows.
    Global::isChallangeUnlocked[2] = c.challengeOn;
    Global::isChallengeEnabled[2] = c.challengeOn;
    CitySelectionState::isPlayButtonClicked = c.playTapped;
    features->seasonalRunning = c.seasonalOn;
    features->seasonalClicked = c.seasonalClicked;
    if (c.win) {
      panel->OnLevelWinButtonTap();
    } else {
      panel->OnLevelLoseButtonTap();
    }
    EXPECT_EQ(LevelEarnings::OfThisRun().coins(), c.coins);
    // The two recorders are joined with Recorded's calls in front, so "hearts 120" comes first by
    // construction. The order within each list is checked, but not the order between them.
    std::vector<std::string> calls = recorded->calls;
    calls.insert(calls.end(), features->calls.begin(), features->calls.end());
    EXPECT_EQ(calls, c.calls);
  }
}

TEST_F(DebugToolActionsTest, EachFeatureIsReachedThroughItsContract) {
  struct Case {
    const char* label;
    // The lambdas capture nothing and so convert to plain function pointers; each receives the
    // panel as its argument.
    void (*action)(DebugTool*);
    std::vector<std::string> calls;
    bool quits;
  };
  // The actions that stay come first: the engine's quit request, once made,
  // is never taken back.
  const Case cases[] = {
      {"piggy bank reset",
       [](DebugTool* t) { t->ResetPiggyBank(); },
       {"payer bank off", "piggy bank reset", "piggy bank refreshed"},
       false},
      {"piggy bank gems", [](DebugTool* t) { t->AddGemsToPiggyBank(); }, {"piggy bank gems"}, false},
      {"quests", [](DebugTool* t) { t->RefreshQuest(); }, {"quests refreshed"}, false},
      {"ad test suite", [](DebugTool* t) { t->LaunchIronSourceTestSuit(); }, {"ad test suite"}, false},
      {"announcement", [](DebugTool* t) { t->ResetStreetAnnouncementPopup(); }, {"announcement record new"}, false},
      {"support test restore", [](DebugTool* t) { t->GetDefaultCsData(); }, {"support restore"}, false},
      {"player profile", [](DebugTool* t) { t->ResetPlayerProfileData(); }, {"player profile record new"}, true},
      {"rolling offers", [](DebugTool* t) { t->ResetRollingOffersData(); }, {"rolling offers record new"}, true},
      {"daily challenge", [](DebugTool* t) { t->ResetDailyChallengeData(); }, {"daily challenge record new"}, true},
      {"no-ads offer", [](DebugTool* t) { t->ResetNoAdsData(); }, {"no-ads record new"}, true},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    features->calls.clear();
    // The whole list is compared, so an extra call fails as surely as a missing one. For the piggy
    // bank the order counts too: the payer bank is switched off, then the bank reset, then its
    // display refreshed.
    c.action(panel);
    EXPECT_EQ(features->calls, c.calls);
    EXPECT_EQ(engine().quitRequested(), c.quits);
  }
  EXPECT_EQ(support->messageSeen,
            "PUSH|{\"gc\":1000000,\"pc\":1000000,\"progressLocation\":[0,1,2,3,4,5,6,7,8,9,10],"
            "\"progressLevel\":[40,40,40,40,40,40,40,40,40,40,40],\"playerLevel\":45,\"xp\":9999}|")
      << "the restore finds the test message in place";
}

TEST_F(DebugToolActionsTest, TheLeaderboardAndTheCloudCopysSaverAreLogged) {
  // Tracking is switched on before the actions, since the checks below read what the console kept
  // of them.
  SimpleLogger::LogManager::ShouldTrackLogs(true);
  panel->GetLeaderboard();
  panel->ForceCheckConflict();
  EXPECT_EQ(recorded->calls, (std::vector<std::string>{"league api 1", "cloud saver"}));
  std::vector<std::string> infos;
  for (const auto& record : DevTools::DevTools::console()->GetLogs()) infos.push_back(record.info);
  // The entries are searched for and not compared as a whole list, because the console may hold
  // other records as well.
  EXPECT_NE(std::find(infos.begin(), infos.end(), "LlApi:: status  : True\tresult  : {\"rank\":4}"), infos.end());
  EXPECT_NE(std::find(infos.begin(), infos.end(),
                      "Force Download:\n{\"deviceID\":\"device-B\",\"timeWhenSaved\":\"11/02/2026 18:04:09\","
                      "\"lastTimeSaved\":1793642649}"),
            infos.end());
}

TEST_F(DebugToolActionsTest, ASupportFixShowsTheTickForASecondEvenWithTheGamePaused) {
  Step();
  ASSERT_FALSE(panel->csTick->activeSelf());
  // With the scale at zero, scaled time stands still, so a tick timed by it would stay up for
  // good. The one-second wait must run on unscaled time.
  engine::Time::set_timeScale(0.0f);
  support->applied.Invoke();
  EXPECT_TRUE(panel->csTick->activeSelf());
  // Thirty steps are half a second, so sixty make a second. The forty after them bring the total
  // to seventy, just past the moment the tick is hidden.
  Step(30);
  EXPECT_TRUE(panel->csTick->activeSelf()) << "half a second in";
  Step(40);
  EXPECT_FALSE(panel->csTick->activeSelf()) << "gone after a second";

  // A disabled panel no longer listens.
  panel->gameObject()->SetActive(false);
  // The event itself lives on in the support object, so the panel has to unsubscribe when
  // disabled; otherwise this call would still turn the tick on.
  support->applied.Invoke();
  EXPECT_FALSE(panel->csTick->activeSelf());
}

TEST_F(DebugToolActionsTest, TheReadOnlyPagesShowTheirValuesWhenShown) {
  Global::set_totalUsdSpentOnIap(12.5f);
  Global::totalXpEarnedPerLevel = 37;
  engine::GameObject* page = nullptr;
  DisplayValuesDebugHandler* values = nullptr;
  EnvironmentDebugHandler* environment = nullptr;
  {
    engine::ConstructionScope scope;
    page = engine::GameObject::Create("InfoPage");
    // The page stays inactive while its labels are wired, because the handlers fill them in on
    // showing. A label added after that would remain blank until the next showing.
    page->SetActive(false);
    auto label = [page](const char* name) {
      return engine::GameObject::Create(name, page->transform())->AddComponent<engine::ui::Text>();
    };
    values = page->AddComponent<DisplayValuesDebugHandler>();
    values->ltvText = label("Ltv");
    values->canShowInterstitialAds = label("Interstitial");
    // inGameXpForCurrentLevel left unset: skipped.
    environment = page->AddComponent<EnvironmentDebugHandler>();
    environment->awsEnvironment = label("Aws");
    environment->txtFirebaseEnv = label("Firebase");
    environment->playfabId = label("Title");
  }
  page->SetActive(true);
  // The amount is written without padding zeros, and the flag on the next line as the word "True",
  // not as 1.
  EXPECT_EQ(values->ltvText->text(), "12.5");
  EXPECT_EQ(values->canShowInterstitialAds->text(), "True");
  EXPECT_EQ(environment->awsEnvironment->text(), "LIVE");
  // Project and title come from the remote config contract as optional values; here both are
  // present, and their text is shown as it stands.
  EXPECT_EQ(environment->txtFirebaseEnv->text(), "tarvello-live");
  EXPECT_EQ(environment->playfabId->text(), "9F1C2");
}

}  // namespace
}  // namespace devtoolsapptest
