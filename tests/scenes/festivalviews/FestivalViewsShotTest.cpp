// Headless screenshots of the festival level's popups and lives popup on
// their own templates, at a landscape and a portrait screen: the objective
// (with the No-Burn group), the restart and exit questions, the result won
// and failed, the out-of-energy popup, the no-internet popup and a plain
// panel of a view not made yet. Each popup's buttons lie on the screen, its localised labels fit in
// every language, and its close button leaves it. The PNG files go to the
// test's folder, or to $TARVELLO_SCREENSHOT_DIR, kept for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Session.h"
#include "contracts/events/Festival.h"
#include "core/registry/VessikDependencyResolver.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/system/SystemServices.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiDriver.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/ui/LevelPopups.h"
#include "events/festival/ui/RvfUiManager.h"
#include "scenes/festivalviews/FestivalViewTemplates.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace {

namespace fui = Corvane::Tarvello::RuvaneFestival::Ui;
using S = fui::FestivalViewSlot;
using events::festival::FestivalProgress;

// One screen to shoot at, in pixels. The name ends each PNG file's name and is also what the
// suite's name generator matches on.
struct Shot {
  int width;
  int height;
  const char* name;
};

// The festival service the popups read. Everything is fixed but the hearts: the level is always 6,
// so a heart target computed in a test has to be the one for level 6.
struct ShotFestival : contracts::Festival {
  int hearts = 0;
  int currentLevelNumber() override { return 6; }
  int heartsCollected() override { return hearts; }
  bool HasLifeEnergy() override { return true; }
  contracts::FestivalEventState eventState() override { return contracts::FestivalEventState::Running; }
  bool IsRVFEnabled() override { return true; }
};

class FestivalViewsShotTest : public viewtest::ViewTest, public ::testing::WithParamInterface<Shot> {
 protected:
  // The base fixture comes first, then the screen size, so that views opened later lay themselves
  // out for this parameter. The resolver and the stored progress are cleared because each
  // parameter runs in turn and must not see the previous one's manager or boosters.
  void SetUp() override {
    ViewTest::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    engine::InstallSystemServices(engine());
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    FestivalProgress::DeleteAll();
    engine().SetService<contracts::Festival>(festival);
    festivalviews::RegisterFestivalViewTemplates();
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    // An unset variable and an empty one both fall back to the temporary folder.
    folder_ = keep && *keep ? keep : shots_.path();
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    ViewTest::TearDown();
  }
  fui::RvfUiManager& ui() { return fui::RvfDependencies::RvfUiManager(); }

