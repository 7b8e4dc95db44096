// The cloud save's popups and the curtain's loading text as a player meets
// them, in a headless screenshot at a landscape and a portrait screen (kept
// in $TARVELLO_SCREENSHOT_DIR when set): the conflict choice with its
// confirmation, the loading scene's multiple-device popup, the multi-device
// question on the generic popup, and the curtain's "loading" with its dots
// and its tip.
// Each panel lies on the screen, its texts and buttons inside it and clear of
// each other, and a tap at the middle of every button reaches that button.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ShotLayout.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "scenes/startup/StartupViews.h"
#include "services/cloudsave/conflict/CloudLoadingTextScript.h"
#include "services/cloudsave/conflict/DataConflictManager.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"
#include "ui/genericui/GenericUi.h"

namespace viewtest {
namespace {

// Each TEST_P on this fixture runs once per ScreenSize in the list at the end. A test builds its
// views, sets their state, calls Shoot to lay out and paint them, and only then measures
// rectangles and taps.
class CloudSaveShot : public ViewTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    // Set before the test body builds any view, so the views are laid out for the size under test.
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    temp_ = std::make_unique<testing_support::TempFolder>("scenes-cloudsave");
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    // A variable that is set but empty counts as unset, hence the check of the first character as
    // well as the pointer.
    folder_ = keep && *keep ? keep : temp_->path();
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    // The base fixture is torn down first, so the folder object outlives whatever the test built.
    ViewTest::TearDown();
    temp_.reset();
  }

  engine::Rect OnScreen(const engine::Component* c) { return OnScreen(c->gameObject()); }
  // Precondition: the object must have a screen rectangle, because the result is dereferenced
  // without a test.
  engine::Rect OnScreen(const engine::GameObject* go) { return *engine::ui::ScreenRectOf(go); }
  engine::Rect Screen() const {
    return engine::Rect(0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
  }

  // Only the front hit counts. It is mapped to the object that handles its click, so the result
  // can be compared with a button's game object even when the ray meets something else belonging
  // to the button. The result is null when there is no event system, nothing is hit, or the hit
  // object is gone.
  engine::GameObject* TapTarget(engine::Vector2 at) {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!events) return nullptr;
    const auto hits = events->RaycastAll(at);
    if (hits.empty() || !hits.front().gameObject) return nullptr;
    return engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(hits.front().gameObject.get());
  }

  // The step comes first so that what the test has just activated or written is in place for the
  // picture and for the rectangles measured afterwards. Files are named after the picture and the
  // screen, as in cloud_choice_1280x720.png, so the two screen runs do not overwrite each other.
  engine::Image Shoot(const std::string& name) {
    Step();
    const std::string path = folder_ + "/" + name + "_" + GetParam().name + ".png";
    engine::Image shot;
    // EXPECT rather than ASSERT, since a fatal assertion needs a function returning void and this
    // one returns the image.
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, shot)) << path;
    EXPECT_EQ(shot.width(), GetParam().width);
    EXPECT_EQ(shot.height(), GetParam().height);
    return shot;
  }

  // The panel on the screen, every part inside it and clear of the others,
  // and every button reachable by a tap at its middle.
  void ExpectLaidOut(const std::string& what, const engine::GameObject* panel,
                     const std::vector<const engine::Component*>& parts,
                     const std::vector<const engine::ui::Button*>& buttons) {
    SCOPED_TRACE(what);
    const engine::Rect p = OnScreen(panel);
    EXPECT_TRUE(Inside(p, Screen())) << "the panel lies on the screen";
    // Filled in the order of parts, so one index names both a rectangle and its component in the
    // messages below.
    std::vector<engine::Rect> rects;
    for (const engine::Component* c : parts) {
      rects.push_back(OnScreen(c));
      EXPECT_TRUE(Inside(rects.back(), p)) << c->gameObject()->name() << " inside the panel";
    }
    // Starting j after i compares each pair once and no part with itself: three parts give 0-1,
    // 0-2 and 1-2.
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j)
        EXPECT_FALSE(Overlap(rects[i], rects[j]))
            << parts[i]->gameObject()->name() << " over " << parts[j]->gameObject()->name();
    for (const engine::ui::Button* b : buttons)
      EXPECT_EQ(TapTarget(OnScreen(b).center()), b->gameObject()) << b->gameObject()->name() << " reachable";
  }

  std::unique_ptr<testing_support::TempFolder> temp_;
  std::string folder_;
};

