// The seasonal event in the running program. Registered, it is served by its
// one object, which also answers the level map's track part, and with the
// authored record (switched off) every caller finds it off. Against the
// local back end a served "TRV_SeasonalEvent" sets a season: announced, the
// city map shows the announcement once and the event's button; running, the
// button opens the buy-in popup, whose buy button short of coins takes
// nothing and resets nothing, and with the coins takes the price once and
// opens street 1's track; a track level is played in the seasonal mode and
// counts on the track; a manager made afresh over the saved state (as after a
// restart) finds the run with its own end.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "EventViewsShot.h"
#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "autoplay/LevelRun.h"
#include "content/paths/AwsConstants.h"
#include "contracts/All.h"
#include "contracts/Contract.h"
#include "contracts/DefaultsLog.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "events/seasonal/SeasonalConfig.h"
#include "events/seasonal/SeasonalEventService.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/Features.h"
#include "program/Modules.h"
#include "program/ProgramWithBackend.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelSelection.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using contracts::Get;
using events::seasonal::SeasonalEventService;

TEST(SeasonalEventWiringTest, ServedByOneObjectAndOffWithTheAuthoredRecord) {
  engine::Engine engine;
  program::RegisterFeatures(engine);
  ASSERT_TRUE(contracts::Served<contracts::SeasonalEvent>());
  auto* event = dynamic_cast<SeasonalEventService*>(&Get<contracts::SeasonalEvent>());
  ASSERT_NE(event, nullptr) << "the manager serves the contract, the track's part in it";
  std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json values = nlohmann::json::parse(text.str(), nullptr, false);
  const nlohmann::json authored =
      nlohmann::json::parse(values.value("TRV_SeasonalEvent", std::string()), nullptr, false);
  ASSERT_TRUE(authored.contains("experimentData"));
  std::dynamic_pointer_cast<events::seasonal::SeasonalEventFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::SeasonalEventFirebaseDataHandler>())
      ->ReceiveRemoteData(authored["experimentData"].dump());
  Global::set_isPastaOnBoardingDone(true);
  event->RunStartCheck();
  contracts::SeasonalEvent& seasonal = Get<contracts::SeasonalEvent>();
  const struct {
    const char* what;
    bool answer;
  } rows[] = {
      {"running", seasonal.isSeasonalEventRunning()},
      {"participated", seasonal.EventParticipated()},
      {"conflicts with the carnival", seasonal.isConflictsWithChallenge()},
      {"ended popup due", seasonal.isEventEnded()},
      {"a start date", seasonal.seasonalEventStartDate().has_value()},
      {"seasonal levels entered", seasonal.IsSeasonalEventClicked() != 0},
      {"an event sprite", seasonal.spriteDictForEvent("Ticket") != nullptr},
      {"reward popup shown", seasonal.IsSeasonalEventRewardPopupShown()},
  };
  for (const auto& row : rows) EXPECT_FALSE(row.answer) << row.what;
  // The track's part answers in the same object: the result screen's
  // fireworks, with no level map open, wait for the next one.
  LevelSelection::seasonalFireworksOwed = false;
  seasonal.CallSeasonalEventParticleCoroutine();
  EXPECT_TRUE(LevelSelection::seasonalFireworksOwed);
  LevelSelection::seasonalFireworksOwed = false;
  EXPECT_TRUE(program::CheckServiceReplacements(engine, {"SeasonalEvent"}).empty());
}

// "2027-01-10 14:00:00"
std::string DateText(engine::DateTime d) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.Year(), d.Month(), d.Day(), d.Hour(), d.Minute(),
                d.Second());
  return text;
}

std::string Record(engine::DateTime start, engine::DateTime finalEnd) {
  const nlohmann::json record = {
      {"runningStatus", true},
      {"experimentData",
       {{"enableFeature", true}, {"eventStartDate", DateText(start)}, {"eventFinalEndDate", DateText(finalEnd)}}}};
  return record.dump();
}

