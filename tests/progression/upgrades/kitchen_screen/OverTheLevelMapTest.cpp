// The kitchen screen over its street's level map: the map's panel that shows
// behind it (the carnival's or the normal track's), the carnival countdown
// started on entering and shown on the screen, the map's parts hidden while
// it is up, and next from a carnival street moving the teleport puff onto
// the truck of the current carnival level.

#include "KitchenScreenTestSupport.h"
#include "contracts/events/Carnival.h"
#include "contracts/events/SeasonalEvent.h"
#include "engine/anim/ParticleSystem.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelSelection.h"

namespace kitchentest {
namespace {

// The carnival the live map starts its countdown on, and the seasonal event.
class LiveMap : public contracts::Carnival, public contracts::SeasonalEvent {
 public:
  void StartChallangeTimer(int /*cityID*/) override { ++countdownsStarted; }
  bool isSeasonalEventRunning() override { return seasonal; }
  int IsSeasonalEventClicked() override { return seasonal ? 1 : 0; }
  int countdownsStarted = 0;
  bool seasonal = false;
};

class OverTheLevelMapTest : public KitchenScreenTest {
 protected:
  void SetUp() override {
    KitchenScreenTest::SetUp();
    LevelSelection::ResetForTests();
    CitySelectionState::isPlayButtonClicked = false;
    live = std::make_shared<LiveMap>();
    engine().SetService<contracts::Carnival>(live);
    engine().SetService<contracts::SeasonalEvent>(live);
    map = engine::GameObject::Create("LevelSelection")->AddComponent<LevelSelection>();
    normal = Panel("LevelSelectScreen");
    carnival = Panel("LevelSelectChallangeScreen");
    map->levelSelectScreen = normal;
    map->levelSelectChallangeScreen = carnival;
    puff = engine::GameObject::Create("TeleportEffect")->AddComponent<engine::ParticleSystem>();
    map->teleportEffect = puff;
    for (int i = 0; i < 3; ++i) {
      LevelDetails level;
      level.truckObj = engine::GameObject::Create("Truck" + std::to_string(i));
      level.truckObj->transform()->set_localPosition({100.0f * static_cast<float>(i), 40.0f, 5.0f});
      map->challengeLevelDetails.push_back(level);
    }
    Step();
  }
  void TearDown() override {
    KitchenScreenTest::TearDown();
    LevelSelection::ResetForTests();
    CitySelectionState::isPlayButtonClicked = false;
  }
  // A panel of the map with its parent, both hidden as the map leaves them.
  static engine::GameObject* Panel(const std::string& name) {
    engine::GameObject* parent = engine::GameObject::Create(name + "Parent");
    engine::GameObject* panel = engine::GameObject::Create(name, parent->transform());
    parent->SetActive(false);
    return panel;
  }
  static void Carnival(int street, bool on) {
    Global::isChallengeEnabled[static_cast<size_t>(street)] = on;
    Global::isChallangeUnlocked[static_cast<size_t>(street)] = on;
  }

