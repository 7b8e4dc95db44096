// A run up the tower through its screens as the game opens them: a reward
// lifts the run a stage once the other cloches showed what they hid, with
// close and collect dead until the next stage opens; burnt food is continued
// free once, then for rising gem prices, and short of gems the popup stays;
// leaving pays what was gathered once, giving up after burnt food forfeits
// it, and the top pays the grand reward on opening; the entry popup shows the
// rules first, starts the free run and sends a player short of skillets to
// the rules' second page.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "core/timing/ServerDateTimeSource.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "engine/system/Random.h"
#include "engine/ui/Canvas.h"
#include "events/tower/TowerKeys.h"
#include "events/tower/TowerService.h"
#include "events/tower/TowerViewsPort.h"
#include "events/tower/ui/TowerRunViews.h"
#include "events/tower/ui/ZadudUvAruziraUiManager.h"
#include "scenes/towerviews/TowerViewTemplates.h"
#include "support/EngineTest.h"
#include "ui/hud/IAPHudUIHandler.h"

namespace events::tower::ui {
namespace {

using K = TowerScreen;
using contracts::RewardDataType;
using contracts::RewardsData;

// Monday 1 January 2024, 18:00 UTC: the default window's running phase.
constexpr int64_t kMondayEvening = 1'704'132'000 + 24 * 3600;

// The alarms' server clock, reading the test's.
struct FixedClock : Utilities::IServerDateTime {
  // A pointer, not a copy, so the alarms and the TowerWorld's now read the same now_ and cannot
  // drift apart. It points into the fixture, so TearDown takes the clock out before the fixture
  // goes.
  const int64_t* now;
  explicit FixedClock(const int64_t* n) : now(n) {}
  engine::DateTime Now() override { return engine::DateTime::FromUnixTimeSeconds(*now); }
};

// Takes the place of the cloud so that a save asked for during a run ends here.
struct SilentCloud : contracts::CloudSave {
  void SaveAllDataToCloud() override {}
};

RewardsData Reward(RewardDataType type, int value, std::string id) {
  RewardsData r;
  r.rewardType = type;
  r.rewardValue = value;
  r.rewardID = std::move(id);
  return r;
}

// The reward tables of the tower's ids and a gem wallet.
struct TableRewards : contracts::Rewards {
  // Keyed by reward id. The world's knownReward asks the same map, so an id is known to the tower
  // exactly when it has rewards here.
  std::map<std::string, std::vector<RewardsData>> table;
  // Each payout in the order it was made. The tests compare its size before and after a step to
  // show that nothing more was paid.
  std::vector<RewardsData> granted;
  int gems = 0;
  // An id outside the table gives an empty list, not an error.
  std::vector<RewardsData> GetRewardData(const std::string& id) override {
    auto it = table.find(id);
    return it == table.end() ? std::vector<RewardsData>{} : it->second;
  }
  std::optional<contracts::RewardIconData> GetRewardIconData(const std::string& id) override {
    if (!table.count(id)) return std::nullopt;
    return contracts::RewardIconData{};
  }
  // Records the payout and leaves the gems field alone, so gems moves just by a test's own
  // assignment or by DeductCurrencies. That keeps the wallet sums in the continue test exact.
  contracts::RewardAmounts GiveRewards(const std::vector<RewardsData>& r, bool, engine::Vector3, bool, int) override {
    granted.insert(granted.end(), r.begin(), r.end());
    return {};
  }
  // Adds up every price as gems whatever its type and takes the sum without looking at the
  // balance. The caller has to ask HasLowCurrency first: with 7 gems and a price of 8 this would
  // leave -1.
  contracts::RewardAmounts DeductCurrencies(const std::vector<RewardsData>& prices, const std::string&, int) override {
    contracts::RewardAmounts taken;
    for (const RewardsData& p : prices) taken.gems += p.rewardValue;
    gems -= static_cast<int>(taken.gems);
    return taken;
  }
  // Strictly less, so a wallet holding exactly the price is not low: 8 gems against 8 passes, 7
  // against 8 does not.
  bool HasLowCurrency(const std::vector<RewardsData>& prices) override {
    int sum = 0;
    for (const RewardsData& p : prices) sum += p.rewardValue;
    return gems < sum;
  }
  // Filters by tracking value as well as type, which keeps the run's own payout ("tof_reward")
  // apart from the top's ("tof_grand_reward") though both land in granted.
  int Granted(RewardDataType type, const std::string& tracking) const {
    int sum = 0;
    for (const RewardsData& r : granted)
      if (r.rewardType == type && r.trackingValue == tracking) sum += r.rewardValue;
    return sum;
  }
};

// Sets up a running event with a real TowerService and its screens, while the cloud, the clock and
// the rewards are doubles. The tests reach the screens through Ui() and the run's state through
// Manager().
class TowerRunScreensTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine().SetService<contracts::CloudSave>(std::make_shared<SilentCloud>());
    engine().SetService<contracts::Rewards>(rewards_);
    Utilities::ServerDateTimeSource::Install(std::make_shared<FixedClock>(&now_));
    // Single rewards of different sizes for the stages' ids. The grand reward has two entries,
    // coins and gems, so the top has to pay both.
    rewards_->table["rg_1"] = {Reward(RewardDataType::Coins, 100, "rg_1")};
    rewards_->table["rg_2"] = {Reward(RewardDataType::Gems, 10, "rg_2")};
    rewards_->table["rg_3"] = {Reward(RewardDataType::Coins, 50, "rg_3")};
    rewards_->table["grand"] = {Reward(RewardDataType::Coins, 1000, "grand"),
                                Reward(RewardDataType::Gems, 50, "grand")};
    config_.enableFeature = true;
    config_.totalStageCount = 5;
    config_.finalReward.stageRewards = {"grand"};
    BurntChance(0);
    TowerWorld w;
    // These lambdas read the fixture's fields at the moment of the call, so a change a test makes
    // after SetUp, such as BurntChance in the middle of a run, reaches the service.
    w.now = [this] { return now_; };
    w.playerLevel = [this] { return playerLevel_; };
    w.config = [this] { return config_; };
    w.knownReward = [this](const std::string& id) { return rewards_->table.count(id) > 0; };
    w.starsBefore = [] { return std::optional<int>(0); };
    w.levelCoins = [] { return 0; };
    w.setPopupFlag = [](TowerPopupFlag, bool) {};
    w.rebuildPopups = [] {};
    service_ = std::make_shared<TowerService>(std::move(w));
    engine().SetService<contracts::TowerEvent>(service_);
    // The one text the tests read back. The entry popup's test expects [0] and [1] to have become
    // the opening and closing colour tags around the word.
    ASSERT_TRUE(Localization::LoadCsv("KEY,English\nTOF_EventStart_Text_1,Gather [0]skillets[1]\n"));
    towerviews::RegisterTowerViewTemplates();
    ZadudUvAruziraUiManager::InstallForRun();
    // A static of MenuSystem, so it outlives a single test and is set here for each one.
    MenuSystem::isBackDisabled = false;
    host_ = engine::GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
    host_->set_enabled(false);  // its own start-up would change screens
    host_->currentStateID = StateID::CitySelectionState;
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // A fixed seed makes the random picks the same in each run of the test.
    engine::Random::InitState(7);
    // The state change lets the manager work out the event's phase. The assertion after it stops
    // the set-up here if the event is not running, since every test needs that.
    Manager().OnStateChanged();
    ASSERT_TRUE(Manager().IsEventRunning());
    BundleIn();
    // The HUD's store button beside the coins, which a reward popup switches off.
    engine::GameObject* hud = engine::GameObject::Create("MenuHUD");
    storeButton_ = engine::GameObject::Create("CoinPlusButton", hud->transform());
    hud->AddComponent<IAPHudUIHandler>()->coinPlusButton = storeButton_;
  }
  // The tower's shipped bundle, as a download or the device's file hands it over.
  void BundleIn() {
    // Hands the bundle straight to the service, with no download. The last test clears bundleData
    // and calls this again to play the bundle's arrival.
    service_->bundle().bundleData =
        engine::AssetBundle::LoadFromFile(TARVELLO_ASSETS_DIR "/content/EventAssets/TOF/Android/V_1.0/tofassetbundle");
    ASSERT_TRUE(service_->IsTOFAssetLoaded());
  }
  // Undoes what was installed process-wide, or the next test would inherit it. The clock and the
  // world's lambdas point into this fixture, so they must not be used after it is gone.
  void TearDown() override {
    TowerViewsPort::Install(nullptr);
    service_.reset();
    Utilities::ServerDateTimeSource::ResetForTests();
    Localization::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }
  // Gives all five stages the same odds, and the 5 has to match totalStageCount. The tests count
  // on 0 making each lifted cloche a reward and on 100 making a stage's first pick burnt food.
  // Even with 0 the reveal still shows one burnt dish among the covered ones.
  void BurntChance(int chance) {
    config_.stageRewards.assign(5, StageReward{});
    config_.stageProbabilities.assign(5, StageProbability{{30, 30, 30, chance}});
  }
  TowerManager& Manager() { return service_->manager(); }
  static ZadudUvAruziraUiManager& Ui() { return ZadudUvAruziraUiManager::Instance(); }
  // Null when the screen has not been made, so a test checks the pointer StartRun returns before
  // it lifts anything.
  MainGameplayScreen* Screen() { return Ui().GetPopUpAs<MainGameplayScreen>(K::mainGameplay); }
  // Moves time in frames of a thirtieth of a second, about 30 steps for each second, so that
  // tweens and waits started by one frame are carried on by the next. One large step would not
  // play them out in that order.
  void Seconds(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 30) Step(1, 1.0f / 30);
  }
  // The free run started and its screen open.
  MainGameplayScreen* StartRun() {
    // The run has to be started before its screen opens. A refused start, for want of a free run
    // or skillets, gives null instead of a screen without a run.
    if (!Manager().StartRun()) return nullptr;
    Ui().OpenMainGameplayScreen();
    return Screen();
  }
  // Needs an open main screen and an index within its cloches, which the tests number 0 to 3.
  // Neither is checked here.
  void Lift(int cloche) { Screen()->clochesObjList[static_cast<size_t>(cloche)]->OnClocheTap(); }
  // A reward lifted and the stage climbed (the fly, the reveal and the next stage's wait).
  void ClimbAStage(int cloche = 0) {
    // The first test splits the same 8 seconds: after 5 the reward has reached its row and the
    // others are revealed, and after 3 more the next stage is open.
    Lift(cloche);
    Seconds(8.0f);
  }
  static std::vector<std::string> Tiles(MainGameplayScreen* screen) {
    std::vector<std::string> numbers;
    for (const auto& tile : screen->stageTransform) numbers.push_back(tile->GetText());
    return numbers;
  }

  int64_t now_ = kMondayEvening;
  int playerLevel_ = 20;
  // Shared with the engine's service, so the tests see what the game granted and can set the gems
  // it will find.
  std::shared_ptr<TableRewards> rewards_ = std::make_shared<TableRewards>();
  ZadudUvAruziraFirebaseData config_;
  std::shared_ptr<TowerService> service_;
  MenuSystem* host_ = nullptr;
  engine::GameObject* storeButton_ = nullptr;
};

