// The star-level result, the street-completed events and the pasta street's
// milestone events.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/popups/PNPermissionManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "contracts/LevelReplay.h"
#include "contracts/PopUps.h"
#include "contracts/events/StarCollectEvent.h"
#include "engine/core/Log.h"
#include "progression/results/ResultsTestSupport.h"

namespace results_test {
namespace {

using engine::GameObject;

// Checks how the result screen fills itself for a star level and which events it sends for
// completed streets and pasta street milestones. One recorder answers several contracts with
// canned values and turns outgoing calls into short text notes. The fixture installs it over the
// base setup, builds the widgets the screen writes to and selects level 43 of street 2. A test
// then changes the canned answers or lit stars, calls a method on the result directly, and
// compares the notes, widgets and flags. Notes pile up across calls within a test, so counts cover
// everything since the last clear.
struct ReplayRecorder : CallNotes,
                        contracts::StarCollectEvent,
                        contracts::Analytics,
                        contracts::Offers,
                        contracts::LevelReplay,
                        contracts::Leagues,
                        contracts::PopUps {
  // Which level is a star level stays the entry recorder's answer.
  contracts::LevelReplay* levels = nullptr;
  // Falls back to false until levels is set. It must point to another object: aimed at this
  // recorder, the call would recurse without end.
  bool IsStarLevel(int street, int levelNum) override { return levels && levels->IsStarLevel(street, levelNum); }
  int GetStarLevelNumber(int street, int levelNum) override {
    return levels ? levels->GetStarLevelNumber(street, levelNum) : 0;
  }

  // Keeps the tracked mark per street between calls, so a second filling sees what the first one
  // set. Reading a street not yet in the map inserts it as false.
  std::map<int, bool> completedTracked;
  // The level's earlier best, which is set against the stars lit now: 1 saved and 2 lit gives one
  // new star, noted as "fly 1".
  int savedStars = 0;
  bool lastStarLevel = false;
  bool postCardClaimed = false;
  bool unclaimedPostCard = false;
  bool timerStarted = true;
  // Affects TrackEvent alone; the Facebook and Firebase calls still record normally.
  bool throwOnTrack = false;
  GameObject* jar = nullptr;

  // The note holds street, level and stars in that order, as in "stars 2 43 2". Tests match whole
  // strings, so a change in wording or spacing makes their counts drop to zero.
  void SetStarsEarned(int street, int levelNo, int stars) override {
    Note("stars " + std::to_string(street) + " " + std::to_string(levelNo) + " " + std::to_string(stars));
  }
  bool HasUnclaimedPostCardInAllCities() override { return unclaimedPostCard; }
  bool HasStarLevelCompletedTracked(int street) override { return completedTracked[street]; }
  void SetStarLevelCompletedTracked(int street) override { completedTracked[street] = true; }
  bool IsLastStarLevel(int, int) override { return lastStarLevel; }
  bool IsPostCardClaimed(int, int) override { return postCardClaimed; }
  void TrackStarLevelComplete(int street, bool failed) override {
    Note("all star levels " + std::to_string(street) + (failed ? " failed" : " won"));
  }
  void TrackStarLevelPostCard(int street, int levelNo, bool threeStars) override {
    Note("postcard " + std::to_string(levelNo) + (threeStars ? " three" : " fewer"));
  }
  void TrackStarLevel(int street, int levelNo, const std::string& status) override {
    Note("star level " + std::to_string(levelNo) + " " + status);
  }
  void ShowCommonLevelcomplete() override { Note("common panel"); }
  bool isStarCollectEventOn() override { return true; }
  // The enum goes into the note as its number, so the expected strings depend on the enumerators'
  // values as well as on the city and level.
  void SendFirebaseEvent(contracts::AnalyticsEventName name_, int cityId, int levelNo) override {
    const int eventName = static_cast<int>(name_);
    Note("firebase " + std::to_string(eventName) + " " + std::to_string(cityId) + " " + std::to_string(levelNo));
  }
  void TrackEvent(const std::string& name, const std::optional<CustomData>& data, bool crm) override {
    // Throws before the note is made, so a failed call leaves no trace in the list.
    if (throwOnTrack) throw std::runtime_error("offline");
    // Records only whether data was passed, not what it holds. A plain CRM event therefore reads
    // "custom name crm".
    Note("custom " + name + (data ? " with data" : "") + (crm ? " crm" : ""));
  }
  void SendFacebookEvents(const std::string& name, const FacebookParameters&, std::optional<float>) override {
    Note("facebook " + name);
  }
  bool IsEventEnabled() override { return true; }
  bool IsCityHasStarLevelData(int) override { return true; }
  int GetStarsEarned(int, int) override { return savedStars; }
  GameObject* rewardScreen() override { return nullptr; }
  GameObject* infoScreen() override { return nullptr; }
  GameObject* starCollectScreen() override { return nullptr; }
  GameObject* eventEndScreen() override { return nullptr; }
  GameObject* jarObjectLevelResult() override { return jar; }
  void ClaimMileStoneReward() override {}
  void UpdateJar(bool) override { Note("jar"); }
  void DestroyAllStars() override {}
  void InstantiateStarsForAnim(int stars) override { Note("fly " + std::to_string(stars)); }
  bool IsStarCollectEventTimerStarted() override { return timerStarted; }
  bool MilestoneRewardCollected(int) override { return false; }
  void set_PiggyGemsAdded(bool) override {}
  bool IsPiggyBankInfoPopUpShown() override { return false; }
  void ClosePiggyBankInfoPopUp() override {}
  bool IsPiggyBankPopUpShown() override { return false; }
  void ClosePiggyBankPopUp() override {}
  // The cast drops the fraction, so "piggy 5" would match 5.9 as well as 5.0.
  void AddGemsToPiggyBank(float seconds) override { Note("piggy " + std::to_string(static_cast<int>(seconds))); }
  void set_IsStreakEventPopupEnableForUser(bool) override {}
  void set_IsPostCardPieceEarnEnabledForUser(bool v) override {
    Note(std::string("postcard popup ") + (v ? "on" : "off"));
  }
};

// Fixture for the tests below. The base SetUp has to run first, because the code after it uses the
// recorder, panel and result. GoogleTest builds a new fixture for each test, so the replay
// recorder starts with no notes and no tracked streets.
class ReplayTest : public ResultTest {
 public:
  void SetUp() override {
    ResultTest::SetUp();
    // Hands over the entry recorder before the replay one takes its place as LevelReplay, so star
    // level questions still reach the answers that SetStarLevel relies on. The pointer doesn't own
    // it.
    replay->levels = recorder.get();
    // The same object serves every contract installed here, so calls made through different
    // contracts land in one list in the order they happened.
    InstallAs<contracts::LevelReplay>(replay);
    InstallAs<contracts::Leagues>(replay);
    InstallAs<contracts::StarCollectEvent>(replay);
    InstallAs<contracts::Analytics>(replay);
    InstallAs<contracts::StarCollectEvent>(replay);
    InstallAs<contracts::Offers>(replay);
    InstallAs<contracts::PopUps>(replay);

    engine::ConstructionScope scope;
    // The status text gets a parent of its own under the panel, so that the parent's scale can be
    // checked apart from the panel's.
    statusHolder = GameObject::Create("StatusHolder", panel->transform());
    result->levelStatus =
        GameObject::Create("LevelStatus", statusHolder->transform())->AddComponent<engine::ui::Text>();
    result->levelRibben = GameObject::Create("Ribbon", panel->transform())->AddComponent<engine::ui::Image>();
    result->levelRibbenRed = engine::Sprite::Placeholder("ribbonRed");
    result->tipsEarned = GameObject::Create("Tips", panel->transform())->AddComponent<engine::ui::Text>();
    result->customersServed = GameObject::Create("Customers", panel->transform())->AddComponent<engine::ui::Text>();
    // Frames start hidden so that a test can tell the filling switched them on. Frame and red
    // sprite are pushed together because the failure test pairs them by index.
    for (int i = 0; i < 3; ++i) {
      GameObject* frame = GameObject::Create("Frame" + std::to_string(i), panel->transform());
      frame->AddComponent<engine::ui::Image>();
      frame->SetActive(false);
      result->startDisable.push_back(frame);
      result->redStarSilheoute.push_back(engine::Sprite::Placeholder("redStar" + std::to_string(i)));
    }
    // Stars start hidden for the same reason: any star active afterwards was lit by the call under
    // test.
    for (const auto& star : result->resultScreenStars) star->SetActive(false);
    replay->jar = GameObject::Create("Jar");
    SetStarLevel(2, 43);  // star level 3 of street 2
    // These three values come back as the texts "6" and "9/10".
    Global::tipEarnedInCurrentLevel = 6;
    Global::noOfCustomersServedInCurrentLevel = 9;
    Global::totalNoOfCustomers = 10;
  }

