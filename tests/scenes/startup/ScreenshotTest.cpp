// Headless screenshots of the start-up screens in English and in Arabic: the
// frame a player would see, written as PNG files into the test's temporary
// folder (or into $TARVELLO_SCREENSHOT_DIR, kept for a person to look at).
// Where the font back end is built, each shot also checks that a label of the
// screen was painted in its box, in that language, with nothing over it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "scenes/startup/StartupViews.h"
#include "scenes/viewkit/ViewKit.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace viewtest {
namespace {

using engine::GameObject;
using viewkit::palette::kGreen;
using viewkit::palette::kGrey;
using viewkit::palette::kOrange;
using viewkit::palette::kPanel;

// Builds each start-up view directly, without running the scenes, puts it by hand into the state a
// player would meet, and captures it frame by frame. A test fills in texts and switches objects on
// or off, calls Shoot, then passes the image read back from disk to a label check. Popups are
// layered on the same view, so what one step leaves active is still in the next shot. The language
// parameter drives text shaping, alignment and file names alike.
class ScreenshotTest : public ViewTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    SetUpIn(GetParam());
    temp_ = std::make_unique<testing_support::TempFolder>("scenes-startup");
    // An unset variable gives null and an empty one gives an empty string; both fall back to the
    // temporary folder, and the null test has to come first.
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    folder_ = keep && *keep ? keep : temp_->path();
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    // The base class tears down first, while the folder object still exists.
    ViewTest::TearDown();
    temp_.reset();
  }

  // An exact match on the parameter: any other language name takes the plain, unshaped path.
  bool arabic() const { return GetParam() == "Arabic"; }

  // What the screens' components write: the localised text, shaped and
  // right-aligned for Arabic.
  void Say(engine::ui::Text* label, const std::string& key) { Write(label, Localization::Get(key)); }
  // Also called directly for text that has no localisation key of its own, such as figures or
  // joined lines. Outside Arabic the label's alignment is left as the view built it.
  void Write(engine::ui::Text* label, const std::string& text) {
    if (arabic()) {
      label->set_text(Localization::ArabicFix(text, false));
      AlignForArabic(*label);
    } else {
      label->set_text(text);
    }
  }

  // Paints the frame into <folder>/<name>_<language>.png and reads it back.
  engine::Image Shoot(const std::string& name) {
    // Runs a step so that what the test has just set is processed before the capture.
    Step();
    // "agreement" in Arabic becomes <folder>/agreement_Arabic.png. Names must differ within a
    // test, or a later shot replaces an earlier one.
    const std::string path = folder_ + "/" + name + "_" + GetParam() + ".png";
    engine::Image image;
    // EXPECT, because gtest's fatal ASSERT macros need a function returning void. After a failed
    // capture the remaining checks still run and the image is returned anyway.
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
    EXPECT_EQ(image.width(), 1280);
    EXPECT_EQ(image.height(), 720);
    return image;
  }

  // The label of a button is painted on its face.
  void ExpectLabelDrawn(const engine::Image& shot, const engine::ui::Button* button, engine::Color face,
                        const std::string& shotName) {
    // Without a font there is no lettering to find, so the check passes silently and the shot is
    // still written.
    if (!hasFont()) return;
    const auto* label = button->GetComponentInChildren<engine::ui::Text>();
    // Ends only this helper on failure; the calling test goes on to its next shot.
    ASSERT_NE(label, nullptr);
    EXPECT_GT(InkIn(shot, ImageRect(label->rectTransform()), face), 40)
        << shotName << ": '" << label->text() << "' on " << button->gameObject()->name();
  }
  // For labels that are not on a button: the caller names the colour expected behind the text.
  void ExpectTextDrawn(const engine::Image& shot, const engine::ui::Text* label, engine::Color under,
                       const std::string& shotName) {
    if (!hasFont()) return;
    EXPECT_GT(InkIn(shot, ImageRect(label->rectTransform()), under), 40)
        << shotName << ": '" << label->text() << "' at " << label->gameObject()->name();
  }

  std::unique_ptr<testing_support::TempFolder> temp_;
  std::string folder_;
};

