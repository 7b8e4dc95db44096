// The map as a screen: entering restores it, the menu music starts once, the
// back key closes the map's popups before it arms the two-press exit, saved
// street ids outside the streets never reach a table, and the links it
// answers live exactly as long as the map.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "CityMapTestSupport.h"
#include "contracts/CityMapLive.h"
#include "contracts/CityMapStatics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/LevelReplay.h"
#include "contracts/Notifications.h"
#include "contracts/ZuzePopup.h"
#include "contracts/events/Festival.h"
#include "contracts/events/MergeEvent.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/events/TowerEvent.h"
#include "contracts/events/VoredEvent.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "progression/citymap/CityMapTables.h"
#include "support/CaseTables.h"

namespace citymap_test {
namespace {

TEST_F(CityMapTest, EnteringShowsTheMapWithItsHudAndLeavingHidesIt) {
  BuildAndEnter();
  EXPECT_TRUE(map->enabled()) << "the map's update runs while it is shown";
  EXPECT_TRUE(Shown(menuHud));
  EXPECT_TRUE(Shown(mapCanvas));
  host->changeState(StateID::LevelSelectionState, true);
  EXPECT_FALSE(map->enabled());
  EXPECT_FALSE(Shown(mapCanvas));
}

TEST_F(CityMapTest, MenuMusicStartsOnTheFirstShownFrameOnly) {
  BuildAndEnter();
  const std::string music(SoundClipName(SoundStateInfoOf(SoundState::BG_MUSIC_MAIN).slot));
  auto starts = [&] {
    int n = 0;
    for (const auto& call : audio->calls())
      if (call.op == engine::NullAudioBackend::Op::Play && call.clip == music) ++n;
    return n;
  };
  ClearSounds();
  Step(3);
  EXPECT_TRUE(map->isAudioOn);
  EXPECT_EQ(starts(), 1);
}

TEST_F(CityMapTest, BackWithNothingOpenArmsTheExitForThreeSeconds) {
  BuildAndEnter();
  Step();
  PressBack();
  EXPECT_TRUE(map->pressAgainToExit->activeSelf());
  EXPECT_EQ(map->exitValue, 1);
  EXPECT_EQ(session->saved, 1) << "arming saves the session";

  engine().StepSeconds(3.25f, 0.25f);
  EXPECT_FALSE(map->pressAgainToExit->activeSelf());
  EXPECT_EQ(map->exitValue, 0);
  EXPECT_EQ(notifications->cancelled, 1);
}

TEST_F(CityMapTest, SecondBackWithinThreeSecondsQuits) {
  BuildAndEnter();
  Step();
  PressBack();
  PressBack();
  EXPECT_FALSE(map->pressAgainToExit->activeSelf());
  EXPECT_TRUE(map->IsInvoking("ExitGame"));
  EXPECT_FALSE(map->IsInvoking("ResetExitValue"));
}

TEST_F(CityMapTest, BackClosesTheStatScreenInsteadOfArmingTheExit) {
  BuildAndEnter();
  map->SetStatScreen(0);
  Step(2);
  ASSERT_TRUE(Shown(map->stats.statScreen));
  PressBack();
  EXPECT_FALSE(Shown(map->stats.statScreen));
  EXPECT_FALSE(map->back) << "the consumed press is cleared in its frame";
  EXPECT_EQ(map->exitValue, 0);
  EXPECT_FALSE(map->pressAgainToExit->activeSelf());
}

// A feature whose contract the back key is offered to: it notes the offer and
// takes the key when told.
template <class Contract>
struct BackOffer : Contract {
  BackOffer(std::vector<std::string>& offered, std::string name) : offered(offered), name(std::move(name)) {}
  std::vector<std::string>& offered;
  std::string name;
  bool takes = false;
  bool OnBack() override {
    offered.push_back(name);
    return takes;
  }
};

struct BackOrderCase {
  std::string taker;  // empty: nobody takes the key
  std::vector<std::string> offered;
  bool exitArmed;
};

class CityMapBackOrderTest : public CityMapTest, public kitchenkit::WithCase<BackOrderCase> {};

KITCHEN_TEST_P(CityMapBackOrderTest, TheFeatureManagersAreOfferedTheKeyInTheMapsOrderUntilOneTakesIt) {
  const BackOrderCase& c = GetParam();
  BuildAndEnter();
  Step();
  std::vector<std::string> offered;
  auto offer = [&]<class Contract>(std::type_identity<Contract>, const std::string& name) {
    auto feature = std::make_shared<BackOffer<Contract>>(offered, name);
    feature->takes = name == c.taker;
    engine().SetService<Contract>(feature);
  };
  offer(std::type_identity<contracts::CityMapLive>{}, "live");
  offer(std::type_identity<contracts::ZuzePopup>{}, "zuze");
  offer(std::type_identity<contracts::Notifications>{}, "announcement");
  offer(std::type_identity<contracts::StreakEvent>{}, "streak");
  offer(std::type_identity<contracts::RaceEvent>{}, "race");
  offer(std::type_identity<contracts::VoredEvent>{}, "vored");
  offer(std::type_identity<contracts::MergeEvent>{}, "merge");
  offer(std::type_identity<contracts::Festival>{}, "festival");
  offer(std::type_identity<contracts::LevelReplay>{}, "replay");
  offer(std::type_identity<contracts::TowerEvent>{}, "tower");

  PressBack();
  EXPECT_EQ(offered, c.offered);
  EXPECT_EQ(map->exitValue, c.exitArmed ? 1 : 0);
  EXPECT_FALSE(map->back) << "the press is cleared in its frame";
}

const std::vector<std::string> kAllOffered = {"live",  "zuze",  "announcement", "streak", "race",
                                              "vored", "merge", "festival",     "replay", "tower"};

KITCHEN_CASES(Takers, CityMapBackOrderTest,
              kitchenkit::Cases(
                  BackOrderCase{"", kAllOffered, true},
                  // The later features' popups go before the map's own and stop the chain.
                  BackOrderCase{"live", {"live"}, false}, BackOrderCase{"zuze", {"live", "zuze"}, false},
                  BackOrderCase{"race", {"live", "zuze", "announcement", "streak", "race"}, false},
                  BackOrderCase{"merge", {"live", "zuze", "announcement", "streak", "race", "vored", "merge"}, false},
                  BackOrderCase{"tower", kAllOffered, false}),
              [](const ::testing::TestParamInfo<BackOrderCase>& param) {
                return param.param.taker.empty() ? std::string("Nobody") : param.param.taker;
              });

TEST_F(CityMapTest, BackWhileScreenChangesAreBlockedDoesNothing) {
  BuildAndEnter();
  Step();
  MenuSystem::isBackDisabled = true;
  PressBack();
  EXPECT_EQ(map->exitValue, 0);
  EXPECT_EQ(session->saved, 0);
}

TEST_F(CityMapTest, ASecondMapDestroysItself) {
  Build();
  engine::Ref<GameObject> other = GameObject::Create("SecondMap");
  other->AddComponent<CitySelectionState>();
  Step();
  EXPECT_EQ(CitySelectionState::instance(), map);
  EXPECT_FALSE(other) << "the second copy is gone";
}

TEST_F(CityMapTest, ItsLiveSideLivesAsLongAsTheMap) {
  Build();
  auto* live = engine::FindCurrentService<contracts::CityMapLive>();
  ASSERT_NE(live, nullptr);
  live->set_tappedOnCityButton(true);
  EXPECT_TRUE(map->tappedOnCityButton);
  live->set_canTapOnCityButton(true);
  EXPECT_TRUE(live->canTapOnCityButton());
  // The downloads put the popup's canvas above the settings and the store's cover.
  GameObject* canvasObject = GameObject::Create("DownloadCanvas");
  auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
  map->downloadCityPopup = GameObject::Create("DownloadCityPopup", canvasObject->transform());
  EXPECT_EQ(live->downloadCityPopup(), map->downloadCityPopup.get());
  live->SortDownloadPopupOnTop();
  EXPECT_TRUE(canvas->overrideSorting());
  EXPECT_EQ(canvas->sortingOrder(), 150);
  // A fresh quest cycle shows the live map's quest callout, and a map without one is left alone.
  contracts::Get<contracts::CityMapLive>().ShowQuestCallout();
  map->questCallout = GameObject::Create("QuestCallout");
  map->questCallout->SetActive(false);
  contracts::Get<contracts::CityMapLive>().ShowQuestCallout();
  EXPECT_TRUE(map->questCallout->activeSelf());
  engine::Destroy(map);
  Step();
  EXPECT_EQ(engine::FindCurrentService<contracts::CityMapLive>(), nullptr);
  // Without the map no street takes a tap and no popup is there.
  EXPECT_FALSE(contracts::Get<contracts::CityMapLive>().canTapOnCityButton());
  EXPECT_EQ(contracts::Get<contracts::CityMapLive>().downloadCityPopup(), nullptr);
}

TEST_F(CityMapTest, ItsStaticsAnswerForTheWholeRunWithoutAMap) {
  CitySelectionState::InstallRunLinks();
  contracts::CityMapStatics& statics = contracts::Get<contracts::CityMapStatics>();
  statics.set_isPlayButtonClicked(true);
  EXPECT_TRUE(statics.isPlayButtonClicked());
  EXPECT_TRUE(CitySelectionState::isPlayButtonClicked);
  // The level start records its street; the result hand-over and the boosters name it.
  statics.set_LastPlayedCityID(4);
  EXPECT_EQ(CitySelectionState::LastPlayedCityID(), 4);
  EXPECT_EQ(statics.cityNamesForAnalytics(0), std::optional<std::string>("Pasta Street"));
  for (int street : {-1, 25}) EXPECT_EQ(statics.cityNamesForAnalytics(street), std::nullopt) << street;
}

struct TamperRow {
  const char* name;
  int lastPlayed;
  int latestUnlocked;
  int tempCity;
  int lastPlayedAfter;
  int highlighted;  // the street button ringed as newest
  int cityIDAfter;
};

class TamperedSaveTest : public CityMapTest, public kitchenkit::WithCase<TamperRow> {};

KITCHEN_TEST_P(TamperedSaveTest, SavedStreetIdsOutsideTheStreetsAreCheckedBeforeUse) {
  const TamperRow& row = GetParam();
  engine::PlayerPrefs::SetInt("LastPlayedCityID", row.lastPlayed);
  engine::PlayerPrefs::SetInt("LatestUnlockedCityID", row.latestUnlocked);
  engine::PlayerPrefs::SetInt("TempCityID", row.tempCity);
  engine::LogCapture log;
  BuildAndEnter();
  Step(2);
  EXPECT_EQ(CitySelectionState::LastPlayedCityID(), row.lastPlayedAfter);
  EXPECT_TRUE(streets[static_cast<size_t>(row.highlighted)].highlight->activeSelf());
  EXPECT_EQ(Global::latestCityUnlocked, row.highlighted + 1);
  EXPECT_EQ(Global::cityID, row.cityIDAfter);
  for (const engine::LogMessage& m : log.messages()) EXPECT_NE(m.type, engine::LogType::Exception) << m.text;
}

KITCHEN_CASES(Rows, TamperedSaveTest,
              kitchenkit::Cases(TamperRow{"Ordinary", 4, 3, 2, 4, 3, 2},
                                TamperRow{"NoStreetPlayedYet", -1, 0, 0, -1, 0, 0},
                                TamperRow{"PastTheLastStreet", 99, 250, 500, 0, 23, 0},
                                TamperRow{"Negative", -7, -3, -9, -1, 0, 0},
                                TamperRow{"FestivalTruckIsAPlace", 24, 1, 24, 0, 1, 24}),
              [](const ::testing::TestParamInfo<TamperRow>& p) { return std::string(p.param.name); });

TEST_F(CityMapTest, LastPlayedStreetGoesToTheCloudFirst) {
  struct Cloud : contracts::CloudSave {
    std::vector<int> saved;
    void SaveLastPlayedCityID(int street) override {
      // The saved key still holds the old value when the cloud hears of it.
      saved.push_back(street * 100 + CitySelectionState::LastPlayedCityID());
    }
  };
  auto cloud = std::make_shared<Cloud>();
  Install<contracts::CloudSave>(cloud);
  CitySelectionState::set_LastPlayedCityID(5);
  EXPECT_EQ(CitySelectionState::LastPlayedCityID(), 5);
  EXPECT_EQ(cloud->saved, std::vector<int>{500 - 1});
}

// The grid's place that shows a street's card whole: the desktop's place
// where it shows the card, else the nearest one that does, and never past
// the grid's ends (a 2880-unit grid, 248-unit cards), within a view beside
// the HUD's events column as well as one across the whole window.
TEST(GridXShowing, MovesTheLeastThatShowsTheCardWithinTheGridsEnds) {
  struct Case {
    const char* what;
    float x, view, card, expected;
    float viewCentre = 0;
  };
  for (const Case& c : {
           Case{"the desktop's first screen shows the first card", 800, 1280, -1320, 800},
           Case{"a narrow view goes to the grid's end by the first card", 800, 857, -1320, 1011.5f},
           Case{"a card past the left edge comes in from there", 500, 857, -1080, 775.5f},
           Case{"a card in view stays where it is", 86, 857, -120, 86},
           Case{"a card past the right edge comes in from there", 170, 857, 360, -55.5f},
           Case{"never past the grid's end", 1200, 857, -1080, 1011.5f},
           Case{"a card wider than the view is centred", 0, 200, 360, -360},
           // The desktop's view past the events column's 140 units: the
           // first card's highlight starts at its left edge, not under the
           // column, and the grid's start stops there.
           Case{"the first card stands right of the events column", 800, 1140, -1320, 940, 70},
           Case{"a card under the column comes out from under it", -440, 1140, -120, -256, 70},
           Case{"the grid's far end still reaches the window's edge", -900, 1140, 1320, -800, 70},
           Case{"a card wider than the view is centred in it", 0, 200, 360, -290, 70},
       }) {
    SCOPED_TRACE(c.what);
    EXPECT_FLOAT_EQ(citymap::GridXShowing(c.x, 2880, c.view, c.card, 248, c.viewCentre), c.expected);
  }
  EXPECT_FLOAT_EQ(citymap::GridXShowing(300, 2880, 0, -1320, 248), 300) << "a view without room leaves it";
}

}  // namespace
}  // namespace citymap_test
