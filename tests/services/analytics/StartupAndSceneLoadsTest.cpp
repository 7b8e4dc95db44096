// The manager's start-up language from the device language, and its load
// time report for each pair of scenes, as the run's install wires them.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/localisation/Languages.h"
#include "app/localisation/Localization.h"
#include "app/settings/SettingScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "services/analytics/AnalyticsInstall.h"
#include "services/analytics/AnalyticsManager.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using analytics::AnalyticsManager;

// The statics the start-up touches, fresh for each case.
class StartupStatics : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetStatics();
  }
  void TearDown() override {
    ResetStatics();
    EngineTest::TearDown();
  }
  static void ResetStatics() {
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    Localization::ResetForTests();
    engine::Application::ResetForTests();
    SettingScript::languageSelected = Languages::ENGLISH;
  }
};

class StartupLanguageTest : public StartupStatics {
 protected:
  AnalyticsManager manager;
};

TEST_F(StartupLanguageTest, TheDeviceLanguagePicksTheGamesLanguageOnceWhenItIsNew) {
  const struct Row {
    const char* device;
    std::optional<std::string> savedDevice;  // Global.SystemOldlanguage before the start
    const char* chosen;                      // the player's language before the start
    const char* selected;                    // after
    Languages screen;
  } rows[] = {
      // A listed language is taken as it is.
      {"German", std::nullopt, "English", "German", Languages::GERMAN},
      {"Hindi", std::nullopt, "English", "Hindi", Languages::HINDI},
      // Both Chinese variants are the game's one Chinese.
      {"ChineseTraditional", std::nullopt, "English", "Chinese", Languages::CHINESE},
      {"ChineseSimplified", std::string("German"), "German", "Chinese", Languages::CHINESE},
      // Arabic as some devices name it: reversed, or in its own script.
      {"cibarA", std::nullopt, "English", "Arabic", Languages::ARABIC},
      {"اللغة عربى", std::nullopt, "French", "Arabic", Languages::ARABIC},
      // A language the game has no texts for keeps the player's choice.
      {"Dutch", std::nullopt, "French", "French", Languages::FRENCH},
      // The device's language is not new: the player's later choice stays.
      {"German", std::string("German"), "Spanish", "Spanish", Languages::SPANISH},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.device);
    ResetStatics();
    if (row.savedDevice) Global::set_SystemOldlanguage(*row.savedDevice);
    Localization::set_language(row.chosen);
    manager.ResettingLanguage(row.device);
    EXPECT_EQ(Global::SystemOldlanguage(), std::optional<std::string>(row.device));
    EXPECT_EQ(Global::oldLanguageSelected(), row.selected);
    EXPECT_EQ(Localization::language(), row.selected);
    EXPECT_EQ(SettingScript::languageSelected, row.screen);
    EXPECT_TRUE(Global::setlanguageOnce());
  }
}

TEST_F(StartupLanguageTest, OnAnEnglishDeviceNothingOfTheStartUpLanguageRuns) {
  for (const std::optional<std::string>& savedDevice :
       {std::optional<std::string>(), std::optional<std::string>("German")}) {
    ResetStatics();
    if (savedDevice) Global::set_SystemOldlanguage(*savedDevice);
    Localization::set_language("German");
    SettingScript::languageSelected = Languages::KOREAN;
    manager.ResettingLanguage("English");
    EXPECT_EQ(Global::SystemOldlanguage(), savedDevice);
    EXPECT_EQ(Global::oldLanguageSelected(), "German");
    EXPECT_EQ(SettingScript::languageSelected, Languages::KOREAN) << "the screen's choice is left alone";
    EXPECT_FALSE(Global::setlanguageOnce()) << "not even the saved flag";
  }
}

// The run's install, with no manager before it.
using InstalledStartupTest = StartupStatics;

