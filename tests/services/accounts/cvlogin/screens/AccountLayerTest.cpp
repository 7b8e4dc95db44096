// The account layer's rules: the forms' input rules, the text shown for a
// failed reply, and the manager's shown list with its background panel, its
// loader's back-key lock and a view's exit animation.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/cvlogin/AccountSignals.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/accounts/cvlogin/CVUIManager.h"
#include "services/accounts/cvlogin/CVUIView.h"
#include "services/accounts/cvlogin/CvLoginPorts.h"
#include "services/accounts/cvlogin/screens/LoginForms.h"
#include "services/accounts/cvlogin/screens/LoginPanel.h"
#include "services/accounts/cvlogin/screens/MessagePopups.h"
#include "support/EngineTest.h"

namespace Corvane::Games::CvLogin {
namespace {

using engine::GameObject;

// A first name needs at least four characters and a password at least eight, while the address has
// a pattern of its own. Length is counted in UTF-16 units, not bytes: three accented letters take
// six bytes but three units and fail as a name, while the two emoji take two units each, four in
// all, enough for a name and too short for a password.
TEST(AccountInputRules, NamesAddressesAndPasswordsAreTestedAsTheFormsNeed) {
  struct Case {
    const char* text;
    bool name, email, password;
  };
  // The rows sit in pairs around each limit: three and four characters for the name, seven and
  // eight for the password. One newline after an address is accepted and a second one is not, so
  // the two newline rows must stay distinct.
  const Case cases[] = {
      {"", false, false, false},
      {"Ana", false, false, false},
      {"Anna", true, false, false},
      {"1234567", true, false, false},
      {"12345678", true, false, true},
      {"mira@example.com", true, true, true},
      {"Mira@Example.COM", true, true, true},
      {"mira@example.com\n", true, true, true},
      {"mira@example.com\n\n", true, false, true},
      {"mira.o'neil+tag@mail.example.co", true, true, true},
      {"mira@example", true, false, true},
      {"mira@@example.com", true, false, true},
      {"mira@-example.com", true, false, true},
      {".mira@example.com", true, false, true},
      {"mira example@x.com", true, false, true},
      // Three letters outside the basic plane count six UTF-16 units.
      {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", true, false, false},
      {"\xC3\xA9\xC3\xA9\xC3\xA9", false, false, false},
  };
  // Each text goes through all three rules, so a row also pins what the other two make of it; a
  // malformed address, for instance, still passes as a name and as a password.
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidFirstName(c.text), c.name) << c.text;
    EXPECT_EQ(IsValidEmail(c.text), c.email) << c.text;
    EXPECT_EQ(IsValidPassword(c.text), c.password) << c.text;
  }
}

// A present errorDetails list wins over the message even when it is empty, so [] gives an empty
// text where null or a missing list falls back to the message. Every joined description ends with
// a newline, the last one included. A reply without resData, or one that is not JSON, also gives
// an empty text.
TEST(AccountErrorMessages, DetailsAreJoinedEachOnItsLineElseTheMessageIsShown) {
  struct Case {
    const char* reply;
    const char* shown;
  };
  const Case cases[] = {
      {R"({"code":400,"resData":{"message":"Bad request","errorDetails":[{"field":"a","description":"First"},)"
       R"({"field":"b","description":"Second"}]}})",
       "First\nSecond\n"},
      {R"({"code":400,"resData":{"message":"Bad request","errorDetails":[]}})", ""},
      {R"({"code":400,"resData":{"message":"Bad request","errorDetails":null}})", "Bad request"},
      {R"({"code":409,"resData":{"message":"Already there"}})", "Already there"},
      {R"({"code":0,"error":"timed out"})", ""},
      {"<html>gateway</html>", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorMessageOf(c.reply), c.shown) << c.reply;
}

// Stands in for the game behind the account layer. Its only state is the back-key lock, which the
// tests read directly to see when the manager takes and releases it. GetLocalizedData hands the
// key back as the text, and StartTrailEffect drops its action without running it.
struct Port : IGameDataWrapper {
  bool locked = false;
  bool IsBackBtnDisabled() override { return locked; }
  void set_IsBackBtnDisabled(bool value) override { locked = value; }
  void PlayTapSFX() override {}
  void SetMainMenuHUD(bool) override {}
  void GiveGems(int) override {}
  void StartTrailEffect(std::function<void()> onDone) override {}
  void StartGame() override {}
  void ShowConfirmationPopup(std::function<void()>) override {}
  bool CanEnableCVLogOutButton() override { return true; }
  bool IsOldUser() override { return false; }
  std::string GetLocalizedData(const std::string& key) override { return key; }
};

// The entry state, and "Out" for half a second once its trigger is set.
std::shared_ptr<engine::AnimatorController> OutController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "CvView";
  engine::AnimatorControllerParameter out;
  out.name = "Out";
  out.type = engine::AnimatorControllerParameterType::Trigger;
  controller->parameters.push_back(out);
  engine::AnimatorControllerLayer layer;
  engine::AnimatorState idle;
  idle.name = idle.clip.name = "Idle";
  idle.clip.length = 1.0f;
  // The idle clip loops, so an open view stays in this state for as long as the trigger is not
  // set.
  idle.clip.loop = true;
  engine::AnimatorState leave;
  leave.name = leave.clip.name = "Out";
  leave.clip.length = 0.5f;
  layer.states = {idle, leave};
  engine::AnimatorTransition fire;
  fire.to = "Out";
  // "Out" is used for two things here: the condition names the trigger parameter, while the
  // transition's target names the state. Renaming either one means changing its matching string
  // too.
  fire.conditions.push_back({engine::AnimatorConditionMode::If, "Out", 0.0f});
  layer.transitions.push_back(fire);
  controller->layers.push_back(layer);
  return controller;
}

// Builds one manager with a background panel, a loader and two plain views, Register and Login.
// The views have no animator, so closing them takes effect at once unless a test adds one.
class AccountLayerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    CVUIManager::ResetForTests();
    // Registered before the layer is switched on, so the port can already be resolved when the
    // manager and views start to use it.
    Vessik::Core::Dependency::DependencyResolver::Register<IGameDataWrapper>(
        std::static_pointer_cast<IGameDataWrapper>(port_));
    bg_ = GameObject::Create("Bg");
    bg_->SetActive(false);
    loader_ = GameObject::Create("Loader");
    loader_->SetActive(false);
    GameObject* layer = GameObject::Create("Layer");
    // The layer stays inactive while the panel, the loader and the views are filled in, so the
    // manager comes to life with its fields complete. Activating it first would start it with an
    // empty view list.
    layer->SetActive(false);
    manager_ = layer->AddComponent<CVUIManager>();
    manager_->bgPanelObj = engine::Ref<GameObject>(bg_);
    manager_->loaderObj = engine::Ref<GameObject>(loader_);
    register_ = View("Register", CvLoginScreen::Register);
    login_ = View("Login", CvLoginScreen::Login);
    layer->SetActive(true);
    Step();
  }
  void TearDown() override {
    CVUIManager::ResetForTests();
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    EngineTest::TearDown();
  }
  // Adds the new view to the manager's list, so manager_ must be set before this is called.
  CVUIView* View(const char* name, CvLoginScreen type) {
    auto* view = GameObject::Create(name)->AddComponent<CVUIView>();
    view->cvPopupType = type;
    manager_->availablePopups.emplace_back(view);
    return view;
  }

  std::shared_ptr<Port> port_ = std::make_shared<Port>();
  GameObject* bg_ = nullptr;
  GameObject* loader_ = nullptr;
  CVUIManager* manager_ = nullptr;
  CVUIView* register_ = nullptr;
  CVUIView* login_ = nullptr;
};

