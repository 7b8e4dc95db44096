// The account screens as the menu scene's builder makes them, driven through
// their buttons and inputs with a fake account client: the register press's
// requests in order, the server's messages, nothing sent offline, the code
// entry with its resend countdown, and the back-key stack. Screenshots of the
// register form and the code entry are kept in $TARVELLO_SCREENSHOT_DIR when
// set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "core/cvlogin/AccountSignals.h"
#include "core/net/ServerTime.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/CVLoginFirebaseDataHandler.h"
#include "core/signals/SignalManager.h"
#include "core/timing/Ticker.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/system/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "scenes/accounts/AccountScenes.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/accounts/cvlogin/CVUIManager.h"
#include "services/accounts/cvlogin/CvLoginPorts.h"
#include "services/accounts/cvlogin/screens/CvLoginClient.h"
#include "services/accounts/cvlogin/screens/LoginForms.h"
#include "services/accounts/cvlogin/screens/LoginPanel.h"
#include "services/accounts/cvlogin/screens/MessagePopups.h"
#include "services/accounts/cvlogin/screens/OtpViews.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace accountsscene {
namespace {

using namespace Corvane::Games::CvLogin;
using engine::GameObject;
using engine::ui::UiDriver;

// The game's side of the port: the back-key lock is real, the rest counts.
struct FakeGame : IGameDataWrapper {
  // Shared by the loader and the back key: the tests read it to learn whether the loader has taken
  // the lock and whether it has given it back.
  bool locked = false;
  // Lets the tests tell a greyed button that answers a tap from one that ignores it, since both
  // send no request.
  int taps = 0;
  bool IsBackBtnDisabled() override { return locked; }
  void set_IsBackBtnDisabled(bool value) override { locked = value; }
  void PlayTapSFX() override { ++taps; }
  void SetMainMenuHUD(bool) override {}
  void GiveGems(int) override {}
  // Runs the follow-up at once, so a step that waits for the effect to finish goes on within the
  // same call.
  void StartTrailEffect(std::function<void()> onDone) override {
    if (onDone) onDone();
  }
  void StartGame() override {}
  void ShowConfirmationPopup(std::function<void()>) override {}
  bool CanEnableCVLogOutButton() override { return true; }
  bool IsOldUser() override { return false; }
  // The key comes back unchanged, so what the screens show does not depend on a language table.
  std::string GetLocalizedData(const std::string& key) override { return key; }
};

// Records every request; each waits for the test to answer it.
struct FakeClient : ICvLoginClient {
  // One request as the test sees it: its name, up to two arguments and the callback that delivers
  // the answer. Nothing is answered until the test calls Answer, so the state in between, with the
  // loader up, can be inspected.
  struct Call {
    std::string name, a, b;
    ScreenApiCallback reply;
  };
  // The full history of requests in order, which answering does not shorten; pending holds just
  // the ones still open.
  std::vector<std::string> names;
  std::deque<Call> pending;
  // Every value the screens store, under the setter's name without its prefix. Tests read it with
  // [], which yields an empty string for a value that was not stored.
  std::map<std::string, std::string> saved;
  bool playfabFlag = false;

