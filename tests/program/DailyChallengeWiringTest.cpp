// The daily challenge in the running program against the local back end,
// whose served records switch the partner wallet and the challenge on: the
// one object that answers the challenge's contract takes
// "TRV_KGen_DailyChallenge" from the live-ops pass, opens its day on the
// server's clock, takes a stake through the Partners object as the level
// start does, and the partner's back end settles it once and pays the win
// into the wallet.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "autoplay/LevelRun.h"
#include "content/paths/AwsConstants.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/Partners.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/ServerTime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "platform/backend/Database.h"
#include "platform/backend/partners/DailyChallengeModule.h"
#include "platform/backend/partners/PartnerWalletModule.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/EventViewsShot.h"
#include "program/PlayerTaps.h"
#include "program/ProgramInProcess.h"
#include "program/ProgramWithBackend.h"
#include "program/ReadableScreens.h"
#include "progression/levelmap/LevelMapAutoScrollHandler.h"
#include "scenes/pastastreet/PastaStreetLevel.h"
#include "services/partners/daily_challenge/ChallengeUI.h"
#include "services/partners/daily_challenge/DailyChallengeService.h"
#include "services/partners/wallet/WalletService.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"
#include "support/StreetShots.h"

namespace {

class DailyChallengeWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  DailyChallengeWiringTest() : ProgramWithBackendTest("challenge-wiring", "ChallengeWiring#1") {}

  void SetUp() override {
    ProgramWithBackendTest::SetUp();
    programtest::ReturningPastaPlayer(4, 5, 4);  // past the challenge's unlock level
  }
  // The authored records switched on, as live operations would publish them.
  void BeforeTheProgramStarts() override {
    // This run's session sets the server's time afresh.
    SessionHandler::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    Corvane::Engine::Utilities::ServerTime::ResetForTests();
    // The session asks the back end's time service: the windows follow the server's clock.
    ::setenv(Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable, server_->baseUrl().c_str(), 1);
    std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
    engine::JsonNode values;
    ASSERT_TRUE(engine::JsonNode::TryParse(std::string(std::istreambuf_iterator<char>(in), {}), values));
    for (const char* key :
         {platform::backend::partners::kRemoteConfigKey, platform::backend::partners::kChallengeRemoteConfigKey}) {
      const engine::JsonNode* authored = values.Find(key);
      ASSERT_NE(authored, nullptr) << key;
      std::string record = authored->text();
      const std::string off = R"("isActive":false)";
      const size_t at = record.find(off);
      ASSERT_NE(at, std::string::npos) << record;
      record.replace(at, off.size(), R"("isActive":true)");
      platform::backend::remoteconfig::SetValue(server_->database(), key, record);
    }
  }

  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    LLUtilities::ServerDateTime::ResetForTests();
    ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable);
  }

  static partners::daily_challenge::DailyChallengeService* Challenge() {
    return dynamic_cast<partners::daily_challenge::DailyChallengeService*>(
        &contracts::Get<contracts::DailyChallenge>());
  }
  static partners::wallet::RidoveMainHandler* Wallet() {
    return dynamic_cast<partners::wallet::RidoveMainHandler*>(&contracts::Get<contracts::Partners>());
  }
  std::int64_t SettledWins() {
    std::int64_t wins = -1;
    server_->database().Run([&](platform::backend::Database::Statements& sql) {
      const auto rows = sql.Execute("SELECT COUNT(*) FROM challenge_stakes WHERE status = 'WON'");
      wins = std::get<std::int64_t>(rows.at(0).at(0));
      return true;
    });
    return wins;
  }
};

