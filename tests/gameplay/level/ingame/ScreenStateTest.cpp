// Entering and leaving the level screen: the HUD of each mode, the ticket
// display, the refill plus button, the popups still open on entry, the links
// the screen serves, and the partner's daily-challenge hook.

#include <gtest/gtest.h>

#include <set>

#include "InGameTestSupport.h"
#include "content/bundles/Game.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/LevelScreen.h"
#include "contracts/Partners.h"
#include "core/net/NetworkSignals.h"
#include "engine/core/Log.h"
#include "gameplay/level/handover/HandOverLinks.h"

namespace ingame_test {
namespace {

// Follows one entry and one exit. Flags and objects are first set to the opposite of what the
// entry should leave, so that each check sees a real change.
TEST_F(InGameTest, EntryShowsTheNormalHudAndExitHidesIt) {
  std::vector<bool> networkPauses;
  // Keeps the value of each signal, so that the check below can ask for exactly one signal, with
  // true.
  auto onPause = [&networkPauses](const OnPauseNetworkCheckSignal& s) { networkPauses.push_back(s.isPaused); };
  Hub::Me().SubscribeSignal<OnPauseNetworkCheckSignal>(engine::Delegate<const OnPauseNetworkCheckSignal&>(onPause));
  MenuSystem::isLevelClicked = true;
  BuildScene();
  cityHud->SetActive(true);
  // The parent is switched on too; otherwise the HUD would count as hidden even if the entry had
  // left it alone.
  cityHud->parentObject()->SetActive(true);
  EXPECT_FALSE(screen->enabled()) << "the screen waits for the host";
  EXPECT_FALSE(screen->gameManager->activeSelf());
  EXPECT_FALSE(screen->customerHandler->activeSelf());

  Enter();
  EXPECT_TRUE(screen->enabled());
  EXPECT_TRUE(Shown(screen->inGameHUD));
  EXPECT_TRUE(Shown(screen->inGameGameplayHUD));
  EXPECT_FALSE(Shown(screen->superChefInGameHUD));
  EXPECT_FALSE(Shown(cityHud)) << "the city map's menu HUD gives way";
  EXPECT_TRUE(Shown(screen->gamePlay));
  EXPECT_TRUE(Shown(flights)) << "collectables in flight come back";
  EXPECT_TRUE(Global::isGamePlayState);
  EXPECT_TRUE(InGameState::isPlayerPlaying);
  EXPECT_FALSE(MenuSystem::isLevelClicked);
  EXPECT_FALSE(engine::Input::multiTouchEnabled());
  EXPECT_EQ(Global::dishBurnTime, Global::normalModeBurnTime);
  EXPECT_EQ(networkPauses, std::vector<bool>{true});
  EXPECT_TRUE(Journaled("last played 3"));
  EXPECT_TRUE(Journaled("missions UpdateUI"));

  // Changing to the pause state is the way out of the level, and it runs the screen's exit.
  host->changeState(StateID::PauseMenuState, true);
  EXPECT_FALSE(screen->enabled());
  EXPECT_FALSE(Global::isGamePlayState);
  EXPECT_TRUE(engine::Input::multiTouchEnabled());
  EXPECT_FALSE(Shown(screen->inGameHUD));
  // The exit switches off the HUD's parent as well, not just the HUD.
  EXPECT_FALSE(screen->inGameHUD->parentObject()->activeSelf());
  EXPECT_FALSE(screen->inGameGameplayHUD->activeSelf());
}

// Both chef modes share one HUD, and its no-burn picture follows the booster flag. The burn time
// depends on the mode: 6 for super-chef and the event's own value for Pelbin.
TEST_F(InGameTest, ChefModesShowTheirOwnHudWithTheNoBurnLook) {
  const struct {
    const char* name;
    bool superChef;
    bool pelbin;
    bool noBurnOn;
    int burnTime;
  } rows[] = {
      {"super-chef, no-burn off", true, false, false, 6},
      {"super-chef, no-burn on", true, false, true, 6},
      {"Pelbin, its own burn time", false, true, false, 9},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TearDown();
    SetUp();
    Global::isSuperChefGameMode = row.superChef;
    Global::isPelbinEventGameMode = row.pelbin;
    Global::isNoBurnBoosterOn = row.noBurnOn;
    // Set in each row, so the 6 expected for super-chef also shows that this mode does not pick up
    // the event's 9.
    Global::pelbinEventModeBurnTime = 9;
    // With both tutorials done a normal level would show the mission button, so it can only be the
    // mode that hides it here.
    Global::set_isMissionOnBoardingDone(true);
    Global::set_isAchievementOnBoardingDone(true);
    Enter();
    EXPECT_TRUE(Shown(screen->superChefInGameHUD));
    EXPECT_FALSE(Shown(screen->inGameGameplayHUD));
    EXPECT_EQ(screen->SuperChefNoBurnIndicatorIMG->sprite(),
              row.noBurnOn ? screen->SuperChefNoBurnOnIndicator : screen->SuperChefNoBurnOffIndicator);
    EXPECT_FALSE(Shown(screen->missionButton)) << "no missions in the chef modes";
    EXPECT_EQ(Global::dishBurnTime, row.burnTime);
    EXPECT_FALSE(Journaled("missions UpdateUI")) << "no tutorial decision or missions refresh";

    host->changeState(StateID::PauseMenuState, true);
    EXPECT_FALSE(Shown(screen->superChefInGameHUD));
  }
}

// Goes through the four combinations of the two flags; one finished tutorial is not enough.
TEST_F(InGameTest, TheMissionButtonWaitsForBothMissionTutorials) {
  const struct {
    bool mission;
    bool achievement;
    bool shown;
  } rows[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(Flag(row.mission) + " " + Flag(row.achievement));
    TearDown();
    SetUp();
    Global::set_isMissionOnBoardingDone(row.mission);
    Global::set_isAchievementOnBoardingDone(row.achievement);
    Enter();
    EXPECT_EQ(Shown(screen->missionButton), row.shown);
  }
}

// Enters the same screen four times while the state around it changes: a challenge, the city map's
// play button, and a seasonal event before and after its pictures arrive. Nothing is rebuilt in
// between, so each entry must also undo what the one before it showed.
TEST_F(InGameTest, ChallengeAndSeasonalLevelsShowTheTicketInPlaceOfTheStars) {
  BuildScene();
  // The ticket is the first child of TicketHUD; the three stars checked below are the first
  // children of StarHUD.
  GameObject* ticket = screen->TicketHUD->transform()->GetChild(0)->gameObject();

  Global::isChallengeEnabled[3] = true;
  Global::isChallangeUnlocked[3] = true;
  Enter();
  EXPECT_TRUE(ticket->activeSelf());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(screen->StarHUD->transform()->GetChild(i)->gameObject()->activeSelf());

  // Entered from the city map's play button: the street's normal levels.
  maps->playButton = true;
  host->changeState(StateID::InGameState, false);
  EXPECT_FALSE(ticket->activeSelf());

  // The play button mark stays on as well; the chosen event brings the ticket back in spite of it.
  events->clicked = 1;
  // Before the event's art is in, each ticket keeps its own picture.
  screen->SeasonalEventTicketGreyName = "GreyTicket_Xmas";
  screen->SeasonalEventTicketName = "GoldTicket_Xmas";
  // Two different pictures, so that a cleared sprite as well as swapped ones would be noticed.
  const engine::SpritePtr ownGrey = engine::Sprite::Placeholder("own grey");
  const engine::SpritePtr ownGold = engine::Sprite::Placeholder("own gold");
  screen->goldTicketDisable->GetComponent<engine::ui::Image>()->set_sprite(ownGrey);
  screen->goldTicketEnable->GetComponent<engine::ui::Image>()->set_sprite(ownGold);
  host->changeState(StateID::InGameState, false);
  EXPECT_TRUE(ticket->activeSelf());
  EXPECT_EQ(screen->goldTicketDisable->GetComponent<engine::ui::Image>()->sprite(), ownGrey);
  EXPECT_EQ(screen->goldTicketEnable->GetComponent<engine::ui::Image>()->sprite(), ownGold);

  // The event now has sprites under the names the screen asks for, and the next entry puts them on
  // the tickets.
  events->eventSprites["GreyTicket_Xmas"] = engine::Sprite::Placeholder("sprite1");
  events->eventSprites["GoldTicket_Xmas"] = engine::Sprite::Placeholder("sprite2");
  screen->SeasonalEventTicketGreyName = "GreyTicket_Xmas";
  screen->SeasonalEventTicketName = "GoldTicket_Xmas";
  host->changeState(StateID::InGameState, false);
  EXPECT_TRUE(ticket->activeSelf());
  EXPECT_EQ(screen->goldTicketDisable->GetComponent<engine::ui::Image>()->sprite(),
            events->eventSprites["GreyTicket_Xmas"]);
  EXPECT_EQ(screen->goldTicketEnable->GetComponent<engine::ui::Image>()->sprite(),
            events->eventSprites["GoldTicket_Xmas"]);
}

// While this popup is open the entry must not swap the HUDs: the level's stays hidden and the
// city's stays in view.
TEST_F(InGameTest, TheOneTimeBoosterPopupKeepsTheMenuHudOnEntry) {
  BuildScene();
  boosters->boostPopup = Child("BoostPopUp", ui);
  Enter();
  EXPECT_FALSE(Shown(screen->inGameHUD)) << "left as it was";
  EXPECT_TRUE(Shown(cityHud));
}

// The offer is still waiting for an answer, so the level must not run on behind it: time stands
// still, and the level map's HUD shows instead of the level's own.
TEST_F(InGameTest, AnExtraTimeOfferStillOpenOnEntryFreezesTheLevelUnderTheMenuHud) {
  for (int street : {3, 24}) {
    SCOPED_TRACE(street);
    TearDown();
    SetUp();
    Global::cityID = street;
    BuildScene();
    boosters->extraTimePopup = Child("ExtraTimePopUp", ui);
    // Entered over the open offer, as the store's way back does.
    host->currentState = screen;
    host->currentStateID = StateID::InGameState;
    Enter();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(Shown(screen->inGameHUD));
    EXPECT_TRUE(Shown(levelMapHud));
    // The festival street also shows the HUD's first child.
    EXPECT_EQ(levelMapHud->transform()->GetChild(0)->gameObject()->activeSelf(), street == 24);
  }
}

// Whether the button shows depends on the street's dessert stock and, on some streets, also on the
// dessert being unlocked. The waffle row shows that an empty stock alone is not enough.
TEST_F(InGameTest, TheRefillPlusButtonShowsWhenTheStreetsDessertRanOut) {
  const struct {
    const char* name;
    int street;
    // A plain function pointer will do, since these rows touch globals only. It runs before the
    // entry, where the button is decided.
    void (*arrange)();
    bool shown;
  } rows[] = {
      {"pasta, stock left", 0, [] {}, false},
      {"pasta, empty", 0, [] { Global::set_SI_2_Count(0); }, true},
      {"breakfast, empty but locked", 7, [] { Global::set_BreakfastDanishPastryCount(0); }, false},
      {"breakfast, empty and unlocked", 7,
       [] {
         Global::set_BreakfastDanishPastryUnlock(1);
         Global::set_BreakfastDanishPastryCount(0);
       },
       true},
      {"waffle has no refill", 8, [] { Global::set_SI_2_Count(0); }, false},
      {"donut, empty and unlocked", 20,
       [] {
         Global::set_DonutStCheesecakeBarsUnlock(1);
         Global::set_DonutStCheesecakeBarsCount(0);
       },
       true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TearDown();
    SetUp();
    Global::cityID = row.street;
    row.arrange();
    Enter();
    EXPECT_EQ(screen->refillSpecialItem2->activeSelf(), row.shown);
  }
}

// Every street's refill button against every dessert stock emptied: with the
// desserts locked, unlocked (saved as 1) and saved as 2; a stock left keeps it hidden.
TEST_F(InGameTest, EachStreetShowsTheRefillButtonForItsOwnDessertAlone) {
  // Sets the desserts' stocks to the same number, so the caller need not know which stock belongs
  // to which street.
  const auto stocks = [](int n) {
    for (void (*set)(const int&) :
         {&Global::set_SI_2_Count, &Global::set_ChocolateTruffleCount, &Global::set_ChurrosCount,
          &Global::set_DonutCount, &Global::set_CookiesCount, &Global::set_AsianPuddingCount,
          &Global::set_BBQKeyLimePieCount, &Global::set_BreakfastDanishPastryCount, &Global::set_CakePopCount,
          &Global::set_BubbleTeaFortuneCookiesCount, &Global::set_FishAndChipsCherryTratCount,
          &Global::set_AlpineBlackForestCakeCount, &Global::set_TapasTresLechesCakeCount,
          &Global::set_TessaractChurrosCount, &Global::set_RamenMochiCount, &Global::set_TacoFlanCount,
          &Global::set_TandoorHalwaCount, &Global::set_DonutStCheesecakeBarsCount})
      set(n);
  };
  // The nine unlock setters, one for each street in the unlocked set.
  const auto unlocks = [](int n) {
    for (void (*set)(const int&) :
         {&Global::set_BreakfastDanishPastryUnlock, &Global::set_CakePopUnlock,
          &Global::set_BubbleTeaFortuneCookiesUnlock, &Global::set_FishAndChipsCherryTratUnlock,
          &Global::set_AlpineBlackForestCakeUnlocked, &Global::set_IsTapasTresLechesCakeUnlock,
          &Global::set_TessaractChurrosUnlocked, &Global::set_RamenMochiUnlock,
          &Global::set_DonutStCheesecakeBarsUnlock})
      set(n);
  };
  // Streets where an empty stock alone shows the button. Streets in neither set, such as 8, 18, 19
  // and 24, must never show it.
  const std::set<int> always = {0, 1, 2, 3, 4, 5, 6, 16, 17};
  const std::set<int> unlocked = {7, 9, 10, 11, 12, 13, 14, 15, 20};
  Enter();
  for (int street : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 24}) {
    SCOPED_TRACE("street " + std::to_string(street));
    Global::cityID = street;
    for (int saved : {0, 1, 2}) {
      for (int stock : {0, 1}) {
        SCOPED_TRACE("unlock " + std::to_string(saved) + ", stock " + std::to_string(stock));
        unlocks(saved);
        stocks(stock);
        // Hidden by hand before each call; otherwise a button left on by the previous combination
        // could pass for a result of this one.
        screen->refillSpecialItem2->SetActive(false);
        screen->EnableRefillPlusButton();
        // Street 7 takes only a saved 1 as unlocked, while the other streets of that set take any
        // value but 0. With a saved 2 and no stock, street 10 shows the button and street 7 does
        // not.
        const bool runOut =
            always.contains(street) || (unlocked.contains(street) && saved != 0 && (street != 7 || saved == 1));
        EXPECT_EQ(screen->refillSpecialItem2->activeSelf(), stock == 0 && runOut);
      }
    }
  }
}

// Street 19 and 20 stand on one side of the limit and street 24 on the other, so a limit moved
// down by one would be noticed.
TEST_F(InGameTest, ClosingTheRefillPopupSwitchesTheDustBinBackOnOnStreetsWithOne) {
  for (int street : {0, 19, 20, 24}) {
    SCOPED_TRACE(street);
    TearDown();
    SetUp();
    Global::cityID = street;
    Enter();
    // Emptied after the entry, so that a dust bin entry can only come from closing the popup.
    journal.clear();
    screen->refillPopup->SetActive(true);
    screen->DisableRefillPopupNotPurchased();
    EXPECT_FALSE(screen->refillPopup->activeSelf());
    // Every street up to the donut street (20) has a dust bin.
    EXPECT_EQ(Journaled("dust bin on"), street <= 20);
  }
}

// Follows the screen's service through its life: found once the scene is built, unmoved by a
// second screen, and gone when the host is destroyed.
TEST_F(InGameTest, TheScreenServesItsLinksWhileItIsTheScenesOne) {
  BuildScene();
  auto* level = engine().FindService<contracts::LevelScreen>();
  // Stops the test if the service is missing, since the lines below read through the pointer.
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->inGameHUD(), screen->inGameHUD.get());
  EXPECT_EQ(level->bgOverlay(), screen->bgOverlay.get());
  EXPECT_EQ(engine().FindService<contracts::LevelScreen>()->gamePlay(), screen->gamePlay.get());
  EXPECT_EQ(engine().FindService<contracts::LevelScreen>()->superChefInGameHUD(), screen->superChefInGameHUD.get());
  EXPECT_EQ(level->goldTicketEnable(), screen->goldTicketEnable.get());
  // This link hands out the Button component, whereas the mission button's link hands out its
  // object.
  EXPECT_EQ(level->pauseButton(), screen->pauseBtn->GetComponent<engine::ui::Button>());
  EXPECT_EQ(level->missionButton(), screen->missionButton.get());
  // The reward flights' parent is the spawner's, while it has one.
  EXPECT_EQ(level->parentObj(), flights);
  // Cleared and set back to show that the link asks the spawner at each call and does not hold on
  // to an earlier answer.
  collectables->parentObj = nullptr;
  EXPECT_EQ(level->parentObj(), nullptr);
  collectables->parentObj = flights->transform();
  EXPECT_EQ(InGameState::instance(), screen);