  void Add(std::string name, std::string a, std::string b, ScreenApiCallback cb) {
    // The name is copied here before the next line moves it away; the other way round the history
    // would hold moved-from strings.
    names.push_back(name);
    pending.push_back({std::move(name), std::move(a), std::move(b), std::move(cb)});
  }
  // Answers the oldest request.
  void Answer(bool ok, const std::string& result) {
    ASSERT_FALSE(pending.empty());
    // The call is taken out of the queue before its callback runs, because that callback may send
    // the next request of the chain, and by then the queue must hold only open requests.
    Call call = std::move(pending.front());
    pending.pop_front();
    call.reply(ok, result);
  }
  void VerifyPlayer(const std::string& email, ScreenApiCallback cb) override { Add("VerifyPlayer", email, "", cb); }
  void RegisterPlayer(const std::string& name, const std::string& email, const std::string& password,
                      ScreenApiCallback cb) override {
    // Three values have to fit two slots, so the name and the address are joined with a bar and
    // the password keeps the second slot, as in the other password requests.
    Add("RegisterPlayer", name + "|" + email, password, cb);
  }
  void SendOtp(const std::string& email, ScreenApiCallback cb) override { Add("SendOtp", email, "", cb); }
  void SendLoginOtp(const std::string& email, ScreenApiCallback cb) override { Add("SendLoginOtp", email, "", cb); }
  void VerifyOtp(const std::string& ref, const std::string& otp, ScreenApiCallback cb) override {
    Add("VerifyOtp", ref, otp, cb);
  }
  void VerifyLoginOtp(const std::string& ref, const std::string& otp, ScreenApiCallback cb) override {
    Add("VerifyLoginOtp", ref, otp, cb);
  }
  void LoginWithPassword(const std::string& email, const std::string& password, ScreenApiCallback cb) override {
    Add("LoginWithPassword", email, password, cb);
  }
  void ChangePassword(const std::string& current, const std::string& chosen, ScreenApiCallback cb) override {
    Add("ChangePassword", current, chosen, cb);
  }
  void SetNewPassword(const std::string& chosen, ScreenApiCallback cb) override {
    // The first slot is left empty, so a test can compare it with the current password, which is
    // empty in exactly this case.
    Add("SetNewPassword", "", chosen, cb);
  }
  std::string EnteredEmailID() override { return saved["EnteredEmailID"]; }
  void set_EnteredEmailID(const std::string& v) override { saved["EnteredEmailID"] = v; }
  void set_ReferenceId(const std::string& v) override { saved["ReferenceId"] = v; }
  void set_tempCVID(const std::string& v) override { saved["tempCVID"] = v; }
  void set_CvId(const std::string& v) override { saved["CvId"] = v; }
  void set_EmailId(const std::string& v) override { saved["EmailId"] = v; }
  void set_RefreshToken(const std::string& v) override { saved["RefreshToken"] = v; }
  void set_AccessToken(const std::string& v) override { saved["AccessToken"] = v; }
  void set_XsollaAccessToken(const std::string& v) override { saved["XsollaAccessToken"] = v; }
  void set_TokenType(const std::string& v) override { saved["TokenType"] = v; }
  void set_PlayerName(const std::string& v) override { saved["PlayerName"] = v; }
  void set_SetCvIdToPlayfabPlayerData(bool v) override { playfabFlag = v; }
};

// A screen size to run every test at; the name becomes the suffix of the test's name and of its
// screenshot files.
struct Shape {
  const char* name;
  int width, height;
};

// Builds the account part of the menu scene with fakes at its edges: the game, the client and the
// login settings. The tests then act through the buttons and inputs by name, and use the manager
// for what a player does with the back key or by closing a view.
class AccountScreensTest : public viewtest::ViewTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    // Set before anything is built, so the views are laid out for this size from their first
    // frame.
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The game port and the login settings are registered before the scene is built, so they can
    // be resolved as soon as its parts ask for them.
    Vessik::Core::Dependency::DependencyResolver::Register<IGameDataWrapper>(
        std::static_pointer_cast<IGameDataWrapper>(game_));
    loginData_ = std::make_shared<CVLoginFirebaseDataHandler>();
    Vessik::Core::Dependency::DependencyResolver::Register<CVLoginFirebaseDataHandler>(loginData_);
    SetCvLoginClient(client_);
    // Taps and the raycasts in ExpectReachable go through the current event system, so one has to
    // exist in the scene.
    GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    GameObject* hostObject = GameObject::Create("MenuSystem");
    auto* host = hostObject->AddComponent<MenuSystem>();
    engine::ui::Canvas* hud = viewkit::RootCanvas("MenuHUD", 9);
    AddAccountToMenuScene(hostObject, host, hud->gameObject());
    Step();
    // Fetched after the builder and one frame have run, when the manager exists; it stays null
    // until then.
    manager_ = CVUIManager::Me();
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    // An unset variable and an empty one are treated alike: the pictures go to the temporary
    // folder.
    folder_ = keep && *keep ? keep : temp_.path();
    std::filesystem::create_directories(folder_);
  }
  // Adds the account screens' own statics to those the base resets. The client is taken away as
  // well, so the screens do not hold on to a fake from a finished test, and the code's reference
  // does not reach the next one.
  void ResetStatics() override {
    ViewTest::ResetStatics();
    CVUIManager::ResetForTests();
    SetCvLoginClient(nullptr);
    CorvaneOtpVerification::referenceId.clear();
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    Corvane::Engine::Utilities::ServerTime::ResetForTests();
  }

  // Opens a view without a follow-up and lets one frame pass, so that its layout and button states
  // are settled before the test looks at them.
  CVUIView* Show(CvLoginScreen type) {
    manager_->ShowPopup(type, nullptr);
    Step();
    return manager_->GetPopUp(type);
  }
  static bool Shown(const char* name) {
    GameObject* go = GameObject::Find(name);
    // False both for an object that is hidden, by itself or through a parent, and for one that was
    // not created yet. A check that something is not shown therefore passes for a view that was
    // never opened.
    return go && go->activeInHierarchy();
  }
  // Lets the picture settle for three frames, writes it and loads it back, so a file that is empty
  // or broken fails the test. The shape is part of the file name, as in
  // account_register_phone.png, so the two runs do not overwrite each other.
  void Shoot(const std::string& name) {
    Step(3);
    const std::string path = folder_ + "/" + name + "_" + GetParam().name + ".png";
    engine::Image image;
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
  }
  // Inside the screen and not covered by anything else.
  static void ExpectReachable(const GameObject* view, const char* button) {
    GameObject* go = nullptr;
    // Searches inside the given view and among active buttons only, since names such as OkButton
    // and CloseButton occur in more than one view and a search by name over the whole scene could
    // find the wrong one.
    for (auto* b : view->GetComponentsInChildren<engine::ui::Button>(false))
      if (b->gameObject()->name() == button) go = b->gameObject();
    ASSERT_NE(go, nullptr) << button;
    std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    ASSERT_TRUE(r) << button;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // Half a pixel of tolerance on each side, so rounding in the layout does not count as leaving
    // the screen.
    EXPECT_TRUE(r->x >= -0.5f && r->y >= -0.5f && r->x + r->width <= w + 0.5f && r->y + r->height <= h + 0.5f)
        << button << " leaves the screen";
    const auto hits = engine::ui::EventSystem::current()->RaycastAll(r->center());
    ASSERT_FALSE(hits.empty()) << button;
    // The topmost hit is often the button's label or picture, so the object that would handle the
    // click is compared instead. A panel lying over the button would give another handler, or
    // none.
    EXPECT_EQ(
        engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(hits.front().gameObject.get()), go)
        << "something covers " << button;
  }
  std::string MessageText() { return UiDriver::TextOf("MessageText"); }

  std::shared_ptr<FakeGame> game_ = std::make_shared<FakeGame>();
  std::shared_ptr<FakeClient> client_ = std::make_shared<FakeClient>();
  std::shared_ptr<CVLoginFirebaseDataHandler> loginData_;
  // Not owned; the scene owns the manager, so the pointer is good only between SetUp and the
  // teardown.
  CVUIManager* manager_ = nullptr;
  testing_support::TempFolder temp_{"accounts-scene"};
  std::string folder_;
};

// The two answers about an address differ in the register flag alone: false lets the registration
// go on, true ends it with a message. Both are successes for the transport, with code 200.
constexpr const char* kFree = R"({"code":200,"resultCode":1,"resData":{"mailId":"x","register":false}})";
constexpr const char* kTaken = R"({"code":200,"resultCode":1,"resData":{"mailId":"x","register":true}})";
// The registration answer spells the account id CVID, where the sign-in answers further down use
// cvid; the screens have to read both.
constexpr const char* kRegistered =
    R"({"code":200,"resultCode":1,"resData":{"CVID":"cv-1","access_token":"at-1","refresh_token":"rt-1",)"
    R"("token_type":"Bearer","xsolla_access_token":"xt-1"}})";
// The reference belongs to the code just sent and has to come back with the code the player
// enters.
constexpr const char* kCodeSent = R"({"code":200,"resultCode":1,"resData":{"message":"sent","referenceId":"ref-1"}})";

// Fills the form with entries it accepts. A failed assertion here leaves only this helper, so the
// calling test runs on and fails at its next check.
void FillRegister() {
  ASSERT_TRUE(UiDriver::SetInputText("FirstNameInput", "Mira"));
  ASSERT_TRUE(UiDriver::SetInputText("EmailInput", "Mira@Example.com"));
  ASSERT_TRUE(UiDriver::SetInputText("PasswordInput", "secret123"));
}