class SeasonalEventJourneyTest : public programtest::ProgramWithBackendTest {
 protected:
  explicit SeasonalEventJourneyTest(double startInDays = -1)
      : ProgramWithBackendTest("seasonal-journey", "SeasonalJourneyPassword#1"), startInDays_(startInDays) {}
  void BeforeTheProgramStarts() override {
    const engine::DateTime now = engine::DateTime::Now();
    platform::backend::remoteconfig::SetValue(server_->database(), "TRV_SeasonalEvent",
                                              Record(now.AddDays(startInDays_), now.AddDays(startInDays_ + 10)));
  }
  void SetUp() override {
    ProgramWithBackendTest::SetUp();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(2, 6, 6);
    Global::set_IsDemoLevelCompleted(true);
    // The event waits for the first street's lessons.
    Global::set_isPastaOnBoardingDone(true);
  }
  SeasonalEventService* Event() { return dynamic_cast<SeasonalEventService*>(&Get<contracts::SeasonalEvent>()); }
  // On the city map with the served season taken.
  bool OnTheCityMapWithTheSeason() {
    if (!ReachTheMenus()) return false;
    return StepUntil(
        [this] {
          if (programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled)
            return Event() && Event()->seasonalEventStartDate().has_value();
          if (programtest::Screen() != StateID::CitySelectionState && programtest::Shown("PlayButton") &&
              !MenuSystem::isBackDisabled)
            engine::ui::UiDriver::Tap("PlayButton");
          return false;
        },
        3000);
  }
  void Escape() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    engine_.Step(1.0f / 60.0f);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    engine_.Step(1.0f / 60.0f);
  }
  // The event's button tapped for the buy-in popup; the map's own popups
  // (the queue's) may come first: the player closes them.
  bool OpenBuyIn() { return OpenByTheButton(Event()->HalloweenParticipatePopup()); }
  bool OpenByTheButton(engine::GameObject* popup) {
    for (int press = 0; press < 4 && !engine::ShownInHierarchy(popup); ++press) {
      StepUntil([] { return programtest::Shown("HalloweenParticipateButton"); }, 120);
      engine::ui::UiDriver::Tap("HalloweenParticipateButton");
      if (!engine::ShownInHierarchy(popup)) Escape();
    }
    return engine::ShownInHierarchy(popup);
  }
  static void SetBalance(int coins, int gems) {
    GameManagerWallet::SetOutright(GameManagerWallet::Currency::Coins, coins, "test");
    GameManagerWallet::SetOutright(GameManagerWallet::Currency::Gems, gems, "test");
  }
  // Street 1 far enough for the buy-in.
  static void StreetOneUnlocked() {
    Global::latestLevelUnlocked[contracts::kSeasonalEventStreet] =
        Global::Lfirebase_allproductUnlockedIncity[contracts::kSeasonalEventStreet] + 1;
  }

  double startInDays_;
};

class SeasonalAnnouncementJourneyTest : public SeasonalEventJourneyTest {
 protected:
  SeasonalAnnouncementJourneyTest() : SeasonalEventJourneyTest(1.5) {}
};

