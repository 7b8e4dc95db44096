#include "scenes/store/PackSlotViews.h"

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/store/slots/PackSlots.h"
#include "services/store/slots/StoreLists.h"
#include "state/global/Global.h"

namespace storescene {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

constexpr engine::Color kTag{0.86f, 0.16f, 0.16f, 1.0f};
constexpr engine::Color kStrike{0.75f, 0.75f, 0.78f, 1.0f};
constexpr int kPackPictures = 5;
// The coin and gem art of the packs.
constexpr const char* kCoinArt = "CoinIcon";
constexpr const char* kGemArt = "GemIcon";
// The older packs' price table has 26 entries; the panel's lists use the
// first 14: coin packs 0 to 6, gem packs 7 to 13.
constexpr int kOlderPacksPerList = 7;

// Right-to-left layouts put what stands left on the right.
float Side() { return Global::oldLanguageSelected() == "Arabic" ? -1.0f : 1.0f; }
Vector2 At(float x, float y) { return {x * Side(), y}; }

// A pack's picture: the named art, or the generic pack picture when that art
// is not in the game (a placeholder would print the art's name on the card).
constexpr const char* kFallbackPackArt = "StarterPk";

ui::Image* PackPicture(const std::string& name, Transform* parent, const std::string& sprite, Vector2 size,
                       Vector2 at = {}) {
  ui::Image* img = Picture(name, parent, sprite, size, at);
  img->set_preserveAspect(true);
  if (engine::Sprites::Find(sprite)) return img;
  // Said once a run: the store builds its slots by the dozen.
  static std::set<std::string> told;
  if (told.insert(sprite).second)
    engine::Log::Warning("Store: no picture \"" + sprite + "\" for " + name + "; the pack shows the generic one");
  if (engine::SpritePtr fallback = engine::Sprites::Find(kFallbackPackArt)) img->set_sprite(fallback);
  return img;
}

GameObject* Slot(Transform* parent, const char* name, Vector2 size) {
  ui::Image* card = Panel(name, parent, size, {}, palette::kPanel);
  return card->gameObject();
}

// The price on the buy button, and the struck-out price above it.
ui::Button* BuyButton(Transform* card, float width, float y, engine::Ref<ui::Text>& price,
                      engine::Ref<ui::Text>& strike) {
  ui::Button* buy =
      TextButton(std::string(store::slots::kTemplateBuyButtonName), card, "", {width, 48}, {0, y}, palette::kGreen, 24);
  price = Label("PriceText", T(buy), {width, 48}, {}, Style(24, palette::kText, true));
  // As large as the price's own figures nearly: drawn smaller than its
  // template on the desktop's rows, it read at 14 pixels.
  ui::Text* struck = Label("StrikeOutPriceText", card, {width, 30}, {0, y + 39}, Style(24, kStrike));
  ui::Image* line = Panel("StrikeLine", T(struck), {width * 0.5f, 2}, {}, kStrike);
  line->set_raycastTarget(false);
  Hidden(struck->gameObject());
  strike = struck;
  return buy;
}

// In the card's top corner opposite the extra-percent plate, so both can
// show. Its words take two lines where one would not hold them at a size a
// player reads on a card drawn smaller than its template.
GameObject* PopularTag(Transform* card, Vector2 size) {
  constexpr Vector2 tagSize{104, 48};
  ui::Image* tag =
      Panel("PopularTag", card, tagSize, At(size.x / 2 - tagSize.x / 2 - 1, size.y / 2 - 27), palette::kOrange);
  LocalisedLabel("Text", T(tag), "storeMostPopular", tagSize, {}, Style(17, palette::kText, true));
  return Hidden(tag->gameObject());
}

// A label that shrinks, down to `smallest`, to keep a long amount on its line.
void Shrinks(ui::Text* label, int smallest) {
  label->set_resizeTextForBestFit(true);
  label->set_resizeTextMinSize(smallest);
  label->set_resizeTextMaxSize(label->fontSize());
}

// A small plate with a text on it, hidden.
GameObject* Plate(const std::string& name, Transform* card, Vector2 size, Vector2 at, engine::Color color,
                  const std::string& text, ui::Text** label = nullptr) {
  ui::Image* plate = Panel(name, card, size, at, color);
  ui::Text* t = Label("Text", T(plate), size, {}, Style(18, palette::kText, true), text);
  if (label) *label = t;
  return Hidden(plate->gameObject());
}

}  // namespace