TEST_P(AccountScreensTest, ARegisterPressSendsVerifyThenRegisterThenTheCodeAndOpensTheCodeEntry) {
  // The view is created when it is first shown, so after launch alone it must not exist yet.
  EXPECT_EQ(GameObject::Find("CvRegisterView"), nullptr) << "made at launch";
  Show(CvLoginScreen::Register);
  ASSERT_TRUE(Shown("CvRegisterView"));
  // The usable and the greyed button are two objects, one of which shows at a time, so the tests
  // check visibility and not a state of a single button.
  EXPECT_FALSE(Shown("RegisterButton"));
  EXPECT_TRUE(Shown("RegisterButtonDisabled"));
  FillRegister();
  Step();
  ASSERT_TRUE(Shown("RegisterButton"));
  Shoot("account_register");
  ExpectReachable(GameObject::Find("CvRegisterView"), "RegisterButton");
  ExpectReachable(GameObject::Find("CvRegisterView"), "GoToLoginButton");
  ExpectReachable(GameObject::Find("CvRegisterView"), "CloseButton");

  ASSERT_TRUE(UiDriver::Tap("RegisterButton"));
  EXPECT_TRUE(game_->locked) << "the loader locks the back key";
  EXPECT_TRUE(Shown("CvLoader"));
  // The callback runs inside Answer, so the next request of the chain is already waiting when it
  // returns: a free address brings RegisterPlayer, and its success brings SendOtp. That is why no
  // frame is needed between the answers.
  client_->Answer(true, kFree);
  EXPECT_TRUE(game_->locked) << "the loader stays up through the chain";
  client_->Answer(true, kRegistered);
  client_->Answer(true, kCodeSent);
  Step();
  EXPECT_EQ(client_->names, (std::vector<std::string>{"VerifyPlayer", "RegisterPlayer", "SendOtp"}));
  EXPECT_FALSE(game_->locked);
  EXPECT_FALSE(Shown("CvLoader"));
  EXPECT_FALSE(Shown("CvRegisterView"));
  ASSERT_TRUE(Shown("CvRegisterOtpView"));
  // At this point the account id is stored as the temporary one; the address has still to be
  // confirmed by the code.
  EXPECT_EQ(client_->saved["tempCVID"], "cv-1");
  EXPECT_EQ(client_->saved["AccessToken"], "at-1");
  EXPECT_EQ(client_->saved["PlayerName"], "Mira");
  EXPECT_EQ(client_->saved["ReferenceId"], "ref-1");
  // The address is stored as typed, capitals included, and shown the same way on the code entry.
  EXPECT_EQ(client_->saved["EnteredEmailID"], "Mira@Example.com");
  // The reference goes to two places: the client's storage, checked above, and this static, which
  // the code entry sends along with the code.
  EXPECT_EQ(CorvaneOtpVerification::referenceId, "ref-1");
  EXPECT_EQ(UiDriver::TextOf("EmailText"), "Mira@Example.com");
  // The code entry has taken the place of the register form; left open underneath, the form would
  // make this 2.
  EXPECT_EQ(manager_->shownCVPopups.size(), 1u);
  Shoot("account_code_entry");
  ExpectReachable(GameObject::Find("CvRegisterOtpView"), "BackButton");
  ExpectReachable(GameObject::Find("CvRegisterOtpView"), "CloseButton");
}

TEST_P(AccountScreensTest, AnAddressWithAnAccountOrAFailedStepShowsTheMessageAndTakesTheLoaderDown) {
  Show(CvLoginScreen::Register);
  FillRegister();
  Step();
  ASSERT_TRUE(UiDriver::Tap("RegisterButton"));
  client_->Answer(true, kTaken);
  Step();
  // The taken address ends the chain after its first step, so neither the registration nor the
  // code follows.
  EXPECT_EQ(client_->names, (std::vector<std::string>{"VerifyPlayer"})) << "nothing more is sent";
  EXPECT_FALSE(game_->locked);
  ASSERT_TRUE(Shown("CvGenericMessage"));
  EXPECT_TRUE(Shown("CvRegisterView")) << "the message is on top of the form";
  EXPECT_EQ(MessageText(), "This e-mail address already has an account. Please log in.");
  Shoot("account_message");
  ExpectReachable(GameObject::Find("CvGenericMessage"), "OkButton");

  // The back key closes the message alone; the form keeps its entries.
  EXPECT_TRUE(manager_->OnBack());
  Step();
  EXPECT_FALSE(Shown("CvGenericMessage"));
  EXPECT_TRUE(Shown("CvRegisterView"));
  // Closing the message must not empty the form, or the player would have to type everything again
  // to correct one field.
  EXPECT_EQ(UiDriver::Find<engine::ui::InputField>("FirstNameInput")->text(), "Mira");

  // The registration refused with details: each description on its line.
  ASSERT_TRUE(UiDriver::Tap("RegisterButton"));
  client_->Answer(true, kFree);
  // The details take precedence over the general message: "Bad request" does not appear, and each
  // description is followed by a line break, the last one too, which gives "Too weak\nBlocked\n".
  client_->Answer(false,
                  R"({"code":400,"resData":{"message":"Bad request","errorDetails":[)"
                  R"({"field":"password","description":"Too weak"},{"field":"mail","description":"Blocked"}]}})");
  Step();
  EXPECT_FALSE(game_->locked) << "a failure takes the loader down";
  EXPECT_FALSE(Shown("CvLoader"));
  EXPECT_EQ(MessageText(), "Too weak\nBlocked\n");
  ASSERT_TRUE(UiDriver::Tap("OkButton"));
  Step();

  // A request the runner ended by its time-out (no answer, no body).
  ASSERT_TRUE(UiDriver::Tap("RegisterButton"));
  // There are no details in this answer, so the message of resData is shown as it stands. The
  // press sent only VerifyPlayer, and its failure alone ends the chain.
  client_->Answer(
      false, R"({"code":0,"resultCode":"0 Timeout","error":"timed out","resData":{"message":"Request timed out"}})");
  Step();
  EXPECT_FALSE(game_->locked);
  EXPECT_EQ(MessageText(), "Request timed out");
  // No request is left waiting, so neither of the failures started another one behind the message.
  EXPECT_TRUE(client_->pending.empty());
}

TEST_P(AccountScreensTest, NothingIsSentOfflineAndTheNoInternetPopupCanBeLeft) {
  Show(CvLoginScreen::Register);
  FillRegister();
  Step();
  // Cut only now, with the form complete, so the usable button is there to tap and the connection
  // is the one thing missing.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  ASSERT_TRUE(UiDriver::Tap("RegisterButton"));
  Step();
  EXPECT_TRUE(client_->names.empty());
  EXPECT_FALSE(game_->locked);
  EXPECT_FALSE(Shown("CvLoader"));
  ASSERT_TRUE(Shown("CvNoInternetPopup"));
  Shoot("account_no_internet");
  ExpectReachable(GameObject::Find("CvNoInternetPopup"), "OkButton");
  ASSERT_TRUE(UiDriver::Tap("OkButton"));
  Step();
  EXPECT_FALSE(Shown("CvNoInternetPopup"));
  // The popup is gone and the register form it covered is still open.
  EXPECT_EQ(manager_->shownCVPopups.size(), 1u);

  // The login form and the code entry's submit and resend send nothing either.
  manager_->OnClose();
  Show(CvLoginScreen::Login);
  ASSERT_TRUE(UiDriver::SetInputText("EmailInput", "mira@example.com"));
  ASSERT_TRUE(UiDriver::Tap("LoginButton"));
  // Closed twice: the first call takes the no-internet popup off, the second the login form
  // beneath it.
  manager_->OnClose();
  manager_->OnClose();
  Show(CvLoginScreen::VerifyLoginOtp);
  // Six characters make the submit button usable, so the request is stopped by the missing
  // connection and not by the form.
  ASSERT_TRUE(UiDriver::SetInputText("OtpInput", "123456"));
  ASSERT_TRUE(UiDriver::Tap("SubmitButton"));
  Step();
  EXPECT_TRUE(client_->names.empty());
  EXPECT_FALSE(game_->locked);
}