TEST_F(TowerRunScreensTest, ARewardClimbsAStageOnceTheOtherClochesShowedWhatTheyHidAndCloseWaitsForTheNextStage) {
  MainGameplayScreen* screen = StartRun();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Tiles(screen), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  ASSERT_EQ(Manager().tofRewardData.size(), 3u) << "the first stage's ids";
  ASSERT_NE(screen->pizzaGirlSkelGraphic, nullptr);
  EXPECT_EQ(screen->pizzaGirlSkelGraphic->AnimationName(), "Idle") << "the chef idles beside the cloches";

  Lift(2);
  // The second tap on the same cloche has to be ignored. If it counted, two rewards would be in
  // the saved data below.
  Lift(2);
  // Read from the saved game data, not from the screen, and before any time has passed, so the
  // pick is stored ahead of its animation.
  const ZadudUvAruziraGameData gathered = TowerManager::GameData();
  ASSERT_EQ(gathered.miniGameData.rewardsCollected.size(), 1u) << "one pick a stage, saved at once";
  EXPECT_TRUE(screen->clochesObjList[2]->ShowsReward());
  EXPECT_TRUE(screen->ignoreTap());
  screen->OnCloseTap();
  screen->OnCollectTap();
  EXPECT_FALSE(Ui().IsOpen(K::exit)) << "close and collect wait while the pick resolves";

  Seconds(5.0f);
  int burnt = 0;
  // Cloche 2 was lifted and shows a reward, so the burnt dish counted here comes from the reveal
  // of the others.
  for (const auto& cloche : screen->clochesObjList) burnt += cloche->ShowsBurntFood() ? 1 : 0;
  EXPECT_EQ(burnt, 1) << "the reveal shows the stage's one burnt dish";
  EXPECT_GT(Manager().totalCoinsCollected + Manager().totalGemsCollected, 0) << "the reward reached its row";

  Seconds(3.0f);
  // The index counts from 0, so 1 is the second stage, the tile numbered "2".
  EXPECT_EQ(Manager().CurrentStageIndex(), 1);
  EXPECT_FALSE(screen->ignoreTap());
  EXPECT_FALSE(screen->clochesObjList[2]->ClocheTappedOn()) << "covered again for the next stage";
  EXPECT_TRUE(screen->stageTransform[1]->sheen->activeSelf()) << "the marker's tile is the second";
  EXPECT_TRUE(rewards_->granted.empty()) << "nothing is paid while the run goes on";

  // The same close that did nothing during the pick now opens the exit popup.
  EXPECT_TRUE(Ui().OnBack()) << "the back key is the screen's close";
  EXPECT_TRUE(Ui().IsOpen(K::exit));
}

