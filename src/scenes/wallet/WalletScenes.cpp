/*
 * Builds the partner wallet's eight screens in code and puts its icon on the menu's HUD. A shared
 * helper makes each screen's canvas, view, cross and shrink animator and leaves the root inactive;
 * the builder then fills the panel and stores in the view's fields the labels, buttons and
 * sub-panels the view will drive. Parts that depend on the player's state start hidden, and
 * showing them is left to the views. Registration ties each builder to its screen's name, and the
 * menu set-up registers before it creates the popup manager.
 */
#include "scenes/wallet/WalletScenes.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/partners/wallet/WalletCarousel.h"
#include "services/partners/wallet/WalletHud.h"
#include "services/partners/wallet/WalletScreens.h"
#include "ui/sidehud/HUDOfferSlotKeeper.h"
#include "ui/sidehud/HUDOfferSlots.h"

namespace walletscene {

using namespace viewkit;
using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;
namespace rv = Corvane::Tarvello::RidoVE::Ui;

namespace {

// The count's face in its slot: the slot's height less the strip the
// offers keep for a countdown.
constexpr float kHUDOfferFaceHeight = kHUDOfferSlotSize.y - kHUDOfferTimerHeight;

// Over the events' popups (115), under the tutorial's lifted icons (215);
// the later screens of a flow stand over the earlier ones.
constexpr int kWalletOrder = 116;
// Shared by all eight screens. Unless given another anchor, children are placed from the panel's
// centre, so its top edge is y 280 and its bottom -280: kPanel.y / 2 - 110 is 170, and -kPanel.y /
// 2 + 50 is -230.
constexpr Vector2 kPanel{720, 560};
constexpr engine::Color kField{0.93f, 0.94f, 0.96f, 1.0f};
constexpr engine::Color kFieldText{0.10f, 0.12f, 0.18f, 1.0f};
constexpr engine::Color kError{1.0f, 0.45f, 0.40f, 1.0f};

ui::Text* Title(ui::Image* panel, const std::string& key) {
  // The width leaves 70 units free at either end of the 720 wide panel, and the centre at y 230
  // puts the line between 200 and 260.
  return LocalisedLabel("Title", T(panel), key, {kPanel.x - 140, 60}, {0, kPanel.y / 2 - 50},
                        Style(34, palette::kText, true));
}

ui::Text* ErrorText(ui::Image* panel, Vector2 at) {
  ui::Text* text = Label("InvalidText", T(panel), {kPanel.x - 80, 56}, at, Style(22, kError));
  // Starts hidden, so a view that has an error to report must activate the object as well as set
  // its text.
  Hidden(text->gameObject());
  return text;
}

// A field with its localised hint.
ui::InputField* Field(const std::string& name, engine::Transform* parent, Vector2 size, Vector2 at,
                      const std::string& hintKey, int limit) {
  ui::Image* face = Panel(name, parent, size, at, kField);
  auto* field = face->gameObject()->AddComponent<ui::InputField>();
  field->set_targetGraphic(face);
  // The typed text and the hint share one rectangle, 12 units in from each side of the face, so
  // the hint stands where the figures will appear.
  field->textComponent =
      Label("Text", T(face), {size.x - 24, size.y}, {}, {30, ui::TextAnchor::MiddleLeft, kFieldText, {}});
  field->placeholder = LocalisedLabel("Placeholder", T(face), hintKey, {size.x - 24, size.y}, {},
                                      {22, ui::TextAnchor::MiddleLeft, palette::kGrey, {}});
  // Integer content keeps letters out as they are typed, and the limit counts characters: 10 for
  // the phone number, 6 for the code.
  field->set_contentType(ui::InputField::ContentType::IntegerNumber);
  field->set_characterLimit(limit);
  return field;
}

// The screen's root with its view, its cross and the "Out" shrink.
template <class View>
View* Screen(const std::string& name, int order, ui::Image** panel) {
  PopupCanvas c = MakePopupCanvas(name, order, kPanel);
  // Any type used as View needs closeBtn and animator members, since both are filled here for
  // every screen.
  auto* view = c.root->AddComponent<View>();
  view->closeBtn = CloseCross(c.panel);
  view->animator = ExitShrinkAnimator(c.root);
  *panel = c.panel;
  // The caller goes on filling the panel after this. Children can be added under an inactive root,
  // and nothing shows while the screen is half built.
  c.root->SetActive(false);
  return view;
}

// A caption over an amount, the D-Ized picture before the figures.
ui::Text* Amount(engine::Transform* parent, const std::string& name, const std::string& captionKey, Vector2 at,
                 int size) {
  // Inside the 110 high box the caption covers y 13 to 47 and the figures -43 to 7, so they do not
  // touch. Only the figures' label is returned; the caption gets its text from its key.
  ui::Image* box = Panel(name, parent, {300, 110}, at, palette::kPanelLight);
  LocalisedLabel("Caption", T(box), captionKey, {280, 34}, {0, 30}, Style(22));
  return AmountLabel("Value", T(box), {160, 50}, {0, -18}, Style(size, palette::kCoin, true), "Icon_KCash");
}

// Two sub-panels of 720 x 400 stand on the same spot, one for a player without a linked phone and
// one for a linked player, so just one of them may be active at a time. They reach from y -260 to
// 140, right under the info button, whose lower edge is 143.
GameObject* BuildWallet() {
  ui::Image* panel = nullptr;
  auto* view = Screen<rv::RidoveWalletScreenView>("Ridove_WalletScreen", kWalletOrder, &panel);
  Title(panel, "ridoVEWalletTitle");
  view->infoBtn =
      TextButton("InfoButton", T(panel), "ridoVEHowItWorks", {220, 54}, {-230, kPanel.y / 2 - 110}, palette::kBlue, 22);

  // Not linked: the D-Ized earned and the phone login.
  GameObject* login = Node("LoginPanel", T(panel), {kPanel.x, 400}, {0, -60})->gameObject();
  view->loginPanel = login;
  // Both states of the login panel fill it completely: one offers the link button, the other only
  // says that login is off. They would overlap if shown together, so the second starts hidden.
  GameObject* active = Fill("KCashActivePanel", T(login))->gameObject();
  view->KCashActivePanel = active;
  view->loginLocalBalanceTxt = Amount(T(active), "EarnedBalance", "ridoVEEarned", {0, 90}, 36);
  LocalisedLabel("LinkNote", T(active), "ridoVELinkNote", {kPanel.x - 80, 70}, {0, -20}, Style(24));
  view->loginBtn = TextButton("LoginButton", T(active), "ridoVELinkPhone", {320, 72}, {0, -100}, palette::kGreen, 28);
  GameObject* inactive = Hidden(Fill("KCashInActivePanel", T(login))->gameObject());
  view->KCashInActivePanel = inactive;
  LocalisedLabel("LoginOff", T(inactive), "ridoVELoginOff", {kPanel.x - 80, 120}, {0, 0}, Style(26));

  // Linked: both balances, the smallest withdrawal and the linked number.
  GameObject* withdraw = Hidden(Node("WithdrawPanel", T(panel), {kPanel.x, 400}, {0, -60})->gameObject());
  view->withdrawPanel = withdraw;
  view->kCashLocalBalanceTxt = Amount(T(withdraw), "EarnedBalance", "ridoVEEarned", {-165, 110}, 34);
  view->kCashWalletBalanceTxt = Amount(T(withdraw), "WalletBalance", "ridoVEWalletBalance", {165, 110}, 34);
  // The caption is right-aligned and ends at x 100, and the amount's box begins at 110, so the two
  // read as one line.
  ui::Image* floor = Panel("MinWithdraw", T(withdraw), {420, 44}, {0, 20}, palette::kTrack);
  LocalisedLabel("Caption", T(floor), "ridoVEMinWithdraw", {300, 40}, {-50, 0},
                 {22, ui::TextAnchor::MiddleRight, palette::kText, {}});
  view->kCashMinWithdrawAmtTxt = Label("Value", T(floor), {100, 40}, {160, 0}, Style(24, palette::kCoin, true));
  view->kCashPhoneNumTxt = Label("PhoneText", T(withdraw), {kPanel.x - 80, 40}, {0, -32}, Style(22));
  // Made here rather than with ErrorText, whose 56 high line would not fit: the phone number ends
  // at y -52 and the buttons begin at -82, which leaves 30 units for this 26 high label.
  ui::Text* invalid = Label("InvalidText", T(withdraw), {kPanel.x - 80, 26}, {0, -65}, Style(20, kError));
  view->invalidText = invalid;
  Hidden(invalid->gameObject());
  view->withdrawBtn =
      TextButton("WithdrawButton", T(withdraw), "ridoVEWithdraw", {260, 66}, {-140, -115}, palette::kGreen, 28);
  view->transactionHistoryBtn =
      TextButton("HistoryButton", T(withdraw), "ridoVEHistory", {260, 66}, {140, -115}, palette::kBlue, 26);
  // A child of the main panel and of neither sub-panel, so switching between the two leaves it in
  // place.
  view->visitStoreBtn = TextButton("VisitStoreButton", T(panel), "ridoVEVisitStore", {300, 52}, {0, -kPanel.y / 2 + 32},
                                   palette::kOrange, 24);
  return view->gameObject();
}

// Order 118 lifts this over the wallet screen at 116 and over the login and history screens at
// 117.
GameObject* BuildCongratulation() {
  ui::Image* panel = nullptr;
  auto* view = Screen<rv::RidoveCongratulationScreenView>("Ridove_CongratulationScreen", kWalletOrder + 2, &panel);
  Title(panel, "ridoVECongratsTitle");
  Picture("Picture", T(panel), "Icon_KCash", {120, 120}, {0, 90});
  LocalisedLabel("Message", T(panel), "ridoVEWithdrawn", {kPanel.x - 80, 50}, {0, -10}, Style(26));
  view->withdrawnAmtTxt =
      AmountLabel("Amount", T(panel), {200, 60}, {0, -70}, Style(44, palette::kCoin, true), "Icon_KCash");
  view->goToStore =
      TextButton("GoToStoreButton", T(panel), "ridoVEVisitStore", {300, 70}, {0, -190}, palette::kOrange, 26);
  return view->gameObject();
}

GameObject* BuildTransactions() {
  ui::Image* panel = nullptr;
  auto* view = Screen<rv::RidoveTransactionScreenView>("Ridove_TransactionScreen", kWalletOrder + 1, &panel);
  Title(panel, "ridoVEHistory");
  view->infoBtn =
      TextButton("InfoButton", T(panel), "ridoVEHowItWorks", {220, 54}, {-230, kPanel.y / 2 - 110}, palette::kBlue, 22);
  ui::RectTransform* list = Node("Rows", T(panel), {kPanel.x - 60, 380}, {0, -50});
  // With expanding and size control off, the group only positions the rows, which keep their own
  // 62 units of height. Five rows with their gaps take 5 x 62 + 4 x 6 = 334 of the list's 380.
  auto* column = list->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
  column->set_spacing(6);
  column->set_childForceExpandWidth(false);
  column->set_childForceExpandHeight(false);
  column->set_childControlWidth(false);
  column->set_childControlHeight(false);
  column->set_childAlignment(ui::TextAnchor::UpperCenter);
  view->parentContent = list->gameObject();
  // The row template, hidden; each shown row is a copy of it.
  ui::Image* row = Panel("TransactionRow", T(panel), {kPanel.x - 60, 62}, {}, palette::kBlue);
  // The template hangs on the panel and not on the list, so it is never one of the column's
  // children. The view gets this handler component, through which a copy's three labels can be
  // reached.
  auto* entry = row->gameObject()->AddComponent<rv::RidoveTransactionDataHandler>();
  entry->eventName = Label("EventName", T(row), {300, 30}, {-150, 12},
                           {24, ui::TextAnchor::MiddleLeft, palette::kText, ui::FontStyle::Bold});
  entry->dateTime =
      Label("DateTime", T(row), {300, 26}, {-150, -15}, {20, ui::TextAnchor::MiddleLeft, palette::kText, {}});
  entry->kcashAmount =
      AmountLabel("Amount", T(row), {140, 44}, {220, 0}, Style(28, palette::kText, true), "Icon_KCash");
  Hidden(row->gameObject());
  view->contentTabs = entry;
  // The loader and the line for an empty history both stand on the panel's centre and start
  // hidden. Showing one means hiding the other, or their texts overlap.
  view->loader =
      Hidden(LocalisedLabel("Loader", T(panel), "ridoVELoading", {400, 50}, {0, 0}, Style(26))->gameObject());
  view->noTransactionsText = Label("NoTransactions", T(panel), {kPanel.x - 80, 80}, {0, 0}, Style(26));
  Hidden(view->noTransactionsText->gameObject());
  return view->gameObject();
}

GameObject* BuildLogin() {
  ui::Image* panel = nullptr;
  auto* view = Screen<rv::RidoveLoginScreenView>("Ridove_LoginScreen", kWalletOrder + 1, &panel);
  Title(panel, "ridoVELinkPhone");
  LocalisedLabel("Prompt", T(panel), "ridoVEEnterNumber", {kPanel.x - 80, 60}, {0, 140}, Style(24));
  // The country code is a plain label in its own box, from x -290 to -180, and cannot be typed
  // into. The field beside it starts at -165 and takes only the number itself, without the code.
  ui::Image* code = Panel("CountryCode", T(panel), {110, 70}, {-235, 50}, palette::kPanelLight);
  view->countryCode = Label("Text", T(code), {100, 60}, {}, Style(30, palette::kText, true), "+91");
  view->phoneNumber = Field("PhoneNumber", T(panel), {440, 70}, {55, 50}, "ridoVENumberHint", 10);
  view->invalidText = ErrorText(panel, {0, -20});
  view->verifyButton =
      TextButton("GetCodeButton", T(panel), "ridoVEGetCode", {300, 72}, {0, -100}, palette::kGreen, 28);
  view->termsBtn = TextButton("TermsButton", T(panel), "ridoVETerms", {250, 50}, {-140, -kPanel.y / 2 + 50},
                              palette::kPanelLight, 20);
  view->privacyBtn = TextButton("PrivacyButton", T(panel), "ridoVEPrivacy", {250, 50}, {140, -kPanel.y / 2 + 50},
                                palette::kPanelLight, 20);
  return view->gameObject();
}

// One input field does the typing for six drawn boxes: the field's own look is made invisible
// below and the handler on it gets the six labels to fill.
GameObject* BuildVerify() {
  ui::Image* panel = nullptr;
  auto* view = Screen<rv::RidoveVerifyOtpScreenView>("Ridove_VerifyOtpScreen", kWalletOrder + 2, &panel);
  Title(panel, "ridoVEEnterCode");
  view->phoneNumberText = Label("SentTo", T(panel), {kPanel.x - 80, 60}, {0, 140}, Style(24));
  view->otp = Field("CodeField", T(panel), {360, 76}, {0, 60}, "ridoVECodeHint", 6);
  // The code's six boxes over the field, which takes the taps and the typing.
  {
    ui::InputField* field = view->otp.get();
    // Text, hint and face are all blanked, but the field stays active: it still has to take focus
    // and hold the typed code. Clearing the placeholder reference leaves the field no hint to
    // bring back when it is empty.
    field->textComponent->set_color(palette::kClear);
    Hidden(field->placeholder->gameObject());
    field->placeholder = {};
    field->GetComponent<ui::Image>()->set_color(palette::kClear);
    auto* boxes = field->gameObject()->AddComponent<rv::RidoveOTPTextInputHandler>();
    boxes->currentInputField = engine::Ref<ui::InputField>(field);
    for (int i = 0; i < 6; ++i) {
      // Box centres run from x -150 to 150 in steps of 60, so the 52 wide boxes have gaps of 8 and
      // reach 176 either side, within the field's 180.
      ui::Image* box = Panel(Numbered("Box_", i + 1), T(field), {52, 72}, {-150.0f + 60.0f * i, 0}, kField);
      box->set_raycastTarget(false);
      // Labels are added from left to right, so index 0 is Box_1 and index 5 is Box_6. The count
      // has to match the field's limit of 6 characters.
      boxes->otpTextFields.emplace_back(Label("Text", T(box), {52, 72}, {}, Style(36, kFieldText, true)));
    }
  }
  view->invalidOtp = ErrorText(panel, {0, -4});
  view->verifyBtn = TextButton("VerifyButton", T(panel), "ridoVEVerify", {280, 72}, {0, -80}, palette::kGreen, 28);
  view->loader =
      Hidden(LocalisedLabel("Loader", T(panel), "ridoVELoading", {300, 40}, {0, -130}, Style(22))->gameObject());
  view->resendButton =
      TextButton("ResendButton", T(panel), "ridoVEResend", {300, 56}, {0, -kPanel.y / 2 + 60}, palette::kBlue, 22);
  // The caption is the button's own label, set by the view.
  view->resendTxt = view->resendButton->GetComponentInChildren<ui::Text>();
  // Stands right of the resend button, whose edge is at x 150; the badge covers 160 to 280. The
  // view gets the badge's object to show or hide and the label inside it for the time.
  ui::Image* timer = Badge("ResendTimer", T(panel), {120, 40}, {220, -kPanel.y / 2 + 60});
  view->resendTimer = Hidden(timer->gameObject());
  view->resendTimerText = Label("Time", T(timer), {120, 40}, {}, Style(24, palette::kText, true));
  return view->gameObject();
}

// Shares order 116 with the wallet screen, the lowest in the flow, so every screen numbered above
// it can open over it.
GameObject* BuildAnnouncement() {
  ui::Image* panel = nullptr;
  auto* view = Screen<rv::RidoveAnnouncementScreenView>("Ridove_AnnouncementScreen", kWalletOrder, &panel);
  Title(panel, "ridoVEAnnounceTitle");
  Picture("Picture", T(panel), "Icon_KCash", {120, 120}, {0, 110});
  LocalisedLabel("Message", T(panel), "ridoVEAnnounceText", {kPanel.x - 80, 120}, {0, -20}, Style(24));
  view->joinBtn = TextButton("JoinButton", T(panel), "ridoVEJoin", {300, 72}, {0, -130}, palette::kGreen, 30);
  view->termsNConditionBtn = TextButton("TermsButton", T(panel), "ridoVETerms", {250, 50}, {-140, -kPanel.y / 2 + 40},
                                        palette::kPanelLight, 20);
  view->privacyBtn = TextButton("PrivacyButton", T(panel), "ridoVEPrivacy", {250, 50}, {140, -kPanel.y / 2 + 40},
                                palette::kPanelLight, 20);
  return view->gameObject();
}

// The info screen: its three pages in a carousel, a header and a dot for
// each, and the arrows that turn them.
GameObject* BuildInfo() {
  ui::Image* panel = nullptr;
  // Uses the base view directly, as the screen has no fields of its own to fill: the carousel does
  // the page turning.
  auto* view = Screen<rv::RidoveUIView>("Ridove_InfoScreen", kWalletOrder + 3, &panel);
  Title(panel, "ridoVEHowItWorks");
  constexpr float kPage = 560;
  // The viewport is one page wide and its mask clips the rest. The content is three pages wide,
  // 1680 units, so moving it left by 560 brings in the next page.
  ui::Image* viewport = Panel("Pages", T(panel), {kPage, 300}, {0, 0}, palette::kClear);
  viewport->gameObject()->AddComponent<ui::RectMask2D>();
  auto* carousel = viewport->gameObject()->AddComponent<rv::RidoveScrollHandler>();
  carousel->pageSize = kPage;
  ui::RectTransform* content = Node("Content", T(viewport), {kPage * 3, 300}, {0, 0}, {0, 0.5f});
  carousel->contentRectTransform = content;
  const char* steps[] = {"ridoVEInfo1", "ridoVEInfo2", "ridoVEInfo3"};
  const char* titles[] = {"ridoVEInfoTitle1", "ridoVEInfoTitle2", "ridoVEInfoTitle3"};
  for (int i = 0; i < 3; ++i) {
    ui::Image* page = Panel(Numbered("Page_", i + 1), T(content), {kPage - 20, 280}, {kPage * (i + 0.5f), 0},
                            palette::kPanelLight, {0, 0.5f});
    // The centre pivot makes the given position the page's middle: 280, 840 and 1400. Each 540
    // wide page then sits in its 560 slot with 10 units free on either side.
    T(page)->GetComponent<ui::RectTransform>()->set_pivot({0.5f, 0.5f});
    LocalisedLabel("Text", T(page), steps[i], {kPage - 60, 200}, {0, -20}, Style(26));
    // All three headers stand on one spot and are built active, so the carousel must leave only
    // the current page's header on.
    carousel->headers.emplace_back(LocalisedLabel(Numbered("Header_", i + 1), T(panel), titles[i], {kPage, 44},
                                                  {0, 170}, Style(28, palette::kLink, true))
                                       ->gameObject());
    carousel->allDots.emplace_back(
        Picture(Numbered("Dot_", i + 1), T(panel), "Icon_PageDot", {22, 22}, {-40.0f + 40 * i, -195})->gameObject());
    Panel(Numbered("DotTrack_", i + 1), T(panel), {14, 14}, {-40.0f + 40 * i, -195}, palette::kGrey);
    // The grey track is created after its dot and would be drawn over it; moving the dot to the
    // end puts it on top. Only the dot is in the carousel's list, so the track remains when the
    // dot is switched off.
    T(carousel->allDots.back().get())->SetAsLastSibling();
  }
  // Has to agree with the loop above, the content's width and the numbers of headers and dots.
  // Adding a page means changing all of them.
  carousel->totalPages = 3;
  ui::Button* previous =
      TextButton("PreviousPage", T(panel), "ridoVEPrevious", {200, 56}, {-230, -230}, palette::kBlue, 22);
  // The arrows call the carousel directly, so no view field holds them.
  previous->onClick.AddPersistentListener(carousel, &rv::RidoveScrollHandler::MoveToPreviousPage);
  ui::Button* next = TextButton("NextPage", T(panel), "ridoVENext", {200, 56}, {230, -230}, palette::kBlue, 22);
  next->onClick.AddPersistentListener(carousel, &rv::RidoveScrollHandler::MoveToNextPage);
  return view->gameObject();
}

// Order 120, the highest of the wallet's screens, so it covers whichever of them is open when the
// connection fails.
GameObject* BuildNoInternet() {
  ui::Image* panel = nullptr;
  auto* view = Screen<rv::RidoveUIView>("Ridove_NoInternetScreen", kWalletOrder + 4, &panel);
  Title(panel, "ridoVENoInternetTitle");
  Picture("Picture", T(panel), "No_Net", {140, 140}, {0, 60});
  LocalisedLabel("Message", T(panel), "ridoVENoInternet", {kPanel.x - 80, 100}, {0, -100}, Style(26));
  return view->gameObject();
}

}  // namespace

// Each name equals the one its builder passes to Screen, so a rename has to change both. Templates
// are registered once per name, which lets this be called again, as the menu set-up does.
void RegisterWalletTemplates() {
  RegisterTemplateOnce("Ridove_WalletScreen", &BuildWallet);
  RegisterTemplateOnce("Ridove_CongratulationScreen", &BuildCongratulation);
  RegisterTemplateOnce("Ridove_TransactionScreen", &BuildTransactions);
  RegisterTemplateOnce("Ridove_LoginScreen", &BuildLogin);
  RegisterTemplateOnce("Ridove_VerifyOtpScreen", &BuildVerify);
  RegisterTemplateOnce("Ridove_AnnouncementScreen", &BuildAnnouncement);
  RegisterTemplateOnce("Ridove_InfoScreen", &BuildInfo);
  RegisterTemplateOnce("Ridove_NoInternetScreen", &BuildNoInternet);
}

void AddWalletToMenuScene(GameObject* menuHUD) {
  RegisterWalletTemplates();
  GameObject* screens = GameObject::Create("RidoveScreens");
  // Created before the HUD check, so without a menu HUD the wallet still has its popup manager and
  // screens and only lacks the icon.
  screens->AddComponent<rv::RidoveUIManager>();
  if (!menuHUD) return;
  // In its own slot of the HUD's offers, clear of every offer and of the
  // counters: its face with the D-Ized picture and the earned count.
  const HUDOfferPlace place = HUDOfferPlaceOf(HUDOfferSlot::PartnerWallet);
  ui::RectTransform* holder =
      Node("RidoveHudIcon", menuHUD->transform(), {kHUDOfferSlotSize.x, kHUDOfferFaceHeight}, place.at, place.anchor);
  KeepInHUDOfferSlot(holder->gameObject(), HUDOfferSlot::PartnerWallet);
  auto* view = holder->gameObject()->AddComponent<rv::RidoveHudIconView>();
  // The holder stays active and carries the view, while everything visible hangs on this child.
  // Hiding the child at the end therefore leaves the view's own object active, able to show the
  // icon later.
  GameObject* icon = Fill("Icon", T(holder))->gameObject();
  ui::Image* face = Panel("RidoveButton", T(icon), {kHUDOfferSlotSize.x, kHUDOfferFaceHeight}, {}, palette::kTrack);
  auto* button = face->gameObject()->AddComponent<ui::Button>();
  button->set_targetGraphic(face);
  Picture("Icon", T(button), "Icon_KCash", {34, 34}, {-28, 0});
  view->kCashBalance = Label("Total", T(button), {58, 40}, {16, 0}, Style(20, palette::kCoin, true));
  // Over the icon's lower half, as a tap on it.
  ui::Image* hand = Picture("RidoveFtueHand", T(icon), "Tutorial_Hand", {56, 56}, {14, -16});
  // The hand lies over the button, so it must not take the tap meant for it.
  hand->set_raycastTarget(false);
  auto* animator = hand->gameObject()->AddComponent<engine::Animator>();
  animator->set_runtimeAnimatorController(TriggerController("RidoveHudHand", "Idle", {"ClickOrTap"}));
  view->handAnimator = animator;
  // Hidden separately from the icon: the hand is seen only when both are active, so the icon can
  // appear without it.
  view->ftueHandIcon = Hidden(hand->gameObject());
  view->ridoveBtn = button;
  view->ridoveHudIcon = Hidden(icon);
}

}  // namespace walletscene