TEST_P(AccountScreensTest, TheCodeEntryFillsItsBoxesAndTheLoginCodeStoresTheAccountBeforeTheSignal) {
  client_->set_EnteredEmailID("mira@example.com");
  // Set by hand, because this test skips the request that would have delivered it.
  CorvaneOtpVerification::referenceId = "ref-7";
  Show(CvLoginScreen::VerifyLoginOtp);
  ASSERT_TRUE(Shown("CvLoginOtpView"));
  ASSERT_TRUE(UiDriver::SetInputText("OtpInput", "12345"));
  Step();
  // The single hidden input feeds six boxes: with "12345" box i shows the digit i for the first
  // five, and the sixth must be empty.
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(UiDriver::Find<engine::ui::InputField>(viewkit::Numbered("OtpDigit", i))->text(),
              i <= 5 ? std::string(1, static_cast<char>('0' + i)) : "");
  // Setting the text through the driver also ends the typing, so a code that is one character
  // short is reported at once.
  EXPECT_TRUE(Shown("InvalidOtpText"));
  EXPECT_FALSE(Shown("SubmitButton"));

  ASSERT_TRUE(UiDriver::SetInputText("OtpInput", "123456"));
  Step();
  EXPECT_FALSE(Shown("InvalidOtpText"));
  ASSERT_TRUE(Shown("SubmitButton"));
  ASSERT_TRUE(UiDriver::Tap("SubmitButton"));
  ASSERT_EQ(client_->pending.size(), 1u);
  EXPECT_EQ(client_->pending.front().name, "VerifyLoginOtp");
  EXPECT_EQ(client_->pending.front().a, "ref-7");
  EXPECT_EQ(client_->pending.front().b, "123456");

  // A refused code: the outlines and the server's message, the entry kept.
  client_->Answer(false, R"({"code":400,"resData":{"message":"Wrong code"}})");
  Step();
  EXPECT_FALSE(game_->locked);
  EXPECT_EQ(MessageText(), "Wrong code");
  // A refused code marks the boxes in addition to the message.
  EXPECT_TRUE(UiDriver::Find<engine::ui::Image>("WrongOtpOutline01")->enabled());
  ASSERT_TRUE(UiDriver::Tap("OkButton"));
  Step();

  // Filled inside the signal's handler with a copy of what was stored at that moment. Checking the
  // client afterwards could not show whether the account was stored before or after the signal
  // went out.
  std::map<std::string, std::string> atSignal;
  auto& hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
  struct Listener {
    FakeClient* client;
    std::map<std::string, std::string>* seen;
    void On() { *seen = client->saved; }
  } listener{client_.get(), &atSignal};
  hub.SubscribeSignal<Corvane::Games::Signals::CvLoginSuccessSignal>(
      engine::Delegate<>::Bind(&listener, &Listener::On));
  // The code is still in the input after the refusal, so the second press needs no new typing.
  ASSERT_TRUE(UiDriver::Tap("SubmitButton"));
  client_->Answer(true, R"({"code":200,"resultCode":1,"resData":{"cvid":"cv-9","access_token":"at-9",)"
                        R"("refresh_token":"rt-9","token_type":"Bearer","xsolla_access_token":"xt-9"}})");
  Step();
  // Has to happen before the test ends: the delegate points to a local object, and a later signal
  // would otherwise call into a stack frame that no longer exists. The same binding is built again
  // so that it matches the subscribed one.
  hub.UnsubscribeSignal<Corvane::Games::Signals::CvLoginSuccessSignal>(
      engine::Delegate<>::Bind(&listener, &Listener::On));
  EXPECT_EQ(atSignal["CvId"], "cv-9");
  EXPECT_EQ(atSignal["EmailId"], "mira@example.com");
  EXPECT_EQ(atSignal["RefreshToken"], "rt-9");
  EXPECT_EQ(atSignal["AccessToken"], "at-9");
  EXPECT_EQ(atSignal["XsollaAccessToken"], "xt-9");
  EXPECT_EQ(atSignal["TokenType"], "Bearer");
  // After a sign-in the temporary id is set too, to the same value as the final one.
  EXPECT_EQ(atSignal["tempCVID"], "cv-9");
  EXPECT_TRUE(client_->playfabFlag);
  EXPECT_FALSE(Shown("CvLoginOtpView"));
  EXPECT_EQ(CorvaneOtpVerification::referenceId, "") << "the entered data is cleared";
}

// Either code entry's greyed Submit tapped with the code untouched (so its
// typing never ended) or short: the tap shows the code's own text and sends
// nothing, where it used to go unanswered.
TEST_P(AccountScreensTest, TheCodeEntrysGreyedSubmitShowsTheCodesTextAndSendsNothing) {
  struct Case {
    const char* what;
    CvLoginScreen screen;
    const char* view;
    // Null leaves the input untouched, which differs from typing an empty text: the typing then
    // has never ended, so no error text can have appeared before the tap.
    const char* code;
  };
  const Case cases[] = {
      {"the sign-in code, nothing typed", CvLoginScreen::VerifyLoginOtp, "CvLoginOtpView", nullptr},
      {"the sign-in code, five characters", CvLoginScreen::VerifyLoginOtp, "CvLoginOtpView", "12345"},
      {"the registration code, nothing typed", CvLoginScreen::VerifyRegisterOtp, "CvRegisterOtpView", nullptr},
      {"the registration code, one character", CvLoginScreen::VerifyRegisterOtp, "CvRegisterOtpView", "A"},
  };
  client_->set_EnteredEmailID("mira@example.com");
  CorvaneOtpVerification::referenceId = "ref-7";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Show(c.screen);
    ASSERT_TRUE(Shown(c.view));
    if (c.code) {
      ASSERT_TRUE(UiDriver::SetInputText("OtpInput", c.code));
    }
    Step();
    // A short code is reported when its typing ends, while an untouched one waits for the tap;
    // after the tap both must show the text.
    EXPECT_EQ(Shown("InvalidOtpText"), c.code != nullptr) << "the text waits for the code's typing to end";
    // Counted before each tap, as the number grows from case to case.
    const int taps = game_->taps;
    ASSERT_TRUE(UiDriver::Tap("SubmitButtonDisabled")) << "the greyed Submit is not on the screen";
    Step();
    EXPECT_EQ(game_->taps, taps + 1) << "the tap went unanswered";
    EXPECT_TRUE(Shown("InvalidOtpText"));
    EXPECT_FALSE(Shown("SubmitButton"));
    EXPECT_TRUE(Shown(c.view));
    // The view is reused the next time it is shown, so the code is cleared before closing; a code
    // left from this case would falsify the next one on the same view.
    ASSERT_TRUE(UiDriver::SetInputText("OtpInput", ""));
    ASSERT_TRUE(manager_->OnClose());
    Step();
    ASSERT_FALSE(Shown(c.view));
  }
  EXPECT_TRUE(client_->names.empty()) << "a short code reached the back end";
  EXPECT_FALSE(game_->locked) << "no loader for a tap that sends nothing";
}