TEST_F(TowerRunScreensTest, BurntFoodIsContinuedFreeOnceThenForRisingGemsAndShortOfGemsThePopupStays) {
  BurntChance(100);
  MainGameplayScreen* screen = StartRun();
  ASSERT_NE(screen, nullptr);
  // Chosen to run out at the third continue: 12 less 5 leaves 7, and the next price is 8.
  rewards_->gems = 12;

  struct Continue {
    int cloche;
    const char* price;  // shown on the popup, or none for the free continue
    int gemsAfter;
  };
  // Each continue unlocks the stage's other cloches, which give rewards, so
  // each new burnt dish is the next stage's first pick.
  const Continue steps[] = {{0, nullptr, 12}, {1, "5", 7}};
  // The first pass is the free continue and leaves 12 gems. The second costs 5 and leaves 7. Each
  // pass ends one stage higher, so the cloche lifted next belongs to a fresh stage.
  for (const Continue& s : steps) {
    Lift(s.cloche);
    // The burnt popup opens after a short wait, not on the tap itself.
    Seconds(1.1f);
    auto* burnt = Ui().GetPopUpAs<BurntPopupScreen>(K::burnt);
    ASSERT_TRUE(burnt && burnt->IsGameobjectActive());
    EXPECT_EQ(burnt->freeCostText->activeSelf(), s.price == nullptr);
    if (s.price) {
      EXPECT_EQ(burnt->continueGemCostText->text(), s.price);
    }
    burnt->OnContinueTap();
    EXPECT_FALSE(burnt->IsGameobjectActive());
    EXPECT_EQ(rewards_->gems, s.gemsAfter);
    // Lifts a different cloche of the same stage, since the burnt one has already been used.
    ClimbAStage(3);  // after a continue the stage's next pick is a reward
  }

  Lift(2);
  Seconds(1.1f);
  auto* burnt = Ui().GetPopUpAs<BurntPopupScreen>(K::burnt);
  ASSERT_TRUE(burnt->IsGameobjectActive());
  EXPECT_EQ(burnt->continueGemCostText->text(), "8");
  // 7 gems against a price of 8: nothing may be taken and the run may not go on.
  burnt->OnContinueTap();
  EXPECT_EQ(rewards_->gems, 7) << "never below the price";
  EXPECT_TRUE(burnt->IsGameobjectActive()) << "the popup stays for a try after the store";
  // The store, drawn under the run's screens, is not covered by them while it shows.
  MenuSystem::OnStateChanged(StateID::StoreMenuState);
  // The canvas is checked, not whether the popup is open. Both screens are hidden behind the store
  // and come back as they were, so the player can try the same continue again.
  EXPECT_FALSE(burnt->gameObject()->GetComponent<engine::ui::Canvas>()->enabled());
  EXPECT_FALSE(screen->gameObject()->GetComponent<engine::ui::Canvas>()->enabled());
  MenuSystem::OnStateChanged(StateID::CitySelectionState);
  EXPECT_TRUE(burnt->gameObject()->GetComponent<engine::ui::Canvas>()->enabled());
  EXPECT_TRUE(screen->gameObject()->GetComponent<engine::ui::Canvas>()->enabled());

  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  // Enough for the price, so it is the missing connection alone that stops the continue.
  rewards_->gems = 8;
  burnt->OnContinueTap();
  EXPECT_EQ(rewards_->gems, 8) << "offline continue does nothing";
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  burnt->OnContinueTap();
  // The edge of HasLowCurrency: 8 is not less than 8, so the continue goes through and leaves 0.
  EXPECT_EQ(rewards_->gems, 0) << "exactly the price is enough";
  EXPECT_FALSE(burnt->IsGameobjectActive());
}