TEST_F(DailyChallengeWiringTest, TheServedRecordSwitchesItOnAndAStakedWinIsPaidOnceByThePartner) {
  engine::LogCapture log;
  ASSERT_NE(Challenge(), nullptr) << "the challenge's contract is its one object";
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(StepUntil([] { return Challenge()->IsFeatureEnabled(); }, 1200))
      << "the live-ops pass handed \"TRV_KGen_DailyChallenge\" to the challenge";
  std::string address = server_->baseUrl();
  while (!address.empty() && address.back() == '/') address.pop_back();
  EXPECT_EQ(Challenge()->Record().mainServerUrl, address) << "the served record names this back end";
  ASSERT_TRUE(StepUntil([] { return Wallet()->Data().HasRidoveAuthToken(); }, 1200)) << "the wallet's session";
  ASSERT_TRUE(StepUntil([] { return LLUtilities::ServerDateTime::IsServerTimeSet(); }, 1200));
  EXPECT_TRUE(Challenge()->IsUnlockConditionMet());

  // A map's entry opens the day.
  contracts::DailyChallenge& challenge = contracts::Get<contracts::DailyChallenge>();
  challenge.StartEventProcess();
  ASSERT_TRUE(Challenge()->IsEventActive());
  EXPECT_NE(Challenge()->Progression().dailyEventStartTime, 0);
  // The month's announcement: queued with its entry, shown as the queue's
  // turn shows it, and closed by the back key.
  challenge.CheckAndEnableAutoPopup();
  ASSERT_NE(challenge.dailyChallengeAutoPopupObj(), nullptr) << "the queue's entry";
  EXPECT_TRUE(PopUpManager::IsDailyChallengeAnnouncementPopupEnableForUser());
  challenge.ShowPopup(contracts::DailyChallengePopup::AnnouncementScreen, nullptr);
  ASSERT_TRUE(challenge.IsAnyPopupActive());
  EXPECT_TRUE(challenge.OnBack());
  EXPECT_FALSE(challenge.IsAnyPopupActive());
  challenge.MarkMonthlyAnnouncementShown();

  // The level start of a never-won level played from the map.
  Global::cityID = 0;
  Global::levelNumber = 5;
  contracts::Get<contracts::CityMapStatics>().set_isPlayButtonClicked(true);
  ASSERT_TRUE(challenge.IsLevelRewardable());
  challenge.set_isKGenAPIInitiated(true);
  contracts::Get<contracts::Partners>().PerformChallenge();
  ASSERT_TRUE(StepUntil([&] { return !challenge.isKGenAPIInitiated(); }, 600));
  ASSERT_TRUE(challenge.IsBonusKcashWithdrawn()) << "the partner took the stake";

  // The level won, and its stake settled.
  challenge.SetLevelWinStatus("WON");
  challenge.CompleteChallenge(challenge.levelWinStatus());
  ASSERT_TRUE(StepUntil([&] { return !challenge.IsBonusKcashWithdrawn(); }, 600));
  EXPECT_EQ(Challenge()->LastRewardEarned(), 100) << "the partner's reply";
  ASSERT_TRUE(StepUntil([] { return Wallet()->Data().localBalance == 100; }, 600)) << "the ledger's balance";
  EXPECT_EQ(SettledWins(), 1);
  challenge.CompleteChallenge("WON");
  StepUntil([] { return false; }, 30);
  EXPECT_EQ(SettledWins(), 1) << "settled once";
  EXPECT_FALSE(log.Contains(Wallet()->Data().authToken));
}

// The month's announcement comes by itself: the street's level map queues it
// once the wallet's session and the server's time are there, the popup
// queue shows it in its turn, the back key closes it, and it does not come
// again in the same month.
TEST_F(DailyChallengeWiringTest, TheLevelMapShowsTheMonthsAnnouncementByItselfOnce) {
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(StepUntil([] { return Challenge()->IsFeatureEnabled(); }, 1200));
  ASSERT_TRUE(StepUntil([] { return Wallet()->Data().HasRidoveAuthToken(); }, 1200)) << "the wallet's session";
  ASSERT_TRUE(StepUntil([] { return LLUtilities::ServerDateTime::IsServerTimeSet(); }, 1200));
  Global::cityID = 0;
  MenuSystem::instance()->changeState(StateID::LevelSelectionState, false);
  const auto announced = [] { return programtest::Shown("DailyChallengeAnnouncement"); };
  ASSERT_TRUE(StepUntil(announced, 1200, programtest::kFrame, true)) << "the announcement did not show by itself";
  EXPECT_TRUE(Challenge()->IsAnnouncementShown()) << "the month's announcement is marked shown";
  EXPECT_FALSE(PopUpManager::IsDailyChallengeAnnouncementPopupEnableForUser());
  engine::InputFeed::KeyDown(engine::KeyCode::Escape);
  StepUntil([] { return false; }, 2);
  engine::InputFeed::KeyUp(engine::KeyCode::Escape);
  ASSERT_TRUE(StepUntil([&] { return !announced(); }, 120, programtest::kFrame, true)) << "Escape closes it";
  EXPECT_EQ(programtest::Screen(), StateID::LevelSelectionState) << "the back key was the announcement's";
  // The same month again: the map queues nothing.
  MenuSystem::instance()->changeState(StateID::CitySelectionState, false);
  StepUntil([] { return false; }, 60, programtest::kFrame, true);
  MenuSystem::instance()->changeState(StateID::LevelSelectionState, false);
  EXPECT_FALSE(StepUntil(announced, 300, programtest::kFrame, true)) << "shown a second time in the month";
}

