// The account module's registration-complete and reward screens on the popup
// layer's canvas, and the login button on the settings screen, as the scene
// builders make them: they fit a desktop's and a phone's screen with nothing
// covering their buttons, a tap on the reward's button grants the gems once
// and the screen goes when the effect has flown, a tap on OK confirms the
// account, and the settings screen's login button opens the register form.
// Screenshots are kept in $TARVELLO_SCREENSHOT_DIR when set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/cvlogin/CvLoginHandler.h"
#include "core/signals/SignalManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/system/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiDriver.h"
#include "scenes/accounts/AccountButtonsScenes.h"
#include "scenes/settings/SettingsView.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/accounts/cvlogin/CVUIManager.h"
#include "services/accounts/cvlogin/CVUIView.h"
#include "services/accounts/cvlogin/views/CvLoginFakes.h"
#include "services/accounts/cvlogin/views/RegistrationCompleteView.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace accountsscene {
namespace {

using Corvane::Games::CvLogin::CvLoginScreen;
using Corvane::Games::CvLogin::CVUIManager;
using Corvane::Games::CvLogin::CVUIView;
using engine::GameObject;
using engine::ui::UiDriver;

// Each test runs once per Shape, and SetUp sizes the screen from it before the canvas is built, so
// layout is measured at that size. SetUp then makes the account module, an event system and a
// popup manager. A test puts its state into module_, opens a screen through the manager or the
// settings builder, and steps frames before it looks anything up by name. Taps go through
// UiDriver, and their effects are read back from the login, the progression data or the lists kept
// by module_->game. Static singletons outlive a fixture, so ResetStatics clears them.
struct Shape {
  const char* name;
  int width, height;
};

class AccountViewsSceneTest : public viewtest::ViewTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    module_ = std::make_unique<cvlogintest::AccountModule>();
    // TapTarget casts its rays through EventSystem::current(). Without this component it returns
    // null and every ExpectTappable fails.
    GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    // The popup layer as the menu scene holds it: a manager with its canvas.
    engine::ui::Canvas* canvas = viewkit::RootCanvas("CvLoginCanvas", 60);
    GameObject* managerObject = GameObject::Create("CVUIManager");
    // Kept inactive while the component is added, so that myCanvas and bgPanelObj are already
    // assigned when the manager first becomes active.
    managerObject->SetActive(false);
    manager_ = managerObject->AddComponent<CVUIManager>();
    manager_->myCanvas = canvas;
    // The layer's background panel, behind the screens, dims the game.
    manager_->bgPanelObj = viewkit::Hidden(viewkit::Dimmer("CvBgPanel", canvas->transform())->gameObject());
    managerObject->SetActive(true);
    AddAccountViews(manager_);

    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    // A variable that is set but empty counts as unset, and the pictures then go to the temporary
    // folder.
    folder_ = keep && *keep ? keep : temp_.path();
    std::filesystem::create_directories(folder_);
  }
  // The engine is let go first, while the account module still exists, so whatever runs as the
  // scene goes away can still reach the module. The base class finishes last.
  void TearDown() override {
    engine_.reset();
    module_.reset();
    ViewTest::TearDown();
  }
  // Without these resets the Phone run could start with the login, the signals or the noted verify
  // reply that the Desktop run left behind.
  void ResetStatics() override {
    ViewTest::ResetStatics();
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::ResetForTests();
    CVUIManager::ResetForTests();
    Corvane::Games::CvLogin::RegistrationCompleteView::ResetForTests();
  }

  // Steps three frames, captures, then loads the file again, so a picture that was written but
  // cannot be decoded fails too. The shape's name ends the file name, as in
  // account_login_reward_600x800.png, which keeps the two runs from overwriting each other.
  void Shoot(const std::string& name) {
    Step(3);
    const std::string path = folder_ + "/" + name + "_" + GetParam().name + ".png";
    engine::Image image;
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
  }
  // Null means either that no such object was found or that it, or a parent, is inactive. A test
  // expecting null therefore does not tell a hidden screen from a destroyed one.
  static GameObject* Shown(const std::string& name) {
    GameObject* go =
        UiDriver::Find<engine::Transform>(name) ? UiDriver::Find<engine::Transform>(name)->gameObject() : nullptr;
    return go && go->activeInHierarchy() ? go : nullptr;
  }
  // Half a pixel of slack on each side absorbs rounding in the layout: on a 600 wide screen a
  // right edge at 600.5 passes and one at 601 fails. An object without a screen rect counts as
  // outside.
  static bool Inside(const GameObject* go) {
    std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    return r && r->x >= -0.5f && r->y >= -0.5f && r->x + r->width <= w + 0.5f && r->y + r->height <= h + 0.5f;
  }
  // Takes only the front hit at the object's centre and resolves it to the object that handles its
  // click. An overlay in front gives another handler or null, so the comparison in ExpectTappable
  // fails even though the button lies beneath.
  static GameObject* TapTarget(const GameObject* go) {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    if (!events || !r) return nullptr;
    const auto hits = events->RaycastAll(r->center());
    if (hits.empty()) return nullptr;
    return engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(hits.front().gameObject.get());
  }
  // The button shows on the screen and a tap on its centre reaches it.
  static void ExpectTappable(const std::string& name) {
    GameObject* go = Shown(name);
    // A fatal assertion in a helper leaves only the helper; the calling test carries on with its
    // next line.
    ASSERT_NE(go, nullptr) << name << " does not show";
    EXPECT_TRUE(Inside(go)) << name << " is off the screen";
    EXPECT_EQ(TapTarget(go), go) << "something covers " << name;
  }

  std::unique_ptr<cvlogintest::AccountModule> module_;
  // Not owned: the component belongs to its game object, so the pointer is of no use once TearDown
  // has released the engine.
  CVUIManager* manager_ = nullptr;
  testing_support::TempFolder temp_{"cv-views-scene"};
  std::string folder_;
};