store::slots::IAPSlotData* BuildPackSlot(Transform* parent, PackArt art) {
  GameObject* slot = Slot(parent, "IAPSlot", kPackSlotSize);
  auto* s = slot->AddComponent<store::slots::IAPSlotData>();
  Transform* card = T(slot);
  ui::RectTransform* icons = Node("PackIcons", card, {120, 100}, {0, 50});
  // The coin and gem sections copy templates of their own, so a gem pack
  // never shows the coins' heap.
  const std::string stem = art == PackArt::Gems       ? "Store_GemPack_"
                           : art == PackArt::Boosters ? "Store_BoosterPack_"
                                                      : "Store_CoinPack_";
  for (int i = 0; i < kPackPictures; ++i) {
    ui::Image* icon =
        PackPicture("PackIcon_" + std::to_string(i + 1), T(icons), stem + std::to_string(i + 1), {110, 100});
    s->bundleIcons.emplace_back(i == 0 ? icon->gameObject() : Hidden(icon->gameObject()));
  }
  // A gem pack's amount in the gems' colour, as the store's balance shows them.
  const engine::Color amount = art == PackArt::Gems ? palette::kGem : palette::kCoin;
  for (int i = 0; i < 2; ++i)
    s->rewardTxt.emplace_back(
        Label("RewardText_" + std::to_string(i), card, {180, 28}, {0, -14.0f - 26 * i}, Style(24, amount, true)));
  ui::Text* extra = nullptr;
  s->extraPercentObj = Plate("ExtraPercent", card, {90, 30}, At(-50, 110), kTag, "", &extra);
  s->extraPercentTxt = extra;
  s->popularTagObj = PopularTag(card, kPackSlotSize);
  // The seasonal offers' bonus of the day, on the pack's picture.
  ui::Text* seasonal = nullptr;
  s->packExtraLabel = Plate("SeasonalExtra", card, {84, 28}, At(52, 80), palette::kGreen, "", &seasonal);
  s->packExtraLabelTxt = seasonal;
  s->buyBtn = BuyButton(card, 170, -100, s->priceTxt, s->strikeOutPriceTxt);
  slot->SetActive(false);
  return s;
}

store::slots::IAPComboSlotData* BuildComboSlot(Transform* parent) {
  GameObject* slot = Slot(parent, "IAPComboSlot", kComboSlotSize);
  auto* s = slot->AddComponent<store::slots::IAPComboSlotData>();
  Transform* card = T(slot);
  // Gems on the first line, coins on the second (the rewards are sorted so).
  const engine::Color colours[2] = {palette::kGem, palette::kCoin};
  const char* kinds[2] = {"Gems", "Coins"};
  const char* pictures[2] = {kGemArt, kCoinArt};
  // Each line from the card's edge: the picture, the amount, the amount
  // before the offer and the x2/x3 badge, side by side without touching; the
  // amounts shrink to their boxes rather than run into the badge.
  for (int i = 0; i < 2; ++i) {
    const float y = 60.0f - 50 * i;
    PackPicture(std::string("Icon") + kinds[i], card, pictures[i], {44, 44}, At(-116, y));
    ui::Text* amount =
        Label(std::string("RewardText") + kinds[i], card, {100, 30}, At(-42, y), Style(26, colours[i], true));
    Shrinks(amount, 16);
    s->rewardTxt.emplace_back(amount);
    ui::Text* before =
        Label(std::string("OriginalRewardText") + kinds[i], card, {78, 24}, At(50, y + 2), Style(18, kStrike));
    Shrinks(before, 12);
    Hidden(before->gameObject());
    s->originalRewardTxt.emplace_back(before);
    auto& badges = i == 0 ? s->packGemsValue : s->packCoinsValue;
    badges.emplace_back(Plate(std::string("X2") + kinds[i], card, {46, 26}, At(121, y), kTag, "x2"));
    badges.emplace_back(Plate(std::string("X3") + kinds[i], card, {46, 26}, At(121, y), kTag, "x3"));
  }
  ui::Text* extra = nullptr;
  s->extraPercentObj = Plate("ExtraPercent", card, {90, 30}, At(-95, 110), kTag, "", &extra);
  s->extraPercentTxt = extra;
  s->popularTagObj = PopularTag(card, kComboSlotSize);
  s->buyBtn = BuyButton(card, 200, -100, s->priceTxt, s->strikeOutPriceTxt);
  slot->SetActive(false);
  return s;
}

store::slots::IAPSpecialComboSlotData* BuildSpecialSlot(Transform* parent) {
  GameObject* slot = Slot(parent, "IAPSpecialComboSlot", kSpecialSlotSize);
  auto* s = slot->AddComponent<store::slots::IAPSpecialComboSlotData>();
  ui::RectTransform* body = Fill("SlotBody", T(slot));
  s->SlotObj = body->gameObject();
  Transform* card = T(body);
  // From the top: the value badge, the countdown under it, the pack's
  // picture, its rewards, the struck-out price and the buy button; none
  // covers another.
  const char* values[3] = {"storeBestValue", "storeGreatValue", "storeHotDeal"};
  for (int i = 0; i < 3; ++i) {
    ui::Image* plate = Panel("PackValue_" + std::to_string(i), card, {160, 28}, {0, 123}, kTag);
    LocalisedLabel("Text", T(plate), values[i], {160, 28}, {}, Style(18, palette::kText, true));
    s->packValue.emplace_back(Hidden(plate->gameObject()));
  }
  s->timerTxt = Label("TimerText", card, {260, 26}, {0, 94}, Style(20, palette::kLink, true));
  s->coinObj.emplace_back(Hidden(PackPicture("CoinLook", card, kCoinArt, {80, 76}, {0, 38})->gameObject()));
  s->gemsObj.emplace_back(Hidden(PackPicture("GemLook", card, kGemArt, {80, 76}, {0, 38})->gameObject()));
  for (int i = 0; i < 2; ++i)
    s->rewardTxt.emplace_back(Label("RewardText_" + std::to_string(i), card, {240, 26}, {0, -16.0f - 26 * i},
                                    Style(24, palette::kText, true)));
  s->buyBtn = BuyButton(card, 200, -110, s->priceTxt, s->strikeOutPriceTxt);
  slot->SetActive(false);
  return s;
}