// The challenge as a player meets it on the maps: the HUD icon (its column's
// icon 112) shows once the wallet's session opens the day, with the month's
// time left; its tap opens the announcement with the month's and the day's
// time; without a connection it says so in its bubble, gone two seconds
// later. On the street's level map the partner confirms the truck's level
// may be staked and the dialogue beside the truck shows the day's
// milestones, attempts and time left. Shots at 1280x720 and 600x800
// ($TARVELLO_SCREENSHOT_DIR keeps them).
class DailyChallengeMapsTest : public programtest::WithPlayerTaps<DailyChallengeWiringTest> {
 protected:
  void Back() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Frames(4);
  }
  bool WaitFor(const std::function<bool()>& done) { return StepUntil(done, 900, programtest::kFrame, true); }
  // The start's popups closed as a player does, with the back key.
  void CloseQueuedPopups() {
    for (int i = 0; i < 30; ++i) {
      Frames(8);
      PopUpManager* queue = PopUpManager::Instance();
      if (!queue || !queue->isAnyPopupActive) return;
      Back();
    }
  }
  // The quests' column shows one icon at a time: its arrow brings the
  // challenge's into its window, as a player scrolls to it.
  void ScrollToTheIcon() {
    for (int i = 0; i < 16 && !Find("DailyChallengeIcon"); ++i) {
      const autoplay::Tappable* arrow = nullptr;
      for (const autoplay::Tappable& t : autoplay::VisibleTappables())
        if (t.object && t.object->name() == "DownArrow" &&
            readable::PathOf(t.object).find("RightHUD") != std::string::npos)
          arrow = &t;
      ASSERT_TRUE(arrow) << "the quests' column has no arrow down to the challenge's icon";
      const engine::Vector2 at = arrow->screen.center();
      engine::InputFeed::PointerMove(at);
      engine::InputFeed::PointerDown(at);
      Frames(1);
      engine::InputFeed::PointerUp(at);
      Frames(20);
    }
  }
  static std::string TextOf(const char* path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    auto* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : std::string();
  }
  // A stake the partner's back end settled earlier this month, paying
  // `amount`.
  void PaidEarlierThisMonth(std::int64_t amount) {
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    std::tm utc{};
    const std::time_t t = static_cast<std::time_t>(now);
    gmtime_r(&t, &utc);
    const std::int64_t month = (static_cast<std::int64_t>(utc.tm_year) + 1900) * 12 + utc.tm_mon;
    server_->database().Run([&](platform::backend::Database::Statements& sql) {
      const auto users = sql.Execute("SELECT user_id FROM wallet_users LIMIT 1");
      EXPECT_FALSE(users.empty()) << "the wallet's user";
      if (users.empty()) return false;
      sql.Execute(
          "INSERT INTO challenge_stakes (transaction_id, user_id, challenge_id, status, stake_amount, reward_earned,"
          " day, settled_day, settled_month, created_at, updated_at)"
          " VALUES ('paid-earlier', ?1, 'Corvane__Tarvello__2xPlay', 'WON', 50, ?2, 0, 0, ?3, ?4, ?4)",
          {users[0][0], amount, month, now});
      return true;
    });
  }
  std::int64_t Settled(const char* status) {
    std::int64_t count = -1;
    server_->database().Run([&](platform::backend::Database::Statements& sql) {
      const auto rows = sql.Execute("SELECT COUNT(*) FROM challenge_stakes WHERE status = ?1", {std::string(status)});
      count = std::get<std::int64_t>(rows.at(0).at(0));
      return true;
    });
    return count;
  }
  // The pasta street's level picked on the level map and played: its start
  // takes the stake.
  void StartStakedLevel(int level) {
    autoplay::PrepareLevel({false, level});
    contracts::Get<contracts::CityMapStatics>().set_isPlayButtonClicked(true);
    ASSERT_TRUE(Challenge()->IsLevelRewardable()) << "level " << level << " is never won";
    engine::SceneManager::LoadScene("City1");
    ASSERT_TRUE(WaitFor([] {
      return GameManager::instance() && GameManager::canGoInside && programtest::Screen() == StateID::InGameState;
    })) << "play did not start";
    ASSERT_TRUE(WaitFor([] { return Challenge()->IsBonusKcashWithdrawn(); })) << "the partner took the stake";
    Frames(4);
  }
  // The level's time runs out with these coins earned.
  void EndTheLevel(int coins) {
    LevelEarnings::OfThisRun().SetOutright(coins);
    LevelData::levelTimer = CustomerHandler::instance()->time - 0.5f;
    Frames(2);
  }
  streetshots::Shots shots_{"dailychallenge"};
};