// Shows Register and then Login, and closes them from the end of the list: the back key takes
// Login and leaves Register with the panel, then OnClose takes Register and the panel with it.
// With nothing left, both calls return false.
TEST_F(AccountLayerTest, TheShownListKeepsItsOrderAndThePanelGoesOffWithTheLastView) {
  EXPECT_FALSE(register_->IsGameobjectActive()) << "registered views start hidden";
  int closed = 0;
  manager_->ShowPopup(CvLoginScreen::Register, [&] { ++closed; });
  // The odd step of 100 makes a wrongly kept second action visible: closed would end at 100 or 101
  // instead of 1.
  manager_->ShowPopup(CvLoginScreen::Register, [&] { closed += 100; });
  EXPECT_EQ(manager_->shownCVPopups.size(), 1u) << "an active view is not shown twice";
  manager_->ShowPopup(CvLoginScreen::Login, nullptr);
  EXPECT_TRUE(bg_->activeSelf());

  EXPECT_TRUE(manager_->OnBack());
  EXPECT_FALSE(login_->IsGameobjectActive());
  EXPECT_TRUE(register_->IsGameobjectActive());
  EXPECT_TRUE(bg_->activeSelf());
  EXPECT_TRUE(manager_->OnClose());
  EXPECT_EQ(closed, 1) << "the first show's action, once";
  EXPECT_FALSE(bg_->activeSelf());
  EXPECT_FALSE(manager_->OnBack());
  EXPECT_FALSE(manager_->OnClose());

  // A type without a view shows nothing, not even the dim panel, which no
  // view would be there to close.
  manager_->ShowPopup(CvLoginScreen::RewardScreen, nullptr);
  EXPECT_FALSE(bg_->activeSelf());
  EXPECT_EQ(manager_->GetPopUp(CvLoginScreen::RewardScreen), nullptr);
  EXPECT_TRUE(manager_->shownCVPopups.empty());
}

