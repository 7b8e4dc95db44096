// The debug panel's view: its controls bound to the tool, and a headless
// screenshot of the open panel with its log list, written as a PNG into the
// test's temporary folder (or into $TARVELLO_SCREENSHOT_DIR, kept for a
// person to look at). The shot checks that the panel and its rows were
// painted in their kinds' colours and, where the font back end is built,
// that the rows' texts were drawn.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/DefaultsLog.h"
#include "contracts/Offers.h"
#include "core/devtools/DevTools.h"
#include "core/devtools/PanelLogList.h"
#include "core/registry/DependencyResolver.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/ui/ScreenRect.h"
#include "scenes/devtools/DebugPageChecks.h"
#include "scenes/devtools/DebugPanelView.h"
#include "scenes/viewkit/ViewKit.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace {

namespace palette = viewkit::palette;
using viewtest::Channel;
using viewtest::ImageRect;
using viewtest::InkIn;

// Counts the pixels of a rectangle that are close to a colour. The differences of the three
// channels are added and must stay below 24: differences of 8, 8 and 7 make 23 and count, 8, 8 and
// 8 do not. Alpha is ignored.
int PaintedIn(const engine::Image& image, engine::Rect r, engine::Color color) {
  const int cr = Channel(color.r), cg = Channel(color.g), cb = Channel(color.b);
  int n = 0;
  // Edges are cut to whole pixels and the far edge is left out: a top of 10.6 with a height of 5
  // covers rows 10 to 14.
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
      // A rectangle that reaches past the picture counts only its part inside, so a panel laid out
      // off screen falls short of its threshold.
      if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
      engine::Rgba p = image.at(x, y);
      if (std::abs(p.r - cr) + std::abs(p.g - cg) + std::abs(p.b - cb) < 24) ++n;
    }
  return n;
}

// Builds the panel's view without the whole program. The logger, the tool and the resolvers are
// shared by the process, so the fixture installs them for each test and resets them for the next.
class DebugPanelViewTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    temp_ = std::make_unique<testing_support::TempFolder>("scenes-devtools");
    // Saved data goes to the temporary folder, so a test neither reads nor leaves files in a real
    // data folder.
    engine::Paths::set_persistentDataPath(temp_->path());
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    folder_ = keep && *keep ? keep : temp_->path();
    // Missing parent folders are created too, and a folder that already exists is no error.
    std::filesystem::create_directories(folder_);
    Corvane::Tarvello::Dependepncy::DataDependencies::Initialize();
    DevTools::DevTools::Install();
    // The platform is pinned so that the results do not depend on the machine running the tests.
    engine::Application::SetPlatformForTests(engine::RuntimePlatform::LinuxEditor);
  }
  void TearDown() override {
    DevTools::DevTools::Uninstall();
    ViewTest::TearDown();
    // The storage path is reset before the folder object goes, so the path never points to a
    // folder that is gone.
    engine::Paths::ResetForTests();
    temp_.reset();
  }
  void ResetStatics() override {
    ViewTest::ResetStatics();
    // Without this, lines logged in one test would turn up among the rows of another.
    DevTools::Logger::ResetForTests();
    DebugTool::ResetForTests();
    ::DependencyResolver::ResetForTests();
    // This is a different class from the resolver of the same name in the global namespace, and
    // each holds its own state, so both are reset.
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    engine::Application::ResetForTests();
  }
  // Held by pointer so that SetUp and TearDown decide when the folder is made and released.
  std::unique_ptr<testing_support::TempFolder> temp_;
  std::string folder_;
};

TEST_F(DebugPanelViewTest, TheControlsAreBoundToThePanelsActions) {
  devtoolsscene::DebugPanelView v = devtoolsscene::BuildDebugPanelView();
  EXPECT_FALSE(v.panel->activeSelf()) << "built hidden";
  v.tool->OpenDebug();
  ASSERT_TRUE(v.panel->activeInHierarchy());
  GameManagerWallet::set_TC(100);
  // The reward is read from the text field: 100 coins plus the typed 40 give the 140 expected
  // below.
  v.tool->_rewardVal->set_text("40");
  // Invoking the event directly skips the hit test, so this test proves what a button is bound to,
  // not that a tap can land on it.
  v.addRewardsButton->onClick.Invoke();
  EXPECT_EQ(GameManagerWallet::TC(), 140);
  v.resetCoinsButton->onClick.Invoke();
  EXPECT_EQ(GameManagerWallet::TC(), 0);
  v.closeButton->onClick.Invoke();
  EXPECT_FALSE(v.panel->activeSelf());
  // The panel is hidden by now, which does not matter to an event invoked directly.
  v.openConsoleButton->onClick.Invoke();
  EXPECT_TRUE(v.console->gameObject()->activeSelf());
  v.console->_saveButton->onClick.Invoke();
  EXPECT_TRUE(v.savePanel->gameObject()->activeSelf());
}

