/*
 * Builds the interface of the four seasonal offers: popups with a coin card and a gem card,
 * offer-over popups, HUD buttons and HUD tags. AddSeasonalToMenuScene just stores a builder and
 * creates the driver object; BuildViews runs when that builder is called and fills the
 * SeasonalViews it is given. Popups, dimmer, ribbons, buttons and tags start inactive and are
 * reached afterwards through the references in SeasonalViews. Taps go the other way: a listener
 * looks up SeasonalOffers and calls its Christmas, Chinese or Thanksgiving part, the last of which
 * also serves Cyber Monday.
 */
#include "scenes/seasonal/SeasonalScenes.h"

#include <functional>
#include <string>
#include <utility>

#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/seasonal/SeasonalOffers.h"
#include "ui/sidehud/HUDOfferSlotKeeper.h"
#include "ui/sidehud/HUDOfferSlots.h"

namespace seasonalscene {

namespace {

using namespace viewkit;
namespace ui = engine::ui;
using engine::GameObject;
using offers::seasonal::SeasonalOffers;
using offers::seasonal::SeasonalPopupView;
using offers::seasonal::SeasonalViews;

// Over the maps and their HUD, beside the limited-time deal (95); under the
// no-ads offer (100) and the purchase covers.
constexpr int kSeasonalSortingOrder = 94;
// BuildPopup centres the cards 200 left and right of the panel's middle. At 360 wide they span
// -380 to -20 and 20 to 380, inside the panel's -450 to 450, so a change to either size means
// checking those offsets too.
constexpr engine::Vector2 kPanelSize{900, 560};
constexpr engine::Vector2 kCardSize{360, 300};

// Picks the offer calls BuildPopup wires to the buttons, and whether the popup gets a timer.
enum class Which { Christmas, Chinese, ThanksGiving, CyberMonday };

// Can be null. The listeners ask for the instance at the moment of the tap instead of keeping a
// pointer, so a tap while there are no offers does nothing.
SeasonalOffers* Offers() { return SeasonalOffers::Instance(); }

// One pack card: the amount, the bonus line, the price on the buy button.
void BuildCard(ui::Image* panel, const std::string& prefix, bool gems, float x, SeasonalPopupView& view) {
  // The word goes into the object names and the flag picks the fields of the view, so two calls
  // fill one view. Prefix "christmas" with gems false gives "christmasCoinBuyButton" and sets
  // coinBuyButton.
  const std::string kind = gems ? "Gem" : "Coin";
  ui::Image* card = Panel(prefix + kind + "Card", T(panel), kCardSize, {x, -20}, palette::kPanelLight);
  Picture(prefix + kind + "Icon", T(card), gems ? "GemIcon" : "CoinIcon", {96, 96}, {0, 80});
  ui::Text* value = Label(prefix + kind + "Value", T(card), {320, 44}, {0, 8},
                          Style(34, gems ? palette::kGem : palette::kCoin, true));
  ui::Image* extraPlate = Panel(prefix + kind + "ExtraPlate", T(card), {300, 36}, {0, -38}, palette::kTrack);
  LocalisedLabel(prefix + kind + "ExtraTag", T(extraPlate), "seasonalOfferExtra", {90, 32}, {-95, 0},
                 Style(20, palette::kLink, true));
  // The tag spans -140 to -50 on the plate and this value -50 to 140, so they meet without
  // overlapping; widening one means moving the other.
  ui::Text* extra = Label(prefix + kind + "ExtraValue", T(extraPlate), {190, 32}, {45, 0}, Style(22, palette::kText));
  // The button's own caption is empty, because the price is a separate label on top of it that the
  // view keeps for rewriting.
  ui::Button* buy = TextButton(prefix + kind + "BuyButton", T(card), "", {260, 64}, {0, -105}, palette::kGreen, 26);
  // The price shows once the store knows it.
  ui::Text* price = Label(prefix + kind + "Price", T(buy), {250, 56}, {}, Style(28, palette::kText, true), "...");
  (gems ? view.gemValue : view.coinValue) = engine::Ref<ui::Text>(value);
  (gems ? view.gemExtraValue : view.coinExtraValue) = engine::Ref<ui::Text>(extra);
  (gems ? view.gemPrice : view.coinPrice) = engine::Ref<ui::Text>(price);
  (gems ? view.gemBuyButton : view.coinBuyButton) = engine::Ref<ui::Button>(buy);
}

// Works in two stages: the objects are made and stored in the view, then the listeners are
// attached to the buttons found there. Without a PopUpManager the popup is still built but stands
// in no queue.
void BuildPopup(ui::Canvas* canvas, Which which, const std::string& prefix, const std::string& titleKey,
                SeasonalPopupView& view) {
  GameObject* popup = Fill(prefix + "OfferPopUp", T(canvas))->gameObject();
  popup->SetActive(false);
  // An on-demand entry of the popup queue: the queue counts the popup open
  // while it shows and gives no other popup a turn over it.
  if (PopUp* entry = PopUp::AddTo(popup, PopupItemList::SeasonalDeal, PopUpType::Normal))
    if (PopUpManager* queue = PopUpManager::Instance()) queue->popUpList.emplace_back(entry);
  ui::Image* panel = Panel("Panel", T(popup), kPanelSize, {}, palette::kPanel);
  LocalisedLabel(prefix + "Title", T(panel), titleKey, {760, 56}, {0, 225}, Style(38, palette::kText, true));
  // The festive ribbon along the panel's top edge.
  ui::Image* ribbon =
      Panel(prefix + "EventDecorations", T(canvas), {kPanelSize.x - 200, 14}, {0, kPanelSize.y / 2 - 7}, palette::kRed);
  // The ribbon hangs on the canvas, not on the popup, so it has to be hidden by itself and does
  // not come and go with the popup. Its centre is at 560 / 2 - 7 = 273, which puts its 14 pixels
  // flush with the panel's top at 280.
  ribbon->gameObject()->SetActive(false);
  BuildCard(panel, prefix, false, -200, view);
  BuildCard(panel, prefix, true, 200, view);
  // Fits below the cards, which end at -20 - 150 = -170, while this label's top is at -215 + 16 =
  // -199. It starts active, so it shows with the popup until it is hidden through the view.
  GameObject* loading =
      Label(prefix + "PriceLoadingIndicator", T(panel), {300, 32}, {0, -215}, Style(22, palette::kGrey), "…")
          ->gameObject();
  // The other three popups leave view.timer as it came in, so code that writes the timer must
  // allow for an unset one.
  if (which == Which::Chinese) {
    ui::Image* plate = Panel(prefix + "TimerPlate", T(panel), {260, 40}, {0, 180}, palette::kTrack);
    view.timer =
        engine::Ref<ui::Text>(Label(prefix + "Timer", T(plate), {250, 36}, {}, Style(22, palette::kLink, true)));
  }
  ui::Button* close = CloseCross(panel);
  // The four crosses come from the same helper; the prefix gives each a name of its own.
  close->gameObject()->set_name(prefix + "CloseButton");
  view.popup = engine::Ref<GameObject>(popup);
  view.decorations = engine::Ref<GameObject>(ribbon->gameObject());
  view.priceLoadingIndicator = engine::Ref<GameObject>(loading);
  view.closeButton = engine::Ref<ui::Button>(close);

  // Read back from the view, so both BuildCard calls have to come before this.
  ui::Button* coinBuy = view.coinBuyButton.get();
  ui::Button* gemBuy = view.gemBuyButton.get();
  switch (which) {
    case Which::Christmas:
      coinBuy->onClick.AddListener([] {
        if (SeasonalOffers* o = Offers()) o->christmas.PurchaseCoinItem();
      });
      gemBuy->onClick.AddListener([] {
        if (SeasonalOffers* o = Offers()) o->christmas.PurchaseGemItem();
      });
      close->onClick.AddListener([] {
        if (SeasonalOffers* o = Offers()) o->christmas.DisableChristmasOfferPopUp();
      });
      break;
    case Which::Chinese:
      coinBuy->onClick.AddListener([] {
        if (SeasonalOffers* o = Offers()) o->chinese.PurchaseCoinItem();
      });
      gemBuy->onClick.AddListener([] {
        if (SeasonalOffers* o = Offers()) o->chinese.PurchaseGemItem();
      });
      close->onClick.AddListener([] {
        if (SeasonalOffers* o = Offers()) o->chinese.DisableChineseOfferPopUp(true);
      });
      break;
    // Thanksgiving and Cyber Monday share one offer object. The flag tells it which popup a
    // purchase came from, false here and true in the case below, while closing has a separate call
    // for each.
    case Which::ThanksGiving:
      coinBuy->onClick.AddListener([] {
        if (SeasonalOffers* o = Offers()) o->thanksGiving.PurchaseCoinItem(false);
      });
      gemBuy->onClick.AddListener([] {
        if (SeasonalOffers* o = Offers()) o->thanksGiving.PurchaseGemItem(false);
      });
      close->onClick.AddListener([] {
        if (SeasonalOffers* o = Offers()) o->thanksGiving.DisableThanksGivingPopUp();
      });
      break;
    case Which::CyberMonday:
      coinBuy->onClick.AddListener([] {
        if (SeasonalOffers* o = Offers()) o->thanksGiving.PurchaseCoinItem(true);
      });
      gemBuy->onClick.AddListener([] {
        if (SeasonalOffers* o = Offers()) o->thanksGiving.PurchaseGemItem(true);
      });
      close->onClick.AddListener([] {
        if (SeasonalOffers* o = Offers()) o->thanksGiving.DisableCyberMondayPopUp();
      });
      break;
  }
}

// An offer-over popup: its text and the close cross.
GameObject* BuildEventOver(ui::Canvas* canvas, const std::string& name, const std::string& textKey,
                           const std::function<void()>& close, ui::Text** title = nullptr) {
  GameObject* popup = Fill(name, T(canvas))->gameObject();
  popup->SetActive(false);
  ui::Image* panel = Panel("Panel", T(popup), {700, 320}, {}, palette::kPanel);
  ui::Text* text =
      LocalisedLabel(name + "Title", T(panel), textKey, {620, 120}, {0, 30}, Style(32, palette::kText, true));
  // Optional: a caller that passes title gets the text label back and can change its wording
  // later.
  if (title) *title = text;
  ui::Button* ok = TextButton(name + "OkButton", T(panel), "ok", {220, 64}, {0, -100}, palette::kGreen);
  ui::Button* cross = CloseCross(panel);
  cross->gameObject()->set_name(name + "CloseButton");
  // Both buttons get the same callback, so the popup closes the same way whichever is tapped.
  ok->onClick.AddListener(close);
  cross->onClick.AddListener(close);
  return popup;
}

// A HUD button opening an offer's popup.
GameObject* BuildHudButton(GameObject* menuHUD, const std::string& name, const std::string& labelKey,
                           std::function<void()> open) {
  // The four offers share the seasonal slot of the HUD's offer row: one season runs at a time.
  const HUDOfferPlace place = HUDOfferPlaceOf(HUDOfferSlot::Seasonal);
  // The face is shorter than the slot by kHUDOfferTimerHeight, which leaves a strip at the bottom
  // for the tags BuildViews adds.
  const engine::Vector2 face{kHUDOfferSlotSize.x, kHUDOfferSlotSize.y - kHUDOfferTimerHeight};
  ui::Button* button = TextButton(name, T(menuHUD), labelKey, face, place.at, palette::kRed, 14, place.anchor);
  KeepInHUDOfferSlot(button->gameObject(), HUDOfferSlot::Seasonal);
  button->onClick.AddListener(std::move(open));
  // The seasonal buttons all stand at the same place, so two active at once would cover each
  // other.
  button->gameObject()->SetActive(false);
  return button->gameObject();
}

// Popups come first because they need no HUD; the buttons and tags hang on the HUD and come last.
void BuildViews(const engine::Ref<GameObject>& hud, SeasonalViews& views) {
  // Holds back the Awake of the components made below until the function is left, when the views
  // are filled in.
  engine::ConstructionScope scope;
  ui::Canvas* canvas = RootCanvas("SeasonalOffersCanvas", kSeasonalSortingOrder);
  // One dimmer serves all the popups on this canvas. It is not a child of any of them, so it must
  // be shown and hidden separately.
  ui::Image* dim = Dimmer("SeasonalOfferBG", T(canvas));
  dim->gameObject()->SetActive(false);
  views.background = engine::Ref<GameObject>(dim->gameObject());
  BuildPopup(canvas, Which::Christmas, "christmas", "christmasOfferTitle", views.christmas);
  BuildPopup(canvas, Which::Chinese, "chinese", "chineseNewYearOfferTitle", views.chinese);
  BuildPopup(canvas, Which::ThanksGiving, "thanksGiving", "thanksgivingOfferTitle", views.thanksGiving);
  BuildPopup(canvas, Which::CyberMonday, "cyberMonday", "cyberMondayOfferTitle", views.cyberMonday);

  views.christmasEventEndPopup =
      engine::Ref<GameObject>(BuildEventOver(canvas, "christmasOfferEventEndPopup", "seasonalOfferEnded", [] {
        if (SeasonalOffers* o = Offers()) o->christmas.DisableEventOverPopUp();
      }));
  views.chineseEventEndPopup =
      engine::Ref<GameObject>(BuildEventOver(canvas, "chineseOfferEventEndPopup", "seasonalOfferEnded", [] {
        if (SeasonalOffers* o = Offers()) o->chinese.DisableEventOverPopUp();
      }));
  // The Christmas and Chinese popups have a fixed text, but this one belongs to the part shared by
  // Thanksgiving and Cyber Monday, so its label is kept as well. BuildEventOver sets the pointer,
  // so it can be stored only after that call.
  ui::Text* title = nullptr;
  views.eventOverPopUp = engine::Ref<GameObject>(BuildEventOver(
      canvas, "eventOverPopUp", "thanksgivingEventEndedTitle",
      [] {
        if (SeasonalOffers* o = Offers()) o->thanksGiving.DisableEventOverPopUp();
      },
      &title));
  views.eventOverPopUpTitle = engine::Ref<ui::Text>(title);

  GameObject* menuHUD = hud.get();
  // Without a HUD the popups above are still usable, and the button and tag references stay unset.
  if (!menuHUD) return;
  views.christmasOfferButton =
      engine::Ref<GameObject>(BuildHudButton(menuHUD, "christmasOfferButton", "christmasOfferTitle", [] {
        if (SeasonalOffers* o = Offers()) o->christmas.DisplayChristmasOfferPopUp();
      }));
  views.chineseOfferButton =
      engine::Ref<GameObject>(BuildHudButton(menuHUD, "chineseOfferButton", "chineseNewYearOfferTitle", [] {
        if (SeasonalOffers* o = Offers()) o->chinese.DisplayChineseOfferPopUp();
      }));
  views.thanksGivingOfferButton =
      engine::Ref<GameObject>(BuildHudButton(menuHUD, "thanksGivingOfferButton", "thanksgivingOfferTitle", [] {
        if (SeasonalOffers* o = Offers()) o->thanksGiving.DisplayThanksGivingPopUp();
      }));
  views.cyberMondayOfferButton =
      engine::Ref<GameObject>(BuildHudButton(menuHUD, "cyberMondayOfferButton", "cyberMondayOfferTitle", [] {
        if (SeasonalOffers* o = Offers()) o->thanksGiving.DisplayCyberMondayPopUp();
      }));
  // The HUD's two offer labels, side by side in the strip under the offer button.
  const HUDOfferPlace slot = HUDOfferPlaceOf(HUDOfferSlot::Seasonal);
  // Two tags share the slot's width with a gap of 2 between them: in a slot 100 wide each is 49
  // wide and the second starts 51 after the first, ending at 100.
  const engine::Vector2 tag{kHUDOfferSlotSize.x / 2 - 1, kHUDOfferTimerHeight};
  const engine::Vector2 face{kHUDOfferSlotSize.x, kHUDOfferSlotSize.y - kHUDOfferTimerHeight};
  // One face height below the slot's position, which is the top of the strip the button leaves
  // free.
  const float tagY = slot.at.y - (kHUDOfferSlotSize.y - kHUDOfferTimerHeight);
  // In a slot anchored to the right the coin tag moves left by half the width plus 1, so the gem
  // tag lands exactly on the slot's own x. Otherwise the coin tag takes that x and the gem tag
  // stands to its right.
  const float coinX = slot.at.x - (slot.anchor.x > 0.5f ? kHUDOfferSlotSize.x / 2 + 1 : 0.0f);
  ui::Image* coinTag = Panel("menuHUDCoinOffer", T(menuHUD), tag, {coinX, tagY}, palette::kCoin, slot.anchor);
  LocalisedLabel("Text", T(coinTag), "seasonalOfferTag", {tag.x - 2, tag.y}, {}, Style(13, palette::kPanel, true));
  ui::Image* gemTag = Panel("menuHUDGemOffer", T(menuHUD), tag, {coinX + kHUDOfferSlotSize.x / 2 + 1, tagY},
                            palette::kGem, slot.anchor);
  LocalisedLabel("Text", T(gemTag), "seasonalOfferTag", {tag.x - 2, tag.y}, {}, Style(13, palette::kPanel, true));
  // The offsets repeat the layout above relative to the slot: down by the face height, and for the
  // gem tag also right by half the width plus 1. Change them together with tagY and the tag
  // spacing.
  KeepInHUDOfferSlot(coinTag->gameObject(), HUDOfferSlot::Seasonal, {0, -face.y});
  KeepInHUDOfferSlot(gemTag->gameObject(), HUDOfferSlot::Seasonal, {kHUDOfferSlotSize.x / 2 + 1, -face.y});
  coinTag->gameObject()->SetActive(false);
  gemTag->gameObject()->SetActive(false);
  views.menuHUDCoinOffer = engine::Ref<GameObject>(coinTag->gameObject());
  views.menuHUDGemOffer = engine::Ref<GameObject>(gemTag->gameObject());
}

}  // namespace

void AddSeasonalToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD) {
  (void)host;
  // Nothing is built yet. The HUD is captured as a Ref and read when the builder runs, where
  // BuildViews checks it for null.
  offers::seasonal::SetSeasonalViewsBuilder(
      [hud = engine::Ref<GameObject>(menuHUD)](SeasonalViews& views) { BuildViews(hud, views); });
  // The builder is already registered at this point, so a null host costs just the driver below.
  if (!hostObject) return;
  // The offers' clock: their start, the price waits and the once-a-second checks.
  engine::ConstructionScope scope;
  // As a child of the host, the driver belongs to the menu scene's hierarchy.
  GameObject* driver = GameObject::Create("SeasonalOffersDriver", hostObject->transform());
  driver->AddComponent<offers::seasonal::SeasonalOffersDriver>();
}

}  // namespace seasonalscene
