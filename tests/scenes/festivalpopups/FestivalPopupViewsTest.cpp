// The festival's notice and pass popups as the view manager makes them from
// their templates: the phase-over title, callbacks run once and in their
// popup's order, the back key closing each as its own button does, the
// fridge's cards, the purchase popup's tutorial step, labels that fit in
// every language; with TARVELLO_SHOTS_DIR set, each popup is also written
// there at a desktop's and a phone's shape.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "contracts/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "events/festival/popups/FestivalPopupViews.h"
#include "events/festival/ui/RvfUiManager.h"
#include "scenes/festivalpopups/FestivalPopupTemplates.h"
#include "support/ViewTestSupport.h"

namespace {

namespace rvf = Corvane::Tarvello::RuvaneFestival::Ui;
using S = rvf::FestivalViewSlot;

struct TutorialSteps : contracts::Tutorial {
  bool playing = false;
  std::vector<int> shown;
  bool onBoardingPlaying() override { return playing; }
  void DisplayInGameOnBoarding(InGameBoardingIDs id) override { shown.push_back(static_cast<int>(id)); }
};

class FestivalPopupViewsTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    engine().SetStandIn<contracts::Tutorial>(tutorial_);
    festivalpopups::RegisterFestivalPopupTemplates();
  }
  void TearDown() override {
    rvf::GoldenFridgeInfoScreen::fridgeRewards = nullptr;
    ViewTest::TearDown();
  }
  static rvf::RvfUiManager& Views() { return rvf::RvfDependencies::RvfUiManager(); }
  // The view's button of that name, pressed as the player's tap would.
  static bool Press(rvf::FestivalView* view, const char* button) {
    // Inactive objects are searched too and the first match wins. The click listeners are invoked
    // directly, so true means the button was found, not that it was visible. False means the view
    // has no button of that name.
    for (engine::ui::Button* b : view->gameObject()->GetComponentsInChildren<engine::ui::Button>(true))
      if (b->gameObject()->name() == button) {
        b->onClick.Invoke();
        return true;
      }
    return false;
  }

  std::shared_ptr<TutorialSteps> tutorial_ = std::make_shared<TutorialSteps>();
};

// The phase is passed counting from 0 and titled counting from 1: 3 gives PHASE 4, 0 gives PHASE
// 1. The view is reused between openings, so each opening has to replace both the title and the
// callback of the one before.
TEST_F(FestivalPopupViewsTest, ThePhaseOverPopupIsTitledForItsPhaseAndRunsItsCallbackForThatOpeningOnly) {
  std::vector<std::string> heard;
  Views().OpenEventOverScreen(3, [&heard] { heard.push_back("back to the city map"); });
  auto* over = Views().ViewAs<rvf::EventOver>(S::eventOver);
  ASSERT_NE(over, nullptr) << "the phase-over slot holds the popup's own view";
  ASSERT_TRUE(over->IsOpen());
  EXPECT_EQ(over->txtTitle->text(), "PHASE 4 ENDED");
  ASSERT_TRUE(Press(over, "ContinueButton"));
  EXPECT_FALSE(over->IsOpen());
  EXPECT_EQ(heard, std::vector<std::string>{"back to the city map"});

  Views().OpenEventOverScreen(0, nullptr);
  EXPECT_EQ(over->txtTitle->text(), "PHASE 1 ENDED") << "the same view, titled again";
  over->OnCloseButtonTap();
  EXPECT_EQ(heard.size(), 1u) << "reopened without a callback: closing runs none";

  // The language changes while the popup is closed, and the next opening must write the title in
  // the new one.
  viewtest::SelectLanguage("German");
  Views().OpenEventOverScreen(1, nullptr);
  EXPECT_EQ(over->txtTitle->text(), "PHASE 2 BEENDET");
}

TEST_F(FestivalPopupViewsTest, TheBackKeyClosesEachPopupAsItsOwnButtonDoes) {
  const struct {
    S slot;
    const char* what;
    // A plain function pointer, so the lambdas in the table can capture nothing; the vector to
    // write to comes in as an argument instead.
    bool (*open)(std::vector<std::string>&);
    // What closing must have run, in order; empty for the popups that are opened without a
    // callback.
    std::vector<std::string> heard;
  } rows[] = {
      {S::eventComplete,
       "phase complete",
       [](std::vector<std::string>& h) {
         Views().OpenEventCompletedScreen([&h] { h.push_back("queue again"); });
         return true;
       },
       {"queue again"}},
      {S::eventEnded,
       "event ended",
       [](std::vector<std::string>& h) {
         Views().OpenEventEndScreenPopup([&h] { h.push_back("timings checked"); });
         return true;
       },
       {"timings checked"}},
      {S::eventOver,
       "phase over",
       [](std::vector<std::string>& h) {
         Views().OpenEventOverScreen(2, [&h] { h.push_back("back to the city map"); });
         return true;
       },
       {"back to the city map"}},
      {S::announcement,
       "unlock announcement",
       [](std::vector<std::string>&) {
         Views().OpenAnnouncementScreenPopup();
         return true;
       },
       {}},
      {S::keyInfoScreen,
       "key information",
       [](std::vector<std::string>&) {
         Views().OpenKeyInfoPopup();
         return true;
       },
       {}},
      {S::goldenFridgeInfoScreen,
       "fridge information",
       [](std::vector<std::string>&) {
         Views().OpenGoldenFridgeInfoPopup();
         return true;
       },
       {}},
  };
  for (const auto& row : rows) {
    // The popup's callback keeps a reference to this vector, so it is declared before the opening
    // and outlives the close. A new one for each row keeps the rows' results apart.
    std::vector<std::string> heard;
    row.open(heard);
    ASSERT_TRUE(Views().IsOpen(row.slot)) << row.what;
    EXPECT_TRUE(Views().OnBack()) << row.what;
    EXPECT_FALSE(Views().IsOpen(row.slot)) << row.what;
    // Comparing whole vectors catches a callback that ran twice as well as one that never ran.
    EXPECT_EQ(heard, row.heard) << row.what;
  }
}