TEST_F(TowerRunScreensTest, LeavingPaysWhatWasGatheredOnceAndGivingUpAfterBurntFoodForfeitsIt) {
  MainGameplayScreen* screen = StartRun();
  ASSERT_NE(screen, nullptr);
  ClimbAStage();
  ClimbAStage();
  // Taken before leaving, so the payout below can be compared with what the rows showed.
  const int coins = Manager().totalCoinsCollected;
  const int gems = Manager().totalGemsCollected;

  screen->OnCollectTap();
  auto* exit = Ui().GetPopUpAs<ExitPopupScreen>(K::exit);
  ASSERT_TRUE(exit && exit->IsGameobjectActive());
  // Something has been gathered, so the popup offers collect in place of quit.
  EXPECT_TRUE(exit->collectButton->activeSelf());
  EXPECT_FALSE(exit->quitButton->activeSelf());
  exit->OnQuitTap();
  auto* paid = Ui().GetPopUpAs<QuitRewardPopupScreen>(K::quitReward);
  ASSERT_TRUE(paid && paid->IsGameobjectActive());
  EXPECT_FALSE(storeButton_->activeSelf()) << "the HUD's store button is off while the rewards show";
  // Checked before any tap on the reward popup, so the payout does not depend on the player
  // closing it properly.
  EXPECT_EQ(rewards_->Granted(RewardDataType::Coins, "tof_reward"), coins) << "granted on opening";
  EXPECT_EQ(rewards_->Granted(RewardDataType::Gems, "tof_reward"), gems);
  // Two stages were climbed, which puts the player on the third.
  EXPECT_EQ(paid->rewardsCollectedList().front().trackingValueMetric3, 3) << "tagged with the stage";
  paid->OnContinueTap();
  // A second tap while the popup is closing must not close or pay again.
  paid->OnContinueTap();
  Seconds(2.1f);
  EXPECT_FALSE(paid->IsGameobjectActive());
  EXPECT_TRUE(storeButton_->activeSelf()) << "and back on when they close";
  EXPECT_FALSE(Ui().IsOpen(K::mainGameplay)) << "the popup takes the main screen with it";
  // The number of payouts after the first run. The second run is given up, so the same number has
  // to hold at the end of the test.
  const size_t grants = rewards_->granted.size();
  EXPECT_TRUE(Manager().CollectRunRewards().empty()) << "nothing is paid twice";
  EXPECT_EQ(rewards_->granted.size(), grants);

  // The next run: a reward, then burnt food, then giving up.
  TowerManager::SetGameData([] {
    ZadudUvAruziraGameData data = TowerManager::GameData();
    // The first run used up the free play, so this one needs its price of 3 skillets. The data is
    // copied, changed in one field and written back whole, which keeps the rest of the progress.
    data.skilletCollected = 3;
    return data;
  }());
  screen = StartRun();
  ASSERT_NE(screen, nullptr);
  ClimbAStage();
  // Raised after the first stage is climbed, so the run holds a reward when the burnt dish comes.
  // That is what rewardEarn reports and what giving up has to forfeit.
  BurntChance(100);
  Lift(0);
  Seconds(1.1f);
  auto* burnt = Ui().GetPopUpAs<BurntPopupScreen>(K::burnt);
  ASSERT_TRUE(burnt->IsGameobjectActive());
  EXPECT_TRUE(burnt->rewardEarn());
  burnt->OnCloseTap();
  auto* giveUp = Ui().GetPopUpAs<BurntExitPopupScreen>(K::burntExit);
  ASSERT_TRUE(giveUp && giveUp->IsGameobjectActive());
  giveUp->OnTapNo();
  EXPECT_TRUE(burnt->IsGameobjectActive()) << "no: back to the burnt popup";
  // Answering no changed nothing, so closing the burnt popup asks the same question again, this
  // time answered with yes.
  burnt->OnCloseTap();
  giveUp->OnTapYes();
  EXPECT_FALSE(burnt->IsGameobjectActive());
  EXPECT_FALSE(Ui().IsOpen(K::mainGameplay));
  EXPECT_TRUE(Manager().CollectRunRewards().empty()) << "given up: the gathered rewards are not paid later";
  // Still the first run's count, so the forfeited reward did not go out by another way either.
  EXPECT_EQ(rewards_->granted.size(), grants);
}

