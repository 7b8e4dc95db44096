/*
 * Builds the account login's screens in code: each builder makes a root node, puts a view
 * component on it and stores the widgets in that view's fields. AddAccountToMenuScene registers
 * the builders with CVUIManager by screen type and creates the manager with its canvas when there
 * is none yet. ShowLoginOptions needs that manager: it builds a separate popup on the manager's
 * canvas on its first call, with its own copies of the register, login, code and message views,
 * and shows the same popup again later. Input fields, error lines and button pairs come from
 * shared helpers, so a change there reaches several screens.
 */
#include "scenes/accounts/AccountScenes.h"

#include <string>

#include "app/popups/PopUp.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "scenes/accounts/AccountButtonsScenes.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/accounts/cvlogin/CVUIManager.h"
#include "services/accounts/cvlogin/screens/LoginForms.h"
#include "services/accounts/cvlogin/screens/LoginPanel.h"
#include "services/accounts/cvlogin/screens/MessagePopups.h"
#include "services/accounts/cvlogin/screens/OtpViews.h"

namespace accountsscene {

namespace {

using namespace viewkit;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace Corvane::Games::CvLogin;

// The light face is shared by the input fields and the remember-me box; text typed into a field
// takes the near-black colour below so that it reads on it.
constexpr engine::Color kField{0.93f, 0.94f, 0.96f, 1.0f};
constexpr engine::Color kFieldText{0.10f, 0.12f, 0.16f, 1.0f};
// For the error lines under the fields; the stronger red below is for the frames around the code's
// boxes.
constexpr engine::Color kError{1.0f, 0.45f, 0.40f, 1.0f};
constexpr engine::Color kOutline{0.90f, 0.20f, 0.20f, 1.0f};

// A view's root: a full-screen node (the manager's panel dims behind it)
// holding its centred panel.
ui::Image* ViewPanel(const std::string& name, Transform* canvas, Vector2 size, GameObject** root) {
  // The caller gets two objects: the panel as the result, to hang widgets on, and the full-screen
  // node through root, to carry the view component. Hiding the root therefore hides the panel and
  // all its widgets with it.
  ui::RectTransform* node = Fill(name, canvas);
  *root = node->gameObject();
  return Panel("Panel", T(node), size, {}, palette::kPanel);
}

// A message's root dims the form it opens over; its panel is framed.
ui::Image* MessagePanel(const std::string& name, Transform* canvas, Vector2 size, GameObject** root) {
  ui::Image* dim = Dimmer(name, canvas);
  *root = dim->gameObject();
  // The frame is a larger panel behind the real one: a 640 by 360 message gets a frame of 648 by
  // 368, which leaves a border of 4 on each side. Widgets belong on the inner panel, the one
  // returned.
  ui::Image* frame = Panel("Frame", T(dim), {size.x + 8, size.y + 8}, {}, palette::kLink);
  return Panel("Panel", T(frame), size, {}, palette::kPanelLight);
}

// Makes an input field from three parts: the face, which also takes the taps, the typed text and
// the hint shown while the field is empty. Both texts are 24 narrower than the face, 12 on each
// side, so a 560 wide field has 536 for its text. The field checks no minimum length; limit only
// caps what can be typed.
ui::InputField* Field(const std::string& name, Transform* parent, Vector2 size, Vector2 at, const std::string& hint,
                      ui::InputField::ContentType type, int limit) {
  ui::Image* face = Panel(name, parent, size, at, kField);
  auto* field = face->gameObject()->AddComponent<ui::InputField>();
  field->set_targetGraphic(face);
  field->textComponent =
      Label("Text", T(face), {size.x - 24, size.y}, {}, {24, ui::TextAnchor::MiddleLeft, kFieldText});
  field->placeholder =
      Label("Placeholder", T(face), {size.x - 24, size.y}, {}, {22, ui::TextAnchor::MiddleLeft, palette::kGrey}, hint);
  field->set_contentType(type);
  field->set_characterLimit(limit);
  return field;
}

// The line starts hidden and its text is fixed here, so the view only has to show or hide it. It
// is 26 high and is meant to touch the field above: a 62 high field at y 190 ends at 159, where a
// line at y 146 begins, so the usual step down is 44.
ui::Text* ErrorLabel(const std::string& name, Transform* parent, Vector2 at, const std::string& text) {
  ui::Text* label = Label(name, parent, {520, 26}, at, {18, ui::TextAnchor::MiddleLeft, kError}, text);
  Hidden(label->gameObject());
  return label;
}

// The active button and its greyed twin in one place; one of them shows.
void ButtonPair(const std::string& name, Transform* parent, const std::string& label, Vector2 size, Vector2 at,
                engine::Ref<ui::Button>& active, engine::Ref<ui::Button>& disabled) {
  // Both buttons are written straight into the view's fields through the references. The grey one
  // shows first, which suits a form whose fields are still empty, and it ignores taps. A form that
  // wants to explain what is wrong must make it interactable after this call, not before, since
  // the field is filled here.
  active = engine::Ref<ui::Button>(TextButton(name, parent, label, size, at, palette::kGreen));
  ui::Button* grey = TextButton(name + "Disabled", parent, label, size, at, palette::kGrey);
  grey->set_interactable(false);
  disabled = engine::Ref<ui::Button>(grey);
  Hidden(active->gameObject());
}

// The box starts ticked, set without notifying so that no listener takes it for the player's
// choice. The label lies outside the box: 220 wide and centred at 132, it begins at 22, just past
// the box's right edge at 17.
ui::Toggle* RememberMe(Transform* parent, Vector2 at) {
  ui::Image* face = Panel("RememberMeToggle", parent, {34, 34}, at, kField);
  auto* toggle = face->gameObject()->AddComponent<ui::Toggle>();
  toggle->set_targetGraphic(face);
  toggle->graphic = Panel("Check", T(face), {22, 22}, {}, palette::kGreen);
  toggle->SetIsOnWithoutNotify(true);
  Label("Label", T(face), {220, 34}, {132, 0}, {20, ui::TextAnchor::MiddleLeft, palette::kText}, "Remember me");
  return toggle;
}

// The text label starts empty because the message differs each time; whoever opens the view has to
// fill it. Each call makes a new message, and nothing here tells the manager about it.
CVUIView* BuildGenericMessage(Transform* canvas) {
  engine::ConstructionScope scope;
  GameObject* root = nullptr;
  ui::Image* panel = MessagePanel("CvGenericMessage", canvas, {640, 360}, &root);
  auto* view = root->AddComponent<GenericMessage>();
  view->genericMessageText = engine::Ref<ui::Text>(Label("MessageText", T(panel), {560, 200}, {0, 40}, Style(26)));
  view->btnOk = engine::Ref<ui::Button>(TextButton("OkButton", T(panel), "OK", {220, 68}, {0, -120}, palette::kGreen));
  view->btnClose = engine::Ref<ui::Button>(CloseCross(panel));
  return view;
}

// The builder registered with the manager: it also stores the new message in the manager's
// genericMessage field. The login options call BuildGenericMessage directly, so their private copy
// does not replace the manager's. The cast holds because that builder puts a GenericMessage on the
// root it returns.
CVUIView* BuildManagersMessage(Transform* canvas) {
  auto* view = static_cast<GenericMessage*>(BuildGenericMessage(canvas));
  if (CVUIManager* manager = CVUIManager::Me()) manager->genericMessage = engine::Ref<GenericMessage>(view);
  return view;
}

// Unlike the generic message, the wording is fixed here, so the view has no text field to fill
// before it opens.
CVUIView* BuildNoInternet(Transform* canvas) {
  engine::ConstructionScope scope;
  GameObject* root = nullptr;
  ui::Image* panel = MessagePanel("CvNoInternetPopup", canvas, {640, 360}, &root);
  auto* view = root->AddComponent<NoInternetPopup>();
  Label("Title", T(panel), {560, 50}, {0, 120}, Style(32, palette::kText, true), "No Internet");
  Label("MessageText", T(panel), {560, 120}, {0, 30}, Style(26),
        "Please check your internet connection and try again.");
  view->btnOk = engine::Ref<ui::Button>(TextButton("OkButton", T(panel), "OK", {220, 68}, {0, -120}, palette::kGreen));
  view->btnClose = engine::Ref<ui::Button>(CloseCross(panel));
  return view;
}

// Serves both as the manager's own screen and as a form inside the login options. It makes a close
// cross but no back button; the way to the other form is the button that leads to the login.
CVUIView* BuildRegister(Transform* canvas) {
  engine::ConstructionScope scope;
  GameObject* root = nullptr;
  ui::Image* panel = ViewPanel("CvRegisterView", canvas, {760, 640}, &root);
  auto* view = root->AddComponent<CorvaneLoginRegisterView>();
  Label("Title", T(panel), {640, 50}, {0, 270}, Style(34, palette::kText, true), "Create your account");
  using Type = ui::InputField::ContentType;
  view->nameInputField =
      engine::Ref<ui::InputField>(Field("FirstNameInput", T(panel), {560, 62}, {0, 190}, "First name", Type::Name, 40));
  // The minimum is wording only, as nothing in this builder enforces it. This text and the
  // password's below have to agree with the rules the view applies.
  view->invalidNameText =
      engine::Ref<ui::Text>(ErrorLabel("InvalidNameText", T(panel), {0, 146}, "The name needs at least 4 letters."));
  view->emailInputField = engine::Ref<ui::InputField>(
      Field("EmailInput", T(panel), {560, 62}, {0, 96}, "E-mail address", Type::EmailAddress, 120));
  view->invalidEmailText =
      engine::Ref<ui::Text>(ErrorLabel("InvalidEmailText", T(panel), {0, 52}, "Please enter a valid e-mail address."));
  view->passwordInputField =
      engine::Ref<ui::InputField>(Field("PasswordInput", T(panel), {560, 62}, {0, 2}, "Password", Type::Password, 64));
  view->invalidPasswordText = engine::Ref<ui::Text>(
      ErrorLabel("InvalidPasswordText", T(panel), {0, -42}, "The password needs at least 8 characters."));
  // At x -263 the 34 wide box has its left edge at -280, in line with the 560 wide fields above
  // it.
  view->rememberMeToggle = engine::Ref<ui::Toggle>(RememberMe(T(panel), {-263, -88}));
  ButtonPair("RegisterButton", T(panel), "Register", {300, 72}, {0, -164}, view->registerButton,
             view->registerDisabledButton);
  // The greyed Register answers a tap with the wrong fields' texts.
  view->registerDisabledButton->set_interactable(true);
  view->clickToLoginButton = engine::Ref<ui::Button>(
      TextButton("GoToLoginButton", T(panel), "Already registered? Log in", {420, 56}, {0, -256}, palette::kBlue, 24));
  view->closeBtn = engine::Ref<ui::Button>(CloseCross(panel));
  view->locaKeyForErrorMessage = "This e-mail address already has an account. Please log in.";
  return view;
}

// Two ways to sign in share one address field: the upper button pair asks for a code, the lower
// one uses the password field. Each pair has its own active and grey button in the view, so one
// can be ready while the other is still grey, for instance with a valid address and no password.
CVUIView* BuildLogin(Transform* canvas) {
  engine::ConstructionScope scope;
  GameObject* root = nullptr;
  ui::Image* panel = ViewPanel("CvLoginView", canvas, {760, 660}, &root);
  auto* view = root->AddComponent<CorvaneLoginView>();
  using Type = ui::InputField::ContentType;
  Label("Title", T(panel), {640, 50}, {0, 285}, Style(34, palette::kText, true), "Log in");
  Label("Hint", T(panel), {640, 40}, {0, 235}, Style(22), "We will send a code to your e-mail address.");
  view->emailInputField = engine::Ref<ui::InputField>(
      Field("EmailInput", T(panel), {560, 62}, {0, 175}, "E-mail address", Type::EmailAddress, 120));
  view->invalidEmailText =
      engine::Ref<ui::Text>(ErrorLabel("InvalidEmailText", T(panel), {0, 131}, "Please enter a valid e-mail address."));
  view->rememberMeToggle = engine::Ref<ui::Toggle>(RememberMe(T(panel), {-263, 85}));
  ButtonPair("LoginButton", T(panel), "Log in with a code", {340, 68}, {0, 20}, view->loginButton,
             view->loginButtonDisabled);
  // The greyed sign-in buttons answer a tap with the wrong fields' texts.
  view->loginButtonDisabled->set_interactable(true);
  // The password sign-in under the code's: the same address, the account's password.
  Label("PasswordHint", T(panel), {640, 34}, {0, -38}, Style(22), "Or log in with your password:");
  view->passwordInputField = engine::Ref<ui::InputField>(
      Field("PasswordInput", T(panel), {560, 62}, {0, -92}, "Password", Type::Password, 64));
  view->invalidPasswordText = engine::Ref<ui::Text>(
      ErrorLabel("InvalidPasswordText", T(panel), {0, -136}, "The password needs at least 8 characters."));
  ButtonPair("LoginWithPasswordButton", T(panel), "Log in with password", {340, 68}, {0, -184},
             view->loginWithPasswordButton, view->loginWithPasswordButtonDisabled);
  view->loginWithPasswordButtonDisabled->set_interactable(true);
  view->backBtn =
      engine::Ref<ui::Button>(TextButton("BackButton", T(panel), "Back", {200, 52}, {0, -276}, palette::kBlue, 24));
  view->closeBtn = engine::Ref<ui::Button>(CloseCross(panel));
  view->locaKeyForErrorMessage = "No account uses this e-mail address. Please register first.";
  return view;
}

// A field's name above it, at its left edge.
void FieldName(const std::string& name, Transform* parent, float y, const std::string& text) {
  // As wide as the fields, so the left edges meet at -280. The y is 44 above the field's own: the
  // name for the field at 122 stands at 166, and its lower edge at 151 touches the top of the 58
  // high field.
  Label(name, parent, {560, 30}, {0, y}, {20, ui::TextAnchor::MiddleLeft, palette::kText}, text);
}

// The fields have names above them as well as hints, because a hint disappears once something is
// typed and three hidden passwords would then look alike. The current password has no error line,
// since the hint text allows it to stay empty.
CVUIView* BuildChangePassword(Transform* canvas) {
  engine::ConstructionScope scope;
  GameObject* root = nullptr;
  ui::Image* panel = ViewPanel("CvChangePasswordView", canvas, {760, 600}, &root);
  auto* view = root->AddComponent<CorvaneChangePasswordView>();
  using Type = ui::InputField::ContentType;
  Label("Title", T(panel), {640, 50}, {0, 262}, Style(34, palette::kText, true), "Your password");
  Label("Hint", T(panel), {660, 50}, {0, 207}, Style(20),
        "Just logged in with a code and forgot the old one? Leave the current password empty.");
  FieldName("CurrentPasswordName", T(panel), 166, "Current password");
  view->currentPasswordInputField = engine::Ref<ui::InputField>(
      Field("CurrentPasswordInput", T(panel), {560, 58}, {0, 122}, "Current password", Type::Password, 64));
  FieldName("NewPasswordName", T(panel), 76, "New password");
  view->newPasswordInputField = engine::Ref<ui::InputField>(
      Field("NewPasswordInput", T(panel), {560, 58}, {0, 32}, "New password", Type::Password, 64));
  view->invalidNewPasswordText = engine::Ref<ui::Text>(
      ErrorLabel("InvalidNewPasswordText", T(panel), {0, -12}, "The password needs at least 8 characters."));
  FieldName("ConfirmPasswordName", T(panel), -42, "New password again");
  view->confirmPasswordInputField = engine::Ref<ui::InputField>(
      Field("ConfirmPasswordInput", T(panel), {560, 58}, {0, -86}, "New password again", Type::Password, 64));
  view->invalidConfirmPasswordText = engine::Ref<ui::Text>(
      ErrorLabel("InvalidConfirmPasswordText", T(panel), {0, -128}, "The two new passwords are not the same."));
  ButtonPair("ChangePasswordButton", T(panel), "Save the password", {340, 72}, {0, -200}, view->changePasswordButton,
             view->changePasswordButtonDisabled);
  // The greyed Save answers a tap with the wrong fields' texts.
  view->changePasswordButtonDisabled->set_interactable(true);
  view->closeBtn = engine::Ref<ui::Button>(CloseCross(panel));
  view->locaKeyForChangedMessage = "Your password has been saved.";
  return view;
}

// Register and login confirm a code on the same layout and differ only in the view class and the
// root's name. View has to offer the fields filled below, and has to derive from CVUIView for the
// return to compile.
template <class View>
CVUIView* BuildOtp(const std::string& name, Transform* canvas) {
  engine::ConstructionScope scope;
  GameObject* root = nullptr;
  ui::Image* panel = ViewPanel(name, canvas, {760, 620}, &root);
  auto* view = root->AddComponent<View>();
  Label("Title", T(panel), {640, 50}, {0, 260}, Style(34, palette::kText, true), "Enter the code");
  Label("SentTo", T(panel), {640, 34}, {0, 210}, Style(22), "We sent a 6-character code to");
  view->txtEmail = engine::Ref<ui::Text>(Label("EmailText", T(panel), {640, 34}, {0, 176}, Style(22, palette::kLink)));
  // This wide field accepts up to the whole code, while each box in the row below takes a single
  // character.
  view->txtEnterOtp =
      engine::Ref<ui::InputField>(Field("OtpInput", T(panel), {420, 62}, {0, 110}, "Type the code here",
                                        ui::InputField::ContentType::Alphanumeric, CorvaneOtpVerification::kOtpLength));
  for (int i = 0; i < CorvaneOtpVerification::kOtpLength; ++i) {
    // Boxes stand 80 apart from x -200, so six of them end at 200 and the row is centred. Another
    // code length would need a new start value here, and new wording in the two texts that say 6.
    const Vector2 at{-200.0f + 80.0f * static_cast<float>(i), 20};
    // The outline is made before its box so that the box is drawn over it: 70 by 80 behind 62 by
    // 72 shows a red rim of 4 on each side.
    ui::Image* outline = Panel(Numbered("WrongOtpOutline", i + 1), T(panel), {70, 80}, at, kOutline);
    // Outline and box are added in the same pass, so one index means the same position in both
    // lists. The object names count from 1, the lists from 0.
    view->imgWrongOtp.emplace_back(outline);
    ui::InputField* box =
        Field(Numbered("OtpDigit", i + 1), T(panel), {62, 72}, at, "", ui::InputField::ContentType::Standard, 1);
    // Field sets its text to the left for words; a single character looks right only when centred
    // and larger. The box leaves it 62 - 24 = 38 in width.
    box->textComponent->set_alignment(ui::TextAnchor::MiddleCenter);
    box->textComponent->set_fontSize(32);
    view->txtOtpList.emplace_back(box);
  }
  view->txtInvalidOtp = engine::Ref<ui::Text>(
      ErrorLabel("InvalidOtpText", T(panel), {0, -36}, "Please enter all 6 characters of the code."));
  // Error lines are set to the left to match a field's edge; this one belongs to the whole row of
  // boxes, so it is centred.
  view->txtInvalidOtp->set_alignment(ui::TextAnchor::MiddleCenter);
  ButtonPair("SubmitButton", T(panel), "Submit", {300, 72}, {0, -100}, view->btnSubmit, view->btnSubmitDisabled);
  // The greyed Submit answers a tap with the short code's text.
  view->btnSubmitDisabled->set_interactable(true);
  // The countdown writes the resend label, so it is a plain label.
  ui::Image* resendFace = Panel("ResendButton", T(panel), {340, 56}, {0, -180}, palette::kBlue);
  auto* resend = resendFace->gameObject()->AddComponent<ui::Button>();
  resend->set_targetGraphic(resendFace);
  view->btnResendOtp = engine::Ref<ui::Button>(resend);
  view->txtResendOtp = engine::Ref<ui::Text>(
      Label("Label", T(resendFace), {324, 56}, {}, Style(24, palette::kText, true), "Resend code"));
  view->backBtn =
      engine::Ref<ui::Button>(TextButton("BackButton", T(panel), "Back", {200, 52}, {0, -252}, palette::kGrey, 22));
  view->closeBtn = engine::Ref<ui::Button>(CloseCross(panel));
  view->locaKeyForResendOTP = "Resend code";
  // The first number is inserted as it is and the second is padded to two digits, so 1 and 5 read
  // "Resend code in 1:05".
  view->locaKeyForResendOTPWithTimer = "Resend code in {0}:{1:00}";
  return view;
}

// The loader: in front of every view, it swallows taps while a request runs.
GameObject* BuildLoader(Transform* canvas) {
  // Starts hidden and opens no ConstructionScope of its own; both callers already hold one when
  // they call it.
  ui::Image* dim = Dimmer("CvLoader", canvas);
  Label("LoaderText", T(dim), {600, 60}, {}, Style(32, palette::kText, true), "Please wait...");
  Hidden(dim->gameObject());
  return dim->gameObject();
}

// The panel's forms answer their close and back buttons through the panel.
template <class Form>
void ThroughPanel(Form* form, void (Form::*onBack)(), void (Form::*onClose)()) {
  // The listener has to be added before the field is cleared, as the field is the handle to the
  // button. With the field empty, the form can no longer reach the button through it, and this
  // listener stays the one tied to it. Both handlers have the same type, so passing them in the
  // wrong order would still compile: back comes first, close second.
  if (form->closeBtn) {
    form->closeBtn->onClick.AddListener(engine::Delegate<>::Bind(form, onClose));
    form->closeBtn = nullptr;
  }
  // Not each form has a back button: the register form builds none, so this step is skipped for
  // it.
  if (form->backBtn) {
    form->backBtn->onClick.AddListener(engine::Delegate<>::Bind(form, onBack));
    form->backBtn = nullptr;
  }
}

// The login options: the account's sign-in button (the others are hidden),
// its own loader and messages, and the panel that holds one of each form.
LoginPopupView* BuildLoginOptions(Transform* canvas) {
  engine::ConstructionScope scope;
  Popup popup = MakePopup("CvLoginOptionsPopup", canvas, {700, 380});
  Label("Title", T(popup.panel), {620, 50}, {0, 135}, Style(34, palette::kText, true), "Save your progress");
  Label("Hint", T(popup.panel), {620, 80}, {0, 60}, Style(24),
        "Log in to keep your progress safe and play it on any device.");
  ui::Button* account =
      TextButton("LoginWithCorvaneButton", T(popup.panel), "Log in with e-mail", {420, 76}, {0, -50}, palette::kGreen);
  // The button's own label is empty because two texts lie on it, one to log in and one to log out,
  // and the view receives both to switch between them. The Apple button below stands at the same
  // place, y -130, so the two cannot be shown together.
  ui::Button* facebook =
      TextButton("LoginWithFacebookButton", T(popup.panel), "", {420, 64}, {0, -130}, palette::kBlue, 24);
  GameObject* fbIn =
      Label("LoginWithFacebookText", T(facebook), {400, 60}, {}, Style(24), "Log in with Facebook")->gameObject();
  GameObject* fbOut =
      Label("LogOutWithFacebookText", T(facebook), {400, 60}, {}, Style(24), "Log out of Facebook")->gameObject();
  ui::Button* apple = TextButton("LoginWithAppleButton", T(popup.panel), "Sign in with Apple", {420, 64}, {0, -130},
                                 palette::kGrey, 24);
  ui::Button* close = CloseCross(popup.panel);

  // The forms hang under this node rather than directly under the popup, so one switch on it takes
  // whichever form is open off the screen.
  ui::RectTransform* panelNode = Fill("CvLoginPanel", T(popup.root));
  auto* parent = panelNode->gameObject()->AddComponent<CorvaneLoginParentView>();
  auto* registerForm = static_cast<CorvaneLoginRegisterView*>(BuildRegister(T(panelNode)));
  ThroughPanel(registerForm, &CorvaneLoginRegisterView::OnBackButtonClick,
               &CorvaneLoginRegisterView::OnCloseButtonClick);
  auto* loginForm = static_cast<CorvaneLoginView*>(BuildLogin(T(panelNode)));
  ThroughPanel(loginForm, &CorvaneLoginView::OnBackButtonClick, &CorvaneLoginView::OnCloseButtonClick);
  auto* code =
      static_cast<CorvaneLoginOtpVerification*>(BuildOtp<CorvaneLoginOtpVerification>("CvLoginOtpView", T(panelNode)));
  // The template argument is spelled out because the handlers belong to the base class while code
  // points to the derived one; left to deduce Form, the compiler would find two different types
  // and refuse the call.
  ThroughPanel<CorvaneOtpVerification>(code, &CorvaneOtpVerification::OnBackButtonClick,
                                       &CorvaneOtpVerification::OnCloseButtonClick);
  // The forms and their panel are hidden separately, so opening one takes two steps: the panel's
  // node and the form itself must both be active.
  for (GameObject* form : {registerForm->gameObject(), loginForm->gameObject(), code->gameObject()}) Hidden(form);
  parent->corvaneLoginRegisterView = engine::Ref<CorvaneLoginRegisterView>(registerForm);
  parent->corvaneLoginView = engine::Ref<CorvaneLoginView>(loginForm);
  parent->corvaneLoginOtpVerification = engine::Ref<CorvaneLoginOtpVerification>(code);
  Hidden(panelNode->gameObject());

  // Private copies under this popup, apart from those the manager builds. Their builders leave
  // them visible, so they are hidden here.
  auto* noInternet = static_cast<NoInternetPopup*>(BuildNoInternet(T(popup.root)));
  auto* message = static_cast<GenericMessage*>(BuildGenericMessage(T(popup.root)));
  Hidden(noInternet->gameObject());
  Hidden(message->gameObject());
  // Built after the panel and the messages so that it lies in front of them.
  GameObject* loader = BuildLoader(T(popup.root));

  auto* view = popup.root->AddComponent<LoginPopupView>();
  view->btnClose = engine::Ref<ui::Button>(close);
  view->btnLoginWithCorvane = engine::Ref<ui::Button>(account);
  view->btnLoginWithFacebook = engine::Ref<ui::Button>(facebook);
  view->btnLoginWithApple = engine::Ref<ui::Button>(apple);
  view->txtLoginWithFacebook = engine::Ref<GameObject>(fbIn);
  view->txtLogOutWithFacebook = engine::Ref<GameObject>(fbOut);
  view->corvaneLoginParentView = engine::Ref<CorvaneLoginParentView>(parent);
  view->noInternetPopup = engine::Ref<NoInternetPopup>(noInternet);
  view->genericMessageView = engine::Ref<GenericMessage>(message);
  view->loader = engine::Ref<GameObject>(loader);
  // The link goes both ways: the popup knows the panel that holds the forms, and the panel knows
  // the popup, which has the loader and the messages.
  parent->loginPopupView = engine::Ref<LoginPopupView>(view);
  return view;
}

// Holds the one login popup between calls. It is empty until ShowLoginOptions stores the popup
// through the returned reference.
engine::Ref<LoginPopupView>& LoginOptions() {
  static engine::Ref<LoginPopupView> popup;
  return popup;
}

}  // namespace

// Returns null when there is no manager, so callers have to test the result. Later calls switch
// the same popup on again instead of building a new one, so whatever its view does not reset is
// still there from the last time.
LoginPopupView* ShowLoginOptions() {
  CVUIManager* manager = CVUIManager::Me();
  if (!manager) return nullptr;
  // Building needs the manager's myCanvas, which AddAccountToMenuScene sets when it creates the
  // manager.
  if (!LoginOptions())
    LoginOptions() = engine::Ref<LoginPopupView>(BuildLoginOptions(manager->myCanvas->gameObject()->transform()));
  LoginOptions()->gameObject()->SetActive(true);
  return LoginOptions().get();
}

// Written to run again on each visit to the menu: the builders are simply set once more, a new
// reward entry is made, and only the manager is created a single time. The builders come first so
// that they are in place before a manager exists. None of the arguments is used.
void AddAccountToMenuScene(GameObject* /*hostObject*/, MenuSystem* /*host*/, GameObject* /*menuHUD*/) {
  CVUIManager::SetViewBuilder(CvLoginScreen::GenericMessage, &BuildManagersMessage);
  CVUIManager::SetViewBuilder(CvLoginScreen::NoInternet, &BuildNoInternet);
  CVUIManager::SetViewBuilder(CvLoginScreen::Register, &BuildRegister);
  CVUIManager::SetViewBuilder(CvLoginScreen::Login, &BuildLogin);
  CVUIManager::SetViewBuilder(CvLoginScreen::VerifyRegisterOtp, [](Transform* canvas) {
    return BuildOtp<CorvaneRegisterOtpVerification>("CvRegisterOtpView", canvas);
  });
  // The login options name their own code view "CvLoginOtpView" too, so a search by that name
  // alone may find either.
  CVUIManager::SetViewBuilder(CvLoginScreen::VerifyLoginOtp, [](Transform* canvas) {
    return BuildOtp<CorvaneLoginOtpVerification>("CvLoginOtpView", canvas);
  });
  CVUIManager::SetViewBuilder(CvLoginScreen::ChangePassword, &BuildChangePassword);
  CVUIManager::SetViewBuilder(CvLoginScreen::RegistrationSucceed, &BuildRegistrationCompleteView);
  CVUIManager::SetViewBuilder(CvLoginScreen::RewardScreen, &BuildRewardScreenView);
  // The first-login reward's turn in this scene's popup queue: the queue
  // gathers the scene's entries, and on this one's turn it has the account
  // layer show its reward screen.
  GameObject* rewardEntry = GameObject::Create("CvLoginRewardEntry");
  // Switched off before the popup entry is added, so the entry joins an inactive object and waits
  // for its turn. This stands above the early return because a later visit needs its own entry
  // even though the manager is kept.
  rewardEntry->SetActive(false);
  PopUp::AddTo(rewardEntry, PopupItemList::CvLoginReward);
  // The manager outlives the menu scene; a later copy removes itself.
  if (CVUIManager::Me()) return;
  engine::ConstructionScope scope;
  ui::Canvas* canvas = RootCanvas("CvLoginCanvas", kAccountSortingOrder);
  // The dimmed background is made before the loader, so the loader lies in front of it. Both start
  // hidden and are handed to the manager below.
  GameObject* bg = Hidden(Dimmer("CvBgPanel", T(canvas))->gameObject());
  GameObject* loader = BuildLoader(T(canvas));
  auto* manager = canvas->gameObject()->AddComponent<CVUIManager>();
  manager->myCanvas = engine::Ref<ui::Canvas>(canvas);
  manager->bgPanelObj = engine::Ref<GameObject>(bg);
  manager->loaderObj = engine::Ref<GameObject>(loader);
}

}  // namespace accountsscene