  std::shared_ptr<ReplayRecorder> replay = std::make_shared<ReplayRecorder>();
  GameObject* statusHolder = nullptr;
};

// Two stars lit against one saved: stars 0 and 1 show, star 2 stays off, one star flies, and the
// level is recorded with all 2 stars, not just the new one.
TEST_F(ReplayTest, WonStarLevelRecordsItsStarsAndFliesTheNewOnes) {
  replay->savedStars = 1;
  LightStars(2);
  PlayerExperience::set_PL(4);
  result->SetLevelReplayData();

  EXPECT_FALSE(result->isLevelFailed);
  EXPECT_TRUE(result->resultScreenStars[0]->activeSelf());
  EXPECT_TRUE(result->resultScreenStars[1]->activeSelf());
  EXPECT_FALSE(result->resultScreenStars[2]->activeSelf());
  EXPECT_EQ(replay->Count("fly 1"), 1);
  EXPECT_EQ(replay->Count("stars 2 43 2"), 1);
  EXPECT_EQ(replay->Count("piggy 5"), 1);
  EXPECT_EQ(replay->Count("common panel"), 1);
  EXPECT_EQ(replay->Count("postcard 43 fewer"), 1);
  EXPECT_EQ(replay->Count("star level 43 complete"), 1);
  EXPECT_EQ(result->levelStatus->text(),
            Localization::Get("LR_ResultScreen_1") + " 3 " + Localization::Get("completed"));
  EXPECT_EQ(result->tipsEarned->text(), "6");
  EXPECT_EQ(result->customersServed->text(), "9/10");
  EXPECT_TRUE(PNPermissionManager::checkForPnPermission);
  EXPECT_TRUE(result->isAnimatedOnce);
  EXPECT_TRUE(result->isResultButtonAnimated);
  EXPECT_TRUE(result->buttonsParent->activeSelf());
  for (const auto& frame : result->startDisable) EXPECT_TRUE(frame->activeSelf());
  EXPECT_FALSE(MenuSystem::isBackDisabled);
}

// The first call has 2 lit and 2 saved, so nothing is new. The second has 2 new stars but an
// inactive jar. Counting both "fly 1" and "fly 2" at the end covers either call.
TEST_F(ReplayTest, NoFlightWithoutNewStarsOrWithTheJarHidden) {
  replay->savedStars = 2;
  LightStars(2);
  result->SetLevelReplayData();
  replay->savedStars = 0;
  replay->jar->SetActive(false);
  result->SetLevelReplayData();
  EXPECT_EQ(replay->Count("fly 1"), 0);
  EXPECT_EQ(replay->Count("fly 2"), 0);
}

// No star is lit here, and that alone makes the level count as failed; it is still recorded, with
// 0 stars.
TEST_F(ReplayTest, FailedStarLevelShowsTheRedLook) {
  result->SetLevelReplayData();
  EXPECT_TRUE(result->isLevelFailed);
  EXPECT_TRUE(LevelResultState::isSoundPlayed);  // the game-over sound, once
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(result->startDisable[i]->GetComponent<engine::ui::Image>()->sprite(), result->redStarSilheoute[i]);
  }
  EXPECT_EQ(result->levelRibben->sprite(), result->levelRibbenRed);
  EXPECT_EQ(result->levelStatus->text(), Localization::Get("levelFailed"));
  EXPECT_EQ(result->levelStatus->color(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(replay->Count("stars 2 43 0"), 1);
  EXPECT_EQ(replay->Count("piggy 5"), 0);
}

TEST_F(ReplayTest, FailureSoundWaitsForPlaySound) {
  result->playSound = false;
  result->SetLevelReplayData();
  // The flag is static and outlives a single result, so this check also needs it to be false when
  // the test starts.
  EXPECT_FALSE(LevelResultState::isSoundPlayed);
}

// The failed first call marks street 2 as tracked, so the later three-star win sends no second
// event. The postcard event isn't held back by that mark.
TEST_F(ReplayTest, LastStarLevelEventOnceWonOrLost) {
  replay->lastStarLevel = true;
  result->SetLevelReplayData();
  LightStars(3);
  result->SetLevelReplayData();
  EXPECT_EQ(replay->Count("all star levels 2 failed"), 1);
  EXPECT_EQ(replay->Count("all star levels 2 won"), 0);
  EXPECT_EQ(replay->Count("postcard 43 three"), 1);
}

TEST_F(ReplayTest, PostcardEventsFollowTheClaims) {
  replay->postCardClaimed = true;
  replay->unclaimedPostCard = true;
  result->SetLevelReplayData();
  EXPECT_EQ(replay->Count("postcard 43 fewer"), 0);
  EXPECT_EQ(replay->Count("postcard popup on"), 1);
}

// The status holder sits inside the panel, so its own -1 cancels the panel's: -1 times -1 is 1,
// and the text stays readable while the layout is mirrored. Left alignment turns to right.
TEST_F(ReplayTest, ArabicMirrorsOnTheFirstFillingOnly) {
  Global::set_oldLanguageSelected("Arabic");
  result->levelStatus->set_alignment(engine::ui::TextAnchor::MiddleLeft);
  LightStars(1);
  result->SetLevelReplayData();
  EXPECT_FLOAT_EQ(panel->transform()->localScale().x, -1.0f);
  EXPECT_FLOAT_EQ(statusHolder->transform()->localScale().x, -1.0f);
  EXPECT_EQ(result->levelStatus->alignment(), engine::ui::TextAnchor::MiddleRight);

  // Resetting the scale by hand exposes a repeat: a second mirroring would bring x back to -1,
  // while it must stay 1.
  panel->transform()->set_localScale({1.0f, 1.0f, 1.0f});
  result->SetLevelReplayData();
  EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.0f);
}

// --- Street completed ----------------------------------------------------------------------

TEST_F(ReplayTest, StreetCompletedEventNames) {
  // The ends of the table, a name of its own shape, and the streets past it.
  struct Case {
    int street;
    const char* name;  // null: no event
  };
  for (const Case& c : {Case{0, "street_completed_pasta_street"}, Case{2, "street_completed_tex_mex"},
                        Case{11, "street_completed_fish_n_chips_street"}, Case{19, "street_completed_popcorn_street"},
                        Case{20, nullptr}, Case{21, nullptr}}) {
    SCOPED_TRACE(c.street);
    // Empties the shared list so each case is compared with its own notes only.
    replay->calls.clear();
    Global::cityID = c.street;
    result->FireAdditionalStreetCompletedEvents();
    if (c.name) {
      // Comparing the whole list also rules out extra events, attached data and a missing CRM
      // flag.
      EXPECT_EQ(replay->calls, std::vector<std::string>{std::string("custom ") + c.name + " crm"});
    } else {
      EXPECT_TRUE(replay->calls.empty());
    }
  }
}

TEST_F(ReplayTest, PastaStreetCompletionIsLoggedAsAnError) {
  // The capture has to exist before the call whose message it is to hold.
  engine::LogCapture log;
  Global::cityID = 0;
  result->FireAdditionalStreetCompletedEvents();
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "AE:: FireAdditionalStreetCompletedEvents  : street_completed_pasta_street"));
}

