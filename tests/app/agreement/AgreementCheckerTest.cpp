// The agreement scene: the language settled at start, the wait for one
// finished connection check and the move to the loading scene.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/agreement/AgreementChecker.h"
#include "app/localisation/Localization.h"
#include "app/localisation/ScriptLocalize.h"
#include "app/menusystem/ConnectionCheck.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Settings.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpService.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using engine::SystemLanguage;

// Replaces the settings service with one plain flag. Tests write `flag` directly and read it back
// to see whether the scene cleared the reset request.
class SettingsResetFlag : public contracts::Settings {
 public:
  bool flag = false;
  bool isLanguagereset() override { return flag; }
  void set_isLanguagereset(bool value) override { flag = value; }
};

class AgreementCheckerTest : public testing_support::EngineTest {
 protected:
  // Order matters: `ResetStatics` also empties the method registry, so the agreement methods are
  // registered after it. Swapped, the registration would be wiped before the scene starts.
  void SetUp() override {
    EngineTest::SetUp();
    ResetStatics();
    RegisterAgreementMethods();
    engine().SetService<contracts::Settings>(settings);
    // The builder runs at every load of the scene, so `checker` and `popup` point at the objects
    // of the latest load. The popup is linked here, before the controller's first frame.
    engine::SceneManager::RegisterScene(AgreementChecker::kSceneName, [this] {
      auto* go = engine::GameObject::Create("AgreementChecker");
      checker = go->AddComponent<AgreementChecker>();
      popup = engine::GameObject::Create("AgreementPopUp");
      checker->agreementPopUp = popup;
    });
    // An empty scene is enough: the tests only look at which scene is active, or count its loads.
    engine::SceneManager::RegisterScene(AgreementChecker::kNextSceneName, [] {});
    http = &engine::HttpService::Install(engine()).UseFakeTransport();
  }
  void TearDown() override {
    checker = nullptr;
    ResetStatics();
    EngineTest::TearDown();
  }
  // These statics outlive a single test and a single table row. The language test therefore calls
  // this again for each row, and must register the agreement methods anew afterwards.
  static void ResetStatics() {
    engine::PlayerPrefs::DeleteAll();
    Global::ResetForTests();
    Localization::ResetForTests();
    ConnectionCheck::ResetForTests();
    MenuSystem::isOnlinePlayer = true;
    ScriptLocalize::ResetForTests();
    engine::Application::ResetForTests();
    engine::MethodRegistry::ResetForTests();
  }

  // Loads the agreement scene; its controller starts in the next frame.
  void OpenScene(SystemLanguage device) {
    // The device language has to be in place before the controller's first frame, in which the
    // language is settled.
    engine::Application::set_systemLanguageOverride(device);
    engine::SceneManager::LoadScene(AgreementChecker::kSceneName);
    Step(1, kFrame);  // the switch
    // Taken between the two frames, so measured times include the frame in which the controller
    // starts.
    startTime = engine::Time::unscaledTime();
    Step(1, kFrame);  // Start
  }
  std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
  // Real seconds from the start until "Splash" is the active scene.
  std::optional<float> SecondsUntilSplash(float limit) {
    while (engine::Time::unscaledTime() - startTime < limit) {
      Step(1, kFrame);
      if (ActiveScene() == AgreementChecker::kNextSceneName) return engine::Time::unscaledTime() - startTime;
    }
    return std::nullopt;
  }

  // An eighth of a second is exact in binary, so repeated frames add up without rounding: 8 frames
  // are exactly 1 s.
  static constexpr float kFrame = 0.125f;
  std::shared_ptr<SettingsResetFlag> settings = std::make_shared<SettingsResetFlag>();
  AgreementChecker* checker = nullptr;
  engine::GameObject* popup = nullptr;
  engine::FakeHttpTransport* http = nullptr;
  float startTime = 0;
};

