// Every localised label of the start-up screens (agreement, loading scene,
// main menu, the host's widgets, settings) and every lesson's text shows its
// words whole in every language the settings offer: shrunk or wrapped inside
// its box, never broken between letters, cut off or spilling past it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/localisation/Languages.h"
#include "app/localisation/Localization.h"
#include "scenes/settings/SettingsView.h"
#include "scenes/startup/ConsentDialogView.h"
#include "scenes/startup/StartupViews.h"
#include "scenes/tutorial/TutorialView.h"
#include "support/ViewTestSupport.h"

namespace viewtest {
namespace {

class LabelsFitTest : public ViewTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override { SetUpIn(GetParam()); }
};

TEST_P(LabelsFitTest, EveryLocalisedLabelOfTheStartUpScreensFitsItsBox) {
  if (!hasFont()) GTEST_SKIP() << "no font back end: texts measure as empty";
  startup::BuildAgreementView();
  startup::BuildSplashView();
  startup::BuildMainMenuView();
  startup::BuildHostView();
  startup::BuildConsentDialog();
  settingscene::BuildSettingsView();
  Step();
  EXPECT_GT(ExpectLocalisedLabelsFit(), 50);
}

// The main menu's popups with the messages other screens put in them: the
// store's purchase notices and the daily reward's failure in the notification
// popup, the ended offer's note in the text popup.
TEST_P(LabelsFitTest, TheMessagesTheMenusPopupsCarryFitTheirBoxes) {
  if (!hasFont()) GTEST_SKIP() << "no font back end: texts measure as empty";
  const startup::MainMenuView menu = startup::BuildMainMenuView();
  Step();
  ASSERT_TRUE(menu.notificationText && menu.notificationTitleText && menu.popupText);
  const auto fits = [](engine::ui::Text& label, const std::string& text) {
    label.set_text(Localization::IsArabicSelected() ? Localization::ArabicForLabel(text, false) : text);
    EXPECT_FALSE(label.ComputeLayout().overflowed) << "'" << text << "' in " << label.rectTransform()->rect().width
                                                   << " x " << label.rectTransform()->rect().height;
  };
  fits(*menu.notificationTitleText, Localization::Get("oops"));
  for (const char* key : {"purchaseFailed", "purchaseStillWaiting", "dailyRewardClaimFail"}) {
    SCOPED_TRACE(key);
    fits(*menu.notificationText, Localization::Get(key));
  }
  fits(*menu.popupText, Localization::Get("limitedOfferExpired") + "\n" + Localization::Get("whenNextOfferAvailable"));
}

TEST_P(LabelsFitTest, EveryLessonTextFitsItsMessageBox) {
  if (!hasFont()) GTEST_SKIP() << "no font back end: texts measure as empty";
  ASSERT_NE(tutorialscene::BuildTutorial(), nullptr);
  Step();
  EXPECT_GT(ExpectLocalisedLabelsFit(), 20);
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelsFitTest, ::testing::ValuesIn(TableLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace viewtest