TEST_F(SeasonalAnnouncementJourneyTest, TheCityMapShowsTheAnnouncementOnceAndTheEventsButton) {
  ASSERT_TRUE(OnTheCityMapWithTheSeason()) << "the served season reached the manager";
  SeasonalEventService* event = Event();
  ASSERT_TRUE(event->canShowAnnouncementTimer()) << "a day and a half before the start";
  EXPECT_FALSE(event->isSeasonalEventRunning());
  ASSERT_TRUE(StepUntil([event] { return engine::ShownInHierarchy(event->seasonalEventAnnouncementPopUp1()); }, 600))
      << "the announcement shows by itself";
  EXPECT_TRUE(engine::ui::UiDriver::Tap("btnAnnouncementOk"));
  EXPECT_FALSE(engine::ShownInHierarchy(event->seasonalEventAnnouncementPopUp1()));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("HalloweenParticipateButton"); }, 120));
  // Entering the map again does not bring it back by itself; the button does.
  event->RunStartCheck();
  EXPECT_FALSE(engine::ShownInHierarchy(event->seasonalEventAnnouncementPopUp1()));
  ASSERT_TRUE(engine::ui::UiDriver::Tap("HalloweenParticipateButton"));
  EXPECT_TRUE(engine::ShownInHierarchy(event->seasonalEventAnnouncementPopUp1()));
  Escape();
  EXPECT_FALSE(engine::ShownInHierarchy(event->seasonalEventAnnouncementPopUp1())) << "the back key closes it";
  // The press that closed it stops there: the map stays, without its exit notice.
  CitySelectionState* map = CitySelectionState::instance();
  ASSERT_TRUE(map);
  EXPECT_FALSE(engine::ShownInHierarchy(map->pressAgainToExit.get())) << "the press went on to the map";
  EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState);
  EXPECT_FALSE(event->BuyInOpen()) << "no buy-in before the start";
}

// The event's art bundle as the content server serves the packaged one.
class SeasonalArtJourneyTest : public SeasonalAnnouncementJourneyTest {
 protected:
  static constexpr const char* kBundle = "EventAssets/SeasonalEvent/Android/V_1.0/seasonaleventbundle";
  void BeforeTheProgramStarts() override {
    SeasonalAnnouncementJourneyTest::BeforeTheProgramStarts();
    const std::filesystem::path served = std::filesystem::path(data_.path()) / kBundle;
    std::filesystem::create_directories(served.parent_path());
    std::filesystem::copy_file(engine::Paths::assetsPath() + "/content/" + kBundle, served);
  }
  // The content from the test's back end; the clock as the other journeys
  // have it (the time service stays where it was, so the season's dates hold).
  void SetUp() override {
    SeasonalAnnouncementJourneyTest::SetUp();
    using Corvane::Tarvello::AWS::AwsConstants;
    ::setenv(AwsConstants::kTimeServiceUrlVariable, AwsConstants::BaseUrl().c_str(), 1);
    AwsConstants::SetBaseUrlForTests(server_->baseUrl());
  }
  void TearDown() override {
    SeasonalAnnouncementJourneyTest::TearDown();
    ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
  }
  static engine::SpritePtr Shows(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    engine::ui::Image* image = go ? go->GetComponent<engine::ui::Image>() : nullptr;
    return image ? image->sprite() : nullptr;
  }
};

TEST_F(SeasonalArtJourneyTest, TheMapsEntryBringsTheEventsArtOntoItsPopupsAndButtonAndForTheScreensThatReadIt) {
  ASSERT_TRUE(OnTheCityMapWithTheSeason()) << "the served season reached the manager";
  SeasonalEventService* event = Event();
  ASSERT_TRUE(event->canShowAnnouncementTimer());
  ASSERT_TRUE(StepUntil([event] { return event->spriteDictForEvent("Icon_SeasonalEvent") != nullptr; }, 1200))
      << "the map's entry asked for the event's art";
  // Every picture the result screen, the level map's track and the level
  // screen's tickets ask for by name.
  for (const char* name : {"CandyBlank", "CandyPrize", "CandyRed", "Seasonal_CandyGrey", "Seasonal_CandyCol",
                           "SeasonalLevelButton_Closed", "SeasonalLevelButton_Cleared", "SeasonalLevelButton_Open"})
    EXPECT_TRUE(event->spriteDictForEvent(name)) << name;

  const engine::SpritePtr art = event->spriteDictForEvent("Icon_SeasonalEvent");
  ASSERT_TRUE(StepUntil([event] { return engine::ShownInHierarchy(event->seasonalEventAnnouncementPopUp1()); }, 600));
  EXPECT_EQ(Shows("AnnouncementIcon"), art) << "the announcement shows the bundle's picture";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("btnAnnouncementOk"));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("HalloweenParticipateButton"); }, 120));
  EXPECT_EQ(Shows("HalloweenParticipateButton"), art) << "and so does the event's button";
}

