#include "scenes/accounts/AccountButtonsScenes.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "scenes/settings/SettingsView.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/accounts/cvlogin/CVUIManager.h"
#include "services/accounts/cvlogin/game/CvTrailEffectHandler.h"
#include "services/accounts/cvlogin/views/CVLoginButtonHandler.h"
#include "services/accounts/cvlogin/views/CVLoginRewardTagView.h"
#include "services/accounts/cvlogin/views/RegistrationCompleteView.h"
#include "services/accounts/cvlogin/views/RewardScreenView.h"
#include "services/accounts/playfab/PlayfabIdHandlerSettingPopup.h"
#include "services/store/webshop/XsollaFirebaseDataHandler.h"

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

// A screen's root fills the canvas, under which the layer's background panel
// dims the game; its panel sits in the middle.
ui::Image* ScreenPanel(const std::string& name, Transform* canvas, engine::Vector2 size) {
  ui::RectTransform* root = Fill(name, canvas);
  root->gameObject()->SetActive(false);
  return Panel("Panel", T(root), size, {}, palette::kPanel);
}

}  // namespace

CVUIView* BuildRegistrationCompleteView(Transform* canvas) {
  engine::ConstructionScope scope;
  ui::Image* face = ScreenPanel("RegistrationCompleteView", canvas, {760, 380});
  Transform* panel = T(face);
  LocalisedLabel("Title", panel, "cvRegistrationCompleteTitle", {680, 64}, {0, 120}, Style(40, palette::kText, true));
  LocalisedLabel("Text", panel, "cvRegistrationCompleteText", {700, 100}, {0, 20}, Style(26));
  // No close cross: leaving the screen without OK would drop the account
  // just made; the back key confirms as OK does.
  auto* view = panel->parent()->gameObject()->AddComponent<Corvane::Games::CvLogin::RegistrationCompleteView>();
  view->cvPopupType = CvLoginScreen::RegistrationSucceed;
  view->btnOk = TextButton("OkButton", panel, "ok", {240, 72}, {0, -120}, palette::kGreen, 30);
  return view;
}

CVUIView* BuildRewardScreenView(Transform* canvas) {
  engine::ConstructionScope scope;
  ui::Image* face = ScreenPanel("CvRewardScreenView", canvas, {640, 460});
  Transform* panel = T(face);
  LocalisedLabel("Title", panel, "cvLoginRewardTitle", {560, 64}, {0, 160}, Style(40, palette::kText, true));
  LocalisedLabel("Text", panel, "cvLoginRewardText", {560, 70}, {0, 95}, Style(24));
  ui::Image* gemIcon = Picture("GemIcon", panel, "Icon_Gem", {110, 110}, {0, 5});
  // The claimed gems fly from the gem picture to the HUD's counter.
  gemIcon->gameObject()->AddComponent<Corvane::Games::CvLogin::CvTrailEffectHandler>()->trailStart =
      gemIcon->gameObject();
  Badge("GemCountPlate", panel, {160, 48}, {0, -75});
  auto* view = panel->parent()->gameObject()->AddComponent<Corvane::Games::CvLogin::RewardScreenView>();
  view->cvPopupType = CvLoginScreen::RewardScreen;
  view->gemCount = Label("GemCount", panel, {150, 44}, {0, -75}, Style(32, palette::kGem, true));
  view->tapToClaimBtn =
      TextButton("TapToClaimButton", panel, "cvTapToClaim", {300, 72}, {0, -165}, palette::kGreen, 30);
  // The cross claims too: the screen closes once the gems have flown.
  view->closeBtn = CloseCross(face);
  if (ui::Canvas* layer = canvas->gameObject()->GetComponent<ui::Canvas>()) {
    view->mainCanvas = layer;
    view->defaultSortingOrderVal = layer->sortingOrder();
    view->sortingOrderValForReward = layer->sortingOrder() + kRewardRaise;
  }
  return view;
}

void AddAccountViews(CVUIManager* manager) {
  if (!manager) return;
  Transform* canvas = manager->myCanvas ? T(manager->myCanvas.get()) : manager->transform();
  for (CVUIView* view : {BuildRegistrationCompleteView(canvas), BuildRewardScreenView(canvas)}) {
    manager->availablePopups.emplace_back(view);
    // The manager may have registered its views already: this one joins them.
    manager->dictCVEventPopup[view->cvPopupType] = view;
  }
}

void AddAccountButtonsToSettings(const settingscene::SettingsView& view) {
  if (!view.panel) return;
  engine::ConstructionScope scope;
  // Left of the title, where the panel has room for one button.
  ui::RectTransform* pair = Node("CvLoginButtons", T(view.panel), {190, 56}, {-395, 285});
  auto* buttons = pair->gameObject()->AddComponent<Corvane::Games::CvLogin::CVLoginButtonHandler>();
  buttons->logInEnabledState = view.blueButtonSprite;
  buttons->logOutEnableState = view.blueButtonSprite;
  buttons->disabledState = view.greyButtonSprite;

  ui::Button* login = TextButton("CvLoginButton", T(pair), "login", {190, 56}, {}, {1, 1, 1, 1}, 24);
  buttons->loginBtn = login;
  buttons->logInImg = login->GetComponent<ui::Image>();
  // The first-login gems, standing on the login button's top edge (clear of
  // its label) while they can still be earned.
  ui::Image* tag = Badge("CvLoginRewardTag", T(login), {110, 36}, {38, 47});
  ui::Image* gem = Picture("Icon", T(tag), "Icon_Gem", {28, 28}, {-32, 0});
  auto* icon = gem->gameObject()->AddComponent<Corvane::Games::CvLogin::SdkLoginRewardIconHandler>();
  icon->gemRewardText = Label("GemRewardText", T(gem), {28, 28}, {}, Style(24, palette::kText, true));
  auto* tagView = login->gameObject()->AddComponent<Corvane::Games::CvLogin::CVLoginRewardTagView>();
  tagView->tagObj = tag->gameObject();
  tagView->rewardTxt = Label("RewardText", T(tag), {64, 34}, {16, 0}, Style(24, palette::kGem, true));

  ui::Button* logout = TextButton("CvLogoutButton", T(pair), "logout", {190, 56}, {}, {1, 1, 1, 1}, 24);
  buttons->logOutBtn = logout;
  buttons->logOutImg = logout->GetComponent<ui::Image>();
  // The signed-in account's password, right of the title (the pair's node
  // is left of it).
  ui::Button* password = TextButton("CvPasswordButton", T(pair), "cvPassword", {150, 56}, {773, 0}, {1, 1, 1, 1}, 24);
  buttons->changePasswordBtn = password;
  buttons->changePasswordImg = password->GetComponent<ui::Image>();
  // All start hidden; the pair's first refresh shows the ones that apply.
  login->gameObject()->SetActive(false);
  logout->gameObject()->SetActive(false);
  password->gameObject()->SetActive(false);

  // The id line: the account's id while the account login and the web shop
  // are on (the shop's record is the store's), the player id otherwise.
  if (view.settingScreen)
    if (auto* id = view.settingScreen->GetComponent<PlayfabIdHandlerSettingPopup>())
      id->webShopEnabled = [] {
        std::shared_ptr<store::webshop::XsollaFirebaseDataHandler> shop =
            store::webshop::XsollaFirebaseDataHandler::Resolve();
        return shop && shop->XsollaFirebaseData().enableFeature;
      };
}

}  // namespace accountsscene