TEST_F(DebugPanelViewTest, TheTabsShowOnePageAtATimeAndTheInfoPageReadsItsValues) {
  // Only the cheat is overridden and counted; the contract's other members keep their own
  // behaviour.
  struct Bank : contracts::Offers {
    int cheats = 0;
    void OnTapCheat() override { ++cheats; }
  };
  auto bank = std::make_shared<Bank>();
  // The test keeps its own shared pointer, so it can read the counter after handing the service
  // over.
  engine().SetService<contracts::Offers>(bank);
  Global::set_totalUsdSpentOnIap(4.99f);
  devtoolsscene::DebugPanelView v = devtoolsscene::BuildDebugPanelView();
  v.tool->OpenDebug();
  for (const char* action : {"OnLevelWinButtonTap",
                             "OnLevelLoseButtonTap",
                             "GetSkillet",
                             "GetLeaderboard",
                             "ForceCheckConflict",
                             "RefreshQuest",
                             "LaunchIronSourceTestSuit",
                             "UnloadUnusedAssets",
                             "ClearLocalData",
                             "ResetPayerToNonPayer",
                             "ResetPlayerProfileData",
                             "ResetRollingOffersData",
                             "ResetDailyChallengeData",
                             "ResetNoAdsData",
                             "ResetStreetAnnouncementPopup",
                             "ResetPiggyBank",
                             "AddGemsToPiggyBank",
                             "GetDefaultCsData",
                             "StopGamePlay",
                             "OnClickConfirmDeleteProfile"}) {
    // A missing name does not stop the loop, so one run lists all the buttons that are gone.
    EXPECT_TRUE(v.buttons.count(action)) << action;
  }
  EXPECT_TRUE(v.actionsPage->activeSelf());
  EXPECT_FALSE(v.resetsPage->activeSelf());
  EXPECT_FALSE(v.infoPage->activeSelf());
  EXPECT_EQ(v.displayValues->ltvText->text(), "") << "nothing read while hidden";

  v.buttons.at("ResetsTab")->onClick.Invoke();
  EXPECT_FALSE(v.actionsPage->activeSelf());
  EXPECT_TRUE(v.resetsPage->activeSelf());
  v.buttons.at("AddGemsToPiggyBank")->onClick.Invoke();
  // One click gives one call on the installed service, so the button reaches it and not the
  // contract's default.
  EXPECT_EQ(bank->cheats, 1);

  // The spent amount was set before the view was built, but the page reads it only when it is
  // opened, so the text goes from empty to 4.99 here.
  v.buttons.at("InfoTab")->onClick.Invoke();
  EXPECT_FALSE(v.resetsPage->activeSelf());
  EXPECT_TRUE(v.infoPage->activeSelf());
  EXPECT_EQ(v.displayValues->ltvText->text(), "4.99");
  EXPECT_EQ(v.environment->awsEnvironment->text(), "LIVE");
  // What answered from its contract's defaults so far: the ads' interstitial
  // decision the page itself just read, not the cheat the bank served.
  const std::string defaults = v.displayValues->defaultsAnswered->text();
  EXPECT_NE(defaults.find("Ads::ShallDisplayInterstitial"), std::string::npos) << defaults;
  EXPECT_EQ(defaults.find("Offers::OnTapCheat"), std::string::npos) << defaults;
  // The count first, then as many names.
  const size_t names = static_cast<size_t>(std::count(defaults.begin(), defaults.end(), ',')) + 1;
  // The text begins with a number and a colon, followed by names parted by commas. Two names hold
  // one comma, so commas plus one must equal the number; a name containing a comma would break
  // this count.
  EXPECT_EQ(defaults.substr(0, defaults.find(':')), std::to_string(names)) << defaults;
}

