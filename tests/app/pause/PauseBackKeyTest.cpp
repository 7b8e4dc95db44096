// The back key on the pause screen: another feature's popup over the pause
// takes it first and only that popup reacts; the pause's own steps follow;
// the level resumes only when nothing else took the key.

#include "PauseTestSupport.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/Quests.h"
#include "contracts/Settings.h"
#include "contracts/Social.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/events/SuperChef.h"

namespace pause_test {
namespace {

// One rule of the back key: arrange lays a situation over a paused level, and the other fields say
// what must have happened after a single press.
struct BackRow {
  const char* name;
  std::function<void(PauseTest&)> arrange;
  Journal expected;  // what reacted (stand-in calls)
  // Drives three checks at once: the current screen, the isGamePause flag and the time scale.
  // False means that the level is still fully paused.
  bool resumes;
  // Kept apart from resumes because the two do not go together: closing the notification popup
  // taps without resuming, and the last row resumes without a tap.
  int taps;
};

// GoogleTest calls this to print a parameter; without it a failure would show the row's raw bytes.
void PrintTo(const BackRow& row, std::ostream* os) { *os << row.name; }

class PauseBackKeyTest : public PauseTest, public ::testing::WithParamInterface<BackRow> {};

TEST_P(PauseBackKeyTest, TheFirstMatchingRuleTakesTheKey) {
  const BackRow& row = GetParam();
  EnterPause();
  // Arranged after the pause is entered, so the situation cannot change the entry itself. The
  // journal is then cleared, leaving only what the key press causes.
  row.arrange(*this);
  journal.clear();

  pause->OnBack();

  // The level screen's entry is the one journal line a resume adds.
  Journal reacted;
  // The line is left out so that a row lists only the reactions of other features; whether the
  // level resumed is checked through the current screen.
  for (const std::string& e : journal)
    if (e != "enter InGameState") reacted.push_back(e);
  EXPECT_EQ(reacted, row.expected);
  EXPECT_EQ(Current(), row.resumes ? StateID::InGameState : StateID::PauseMenuState);
  EXPECT_EQ(PauseMenuState::isGamePause, !row.resumes);
  EXPECT_EQ(engine::Time::timeScale(), row.resumes ? 1.0f : 0.0f);
  EXPECT_EQ(Taps(), row.taps);
}

const BackRow kBackRows[] = {
    {"back disabled: nothing at all", [](PauseTest&) { MenuSystem::isBackDisabled = true; }, {}, false, 0},
    {"back disabled even over a partner popup",
     [](PauseTest& t) {
       // The popup is ready to take the key, so the empty journal proves that the disabled flag is
       // looked at before any popup.
       MenuSystem::isBackDisabled = true;
       t.partner->takesBack = true;
     },
     {},
     false,
     0},
    {"partner popup", [](PauseTest& t) { t.partner->takesBack = true; }, {"partner back"}, false, 0},
    {"partner popup before the community popup",
     [](PauseTest& t) {
       // Both popups would take the key. A single "partner back" line shows their order and also
       // that the second is not asked to react.
       t.partner->takesBack = true;
       t.discord->takesBack = true;
     },
     {"partner back"},
     false,
     0},
    {"community popup", [](PauseTest& t) { t.discord->takesBack = true; }, {"discord back"}, false, 0},
    {"streak popup", [](PauseTest& t) { t.streak->takesBack = true; }, {"streak back"}, false, 0},
    {"festival popup", [](PauseTest& t) { t.festival->popupShown = true; }, {"festival back"}, false, 0},
    {"festival popup after restart was chosen",
     [](PauseTest& t) {
       // On its own this flag swallows the key silently, as a later row shows. Here the festival
       // popup still reacts, so it must be handled before the flag is checked.
       t.pause->isMenuButtonClicked = true;
       t.festival->popupShown = true;
     },
     {"festival back"},
     false,
     0},
    {"restart or leave already chosen", [](PauseTest& t) { t.pause->isMenuButtonClicked = true; }, {}, false, 0},
    {"quests screen takes no input", [](PauseTest& t) { t.questScreen->inputEnabled = false; }, {}, false, 0},
    {"quests screen animating", [](PauseTest& t) { t.questScreen->animationPlaying = true; }, {}, false, 0},
    {"a quests tutorial step",
     [](PauseTest& t) {
       // The step's name matters, not only that a tutorial plays: the last row has another step
       // playing, and there the level resumes.
       t.tutorial->playing = true;
       t.tutorial->name = "dailyQuestClaim";
     },
     {},
     false,
     0},
    {"notification popup",
     [](PauseTest& t) { t.menu->notificationPopUp->SetActive(true); },
     {},  // closed by the main menu itself (checked below)
     false,
     1},
    {"settings open", [](PauseTest& t) { t.settings->open = true; }, {"settings back"}, false, 0},
    {"quests panel with the unclaimed-quest popup",
     [](PauseTest& t) {
       // Three layers are open here: the panel, the quests screen and the popup inside the panel.
       // One press closes the innermost and leaves the others for later presses.
       t.questPanel->SetActive(true);
       t.questScreen->unclaimed = PauseTest::Child("Unclaimed", t.questPanel);
       t.questScreen->uiActive = true;
     },
     {"close unclaimed"},
     false,
     0},
    {"quests panel with the quests screen open",
     [](PauseTest& t) {
       // Both settings are needed. With uiActive alone, as in the next row, the hidden panel does
       // not hold the key and the level resumes.
       t.questPanel->SetActive(true);
       t.questScreen->uiActive = true;
     },
     {"quests back"},
     false,
     0},
    {"quests screen open but its panel hidden: resume",
     [](PauseTest& t) { t.questScreen->uiActive = true; },
     {},
     true,
     1},
    {"nothing over the pause: resume once with one tap", [](PauseTest&) {}, {}, true, 1},
    // A present event's hold after its popup closed keeps the pause, even
    // while the other event has nothing to hold; an absent one is not asked.
    {"one chef event holds the pause", [](PauseTest& t) { t.superChef->allowsLeaving = false; }, {}, false, 0},
    {"the other chef event holds the pause", [](PauseTest& t) { t.pelbin->allowsLeaving = false; }, {}, false, 0},
    {"an absent chef event's flag is not asked",
     [](PauseTest& t) {
       // The flag below would hold the pause if it were read, as the row before shows. The resume
       // proves that presence is checked first.
       t.pelbin->present = false;
       t.pelbin->allowsLeaving = false;
     },
     {},
     true,
     1},
    {"the super-chef level's restart popup over the pause takes the key",
     [](PauseTest& t) {
       // The popup counts only in its own game mode. The row for an ordinary level sets the same
       // popup without this flag, and there the level resumes.
       Global::isSuperChefGameMode = true;
       t.superChef->shownPopup = contracts::ChefEventPopUp::LevelRestart;
     },
     {},
     false,
     0},
    {"the bakery level's quit popup over the pause takes the key",
     [](PauseTest& t) {
       // The same rule for the other chef event, with its own mode flag and a quit popup in place
       // of the restart one.
       Global::isPelbinEventGameMode = true;
       t.pelbin->shownPopup = contracts::ChefEventPopUp::LevelQuit;
     },
     {},
     false,
     0},
    {"another event's popup does not hold an ordinary level's pause",
     [](PauseTest& t) { t.superChef->shownPopup = contracts::ChefEventPopUp::LevelRestart; },
     {},
     true,
     1},
    {"neither chef event allows leaving",
     [](PauseTest& t) {
       t.superChef->allowsLeaving = false;
       t.pelbin->allowsLeaving = false;
     },
     {},
     false,
     0},
    {"neither allows leaving but a tutorial step plays: resume without the tap",
     [](PauseTest& t) {
       t.superChef->allowsLeaving = false;
       t.pelbin->allowsLeaving = false;
       // A playing step lifts the hold that both events place on the pause. The level then resumes
       // by a path that gives no tap, hence true with 0.
       t.tutorial->playing = true;
       t.tutorial->name = "tapOnPizzaBase";
     },
     {},
     true,
     0},
};

INSTANTIATE_TEST_SUITE_P(Rules, PauseBackKeyTest, ::testing::ValuesIn(kBackRows),
                         [](const ::testing::TestParamInfo<BackRow>& param) {
                           std::string name;
                           // Test names may hold only letters, digits and underscores, so every
                           // other character becomes an underscore: "back disabled: nothing at
                           // all" turns into "back_disabled__nothing_at_all". Row names must stay
                           // different after this change. The cast is needed because isalnum is
                           // undefined for negative char values.
                           for (const char* c = param.param.name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

TEST_F(PauseTest, BackOverTheNotificationPopupClosesOnlyThatPopup) {
  EnterPause();
  menu->notificationPopUp->SetActive(true);
  pause->OnBack();
  // The table row for this popup can only show a tap and an empty journal, since closing it
  // journals nothing. The popup's own state is therefore checked here.
  EXPECT_FALSE(menu->notificationPopUp->activeSelf());
  EXPECT_EQ(Current(), StateID::PauseMenuState);
}

TEST_F(PauseTest, TheEscapeKeyIsReadOncePerFrameOnlyWhileThePauseIsCurrent) {
  // The popup is made ready before the first press, so the silence that follows means the key was
  // not read, not that nobody wanted it.
  partner->takesBack = true;
  PressBack();
  EXPECT_FALSE(Journaled("partner back"));  // not current: the component is off

  EnterPause();
  PressBack();
  // Exactly one line, so a single press is not handled twice in its frame.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "partner back"), 1);

  // With the popup out of the way, the next press falls through to the resume.
  partner->takesBack = false;
  PressBack();
  EXPECT_EQ(Current(), StateID::InGameState);
  EXPECT_EQ(Taps(), 1);
}

TEST_F(PauseTest, WithoutAnyOtherFeatureInTheSceneBackResumes) {
  // The instances of RemoveService share one member pointer type, which is what allows a plain
  // loop over this braced list.
  for (auto remove :
       {&engine::Engine::RemoveService<contracts::DailyChallenge>, &engine::Engine::RemoveService<contracts::Social>,
        &engine::Engine::RemoveService<contracts::StreakEvent>, &engine::Engine::RemoveService<contracts::Festival>,
        &engine::Engine::RemoveService<contracts::Quests>, &engine::Engine::RemoveService<contracts::Settings>,
        &engine::Engine::RemoveService<contracts::SuperChef>, &engine::Engine::RemoveService<contracts::PelbinEvent>,
        &engine::Engine::RemoveService<contracts::Tutorial>})
    (engine().*remove)();
  // Entered after the services are gone, so entering the pause is also run without them, not just
  // the key.
  EnterPause();
  pause->OnBack();
  EXPECT_EQ(Current(), StateID::InGameState);
  EXPECT_EQ(Taps(), 1);
}

}  // namespace
}  // namespace pause_test
