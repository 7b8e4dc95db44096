/*
 * Checks when the main menu asks the player for a rating and how the popup is closed again. Each
 * test sets the player level and the fake's answers, runs CheckForRateUsPopUp, and then looks at
 * the popup, the HUD, the static due flag and the journal. The first popup depends on the player
 * level; showing it turns on tracking, and from then on the number of levels played decides.
 * Closing the popup between checks matters, because it brings the HUD back and lets the next check
 * start from a hidden popup.
 */
#include "MainMenuTestSupport.h"
#include "contracts/Contract.h"
#include "contracts/Social.h"

namespace mainmenu_test {
namespace {

class MainMenuRateUsTest : public MainMenuTest {
 protected:
  bool PopupShown() const { return Shown(menu->rateUspopup); }
  bool HudShown() const { return Shown(menu->menuHUD); }
  // One check, then the player closes whatever showed.
  bool CheckShows() {
    // Returns whether this check brought the popup up, and leaves it closed either way, so calls
    // can follow one another in a loop.
    menu->CheckForRateUsPopUp();
    const bool shown = PopupShown();
    if (shown) menu->DisableRateUsPopup();
    return shown;
  }
};

TEST_F(MainMenuRateUsTest, FirstDueAtTheRequiredLevelThenEveryThreeLevelsPlayed) {
  // requiredXP 5, levelsPlayed 3.
  PlayerExperience::set_PL(4);
  // Level 4 is below the required 5, so nothing shows and level tracking must stay off.
  EXPECT_FALSE(CheckShows());
  EXPECT_FALSE(rateUs->tracking);

  // Level 6 has passed 5 without a check at exactly 5, which shows that the level is a minimum and
  // need not be met exactly.
  PlayerExperience::set_PL(6);
  menu->CheckForRateUsPopUp();
  EXPECT_TRUE(PopupShown());
  EXPECT_TRUE(rateUsRoot->activeSelf());
  EXPECT_FALSE(HudShown());
  EXPECT_FALSE(menu->menuHUD->parentObject()->activeSelf());
  EXPECT_TRUE(rateUs->tracking);
  EXPECT_FALSE(MainMenuState::shouldrateuspopupShown);
  ASSERT_TRUE(menu->DisableRateUsPopup());
  EXPECT_TRUE(HudShown());
  EXPECT_FALSE(rateUsRoot->activeSelf());

  // The player level is still 6, yet nothing shows: with tracking on, only the levels played
  // count, and 0, 1 and 2 are below 3.
  for (int played : {0, 1, 2}) {
    rateUs->levelsPlayed = played;
    EXPECT_FALSE(CheckShows()) << played << " levels played";
  }
  rateUs->levelsPlayed = 3;
  EXPECT_TRUE(CheckShows());
  EXPECT_EQ(rateUs->levelsPlayed, 0) << "the count starts again";
  rateUs->levelsPlayed = 2;
  EXPECT_FALSE(CheckShows());
  rateUs->levelsPlayed = 3;
  EXPECT_TRUE(CheckShows());
}

TEST_F(MainMenuRateUsTest, ADuePopupHeldBackByATutorialShowsAtALaterCheck) {
  PlayerExperience::set_PL(5);
  tutorial->playing = true;
  menu->CheckForRateUsPopUp();
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(HudShown());
  // The flag is what carries the popup over: it stays set while the tutorial blocks the display,
  // and the check after the tutorial shows the popup. The platform review is held back in the same
  // way.
  EXPECT_TRUE(MainMenuState::shouldrateuspopupShown);
  EXPECT_FALSE(Journaled("native review"));

  tutorial->playing = false;
  menu->CheckForRateUsPopUp();
  EXPECT_TRUE(PopupShown());
  EXPECT_TRUE(Journaled("native review"));
}

TEST_F(MainMenuRateUsTest, TheNewRatingFlowOrASwitchedOffFeatureNeverMakesItDue) {
  // Level, tracking and levels played all satisfy the conditions for a popup, so in each row below
  // only the one value that differs can be what prevents it.
  PlayerExperience::set_PL(20);
  rateUs->tracking = true;
  rateUs->levelsPlayed = 10;
  struct Row {
    const char* name;
    int variant;
    bool newRatingShown;
    bool enabled;
    bool linked;
  };
  for (const Row& row : {Row{"no-reward variant", 1, false, true, true}, Row{"reward variant", 2, false, true, true},
                         Row{"new rating popup already shown", 0, true, true, true},
                         Row{"feature off", 0, false, false, true}, Row{"no configuration", 0, false, true, false}}) {
    SCOPED_TRACE(row.name);
    swrve->variant = row.variant;
    Global::set_IsNewRatingPopUpShown(row.newRatingShown);
    rateUs->data.enableFeature = row.enabled;
    // Without the rate-us configuration the social features keep only the platform review.
    struct ReviewOnly : contracts::Social, Recorder {
      // Overrides nothing but the review, so the contract's own defaults answer every question
      // about the rate-us configuration.
      void CoTryShow(engine::Behaviour* /*host*/) override { Write("native review"); }
    };
    // Set again in every row, because a registration lasts into the next one.
    if (row.linked)
      engine().SetService<contracts::Social>(rateUs);
    else
      engine().SetService<contracts::Social>(Add<ReviewOnly>());

    // Without this, the review entry of an earlier row would satisfy the check below.
    journal.clear();
    EXPECT_FALSE(CheckShows());
    EXPECT_FALSE(MainMenuState::shouldrateuspopupShown);
    EXPECT_TRUE(Journaled("native review")) << "the platform review decides for itself";
  }
}

TEST_F(MainMenuRateUsTest, ACheckLogsItsThirteenStatesInOrder) {
  PlayerExperience::set_PL(5);
  engine::LogCapture log;
  menu->CheckForRateUsPopUp();
  std::vector<std::string> lines;
  for (const auto& m : log.messages())
    if (m.text.rfind("[Rate Us]", 0) == 0) lines.push_back(m.text);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "[Rate Us] Checking state");
  EXPECT_EQ(lines.back(), "[Rate Us] End of checking states");
  EXPECT_TRUE(
      log.Contains("[Rate Us] Checking state 2.1 - Current PL - 5 and required xp - 5 and can track levels - False"));
  EXPECT_TRUE(log.Contains("[Rate Us] Checking state 2.2 - Levels Played - 0 and required levels - 3"));
  // The numbered states passed, in order: the level reached (3, 4), not the levels counted (5, 6).
  std::vector<std::string> numbered;
  // Keeps only the bare state numbers. Lines that carry values, such as state 2.1 with the player
  // level, contain " - " and are left out, and the opening and closing lines do not match the
  // prefix with its trailing space.
  for (const std::string& line : lines)
    if (line.rfind("[Rate Us] Checking state ", 0) == 0 && line.find(" - ") == std::string::npos)
      numbered.push_back(line.substr(std::string("[Rate Us] Checking state ").size()));
  EXPECT_EQ(numbered, (std::vector<std::string>{"1", "2", "3", "4", "7", "8", "9", "10", "11", "12", "13"}));