  std::shared_ptr<LiveMap> live;
  LevelSelection* map = nullptr;
  engine::GameObject* normal = nullptr;
  engine::GameObject* carnival = nullptr;
  engine::ParticleSystem* puff = nullptr;
};

TEST_F(OverTheLevelMapTest, TheMapsPanelBehindTheScreenIsTheTrackTheStreetIsPlayedOn) {
  struct Case {
    const char* what;
    bool carnival, playButton, seasonal;
    bool carnivalPanel;
  };
  const Case cases[] = {
      {"a street without a carnival", false, false, false, false},
      {"the carnival's street", true, false, false, true},
      {"the carnival's street entered by its play button", true, true, false, false},
      {"the seasonal event chosen", false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Carnival(0, c.carnival);
    CitySelectionState::isPlayButtonClicked = c.playButton;
    live->seasonal = c.seasonal;
    Enter();
    engine::GameObject* behind = c.carnivalPanel ? carnival : normal;
    engine::GameObject* other = c.carnivalPanel ? normal : carnival;
    EXPECT_TRUE(Shown(behind));
    EXPECT_FALSE(Shown(other));
    // The panel goes with the screen; the level map shows its own track when entered.
    host->changeState(StateID::LevelSelectionState, false);
    EXPECT_FALSE(Shown(behind));
  }
  // A panel that was up before the screen came stays up after it.
  normal->parentObject()->SetActive(true);
  normal->SetActive(true);
  Carnival(0, false);
  Enter();
  host->changeState(StateID::LevelSelectionState, false);
  EXPECT_TRUE(Shown(normal));
}

TEST_F(OverTheLevelMapTest, EnteringStartsTheCarnivalCountdownWhichTheScreenShows) {
  // A street's challenge bought in with its start stored: the map starts the countdown.
  Global::isChallangeUnlocked[3] = true;
  Global::challangeTimer[3] = 1749983400;
  Global::SaveChallangeTimer(3);
  Enter();
  EXPECT_EQ(live->countdownsStarted, 1);
  // The running countdown's ticks, as the carnival writes them.
  Global::set_IsChallengeTimerStarted(true);
  LevelSelection::challengeTimeRemaining = "1d:2h:3m";
  Step();
  EXPECT_EQ(screen->upgradeStateChallangerTimer->text(), "1d:2h:3m");
  // The run over, its last tick's time goes: it stayed on the screen (and
  // came back with another profile's screen in the same run).
  Global::set_IsChallengeTimerStarted(false);
  Step();
  EXPECT_EQ(screen->upgradeStateChallangerTimer->text(), "") << "a stale countdown shows";
  // The festival truck has no carnival.
  host->changeState(StateID::LevelSelectionState, false);
  Enter(24);
  EXPECT_EQ(live->countdownsStarted, 1);
}

TEST_F(OverTheLevelMapTest, TheMapsOwnPartsHideWhileTheScreenIsUp) {
  screen->NormalLevelselection = Panel("NormalLevelselection");
  screen->ChallengeLevelSelection = Panel("ChallengeLevelSelection");
  for (bool playButton : {false, true}) {
    SCOPED_TRACE(playButton ? "entered by the play button" : "entered from the map");
    engine::GameObject* hides = playButton ? screen->NormalLevelselection.get() : screen->ChallengeLevelSelection.get();
    engine::GameObject* keeps = playButton ? screen->ChallengeLevelSelection.get() : screen->NormalLevelselection.get();
    keeps->parentObject()->SetActive(true);
    hides->parentObject()->SetActive(true);
    CitySelectionState::isPlayButtonClicked = playButton;
    Enter();
    EXPECT_FALSE(Shown(hides));
    EXPECT_TRUE(Shown(keeps));
    host->changeState(StateID::LevelSelectionState, false);
    EXPECT_TRUE(Shown(hides)) << "back when the screen goes";
  }
}

TEST_F(OverTheLevelMapTest, NextFromTheCarnivalsStreetPutsTheTeleportPuffOnTheCurrentLevelsTruck) {
  struct Case {
    const char* what;
    bool carnival;
    int currentLevel;
    bool moved;
  };
  const Case cases[] = {
      {"the carnival's street", true, 1, true},
      {"a street without a carnival", false, 1, false},
      {"a current level the track does not have", true, 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    puff->transform()->set_localPosition({-1, -1, -1});
    Carnival(0, c.carnival);
    Global::challangeCurrentLevelNo[0] = c.currentLevel;
    Enter();
    screen->OnClickNextButton();
    EXPECT_EQ(host->currentStateID, StateID::LevelSelectionState);
    const engine::Vector3 at = puff->transform()->localPosition();
    if (c.moved) {
      EXPECT_EQ(at.x, 100.0f);
      EXPECT_EQ(at.y, 66.0f) << "26 above the truck";
      EXPECT_EQ(at.z, 0.0f);
    } else {
      EXPECT_EQ(at.x, -1.0f);
      EXPECT_EQ(at.y, -1.0f);
    }
  }
}

}  // namespace
}  // namespace kitchentest