TEST_F(DailyChallengeMapsTest, TheHudIconTheAnnouncementAndTheLevelMapsDialogueShowTheChallengesDay) {
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(WaitFor([] { return Challenge()->IsFeatureEnabled() && Wallet()->Data().HasRidoveAuthToken(); }));
  ASSERT_TRUE(WaitFor([] { return LLUtilities::ServerDateTime::IsServerTimeSet(); }));
  contracts::Get<contracts::Partners>().set_isIntroDone(true);
  if (programtest::Screen() != StateID::CitySelectionState) {
    MenuSystem::instance()->changeState(StateID::CitySelectionState, false);
    Frames(10);
  }
  CloseQueuedPopups();
  // The session came after the map's entry: the icon's check opens the day.
  ASSERT_TRUE(WaitFor([] { return programtest::Shown("DailyChallengeIcon"); })) << "the HUD icon";
  EXPECT_TRUE(Challenge()->IsEventActive());
  EXPECT_TRUE(Challenge()->IsMonthlyTimerRunning());
  ScrollToTheIcon();
  Frames(40);
  const std::string monthLeft = partners::daily_challenge::CountdownText(Challenge()->MonthlyTimeLeft());
  EXPECT_EQ(TextOf("DailyChallengeIcon/Timer"), monthLeft) << "the month's time left";
  EXPECT_NE(monthLeft.find('d'), std::string::npos) << monthLeft << ": weeks are left of January";
  ShootBothSizes(shots_, "dailychallenge-hud-icon", {"DailyChallengeIcon"});

  Tap("DailyChallengeIcon");
  ASSERT_TRUE(WaitFor([] { return programtest::Shown("DailyChallengeAnnouncement"); })) << "the tap opens it";
  Frames(40);
  EXPECT_EQ(
      TextOf("DailyChallengeAnnouncement/Panel/MonthTimeLeft"),
      Localization::Get("endsIn") + " " + partners::daily_challenge::CountdownText(Challenge()->MonthlyTimeLeft()));
  EXPECT_FALSE(programtest::Shown("DailyChallengeAnnouncement/Panel/DayTimeLeft")) << "the day's play is not over";
  ShootBothSizes(shots_, "dailychallenge-announcement-from-icon", {"DailyChallengeAnnouncementPlayButton"});
  Back();
  ASSERT_TRUE(WaitFor([] { return !programtest::Shown("DailyChallengeAnnouncement"); }));

  // Offline: a tap in the second before the icon goes shows the bubble, for
  // two seconds; the icon goes within that second.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("DailyChallengeIcon"));
  EXPECT_TRUE(programtest::Shown("DailyChallengeToolTip")) << "the no-connection bubble";
  EXPECT_EQ(TextOf("DailyChallengeToolTip/Text"), Localization::Get("noInternetConnection"));
  EXPECT_FALSE(programtest::Shown("DailyChallengeAnnouncement"));
  ShootBothSizes(shots_, "dailychallenge-hud-tooltip", {});
  ASSERT_TRUE(WaitFor([] { return !programtest::Shown("DailyChallengeToolTip"); })) << "the bubble closes itself";
  ASSERT_TRUE(WaitFor([] { return !programtest::Shown("DailyChallengeIcon"); })) << "no icon offline";
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(WaitFor([] { return programtest::Shown("DailyChallengeIcon"); })) << "back with the connection";
  ScrollToTheIcon();

  // The street's level map: the truck's level is never won, the partner
  // says it may be staked, and the dialogue shows beside the truck.
  Global::cityID = 0;
  MenuSystem::instance()->changeState(StateID::LevelSelectionState, false);
  ASSERT_TRUE(WaitFor([] { return programtest::Shown("DailyChallengeAnnouncement"); })) << "the month's announcement";
  CloseQueuedPopups();
  ASSERT_TRUE(WaitFor([] { return programtest::Shown("DailyChallengeLevelDialogue"); })) << "the level's dialogue";
  Frames(40);
  const auto& day = Challenge()->Progression().dailyDetails;
  EXPECT_NE(TextOf("DailyChallengeLevelDialogue/Attempts").find(std::to_string(day.currentDayAttemptsCount)),
            std::string::npos);
  // The dialogue writes its countdown at each of its seconds' ticks, so in
  // the day's last hour, when the seconds show, it may read one more second
  // than the time left asked a moment later.
  const engine::TimeSpan dayLeft = Challenge()->DailyTimeLeft();
  EXPECT_THAT(TextOf("DailyChallengeLevelDialogue/TimeLeft"),
              ::testing::AnyOf(partners::daily_challenge::CountdownText(dayLeft),
                               partners::daily_challenge::CountdownText(dayLeft + engine::TimeSpan::FromSeconds(1))));
  EXPECT_EQ(TextOf("DailyChallengeLevelDialogue/Milestone_01/Reward"), Challenge()->Record().rewardKcashAmount);
  EXPECT_FALSE(programtest::Shown("DailyChallengeLevelDialogue/Milestone_01/Tick")) << "no win today yet";
  EXPECT_TRUE(programtest::Shown("DailyChallengeIcon")) << "the icon on the level map";
  ScrollToTheIcon();
  ShootBothSizes(shots_, "dailychallenge-level-dialogue", {"DailyChallengeIcon"});
}