namespace {
// The most server offers the grid shows at once.
constexpr int kServerOfferSlots = 6;
}  // namespace

store::slots::IAPMenuUIElements* BuildPackListsView(GameObject* storePanel, Transform* parent, Vector2 size,
                                                    Vector2 at) {
  auto* lists = storePanel->AddComponent<store::slots::IAPMenuUIElements>();

  // The special-offer grid: a masked, horizontally scrolling row of tiles.
  ui::Image* holder = Panel("StoreSpecialOffers", parent, size, at, palette::kPanelLight);
  holder->gameObject()->AddComponent<ui::RectMask2D>();
  ui::RectTransform* grid = Node("SpecialOfferGrid", T(holder), {size.x, size.y}, {0, 0}, {0, 0.5f});
  grid->set_pivot({0, 0.5f});
  auto* layout = grid->gameObject()->AddComponent<ui::GridLayoutGroup>();
  layout->set_cellSize({size.x / 3.0f - 10, size.y - 10});
  layout->set_spacing({10, 0});
  layout->set_constraint(ui::GridLayoutGroup::Constraint::FixedRowCount);
  layout->set_constraintCount(1);
  if (Side() < 0) layout->set_startCorner(ui::GridLayoutGroup::Corner::UpperRight);
  // The grid's slots, one per server offer shown at once; the cascade makes
  // an offer's tile in its slot and shows the slot.
  for (int i = 0; i < kServerOfferSlots; ++i)
    Hidden(Node("OfferSlot_" + std::to_string(i), T(grid), {size.x / 3.0f - 10, size.y - 10})->gameObject());
  auto* scroll = holder->gameObject()->AddComponent<ui::ScrollRect>();
  scroll->content = grid;
  scroll->horizontal = true;
  scroll->vertical = false;
  scroll->movementType = ui::ScrollRect::MovementType::Clamped;
  scroll->set_enabled(false);
  lists->gridSpecialOfferPack = layout;
  lists->specialOfferScrollRect = scroll;

  // The older packs' lists: their price, struck-out price and tags follow
  // the controller's price table and the store's remote record.
  ui::RectTransform* older = Node("StoreOlderPackLists", parent, size, at);
  for (int list = 0; list < 2; ++list) {
    const bool coins = list == 0;
    ui::RectTransform* g =
        Node(coins ? "CoinList" : "GemList", T(older), {size.x, size.y / 2}, {0, coins ? 40.0f : -40.0f});
    auto* gridLayout = g->gameObject()->AddComponent<ui::GridLayoutGroup>();
    gridLayout->set_cellSize({size.x / kOlderPacksPerList, size.y / 2});
    (coins ? lists->coinsLayoutGroup : lists->gemsLayoutGroup) = gridLayout;
    for (int i = 0; i < kOlderPacksPerList; ++i) {
      const int entry = list * kOlderPacksPerList + i;
      ui::RectTransform* tile = Node((coins ? "CoinPack_" : "GemPack_") + std::to_string(i + 1), T(g), {80, 80});
      store::slots::IAPElement element;
      element.element = tile->gameObject();
      element.popularLabel =
          Hidden(Label("PopularLabel", T(tile), {80, 16}, {0, 30}, Style(12, palette::kOrange))->gameObject());
      (coins ? lists->coinElements : lists->gemElements).push_back(element);
      lists->priceLabel.emplace_back(Label("Price_" + std::to_string(entry), T(tile), {80, 20}, {0, 0}, Style(14)));
      lists->strikePriceLabel.emplace_back(
          Label("StrikePrice_" + std::to_string(entry), T(tile), {80, 16}, {0, 16}, Style(12, kStrike)));
      ui::Text* tag = Label("ExtraTag", T(tile), {80, 16}, {0, -20}, Style(12, kTag));
      Hidden(tag->gameObject());
      (coins ? lists->coinPack25PercentTag : lists->gemPack25PercentTag).emplace_back(tag);
    }
  }
  Hidden(older->gameObject());
  return lists;
}

}  // namespace storescene
