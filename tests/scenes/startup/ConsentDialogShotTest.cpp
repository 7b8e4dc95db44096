// The consent form as a new player meets it, over the loading scene's login
// choice: a headless screenshot at a landscape and a portrait screen (kept in
// $TARVELLO_SCREENSHOT_DIR when set). The panel and both buttons lie on the
// screen, the texts and buttons do not cover each other, a tap at the middle
// of either button reaches that button, and nothing behind the dialog can be
// tapped while it shows.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ShotLayout.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "scenes/startup/ConsentDialogView.h"
#include "scenes/startup/StartupViews.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/analytics/consent/ConsentDialog.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace viewtest {
namespace {

// The size is set and the output folder chosen before the test body runs, so the splash view and
// the dialog are both built for the screen under test.
class ConsentDialogShot : public ViewTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    temp_ = std::make_unique<testing_support::TempFolder>("scenes-consent");
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    // Falls back to the temporary folder when the variable is missing or empty; create_directories
    // then makes a kept folder that does not exist yet and accepts one that does.
    folder_ = keep && *keep ? keep : temp_->path();
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    ViewTest::TearDown();
    temp_.reset();
  }

  engine::Rect OnScreen(const engine::Component* c) { return *engine::ui::ScreenRectOf(c->gameObject()); }

  // What a tap at the point reaches.
  engine::GameObject* TapTarget(engine::Vector2 at) {
    // Looks no further than the front hit. That is what lets one helper prove both that an answer
    // is reachable and that a button behind the dialog is not.
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!events) return nullptr;
    const auto hits = events->RaycastAll(at);
    if (hits.empty() || !hits.front().gameObject) return nullptr;
    return engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(hits.front().gameObject.get());
  }

  std::unique_ptr<testing_support::TempFolder> temp_;
  std::string folder_;
};

TEST_P(ConsentDialogShot, BothAnswersAreOnTheScreenAndReachableAndNothingBehindIs) {
  // The login choice underneath, as the loading scene shows it.
  startup::SplashView splash = startup::BuildSplashView();
  // The loading animation and tips are hidden and the login buttons shown, so that there is
  // something to tap behind the dialog.
  splash.loadingAnimatorObject->SetActive(false);
  splash.loadingTipsObject->SetActive(false);
  splash.facebookButtonParent->SetActive(true);
  startup::ConsentDialogView v = startup::BuildConsentDialog();
  EXPECT_FALSE(v.dialogRoot->activeSelf()) << "built hidden";
  // The callback ignores which answer was given and only records that one arrived. It captures
  // this local by reference, so the flag must outlive the dialog's use of the callback; both stay
  // within this test.
  bool answered = false;
  v.dialog->Show([&](bool) { answered = true; });
  // Gives the dialog a frame after Show, before the capture and the measurements below.
  Step();

  const std::string path = folder_ + "/consent_" + GetParam().name + ".png";
  ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
  engine::Image shot;
  ASSERT_TRUE(engine::Image::LoadPng(path, shot)) << path;
  EXPECT_EQ(shot.width(), GetParam().width);
  EXPECT_EQ(shot.height(), GetParam().height);

  const engine::Rect screen(0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
  // The panel is reached as the title's parent, so moving the title into a nested object would
  // change what the texts and buttons are measured against.
  const engine::Rect panel = *engine::ui::ScreenRectOf(v.title->transform()->parent()->gameObject());
  EXPECT_TRUE(Inside(panel, screen)) << "the panel lies on the screen";
  const engine::Rect title = OnScreen(v.title);
  const engine::Rect text = OnScreen(v.text);
  const engine::Rect accept = OnScreen(v.acceptButton);
  const engine::Rect decline = OnScreen(v.declineButton);
  for (const engine::Rect& r : {title, text, accept, decline}) EXPECT_TRUE(Inside(r, panel));
  EXPECT_FALSE(Overlap(title, text));
  EXPECT_FALSE(Overlap(text, accept));
  EXPECT_FALSE(Overlap(text, decline));
  EXPECT_FALSE(Overlap(accept, decline));
  // The sizes are compared exactly, without a tolerance, so even a slight difference between the
  // two answers fails.
  EXPECT_EQ(accept.width, decline.width) << "neither answer is the bigger target";
  EXPECT_EQ(accept.height, decline.height);

  EXPECT_EQ(TapTarget(accept.center()), v.acceptButton->gameObject());
  EXPECT_EQ(TapTarget(decline.center()), v.declineButton->gameObject());
  EXPECT_NE(TapTarget(OnScreen(splash.guestButton).center()), splash.guestButton->gameObject())
      << "the login choice waits behind the dimmer";

  if (hasFont()) {
    // Each text is measured against the colour it is painted on: green for accept, grey for
    // decline and the panel's colour for the body. A change to one of those backgrounds must be
    // made here too. These checks use ImageRect, as they read the picture, where the layout checks
    // above use screen rectangles.
    EXPECT_GT(InkIn(shot, ImageRect(v.acceptButton->GetComponentInChildren<engine::ui::Text>()->rectTransform()),
                    viewkit::palette::kGreen),
              40);
    EXPECT_GT(InkIn(shot, ImageRect(v.declineButton->GetComponentInChildren<engine::ui::Text>()->rectTransform()),
                    viewkit::palette::kGrey),
              40);
    EXPECT_GT(InkIn(shot, ImageRect(v.text->rectTransform()), viewkit::palette::kPanel), 40);
  }
  // Invoked directly, since the taps above have already shown the button can be reached. It comes
  // last because answering hides the dialog, and the earlier checks need it showing.
  v.acceptButton->onClick.Invoke();
  EXPECT_TRUE(answered);
  EXPECT_FALSE(v.dialogRoot->activeSelf());
}

// Another screen is added as one more ScreenSize here; its name also goes into the picture's file
// name, so it must be unique.
INSTANTIATE_TEST_SUITE_P(Screens, ConsentDialogShot,
                         ::testing::Values(ScreenSize{"1280x720", 1280, 720}, ScreenSize{"600x800", 600, 800}),
                         [](const ::testing::TestParamInfo<ScreenSize>& p) {
                           return std::string(p.param.name).replace(std::string(p.param.name).find('x'), 1, "by");
                         });

}  // namespace
}  // namespace viewtest