// The announcement as the HUD icon opens it, one state of the player's day
// and month after another on the same screen: play while the street has a
// level never won, its grey stand-in once the street is fully won, and okay
// with the reason once the day's wins are taken, its attempts used or the
// month's cap reached (the month's cap, as the partner's back end counts
// it, says so alone). A screen that said no play yesterday offers it again.
TEST_F(DailyChallengeMapsTest, TheAnnouncementOffersPlayOrSaysWhyNot) {
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(WaitFor([] { return Challenge()->IsFeatureEnabled() && Wallet()->Data().HasRidoveAuthToken(); }));
  ASSERT_TRUE(WaitFor([] { return LLUtilities::ServerDateTime::IsServerTimeSet(); }));
  contracts::Get<contracts::Partners>().set_isIntroDone(true);
  if (programtest::Screen() != StateID::CitySelectionState) {
    MenuSystem::instance()->changeState(StateID::CitySelectionState, false);
    Frames(10);
  }
  CloseQueuedPopups();
  Global::cityID = 0;
  ASSERT_TRUE(WaitFor([] { return programtest::Shown("DailyChallengeIcon"); })) << "the HUD icon";
  ASSERT_TRUE(WaitFor([] { return Challenge()->Progression().monthlyCapAmount == 4500; })) << "the partner's terms";
  const int limit = Challenge()->Progression().dailyWinningLimit;
  ASSERT_EQ(limit, 3);
  contracts::DailyChallenge& challenge = contracts::Get<contracts::DailyChallenge>();
  constexpr size_t kLastLevel = 39;  // of the pasta street

  const char* const kMessages[] = {"DailyRewardsClaimed", "OutOfAttempts", "MonthlyRewardsClaimed"};
  const char* const kButtons[] = {"DailyChallengeAnnouncementPlayButton", "DailyChallengeAnnouncementOkayButton",
                                  "DailyChallengeAnnouncementDisabledPlayButton"};
  struct Case {
    const char* name;
    bool dayWon;  // the day's wins at the partner's limit
    int attempts;
    bool streetWon;
    bool monthAtCap;
    const char* message;  // the one reason shown; none
    bool dayTimeLeft;
    const char* button;  // the one of the three shown
  };
  const Case kCases[] = {
      {"day-won", true, 2, false, false, "DailyRewardsClaimed", true, "DailyChallengeAnnouncementOkayButton"},
      {"open", false, 3, false, false, nullptr, false, "DailyChallengeAnnouncementPlayButton"},
      {"street-won", false, 3, true, false, nullptr, false, "DailyChallengeAnnouncementDisabledPlayButton"},
      {"out-of-attempts", false, 0, false, false, "OutOfAttempts", true, "DailyChallengeAnnouncementOkayButton"},
      {"month-at-cap", true, 0, false, true, "MonthlyRewardsClaimed", false, "DailyChallengeAnnouncementOkayButton"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Global::starsAchievedPerLevel[kLastLevel] = c.streetWon ? 1 : 0;
    // The day as a restored copy of the progression carries it.
    engine::JsonNode record = engine::JsonNode::Parse(*challenge.DailyChallengeProgressData());
    record["dailyDetails"].Set("currentDayWinningCount", c.dayWon ? limit : 0);
    record["dailyDetails"].Set("currentDayAttemptsCount", c.attempts);
    challenge.set_DailyChallengeProgressData(record.Dump());
    if (c.monthAtCap) PaidEarlierThisMonth(4500);

    ScrollToTheIcon();
    Tap("DailyChallengeIcon");
    ASSERT_TRUE(WaitFor([] { return programtest::Shown("DailyChallengeAnnouncement"); }));
    const int earned = c.monthAtCap ? 4500 : 0;
    ASSERT_TRUE(WaitFor([&] { return Challenge()->Progression().currentMonthEarning == earned; }))
        << "the partner's count of the month's earnings";
    Frames(8);
    for (const char* message : kMessages)
      EXPECT_EQ(programtest::Shown((std::string("DailyChallengeAnnouncement/Panel/") + message).c_str()),
                c.message && std::string(c.message) == message)
          << message;
    EXPECT_EQ(programtest::Shown("DailyChallengeAnnouncement/Panel/DayTimeLeft"), c.dayTimeLeft);
    for (const char* button : kButtons)
      EXPECT_EQ(programtest::Shown((std::string("DailyChallengeAnnouncement/Panel/") + button).c_str()),
                std::string(c.button) == button)
          << button;
    EXPECT_EQ(TextOf("DailyChallengeAnnouncement/Panel/Progress"), std::to_string(earned) + " / 4500");
    auto* bar =
        engine::GameObject::Find("DailyChallengeAnnouncement/Panel/EarningsBar")->GetComponent<engine::ui::Image>();
    EXPECT_FLOAT_EQ(bar->fillAmount(), c.monthAtCap ? 1.0f : 0.0f);
    EXPECT_EQ(TextOf("DailyChallengeAnnouncement/Panel/InfoMessage"),
              "Win new levels in any street to earn D-Ized.\nEarn 300 D-Ized everyday and total upto 4500 D-Ized")
        << "the day's pay is the stake's reward for each of the day's wins";
    const bool pressable = std::string(c.button) != "DailyChallengeAnnouncementDisabledPlayButton";
    std::vector<const char*> reachable;
    if (pressable) reachable.push_back(c.button);
    ShootBothSizes(shots_, std::string("dailychallenge-announcement-") + c.name, reachable);

    if (pressable) {
      Tap(c.button);
    } else {
      EXPECT_FALSE(Find(c.button)) << "the stand-in takes no tap";
      Back();
    }
    ASSERT_TRUE(WaitFor([] { return !programtest::Shown("DailyChallengeAnnouncement"); })) << "it closes";
    EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState);
  }
  Global::starsAchievedPerLevel[kLastLevel] = 0;
}