// The resets page's consent button asks the analytics feature to forget the
// player's answer; every button of the page, seven rows of it with the web
// shop's reset last, stays inside the page.
TEST_F(DebugPanelViewTest, TheConsentResetReachesTheAnalyticsFeatureAndEveryResetFitsItsPage) {
  struct Consent : contracts::Analytics {
    int resets = 0;
    void ResetConsentInfo() override { ++resets; }
  };
  auto consent = std::make_shared<Consent>();
  engine().SetService<contracts::Analytics>(consent);
  devtoolsscene::DebugPanelView v = devtoolsscene::BuildDebugPanelView();
  v.tool->OpenDebug();
  v.buttons.at("ResetsTab")->onClick.Invoke();
  ASSERT_TRUE(v.buttons.count("ResetConsentInfo"));
  v.buttons.at("ResetConsentInfo")->onClick.Invoke();
  EXPECT_EQ(consent->resets, 1);

  // A frame is stepped after the page is shown and before its rectangles are measured.
  Step();
  const auto* page = engine::ui::RectTransform::Of(v.resetsPage);
  // The helper reads the page's screen rectangle at once, so the page must have a RectTransform
  // before it is called.
  ASSERT_NE(page, nullptr);
  // Tabs are not asked for, so the 14 are the buttons whose parent is the page itself. Adding or
  // removing one changes this number.
  EXPECT_EQ(devtoolstest::ExpectButtonsInside(v, v.resetsPage), 14);
}

TEST_F(DebugPanelViewTest, ScreenshotOfThePanelWithItsLogList) {
  // The four lines are logged before the view is built, as log, warning, error and log; the row
  // numbers 0 to 3 used below follow this order.
  DevTools::Logger::RecordLogs("Level 3 of the pasta street started", "", engine::LogType::Log);
  DevTools::Logger::RecordLogs("The oven's upgrade data has no level 7; the last one is used", "",
                               engine::LogType::Warning);
  DevTools::Logger::RecordLogs("Saving the cloud copy failed: no network", "at CloudDataManager.Save()",
                               engine::LogType::Error);
  DevTools::Logger::RecordLogs("Customer 12 left unserved", "", engine::LogType::Log);
  devtoolsscene::DebugPanelView v = devtoolsscene::BuildDebugPanelView();
  v.tool->OpenDebug();
  Step();
  // The four, in order, among the notes the run's own reads left in the log
  // (once each: a contract member answering from its defaults, a lookup
  // that found nothing).
  std::vector<DevTools::LogData*> own;
  for (int i = 0; i < v.logPage->rowCount(); ++i) {
    // Row i is child i + 1, because the log area's first child is not a row.
    auto* data = v.logArea->transform()->GetChild(i + 1)->GetComponent<DevTools::LogData>();
    const std::string& text = data->logData.LogText;
    if (text.find(" answered from its defaults ") == std::string::npos &&
        text.find(" was looked up and nothing answered") == std::string::npos)
      own.push_back(data);
  }
  // This has to be fatal: the row lookup below indexes 0 to 3 without a check.
  ASSERT_EQ(own.size(), 4u);
  const std::string path = folder_ + "/debug_panel.png";
  engine::Image shot;
  ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
  // The picture is read back from the file, so the colour checks cover the written PNG as well as
  // the painting.
  ASSERT_TRUE(engine::Image::LoadPng(path, shot)) << path;
  EXPECT_EQ(shot.width(), 1280);
  EXPECT_EQ(shot.height(), 720);

  const auto* panelRect = v.panel->GetComponent<engine::ui::RectTransform>();
  EXPECT_GT(PaintedIn(shot, ImageRect(panelRect), palette::kPanel), 20000) << "the panel";
  const engine::Rect logs = ImageRect(v.logArea->rectTransform());
  auto row = [&](int i) { return own[static_cast<size_t>(i)]; };
  // Each row in its kind's colour, inside the log area.
  EXPECT_GT(PaintedIn(shot, logs, row(0)->LogColor), 5000) << "the log rows";
  // Colours are counted over the whole log area, not in one row, so the number is a lower bound
  // that further rows of the same kind may exceed.
  EXPECT_GT(PaintedIn(shot, logs, row(1)->WarningColor), 5000) << "the warning row";
  EXPECT_GT(PaintedIn(shot, logs, row(2)->ErrorColor), 5000) << "the error row";
  for (int i = 0; i < 4; ++i) {
    const engine::Rect r = ImageRect(row(i)->BG->rectTransform());
    // One pixel of slack is allowed at the top and bottom edges.
    EXPECT_GT(r.y, logs.y - 1) << "row " << i << " inside the log area";
    EXPECT_LT(r.y + r.height, logs.y + logs.height + 1) << "row " << i;
    // Without the font back end no glyphs are drawn, so the ink is checked only where it exists.
    if (hasFont()) {
      EXPECT_GT(InkIn(shot, ImageRect(row(i)->LogText->rectTransform()), row(i)->BG->color()), 40)
          << "'" << row(i)->LogText->text() << "'";
    }
  }
  // The row shows the message and its kind; the stack trace passed with the error is not part of
  // this text.
  EXPECT_EQ(row(2)->LogText->text(), "Saving the cloud copy failed: no network --- Error");
}

}  // namespace