TEST_P(ScreenshotTest, AgreementScene) {
  startup::AgreementView v = startup::BuildAgreementView();
  v.agreementPopUp->SetActive(true);
  engine::Image shot = Shoot("agreement");
  ExpectLabelDrawn(shot, v.acceptButton, kGreen, "agreement");
  ExpectTextDrawn(shot, v.agreementTitleText, kPanel, "agreement");
}

TEST_P(ScreenshotTest, SplashScene) {
  startup::SplashView v = startup::BuildSplashView();
  Say(v.loadingText, "loading");
  Say(v.tiptxt, "tip1");
  engine::Image loading = Shoot("splash_loading");
  ExpectTextDrawn(loading, v.loadingText, {0.98f, 0.73f, 0.36f, 1}, "splash_loading");

  // The login choice as the loading controller shows it.
  v.loadingAnimatorObject->SetActive(false);
  v.loadingTipsObject->SetActive(false);
  v.facebookButtonParent->SetActive(true);
  v.giftBox->SetActive(true);
  v.fbLoginGemText->set_text("5");
  v._TermsOfuse->SetActive(true);
  // Exactly one of the two language variants of the legal line is active.
  v._TermsOfuse_English->SetActive(!arabic());
  v._TermsOfuse_Arabic->SetActive(arabic());
  engine::Image login = Shoot("splash_login");
  ExpectLabelDrawn(login, v.guestButton, kOrange, "splash_login");
  ExpectLabelDrawn(login, v.facebookLoginButton, viewkit::palette::kBlue, "splash_login");

  // Opens over the login choice, which stays active underneath.
  v.notificationPopUp->SetActive(true);
  Say(v.notificationTitleText, "updateAvailable");
  Say(v.notificationText, "updateGame");
  engine::Image notice = Shoot("splash_notification");
  ExpectLabelDrawn(notice, v.notificationPopUpOkButton, kGreen, "splash_notification");
  ExpectTextDrawn(notice, v.notificationTitleText, kPanel, "splash_notification");
}

TEST_P(ScreenshotTest, HostWidgets) {
  // Over the main menu, as in the "MainMenu" scene.
  startup::BuildMainMenuView();
  // Built after the main menu, so the host's widgets have it behind them. The first shot shows the
  // curtain as built and has no label check.
  startup::HostView v = startup::BuildHostView();
  Shoot("host_curtain");

  // The curtain gone: the starter pack on a map and the connection-lost popup.
  v.cloudParent->SetActive(false);
  v.starterPackParent->SetActive(true);
  v.starterPackTimer->set_text("2d:23h:59m");
  if (arabic()) {
    // In Arabic the timer goes to x = -42.7 and its caption to x = 43, putting the time on the
    // left.
    v.starterPackTimer->transform()->set_localPosition({-42.7f, 0, 0});
    v.starterPackTimerText->transform()->set_localPosition({43, 0, 0});
  }
  v.connectionLostPopUp->SetActive(true);
  v.connectionLostRetryText->set_text("00:03");
  engine::Image popup = Shoot("host_connection_lost");
  ExpectLabelDrawn(popup, v.obj_RetryGray->GetComponent<engine::ui::Button>(), kGrey, "host_connection_lost");

  // Closed first, so that the two popups do not share a shot.
  v.connectionLostPopUp->SetActive(false);
  v.resetSyncPopUpParent->SetActive(true);
  // One row per side, in the order xp, coins, gems, time. The loop below indexes it with i, so
  // another side needs another row.
  const char* values[][4] = {{"12 (340/500)", "15200", "84", "03/14/2025 18:20"},
                             {"9 (120/400)", "4300", "12", "03/15/2025 09:05"}};
  int i = 0;
  for (startup::ResetDataView* side : {&v.cloudData, &v.mobileData}) {
    Write(side->xp, values[i][0]);
    Write(side->coins, values[i][1]);
    Write(side->gems, values[i][2]);
    Write(side->time, values[i][3]);
    // Fixed fills, 1.0 for cloudData and 0.5 for mobileData, not worked out from the xp texts:
    // 340/500 would be 0.68.
    side->xpProgressBar->set_fillAmount(i == 0 ? 1.0f : 0.5f);
    ++i;
  }
  engine::Image sync = Shoot("host_cloud_choice");
  ExpectLabelDrawn(sync, v.resetSyncConfirmButton[0]->GetComponent<engine::ui::Button>(), kGrey, "host_cloud_choice");
}