// A stake as a player meets it: the month's announcement on the street's
// level map and its play button; a never-won level started, the stake
// taken; quitting it from the pause screen asks first, and going back plays
// on; the level won, the connecting screen while the partner settles, then
// the reward screen with what the partner paid, then the level's result.
// The next never-won level lost: the lost screen, then the result. Shots
// of every screen on the way at 1280x720 and 600x800.
TEST_F(DailyChallengeMapsTest, AStakeWonAndAStakeLostThroughTheGame) {
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(WaitFor([] { return Challenge()->IsFeatureEnabled() && Wallet()->Data().HasRidoveAuthToken(); }));
  ASSERT_TRUE(WaitFor([] { return LLUtilities::ServerDateTime::IsServerTimeSet(); }));
  contracts::Get<contracts::Partners>().set_isIntroDone(true);
  if (programtest::Screen() != StateID::CitySelectionState) {
    MenuSystem::instance()->changeState(StateID::CitySelectionState, false);
    Frames(10);
  }
  CloseQueuedPopups();
  Global::cityID = 0;
  MenuSystem::instance()->changeState(StateID::LevelSelectionState, false);
  ASSERT_TRUE(WaitFor([] { return programtest::Shown("DailyChallengeAnnouncement"); })) << "the month's announcement";
  Frames(20);
  ASSERT_TRUE(programtest::Shown("DailyChallengeAnnouncement/Panel/DailyChallengeAnnouncementPlayButton"));
  ShootBothSizes(shots_, "dailychallenge-journey-announcement", {"DailyChallengeAnnouncementPlayButton"});
  // Play brings the level map to the street's next level (level 5).
  const std::function<void(int)> scroll = LevelMapAutoScrollHandler::OnSetScrollPosition;
  ASSERT_TRUE(scroll) << "the level map's scroll";
  std::vector<int> scrolledTo;
  LevelMapAutoScrollHandler::OnSetScrollPosition = [&scrolledTo, scroll](int level) {
    scrolledTo.push_back(level);
    scroll(level);
  };
  Tap("DailyChallengeAnnouncementPlayButton");
  LevelMapAutoScrollHandler::OnSetScrollPosition = scroll;
  ASSERT_FALSE(scrolledTo.empty()) << "play did not move the level map";
  EXPECT_EQ(scrolledTo.back(), 4);
  ASSERT_TRUE(WaitFor([] { return !programtest::Shown("DailyChallengeAnnouncement"); }));
  EXPECT_EQ(programtest::Screen(), StateID::LevelSelectionState);
  EXPECT_TRUE(Challenge()->IsAnnouncementShown());
  CloseQueuedPopups();
  const int attemptsBefore = Challenge()->Progression().dailyDetails.currentDayAttemptsCount;

  // Level 5, never won.
  ASSERT_NO_FATAL_FAILURE(StartStakedLevel(5));
  EXPECT_EQ(Challenge()->Progression().dailyDetails.currentDayAttemptsCount, attemptsBefore - 1);
  ASSERT_TRUE(WaitFor([] { return programtest::Shown("PauseButton") && !MenuSystem::isBackDisabled; }));
  Tap("PauseButton");
  ASSERT_TRUE(
      WaitFor([] { return programtest::Screen() == StateID::PauseMenuState && programtest::Shown("ResumeButton"); }));
  Tap("QuitButton");
  ASSERT_TRUE(WaitFor([] { return programtest::Shown("DailyChallengeConfirmation"); })) << "leaving a stake asks first";
  EXPECT_EQ(programtest::Screen(), StateID::PauseMenuState);
  ShootBothSizes(shots_, "dailychallenge-journey-confirmation",
                 {"DailyChallengeGoBackButton", "DailyChallengeConfirmationButton"});
  Tap("DailyChallengeGoBackButton");
  ASSERT_TRUE(WaitFor([] { return !programtest::Shown("DailyChallengeConfirmation"); }));
  EXPECT_TRUE(Challenge()->IsBonusKcashWithdrawn()) << "going back keeps the stake";
  // Leaving the question by the back key or by its cross is no yes either.
  for (const bool cross : {false, true}) {
    SCOPED_TRACE(cross ? "the cross" : "the back key");
    Tap("QuitButton");
    ASSERT_TRUE(WaitFor([] { return programtest::Shown("DailyChallengeConfirmation"); }));
    if (cross)
      Tap("DailyChallengeConfirmationClose");
    else
      Back();
    ASSERT_TRUE(WaitFor([] { return !programtest::Shown("DailyChallengeConfirmation"); }));
    EXPECT_FALSE(StepUntil(
        [] {
          return !Challenge()->IsBonusKcashWithdrawn() || programtest::Shown("DailyChallengeConnecting") ||
                 programtest::Shown("DailyChallengeLost");
        },
        120, programtest::kFrame, true))
        << "the stake was given up";
    EXPECT_EQ(programtest::Screen(), StateID::PauseMenuState);
  }
  Tap("ResumeButton");
  ASSERT_TRUE(WaitFor([] { return programtest::Screen() == StateID::InGameState; }));

  // Won: its first target reached when the time runs out.
  EndTheLevel(LevelData::levelTarget[0] + 10);
  ASSERT_TRUE(WaitFor([] { return programtest::Shown("DailyChallengeReward"); })) << "the reward screen";
  EXPECT_EQ(SettledWins(), 1);
  EXPECT_EQ(Challenge()->LastRewardEarned(), 100) << "the partner's reply";
  EXPECT_EQ(TextOf("DailyChallengeReward/Panel/RewardAmount"), "100 D-Ized");
  EXPECT_FALSE(autoplay::ResultScreenUp()) << "the result waits for the reward screen";
  ShootBothSizes(shots_, "dailychallenge-journey-reward", {"DailyChallengeRewardButton"});
  Tap("DailyChallengeRewardButton");
  ASSERT_TRUE(WaitFor([] { return autoplay::ResultScreenUp(); })) << "the level's result";
  EXPECT_FALSE(Challenge()->IsBonusKcashWithdrawn());
  EXPECT_EQ(Challenge()->Progression().dailyDetails.currentDayWinningCount, 1);
  ASSERT_TRUE(WaitFor([] { return Wallet()->Data().localBalance == 100; })) << "the ledger's balance";
  Frames(40);
  ShootBothSizes(shots_, "dailychallenge-journey-result-won", {});

  // Level 6, never won, lost below its first target.
  ASSERT_NO_FATAL_FAILURE(StartStakedLevel(6));
  EndTheLevel(0);
  ASSERT_TRUE(WaitFor([] { return programtest::Shown("DailyChallengeLost"); })) << "the lost screen";
  EXPECT_EQ(SettledWins(), 1);
  EXPECT_EQ(Settled("LOST"), 1);
  EXPECT_EQ(Challenge()->Progression().dailyDetails.currentDayWinningCount, 1) << "a loss wins nothing";
  ShootBothSizes(shots_, "dailychallenge-journey-lost", {"DailyChallengeLostButton"});
  Tap("DailyChallengeLostButton");
  ASSERT_TRUE(WaitFor([] { return autoplay::ResultScreenUp(); })) << "the level's result";
  EXPECT_FALSE(Challenge()->IsBonusKcashWithdrawn());
  EXPECT_EQ(Wallet()->Data().localBalance, 100) << "a loss pays nothing";
  Frames(40);
  ShootBothSizes(shots_, "dailychallenge-journey-result-lost", {});
}