TEST_F(SeasonalEventJourneyTest, TheBuyInShortOfCoinsTakesNothingWithThemItOpensTheTrackAndALevelIsPlayed) {
  contracts::ForgetDefaultsAnswered();
  ASSERT_TRUE(OnTheCityMapWithTheSeason()) << "the served season reached the manager";
  SeasonalEventService* event = Event();
  ASSERT_TRUE(event->isSeasonalEventRunning()) << "a day after the start";
  StreetOneUnlocked();
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("HalloweenParticipateButton"); }, 300));

  // Short of coins: refused, nothing taken, nothing reset.
  SetBalance(16499, 40);
  Global::starsAchievedPerSeasonalEvent[0] = 1;
  ASSERT_TRUE(OpenBuyIn());
  ASSERT_TRUE(engine::ui::UiDriver::Tap("ParticipateEnable"));
  EXPECT_EQ(GameManagerWallet::TC(), 16499);
  EXPECT_EQ(GameManagerWallet::TG(), 40);
  EXPECT_FALSE(event->EventParticipated());
  EXPECT_EQ(Global::starsAchievedPerSeasonalEvent[0], 1) << "a refused buy-in resets nothing";
  // The store sells the short coins (or the player is told), the buy-in
  // popup closed under it; the back key leads back to the map.
  EXPECT_FALSE(engine::ShownInHierarchy(event->HalloweenParticipatePopup()));
  for (int press = 0; press < 6 && programtest::Screen() != StateID::CitySelectionState; ++press) {
    Escape();
    StepUntil([] { return false; }, 30);
  }
  ASSERT_EQ(programtest::Screen(), StateID::CitySelectionState);

  // With the coins: taken once, the track opens; a second tap takes nothing.
  SetBalance(20000, 40);
  ASSERT_TRUE(OpenBuyIn());
  ASSERT_TRUE(engine::ui::UiDriver::Tap("ParticipateEnable"));
  EXPECT_TRUE(event->EventParticipated());
  EXPECT_EQ(GameManagerWallet::TC(), 3500);
  EXPECT_EQ(GameManagerWallet::TG(), 26);
  EXPECT_EQ(Global::starsAchievedPerSeasonalEvent[0], 0) << "the run starts afresh";
  EXPECT_EQ(event->IsSeasonalEventClicked(), 1) << "street 1's track is the one to play";
  EXPECT_FALSE(engine::ShownInHierarchy(event->HalloweenParticipatePopup()));
  EXPECT_EQ(event->OnClickParticipate2().check.verdict, events::seasonal::BuyInVerdict::AlreadyIn);
  EXPECT_EQ(GameManagerWallet::TC(), 3500);
  const engine::DateTime personalEnd = event->EndDate();
  EXPECT_LE(personalEnd, event->Now().AddDays(5));

  // A track level, played on street 1 in the seasonal mode, counts on the track.
  Global::seasonalEventLevelNo = 1;
  GameManager::seasonalEventLevelNumber = 0;
  autoplay::PlayOptions play;
  play.frameSeconds = 0.125f;
  play.street = contracts::kSeasonalEventStreet;
  play.bot.street = contracts::kSeasonalEventStreet;
  const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, 1}, play);
  ASSERT_TRUE(outcome.started) << autoplay::Describe(outcome);
  EXPECT_EQ(LevelData::lastFileName(), "SeasonalEventData") << "the level came from the track's own file";
  // The bot wins it only with street 1's products unlocked, which this
  // player has not bought; a won level also moves the track on.
  if (outcome.won()) {
    EXPECT_EQ(Global::starsAchievedPerSeasonalEvent[0], 1) << "the track's first level is cleared";
    EXPECT_EQ(Global::LatestSeasonalEventLevelUnlocked(), 2) << "the track's second level opens";
  }
  EXPECT_TRUE(event->EventParticipated());

  // A manager made afresh over the saved state, as the next start makes it, keeps the run.
  engine::PlayerPrefs::Commit();
  SeasonalEventService restarted;
  restarted.RunStartCheck();
  EXPECT_TRUE(restarted.EventParticipated());
  EXPECT_TRUE(restarted.isSeasonalEventRunning());
  EXPECT_EQ(restarted.EndDate(), personalEnd);
  EXPECT_FALSE(restarted.isEventEnded());

  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
    EXPECT_NE(contracts::ContractOf(entry), "SeasonalEvent") << entry << " answered from its defaults";
}