TEST_P(AccountViewsSceneTest, TheCompleteScreenFitsAndItsOkConfirmsTheAccount) {
  auto login = module_->Login();
  // The id waits as the temporary one until OK is tapped; the check after the tap expects the same
  // "cv-123" from CvId().
  login->set_tempCVID("cv-123");
  login->set_EnteredEmailID("chef@example.test");
  // Noted before the popup is shown, in static state of the view. The reward it announces is what
  // canClaimReward is checked for after OK.
  Corvane::Games::CvLogin::RegistrationCompleteView::NoteVerifyReply(R"({"firstLoginRewardDue":true})");
  manager_->ShowPopup(CvLoginScreen::RegistrationSucceed, nullptr);
  Step(2);
  ASSERT_NE(Shown("RegistrationCompleteView"), nullptr);
  ExpectTappable("OkButton");
  EXPECT_EQ(Shown("CloseButton"), nullptr) << "a close would leave without confirming the new account";
  Shoot("account_registration_complete");

  ASSERT_TRUE(UiDriver::Tap("OkButton"));
  Step(2);
  EXPECT_EQ(Shown("RegistrationCompleteView"), nullptr);
  EXPECT_EQ(login->CvId(), "cv-123");
  EXPECT_TRUE(module_->progression->CVProgressionData().canClaimReward);
}

TEST_P(AccountViewsSceneTest, TheRewardScreenFitsAndATapGrantsTheGemsOnce) {
  module_->progression->set_CVProgressionData({true, false});
  manager_->ShowPopup(CvLoginScreen::RewardScreen, nullptr);
  Step(2);
  ASSERT_NE(Shown("CvRewardScreenView"), nullptr);
  ExpectTappable("TapToClaimButton");
  ExpectTappable("CloseButton");
  EXPECT_EQ(UiDriver::TextOf("GemCount"), "7");
  EXPECT_EQ(manager_->myCanvas->sortingOrder(), 70) << "the reward does not rise above the other popups";
  Shoot("account_login_reward");

  ASSERT_TRUE(UiDriver::Tap("TapToClaimButton"));
  // The screen stays up until the effect ends, so a second tap still lands. The list below must
  // hold a single 7, not two.
  ASSERT_TRUE(UiDriver::Tap("TapToClaimButton"));
  EXPECT_EQ(module_->game->gemsGiven, std::vector<int>{7});
  ASSERT_EQ(module_->game->trails.size(), 1u);
  // Each entry in trails is a callback that the test runs itself to end the effect. The size check
  // above is fatal because this line indexes the list.
  module_->game->trails[0]();
  Step(2);
  EXPECT_EQ(Shown("CvRewardScreenView"), nullptr);
  // 60 is the order the canvas was created with in SetUp, so the lift to 70 has to end together
  // with the reward screen.
  EXPECT_EQ(manager_->myCanvas->sortingOrder(), 60);
}