// The everyday way into a level: the street's card on the city map, its
// stat screen's play button, then the level on the street's map. Only the
// continue button marks the way in as the street's own levels; this way
// leaves the mark unset, and a never-won level played so takes the stake
// all the same. A street whose carnival is what the player went into does
// not.
TEST_F(DailyChallengeMapsTest, ANeverWonLevelPickedFromTheStreetsCardTakesTheStake) {
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(WaitFor([] { return Challenge()->IsFeatureEnabled() && Wallet()->Data().HasRidoveAuthToken(); }));
  ASSERT_TRUE(WaitFor([] { return LLUtilities::ServerDateTime::IsServerTimeSet(); }));
  contracts::Get<contracts::Partners>().set_isIntroDone(true);
  contracts::Get<contracts::DailyChallenge>().MarkMonthlyAnnouncementShown();
  if (programtest::Screen() != StateID::CitySelectionState) {
    MenuSystem::instance()->changeState(StateID::CitySelectionState, false);
    Frames(10);
  }
  CloseQueuedPopups();
  contracts::CityMapStatics& map = contracts::Get<contracts::CityMapStatics>();

  // The rule, for the pasta street's never-won level 5.
  Global::cityID = 0;
  Global::levelNumber = 5;
  struct Case {
    const char* way;
    bool continueButton;  // the mark the continue button sets
    bool carnival;        // the street's carnival is on and entered
    bool rewardable;
  };
  const Case kCases[] = {
      {"continue button", true, false, true},
      {"street's card", false, false, true},
      {"carnival's track", false, true, false},
      {"continue button past the carnival", true, true, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.way);
    map.set_isPlayButtonClicked(c.continueButton);
    Global::isChallengeEnabled[0] = c.carnival;
    Global::isChallangeUnlocked[0] = c.carnival;
    EXPECT_EQ(Challenge()->IsLevelRewardable(), c.rewardable);
  }
  Global::isChallengeEnabled[0] = false;
  Global::isChallangeUnlocked[0] = false;

  // Played through the taps, as a run starts: the mark unset.
  map.set_isPlayButtonClicked(false);
  ASSERT_TRUE(WaitFor([&] { return Find("Play_City1") != nullptr; })) << "the pasta street's card";
  Tap("Play_City1");
  ASSERT_TRUE(WaitFor([&] { return Find("StatPlayButton") != nullptr; })) << "the stat screen";
  Tap("StatPlayButton");
  ASSERT_TRUE(WaitFor([] {
    return programtest::Screen() == StateID::LevelSelectionState && !MenuSystem::isBackDisabled;
  })) << "the level map";
  CloseQueuedPopups();
  ASSERT_FALSE(map.isPlayButtonClicked()) << "this way in leaves the mark unset";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("Level_5/Button")) << "level 5 on the street's map";
  ASSERT_TRUE(WaitFor([] {
    return GameManager::instance() && GameManager::canGoInside && programtest::Screen() == StateID::InGameState;
  })) << "play did not start";
  ASSERT_TRUE(WaitFor([] { return Challenge()->IsBonusKcashWithdrawn(); })) << "the partner took no stake";
  EXPECT_EQ(Challenge()->Progression().transactionDetails.levelNo, 5);
}

// The bot's journey as a returning player with the challenge on, who met
// the wallet on an earlier day, in two months: one whose announcement the
// player saw earlier, where the street's next level (never won) played from
// its card takes the stake, is won, the reward screen's ok is tapped and the
// journey ends past the level's result with the partner's pay in the wallet
// once; and the month's first visit, whose announcement over the level map
// the bot closes by its cross and goes on.
class DailyChallengeJourneyTest : public DailyChallengeMapsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DailyChallengeJourneyTest, TheBotsJourneyGetsPastTheChallengesScreens) {
  const bool announcedEarlier = GetParam();
  programtest::MenuLessonsBehind();
  pastastreet::MarkLessonsDone();