// OnBack and OnClose answer different questions under the loader. OnBack says whether the key was
// consumed, which is true even though nothing closed; OnClose says whether a view was closed,
// which is false until the loader is gone.
TEST_F(AccountLayerTest, TheLoaderLocksTheBackKeyAndAViewRefusesToCloseUnderIt) {
  manager_->ShowPopup(CvLoginScreen::Register, nullptr);
  manager_->SetActiveLoader(true);
  EXPECT_TRUE(port_->locked);
  EXPECT_TRUE(loader_->activeSelf());
  EXPECT_TRUE(manager_->OnBack()) << "the key is taken even when the view refuses";
  EXPECT_FALSE(manager_->OnClose());
  EXPECT_TRUE(register_->IsGameobjectActive());
  manager_->SetActiveLoader(false);
  EXPECT_FALSE(port_->locked);
  EXPECT_TRUE(manager_->OnClose());

  // Without a loader object the loader call does nothing at all.
  manager_->loaderObj = nullptr;
  manager_->SetActiveLoader(true);
  EXPECT_FALSE(port_->locked);
}

// The exit clip lasts 0.5 s. After three steps of 0.1 s it is still playing, so the view is active
// and the lock held; eight more bring the total to 1.1 s, well past the end, and by then the view,
// its list entry and the lock are gone and the close action has run once.
TEST_F(AccountLayerTest, AnExitAnimationHoldsTheLockUntilItEndsThenTakesTheViewDown) {
  auto* animator = register_->gameObject()->AddComponent<engine::Animator>();
  animator->set_runtimeAnimatorController(OutController());
  register_->animator = engine::Ref<engine::Animator>(animator);
  int closed = 0;
  manager_->ShowPopup(CvLoginScreen::Register, [&] { ++closed; });
  Step();

  EXPECT_TRUE(manager_->OnBack());
  Step(3, 0.1f);
  EXPECT_TRUE(port_->locked) << "the game's screens pass no back key on while it plays";
  EXPECT_TRUE(register_->IsGameobjectActive());
  EXPECT_EQ(manager_->shownCVPopups.size(), 1u) << "the back key leaves it listed until it ends";
  EXPECT_FALSE(manager_->OnClose()) << "a second close is refused while it plays";
  Step(8, 0.1f);
  EXPECT_FALSE(register_->IsGameobjectActive());
  EXPECT_FALSE(port_->locked);
  EXPECT_TRUE(manager_->shownCVPopups.empty());
  EXPECT_EQ(closed, 1);

  // Closed through the manager, it leaves the list at once.
  manager_->ShowPopup(CvLoginScreen::Register, nullptr);
  Step();
  EXPECT_TRUE(manager_->OnClose());
  EXPECT_TRUE(manager_->shownCVPopups.empty());
  // One second of steps outlasts the 0.5 s clip. The list was already empty before it, so the
  // view's object and the lock are what still had to be cleared when the animation ended.
  Step(10, 0.1f);
  EXPECT_FALSE(register_->IsGameobjectActive());
  EXPECT_FALSE(port_->locked);
}

// Covers both ways a message closes: the back key drops its action, the close button runs it. A
// text of spaces and newlines counts as empty and leaves the earlier one on display.
TEST_F(AccountLayerTest, AnEmptyMessageKeepsTheLastTextAndTheBackKeySkipsTheMessagesAction) {
  auto* message = GameObject::Create("Message")->AddComponent<GenericMessage>();
  message->genericMessageText = engine::Ref<engine::ui::Text>(
      GameObject::Create("Text", message->gameObject()->transform())->AddComponent<engine::ui::Text>());
  message->cvPopupType = CvLoginScreen::GenericMessage;
  message->gameObject()->SetActive(false);
  manager_->availablePopups.emplace_back(message);
  // The message view joins the list after the fixture has already started the manager, so Init is
  // run again with the view in place.
  manager_->Init();
  manager_->genericMessage = engine::Ref<GenericMessage>(message);

  int ran = 0;
  ShowMessage("First");
  message->Show("   \n", [&] { ++ran; });
  EXPECT_EQ(message->genericMessageText->text(), "First");
  EXPECT_TRUE(manager_->OnBack());
  EXPECT_EQ(ran, 0);
  EXPECT_FALSE(message->IsGameobjectActive());

  // The empty errorDetails list yields an empty error text, not "x", so the label still reads
  // "First".
  ShowErrorMessage(R"({"resData":{"message":"x","errorDetails":[]}})");
  EXPECT_EQ(message->genericMessageText->text(), "First");
  message->Show("Second", [&] { ++ran; });
  message->OnCloseButtonClick();
  // One run in total: the action given with the blank text was dropped by the back key and does
  // not come along with this one.
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(message->genericMessageText->text(), "Second");
  EXPECT_TRUE(manager_->shownCVPopups.empty());
}

}  // namespace
}  // namespace Corvane::Games::CvLogin