TEST_F(TowerRunScreensTest, TheTopOfTheTowerPaysTheRunAndTheGrandRewardOnOpening) {
  MainGameplayScreen* screen = StartRun();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->grandRewardGoldText->text(), "1000") << "the grand reward waits at the top";
  EXPECT_EQ(screen->grandRewardGemText->text(), "50");
  // The remainder keeps the index within the four cloches: 0, 1, 2, 3, then 0 again. The fifth
  // climb has no next stage, so the reward popup opens.
  for (int stage = 0; stage < 5; ++stage) ClimbAStage(stage % 4);
  auto* top = Ui().GetPopUpAs<RewardPopupScreen>(K::reward);
  ASSERT_TRUE(top && top->IsGameobjectActive());
  EXPECT_FALSE(storeButton_->activeSelf()) << "the HUD's store button is off while the rewards show";
  EXPECT_EQ(Tiles(screen), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(rewards_->Granted(RewardDataType::Coins, "tof_grand_reward"), 1000);
  EXPECT_EQ(rewards_->Granted(RewardDataType::Gems, "tof_grand_reward"), 50);
  // The gathered coins are paid under their own tracking value, so the grand reward's 1000 is not
  // part of this sum.
  EXPECT_EQ(rewards_->Granted(RewardDataType::Coins, "tof_reward"), Manager().totalCoinsCollected);
  EXPECT_EQ(top->grandRewardList[0]->GetText(), "1000");
  // At the top the stage tag must not run past the last stage: 5, not 6.
  for (const RewardsData& r : top->rewardsCollectedList()) EXPECT_LE(r.trackingValueMetric3, 5);
  const size_t grants = rewards_->granted.size();
  top->OnCollectTap();
  Seconds(2.1f);
  EXPECT_FALSE(Ui().IsOpen(K::mainGameplay));
  EXPECT_TRUE(storeButton_->activeSelf());
  EXPECT_EQ(rewards_->granted.size(), grants) << "the button only closes";
}

