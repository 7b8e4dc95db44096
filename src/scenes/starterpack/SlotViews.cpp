/*
 * Builds the purchase slots of the starter-pack popups and joins them to the offer code.
 * ConfigureStarterPackPopup drives it: if the popup has no variants yet, it turns the layouts'
 * slot names into hidden rows of slots, kept in the popup's StarterPack_CTA_Container. It then
 * gives the container its offer, has the offer code fill and show a variant, and fits the popup to
 * the window. Each variant's record points at its first slot of each kind, which is how the offer
 * code reaches the widgets. AddStarterPackSlotsToMenuScene registers this as the popup configurer.
 */
#include "scenes/starterpack/SlotViews.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "scenes/starterpack/StarterPackScenes.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/starterpack/popups/StarterPackPopupHandler.h"

namespace starterpackscene {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using offers::starterpack::StarterPack_CTA_Container;
using offers::starterpack::StarterPack_CTA_Data;
using offers::starterpack::StarterPackComboSlotHandler;
using offers::starterpack::StarterPackCTAVariantLayout;
using offers::starterpack::StarterPackSlotHandler;
namespace ui = engine::ui;

namespace {

// Space between neighbouring slots only; a row has none at its ends.
constexpr float kSlotGap = 16;
// Partly transparent, so the button's label still shows through the cover.
constexpr engine::Color kGreyCover{0.2f, 0.2f, 0.22f, 0.78f};

// The buy button and what it may show: the store's price, a gem cost with
// its icon, or the watch-an-ad label; the grey cover lies over it while no
// ad can be watched. Only the price shows until the slot is filled.
struct BuyParts {
  // Plain pointers that only carry the parts from BuyButtonParts to AttachBuyButton; the objects
  // belong to the scene.
  ui::Button* button = nullptr;
  ui::Text* price = nullptr;
  GameObject* gemIcon = nullptr;
  ui::Text* gemCost = nullptr;
  GameObject* watchAd = nullptr;
  GameObject* grey = nullptr;
};

BuyParts BuyButtonParts(Transform* body) {
  BuyParts parts;
  constexpr Vector2 size{210, 60};
  // The button's own caption stays empty because the labels below take its place, one for each way
  // to pay.
  parts.button = TextButton("BuyButton", body, "", size, {0, -112}, palette::kGreen, 26);
  Transform* b = T(parts.button);
  parts.price = Label("Price", b, size, {}, Style(26, palette::kText, true));
  // The icon and the cost make one group: the icon spans x = -65 to -25 and the cost's box -30 to
  // 80.
  parts.gemIcon = Hidden(Picture("GemIcon", b, "Icon_Gem", {40, 40}, {-45, 0})->gameObject());
  parts.gemCost = Label("GemCost", b, {110, 50}, {25, 0}, Style(26, palette::kText, true));
  Hidden(parts.gemCost->gameObject());
  parts.watchAd =
      Hidden(LocalisedLabel("WatchAd", b, "watchAndEarn", size, {}, Style(24, palette::kText, true))->gameObject());
  // Made last, so it draws over whichever label is showing.
  ui::Image* grey = Panel("WatchAdGrey", b, size, {}, kGreyCover);
  parts.grey = Hidden(grey->gameObject());
  return parts;
}

// The reward numbers, one per line, below the pack's look; a combo's lines
// are its gems, then its coins (the combo slot sorts its rewards so), each
// with its icon.
void RewardsRow(Transform* body, bool combo, std::vector<engine::Ref<ui::Text>>& labels) {
  // Labels are appended in line order, so the vector should come in empty: index 0 is then the
  // first reward and, for a combo, index 1 the second.
  const int lines = combo ? 2 : 1;
  // Each line takes 34 units plus 6 for the row: 74 high for a combo, 40 for a single reward.
  ui::RectTransform* row = Node("Rewards", body, {230, 34.0f * lines + 6}, {0, combo ? 0.0f : -20.0f});
  for (int i = 0; i < lines; ++i) {
    // Centres the lines on the row: two lines stand at 17 and -17, a single one at 0.
    const float y = 17.0f * (lines - 1) - 34.0f * i;
    // Single slots get no icon here, since their coin or gem look above already tells the kind.
    if (combo) Picture(i == 0 ? "GemIcon" : "CoinIcon", T(row), i == 0 ? "Icon_Gem" : "Icon_Coin", {30, 30}, {-60, y});
    const engine::Color colour = !combo ? palette::kText : i == 0 ? palette::kGem : palette::kCoin;
    labels.emplace_back(Label("RewardText_" + std::to_string(i), T(row), {combo ? 130.0f : 220.0f, 32},
                              {combo ? 20.0f : 0.0f, y}, Style(26, colour, true)));
  }
}

// Hands the buy button's parts to a single or combo slot, which both keep them
// under the same names.
template <class Slot>
void AttachBuyButton(Slot& slot, const BuyParts& buy) {
  slot.buyBtn = buy.button;
  slot.priceTxt = buy.price;
  slot.gemCost_gemIconObj = buy.gemIcon;
  slot.gemTextObj = buy.gemCost;
  slot.watchAdTextObj = buy.watchAd;
  slot.watchAdGreyObj = buy.grey;
}

// Serves both coins and gems: the two looks are built hidden at the same spot, for the handler to
// show the one that fits its offer.
StarterPackSlotHandler* SingleSlot(GameObject* card, Transform* body) {
  auto* s = card->AddComponent<StarterPackSlotHandler>();
  // The handler sits on the card and controls the body inside it, so hiding the body leaves the
  // handler's own object on.
  s->SlotObj = body->gameObject();
  s->timerTxt = Label("Timer", body, {230, 28}, {0, 125}, Style(20, palette::kLink, true));
  s->coinObj.emplace_back(Hidden(Picture("CoinLook", body, "Icon_Coin", {90, 70}, {0, 40})->gameObject()));
  s->gemsObj.emplace_back(Hidden(Picture("GemLook", body, "Icon_Gem", {90, 70}, {0, 40})->gameObject()));
  RewardsRow(body, false, s->rewardTxt);
  AttachBuyButton(*s, BuyButtonParts(body));
  return s;
}

StarterPackComboSlotHandler* ComboSlot(GameObject* card, Transform* body) {
  auto* s = card->AddComponent<StarterPackComboSlotHandler>();
  s->SlotObj = body->gameObject();
  s->timerTxt = Label("Timer", body, {230, 28}, {0, 125}, Style(20, palette::kLink, true));
  // StarterPackRoomFitter finds this tag by the name "PopularTag" on the parent of a text and
  // resizes both. Renaming it, or putting another object between tag and text, would stop the tag
  // growing on small windows.
  ui::Image* tag = Panel("PopularTag", body, {120, 26}, {0, 60}, palette::kOrange);
  LocalisedLabel("Text", T(tag), "storeMostPopular", {120, 26}, {}, Style(13, palette::kText, true));
  s->popularTagObj = Hidden(tag->gameObject());
  RewardsRow(body, true, s->rewardTxt);
  AttachBuyButton(*s, BuyButtonParts(body));
  return s;
}

// Searches depth first and returns the first match, so a name deep in an early child wins over the
// same name on a later sibling. The root's own name is not tested; a null root or no match gives
// null.
engine::Transform* FindNamed(engine::Transform* root, const std::string& name) {
  if (!root) return nullptr;
  for (int i = 0; i < root->childCount(); ++i) {
    engine::Transform* child = root->GetChild(i);
    if (child->gameObject()->name() == name) return child;
    if (engine::Transform* deeper = FindNamed(child, name)) return deeper;
  }
  return nullptr;
}

}  // namespace

// The result is a base pointer whose real type follows from the kind: a combo handler for Combo, a
// single slot handler for Coins and Gems. BuildCallToActionVariant casts on that rule, so a new
// kind must be added in both places.
engine::Behaviour* BuildSlot(Transform* parent, int number, SlotKind kind, Vector2 at) {
  if (!parent) return nullptr;
  ui::Image* card =
      Panel("StarterPackSlot" + std::to_string(number), parent, kStarterPackSlotSize, at, palette::kPanelLight);
  Transform* body = T(Fill("Body", T(card)));
  if (kind == SlotKind::Combo) return ComboSlot(card->gameObject(), body);
  return SingleSlot(card->gameObject(), body);
}

StarterPack_CTA_Data BuildCallToActionVariant(Transform* parent, const StarterPackCTAVariantLayout& layout,
                                              int variantIndex, Vector2 at) {
  StarterPack_CTA_Data variant;
  // Without a parent the record comes back with nothing built.
  if (!parent) return variant;
  std::vector<SlotKind> kinds;
  // Names must match exactly, in lower case. An unknown one takes neither a place nor a number:
  // coins, an unknown name and gems give two slots, numbered 1 and 2.
  for (const std::string& slot : layout.slots) {
    if (slot == "coins") {
      kinds.push_back(SlotKind::Coins);
    } else if (slot == "gems") {
      kinds.push_back(SlotKind::Gems);
    } else if (slot == "combo") {
      kinds.push_back(SlotKind::Combo);
    } else {
      engine::Log::Warning("[StarterPack] a call-to-action variant names the slot kind \"" + slot +
                           "\", which is none of coins, gems or combo: the slot is left out");
    }
  }
  const float step = kStarterPackSlotSize.x + kSlotGap;
  // One gap fewer than slots: three slots give 266 * 3 - 16 = 782. An empty layout keeps one
  // slot's width, as the formula would give -16.
  const float width = kinds.empty() ? kStarterPackSlotSize.x : step * static_cast<float>(kinds.size()) - kSlotGap;
  ui::RectTransform* row =
      Node("CTAVariant" + std::to_string(variantIndex + 1), parent, {width, kStarterPackSlotSize.y}, at);
  variant.SetVariantSceneObject(Hidden(row->gameObject()));
  int number = 1;
  for (size_t i = 0; i < kinds.size(); ++i) {
    // Slot centres, counted from the row's middle: in a row of three they are at -266, 0 and 266.
    const Vector2 slotAt{-width / 2 + kStarterPackSlotSize.x / 2 + step * static_cast<float>(i), 0};
    engine::Behaviour* slot = BuildSlot(T(row), number++, kinds[i], slotAt);
    // A second slot of a kind is shown but not filled: a variant sells each
    // of the offer's packs once.
    if (kinds[i] == SlotKind::Combo) {
      // The first combo slot keeps its place in the record; later ones are not recorded.
      if (!variant.slotHandler_combo) variant.SetSlotHandler_ComboPack(static_cast<StarterPackComboSlotHandler*>(slot));
    } else if (kinds[i] == SlotKind::Gems) {
      if (!variant.slotHandler_gems) variant.SetSlotHandler_Gems(static_cast<StarterPackSlotHandler*>(slot));
    } else if (!variant.slotHandler_coins) {
      variant.SetSlotHandler_Coins(static_cast<StarterPackSlotHandler*>(slot));
    }
  }
  return variant;
}

// Returns null only for a null root. An existing container is reused, so calling this twice with
// the same layouts adds their rows twice; ConfigureStarterPackPopup checks for that first.
StarterPack_CTA_Container* BuildCallToActionVariants(GameObject* popupRoot, Transform* slotArea,
                                                     const std::vector<StarterPackCTAVariantLayout>& layouts,
                                                     Vector2 at) {
  if (!popupRoot) return nullptr;
  engine::ConstructionScope scope;
  auto* container = popupRoot->GetComponent<StarterPack_CTA_Container>();
  if (!container) container = popupRoot->AddComponent<StarterPack_CTA_Container>();
  if (!slotArea) slotArea = T(popupRoot);
  // The index is the list's size before the push, so names carry on from variants already there:
  // with two present, the next row is "CTAVariant3".
  for (const StarterPackCTAVariantLayout& layout : layouts)
    container->starterPack_CTA_Datas.push_back(
        BuildCallToActionVariant(slotArea, layout, static_cast<int>(container->starterPack_CTA_Datas.size()), at));
  return container;
}

void ConfigureStarterPackPopup(GameObject* popup, int offerId) {
  // Covers a popup that has been destroyed as well as a null one.
  if (!engine::IsAlive(popup)) return;
  auto* container = popup->GetComponent<StarterPack_CTA_Container>();
  // An empty list counts as not built, so if no layouts were found the next call tries again.
  if (!container || container->GetCTADataList().empty()) {
    const offers::starterpack::StarterPackSlotOffers& source = offers::starterpack::StarterPackSlotOffers::Current();
    // The source's function may be unset; the layouts are then asked for with no text.
    const std::optional<std::string> text = source.ctaVariantsText ? source.ctaVariantsText() : std::nullopt;
    // When no such row exists this is null, and the variants go under the popup's root instead.
    Transform* row = FindNamed(T(popup), "StarterPackSlots");
    container =
        BuildCallToActionVariants(popup, row, offers::starterpack::CTAVariantLayoutsFor(text, popup->name()), {});
  }
  container->SetOfferIndex(offerId);
  // The call takes matching lists of popups and variant lists, so this one popup is passed as
  // lists of one.
  offers::starterpack::EnableOfferPacks_ByCTA_Count(offerId, {engine::Ref<GameObject>(popup)},
                                                    {container->GetCTADataList()});
  // Comes after the building, so the fit also reaches the tag labels of variants just made.
  FitStarterPackPopup(popup);
}

void AddStarterPackSlotsToMenuScene() {
  offers::starterpack::SetOfferPopupConfigurer(&ConfigureStarterPackPopup);
  // The handler is looked up when the hook runs, not now, so this may be set before one exists.
  // False means there was no handler to close the popup.
  StarterPack_CTA_Container::disablePopup() = [] {
    offers::starterpack::StarterPackPopupHandler* popups = offers::starterpack::StarterPackPopupHandler::instance();
    if (!popups) return false;
    popups->DisablePopup();
    return true;
  };
}

}  // namespace starterpackscene