  // The open view's shot, its parts on the screen and its labels fitting,
  // then its close button leaves it.
  void Shoot(S slot, const std::string& shot, const std::vector<std::string>& parts, const std::string& close) {
    // Each test calls this several times, so the trace names the popup that failed. A failed
    // ASSERT returns from this method only; the test goes on to its next popup.
    SCOPED_TRACE(shot);
    fui::FestivalView* view = ui().View(slot);
    ASSERT_TRUE(view && view->IsOpen());
    // Frames run first, then the layout is forced, so the rectangles read below are current.
    Step(2);
    engine::ui::UiModule::UpdateLayout();
    const engine::Rect screen(0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
    // Parts are found by path under the view's Panel child, so a template that renames the panel
    // or a part fails here.
    const std::string root = view->gameObject()->name() + "/Panel/";
    for (const std::string& part : parts) {
      engine::GameObject* go = engine::GameObject::Find(root + part);
      ASSERT_TRUE(go && go->activeInHierarchy()) << part << " does not show";
      const std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
      ASSERT_TRUE(r) << part;
      // One pixel of slack on each side absorbs rounding: on the 600x800 screen a right edge at
      // 601 still passes, and one at 602 does not.
      EXPECT_TRUE(r->xMin() >= -1 && r->xMax() <= screen.xMax() + 1 && r->yMin() >= -1 &&
                  r->yMax() <= screen.yMax() + 1)
          << part << " leaves the screen";
    }
    // Text can only be measured where the font back end is built; the other checks run without it.
    if (hasFont()) {
      viewtest::ExpectLocalisedLabelsFitInEveryLanguage(view->gameObject());
      const std::string small = viewtest::TextsUnder12Pixels(view->gameObject());
      EXPECT_TRUE(small.empty()) << "texts under 12 pixels:" << small;
    }
    const std::string path = folder_ + "/Festival" + shot + "_" + GetParam().name + ".png";
    // The file is read back, so a capture that wrote no readable PNG fails too.
    ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
    engine::Image picture;
    ASSERT_TRUE(engine::Image::LoadPng(path, picture));
    EXPECT_EQ(picture.width(), GetParam().width);
    // The click comes last because it closes the view that the shot and the checks above need
    // open.
    EXPECT_TRUE(engine::ui::UiDriver::Click(root + close)) << close;
    EXPECT_FALSE(view->IsOpen()) << "the popup can be left";
  }

  // Shared with the service registry, so a test can change the hearts after SetUp and before the
  // next opening.
  std::shared_ptr<ShotFestival> festival = std::make_shared<ShotFestival>();
  testing_support::TempFolder shots_{"festival-view-shots"};
  std::string folder_;
};

TEST_P(FestivalViewsShotTest, TheLevelPopupsShowOnTheScreenAndCanBeLeft) {
  // Set before the popup opens, as NoBurnBooster is among the parts that must show.
  FestivalProgress::SetNoBurnRemainingUse(2);
  ui().OpenLevelObjectivePopup();
  Shoot(S::levelObjective, "Objective", {"PlayButton", "NoBurnBooster", "LifeEnergy", "TargetAmount"}, "CloseButton");

  ui().OpenRestartLevelScreenPopup();
  // Left through its No button, which is why that name is both a part and the close path.
  Shoot(S::restartLevel, "Restart", {"YesButton", "NoButton"}, "NoButton");
  ui().OpenLevelExitScreenPopup(false);
  Shoot(S::levelExit, "Exit", {"YesButton", "NoButton", "Title"}, "NoButton");

  // Both results use the same slot and parts; only the hearts and the argument differ. The first
  // opening has level 6's full target, the second a single heart.
  festival->hearts = fui::HeartTarget(6);
  ui().OpenResultScreenPopup(120);
  Shoot(S::levelResult, "ResultWon", {"NextButton", "HomeButton", "TotalHearts"}, "NextButton");
  festival->hearts = 1;
  ui().OpenResultScreenPopup(15);
  Shoot(S::levelResult, "ResultFailed", {"NextButton", "HomeButton", "TotalHearts"}, "NextButton");
}

TEST_P(FestivalViewsShotTest, TheLivesPopupTheNoInternetPopupAndAPlainPanelShowOnTheScreenAndCanBeLeft) {
  ui().OpenOutOfEnergyScreen();
  Shoot(S::outOfEnergy, "OutOfEnergy", {"WatchAdButton", "RestoreButton", "Timer"}, "CloseButton");
  ui().OpenEventOverScreen(0, nullptr);
  Shoot(S::eventOver, "PlainPanel", {"OkButton", "Title"}, "OkButton");
  // Captured by reference, which holds because the popup is clicked shut inside Shoot, before this
  // local goes out of scope.
  bool backHome = false;
  ui().OpenNoInternetPopup([&backHome] { backHome = true; });
  Shoot(S::noInternetPopUp, "NoInternet", {"OkButton", "Message"}, "OkButton");
  EXPECT_TRUE(backHome) << "its close runs the opening's callback";
}

// Two tests over four screens make eight runs.
INSTANTIATE_TEST_SUITE_P(Screens, FestivalViewsShotTest,
                         ::testing::Values(Shot{1280, 720, "1280x720"}, Shot{600, 800, "600x800"},
                                           Shot{800, 600, "800x600"}, Shot{700, 320, "700x320"}),
                         [](const auto& shot) {
                           // Test names may not hold every character and must be unique in the
                           // suite. Copying to std::string makes the comparisons below go by text,
                           // not by pointer. The last branch takes whatever is left, now 800x600,
                           // so a fifth screen needs its own branch or its name repeats
                           // SmallLandscape.
                           const std::string name = shot.param.name;
                           if (name == "600x800") return std::string("Portrait");
                           if (name == "1280x720") return std::string("Landscape");
                           return name == "700x320" ? std::string("ShortLandscape") : std::string("SmallLandscape");
                         });

}  // namespace