TEST_F(TowerRunScreensTest, TheEntryPopupShowsTheRulesFirstStartsTheFreeRunAndSendsAPlayerShortOfSkilletsToPageTwo) {
  service_->OpenEntryPopupScreen();
  auto* entry = Ui().GetPopUpAs<EntryPopupScreen>(K::entry);
  ASSERT_TRUE(entry && entry->IsGameobjectActive());
  // No skillets yet, against a price of 3.
  EXPECT_EQ(entry->skilletCostText->text(), "0/3");
  EXPECT_FALSE(entry->playBtnObjects.front()->activeSelf()) << "the free run shows no price";
  EXPECT_EQ(entry->entryPopupDescText->text(), "Gather <color=#176fb7>skillets</color>");
  // The first tap on Play leads to the rules instead of the run, and the player has to tap again
  // once they are closed.
  entry->OnPlayTap();
  Step(2);
  EXPECT_FALSE(Ui().IsOpen(K::mainGameplay)) << "play waits for the rules' first showing";
  Seconds(1.1f);
  ASSERT_TRUE(Ui().IsOpen(K::info));
  // The key reads as 1 while nothing is stored, so this holds once showing the rules has written
  // another value.
  EXPECT_FALSE(kShowInfoOnceKey.GetInt(1) == 1);
  Ui().OnBack();
  entry->OnPlayTap();
  Step(2);
  EXPECT_TRUE(Ui().IsOpen(K::mainGameplay));
  EXPECT_FALSE(entry->IsGameobjectActive());
  EXPECT_TRUE(TowerManager::GameData().isFreePlayUsed);
  Ui().CloseMainGameplayScreen();

  TowerManager::SetGameData([] {
    ZadudUvAruziraGameData data = TowerManager::GameData();
    // One short of the price, and the free run is gone, so Play has to turn the player away.
    data.skilletCollected = 2;
    return data;
  }());
  service_->OpenEntryPopupScreen();
  // The popup made for the first opening is used again, so the old pointer shows the new count.
  EXPECT_EQ(entry->skilletCostText->text(), "2/3");
  EXPECT_TRUE(entry->playBtnObjects.front()->activeSelf());
  entry->OnPlayTap();
  Step(2);
  EXPECT_FALSE(Ui().IsOpen(K::mainGameplay));
  auto* info = Ui().GetPopUpAs<InfoPopupScreen>(K::info);
  ASSERT_TRUE(info && info->IsGameobjectActive());
  EXPECT_TRUE(info->infoScreen2->activeSelf()) << "the skillet condition's page";
}