TEST_F(FestivalPopupViewsTest, TheFridgeInformationShowsOneCardPerGoldenFridgeRewardInTableOrder) {
  // Set before the popup opens, because the cards are expected to be filled by the opening. Two
  // rewards, 80 gems and 3 of the jukebox, must give the texts 80 and 3 in that order.
  rvf::GoldenFridgeInfoScreen::fridgeRewards = [] {
    return std::optional<std::vector<contracts::RewardData>>(
        {{contracts::RewardDataType::Gems, "fridge", 80}, {contracts::RewardDataType::JukeBox, "fridge", 3}});
  };
  Views().OpenGoldenFridgeInfoPopup();
  auto* fridge = Views().ViewAs<rvf::GoldenFridgeInfoScreen>(S::goldenFridgeInfoScreen);
  ASSERT_NE(fridge, nullptr);
  std::vector<std::string> shown;
  // The view may hold more cards than there are rewards, so only active ones are read; a leftover
  // active card would add a text and fail the comparison.
  for (const rvf::FridgeRewardCard& card : fridge->lstRewardCards)
    if (card.card->activeSelf()) shown.push_back(card.amount->text());
  EXPECT_EQ(shown, (std::vector<std::string>{"80", "3"}));
  fridge->OnTapToContinueButtonTap();
  for (const rvf::FridgeRewardCard& card : fridge->lstRewardCards) EXPECT_FALSE(card.card->activeSelf());
}

TEST_F(FestivalPopupViewsTest, TheGoldenKeyPopupOpenedInTheWelcomeTutorialLeadsOnToTapOnPlayWhenClosed) {
  tutorial_->playing = true;
  Views().OpenGoldenKeyPurchaseScreenPopup();
  ASSERT_TRUE(Views().IsOpen(S::goldenKeyPurchase));
  // The tutorial has stopped by the time the popup closes, so the step shown afterwards can only
  // come from what the popup noted when it opened.
  tutorial_->playing = false;
  EXPECT_TRUE(Views().OnBack());
  EXPECT_FALSE(Views().IsOpen(S::goldenKeyPurchase));
  EXPECT_EQ(tutorial_->shown, std::vector<int>{static_cast<int>(InGameBoardingIDs::caribbeanTapOnPlay)});
}

TEST_F(FestivalPopupViewsTest, ThePopupsTextsFitAndReadInEveryLanguageAtEverySupportedShape) {
  const char* folder = std::getenv("TARVELLO_SHOTS_DIR");
  // Four shapes by seven popups make 28 cases. The size is set before each popup opens, and the
  // trace names the popup and shape in a failure.
  for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{600, 800}, std::pair{800, 600}, std::pair{700, 320}}) {
    engine::Screen::SetSize(w, h);
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    for (S slot : {S::announcement, S::eventComplete, S::eventOver, S::eventEnded, S::keyInfoScreen,
                   S::goldenFridgeInfoScreen, S::goldenKeyPurchase}) {
      rvf::FestivalView* view = Views().Open(slot);
      ASSERT_NE(view, nullptr) << rvf::NameOf(slot);
      SCOPED_TRACE(std::string(rvf::NameOf(slot)) + " " + shape);
      viewtest::ExpectLocalisedLabelsFitInEveryLanguage(view->gameObject());
      Step(3);
      // Text sizes are measured only when a font is present, and the layout is brought up to date
      // first so that they belong to this window size.
      if (hasFont()) {
        engine::ui::UiModule::UpdateLayout();
        const std::string small = viewtest::TextsUnder12Pixels(view->gameObject());
        EXPECT_TRUE(small.empty()) << "texts under 12 pixels:" << small;
      }
      // With TARVELLO_SHOTS_DIR set, each popup as the player sees it.
      if (folder && *folder) {
        EXPECT_TRUE(engine::Screenshot::Capture(std::string(folder) + "/festival-" + std::string(rvf::NameOf(slot)) +
                                                "-" + shape + ".png"));
      }
      // Hidden before the next slot opens, so no popup lies over another in the measurements or
      // pictures.
      view->Hide();
    }
  }
}

TEST_F(FestivalPopupViewsTest, ThePackagedPhaseOverTitleKeepsItsPhasePlaceholderInEveryLanguage) {
  for (const std::string& language : viewtest::TableLanguages()) {
    viewtest::SelectLanguage(language);
    // The phase number takes the place of this mark, as in PHASE 4 ENDED; a translation without it
    // would have nowhere to put the number.
    EXPECT_NE(Localization::Get("RVF_PhseEnd_Title").find("[N]"), std::string::npos) << language;
  }
}

}  // namespace