// --- Pasta milestones ------------------------------------------------------------------------

struct Milestone {
  int level;  // 1-based
  // The full list in sending order; empty means the level sends nothing.
  std::vector<std::string> sent;
};

TEST_F(ReplayTest, PastaMilestonesOnTheirFirstWinOnly) {
  // The rows don't follow one pattern: level 2 sends only a Facebook event, level 3 nothing, and
  // the Facebook name for level 10 differs in form from its custom name. Each string is therefore
  // written out in full.
  const Milestone table[] = {
      {2, {"facebook pasta_street_level_02_completed"}},
      {3, {}},
      {5,
       {"custom pasta_street_level_05_completed crm", "facebook pasta_street_level_05_completed", "firebase 293 1 7"}},
      {10, {"custom pasta_street_level_10_completed crm", "facebook pasta_n_level_10_completed", "firebase 294 1 7"}},
      {15,
       {"custom pasta_street_level_15_completed crm", "facebook pasta_street_level_15_completed", "firebase 295 1 7"}},
      {20,
       {"custom pasta_street_level_20_completed crm", "facebook pasta_street_level_20_completed", "firebase 296 1 7"}},
      {25,
       {"custom pasta_street_level_25_completed crm", "facebook pasta_street_level_25_completed", "firebase 297 1 7"}},
      {40,
       {"custom pasta_street_level_40_completed crm", "facebook pasta_street_level_40_completed", "firebase 185 1 7"}},
  };
  // Gives the 7 that ends each Firebase note, which shows the level there comes from this setting
  // and not from the table's level.
  Global::set_levelNoForAnalytics(7);
  for (const Milestone& m : table) {
    SCOPED_TRACE(m.level);
    SetNormalLevel(0, m.level);
    // Cleared after the level is set, so anything noted during that step can't disturb the exact
    // comparison.
    replay->calls.clear();
    result->TrackAdditionalPastaStreetLevelCompleteEvents();
    EXPECT_EQ(replay->calls, m.sent);
  }
}

TEST_F(ReplayTest, PastaMilestoneOfARewonLevelIsNotSent) {
  // The entry reports the street completion with the level's previous best.
  SetNormalLevel(0, 5);
  // A previous best of 2 stars means the level was already won, so the count stays 0. With a best
  // of 0 the next call is a first win and brings it to 1.
  result->SendStreetCompletion(2);
  EXPECT_EQ(replay->Count("facebook pasta_street_level_05_completed"), 0);
  result->SendStreetCompletion(0);
  EXPECT_EQ(replay->Count("facebook pasta_street_level_05_completed"), 1);
}

TEST_F(ReplayTest, PastaMilestoneFailureIsLoggedAndSwallowed) {
  engine::LogCapture log;
  replay->throwOnTrack = true;
  // Level 5 sends a custom event, the one call that can throw here. Level 2 would never reach it.
  SetNormalLevel(0, 5);
  EXPECT_NO_THROW(result->TrackAdditionalPastaStreetLevelCompleteEvents());
  // The logged line ends with the exception's own text, "offline".
  EXPECT_TRUE(log.Contains("EVENTS:: Exception tracking pasta street level tracking  : offline"));
}

}  // namespace
}  // namespace results_test
