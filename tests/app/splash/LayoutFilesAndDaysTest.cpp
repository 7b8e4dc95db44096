// The terms line's layout, the tips, the file checks, the day record, the ad
// configuration check and the notification permission step.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "SplashTestSupport.h"
#include "contracts/Ads.h"
#include "contracts/Notifications.h"
#include "engine/storage/FileSystem.h"

namespace splash_test {
namespace {

TEST_F(SplashTest, TermsLineInArabicIsOnlyPlacedAfterItsFirstLabel) {
  // Set before the scene opens, because the choice between the two labels is checked straight
  // after.
  Global::set_oldLanguageSelected("Arabic");
  OpenSplash();
  EXPECT_FALSE(tree.termsEnglish->activeSelf());
  EXPECT_TRUE(tree.termsArabic->activeSelf());

  Step(8, kFrame);
  EXPECT_EQ(tree.andTextRect->anchoredPosition().x, 0.0f) << "nothing moves while the line is hidden";

  // Layout takes effect only once the line is visible, so the frames that follow are needed before
  // positions are read.
  tree.terms->SetActive(true);
  Step(8, kFrame);
  const engine::Vector3 position = tree.terms->transform()->localPosition();
  EXPECT_EQ(position.x, 7.0f);
  EXPECT_EQ(position.y, -300.0f);
  EXPECT_EQ(tree.terms->transform()->localScale().x, 1.0f);
  // The first label starts at 10 and is 100 wide, and a gap of 15 follows: 125. The height of 6 is
  // kept.
  EXPECT_EQ(tree.andTextRect->anchoredPosition(), engine::Vector2(10 + 100 + 15, 6));
  // The middle box is 30 wide, so the last one starts at 155.
  EXPECT_EQ(tree.privacyPolicyRect->anchoredPosition(), engine::Vector2(125 + 30, 7));
  auto* underline = engine::ui::RectTransform::Of(tree.termsOfUseRect->transform()->GetChild(0)->gameObject());
  // The underline is ten units wider than its 100 wide label.
  EXPECT_EQ(underline->sizeDelta(), engine::Vector2(110, 2));
}

TEST_F(SplashTest, TermsLinksAreCentredInTheirLineAndShrunkToItWhenLonger) {
  // The boxes make a row from 10 (terms) to 10 + 100 + 15 + 30 + 120: 265 wide.
  struct Case {
    const char* language;
    float lineWidth;
    // Expected shrink factor: 1 when the row of 265 fits between the margins, otherwise the width
    // left between them divided by 265. French covers the edge where line and row are equally
    // wide, and the margins alone force the row to shrink.
    float scale;
  } cases[] = {
      {"English", 600, 1},
      {"German", 600, 1},
      {"Russian", 200, (200 - 2 * kTermsRowMargin) / 265},
      {"French", 265, (265 - 2 * kTermsRowMargin) / 265},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    Global::set_oldLanguageSelected(c.language);
    OpenSplash();
    // The width has to be in place before the line is shown, as the layout works from it.
    engine::ui::RectTransform::Ensure(tree.termsEnglish)->set_sizeDelta({c.lineWidth, 76});
    tree.terms->SetActive(true);
    Step(8, kFrame);
    EXPECT_TRUE(tree.termsEnglish->activeSelf());
    EXPECT_FALSE(tree.termsArabic->activeSelf());
    // The line stays where it was built, at its own size.
    EXPECT_EQ(tree.terms->transform()->localPosition(), engine::Vector3(7, -300, 0));
    EXPECT_EQ(tree.terms->transform()->localScale().x, 1.0f);

    // The row is centred on 0, so it begins half its scaled width to the left. At scale 1 that is
    // -132.5, which puts the middle box at -17.5 and the last at 12.5, ending at 132.5.
    const float left = -265 * c.scale / 2;
    EXPECT_FLOAT_EQ(tree.termsOfUseRect->anchoredPosition().x, left);
    EXPECT_FLOAT_EQ(tree.andTextRect->anchoredPosition().x, left + 115 * c.scale);
    EXPECT_FLOAT_EQ(tree.privacyPolicyRect->anchoredPosition().x, left + 145 * c.scale);
    EXPECT_FLOAT_EQ(tree.privacyPolicyRect->anchoredPosition().x + 120 * c.scale, -left) << "centred";
    // In the shrunk cases both sides are equal on paper; the 0.01 absorbs float rounding.
    EXPECT_LE(265 * c.scale, c.lineWidth - 2 * kTermsRowMargin + 0.01f);
    for (engine::ui::RectTransform* box : {tree.termsOfUseRect, tree.andTextRect, tree.privacyPolicyRect})
      EXPECT_FLOAT_EQ(box->transform()->localScale().x, c.scale) << box->gameObject()->name();
    EXPECT_EQ(tree.andTextRect->anchoredPosition().y, 6) << "heights kept";
  }
}

TEST_F(SplashTest, TipsDoNotRepeatWithinARound) {
  // Set before opening, since the first tip is already on screen when the scene is up.
  tipCount = 3;
  OpenSplash();
  // The opening tip and the five that follow make six, which is two full rounds of three.
  std::vector<std::string> shown{tree.tipText->text()};
  for (int i = 0; i < 5; ++i) {
    Step(24, kFrame);  // 3 s
    shown.push_back(tree.tipText->text());
  }
  // A set of size 3 means that the three tips of a round all differ. Whether the fourth tip equals
  // the third is left open here.
  EXPECT_EQ(std::set<std::string>(shown.begin(), shown.begin() + 3).size(), 3u);
  EXPECT_EQ(std::set<std::string>(shown.begin() + 3, shown.end()).size(), 3u) << "the next round starts afresh";
  for (const std::string& tip : shown) EXPECT_FALSE(tip.empty());
}

TEST_F(SplashTest, IsFileExistsLooksOnlyInTheDataFolder) {
  // The data folder is nested one level down so that a real file can lie just outside it.
  const std::string data = engine::Path::Combine(dataFolder.path(), "data");
  engine::Directory::CreateDirectory(data);
  engine::Paths::set_persistentDataPath(data);
  EXPECT_FALSE(ServerDataHandler::IsFileExists("QuestData"));

  engine::File::WriteAllText(engine::Path::Combine(data, "QuestData.txt"), "{}");
  engine::File::WriteAllText(engine::Path::Combine(data, "QuestData.json"), "{}");
  engine::File::WriteAllText(engine::Path::Combine(dataFolder.path(), "Outside.txt"), "{}");
  EXPECT_TRUE(ServerDataHandler::IsFileExists("QuestData"));
  // The name looked up is "QuestData.json.txt", which doesn't exist although "QuestData.json"
  // does.
  EXPECT_FALSE(ServerDataHandler::IsFileExists("QuestData.json")) << "\".txt\" is always added";
  // Outside.txt does exist one level up, so false here means that the lookup refuses to leave the
  // folder and not that the file is absent.
  EXPECT_FALSE(ServerDataHandler::IsFileExists("../Outside"));
  EXPECT_FALSE(ServerDataHandler::IsFileExistsInDataPath("Localization"));
}

TEST_F(SplashTest, DayRecord) {
  // The stored form puts the month first, then the day, the year and a 24-hour time.
  engine::PlayerPrefs::SetString("currentDay", "03/15/2025 10:20:30");
  ServerDataHandler::LoadDay();
  EXPECT_EQ(ServerDataHandler::savedDate, engine::DateTime(2025, 3, 15, 10, 20, 30));

  engine::PlayerPrefs::SetString("currentDay", "not a date");
  engine::LogCapture log;
  // Unreadable text is logged and not thrown to the caller.
  ServerDataHandler::LoadDay();
  EXPECT_TRUE(log.Contains("EXCEPTION tempSTR:   not a date"));
  EXPECT_EQ(ServerDataHandler::savedDate, engine::DateTime(2025, 3, 15, 10, 20, 30)) << "the last good day stays";

  // Writes the kept date back in the form LoadDay reads, replacing the unreadable text.
  ServerDataHandler::SaveDay();
  EXPECT_EQ(engine::PlayerPrefs::GetString("currentDay"), "03/15/2025 10:20:30");

  engine::PlayerPrefs::DeleteKey("currentDay");
  // A missing key falls back to the current time, whereas unreadable text leaves the last good
  // date in place.
  ServerDataHandler::LoadDay();
  EXPECT_EQ(ServerDataHandler::savedDate.ToString(), engine::DateTime::Now().ToString()) << "absent: today";
}

// Stands in for the ad service and counts its calls. It writes a real file into the test's data
// folder, because the later steps depend on a stored copy being found there.
struct AdConfig : contracts::Ads {
  std::string folder;
  int writes = 0;
  int reads = 0;
  void WriteAdDataIntoText(const std::string& text) override {
    ++writes;
    engine::File::WriteAllText(engine::Path::Combine(folder, "ServerDataForAd.txt"), text);
  }
  void ReadDataFromText() override { ++reads; }
};

// The turn of a month is the hard case for a day check: the day number falls from 31 to 1, so a
// test for a larger day number would miss the new day.
TEST_F(SplashTest, AdConfigurationCheckOnTheFirstOfAMonth) {
  auto ads = std::make_shared<AdConfig>();
  ads->folder = dataFolder.path();
  engine().SetService<contracts::Ads>(ads);
  clock().SetUtcNowUnixMs(1769904000000LL);  // 2026-02-01 00:00 UTC
  OpenSplash();

  // Recorded on the last day of the month before: a new day.
  ServerDataHandler::savedDate = engine::DateTime(2026, 1, 31, 23, 0, 0);
  tree.handler->CheckForAdLoadFromServer();
  EXPECT_TRUE(ServerDataHandler::isLoadAdFromServer);

  // Offline with no stored copy: the built-in copy is written 2 s later.
  ServerDataHandler::isLoadAdFromServer = false;
  // Put back to the day before, so that this check sees a new day again and differs from the first
  // only in being offline.
  ServerDataHandler::savedDate = engine::DateTime(2026, 1, 31, 23, 0, 0);
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  tree.handler->CheckForAdLoadFromServer();
  EXPECT_FALSE(ServerDataHandler::isLoadAdFromServer);
  // 15 frames of 1/8 s are 1.875 s, just short of the delay; two more make 2.125 s.
  Step(15, kFrame);
  EXPECT_EQ(ads->writes, 0);
  Step(2, kFrame);
  EXPECT_EQ(ads->writes, 1);
  // True because of the file that the write above left in the data folder.
  EXPECT_TRUE(ServerDataHandler::IsAdDataLoaded());
  EXPECT_EQ(ServerDataHandler::savedDate.Day(), 1) << "the load records today";

  // Same day, copy stored: nothing to fetch; the check reads the stored copy.
  tree.handler->checkToDownloadAdConfig();
  EXPECT_FALSE(ServerDataHandler::isLoadAdFromServer);
  // Exactly one, so none of the earlier steps read the configuration.
  EXPECT_EQ(ads->reads, 1);
}

TEST_F(SplashTest, NotificationPermissionIsAskedWhenNotRequested) {
  // A dialog that never answers by itself: asking only moves the status to pending, and the test
  // supplies the answer later.
  struct Dialog : contracts::Notifications {
    // Not owned; the test's own shared pointer keeps the layer alive.
    platform::ScriptedAndroidPlatform* layer = nullptr;
    int asked = 0;
    void RequestNotificationPermission() override {
      ++asked;
      layer->permission = platform::NotificationPermissionStatus::RequestPending;
    }
  };
  engine::Application::SetPlatformForTests(engine::RuntimePlatform::Android);
  auto layer = std::make_shared<platform::ScriptedAndroidPlatform>();
  layer->permission = platform::NotificationPermissionStatus::NotRequested;
  engine().SetService<platform::AndroidPlatform>(layer);
  auto dialog = std::make_shared<Dialog>();
  dialog->layer = layer.get();
  engine().SetService<contracts::Notifications>(dialog);
  // The bridge object is created before the splash tree, so it is already there when the splash
  // scene starts. Platform and services are likewise set before the load.
  engine::SceneManager::RegisterScene("SplashWithBridge", [this] {
    engine::GameObject::Create("AndroidNative")->AddComponent<AndroidNative>();
    Build();
  });

  engine::LogCapture log;
  engine::SceneManager::LoadScene("SplashWithBridge");
  Step(3, kFrame);
  EXPECT_TRUE(log.Contains("[Notification] AndroidNative - AreNotificationsEnabled - Permission Status NotRequested"));
  // Still one after three frames, so waiting for an answer doesn't ask again.
  EXPECT_EQ(dialog->asked, 1);
  // A pending request isn't reported; the status is logged only once the answer is in.
  EXPECT_FALSE(log.Contains("Push Permission Status"));
  layer->permission = platform::NotificationPermissionStatus::Allowed;
  Step(2, kFrame);
  EXPECT_TRUE(log.Contains("[Notification] Push Permission Status: Allowed"));
}

// The level asks for the demo flag every frame and gets a kept copy: every way
// the saved flag changes must still show at the next ask, or a finished demo
// plays on as the demo (or a new player's demo as a normal level).
TEST_F(SplashTest, TheDemoFlagFollowsEveryChangeOfTheSavedValue) {
  // Within this test the name hides the fixture's Step function, so frames can't be advanced here
  // by that name.
  struct Step {
    const char* name;
    std::function<void()> change;
    bool expected;
  };
  // The order matters: starting from false, each row expects the opposite of the one before, so a
  // copy that wasn't refreshed gives the wrong answer at any row. A row added in between has to
  // keep this alternation.
  const Step steps[] = {
      {"set through the handler", [] { ServerDataHandler::set_OpenDemoLevel(true); }, true},
      {"cleared through the saved state", [] { Global::set_OpenDemoLevel(false); }, false},
      {"set in the preferences directly", [] { engine::PlayerPrefs::SetInt("OpenDemoLevel", 1); }, true},
      {"its key deleted", [] { engine::PlayerPrefs::DeleteKey("OpenDemoLevel"); }, false},
      {"set again", [] { Global::set_OpenDemoLevel(true); }, true},
      {"every preference deleted", [] { engine::PlayerPrefs::DeleteAll(); }, false},
  };
  // Confirms the starting value and makes a first ask, so a copy may already be held when the
  // first change comes.
  EXPECT_FALSE(ServerDataHandler::OpenDemoLevel());
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    EXPECT_EQ(ServerDataHandler::OpenDemoLevel(), step.expected);
    // The second ask can be served from the kept copy, which must agree with the fresh answer.
    EXPECT_EQ(ServerDataHandler::OpenDemoLevel(), step.expected) << "asked again with nothing changed";
  }
}

}  // namespace
}  // namespace splash_test