namespace Corvane::Games::CvLogin {
namespace {

// Works on the sign-in row and the logout popup directly, with no manager or port set up; the
// teardown still clears the resolver so that nothing registered carries over into another test.
class SignInRowTest : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    EngineTest::TearDown();
  }
  static engine::ui::Button* Button(const char* name, GameObject* parent) {
    return GameObject::Create(name, parent->transform())->AddComponent<engine::ui::Button>();
  }
};

TEST_F(SignInRowTest, TheRowHidesAfterALoginAndComesBackWhenThePopupClosesUnlessThePanelWasOpen) {
  GameObject* popupObject = GameObject::Create("LoginPopup");
  popupObject->SetActive(false);
  auto* popup = popupObject->AddComponent<LoginPopupView>();
  GameObject* rowObject = GameObject::Create("Row");
  // The buttons hang on a child object, and only that child is hidden. The object holding
  // LoginButtonsView stays active, so the view is still there to bring the row back or to hear the
  // login signal.
  GameObject* row = GameObject::Create("Buttons", rowObject->transform());
  rowObject->SetActive(false);
  auto* buttons = rowObject->AddComponent<LoginButtonsView>();
  buttons->loginButtonsParentObj = engine::Ref<GameObject>(row);
  buttons->loginPopupView = engine::Ref<LoginPopupView>(popup);
  buttons->saveProgressButton = engine::Ref<engine::ui::Button>(Button("SaveProgress", row));
  rowObject->SetActive(true);
  Step();

  buttons->saveProgressButton->Press();
  EXPECT_TRUE(popupObject->activeSelf());
  EXPECT_FALSE(row->activeSelf());
  popup->OnCloseButtonClick();
  EXPECT_FALSE(popupObject->activeSelf());
  EXPECT_TRUE(row->activeSelf()) << "closing the popup shows the row again";

  // The opened event is raised by hand in place of a real panel. After it, closing the popup
  // leaves the row hidden, unlike the first round, where the same press and close brought it back.
  popup->OnCVLoginViewOpenedEvent.Invoke();
  buttons->saveProgressButton->Press();
  popup->OnCloseButtonClick();
  EXPECT_FALSE(row->activeSelf()) << "the panel reported itself open";
  popup->OnCVLoginViewClosedEvent.Invoke();

  // The row is hidden at the end of the previous round, so it is switched on first; otherwise the
  // last check would pass without the signal doing anything.
  row->SetActive(true);
  Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me().Fire(
      Corvane::Games::Signals::CvLoginSuccessSignal{});
  EXPECT_FALSE(row->activeSelf()) << "a completed login hides the row";
}

// The close button counts as a No: it runs the negative action, not the affirmative one.
TEST_F(SignInRowTest, TheLogoutPopupsButtonsRunTheirActionThenHideIt) {
  GameObject* go = GameObject::Create("Logout");
  auto* popup = go->AddComponent<LogoutPopupView>();
  popup->affirmativeButton = engine::Ref<engine::ui::Button>(Button("Yes", go));
  popup->negativeButton = engine::Ref<engine::ui::Button>(Button("No", go));
  popup->closeButton = engine::Ref<engine::ui::Button>(Button("Close", go));
  struct Case {
    // A pointer to member lets one loop press each of the three buttons on the same popup.
    engine::Ref<engine::ui::Button> LogoutPopupView::*button;
    int yes, no;
  };
  for (const Case c : {Case{&LogoutPopupView::affirmativeButton, 1, 0}, Case{&LogoutPopupView::negativeButton, 0, 1},
                       Case{&LogoutPopupView::closeButton, 0, 1}}) {
    int yes = 0, no = 0;
    // Each press hides the popup, so every round shows it again, with actions bound to that
    // round's own counters.
    popup->Show([&] { ++yes; }, [&] { ++no; });
    ASSERT_TRUE(go->activeSelf());
    (popup->*c.button)->Press();
    EXPECT_EQ(yes, c.yes);
    EXPECT_EQ(no, c.no);
    EXPECT_FALSE(go->activeSelf());
  }
}

}  // namespace
}  // namespace Corvane::Games::CvLogin
