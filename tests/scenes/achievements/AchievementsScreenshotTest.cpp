// Headless screenshots of the achievements screen over the shipped
// catalogue, one per tab: the quests tab with three running quests and the
// countdown, the achievements tab with a claimable, a claimed and locked
// rows, and the missions tab with a street's missions. The PNGs go into the
// test's temporary folder, or into $TARVELLO_SCREENSHOT_DIR to keep them.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "contracts/Missions.h"
#include "contracts/Quests.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "platform/gameservices/GameServices.h"
#include "progression/achievements/AchievementsService.h"
#include "progression/achievements/QuestClock.h"
#include "scenes/achievements/AchievementsView.h"
#include "scenes/viewkit/ViewKit.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace achievementsshot {
namespace {

namespace palette = viewkit::palette;
using viewtest::Channel;

// Pixels inside r close to `color`: where that colour was painted.
int PaintedIn(const engine::Image& image, engine::Rect r, engine::Color color) {
  // The differences of the three channels are summed against 24: being off by 8, 8 and 7 gives 23
  // and counts, while 8, 8 and 8 does not. This lets slightly blended pixels through.
  const int cr = Channel(color.r), cg = Channel(color.g), cb = Channel(color.b);
  int n = 0;
  // Both edges are cut to whole pixels and the far one is excluded: y 10.7 with height 5 covers
  // rows 10 to 14.
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
      // A rect may reach past the picture; those pixels are skipped, so an object partly off the
      // screen counts only its visible part.
      if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
      engine::Rgba p = image.at(x, y);
      if (std::abs(p.r - cr) + std::abs(p.g - cg) + std::abs(p.b - cb) < 24) ++n;
    }
  return n;
}

// One object serves both contracts, so the missions, the quests and the start time a test sees
// come from the same place.
class Street : public contracts::Missions, public contracts::Quests {
 public:
  // Has to agree with the length of missionList. Both ignore the street they are asked for.
  std::optional<int> missionCount(int) override { return 8; }
  std::vector<contracts::MissionEntry> missionList(int) override {
    std::vector<contracts::MissionEntry> list;
    // Rows 0 to 2 are complete at 5 of 5, and the first two are also claimed, which leaves row 2
    // as the claimable one that TheMissionsTab measures. Rows 3 to 7 get i % 5, that is 3, 4, 0, 1
    // and 2, so none of them reaches 5.
    for (int i = 0; i < 8; ++i)
      list.push_back({i, "Serve " + std::to_string(5 * (i + 1)) + " customers", "", i <= 2 ? 5 : i % 5, 5, 100 + 25 * i,
                      15 + i, i <= 2, i < 2});
    return list;
  }
  bool isQuestStarted() override { return true; }
  std::string startQuestTimer() override { return start; }
  // The entries stand at 10 of 10, 1 of 3 and 200 of 200. TheQuestsTab looks for a green claim
  // button in the first quest row, so reordering these or changing the first can break it.
  std::vector<contracts::CustomQuestEntry> customQuests() override {
    return {{16, "Serve 10 customers", "On any street", 10, 10, 0, 5, true, true, false},
            {1, "Win 3 levels", "Without losing a customer", 1, 3, 150, 0, false, false, false},
            {14, "Collect 200 tips", "On the pasta street", 200, 200, 300, 0, true, false, true}};
  }
  // Filled by SetUp with the same text as Global::serverTimeForQuest.
  std::string start;
};

class AchievementsScreenshotTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    // Preferences live in memory, so a run neither reads nor changes those stored on the machine.
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    street = std::make_shared<Street>();
    engine().SetService<contracts::Missions>(street);
    engine().SetService<contracts::Quests>(street);
    platform::InstallGameServices(engine(), std::make_shared<platform::LocalGameServices>(""));
    service = std::make_shared<achievements::AchievementsService>();
    engine().SetService<contracts::Achievements>(service);
    // A reference into the service, so the edits below change the very catalogue the screen is
    // filled from.
    achievements::CustomAchievementsManager& catalogue = service->custom();
    // The ids serve directly as indexes. All three become complete, but only 0 is marked claimed
    // afterwards, so 1 and 4 remain claimable; TheAchievementsTab measures row 4.
    for (int id : {0, 1, 4}) {
      achievements::CustomAchievements& r = catalogue.customAchievements[static_cast<size_t>(id)];
      r.isUnlocked = true;
      r.currentProgress = r.targetProgress;
    }
    catalogue.customAchievements[0].isClaimed = true;
    // Progress without the unlocked flag, which gives the list a row that is under way.
    catalogue.customAchievements[10].currentProgress = 320;
    Global::set_shouldActivateQuestForPlayer(true);
    const engine::DateTime start(2026, 3, 1, 10, 0, 0);
    street->start = start.ToString();
    Global::serverTimeForQuest = street->start;
    // 17.5 hours after 10:00 on 1 March is 03:30 on 2 March. Of a 24 hour period 6.5 hours are
    // left, which is the 06h:30m:00s that TheQuestsTab expects.
    service->set_currentServerDateTimeForQuest(start.AddHours(17.5));

    engine::GameObject* hostObject = engine::GameObject::Create("MenuSystem");
    host = hostObject->AddComponent<MenuSystem>();
    screen = achievementsscene::AddAchievementsScreen(hostObject, achievementsscene::kStreetSortingOrder);
    // The screen is the host's only state, so the change to AchievementState below has no other
    // menu to meet.
    host->states = {engine::Ref<MenuState>(screen)};
    Step();
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    folder_ = keep && *keep ? keep : temp_.path();
    std::filesystem::create_directories(folder_);
    // Opened last, when the services, the seeded catalogue and the quest times are all in place
    // for the screen to read.
    host->changeState(StateID::AchievementState, false);
  }
  // The selected state and the preferences are static and would carry over into the next test, so
  // they are reset before the base class takes the engine down.
  void TearDown() override {
    service.reset();
    achievements::AchievementsState::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    ViewTest::TearDown();
  }

  // Hands the decoded picture back for counting pixels. The width check guards the rects taken
  // from the layout, which match the picture only at the size the screen was laid out for. Its
  // checks are not fatal, so after a failed load the pixel counts fail as well.
  engine::Image Shoot(const std::string& name) {
    Step(3);
    const std::string path = folder_ + "/" + name + ".png";
    engine::Image image;
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
    EXPECT_EQ(image.width(), 1280);
    return image;
  }
  // Counts by place and colour, not by object: anything drawn over the rect takes part, so a label
  // on a button lowers the button's count. The tests therefore ask for a minimum and not an exact
  // area.
  static int Painted(const engine::Image& shot, const engine::GameObject* go, engine::Color color) {
    return PaintedIn(shot, viewtest::ImageRect(engine::ui::RectTransform::Of(go)), color);
  }
  // Without a font no text is drawn and the check is skipped. The colour passed as under must be
  // the one behind the label, kRow for row titles and kPanel for the quest timer, or the
  // background itself would pass for ink.
  void ExpectLabel(const engine::Image& shot, const engine::ui::Text* label, engine::Color under) {
    if (!hasFont()) return;
    EXPECT_GT(viewtest::InkIn(shot, viewtest::ImageRect(label->rectTransform()), under), 20)
        << "'" << label->text() << "' at " << label->gameObject()->name();
  }

  std::shared_ptr<Street> street;
  std::shared_ptr<achievements::AchievementsService> service;
  // Host and screen are components held by the scene; these pointers only borrow them and are not
  // to be used after TearDown.
  MenuSystem* host = nullptr;
  achievements::AchievementsState* screen = nullptr;
  testing_support::TempFolder temp_{"scenes-achievements"};
  std::string folder_;
};

// Rows are recognised by this colour alone, so it has to follow the row background the view
// paints.
constexpr engine::Color kRow{0.96f, 0.92f, 0.84f, 1};

TEST_F(AchievementsScreenshotTest, TheAchievementsTab) {
  // No tab has been clicked yet: the screen has to open on tab 1 by itself. This is fatal because
  // the checks below would measure the wrong tab.
  ASSERT_EQ(screen->selectedTab, 1);
  const engine::Image shot = Shoot("achievements_tab");
  EXPECT_GT(Painted(shot, screen->achievementUI[4].claimButtonObject.get(), palette::kGreen), 500)
      << "the claim button of a claimable achievement";
  EXPECT_GT(Painted(shot, screen->achievementUI[4].achievementUIObject.get(), kRow), 5000) << "its row on the list";
  EXPECT_GT(Painted(shot, screen->enableButtons[1].get(), palette::kOrange), 1000) << "the selected tab";
  ExpectLabel(shot, screen->achievementUI[4].titleText.get(), kRow);
}

TEST_F(AchievementsScreenshotTest, TheMissionsTab) {
  // The argument is the tab's index, the same one used for enableButtons below.
  screen->OnClickAchievementCategoryType(2);
  const engine::Image shot = Shoot("achievements_missions_tab");
  std::vector<achievements::MissionsUIItems>& rows = screen->missionUI[0].missionUIItems;
  EXPECT_GT(Painted(shot, rows[2].claimButtonObject.get(), palette::kGreen), 500) << "the claimable mission";
  EXPECT_GT(Painted(shot, screen->enableButtons[2].get(), palette::kOrange), 1000);
  ExpectLabel(shot, rows[2].titleText.get(), kRow);
}

TEST_F(AchievementsScreenshotTest, TheQuestsTab) {
  screen->OnClickAchievementCategoryType(0);
  // Called directly, so the label is worked out from the fixed times at once and the test need not
  // wait for a tick.
  screen->UpdateTimer();
  EXPECT_EQ(screen->questTimerText->text(), "06h:30m:00s");
  const engine::Image shot = Shoot("achievements_quests_tab");
  EXPECT_GT(Painted(shot, screen->questUI[0].claimButtonObject.get(), palette::kGreen), 500);
  EXPECT_GT(Painted(shot, screen->enableButtons[0].get(), palette::kOrange), 1000);
  ExpectLabel(shot, screen->questTimerText.get(), palette::kPanel);
}

}  // namespace
}  // namespace achievementsshot
