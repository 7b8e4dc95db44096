// The settings screen in the main menu as a returning player meets it: the
// scene carries it closed on the screen host's object with the maker's
// contact addresses; enabled, it opens over the main menu and takes the taps
// there; its music switch mutes the scene's music and brings it back; its
// close cross closes it and leaves the main menu showing. And the contact
// addresses' settings file, good and bad.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "StartupFlowSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "scenes/startup/SupportSettings.h"

namespace startup_flow {
namespace {

using engine::GameObject;

// A tap through the event system on the centre of the object, so whatever
// covers it takes the tap instead.
void TapCentreOf(engine::Transform* target) {
  ASSERT_NE(target, nullptr);
  auto* rect = target->GetComponent<engine::ui::RectTransform>();
  ASSERT_NE(rect, nullptr);
  const engine::Rect r = engine::ui::RectTransformUtility::ScreenBounds(rect, nullptr);
  ASSERT_TRUE(engine::ui::UiDriver::TapAt({r.x + r.width / 2, r.y + r.height / 2}));
}

TEST_F(StartupFlowTest, TheMainMenuCarriesTheClosedSettingsScreenThatOpensOverItAndClosesAgain) {
  ASSERT_TRUE(LaunchToLoginChoice());
  TapOn("GuestButton");
  ASSERT_TRUE(RunUntilScene(startup::kMainMenuSceneName, 5));
  Step(3, kFrame);

  MenuSystem* host = MenuSystem::instance();
  ASSERT_NE(host, nullptr);
  MainMenuState* menu = MainMenuState::instance();
  ASSERT_NE(menu, nullptr);
  auto* settings = host->gameObject()->GetComponent<SettingScript>();
  ASSERT_NE(settings, nullptr) << "the settings screen is not on the host's object";
  EXPECT_EQ(SettingScript::instance(), settings);
  EXPECT_FALSE(settings->enabled());
  ASSERT_TRUE(settings->settingScreen);
  EXPECT_FALSE(Shown(settings->settingScreen.get()));
  // The packaged contact addresses reached the screen when it was created.
  EXPECT_EQ(settings->sendMailTo, "support@tarvello.example");
  EXPECT_EQ(settings->sendMailForGDPR, "privacy@tarvello.example");

  settings->set_enabled(true);
  Step(1, kFrame);
  EXPECT_TRUE(Shown(settings->settingScreen.get()));
  EXPECT_EQ(host->currentStateID, StateID::MainMenuState) << "the settings are no screen state";
  EXPECT_TRUE(Shown(menu->mainMenuScreen.get()));

  SoundManager* sound = SoundManager::instance();
  ASSERT_NE(sound, nullptr);
  ASSERT_TRUE(sound->bgMusicSource);
  ASSERT_FALSE(sound->bgMusicSource->mute());
  // Tapped as the player taps: nothing of the main menu lies over the screen.
  TapOn("MusicSwitch");
  EXPECT_FALSE(Global::isBGMusicOn());
  EXPECT_TRUE(sound->bgMusicSource->mute());
  EXPECT_TRUE(Shown(settings->bgMusicOff.get()));
  EXPECT_FALSE(Shown(settings->bgMusicOn.get()));
  TapOn("MusicSwitch");
  EXPECT_TRUE(Global::isBGMusicOn());
  EXPECT_FALSE(sound->bgMusicSource->mute());
  EXPECT_TRUE(Shown(settings->bgMusicOn.get()));

  TapCentreOf(settings->settingScreen->transform()->Find("Panel/CloseButton"));
  Step(1, kFrame);
  EXPECT_FALSE(settings->enabled());
  EXPECT_FALSE(Shown(settings->settingScreen.get()));
  EXPECT_EQ(host->currentStateID, StateID::MainMenuState);
  EXPECT_TRUE(Shown(menu->mainMenuScreen.get()));
  EXPECT_TRUE(sound->bgMusicSource->isPlaying());
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

// The settings screen never offers the tracking permission and always offers
// the social network's log-in (its Facebook button): when it opens, after
// something changed them and the app came back into focus, when it opens again.
TEST_F(StartupFlowTest, TheSettingsScreenHidesTheTrackingButtonAndOffersTheFacebookOne) {
  ASSERT_TRUE(LaunchToLoginChoice());
  TapOn("GuestButton");
  ASSERT_TRUE(RunUntilScene(startup::kMainMenuSceneName, 5));
  Step(3, kFrame);
  MenuSystem* host = MenuSystem::instance();
  ASSERT_NE(host, nullptr);
  auto* settings = host->gameObject()->GetComponent<SettingScript>();
  ASSERT_NE(settings, nullptr);
  ASSERT_TRUE(settings->settingScreen);
  engine::Transform* panel = settings->settingScreen->transform()->Find("Panel");
  ASSERT_NE(panel, nullptr);
  engine::Transform* facebook = panel->Find("FBButton_parent");
  engine::Transform* tracking = panel->Find("IdfaButtonParent");
  ASSERT_NE(facebook, nullptr);
  ASSERT_NE(tracking, nullptr);

  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    settings->set_enabled(true);
    Step(2, kFrame);
    ASSERT_TRUE(Shown(settings->settingScreen.get()));
    EXPECT_TRUE(Shown(facebook->gameObject()));
    EXPECT_FALSE(Shown(tracking->gameObject()));
    ASSERT_NE(facebook->Find("FbLoginSaveData"), nullptr);

    facebook->gameObject()->SetActive(false);
    tracking->gameObject()->SetActive(true);
    engine().SetFocus(false);
    engine().SetFocus(true);
    Step(1, kFrame);
    EXPECT_TRUE(Shown(facebook->gameObject())) << "the log-in went after the app came back";
    EXPECT_FALSE(Shown(tracking->gameObject())) << "shown again after the app came back";

    // The screen's own rows stay.
    EXPECT_TRUE(Shown(panel->Find("MusicSwitch")->gameObject()));
    TapCentreOf(panel->Find("CloseButton"));
    Step(1, kFrame);
    ASSERT_FALSE(Shown(settings->settingScreen.get()));
    // Changed while the screen is closed: the next opening sets them again.
    facebook->gameObject()->SetActive(false);
    tracking->gameObject()->SetActive(true);
  }
}

// --- The contact addresses' settings file ------------------------------------------------

struct SupportFileCase {
  const char* name;
  std::optional<std::string> text;
  const char* support;
  const char* privacy;
  bool warns;
};
void PrintTo(const SupportFileCase& c, std::ostream* os) { *os << c.name; }

class SupportSettingsTest : public ::testing::TestWithParam<SupportFileCase> {
 protected:
  void SetUp() override { SettingScript::ResetForTests(); }
  void TearDown() override { SettingScript::ResetForTests(); }
};

TEST_P(SupportSettingsTest, TheFileSetsBothAddressesOrLeavesThemEmpty) {
  const SupportFileCase& c = GetParam();
  // What an earlier read left must not survive a bad file.
  SettingScript::supportMailAddress = "earlier@tarvello.example";
  SettingScript::privacyMailAddress = "earlier@tarvello.example";
  engine::LogCapture log;
  startup::ApplySupportSettings(c.text);
  EXPECT_EQ(SettingScript::supportMailAddress, c.support);
  EXPECT_EQ(SettingScript::privacyMailAddress, c.privacy);
  EXPECT_EQ(log.Count(engine::LogType::Warning), c.warns ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SupportSettingsTest,
    ::testing::Values(
        SupportFileCase{"Both", R"({"supportMailAddress": "s@x.example", "privacyMailAddress": "p@x.example"})",
                        "s@x.example", "p@x.example", false},
        SupportFileCase{"OnlySupport", R"({"supportMailAddress": "s@x.example"})", "s@x.example", "", false},
        SupportFileCase{"Missing", std::nullopt, "", "", true},
        SupportFileCase{"NotJson", "supportMailAddress=s@x.example", "", "", true},
        SupportFileCase{"NotAnObject", R"(["s@x.example"])", "", "", true},
        SupportFileCase{"AddressNotAText", R"({"supportMailAddress": 7, "privacyMailAddress": "p@x.example"})", "", "",
                        true}),
    [](const ::testing::TestParamInfo<SupportFileCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace startup_flow