TEST_P(CloudSaveShot, TheConflictChoiceAndItsConfirmation) {
  startup::BuildMainMenuView();
  startup::HostView v = startup::BuildHostView();
  // The curtain starts closed, so it is switched off here to leave the popup uncovered.
  v.cloudParent->SetActive(false);
  v.resetSyncPopUpParent->SetActive(true);
  const char* values[][3] = {{"5 (30/90)", "500", "20"}, {"5 (30/90)", "300", "20"}};
  int i = 0;
  // Row 0 goes to the cloud side and row 1 to the mobile side, with the columns xp, coins and
  // gems. The bar's fill is set by hand from the same index, 1.0 and then 0.5; it is not worked
  // out from the coins.
  for (startup::ResetDataView* side : {&v.cloudData, &v.mobileData}) {
    side->xp->set_text(values[i][0]);
    side->coins->set_text(values[i][1]);
    side->gems->set_text(values[i][2]);
    side->coinsProgressBar->set_fillAmount(i == 0 ? 1.0f : 0.5f);
    ++i;
  }
  // A panel chosen: the enabled confirm button shows.
  v.resetSyncConfirmButton[0]->SetActive(false);
  v.resetSyncConfirmButton[1]->SetActive(true);
  Shoot("cloud_choice");
  const auto* confirm = v.resetSyncConfirmButton[1]->GetComponent<engine::ui::Button>();
  // The select buttons are passed as tap targets only. The parts that must stay clear of each
  // other are the two backgrounds and the confirm button.
  ExpectLaidOut("choice", v.resetSyncPopUp, {v.cloudData.parentBg, v.mobileData.parentBg, confirm},
                {v.cloudData.selectButton, v.mobileData.selectButton, confirm});

  // The choice popup stays active underneath, which the last check of this test relies on.
  v.cloudConfirmationPopUp->SetActive(true);
  v.cloudConfirmationPopUpText->set_text(Localization::GetWithArabicFix("areYouSurePopupCoinGreaterText"));
  Shoot("cloud_choice_confirmation");
  ExpectLaidOut("confirmation", v.cloudConfirmationPopUpText->transform()->parent()->gameObject(),
                {v.cloudConfirmationPopUpText, v.cloudConfirmationYesButton, v.cloudConfirmationNoButton},
                {v.cloudConfirmationYesButton, v.cloudConfirmationNoButton});
  // The confirm button is still active, so its rectangle can be measured. The check passes if the
  // tap lands on something else or on nothing, as long as it does not reach the button.
  EXPECT_NE(TapTarget(OnScreen(confirm).center()), confirm->gameObject()) << "the choice waits behind the question";
}

TEST_P(CloudSaveShot, TheLoadingScenesMultipleDevicePopup) {
  startup::SplashView v = startup::BuildSplashView();
  v.multipleDeviceOnlinePopUp->SetActive(true);
  Shoot("multiple_device_popup");
  ExpectLaidOut("multiple devices", v.multipleDeviceOnlineYesButton->transform()->parent()->gameObject(),
                {v.multipleDeviceOnlineYesButton, v.multipleDeviceOnlineNoButton},
                {v.multipleDeviceOnlineYesButton, v.multipleDeviceOnlineNoButton});
}