// The program installs the features before the data folder's preference
// store: a language settled at the install went with the store it was
// written to, and a new player on a German device met English screens.
TEST_F(InstalledStartupTest, TheRunsFirstSceneSettlesTheDevicesLanguageInTheStoreInPlaceThen) {
  engine::Application::set_systemLanguageOverride(engine::SystemLanguage::German);
  engine::SceneManager::RegisterScene("AgreementScene", [] {});
  analytics::InstallAnalyticsForRun(engine());
  // The data folder's store arrives after the install, as in the program.
  engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
  EXPECT_EQ(Global::SystemOldlanguage(), std::nullopt) << "nothing settled before the first scene";

  engine::SceneManager::LoadScene("AgreementScene");
  Step();
  EXPECT_EQ(Global::oldLanguageSelected(), "German");
  EXPECT_EQ(Localization::language(), "German");
  EXPECT_EQ(Global::SystemOldlanguage(), std::optional<std::string>("German"));
  EXPECT_EQ(SettingScript::languageSelected, Languages::GERMAN);
  // Kept: the next start finds a saved language of its own.
  EXPECT_EQ(engine::PlayerPrefs::GetString("Language"), "German");
}

// The scene loads as the install subscribes the run's manager to them.
class SceneLoadTimeTest : public StartupStatics {
 protected:
  void SetUp() override {
    StartupStatics::SetUp();
    for (const char* name :
         {"AgreementScene", "Splash", "MainMenu", "City1", "City9", "City16", "City17", "City0", "Profile"})
      engine::SceneManager::RegisterScene(name, [] {});
    analytics::InstallAnalyticsForRun(engine());
    manager_ = AnalyticsManager::instance();
    logged_ = engine::Log::Subscribe([this](const engine::LogMessage& m) {
      if (m.text.find("EventName: load_time_measurement") != std::string::npos) ++reports_;
    });
  }
  void TearDown() override {
    engine::Log::Unsubscribe(logged_);
    StartupStatics::TearDown();
  }
  // Leaves `from` (as the game's callers mark it) for `to` after `seconds`.
  void Change(const std::string& from, const std::string& to, float seconds = 1.5f) {
    Global::previousSceneName = from;
    Global::loadTime = engine::Time::realtimeSinceStartup();
    clock().Advance(seconds);
    engine::SceneManager::LoadScene(to);
    Step();
  }
  AnalyticsManager* manager_ = nullptr;
  int logged_ = 0;
  int reports_ = 0;
};

TEST_F(SceneLoadTimeTest, EachPairOfScenesNamesItsMeasurement) {
  ASSERT_NE(manager_, nullptr);
  const struct {
    const char* from;
    const char* to;
    const char* scenario;
  } rows[] = {
      {"AgreementScene", "Splash", "splash_to_play"},
      {"Splash", "MainMenu", "play_to_city_selection"},
      {"MainMenu", "City1", "city_map_to_level_map"},
      {"MainMenu", "City16", "city_map_to_level_map"},
      {"City9", "MainMenu", "level_complete_to_home"},
      // Not a pair of its own: the last name stays.
      {"MainMenu", "City17", "level_complete_to_home"},
      {"MainMenu", "City0", "level_complete_to_home"},
      {"Splash", "Profile", "level_complete_to_home"},
      {"City16", "MainMenu", "level_complete_to_home"},
      {"MainMenu", "Splash", "level_complete_to_home"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.from) + " to " + row.to);
    const int before = reports_;
    Change(row.from, row.to, 1.5f);
    EXPECT_EQ(Global::loadTimeScenario, row.scenario);
    EXPECT_NEAR(Global::loadTime, 1.5f, 0.05f) << "the seconds since the change began";
    EXPECT_EQ(reports_, before + 1) << "one report per scene load";
  }
}

TEST_F(SceneLoadTimeTest, NoSceneLeftBehindMeansNoMeasurement) {
  Global::loadTimeScenario = "splash_to_play";
  Global::previousSceneName.clear();
  Global::loadTime = 3.0f;
  engine::SceneManager::LoadScene("MainMenu");
  Step();
  EXPECT_EQ(reports_, 0);
  EXPECT_EQ(Global::loadTime, 3.0f);
  EXPECT_EQ(Global::loadTimeScenario, "splash_to_play");
}

}  // namespace