TEST_P(AccountScreensTest, ResendWaitsForItsCountdownOnTheGameClockAndTheNextSubmitUsesTheNewCode) {
  // The countdown's length comes from the remote settings and is given here as 120 seconds, before
  // the view is opened.
  loginData_->ReceiveRemoteData(R"({"isActive":true,"cvLoginOTPResendDuration":120})");
  client_->set_EnteredEmailID("mira@example.com");
  CorvaneOtpVerification::referenceId = "ref-1";
  Show(CvLoginScreen::VerifyLoginOtp);
  auto* resend = UiDriver::Find<engine::ui::Button>("ResendButton");
  ASSERT_NE(resend, nullptr);
  EXPECT_FALSE(resend->interactable());
  // Two frames of one second each. Whether the first of them already counts is left open, which is
  // why three labels between 2:00 and 1:58 are accepted.
  Step(2, 1.0f);
  const std::string early = UiDriver::TextOf("ResendButton/Label");
  EXPECT_TRUE(early == "Resend code in 1:59" || early == "Resend code in 1:58" || early == "Resend code in 2:00")
      << early;
  // 62 seconds have passed, about half of the 120, so the button must still be off.
  Step(60, 1.0f);
  EXPECT_FALSE(resend->interactable());
  // 124 seconds in all, a few more than needed, so the check does not hang on a single frame at
  // the end of the countdown.
  Step(62, 1.0f);
  EXPECT_TRUE(resend->interactable());
  EXPECT_EQ(UiDriver::TextOf("ResendButton/Label"), "Resend code");

  // Hidden and shown again for the same address: the finished countdown is kept.
  manager_->OnClose();
  Show(CvLoginScreen::VerifyLoginOtp);
  // The pointer taken before still holds, since closing only hides the view. Had the countdown
  // started anew, the button would be off again.
  EXPECT_TRUE(resend->interactable());

  ASSERT_TRUE(UiDriver::Tap("ResendButton"));
  EXPECT_TRUE(game_->locked);
  ASSERT_EQ(client_->pending.size(), 1u);
  EXPECT_EQ(client_->pending.front().name, "SendLoginOtp");
  EXPECT_EQ(client_->pending.front().a, "mira@example.com");
  client_->Answer(true, R"({"code":200,"resultCode":1,"resData":{"message":"sent","referenceId":"ref-2"}})");
  Step();
  EXPECT_FALSE(game_->locked);
  // Only a new code that was really sent starts the wait again.
  EXPECT_FALSE(resend->interactable()) << "the countdown starts again";
  EXPECT_EQ(client_->saved["ReferenceId"], "ref-2");

  ASSERT_TRUE(UiDriver::SetInputText("OtpInput", "654321"));
  ASSERT_TRUE(UiDriver::Tap("SubmitButton"));
  ASSERT_EQ(client_->pending.size(), 1u);
  // The submit carries the reference of the code sent last; with ref-1 the server would compare
  // the entry with the old code.
  EXPECT_EQ(client_->pending.front().a, "ref-2");
}

// A player types the last field and taps Register: the tap that ends the
// typing must already find the button on, and no field is called invalid
// while it is being typed.
TEST_P(AccountScreensTest, TheRegisterButtonFollowsTheFieldsWhileTheyAreTyped) {
  Show(CvLoginScreen::Register);
  // Unlike the driver's SetInputText it leaves the field active, so the text is there while the
  // typing has not ended. That is the difference between the button's state and the error texts
  // this test is about.
  auto type = [](const char* name, const std::string& text) {
    auto* field = UiDriver::Find<engine::ui::InputField>(name);
    ASSERT_NE(field, nullptr) << name;
    field->ActivateInputField();
    field->set_text(text);
  };
  type("FirstNameInput", "Mira");
  // Moves on to the next field as a player would, which ends the typing in this one.
  UiDriver::Find<engine::ui::InputField>("FirstNameInput")->DeactivateInputField();
  // An address without a dot after the @ does not pass yet, so the button must stay grey while the
  // error text still waits.
  type("EmailInput", "Mira@Example");
  Step();
  EXPECT_TRUE(Shown("RegisterButtonDisabled"));
  EXPECT_FALSE(Shown("InvalidEmailText")) << "the address is called invalid while it is typed";
  type("EmailInput", "Mira@Example.com");
  UiDriver::Find<engine::ui::InputField>("EmailInput")->DeactivateInputField();
  // Exactly 8 characters, the shortest password the form takes; the 7 typed further down turn the
  // button grey again.
  type("PasswordInput", "secret12");
  Step();
  // The password field is still active here, so the button has to follow the text itself and not
  // the end of the typing.
  EXPECT_TRUE(Shown("RegisterButton")) << "the button waits for the password's typing to end";
  EXPECT_FALSE(Shown("RegisterButtonDisabled"));
  type("PasswordInput", "secret1");
  Step();
  EXPECT_TRUE(Shown("RegisterButtonDisabled")) << "a password made too short again";
  EXPECT_FALSE(Shown("InvalidPasswordText"));
}

// The greyed Register tapped with a field untouched (so its typing never
// ended) or wrong: the tap names each wrong field and sends nothing, where it
// used to go unanswered.
TEST_P(AccountScreensTest, TheGreyedRegisterTapShowsEachWrongOrEmptyFieldsTextAndSendsNothing) {
  Show(CvLoginScreen::Register);
  // No field has been touched, so no error text shows yet; the tap must bring out all three.
  ASSERT_TRUE(UiDriver::Tap("RegisterButtonDisabled")) << "the greyed Register takes no tap";
  Step();
  EXPECT_TRUE(Shown("InvalidNameText"));
  EXPECT_TRUE(Shown("InvalidEmailText"));
  EXPECT_TRUE(Shown("InvalidPasswordText"));

  ASSERT_TRUE(UiDriver::SetInputText("FirstNameInput", "Mira"));
  ASSERT_TRUE(UiDriver::SetInputText("EmailInput", "Mira@Example.com"));
  // The first tap had brought this text up, and filling in the other fields takes it down again;
  // it returns only with the next tap while the password is empty.
  EXPECT_FALSE(Shown("InvalidPasswordText")) << "an empty field is not called wrong before the tap";
  ASSERT_TRUE(UiDriver::Tap("RegisterButtonDisabled"));
  Step();
  EXPECT_FALSE(Shown("InvalidNameText"));
  EXPECT_FALSE(Shown("InvalidEmailText"));
  // The name and the address are now accepted, so the tap names the password alone.
  EXPECT_TRUE(Shown("InvalidPasswordText"));
  EXPECT_TRUE(Shown("CvRegisterView"));
  EXPECT_TRUE(client_->names.empty()) << "a form with a wrong field reached the back end";
  EXPECT_FALSE(game_->locked) << "no loader for a tap that sends nothing";
}