TEST_P(AccountViewsSceneTest, TheSettingsScreensLoginButtonOpensTheRegisterForm) {
  // A stand-in register form under the manager.
  GameObject* form = GameObject::Create("CvRegisterView", manager_->myCanvas->transform());
  // Starts inactive, so that activeSelf at the end of the test can only be true if the tap opened
  // it.
  form->SetActive(false);
  auto* formView = form->AddComponent<CVUIView>();
  formView->cvPopupType = CvLoginScreen::Register;
  // Filed under the same key as its cvPopupType, taking the place of any view already held for
  // Register.
  manager_->dictCVEventPopup[CvLoginScreen::Register] = formView;

  settingscene::SettingsView settings = settingscene::BuildSettingsView();
  AddAccountButtonsToSettings(settings);
  // Both objects are switched on because Shown asks for activeInHierarchy, which an inactive
  // parent would make false.
  settings.settingScreenParent->SetActive(true);
  settings.settingScreen->SetActive(true);
  Step(2);
  ExpectTappable("CvLoginButton");
  EXPECT_EQ(Shown("CvLogoutButton"), nullptr);
  ASSERT_NE(Shown("CvLoginRewardTag"), nullptr) << "the first-login gems are not advertised";
  EXPECT_EQ(UiDriver::TextOf("RewardText"), "7");
  // Clear of the title and the close cross.
  const auto button = engine::ui::ScreenRectOf(Shown("CvLoginButton"));
  const auto title = engine::ui::ScreenRectOf(settings.title->gameObject());
  ASSERT_TRUE(button && title);
  // The button sits left of the title, with one pixel of overlap allowed: for a title starting at
  // 200, the button may end at 201.
  EXPECT_LE(button->x + button->width, title->x + 1) << "the button runs into the title";
  Shoot("account_settings_login");

  ASSERT_TRUE(UiDriver::Tap("CvLoginButton"));
  // No frame is stepped after the tap, so the form has to open within the click itself.
  EXPECT_TRUE(form->activeSelf()) << "the login button does not open the register form";
}

TEST_P(AccountViewsSceneTest, TheSettingsScreenShowsTheLogoutButtonWhileLoggedIn) {
  // Signed in before the settings screen is built and shown, so its first display already has to
  // pick logout over login.
  module_->SignIn("cv-9");
  settingscene::SettingsView settings = settingscene::BuildSettingsView();
  AddAccountButtonsToSettings(settings);
  settings.settingScreenParent->SetActive(true);
  settings.settingScreen->SetActive(true);
  Step(2);
  ExpectTappable("CvLogoutButton");
  EXPECT_EQ(Shown("CvLoginButton"), nullptr);
  Shoot("account_settings_logout");
  ASSERT_TRUE(UiDriver::Tap("CvLogoutButton"));
  // The tap only asks for confirmation. The test never answers it, so it checks the question and
  // not the logout.
  EXPECT_EQ(module_->game->confirmations.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Shapes, AccountViewsSceneTest,
                         ::testing::Values(Shape{"1280x720", 1280, 720}, Shape{"600x800", 600, 800}),
                         [](const ::testing::TestParamInfo<Shape>& shape) {
                           // Test names must be unique within a suite. A further shape whose width
                           // is not 1280 would also be called Phone and clash, so adding one means
                           // changing this choice.
                           return std::string(shape.param.width == 1280 ? "Desktop" : "Phone");
                         });

}  // namespace
}  // namespace accountsscene