TEST_F(TowerRunScreensTest, WithoutTheBundleTheRunsScreensAreNotMadeAndPlayStartsTheRunWhenTheBundleArrives) {
  // The journey offline throughout, so nothing leaves the machine.
  service_->bundle().bundleData = nullptr;
  // Marks the rules as already shown, or the first tap on Play would open them and not reach the
  // bundle.
  kShowInfoOnceKey.SetInt(0);
  // The entry and download popups are not in this list: both open below while there is no bundle.
  for (K unmade : {K::exit, K::burntExit, K::burnt, K::reward, K::quitReward, K::mainGameplay})
    EXPECT_EQ(Ui().LoadPopup(unmade), nullptr) << static_cast<int>(unmade);

  // Offline: Play asks for the bundle, which says there is no connection.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  service_->OpenEntryPopupScreen();
  auto* entry = Ui().GetPopUpAs<EntryPopupScreen>(K::entry);
  entry->OnPlayTap();
  Seconds(0.5f);
  EXPECT_TRUE(Ui().IsOpen(K::downloadPopup)) << "the no-internet notice";
  EXPECT_FALSE(Ui().IsOpen(K::mainGameplay));
  EXPECT_FALSE(TowerManager::GameData().isFreePlayUsed) << "no run is taken while it cannot start";

  // Another tap on Play, after the notice was closed, asks again.
  auto* download = Ui().GetPopUpAs<TOFCommonPopup>(K::downloadPopup);
  download->OnCloseButtonTap();
  ASSERT_FALSE(Ui().IsOpen(K::downloadPopup));
  entry->OnPlayTap();
  // Checked without a step in between, so the notice comes up with the tap itself.
  EXPECT_TRUE(Ui().IsOpen(K::downloadPopup)) << "asked again";

  // Back in the app with the popup showing: the bundle is asked for again.
  ASSERT_TRUE(download->noInternetPopup->activeSelf());
  // Hidden by hand, so that seeing it again can only come from the retry that the app's return to
  // focus sets off.
  download->noInternetPopup->SetActive(false);
  download->OnApplicationFocus(true);
  Step(2);
  EXPECT_TRUE(download->noInternetPopup->activeSelf()) << "the retry met no connection again";

  BundleIn();
  // The arrival is noticed on a later frame, not when bundleData is set. The device is still
  // offline, so with the bundle present the run starts without a connection.
  Step(2);
  EXPECT_TRUE(Ui().IsOpen(K::mainGameplay)) << "the run starts by itself once the bundle is there";
  EXPECT_TRUE(TowerManager::GameData().isFreePlayUsed);
  // The same probe as before, now expecting the opposite: with the bundle in place, coming back
  // into focus leaves the notice hidden.
  download->noInternetPopup->SetActive(false);
  download->OnApplicationFocus(true);
  Step(2);
  EXPECT_FALSE(download->noInternetPopup->activeSelf()) << "no retry once the bundle is there";
  download->OnCloseButtonTap();
  EXPECT_FALSE(download->IsGameobjectActive());
  Ui().CloseMainGameplayScreen();

  // Closing the entry popup while it waits: no run starts.
  service_->bundle().bundleData = nullptr;
  TowerManager::SetGameData([] {
    ZadudUvAruziraGameData data = TowerManager::GameData();
    // Exactly the price of a run, as the free one was used above. If a run started by mistake, the
    // count checked at the end would drop.
    data.skilletCollected = 3;
    return data;
  }());
  service_->OpenEntryPopupScreen();
  entry->OnPlayTap();
  Step(2);
  // Closing the entry popup drops the waiting start. Without that the bundle's arrival would open
  // a run the player had walked away from.
  entry->OnCloseBtnTap();
  BundleIn();
  Step(2);
  EXPECT_FALSE(Ui().IsOpen(K::mainGameplay));
  EXPECT_EQ(TowerManager::GameData().skilletCollected, 3) << "nothing spent";
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
}  // namespace events::tower::ui
