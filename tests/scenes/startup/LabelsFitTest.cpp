// Every localised label of the start-up screens (agreement, loading scene,
// main menu, the host's widgets, settings) and every lesson's text shows its
// words whole in every language the settings offer: shrunk or wrapped inside
// its box, never broken between letters, cut off or spilling past it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/localisation/Languages.h"
#include "scenes/settings/SettingsView.h"
#include "scenes/startup/ConsentDialogView.h"
#include "scenes/startup/StartupViews.h"
#include "scenes/tutorial/TutorialView.h"
#include "support/ViewTestSupport.h"

namespace viewtest {
namespace {

std::string PathOf(const engine::GameObject* go) {
  std::string path = go->name();
  for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return path;
}

class LabelsFitTest : public ViewTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override { SetUpIn(GetParam()); }
};

// Each localised label of the scene, shown in the test's language, fits its
// box; returns how many were looked at.
int ExpectLocalisedLabelsFit() {
  int checked = 0;
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    for (UiLocalize* localize : root->GetComponentsInChildren<UiLocalize>(true)) {
      auto* label = localize->gameObject()->GetComponent<engine::ui::Text>();
      // Composite keys are formatted with numbers the screen sets; labels
      // that overflow on purpose size their box to their words.
      if (!label || localize->key.empty() || localize->formatNLocalize ||
          label->horizontalOverflow() == engine::ui::HorizontalWrapMode::Overflow)
        continue;
      localize->Display();
      ++checked;
      EXPECT_FALSE(label->ComputeLayout().overflowed)
          << localize->key << " at " << PathOf(label->gameObject()) << ": '" << label->text() << "' in "
          << label->rectTransform()->rect().width << " x " << label->rectTransform()->rect().height;
    }
  return checked;
}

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

TEST_P(LabelsFitTest, EveryLessonTextFitsItsMessageBox) {
  if (!hasFont()) GTEST_SKIP() << "no font back end: texts measure as empty";
  ASSERT_NE(tutorialscene::BuildTutorial(), nullptr);
  Step();
  EXPECT_GT(ExpectLocalisedLabelsFit(), 20);
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelsFitTest,
                         ::testing::Values("English", "Chinese", "German", "Spanish", "French", "Indonesian", "Italian",
                                           "Japanese", "Korean", "Portuguese", "Russian", "Arabic", "Hindi"),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace viewtest