TEST_P(AccountScreensTest, TheLoginEntryOpensAnEmptyRegisterFormOnlineAndTheNoInternetPopupOffline) {
  Show(CvLoginScreen::Register);
  FillRegister();
  manager_->OnClose();
  // The entry the game uses, in contrast to Show, which goes straight to the manager. Going
  // through it must open the form empty, with the greyed button.
  OpenRegisterForm();
  Step();
  ASSERT_TRUE(Shown("CvRegisterView"));
  EXPECT_EQ(UiDriver::Find<engine::ui::InputField>("EmailInput")->text(), "") << "the last entries are gone";
  EXPECT_TRUE(Shown("RegisterButtonDisabled"));
  manager_->OnClose();

  // The connection is checked on opening, so offline the form does not appear at all and the popup
  // takes its place.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  OpenRegisterForm();
  Step();
  EXPECT_FALSE(Shown("CvRegisterView"));
  EXPECT_TRUE(Shown("CvNoInternetPopup"));
  EXPECT_FALSE(game_->locked);
}

TEST_P(AccountScreensTest, TheBackKeyWalksBackThroughTheFormsAndStopsOnceTheyAreClosed) {
  Show(CvLoginScreen::VerifyLoginOtp);
  // OnBack answers true when it has used the key. From the login code it leads to the login form,
  // from there to the register form, and the next press closes that one.
  EXPECT_TRUE(manager_->OnBack());
  Step();
  EXPECT_TRUE(Shown("CvLoginView"));
  EXPECT_FALSE(Shown("CvLoginOtpView"));
  EXPECT_TRUE(manager_->OnBack());
  Step();
  EXPECT_TRUE(Shown("CvRegisterView"));
  EXPECT_FALSE(Shown("CvLoginView"));
  EXPECT_TRUE(manager_->OnBack());
  Step();
  EXPECT_FALSE(Shown("CvRegisterView"));
  EXPECT_FALSE(Shown("CvBgPanel")) << "nothing shown: the panel goes off";
  // False hands the key on; answering true with nothing open would leave the game's own screens
  // without a back key.
  EXPECT_FALSE(manager_->OnBack()) << "the game's screen gets the key";

  // While the loader locks the back key, the login form neither closes nor
  // opens the register form over itself: pressing again stacks nothing.
  Show(CvLoginScreen::Login);
  manager_->SetActiveLoader(true);
  // Each press is used up, so it does not reach the game's screen behind the loader, yet none of
  // the five changes anything.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(manager_->OnBack());
  Step();
  EXPECT_EQ(manager_->shownCVPopups.size(), 1u);
  EXPECT_TRUE(Shown("CvLoginView"));
  EXPECT_FALSE(Shown("CvRegisterView"));
  manager_->SetActiveLoader(false);
  // With the lock gone, two presses are enough, login to register and then closed. Forms stacked
  // up by the five earlier presses would need more.
  EXPECT_TRUE(manager_->OnBack());
  EXPECT_TRUE(manager_->OnBack());
  Step();
  EXPECT_FALSE(manager_->OnBack());
}

TEST_P(AccountScreensTest, ThePasswordButtonSignsInStoresTheAccountAndOpensTheCompleteScreen) {
  Show(CvLoginScreen::Login);
  ASSERT_TRUE(Shown("CvLoginView"));
  // Signing in by code needs only the address, signing in by password both fields, so the form has
  // two separate buttons with a greyed twin each.
  EXPECT_TRUE(Shown("LoginWithPasswordButtonDisabled"));
  ASSERT_TRUE(UiDriver::SetInputText("EmailInput", "Mira@Example.com"));
  ASSERT_TRUE(UiDriver::SetInputText("PasswordInput", "1234567"));
  Step();
  EXPECT_FALSE(Shown("LoginWithPasswordButton")) << "a password of 7 characters";
  ASSERT_TRUE(UiDriver::SetInputText("PasswordInput", "secret123"));
  Step();
  ASSERT_TRUE(Shown("LoginWithPasswordButton"));
  Shoot("account_login");
  for (const char* button : {"LoginButton", "LoginWithPasswordButton", "BackButton", "CloseButton"})
    ExpectReachable(GameObject::Find("CvLoginView"), button);

  // Refused: the server's message over the form, the entries kept.
  ASSERT_TRUE(UiDriver::Tap("LoginWithPasswordButton"));
  EXPECT_TRUE(game_->locked);
  ASSERT_EQ(client_->pending.size(), 1u);
  EXPECT_EQ(client_->pending.front().name, "LoginWithPassword");
  EXPECT_EQ(client_->pending.front().a, "Mira@Example.com");
  EXPECT_EQ(client_->pending.front().b, "secret123");
  // A refusal must store nothing: the account id checked below is still empty.
  client_->Answer(false, R"({"code":401,"resData":{"message":"The e-mail address or the password is not right"}})");
  Step();
  EXPECT_FALSE(game_->locked);
  EXPECT_EQ(MessageText(), "The e-mail address or the password is not right");
  EXPECT_TRUE(Shown("CvLoginView"));
  EXPECT_TRUE(client_->saved["CvId"].empty());
  ASSERT_TRUE(UiDriver::Tap("OkButton"));
  Step();

  ASSERT_TRUE(UiDriver::Tap("LoginWithPasswordButton"));
  // The answer carries more fields than the screens are checked for here, such as the reward ones;
  // the account id stands in it under two names with the same value.
  client_->Answer(true, R"({"code":200,"resultCode":1,"resData":{"cvid":"cv-5","customer_id":"cv-5",)"
                        R"("access_token":"at-5","refresh_token":"rt-5","token_type":"Bearer",)"
                        R"("xsolla_access_token":"xt-5","referenceId":"sign-in-5","profileCompleted":1,)"
                        R"("firstLoginRewardDue":true,"firstLoginRewardId":"reward-5"}})");
  Step();
  EXPECT_FALSE(game_->locked);
  EXPECT_EQ(client_->saved["CvId"], "cv-5");
  EXPECT_EQ(client_->saved["EmailId"], "Mira@Example.com");
  EXPECT_EQ(client_->saved["AccessToken"], "at-5");
  EXPECT_EQ(client_->saved["TokenType"], "Bearer");
  EXPECT_EQ(client_->saved["RefreshToken"], "rt-5");
  EXPECT_EQ(client_->saved["XsollaAccessToken"], "xt-5");
  EXPECT_EQ(client_->saved["ReferenceId"], "sign-in-5");
  // Both sign-ins, by code and by password, leave the temporary id equal to the final one.
  EXPECT_EQ(client_->saved["tempCVID"], "cv-5");
  EXPECT_TRUE(client_->playfabFlag);
  EXPECT_FALSE(Shown("CvLoginView"));
  EXPECT_TRUE(Shown("RegistrationCompleteView")) << "the sign-in ends on the complete screen, as a code's does";
  // GetPopUp returns the base view, and the login screen's view is of this type. It can still be
  // fetched after closing, because the view is hidden and not destroyed.
  auto* form = static_cast<CorvaneLoginView*>(manager_->GetPopUp(CvLoginScreen::Login));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->passwordInputField->text(), "") << "the forms are emptied";
}