TEST_F(SeasonalEventJourneyTest, AStreetsOwnCardPlaysItsOrdinaryLevelsAfterTheBuyIn) {
  // Street 1 open, as it is for every player far enough for the buy-in.
  Global::citiesUnlocked[contracts::kSeasonalEventStreet] = true;
  Global::SaveCityDetails();
  ASSERT_TRUE(OnTheCityMapWithTheSeason()) << "the served season reached the manager";
  SeasonalEventService* event = Event();
  ASSERT_TRUE(event->isSeasonalEventRunning());
  StreetOneUnlocked();
  SetBalance(20000, 40);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("HalloweenParticipateButton"); }, 300));
  ASSERT_TRUE(OpenBuyIn());
  ASSERT_TRUE(engine::ui::UiDriver::Tap("ParticipateEnable"));
  ASSERT_EQ(event->IsSeasonalEventClicked(), 1) << "the buy-in leads onto the track";
  auto backToTheMap = [this] {
    for (int press = 0; press < 6 && !programtest::Shown("Play_City2"); ++press) {
      Escape();
      StepUntil([] { return false; }, 30);
    }
    return programtest::Screen() == StateID::CitySelectionState && programtest::Shown("Play_City2");
  };
  ASSERT_TRUE(backToTheMap());

  // Street 1's own card: its ordinary levels, not the season's.
  ASSERT_TRUE(engine::ui::UiDriver::Tap("Play_City2"));
  EXPECT_EQ(event->IsSeasonalEventClicked(), 0) << "a street's card leaves the seasonal track";
  EXPECT_TRUE(event->EventParticipated()) << "the run itself goes on";

  // The event's button leads back onto the track.
  ASSERT_TRUE(backToTheMap());
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("HalloweenParticipateButton"); }, 120));
  ASSERT_TRUE(engine::ui::UiDriver::Tap("HalloweenParticipateButton"));
  EXPECT_EQ(event->IsSeasonalEventClicked(), 1);
}

// The popups as the player meets them.
class SeasonalViewsShot : public programtest::EventViewsShot<SeasonalEventJourneyTest> {
 protected:
  SeasonalViewsShot() : EventViewsShot("seasonal") {}
};

TEST_P(SeasonalViewsShot, TheButtonTheBuyInAndTheEndedPopup) {
  ASSERT_TRUE(OnTheCityMapWithTheSeason());
  SeasonalEventService* event = Event();
  ASSERT_TRUE(event->isSeasonalEventRunning());
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("HalloweenParticipateButton"); }, 300));
  Shoot("button");
  ASSERT_TRUE(OpenBuyIn());
  Shoot("buyin-short");
  Escape();
  StreetOneUnlocked();
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("HalloweenParticipateButton"); }, 120));
  ASSERT_TRUE(OpenBuyIn());
  Shoot("buyin");
  Escape();
  event->SetAnnouncementPopUp();
  Shoot("announcement");
  Escape();
  event->ShowOfferEndedFunction();
  ASSERT_TRUE(StepUntil([event] { return engine::ShownInHierarchy(event->EventEndPopUp()); }, 120));
  Shoot("end");
}

INSTANTIATE_TEST_SUITE_P(Screens, SeasonalViewsShot, programtest::kEventShotSizes, programtest::EventShotName);