TEST_P(CloudSaveShot, TheMultiDeviceQuestion) {
  startup::SplashView splash = startup::BuildSplashView();
  // The templates are registered before PreloadUiPopup, which is expected to leave a popup in
  // ui->popup; the assertion after it guards the dereferences below.
  startup::RegisterGenericPopupTemplates();
  using Corvane::Tarvello::Generi::Ui::GenericUi;
  auto ui = std::make_shared<GenericUi>();
  ui->PreloadUiPopup();
  ASSERT_TRUE(ui->popup);
  ui->ShowConfirmationPopup(std::string(cloudsave::DataConflictManager::MULTI_DEVICE_INFO_TEXT), false, nullptr,
                            nullptr);
  Shoot("multi_device_question");
  auto* view = ui->popup.get();
  EXPECT_FALSE(view->btnClose->gameObject()->activeInHierarchy());
  ExpectLaidOut("question", view->txtDescription->transform()->parent()->gameObject(),
                {view->txtDescription.get(), view->btnYes.get(), view->btnNo.get()},
                {view->btnYes.get(), view->btnNo.get()});
  // The splash screen was built only to have a real button behind the question, and a tap there
  // must not get through to it.
  EXPECT_NE(TapTarget(OnScreen(splash.guestButton).center()), splash.guestButton->gameObject());
}

TEST_P(CloudSaveShot, TheCurtainsLoadingText) {
  startup::HostView v = startup::BuildHostView();
  ASSERT_NE(v.cloudLoadingTextScript, nullptr);
  v.cloudLoadingTextScript->gameObject()->SetActive(true);
  // One frame for each step, 0.9 s in all, rather than a single long frame.
  for (float step : {0.2f, 0.3f, 0.4f}) Step(1, step);  // all three dots lit
  for (engine::GameObject* dot : v.cloudLoadingDots) EXPECT_TRUE(dot->activeSelf());
  engine::Image shot = Shoot("curtain_loading");
  EXPECT_EQ(v.cloudLoadingText->text(), "Loading") << "the dots in place of the word's own";
  const engine::Rect word = OnScreen(v.cloudLoadingText);
  // Without a font nothing is painted, so only the ink count is skipped; the layout checks below
  // still run.
  if (hasFont()) {
    EXPECT_GT(InkIn(shot, ImageRect(v.cloudLoadingText->rectTransform()), engine::Color{1, 1, 1, 1}), 40)
        << "the word reads on the cloud";
  }
  EXPECT_TRUE(Inside(word, Screen()));
  EXPECT_TRUE(Inside(OnScreen(v.cloudLoadingDotsParent), Screen()));
  EXPECT_FALSE(Overlap(OnScreen(v.loadingTruckImage), word)) << "the word under the truck";
}

// Regression: the curtain's tip after a level pick was drawn at 11 pixels
// on a portrait window. It reads at 12 or more, whole on the screen.
TEST_P(CloudSaveShot, TheCurtainsTipReadsWholeOnTheScreen) {
  startup::HostView v = startup::BuildHostView();
  ASSERT_NE(v.cloudTipText, nullptr);
  v.cloudLoadingTextScript->gameObject()->SetActive(true);
  Step(2);
  v.cloudTipText->set_text("Tip: come back every day and collect your daily reward, and a bonus on the seventh!");
  Shoot("curtain_tip");
  const engine::Rect tip = OnScreen(v.cloudTipText);
  EXPECT_TRUE(Inside(tip, Screen()));
  // The font size is scaled by how much the label's box grows or shrinks on its way to the screen.
  // With a size of 20 and a box 60 units high, 45 pixels on the screen give 20 * 45 / 60 = 15,
  // which passes; 33 pixels give 11, which fails.
  const float pixels =
      static_cast<float>(v.cloudTipText->fontSize()) * tip.height / v.cloudTipText->rectTransform()->rect().height;
  EXPECT_GE(pixels, 12.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CloudSaveShot,
                         ::testing::Values(ScreenSize{"1280x720", 1280, 720}, ScreenSize{"600x800", 600, 800}),
                         [](const ::testing::TestParamInfo<ScreenSize>& p) {
                           // Turns "1280x720" into "1280by720" for the test's name. A new screen's
                           // name must contain an x: without one, find returns npos and replace
                           // throws.
                           return std::string(p.param.name).replace(std::string(p.param.name).find('x'), 1, "by");
                         });

}  // namespace
}  // namespace viewtest