  // A second level screen in the scene removes itself and takes nothing over.
  engine::Ref<InGameState> second = GameObject::Create("Second")->AddComponent<InGameState>();
  Step(1, kFrame);
  EXPECT_FALSE(second);
  EXPECT_EQ(engine().FindService<contracts::LevelScreen>()->inGameHUD(), screen->inGameHUD.get());

  // The host's focus loss pauses through the link.
  Enter();
  level->OnClickPauseButton();
  EXPECT_EQ(Current(), StateID::PauseMenuState);

  engine::Destroy(hostObject);
  Step(1, kFrame);
  // Looked up again instead of reading through level, which belonged to the screen that has just
  // been destroyed.
  EXPECT_EQ(engine().FindService<contracts::LevelScreen>(), nullptr);
  EXPECT_EQ(InGameState::instance(), nullptr);
}

// The first entry makes the call and sets a started mark. Leaving and coming back must find that
// mark and make no second call.
TEST_F(InGameTest, ThePartnerCallStartsOncePerRunAndOnlyWhenRewardable) {
  auto partner = Add<FakePartner>();
  // The record must be in place before the entry, because it is read when the screen is created.
  // True lets the call through; the next test uses false for the kill switch.
  partner->record = contracts::DailyChallengeLiveOpsData{true};
  // One fake stands behind both contracts, so the journal shows the calls to either in one order.
  Serve<contracts::DailyChallenge, contracts::Partners>(partner);
  engine::LogCapture log;

  Enter();
  EXPECT_EQ(Count("partner call"), 1);
  EXPECT_TRUE(Journaled("partner save true"));
  EXPECT_TRUE(partner->started) << "set before the call";

  host->changeState(StateID::PauseMenuState, true);
  host->changeState(StateID::InGameState, false);
  EXPECT_EQ(Count("partner call"), 1);
  // The log gives the three values the decision rests on: started already, no transaction running,
  // and a level that can be rewarded.
  EXPECT_TRUE(log.Contains(
      "[Daily Challenge] isKGenAPIInitiated - True\n isAnyTransactionInProgress - False\n IsLevelRewardable - True"));
}

// Two ways to get no call. Without a record the hook stays silent; with the kill switch on it
// makes no call either, but says so in the log.
TEST_F(InGameTest, ThePartnersKillSwitchOrAMissingRecordStartsNoCall) {
  auto partner = Add<FakePartner>();
  Serve<contracts::DailyChallenge, contracts::Partners>(partner);
  engine::LogCapture log;

  Enter();  // no record when the screen was created
  EXPECT_FALSE(Journaled("partner call"));
  EXPECT_FALSE(log.Contains("[Daily Challenge]"));

  TearDown();
  SetUp();
  partner = Add<FakePartner>();
  partner->record = contracts::DailyChallengeLiveOpsData{false};
  Serve<contracts::DailyChallenge, contracts::Partners>(partner);
  // A second capture, started after the rebuild, so that the kill switch message can only come
  // from the second entry.
  engine::LogCapture killed;
  Enter();
  EXPECT_FALSE(Journaled("partner call"));
  EXPECT_TRUE(killed.Contains("[Daily Challenge] Kill Switch is enabled for Daily Challenge"));
}

// Two helpers that need a built scene but no entry: the shift of the decoration and the sprite
// lookup with its list of misses.
TEST_F(InGameTest, TheSmallHelpers) {
  BuildScene();
  auto* decoration = Child("Christmas", ui)->transform();
  decoration->set_localPosition({2, 1, 3});
  screen->go_ChristmasDecoration = decoration;
  screen->ChangeCanvasPosition();
  // Only the height changes, by 5: from 1 to 6, with x and z as they were.
  EXPECT_EQ(decoration->localPosition(), (engine::Vector3{2, 6, 3}));

  Game::spriteDict[4]["Grill_0"] = engine::Sprite::Placeholder("sprite3");
  EXPECT_EQ(screen->GetSpriteFromBundle(4, "Grill_0"), Game::spriteDict[4]["Grill_0"]);
  // A miss returns null and adds a message to missingSprites instead of throwing, for an unknown
  // key as well as for an unknown street.
  EXPECT_EQ(screen->GetSpriteFromBundle(4, "Grill_9"), nullptr);
  EXPECT_EQ(screen->GetSpriteFromBundle(31, "Grill_0"), nullptr) << "no such street bundle";
  // The messages stand in the order of the calls and name the key only, so the miss on street 31
  // reads "Grill_0" although street 4 has that key.
  EXPECT_EQ(screen->missingSprites,
            (std::vector<std::string>{"Key <b>Grill_9</b> is not found", "Key <b>Grill_0</b> is not found"}));
  // The sprite table is static and outlives the test, so the entry added here must be removed or
  // later tests would find it.
  Game::spriteDict[4].clear();
}

}  // namespace
}  // namespace ingame_test
