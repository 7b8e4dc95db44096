/*
 * Hangs a "NoAdsHost" object under the scene's host and gives its components build callbacks, so
 * setup makes no popup or icon. NoAdsUIManager gets BuildPopup, which picks a builder by popup
 * kind; in the menu scene NoAdsIconHandler gets a callback that makes the HUD icon. Each popup
 * builder makes its own root canvas, adds the view component, wires the buttons to the view's
 * handlers and stores them in its fields. Popups and icon are handed back hidden, and nothing here
 * shows them again.
 */
#include "scenes/ads/NoAdsViews.h"

#include <string>

#include "app/popups/PopUp.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "scenes/store/NoAdsSlotViews.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/noads/NoAdsScreens.h"
#include "ui/sidehud/HUDOfferSlotKeeper.h"
#include "ui/sidehud/HUDOfferSlots.h"

namespace adsscene {

namespace {

using namespace viewkit;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Transform;
using offers::noads::NoAdsIconHandler;
using offers::noads::NoAdsMainPopupUIView;
using offers::noads::NoAdsPopup;
using offers::noads::NoAdsSuccessfulPopupUIView;
using offers::noads::NoAdsUIManager;
using offers::noads::NoAdsUIView;

// Over the menus' and the level's screens (the store is 58), under the
// purchase's loading cover (120) and the purchase sheet.
constexpr int kNoAdsPopupSortingOrder = 100;

// Returns the two-offer popup through its base type. The root is switched off before it gets any
// content, so a half-built popup is not drawn.
NoAdsUIView* BuildMainPopup() {
  engine::ConstructionScope scope;
  ui::Canvas* canvas = RootCanvas("NoAdsPopup", kNoAdsPopupSortingOrder);
  GameObject* root = canvas->gameObject();
  root->SetActive(false);
  // The popup queue's entry, added while the popup is hidden.
  PopUp::AddTo(root, PopupItemList::NoAdsPopup);
  // The view has to exist before the offers are laid out, because the helpers below are handed its
  // price and reward fields and the buttons need it as their target.
  auto* view = root->AddComponent<NoAdsMainPopupUIView>();
  Dimmer("Dim", T(root));
  ui::Image* panel = Panel("Panel", T(root), {860, 520}, {}, palette::kPanel);
  LocalisedLabel("Title", T(panel), "noAdsTitle", {600, 60}, {0, 210}, Style(40, palette::kText, true));
  // The primary offer on the left, the bonus offer on the right.
  ui::Image* primary = Panel("PrimaryOffer", T(panel), {360, 360}, {-200, -30}, palette::kPanelLight);
  LocalisedLabel("Name", T(primary), "noAdsTitle", {320, 50}, {0, 130}, Style(30, palette::kText, true));
  Picture("Icon", T(primary), "Icon_NoAds", {120, 120}, {0, 30});
  ui::Button* buyPrimary =
      storescene::NoAdsBuyButton("NoAdsBuyButton", T(primary), {0, -120}, view->primaryOfferPriceText);
  buyPrimary->onClick.AddPersistentListener(static_cast<NoAdsMainPopupUIView*>(view),
                                            &NoAdsMainPopupUIView::OnPrimaryOfferBuyButtonClicked);
  view->primaryOfferBuyButton = engine::Ref<ui::Button>(buyPrimary);
  // Both offers are 360 wide, centred at -200 and 200, so they span -380 to -20 and 20 to 380: a
  // gap of 40 between them and 50 to each edge of the 860 panel.
  ui::Image* bonus = Panel("BonusOffer", T(panel), {360, 360}, {200, -30}, palette::kPanelLight);
  LocalisedLabel("Name", T(bonus), "noAdsBonusTitle", {340, 50}, {0, 130}, Style(28, palette::kText, true));
  view->coinParentObj = engine::Ref<GameObject>(
      storescene::NoAdsRewardRow("Coins", T(bonus), "Icon_Coin", {0, 60}, palette::kCoin, view->rewardCoinValue));
  view->gemParentObj = engine::Ref<GameObject>(
      storescene::NoAdsRewardRow("Gems", T(bonus), "Icon_Gem", {0, 0}, palette::kGem, view->rewardGemValue));
  ui::Button* buyBonus =
      storescene::NoAdsBuyButton("NoAdsBonusBuyButton", T(bonus), {0, -120}, view->bonusOfferPriceText);
  buyBonus->onClick.AddPersistentListener(static_cast<NoAdsMainPopupUIView*>(view),
                                          &NoAdsMainPopupUIView::OnBonusOfferBuyButtonClicked);
  view->bonusOfferBuyButton = engine::Ref<ui::Button>(buyBonus);
  ui::Button* close = CloseCross(panel);
  close->gameObject()->set_name("NoAdsCloseButton");
  // OnCloseTapped belongs to the base view, so the target is cast to NoAdsUIView to match the
  // member pointer.
  close->onClick.AddPersistentListener(static_cast<NoAdsUIView*>(view), &NoAdsUIView::OnCloseTapped);
  view->closeBtn = engine::Ref<ui::Button>(close);
  return view;
}

NoAdsUIView* BuildSuccessPopup() {
  engine::ConstructionScope scope;
  // 100 + 1 = 101 puts the thank-you over the main popup if both are open, yet under the loading
  // cover at 120.
  ui::Canvas* canvas = RootCanvas("NoAdsPurchasedPopup", kNoAdsPopupSortingOrder + 1);
  GameObject* root = canvas->gameObject();
  root->SetActive(false);
  auto* view = root->AddComponent<NoAdsSuccessfulPopupUIView>();
  Dimmer("Dim", T(root));
  ui::Image* panel = Panel("Panel", T(root), {620, 360}, {}, palette::kPanel);
  LocalisedLabel("Title", T(panel), "noAdsTitle", {500, 60}, {0, 120}, Style(40, palette::kText, true));
  LocalisedLabel("Thanks", T(panel), "noAdsThanks", {560, 100}, {0, 20}, Style(28));
  ui::Button* ok = TextButton("NoAdsPurchasedOk", T(panel), "ok", {220, 64}, {0, -110}, palette::kGreen, 30);
  ok->onClick.AddPersistentListener(static_cast<NoAdsUIView*>(view), &NoAdsUIView::OnCloseTapped);
  // OK is the one button built here, so it also serves as the view's closeBtn.
  view->closeBtn = engine::Ref<ui::Button>(ok);
  return view;
}

// A new popup kind needs its own case; until then it falls to the default and yields null.
NoAdsUIView* BuildPopup(NoAdsPopup kind) {
  switch (kind) {
    case NoAdsPopup::MainPopup:
      return BuildMainPopup();
    case NoAdsPopup::SuccessfulPopup:
      return BuildSuccessPopup();
    default:
      return nullptr;
  }
}

}  // namespace

// Every scene with a host gets the popups, even when hud is null; the icon also needs the Menu
// kind and a HUD.
void AddNoAdsViews(engine::GameObject* hostObject, engine::GameObject* hud, AdSceneKind kind) {
  if (!hostObject) return;
  GameObject* host = GameObject::Create("NoAdsHost", hostObject->transform());
  auto* screens = host->AddComponent<NoAdsUIManager>();
  screens->buildPopup = &BuildPopup;
  if (kind != AdSceneKind::Menu || !hud) return;
  // The HUD icon, on the city and level maps; made when it first shows.
  auto* icon = host->AddComponent<NoAdsIconHandler>();
  // The callback runs later, so it holds the HUD by Ref and checks it on each call, returning null
  // if there is no HUD to build on.
  icon->buildIcon = [hudRef = engine::Ref<GameObject>(hud)]() -> ui::Button* {
    GameObject* parent = hudRef.get();
    if (!parent) return nullptr;
    engine::ConstructionScope scope;
    // In its slot of the HUD's offer row, between the top bar and the
    // maps' rows: it covers neither another offer's icon nor a street's title.
    const HUDOfferPlace place = HUDOfferPlaceOf(HUDOfferSlot::NoAds);
    ui::Button* button = TextButton("NoAdsHudIcon", T(parent), "noAdsTitle", {kHUDOfferSlotSize.x, 40}, place.at,
                                    palette::kOrange, 16, place.anchor);
    KeepInHUDOfferSlot(button->gameObject(), HUDOfferSlot::NoAds);
    button->gameObject()->SetActive(false);
    return button;
  };
}

}  // namespace adsscene