  // Dropping the first pass's lines ensures that the states found below come from the second
  // check, which takes the other branch: tracking is now on and 3 levels have been played.
  log.Clear();
  menu->DisableRateUsPopup();
  rateUs->levelsPlayed = 3;
  menu->CheckForRateUsPopUp();
  EXPECT_TRUE(log.Contains("<color=green>Rate Us Triggered on Level Result"));
  for (int n : {5, 6, 8, 9, 10, 11, 12, 13})
    EXPECT_TRUE(log.Contains("[Rate Us] Checking state " + std::to_string(n))) << n;
}

// --- Closers -------------------------------------------------------------------------------------------

TEST_F(MainMenuRateUsTest, ClosersReportWhetherThereWasAPopupToClose) {
  // Hidden popup.
  menu->menuHUD->SetActive(false);
  // The HUD was hidden by hand beforehand, so its staying hidden proves that these two closers
  // change nothing when there is no visible popup.
  EXPECT_FALSE(menu->DisableRateUsPopup());
  EXPECT_FALSE(menu->DisableRateUsPopupAlone());
  EXPECT_FALSE(HudShown());
  // The parent-canvas closer acts on a hidden popup too and brings the HUD back.
  EXPECT_TRUE(menu->DisableRateUsParentCanvas());
  EXPECT_TRUE(HudShown());
  EXPECT_FALSE(rateUsRoot->activeSelf());

  // Shown popup: closing it alone leaves its canvas and the HUD as they are.
  rateUsRoot->SetActive(true);
  // Both the canvas and the popup have to be switched on here, as both start hidden and the popup
  // is visible only with the two together.
  menu->rateUspopup->SetActive(true);
  menu->menuHUD->SetActive(false);
  EXPECT_TRUE(menu->DisableRateUsPopupAlone());
  EXPECT_FALSE(menu->rateUspopup->activeSelf());
  EXPECT_TRUE(rateUsRoot->activeSelf());
  EXPECT_FALSE(HudShown());

  // No popup at all.
  menu->rateUspopup = nullptr;
  // With no popup assigned, all three closers report false, including the parent-canvas one that
  // accepted a hidden popup above.
  EXPECT_FALSE(menu->DisableRateUsPopup());
  EXPECT_FALSE(menu->DisableRateUsParentCanvas());
  EXPECT_FALSE(menu->DisableRateUsPopupAlone());
}

// The HUD used to be hidden with nothing shown in its place, for good.
TEST_F(MainMenuRateUsTest, WithoutAPopupTheHudStaysAndThePopupStaysDue) {
  menu->rateUspopup = nullptr;
  // Level 5 makes the popup due, so the check gets as far as showing it. The HUD may be hidden
  // only if there is a popup to take its place, and the due flag must survive for a later check.
  PlayerExperience::set_PL(5);
  menu->CheckForRateUsPopUp();
  EXPECT_TRUE(HudShown());
  EXPECT_TRUE(MainMenuState::shouldrateuspopupShown);
}

}  // namespace
}  // namespace mainmenu_test
