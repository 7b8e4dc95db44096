// The back key on the level screen closes the topmost popup it knows, in a
// fixed order, and only then pauses; the pause and mission buttons.

#include <gtest/gtest.h>

#include <functional>

#include "InGameTestSupport.h"
#include "contracts/ExtraTimeBooster.h"
#include "contracts/events/SuperChef.h"

namespace ingame_test {
namespace {

// One case of a back-key table. The loops run arrange once the level screen is entered and empty
// the journal afterwards, so nothing written while arranging can satisfy entry.
struct BackRow {
  const char* name;
  // Captures nothing in these tables: the fixture comes in as the argument, so a row reaches the
  // objects of the engine built for that row.
  std::function<void(InGameTest&)> arrange;
  // The journal entry the key leads to; empty when it only changes objects.
  const char* entry;
  // Compared for equality with "the current screen is PauseMenuState", so a row with false also
  // fails if the level pauses by mistake.
  bool pauses;
  // May be null for a row that has nothing more to assert; the loops test it before the call.
  std::function<void(InGameTest&)> check;
};

// Creates an active object under the canvas and hands it back through slot. The rows pass a local
// raw pointer and then copy it into the fake's engine::Ref field.
void Open(GameObject*& slot, InGameTest& t, const char* name) {
  slot = InGameTest::Child(name, t.ui);
  slot->SetActive(true);
}

TEST_F(InGameTest, BackClosesTheTopmostPopupFirst) {
  // Each row opens one popup and, where it matters, the ones below it in the
  // chain too: only the first is closed and the level does not pause.
  const BackRow rows[] = {
      {"main menu notification",
       [](InGameTest& t) {
         // The refill popup is also open but comes later in the chain. It must still be active
         // after the key, which shows that one press closes one popup.
         t.menu->notificationPopUp->SetActive(true);
         t.screen->refillPopup->SetActive(true);
       },
       "", false,
       [](InGameTest& t) {
         EXPECT_FALSE(t.menu->notificationPopUp->activeSelf());
         EXPECT_TRUE(t.screen->refillPopup->activeSelf());
       }},
      {"main menu text popup",
       [](InGameTest& t) {
         // A text and a stopped clock are set up first, so the check can see that closing this
         // popup also empties the text and sets the time scale back to 1.
         t.menu->textPopUp->SetActive(true);
         t.menu->popupText->set_text("Not enough gems");
         engine::Time::set_timeScale(0.0f);
       },
       "", false,
       [](InGameTest& t) {
         EXPECT_FALSE(t.menu->textPopUp->activeSelf());
         EXPECT_EQ(t.menu->popupText->text(), "");
         EXPECT_EQ(engine::Time::timeScale(), 1.0f);
       }},
      {"mini store without an extra-time offer in the scene",
       [](InGameTest& t) {
         // Takes the whole extra-time service away, which is a different case from a served
         // booster whose popup is null. Without the service the mini store closes; with a null
         // popup, the last row of the next test expects a pause instead.
         t.Engine().RemoveService<contracts::ExtraTimeBooster>();
         t.miniStore->shown = true;
         engine::Time::set_timeScale(0.0f);
       },
       "close mini store true", false, [](InGameTest&) { EXPECT_EQ(engine::Time::timeScale(), 1.0f); }},
      {"mini store over the extra-time offer",
       [](InGameTest& t) {
         // Both are open here. The store must be the one that closes, and the journal must hold no
         // line for the extra-time popup beneath it.
         t.miniStore->shown = true;
         GameObject* popup = nullptr;
         Open(popup, t, "ExtraTime");
         t.boosters->extraTimePopup = popup;
       },
       "close mini store true", false, [](InGameTest& t) { EXPECT_FALSE(t.Journaled("close extra-time popup")); }},
      {"limited-time deal",
       [](InGameTest& t) {
         // The deal is only a flag on the fake, while the booster popup below it is a real object,
         // so the expected line tells which of the two the key chose.
         t.boosters->ltdShown = true;
         GameObject* popup = nullptr;
         Open(popup, t, "Boost");
         t.boosters->boostPopup = popup;
       },
       "close deal", false, nullptr},
      {"one-time booster",
       [](InGameTest& t) {
         GameObject* popup = nullptr;
         Open(popup, t, "Boost");
         t.boosters->boostPopup = popup;
         // Reusing the local is fine because boostPopup already holds the first object; Open only
         // makes the local point to a new one.
         Open(popup, t, "ExtraTime");
         t.boosters->extraTimePopup = popup;
       },
       "close booster popup", false, nullptr},
      {"extra-time offer",
       [](InGameTest& t) {
         GameObject* popup = nullptr;
         Open(popup, t, "ExtraTime");
         t.boosters->extraTimePopup = popup;
         // The league offer is the next link down, so this row fixes the order between the two
         // extra-time offers.
         Open(popup, t, "League");
         t.events->leaguePopup = popup;
       },
       "close extra-time popup", false, nullptr},
      {"league extra-time offer",
       [](InGameTest& t) {
         GameObject* popup = nullptr;
         Open(popup, t, "League");
         t.events->leaguePopup = popup;
         Open(popup, t, "LeagueQuit");
         t.events->leagueQuitPopup = popup;
       },
       "close league offer", false, nullptr},
      {"league quit confirmation",
       [](InGameTest& t) {
         GameObject* popup = nullptr;
         Open(popup, t, "LeagueQuit");
         t.events->leagueQuitPopup = popup;
         // The refill popup closes by being deactivated, not by a call to a fake, so the check
         // reads its active flag to see that it was left alone.
         t.screen->refillPopup->SetActive(true);
       },
       "close league quit", false, [](InGameTest& t) { EXPECT_TRUE(t.screen->refillPopup->activeSelf()); }},
      {"refill popup", [](InGameTest& t) { t.screen->refillPopup->SetActive(true); }, "dust bin on", false,
       [](InGameTest& t) { EXPECT_FALSE(t.screen->refillPopup->activeSelf()); }},
      {"nothing open", [](InGameTest&) {}, "enter PauseMenuState", true, [](InGameTest& t) { EXPECT_EQ(t.Taps(), 1); }},
  };
  // Each row runs on its own engine and scene, so a popup opened by one row cannot hide a popup of
  // the next.
  for (const BackRow& row : rows) {
    SCOPED_TRACE(row.name);
    // gtest has already run SetUp before the body, so the row first tears that down and then
    // builds again. The last row's set-up is torn down by gtest itself.
    TearDown();
    SetUp();
    Enter();
    row.arrange(*this);
    // Entering the screen writes lines of its own; clearing here leaves only what the key causes.
    journal.clear();
    screen->OnBack();
    // Tests the first character, so an empty entry skips the journal check. The pointer itself
    // must not be null.
    if (*row.entry) {
      EXPECT_TRUE(Journaled(row.entry)) << ::testing::PrintToString(journal);
    }
    EXPECT_EQ(Current() == StateID::PauseMenuState, row.pauses);
    if (row.check) row.check(*this);
  }
}

// The opposite side of the chain: no popup needs closing in most rows, yet something else decides
// whether the key may pause. Rows that expect PauseMenuState mark where such a hold ends.
TEST_F(InGameTest, BackDoesNotPauseWhileSomethingElseHoldsTheLevel) {
  const BackRow rows[] = {
      {"the demo level", [](InGameTest&) { engine::PlayerPrefs::SetInt("OpenDemoLevel", 1); }, "", false, nullptr},
      {"a partner popup takes the key", [](InGameTest& t) { t.partnerViews->takesBack = true; }, "partner back", false,
       nullptr},
      {"the goal popup's overlay is up", [](InGameTest& t) { t.screen->bgOverlay->SetActive(true); }, "", false,
       nullptr},
      {"the level has started its result",
       [](InGameTest& t) {
         // The session sits on an object of its own under the canvas and is not handed to the
         // screen, whose gameManager field keeps pointing to a plain object.
         GameManager* session = InGameTest::Child("Session", t.ui)->AddComponent<GameManager>();
         session->isInterruptable = false;
       },
       "", false, nullptr},
      {"a chef event just closed a popup",
       [](InGameTest& t) {
         // Puts a super-chef master in place of the default link, then makes it refuse the pause.
         t.AddSuperChef();
         t.superChef->allowsPause = false;
       },
       "", false, nullptr},
      {"the other chef event allows it",
       [](InGameTest& t) {
         // The same refusal as in the row above, but the second chef event is present and allows
         // the pause by default. The expected pause shows that one refusal does not decide alone.
         t.AddSuperChef();
         t.superChef->allowsPause = false;
         t.AddPelbin();
       },
       "enter PauseMenuState", true, nullptr},
      {"a festival popup takes the key", [](InGameTest& t) { t.festivalUi->takesBack = true; }, "festival back", false,
       nullptr},
      {"the curtain is moving", [](InGameTest&) { MenuSystem::isBackDisabled = true; }, "", false, nullptr},
      {"a skippable tutorial step takes it as a tap",
       [](InGameTest& t) {
         // The key must not open the pause here; it has to show up as Global::isTapped, the way a
         // touch on the screen would.
         t.tutorial->playing = true;
         t.tutorial->skippable = true;
       },
       "", false, [](InGameTest&) { EXPECT_TRUE(Global::isTapped); }},
      {"a tutorial step that cannot be skipped refuses the pause",
       [](InGameTest& t) {
         // skippable stays false, so no tap may be reported and no pause may follow. The open
         // refill popup shows that the popup chain still runs during such a step.
         t.tutorial->playing = true;
         t.screen->refillPopup->SetActive(true);
       },
       "", false,
       [](InGameTest& t) {
         EXPECT_FALSE(Global::isTapped);
         EXPECT_FALSE(t.screen->refillPopup->activeSelf()) << "popups still close under it";
       }},
      {"a lesson held with none of its steps shown leaves the pause to the player",
       [](InGameTest& t) {
         t.tutorial->playing = true;
         t.tutorial->skippable = true;
         // Differs from the skippable row only in the step number. With defaultID no step counts
         // as shown, so the key is not turned into a tap and the pause opens.
         t.tutorial->current = static_cast<int>(InGameBoardingIDs::defaultID);
       },
       "enter PauseMenuState", true, [](InGameTest&) { EXPECT_FALSE(Global::isTapped); }},
      {"the mini store is open but the extra-time offer is not", [](InGameTest& t) { t.miniStore->shown = true; },
       "enter PauseMenuState", true, [](InGameTest& t) { EXPECT_FALSE(t.Journaled("close mini store true")); }},
  };
  // The order matters as in the first table: fresh engine, enter, arrange, clear, press. Arranging
  // before Enter would fail, since the scene's objects do not exist yet.
  for (const BackRow& row : rows) {
    SCOPED_TRACE(row.name);
    TearDown();
    SetUp();
    Enter();
    row.arrange(*this);
    journal.clear();
    screen->OnBack();
    if (*row.entry) {
      EXPECT_TRUE(Journaled(row.entry)) << ::testing::PrintToString(journal);
    }
    EXPECT_EQ(Current() == StateID::PauseMenuState, row.pauses);
    if (row.check) row.check(*this);
  }
}

// A disabled back key stops the pause in the table above, yet this one tutorial step must still
// get through it.
TEST_F(InGameTest, TheResultHandStepFinishesEvenBehindTheCurtain) {
  Enter();
  tutorial->playing = true;
  tutorial->current = static_cast<int>(InGameBoardingIDs::LevelResultHandOnBoarding);
  MenuSystem::isBackDisabled = true;
  journal.clear();
  screen->OnBack();
  // Compares the whole journal, so any second line would fail the test. The fake only records the
  // exit, which is why the current screen is still the level.
  EXPECT_EQ(journal, Journal{"result exit"});
  EXPECT_EQ(Current(), StateID::InGameState);
}

// Drives the key through the input feed and real frames instead of calling OnBack, so it also
// covers when the component is enabled and reads input.
TEST_F(InGameTest, TheBackKeyIsReadOnlyWhileTheScreenIsCurrent) {
  BuildScene();
  PressBack();  // before the host enters the screen: the component is off
  EXPECT_FALSE(screen->started());
  EnterAndStart();
  PressBack();
  EXPECT_EQ(Current(), StateID::InGameState) << "the goal popup's overlay is up";
  // Nothing in this test plays the goal popup to its end, so the overlay is lowered by hand before
  // the press that should pause.
  screen->bgOverlay->SetActive(false);
  PressBack();
  EXPECT_EQ(Current(), StateID::PauseMenuState);
  EXPECT_EQ(screen->enabled(), false) << "left on the switch";
  EXPECT_EQ(screen->backID, StateID::NullStateID);
  // others[0] is the pause screen because BuildScene adds PauseMenuState first. Its backID must
  // name the level, while the level's own stays NullStateID.
  EXPECT_EQ(others[0]->backID, StateID::InGameState) << "the pause returns to the level";
}

// Calls the button's handler directly, so the refusal has to come from the handler and not from a
// button that is not interactable.
TEST_F(InGameTest, ThePauseButtonIsRefusedWhileAChefPurchaseOfferOrTutorialIsUp) {
  const struct {
    const char* name;
    std::function<void(InGameTest&)> arrange;
  } rows[] = {
      {"super-chef extra-life purchase",
       [](InGameTest& t) {
         // This fake answers with a popup object and has no journal. Serving it replaces the
         // default super-chef link for this row only, as the next row starts on a new engine.
         auto popup = std::make_shared<FakeSuperChefPopup>();
         popup->extraLifePopup = InGameTest::Child("ExtraLife", t.ui);
         t.Serve<contracts::SuperChef>(popup);
       }},
      {"extra-time offer", [](InGameTest& t) { t.boosters->extraTimePopup = InGameTest::Child("ExtraTime", t.ui); }},
      {"tutorial step", [](InGameTest& t) { t.tutorial->playing = true; }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TearDown();
    SetUp();
    Enter();
    row.arrange(*this);
    screen->OnClickPauseButton();
    EXPECT_EQ(Current(), StateID::InGameState);
    // A refused click must not play the tap sound either, so the refusal has to come before the
    // sound.
    EXPECT_EQ(Taps(), 0);
  }
}

// One flag, opens, drives four expectations: the screen, the refusal sound, the recorded source
// screen and the first-time flag. A refused click must leave the last two untouched.
TEST_F(InGameTest, TheMissionButtonOpensTheMissionsOnlyOutsideUnrelatedTutorialSteps) {
  const struct {
    const char* name;
    bool playing;
    // A catalogue name, which FakeTutorial turns into a step number when the screen asks for the
    // current step.
    const char* step;
    bool opens;
  } rows[] = {
      {"no tutorial", false, "", true},
      {"an unrelated step", true, "dailyQuestClaim", false},
      {"the names are matched exactly", true, "achievementTapOnMissionBtn", false},
      // A level that marks a lesson as playing and never shows a step of it
      // (a save without the first lessons' marks) leaves the button to the player.
      {"a lesson held with none of its steps shown", true, "defaultID", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TearDown();
    SetUp();
    // Has to follow SetUp, which resets the Global values, and is in place before Enter so the
    // screen is entered with missions switched on.
    Global::set_shouldActivateQuestForPlayer(true);
    // Starts as true so that both results can be seen: opening the missions clears it, a refusal
    // leaves it true.
    Global::questFTUE = true;
    Enter();
    tutorial->playing = row.playing;
    tutorial->name = row.step;
    screen->OnClickMissionButton();
    EXPECT_EQ(Current() == StateID::AchievementState, row.opens);
    // The disabled-tap sound is expected exactly once on refusal and not at all when the missions
    // open.
    EXPECT_EQ(Plays(SoundState::SFX_BUTTON_TAP_DISABLE), row.opens ? 0 : 1);
    EXPECT_EQ(Global::questSourceScreen == std::optional<std::string>("InGame"), row.opens);
    EXPECT_EQ(Global::questFTUE, !row.opens);
  }
}

}  // namespace
}  // namespace ingame_test