  // From the first screen on, as the program starts.
  autoplay::JourneyOptions journey;
  bool metEarlier = false;
  journey.frame = [this, &metEarlier, announcedEarlier](float& stepped) {
    // The saved progressions load with the session: what the earlier day
    // left is theirs from then on.
    if (!metEarlier && Wallet() && Wallet()->Data().HasRidoveAuthToken() && Challenge()->IsEventActive()) {
      metEarlier = true;
      contracts::Get<contracts::Partners>().set_isIntroDone(true);
      if (announcedEarlier) contracts::Get<contracts::DailyChallenge>().MarkMonthlyAnnouncementShown();
    }
    return StepFrame(stepped);
  };
  journey.starterPack = "cancel";
  std::vector<std::string> lines;
  journey.print = [&lines](const std::string& line) { lines.push_back(line); };
  const autoplay::JourneyOutcome outcome = autoplay::PlayJourney(journey);
  const std::string told = ::testing::PrintToString(lines);
  ASSERT_TRUE(metEarlier) << "no wallet session or challenge day\n" << told;
  ASSERT_TRUE(outcome.failure.empty()) << outcome.failure << "\n" << told;
  ASSERT_EQ(outcome.levels.size(), 1u) << told;
  EXPECT_EQ(outcome.levels[0].level.level, 5) << told;
  ASSERT_TRUE(outcome.levels[0].won()) << told;
  EXPECT_TRUE(Challenge()->IsAnnouncementShown());
  EXPECT_FALSE(programtest::Shown("DailyChallengeAnnouncement")) << "the announcement is still up";
  EXPECT_FALSE(Challenge()->IsBonusKcashWithdrawn()) << "a stake left open";
  if (!announcedEarlier) return;
  EXPECT_EQ(SettledWins(), 1) << "the stake was not settled as won";
  EXPECT_FALSE(programtest::Shown("DailyChallengeReward")) << "the reward screen is still up";
  ASSERT_TRUE(WaitFor([] { return Wallet()->Data().localBalance == 100; })) << "the ledger's balance";
}
INSTANTIATE_TEST_SUITE_P(Months, DailyChallengeJourneyTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& month) {
                           return month.param ? std::string("AnnouncedEarlier") : std::string("FirstVisit");
                         });

// The screens in the running program take the back key as their buttons:
// blocked while the stake is being settled, the last one shown first.
TEST_F(DailyChallengeWiringTest, TheScreensTakeTheBackKeyLastShownFirstAndNotWhileConnecting) {
  using partners::daily_challenge::Screen;
  ASSERT_TRUE(ReachTheMenus());
  auto* screens = partners::daily_challenge::DailyChallengeUIManager::Instance();
  ASSERT_NE(screens, nullptr);
  contracts::DailyChallenge& challenge = contracts::Get<contracts::DailyChallenge>();

  ASSERT_TRUE(screens->ShowPopup(Screen::Connecting, 0, nullptr));
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  EXPECT_FALSE(challenge.OnBack()) << "no back key while the stake is being settled";
  screens->ClosePopup(Screen::Connecting);
  EXPECT_FALSE(MenuSystem::isBackDisabled) << "the answer's close gives the key back";

  ASSERT_TRUE(screens->ShowPopup(Screen::ConnectionFailed, 0, nullptr));
  ASSERT_TRUE(screens->ShowPopup(Screen::Retry, 0, nullptr));
  ASSERT_TRUE(challenge.OnBack());
  EXPECT_FALSE(screens->GetPopUp(Screen::Retry)->gameObject()->activeSelf()) << "the retry screen first";
  EXPECT_TRUE(screens->GetPopUp(Screen::ConnectionFailed)->gameObject()->activeSelf());
  EXPECT_FALSE(MenuSystem::isBackDisabled) << "a retry without a stake leaves no connecting screen up";
  ASSERT_TRUE(challenge.OnBack());
  EXPECT_FALSE(challenge.IsAnyPopupActive());

  ASSERT_TRUE(screens->ShowPopup(Screen::Reward, 140, nullptr));
  EXPECT_EQ(screens->GetPopUp(Screen::Reward)->rewardText->text(), "140 D-Ized") << "the partner's pay";
  screens->ClosePopup(Screen::Reward);
}

// The challenge's seven screens as the player meets them, with the
// partner's reward on the reward screen.
class DailyChallengeScreensShot : public programtest::EventViewsShot<DailyChallengeWiringTest> {
 protected:
  DailyChallengeScreensShot() : EventViewsShot("dailychallenge") {}
};

TEST_P(DailyChallengeScreensShot, EachScreen) {
  using partners::daily_challenge::Screen;
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(StepUntil([] { return Challenge()->IsFeatureEnabled(); }, 1200));
  auto* screens = partners::daily_challenge::DailyChallengeUIManager::Instance();
  ASSERT_NE(screens, nullptr) << "the menus' registry";
  const std::pair<Screen, const char*> kinds[] = {
      {Screen::Announcement, "announcement"},
      {Screen::Confirmation, "confirmation"},
      {Screen::Connecting, "connecting"},
      {Screen::Retry, "retry"},
      {Screen::ConnectionFailed, "failed"},
      {Screen::Lost, "lost"},
      {Screen::Reward, "reward"},
  };
  for (const auto& [kind, name] : kinds) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(screens->ShowPopup(kind, 100, nullptr));
    Shoot(name);
    screens->ClosePopup(kind);
    EXPECT_FALSE(screens->IsAnyPopupActive());
  }
}
INSTANTIATE_TEST_SUITE_P(Screens, DailyChallengeScreensShot, programtest::kEventShotSizes, programtest::EventShotName);

}  // namespace