// A carnival open on street 2 since two days before, when the season has
// started: the season is held back behind it.
class SeasonalCarnivalHoldJourneyTest : public SeasonalEventJourneyTest {
 protected:
  static constexpr int kCarnivalStreet = 2;
  void SetUp() override {
    SeasonalEventJourneyTest::SetUp();
    const engine::DateTime now = engine::DateTime::Now();
    Global::set_ChallengeTriggerTime(static_cast<int32_t>(now.AddDays(-2).ToUnixTimeSeconds()));
    Global::set_ChallengeEndTime(static_cast<int32_t>(now.AddDays(1).ToUnixTimeSeconds()));
    Global::set_cityIDForEnableChallenge(kCarnivalStreet);
    Global::isChallengeEnabled[kCarnivalStreet] = true;
    Global::isChallangeUnlocked[kCarnivalStreet] = true;
    Global::SaveChallengeCityDetails();
  }
  static std::string ButtonTimer() {
    engine::GameObject* go = engine::GameObject::Find("announcementButtonTimerText");
    engine::ui::Text* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : std::string();
  }
};

TEST_F(SeasonalCarnivalHoldJourneyTest, TheEventsButtonSaysComingSoonAndOpensOnlyTheAnnouncement) {
  ASSERT_TRUE(OnTheCityMapWithTheSeason()) << "the served season reached the manager";
  SeasonalEventService* event = Event();
  ASSERT_TRUE(event->isSeasonalEventRunning());
  ASSERT_TRUE(event->CarnivalHoldsTheSeason()) << "the open carnival overlaps the season";
  EXPECT_EQ(Global::cityIDForEnableChallenge(), kCarnivalStreet) << "and keeps its street";
  StreetOneUnlocked();
  SetBalance(20000, 40);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("HalloweenParticipateButton"); }, 300));
  // A second of count-down steps: the button keeps its words, no time.
  StepUntil([] { return false; }, 90);
  EXPECT_EQ(ButtonTimer(), Localization::Get("comingSoon1"));

  ASSERT_TRUE(OpenByTheButton(event->seasonalEventAnnouncementPopUp1()));
  EXPECT_FALSE(engine::ShownInHierarchy(event->HalloweenParticipatePopup())) << "no buy-in under the carnival";
  EXPECT_FALSE(programtest::Shown("announcementTimerText"));
  EXPECT_TRUE(programtest::Shown("AnnouncementText"));
  Escape();
  EXPECT_FALSE(engine::ShownInHierarchy(event->seasonalEventAnnouncementPopUp1())) << "the back key closes it";
  EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState);
  EXPECT_FALSE(event->EventParticipated());
  EXPECT_EQ(GameManagerWallet::TC(), 20000);
}

class SeasonalCarnivalHoldShot : public programtest::EventViewsShot<SeasonalCarnivalHoldJourneyTest> {
 protected:
  SeasonalCarnivalHoldShot() : EventViewsShot("seasonal-carnival") {}
};

TEST_P(SeasonalCarnivalHoldShot, TheButtonAndTheAnnouncementUnderTheCarnival) {
  ASSERT_TRUE(OnTheCityMapWithTheSeason());
  ASSERT_TRUE(Event()->CarnivalHoldsTheSeason());
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("HalloweenParticipateButton"); }, 300));
  // The map's own popups closed on the way in; then the button, and again its popup.
  ASSERT_TRUE(OpenByTheButton(Event()->seasonalEventAnnouncementPopUp1()));
  Shoot("announcement");
  Escape();
  // Zuze's introduction, the queue's next, closed too.
  StepUntil([] { return programtest::Shown("ZuzePopup"); }, 60);
  if (programtest::Shown("ZuzePopup")) engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
  StepUntil([] { return false; }, 90);
  ASSERT_TRUE(programtest::Shown("HalloweenParticipateButton"));
  EXPECT_FALSE(programtest::Shown("ZuzePopup"));
  Shoot("button");
}

INSTANTIATE_TEST_SUITE_P(Screens, SeasonalCarnivalHoldShot, programtest::kEventShotSizes, programtest::EventShotName);

}  // namespace