// The rows show the order of the rules. A Chinese device wins over a stored choice; a stored
// choice otherwise stays, unless a reset is asked on an English device; a fresh install that is
// not Chinese ends in English, even on a German device.
TEST_F(AgreementCheckerTest, StartSettlesTheLanguage) {
  struct Case {
    const char* what;
    SystemLanguage device;
    std::optional<const char*> stored;  // nothing: fresh install
    bool resetFlag;
    // On an English device with a fresh install the table selects English but nothing is written,
    // so the key's absence is checked separately from its value.
    const char* expectedStored;  // under "Language" afterwards; nullptr: absent
    const char* expectedTable;   // the table's selected language
    bool expectedFlagAfter;
  } cases[] = {
      {"fresh install, German device", SystemLanguage::German, std::nullopt, false, "English", "English", false},
      {"fresh install, simplified Chinese", SystemLanguage::ChineseSimplified, std::nullopt, false, "Chinese",
       "Chinese", false},
      {"fresh install, traditional Chinese", SystemLanguage::ChineseTraditional, std::nullopt, false, "Chinese",
       "Chinese", false},
      {"German chosen on a Chinese device", SystemLanguage::ChineseTraditional, "German", false, "Chinese", "Chinese",
       false},
      {"French chosen on a French device", SystemLanguage::French, "French", false, "French", "French", false},
      {"French chosen on a Spanish device", SystemLanguage::Spanish, "French", false, "French", "French", false},
      {"English device, reset asked", SystemLanguage::English, "French", true, "English", "English", false},
      {"English device, no reset", SystemLanguage::English, "French", false, "French", "French", false},
      {"English device, fresh install", SystemLanguage::English, std::nullopt, false, nullptr, "English", false},
      {"reset waits for an English device", SystemLanguage::German, "French", true, "French", "French", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the stored language and the device override of the previous row; without it a "fresh
    // install" row would find the last row's choice.
    ResetStatics();
    RegisterAgreementMethods();
    if (c.stored) engine::PlayerPrefs::SetString("Language", *c.stored);
    settings->flag = c.resetFlag;

    OpenScene(c.device);

    if (c.expectedStored)
      EXPECT_EQ(engine::PlayerPrefs::GetString("Language", "absent"), c.expectedStored);
    else
      EXPECT_FALSE(engine::PlayerPrefs::HasKey("Language"));
    EXPECT_EQ(Localization::language(), c.expectedTable);
    // The request is used up only where it is honoured. On the German device the flag stays true,
    // and the stored French stays with it.
    EXPECT_EQ(settings->flag, c.expectedFlagAfter);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  }
}

TEST_F(AgreementCheckerTest, AfterACompletedCheckSplashLoadsOneSecondAfterStart) {
  AgreementChecker::set_isInternetConnectionChecked(true);
  // With game time at a standstill, a wait in scaled seconds would not end. Reaching "Splash"
  // shows that the scene either restarts game time or counts real time.
  engine::Time::set_timeScale(0.0f);  // left stopped by a paused level

  OpenScene(SystemLanguage::English);
  std::optional<float> after = SecondsUntilSplash(3.0f);

  ASSERT_TRUE(after);
  EXPECT_GE(*after, 1.0f);
  // Two frames of slack for the start and the scene switch: the accepted range is 1.0 to 1.25 s.
  EXPECT_LE(*after, 1.0f + 2 * kFrame);
  EXPECT_TRUE(http->requests().empty()) << "a finished check is not repeated";
  EXPECT_TRUE(Global::IsAgreementPopUpShown());
  EXPECT_EQ(Global::previousSceneName, AgreementChecker::kSceneName);
}

TEST_F(AgreementCheckerTest, OfflineStartWaitsForTheCheckToTimeOut) {
  // No answer ever comes: the time service's request ends at its 5 s time-out.
  http->AddReply(MenuSystem::TimeServiceUrl(), {.hang = true});

  OpenScene(SystemLanguage::English);
  // The limit leaves room beyond the expected 6 s, so a late move shows up as a wrong time rather
  // than as no time at all.
  std::optional<float> after = SecondsUntilSplash(8.0f);

  ASSERT_TRUE(after);
  EXPECT_EQ(http->requests().size(), 1u);
  // The 5 s time-out and the one-second wait add up: 5 + 1 = 6 s. With three frames of slack the
  // upper bound is 6.375 s.
  EXPECT_GE(*after, 6.0f);
  EXPECT_LE(*after, 6.0f + 3 * kFrame);
  // A check that timed out counts as finished just like an answered one.
  EXPECT_TRUE(AgreementChecker::isInternetConnectionChecked());
}

TEST_F(AgreementCheckerTest, AcceptHidesThePopupAndMovesOn) {
  AgreementChecker::set_isInternetConnectionChecked(true);
  OpenScene(SystemLanguage::English);
  ASSERT_TRUE(checker);

  checker->DisableAgreementPopup();
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_TRUE(Global::IsAgreementPopUpShown());
  // Loading a scene takes effect in the next frame, so the active scene is compared only after one
  // step.
  Step(1, kFrame);
  EXPECT_EQ(ActiveScene(), AgreementChecker::kNextSceneName);
}

// A tap on accept before the one-second move on, while the connection check
// still runs: "Splash" is loaded once, not once for the tap and again for the
// timed move on.
TEST_F(AgreementCheckerTest, AcceptBeforeTheTimedMoveOnLoadsSplashOnce) {
  int splashLoads = 0;
  // Takes the place of the empty scene from `SetUp`, so that every load of "Splash" is counted.
  engine::SceneManager::RegisterScene(AgreementChecker::kNextSceneName, [&splashLoads] { ++splashLoads; });
  http->AddReply(MenuSystem::TimeServiceUrl(), {.hang = true});
  OpenScene(SystemLanguage::English);
  ASSERT_TRUE(checker);
  // Two frames are 0.25 s, well before the one-second mark, and the hanging reply keeps the check
  // open.
  Step(2, kFrame);
  checker->DisableAgreementPopup();

  ASSERT_TRUE(SecondsUntilSplash(8.0f));
  // Two more seconds (16 x 0.125) pass before the loads are counted, instead of counting at the
  // first sight of "Splash".
  Step(16, kFrame);
  EXPECT_EQ(splashLoads, 1);
  EXPECT_EQ(http->requests().size(), 1u) << "one connection check";
}

TEST_F(AgreementCheckerTest, LinkButtonsOpenTheMakersPagesOnlyWithAnAddress) {
  // Records the addresses in call order, so that no real page is opened and the order of the two
  // buttons can be compared.
  auto opener = std::make_shared<engine::RecordingUrlOpener>();
  engine::Application::SetUrlOpener(opener);
  OpenScene(SystemLanguage::English);
  ASSERT_TRUE(checker);

  // Capture begins after the scene has opened, so the warning it finds belongs to the button
  // press.
  engine::LogCapture log;
  checker->GoToPrivacyPolicy();
  EXPECT_TRUE(opener->opened.empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "/privacy-policy"));

  // The page address is this base followed by a fixed path, "/privacy-policy" or "/tnc". The
  // earlier press left no trace: only the two presses after this line are in the list.
  ScriptLocalize::websiteUrl = "https://www.example.com";
  checker->GoToPrivacyPolicy();
  checker->GoToTermsOfUse();
  EXPECT_EQ(opener->opened,
            (std::vector<std::string>{"https://www.example.com/privacy-policy", "https://www.example.com/tnc"}));
}

}  // namespace
