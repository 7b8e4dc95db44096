#include "scenes/accounts/AccountButtonsScenes.h"

#include "engine/core/Engine.h"
#include "scenes/settings/SettingsView.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/accounts/cvlogin/CVUIManager.h"
#include "services/accounts/cvlogin/views/CVLoginButtonHandler.h"
#include "services/accounts/cvlogin/views/CVLoginRewardTagView.h"
#include "services/accounts/cvlogin/views/RegistrationCompleteView.h"
#include "services/accounts/cvlogin/views/RewardScreenView.h"

namespace accountsscene {

using namespace viewkit;
using Corvane::Games::CvLogin::CvLoginScreen;
using Corvane::Games::CvLogin::CVUIManager;
using Corvane::Games::CvLogin::CVUIView;
using engine::Transform;
namespace ui = engine::ui;

namespace {

// While the reward shows, its canvas rises above the game's other popups.
constexpr int kRewardRaise = 10;

void Register(CVUIManager* manager, CVUIView* view, CvLoginScreen type) {
  view->cvPopupType = type;
  manager->availablePopups.emplace_back(view);
  // The manager may have registered its views already: this one joins them.
  manager->dictCVEventPopup[type] = view;
}

void BuildRegistrationComplete(CVUIManager* manager, Transform* layer) {
  Popup popup = MakePopup("RegistrationCompleteView", layer, {760, 380});
  Transform* panel = T(popup.panel);
  LocalisedLabel("Title", panel, "cvRegistrationCompleteTitle", {680, 64}, {0, 120}, Style(40, palette::kText, true));
  LocalisedLabel("Text", panel, "cvRegistrationCompleteText", {700, 100}, {0, 20}, Style(26));
  // No close cross: leaving the screen without OK would drop the account
  // just made; the back key confirms as OK does.
  auto* view = popup.root->AddComponent<Corvane::Games::CvLogin::RegistrationCompleteView>();
  view->btnOk = TextButton("OkButton", panel, "ok", {240, 72}, {0, -120}, palette::kGreen, 30);
  Register(manager, view, CvLoginScreen::RegistrationSucceed);
}

void BuildRewardScreen(CVUIManager* manager, Transform* layer) {
  Popup popup = MakePopup("CvRewardScreenView", layer, {640, 460});
  Transform* panel = T(popup.panel);
  LocalisedLabel("Title", panel, "cvLoginRewardTitle", {560, 64}, {0, 160}, Style(40, palette::kText, true));
  LocalisedLabel("Text", panel, "cvLoginRewardText", {560, 70}, {0, 95}, Style(24));
  Picture("GemIcon", panel, "Icon_Gem", {110, 110}, {0, 5});
  Badge("GemCountPlate", panel, {160, 48}, {0, -75});
  auto* view = popup.root->AddComponent<Corvane::Games::CvLogin::RewardScreenView>();
  view->gemCount = Label("GemCount", panel, {150, 44}, {0, -75}, Style(32, palette::kGem, true));
  view->tapToClaimBtn =
      TextButton("TapToClaimButton", panel, "cvTapToClaim", {300, 72}, {0, -165}, palette::kGreen, 30);
  // The cross claims too: the screen closes once the gems have flown.
  view->closeBtn = CloseCross(popup.panel);
  if (ui::Canvas* canvas = manager->myCanvas.get()) {
    view->mainCanvas = canvas;
    view->defaultSortingOrderVal = canvas->sortingOrder();
    view->sortingOrderValForReward = canvas->sortingOrder() + kRewardRaise;
  }
  Register(manager, view, CvLoginScreen::RewardScreen);
}

}  // namespace

void AddAccountViews(CVUIManager* manager) {
  if (!manager) return;
  engine::ConstructionScope scope;
  Transform* layer = manager->myCanvas ? T(manager->myCanvas.get()) : manager->transform();
  BuildRegistrationComplete(manager, layer);
  BuildRewardScreen(manager, layer);
}

void AddAccountButtonsToSettings(const settingscene::SettingsView& view) {
  if (!view.panel) return;
  engine::ConstructionScope scope;
  // Left of the title, where the panel has room for one button.
  ui::RectTransform* pair = Node("CvLoginButtons", T(view.panel), {190, 56}, {-395, 262});
  auto* buttons = pair->gameObject()->AddComponent<Corvane::Games::CvLogin::CVLoginButtonHandler>();
  buttons->logInEnabledState = view.blueButtonSprite;
  buttons->logOutEnableState = view.blueButtonSprite;
  buttons->disabledState = view.greyButtonSprite;

  ui::Button* login = TextButton("CvLoginButton", T(pair), "login", {190, 56}, {}, {1, 1, 1, 1}, 24);
  buttons->loginBtn = login;
  buttons->logInImg = login->GetComponent<ui::Image>();
  // The first-login gems, on the login button's top edge while they can
  // still be earned.
  ui::Image* tag = Badge("CvLoginRewardTag", T(login), {96, 30}, {38, 36});
  ui::Image* gem = Picture("Icon", T(tag), "Icon_Gem", {24, 24}, {-28, 0});
  auto* icon = gem->gameObject()->AddComponent<Corvane::Games::CvLogin::SdkLoginRewardIconHandler>();
  icon->gemRewardText = Label("GemRewardText", T(gem), {24, 24}, {}, Style(14, palette::kText, true));
  auto* tagView = login->gameObject()->AddComponent<Corvane::Games::CvLogin::CVLoginRewardTagView>();
  tagView->tagObj = tag->gameObject();
  tagView->rewardTxt = Label("RewardText", T(tag), {56, 28}, {14, 0}, Style(20, palette::kGem, true));

  ui::Button* logout = TextButton("CvLogoutButton", T(pair), "logout", {190, 56}, {}, {1, 1, 1, 1}, 24);
  buttons->logOutBtn = logout;
  buttons->logOutImg = logout->GetComponent<ui::Image>();
  // Both start hidden; the pair's first refresh shows the one that applies.
  login->gameObject()->SetActive(false);
  logout->gameObject()->SetActive(false);
}

}  // namespace accountsscene
