/*
 * Builds the web shop's reward screen, login screen and store card as templates, and attaches the
 * shop to the menu and the store. The menu part registers the templates before it creates the
 * shop's manager, then hangs an onboarding hand on the HUD's store button if it finds one. The
 * store part adds an empty, inactive row at the head of the store's list and gives the store view
 * two callbacks that clear or fill it. What is shown, and when, is left to the components attached
 * here.
 */
#include "scenes/webshop/WebShopScenes.h"

#include <string>

#include "app/popups/PopUp.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/store/screen/StoreUIHandler.h"
#include "services/store/webshopui/XsollaOnboarding.h"
#include "services/store/webshopui/XsollaStoreSlot.h"
#include "services/store/webshopui/XsollaUIManager.h"

namespace webshopscene {

using namespace viewkit;
using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;
namespace ws = store::webshopui;

namespace {

// Above the starter packs (110) and the other offers' popups, below the
// generic message popups and the account's popup layer.
constexpr int kWebShopSortingOrder = 112;
constexpr Vector2 kRewardPanel{820, 500};
constexpr Vector2 kEntrySize{170, 190};
constexpr Vector2 kLoginPanel{680, 380};
constexpr float kSlotSize = 300;

// Expanding and size control are off, so the group only spaces and centres its children, which
// keep the sizes they were built with.
ui::HorizontalLayoutGroup* Row(GameObject* go, float spacing) {
  auto* layout = go->AddComponent<ui::HorizontalLayoutGroup>();
  layout->set_spacing(spacing);
  layout->set_childForceExpandWidth(false);
  layout->set_childForceExpandHeight(false);
  layout->set_childControlWidth(false);
  layout->set_childControlHeight(false);
  layout->set_childAlignment(ui::TextAnchor::MiddleCenter);
  return layout;
}

// One reward entry: the coin or gem picture over its amount.
GameObject* BuildEntry(engine::Transform* parent, Vector2 size) {
  // Everything scales with the card. At 170 x 190 the picture is 93.5 units square and centred
  // 22.8 above the middle, and the amount is centred 62.7 below it.
  ui::Image* card = Panel("XsollaRewardEntry", parent, size, {}, palette::kPanelLight);
  auto* entry = card->gameObject()->AddComponent<ws::XsollaRewardView>();
  entry->iconImg = Picture("Icon", T(card), "Icon_Coin", {size.x * 0.55f, size.x * 0.55f}, {0, size.y * 0.12f});
  entry->rewardValue =
      Label("Value", T(card), {size.x - 12, 44}, {0, -size.y * 0.33f}, Style(30, palette::kCoin, true));
  return card->gameObject();
}

// The reward screen: two rows for the entries (the static one for one or two
// rewards, the dynamic one, smaller entries, for three or more) and the claim
// button, which claims and closes.
GameObject* BuildRewardScreen() {
  Popup popup = MakePopup("XsollaRewardScreen", nullptr, kRewardPanel);
  auto* view = popup.root->AddComponent<ws::XsollaRewardDistributionView>();
  PopUp::AddTo(popup.root, PopupItemList::XsollaRewardScreen);
  Panel("TitleBand", T(popup.panel), {kRewardPanel.x, 96}, {0, kRewardPanel.y / 2 - 48}, palette::kOrange);
  LocalisedLabel("Title", T(popup.panel), "rewards", {600, 70}, {0, kRewardPanel.y / 2 - 48},
                 Style(42, palette::kText, true));

  // Both rows occupy the same place, so each has its own parent that can be switched as a whole.
  // Both start hidden, and the view should turn on just one.
  GameObject* fewParent = Node("StaticRewards", T(popup.panel), {760, 240}, {0, 10})->gameObject();
  GameObject* few = Node("StaticContainer", T(fewParent), {760, 240}, {})->gameObject();
  Row(few, 40);
  GameObject* manyParent = Node("DynamicRewards", T(popup.panel), {780, 240}, {0, 10})->gameObject();
  GameObject* many = Node("DynamicContainer", T(manyParent), {780, 200}, {})->gameObject();
  // The gap is narrower than the other row's 40 because more entries must fit: four of 170 with 14
  // between them take 722 of the 780 units.
  Row(many, 14);
  view->staticContainer = few;
  view->staticContainerParent = Hidden(fewParent);
  view->dynamicContainer = many;
  view->dynamicContainerParent = Hidden(manyParent);
  // The entry to copy hangs on the popup's root, outside both containers, so the layout groups
  // never place it as a reward.
  view->xsollaRewardViewPrefab = Hidden(BuildEntry(T(popup.root), kEntrySize));

  ui::Button* claim =
      TextButton("ClaimButton", T(popup.panel), "claim", {300, 80}, {0, -kRewardPanel.y / 2 + 70}, palette::kGreen, 32);
  // The claim button is stored as the view's close button, so leaving the screen and claiming are
  // one tap.
  view->closeButton = claim;
  return popup.root;
}

// The login-required screen: the shop needs an account; its login button leads
// to the account's register screen, its cross only closes.
GameObject* BuildLoginRequired() {
  Popup popup = MakePopup("XsollaLoginRequired", nullptr, kLoginPanel);
  auto* view = popup.root->AddComponent<ws::XsollaLoginRequiredView>();
  LocalisedLabel("Title", T(popup.panel), "login", {500, 60}, {0, kLoginPanel.y / 2 - 50},
                 Style(38, palette::kText, true));
  // The message is 600 units wide, the panel's 680 less 40 on either side.
  LabelStyle body = Style(26, palette::kText);
  LocalisedLabel("Message", T(popup.panel), "webShopLoginMessage", {kLoginPanel.x - 80, 130}, {0, 20}, body);
  view->loginButton =
      TextButton("LoginButton", T(popup.panel), "login", {280, 76}, {0, -kLoginPanel.y / 2 + 64}, palette::kGreen, 30);
  view->closeButton = CloseCross(popup.panel);
  return popup.root;
}

// The store slot: the web shop's card with its button and the onboarding hand.
GameObject* BuildStoreSlot() {
  ui::Image* card = Panel("XsollaStoreSlot", nullptr, {kSlotSize, kSlotSize}, {}, palette::kBlue);
  auto* pack = card->gameObject()->AddComponent<ws::XsollaIAPPack>();
  LocalisedLabel("Name", T(card), "webShopTitle", {280, 50}, {0, 110}, Style(28, palette::kText, true));
  Picture("Coins", T(card), "Icon_Coin", {80, 80}, {-50, 25});
  Picture("Gems", T(card), "Icon_Gem", {80, 80}, {50, 25});
  pack->claimBtn = TextButton("BuyButton", T(card), "store", {220, 64}, {0, -100}, palette::kGreen, 28);
  ui::Image* hand = Picture("FtueHand", T(card), "Tutorial_Hand", {70, 70}, {90, -130});
  // The hand covers the buy button's lower right corner, so it is no raycast target and taps there
  // still reach the button.
  hand->set_raycastTarget(false);
  auto* animator = hand->gameObject()->AddComponent<engine::Animator>();
  animator->set_runtimeAnimatorController(TriggerController("XsollaHand", "Idle", {"ClickOrTap"}));
  pack->handAnimator = animator;
  pack->ftueHandIcon = Hidden(hand->gameObject());
  return card->gameObject();
}

// The HUD's button that opens the store: the gem counter's plus.
GameObject* StoreButtonOf(GameObject* menuHUD) {
  // Searches inactive buttons too, and matches by object name. If the HUD's button is renamed,
  // null comes back and the menu simply gets no onboarding hand.
  if (!menuHUD) return nullptr;
  for (ui::Button* button : menuHUD->GetComponentsInChildren<ui::Button>(true))
    if (button->gameObject()->name() == "GemPlusButton") return button->gameObject();
  return nullptr;
}

}  // namespace

void RegisterWebShopTemplates() {
  // Each name is checked first, so a repeated call leaves the templates already registered as they
  // are.
  engine::Engine& engine = engine::Engine::Current();
  if (!engine.PrefabTemplate(kRewardScreenTemplate))
    engine.RegisterPrefab(std::string(kRewardScreenTemplate), BuildRewardScreen);
  if (!engine.PrefabTemplate(kLoginRequiredTemplate))
    engine.RegisterPrefab(std::string(kLoginRequiredTemplate), BuildLoginRequired);
  if (!engine.PrefabTemplate(kStoreSlotTemplate))
    engine.RegisterPrefab(std::string(kStoreSlotTemplate), BuildStoreSlot);
}

void AddWebShopToMenuScene(GameObject* /*hostObject*/, MenuSystem* /*host*/, GameObject* menuHUD) {
  RegisterWebShopTemplates();
  ui::Canvas* canvas = RootCanvas("XsollaCanvas", kWebShopSortingOrder);
  canvas->gameObject()->AddComponent<ws::XsollaUIManager>();
  // The manager above is created either way; only the hand depends on the HUD having the button.
  if (GameObject* storeButton = StoreButtonOf(menuHUD)) {
    auto* hud = storeButton->AddComponent<ws::XsollaHudIconFtueHandler>();
    ui::Image* hand = Picture("XsollaFtueHand", T(storeButton), "Tutorial_Hand", {56, 56}, {30, -40});
    hand->set_raycastTarget(false);
    auto* animator = hand->gameObject()->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(TriggerController("XsollaHudHand", "Idle", {"ClickOrTap"}));
    hud->handAnimator = animator;
    hud->ftueHandIcon = Hidden(hand->gameObject());
  }
}

void AddWebShopStoreSlot(store::screen::StoreUIHandler& view, engine::Transform* list) {
  // Without a list nothing is created and the view's two callbacks keep whatever they held.
  if (!list) return;
  ui::RectTransform* row = Node("StoreWebShopRow", list, {1160, kSlotSize + 20}, {}, {0.5f, 1.0f});
  // First among the siblings, so the row leads the store's list. Its height of 320 gives the 300
  // unit cards 10 units above and below.
  T(row)->SetSiblingIndex(0);
  Row(row->gameObject(), 12);
  row->gameObject()->SetActive(false);
  // Both components go on the view's object, not on the row, which is inactive at this point.
  auto* slots = view.gameObject()->AddComponent<ws::XsollaIapSlotPackHandler>();
  slots->iapStoreContainer = row->gameObject();
  auto* ftue = view.gameObject()->AddComponent<ws::XsollaPackIconFtueHandler>();
  ftue->xsollaIapSlotPackHandler = slots;
  // The callbacks hold references and test them at each call, so a call made after a component is
  // gone does nothing.
  view.disableWebShopSlot = [ref = engine::Ref<ws::XsollaIapSlotPackHandler>(slots)] {
    if (ws::XsollaIapSlotPackHandler* s = ref.get()) s->DisableAllSlots();
  };
  view.initWebShopSlot = [ref = engine::Ref<ws::XsollaIapSlotPackHandler>(slots),
                          step = engine::Ref<ws::XsollaPackIconFtueHandler>(ftue)] {
    // The pack is set up before the onboarding check, which works through the same slot handler.
    if (ws::XsollaIapSlotPackHandler* s = ref.get()) s->InitXsollaPack();
    if (ws::XsollaPackIconFtueHandler* f = step.get()) f->CheckForOnBoardings();
  };
}

}  // namespace webshopscene