TEST_P(ScreenshotTest, MainMenu) {
  startup::MainMenuView v = startup::BuildMainMenuView();
  v.menuHudTotalCoins->set_text("1250");
  v.menuHudTotalGolds->set_text("35");
  v.menuHudPlayerXpLevel->set_text("4");
  v.menuHudPlayerXpCurrentProgress->set_text("120/300");
  // Matches the text above: 120 / 300 = 0.4.
  v.menuHudPlayerXpProgressBar->set_fillAmount(0.4f);
  v.nextLevelRewardCoinAmount->set_text("50");
  v.nextLevelRewardGemAmount->set_text("2");
  Say(v.tiptxt, "tip2");
  engine::Image menu = Shoot("mainmenu");
  ExpectLabelDrawn(menu, v.playButton, kGreen, "mainmenu");

  v.textPopUp->SetActive(true);
  Say(v.popupText, "notEnoughCoins");
  v.textPopUpOkButtons[0]->SetActive(true);
  engine::Image text = Shoot("mainmenu_text_popup");
  ExpectLabelDrawn(text, v.textPopUpOkButtons[0]->GetComponent<engine::ui::Button>(), kGreen, "mainmenu_text_popup");
  // Each popup is closed before the next opens, so every shot has just one over the menu.
  v.textPopUp->SetActive(false);

  v.playerLevelUpScreenParent->SetActive(true);
  v.playerLevelText->set_text("5");
  v.levelUpCoinRewardText->set_text("200");
  v.levelUpGoldRewardText->set_text("5");
  v.onBoardingPlayerXpLevel->set_text("5");
  v.onBoardingPlayerXpCurrentProgress->set_text("0/350");
  engine::Image levelUp = Shoot("mainmenu_level_up");
  ExpectLabelDrawn(levelUp, v.playerLevelUpCloseButton, kGreen, "mainmenu_level_up");
  v.playerLevelUpScreenParent->SetActive(false);

  v.newCityUnlockLevelUpScreenParent->SetActive(true);
  // The picture and the banner parts below use the same index, 1, and should be changed together.
  v.unlockScreenImage->set_sprite(v.unlockScreenSprite[1]);
  for (GameObject* go : {v.cityBanner[1].bannerObject, v.cityBanner[1].foodImage, v.cityBanner[1].nameObject})
    go->SetActive(true);
  // "[N]" is replaced by "4" and the street's line is added after a line break, so in Arabic both
  // lines go through the shaping as one text.
  Write(v.playerLevelTextCityUnlock,
        Localization::ReplaceLocalize("youReachedXpLvl", "[N]", "4") + "\n" + Localization::Get("city7AvailableNew"));
  v.levelUpCoinRewardTextCityUnlock->set_text("300");
  v.levelUpGoldRewardTextCityUnlock->set_text("8");
  engine::Image street = Shoot("mainmenu_new_street");
  ExpectLabelDrawn(street, v.newCityUnlockCloseButton, kGreen, "mainmenu_new_street");
  v.newCityUnlockLevelUpScreenParent->SetActive(false);

  v.rateUspopupRoot->SetActive(true);
  v.rateUspopup->SetActive(true);
  engine::Image rate = Shoot("mainmenu_rate_us");
  ExpectLabelDrawn(rate, v.rateUsRateButton, kGreen, "mainmenu_rate_us");
}

// The language doubles as the test name's suffix, so it may hold only letters, digits and
// underscores, and must not repeat.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenshotTest, ::testing::Values("English", "Arabic"),
                         [](const ::testing::TestParamInfo<std::string>& language) { return language.param; });

}  // namespace
}  // namespace viewtest