// The login form's greyed buttons tapped with a field untouched (so its typing
// never ended) or wrong: each tap names the wrong fields its sign-in needs and
// sends nothing, where it used to go unanswered.
TEST_P(AccountScreensTest, TheLoginFormsGreyedButtonsShowEachWrongOrEmptyFieldsTextAndSendNothing) {
  struct Case {
    const char* what;
    const char* email;
    const char* password;
    const char* button;
    // What each tap is expected to name. The code needs no password, so an empty one is not
    // reported with the code's button, while the password's button reports both.
    bool emailWrong, passwordWrong;
  };
  // The first and the third case have the same empty form and differ only in the button, which
  // shows that each button checks the fields of its own sign-in.
  const Case cases[] = {
      {"the code, nothing typed", "", "", "LoginButtonDisabled", true, false},
      {"the code, a broken address", "mira@", "secret123", "LoginButtonDisabled", true, false},
      {"the password, nothing typed", "", "", "LoginWithPasswordButtonDisabled", true, true},
      {"the password, the password left empty", "Mira@Example.com", "", "LoginWithPasswordButtonDisabled", false, true},
      {"the password, a short password and a broken address", "mira@", "1234567", "LoginWithPasswordButtonDisabled",
       true, true},
  };
  // Opened once for all cases, so error texts of an earlier case may still be up when the next one
  // starts; setting both fields and tapping has to bring each text to its new state.
  Show(CvLoginScreen::Login);
  ASSERT_TRUE(Shown("CvLoginView"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(UiDriver::SetInputText("EmailInput", c.email));
    ASSERT_TRUE(UiDriver::SetInputText("PasswordInput", c.password));
    Step();
    const int taps = game_->taps;
    ASSERT_TRUE(UiDriver::Tap(c.button)) << "the greyed button is not on the screen";
    Step();
    EXPECT_EQ(game_->taps, taps + 1) << "the tap went unanswered";
    EXPECT_EQ(Shown("InvalidEmailText"), c.emailWrong);
    EXPECT_EQ(Shown("InvalidPasswordText"), c.passwordWrong);
    EXPECT_TRUE(Shown("CvLoginView"));
  }
  EXPECT_TRUE(client_->names.empty()) << "a sign-in with a wrong field reached the back end";
  EXPECT_FALSE(game_->locked) << "no loader for a tap that sends nothing";
}

// The password view's greyed Save tapped with the new password empty, short
// or not repeated: the tap names each wrong field and sends nothing, where it
// used to go unanswered.
TEST_P(AccountScreensTest, ThePasswordViewsGreyedSaveShowsEachWrongFieldsTextAndSendsNothing) {
  struct Case {
    const char* what;
    const char* current;
    const char* chosen;
    const char* confirm;
    // There is no column for the current password, since leaving it empty is allowed: the view
    // then sets a new password without it.
    bool chosenWrong, confirmWrong;
  };
  // With nothing typed the new password and its repeat are both empty and so equal, and only the
  // new one is wrong. The fourth case differs in the case of one letter, so the comparison must be
  // exact.
  const Case cases[] = {
      {"nothing typed", "", "", "", true, false},
      {"a short new password", "old-secret", "1234567", "1234567", true, false},
      {"the repeat left empty", "old-secret", "new-secret", "", false, true},
      {"the repeat not the same", "", "new-secret", "new-secreT", false, true},
      {"a short new password not repeated", "", "1234567", "7654321", true, true},
  };
  Show(CvLoginScreen::ChangePassword);
  ASSERT_TRUE(Shown("CvChangePasswordView"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(UiDriver::SetInputText("CurrentPasswordInput", c.current));
    ASSERT_TRUE(UiDriver::SetInputText("NewPasswordInput", c.chosen));
    ASSERT_TRUE(UiDriver::SetInputText("ConfirmPasswordInput", c.confirm));
    Step();
    const int taps = game_->taps;
    ASSERT_TRUE(UiDriver::Tap("ChangePasswordButtonDisabled")) << "the greyed Save is not on the screen";
    // One frame passes between the tap and the checks, as for the other greyed buttons.
    Step();
    EXPECT_EQ(game_->taps, taps + 1) << "the tap went unanswered";
    EXPECT_EQ(Shown("InvalidNewPasswordText"), c.chosenWrong);
    EXPECT_EQ(Shown("InvalidConfirmPasswordText"), c.confirmWrong);
    EXPECT_TRUE(Shown("CvChangePasswordView"));
  }
  EXPECT_TRUE(client_->names.empty()) << "a password with a wrong field reached the back end";
  EXPECT_FALSE(game_->locked) << "no loader for a tap that sends nothing";
}

TEST_P(AccountScreensTest, ThePasswordViewChangesWithTheCurrentPasswordOrSetsANewOneWithout) {
  struct Case {
    const char* what;
    const char* current;
    // An entered current password calls for ChangePassword, an empty one for SetNewPassword; the
    // view decides by this field alone.
    const char* request;
  };
  for (const Case& c : {Case{"with the current password", "old-secret", "ChangePassword"},
                        Case{"without it, after a sign-in by code", "", "SetNewPassword"}}) {
    SCOPED_TRACE(c.what);
    // The fake is kept for both passes, so the history of the first has to go before the requests
    // of the second are compared.
    client_->names.clear();
    Show(CvLoginScreen::ChangePassword);
    ASSERT_TRUE(Shown("CvChangePasswordView"));
    ASSERT_TRUE(UiDriver::SetInputText("CurrentPasswordInput", c.current));
    ASSERT_TRUE(UiDriver::SetInputText("NewPasswordInput", "new-secret"));
    ASSERT_TRUE(UiDriver::SetInputText("ConfirmPasswordInput", "new-secreT"));
    Step();
    EXPECT_FALSE(Shown("ChangePasswordButton")) << "the two new passwords differ";
    EXPECT_TRUE(Shown("InvalidConfirmPasswordText"));
    ASSERT_TRUE(UiDriver::SetInputText("ConfirmPasswordInput", "new-secret"));
    Step();
    ASSERT_TRUE(Shown("ChangePasswordButton"));
    EXPECT_FALSE(Shown("InvalidConfirmPasswordText"));
    // Only the pass with a current password takes the picture; the second would write to the same
    // file name and replace it.
    if (*c.current) {
      Shoot("account_password");
      for (const char* button : {"ChangePasswordButton", "CloseButton"})
        ExpectReachable(GameObject::Find("CvChangePasswordView"), button);
    }

    // Refused: the server's message over the view, which stays.
    ASSERT_TRUE(UiDriver::Tap("ChangePasswordButton"));
    ASSERT_EQ(client_->pending.size(), 1u);
    EXPECT_EQ(client_->pending.front().name, c.request);
    // Holds for both requests: the fake leaves this slot empty for SetNewPassword, and the current
    // password is empty in that case as well.
    EXPECT_EQ(client_->pending.front().a, c.current);
    EXPECT_EQ(client_->pending.front().b, "new-secret");
    client_->Answer(false, R"({"code":403,"resData":{"message":"Please enter your current password"}})");
    Step();
    EXPECT_FALSE(game_->locked);
    EXPECT_EQ(MessageText(), "Please enter your current password");
    EXPECT_TRUE(Shown("CvChangePasswordView"));
    ASSERT_TRUE(UiDriver::Tap("OkButton"));
    Step();

    ASSERT_TRUE(UiDriver::Tap("ChangePasswordButton"));
    client_->Answer(true, R"({"code":200,"resultCode":1,"resData":{"message":"ok","timestamp":1}})");
    Step();
    EXPECT_FALSE(game_->locked);
    // Only a success closes the view, and the confirmation is then shown without it.
    EXPECT_FALSE(Shown("CvChangePasswordView"));
    EXPECT_EQ(MessageText(), "Your password has been saved.");
    ASSERT_TRUE(UiDriver::Tap("OkButton"));
    Step();
    EXPECT_TRUE(manager_->shownCVPopups.empty()) << "nothing left open over the game";
    // One request for the refused press and one for the accepted press; the name stays the same,
    // as the refusal does not make the view switch to the other request.
    EXPECT_EQ(client_->names, (std::vector<std::string>{c.request, c.request}));
  }
}

// Runs every test of the suite once for each screen size, a wide one and an upright one. The tests
// further down belong to the same suite and are included, because the combinations are put
// together when the test program starts and not at this line.
INSTANTIATE_TEST_SUITE_P(Shapes, AccountScreensTest,
                         ::testing::Values(Shape{"desktop", 1280, 720}, Shape{"phone", 600, 800}),
                         [](const ::testing::TestParamInfo<Shape>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace accountsscene

namespace accountsscene {
namespace {

TEST_P(AccountScreensTest, TheLoginOptionsOpenTheirPanelOnTheRegisterFormAndTheBackKeyLeavesThem) {
  Corvane::Games::CvLogin::LoginPopupView* options = ShowLoginOptions();
  ASSERT_NE(options, nullptr);
  Step();
  ASSERT_TRUE(Shown("CvLoginOptionsPopup"));
  EXPECT_FALSE(Shown("CvLoginPanel"));
  // Of the ways to sign in only the game's own account is offered here; the two others must stay
  // out of sight.
  EXPECT_FALSE(Shown("LoginWithFacebookButton"));
  EXPECT_FALSE(Shown("LoginWithAppleButton"));
  Shoot("account_login_options");
  ExpectReachable(GameObject::Find("CvLoginOptionsPopup"), "LoginWithCorvaneButton");
  ExpectReachable(GameObject::Find("CvLoginOptionsPopup"), "CloseButton");

  ASSERT_TRUE(UiDriver::Tap("LoginWithCorvaneButton"));
  Step();
  ASSERT_TRUE(Shown("CvLoginPanel"));
  EXPECT_FALSE(Shown("CvLoader"));
  // The forms inside this panel are walked through by the panel itself, so the back key is sent to
  // it directly in this test and not to the manager.
  CorvaneLoginParentView* panel = options->corvaneLoginParentView.get();
  EXPECT_EQ(panel->currentLoginScreen, CvLoginScreen::Register);
  ASSERT_TRUE(UiDriver::SetInputText("FirstNameInput", "Mira"));

  // The to-login button moves inside the panel; the back key walks back.
  ASSERT_TRUE(UiDriver::Tap("GoToLoginButton"));
  Step();
  EXPECT_EQ(panel->currentLoginScreen, CvLoginScreen::Login);
  EXPECT_TRUE(Shown("CvLoginView"));
  // The panel shows the same kinds of forms as the manager, but outside the manager's list.
  // Counted there, they would also answer the manager's back key.
  EXPECT_EQ(manager_->shownCVPopups.size(), 0u) << "the panel's forms are not the layer's";
  panel->OnBackKey();
  // One press leads from the login form to the register form, the first one of the panel, from
  // which the next press leaves the panel.
  EXPECT_EQ(panel->currentLoginScreen, CvLoginScreen::Register);

  // The panel's message goes first, and the form stays as it was.
  options->genericMessage()->gameObject()->SetActive(true);
  panel->OnBackKey();
  // One press, one step: the message is closed and the form beneath stays where it was, so a
  // player does not lose the form along with the message.
  EXPECT_FALSE(options->genericMessage()->IsGameobjectActive());
  EXPECT_EQ(panel->currentLoginScreen, CvLoginScreen::Register);

  // Nothing happens while the popup's loader shows.
  options->LoadingActivity()->SetActive(true);
  // On the register form a press would close the panel; with the loader up it must not, as a
  // request may still be running.
  panel->OnBackKey();
  EXPECT_EQ(panel->currentLoginScreen, CvLoginScreen::Register);
  options->LoadingActivity()->SetActive(false);

  int closings = 0;
  struct Count {
    int* n;
    void On() { ++*n; }
  } count{&closings};
  // Counts how often the closing is announced. The delegate points to the local counter, so it is
  // taken off again before the test ends.
  options->OnCVLoginViewClosedEvent += engine::Delegate<>::Bind(&count, &Count::On);
  panel->OnBackKey();
  Step();
  EXPECT_FALSE(Shown("CvLoginPanel"));
  // Exactly one announcement, although the back key had been pressed several times before; only
  // the press that really closes the panel counts.
  EXPECT_EQ(closings, 1);
  // The name typed into the register form earlier is gone, so opening the panel again starts with
  // clean fields.
  EXPECT_EQ(panel->corvaneLoginRegisterView->nameInputField->text(), "") << "every form is emptied";
  options->OnCVLoginViewClosedEvent -= engine::Delegate<>::Bind(&count, &Count::On);

  ASSERT_TRUE(UiDriver::Tap("CloseButton"));
  Step();
  EXPECT_FALSE(Shown("CvLoginOptionsPopup"));
}

TEST_P(AccountScreensTest, TheLoginOptionsSendNothingOffline) {
  Corvane::Games::CvLogin::LoginPopupView* options = ShowLoginOptions();
  ASSERT_NE(options, nullptr);
  Step();
  // Cut after the options are up, since this test is about the button inside them and not about
  // opening them.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  ASSERT_TRUE(UiDriver::Tap("LoginWithCorvaneButton"));
  Step();
  EXPECT_FALSE(Shown("CvLoginPanel"));
  // The popup has a loader of its own; left on, it would block the panel's back key and the popup
  // could not be used any further.
  EXPECT_FALSE(options->LoadingActivity()->activeSelf());
  // The options carry their own no-internet message, separate from the CvNoInternetPopup the
  // manager shows over its forms.
  ASSERT_TRUE(options->noInternet()->IsGameobjectActive());
  ASSERT_TRUE(UiDriver::Tap("OkButton"));
  Step();
  EXPECT_FALSE(options->noInternet()->IsGameobjectActive());
  EXPECT_TRUE(client_->names.empty());
}

}  // namespace
}  // namespace accountsscene
