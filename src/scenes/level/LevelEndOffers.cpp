/*
 * Builds the offers shown at a level's end on one shared canvas: extra time, the time booster with
 * its bundle, and the league's extra time with its quit question. For each, a builder puts the
 * logic component on an object of its own, makes the popup, stores its parts in that component's
 * fields and ties buttons to it. AddLevelEndOffers runs the three builders and returns the handles
 * in a LevelEndOffers; the components keep their own pointers to the same objects.
 */
#include "scenes/level/LevelEndOffers.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "events/race/ui/RaceEventLevelIndicators.h"
#include "gameplay/level/boosters/BoostUIHandler.h"
#include "gameplay/level/boosters/ExtraTimeBooster.h"
#include "gameplay/level/boosters/LeagueExtraTimeOffer.h"
#include "scenes/viewkit/ViewKit.h"

namespace levelscene {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

constexpr engine::Color kOfferPanel{0.16f, 0.20f, 0.32f, 1.0f};

// "+30" beside its picture: what an offer gives.
void Gift(const std::string& name, Transform* parent, const std::string& sprite, const std::string& amount,
          Vector2 at) {
  // The amount is drawn text and is not read from the booster, so a change in what an offer gives
  // has to be made here as well.
  ui::RectTransform* gift = Node(name, parent, {220, 120}, at);
  Picture("Icon", T(gift), sprite, {96, 96}, {-56, 0});
  Label("Amount", T(gift), {110, 70}, {56, 0}, Style(44, palette::kLink, true), amount);
}

// A green button with a gem and the price the code writes; its price badge is
// the button's "Cost" child.
struct PriceButton {
  ui::Button* button = nullptr;
  GameObject* cost = nullptr;
  ui::Text* price = nullptr;
};
// Leaves the click untied: the caller adds the listener or hands the button on. Picture and price
// share the Cost child, so that both can be moved or hidden as one.
PriceButton GemButton(const std::string& name, Transform* parent, Vector2 size, Vector2 at) {
  PriceButton b;
  ui::Image* face = Panel(name, parent, size, at, palette::kGreen);
  b.button = face->gameObject()->AddComponent<ui::Button>();
  b.button->set_targetGraphic(face);
  ui::RectTransform* cost = Node("Cost", T(face), {size.x - 20, size.y - 8}, {});
  b.cost = cost->gameObject();
  Picture("GemIcon", T(cost), "Icon_Gem", {44, 44}, {-40, 0});
  b.price = Label("Price", T(cost), {90, size.y - 8}, {30, 0}, Style(32, palette::kText, true));
  return b;
}

// The components live on an object apart from the popup, so switching the popup off does not
// switch them off.
void BuildExtraTimeOffer(LevelEndOffers& v, Transform* root) {
  GameObject* owner = GameObject::Create("ExtraTimeBooster");
  v.extraTimeBooster = owner->AddComponent<ExtraTimeBooster>();
  v.extraTimeBoosterUI = owner->AddComponent<ExtraTimeBoosterUI>();
  v.extraTimeBooster->extraTimeBoosterUI = v.extraTimeBoosterUI;

  Popup popup = MakePopup("ExtraTimeBoosterPopUp", root, {620, 420});
  v.boosterMainPopUp = popup.root;
  Transform* p = T(popup.panel);
  popup.panel->set_color(kOfferPanel);
  Gift("ExtraTime", p, "Icon_Clock", "+30", {-130, 70});
  Gift("ExtraCustomers", p, "Icon_Customer", "+3", {150, 70});
  PriceButton buy = GemButton("BuyButton", p, {260, 84}, {0, -110});
  v.extraTimeBuyButton = buy.button;
  v.boosterPopUpGemCostText = buy.price;
  v.extraTimeCloseButton = CloseCross(popup.panel);
  // The race's warning under the panel while a round is raced.
  popup.panel->gameObject()->AddComponent<events::race::ui::RaceEventETBQuitHandler>()->cointainer =
      popup.panel->gameObject();

  // The component and v hold the same popup and price label. The listeners are given the
  // component, which stays on its object, and not v, which is returned by value and could leave
  // them a dead address.
  ExtraTimeBoosterUI& offer = *v.extraTimeBoosterUI;
  offer.boosterMainPopUp = v.boosterMainPopUp;
  offer.boosterPopUpGemCostText = v.boosterPopUpGemCostText;
  v.extraTimeBuyButton->onClick.AddPersistentListener(&offer, &ExtraTimeBoosterUI::UseExtraTimeBooster);
  v.extraTimeCloseButton->onClick.AddPersistentListener(&offer, &ExtraTimeBoosterUI::CloseExtraTimeBoosterPopUp);
}

// The stars the level earned, three marks in a row.
std::vector<engine::Ref<GameObject>> StarMarks(Transform* parent, Vector2 at) {
  // Just the gold stars are returned, in order from the left, all off; the empty ones stay on
  // beneath them. A level with two stars switches on marks 0 and 1, and the third place keeps its
  // empty star.
  std::vector<engine::Ref<GameObject>> marks;
  for (int i = 0; i < 3; ++i) {
    // The middle star stands at the given point, its neighbours 64 to each side.
    Picture("StarOff" + std::to_string(i + 1), parent, "Star_Empty", {56, 56}, {at.x - 64 + 64.0f * i, at.y});
    ui::Image* lit =
        Picture("Star" + std::to_string(i + 1), parent, "Star_Gold", {56, 56}, {at.x - 64 + 64.0f * i, at.y});
    lit->gameObject()->SetActive(false);
    marks.emplace_back(lit->gameObject());
  }
  return marks;
}

// The coins collected, beside their picture.
ui::Text* CoinsLine(Transform* parent, Vector2 at) {
  return AmountLabel("Coins", parent, {160, 56}, at, Style(34, palette::kLink, true), "Icon_Coin");
}

void BuildLeagueExtraTimeOffer(LevelEndOffers& v, Transform* root) {
  GameObject* owner = GameObject::Create("LeaderBoardExtraTimeBooster");
  auto* offer = owner->AddComponent<LeagueExtraTimeOffer>();
  // The other parts of this offer go into the component alone, so they are reached through it and
  // not through v.
  v.leagueExtraTimeOffer = offer;

  Popup popup = MakePopup("LeagueExtraTimePopUp", root, {640, 460});
  offer->ExtraTimeboosterPopup = popup.root;
  Transform* p = T(popup.panel);
  popup.panel->set_color(kOfferPanel);
  LocalisedLabel("Title", p, "LL_ExtraTimeTitle", {560, 60}, {0, 180}, Style(32, palette::kText, true));
  offer->GoldStarExtratime = StarMarks(p, {0, 115});
  offer->CoinTextExtratime = CoinsLine(p, {0, 55});
  Gift("ExtraTime", p, "Icon_Clock", "+30", {-130, -35});
  Gift("ExtraCustomers", p, "Icon_Customer", "+3", {150, -35});
  PriceButton buy = GemButton("BuyButton", p, {260, 84}, {0, -160});
  offer->Gemvalue = buy.price;
  buy.button->onClick.AddPersistentListener(offer, &LeagueExtraTimeOffer::UseLBextratimebooster);
  CloseCross(popup.panel)->onClick.AddPersistentListener(offer, &LeagueExtraTimeOffer::DisableExtratimeBooster);

  // The question is a popup of its own with its own stars and coins, as an object cannot hang
  // under two panels; both sets have to be filled with the level's result.
  Popup quit = MakePopup("LeagueQuitPopUp", root, {640, 420});
  offer->QuitPopup = quit.root;
  Transform* q = T(quit.panel);
  quit.panel->set_color(kOfferPanel);
  LocalisedLabel("Question", q, "LL_ExtraTimeQuit", {580, 90}, {0, 140}, Style(28, palette::kText, true));
  offer->GoldStarQuit = StarMarks(q, {0, 60});
  offer->CoinTextQuit = CoinsLine(q, {0, 0});
  TextButton("ContinueButton", q, "LL_KeepPlaying", {230, 76}, {-130, -130}, palette::kGreen)
      ->onClick.AddPersistentListener(offer, &LeagueExtraTimeOffer::ContinueQuitePopup);
  TextButton("QuitButton", q, "quit", {230, 76}, {130, -130}, palette::kRed)
      ->onClick.AddPersistentListener(offer, &LeagueExtraTimeOffer::DisableQuitePopup);
}

void BuildTimeBoosterOffer(LevelEndOffers& v, Transform* root) {
  GameObject* owner = GameObject::Create("BoostUIHandler");
  v.boostHandler = owner->AddComponent<BoostUIHandler>();
  BoostUIHandler& h = *v.boostHandler;

  Popup popup = MakePopup("BoostPopUp", root, {760, 460});
  v.BoostPopUp = popup.root;
  Transform* p = T(popup.panel);
  popup.panel->set_color(kOfferPanel);
  h.gemHUD = Picture("GemHUD", p, "Icon_Gem", {48, 48}, {-340, 195})->gameObject();

  // The one-time booster: the count owned, and "use" (or "get" with its price).
  ui::Image* one = Panel("BoostO", p, {330, 300}, {-180, -50}, palette::kPanelLight);
  Gift("Booster", T(one), "Icon_Clock", "+30", {0, 90});
  h.BoostOCountTxt = Label("Count", T(one), {300, 50}, {0, 10}, Style(28));
  PriceButton use = GemButton("BuyButton", T(one), {240, 84}, {0, -100});
  // The button goes both to v and to the handler, and no click is tied to it here, unlike the info
  // button and the cross.
  v.BoostOBuyButton = use.button;
  h.BoostOBuyButton = use.button;
  h.BoostOCost = use.cost;
  h.boostPriceText = use.price;
  // Makes room for the word on the left of the button. The label, 120 wide at -60, ends at 0; the
  // price group moves 50 to the right, which brings its gem from -40 to 10 and the price from 30
  // to 80.
  ui::RectTransform::Of(use.cost)->set_anchoredPosition({50, 0});
  h.BoostOBuyButtonTxt = Label("Label", T(use.button), {120, 70}, {-60, 0}, Style(30, palette::kText, true));
  h.useButton = use.button->gameObject();

  // The bundle: its size and its price.
  ui::Image* combo = Panel("BoostC", p, {330, 300}, {180, -50}, palette::kPanelLight);
  Gift("Boosters", T(combo), "Icon_Clock", "x20", {0, 90});
  h.BoostCCountTxt = Label("Count", T(combo), {300, 50}, {0, 10}, Style(28));
  PriceButton get = GemButton("BuyButton", T(combo), {240, 84}, {0, -100});
  v.BoostCBuyButton = get.button;
  h.BoostCBuyButton = get.button;
  h.comboPriceText = get.price;
  h.getButton = get.button->gameObject();

  // The info text, shown by itself on the first offer, and its button.
  ui::Image* info = Badge("BoostInfoText", p, {560, 64}, {0, 170});
  Gift("Info", T(info), "Icon_Clock", "+30", {0, 0});
  h.BoostInfoText = Hidden(info->gameObject());
  v.boostInfoButton = PictureButton("InfoButton", p, "Help_Button", {56, 56}, {-340, -200});
  v.boostInfoButton->onClick.AddPersistentListener(&h, &BoostUIHandler::OnClickInfoText);
  v.boostCloseButton = CloseCross(popup.panel);
  v.boostCloseButton->onClick.AddPersistentListener(&h, &BoostUIHandler::DisableBoostPopUp);

  h.BoostPopUp = v.BoostPopUp;
  // Goes on the popup's own root, while the handler lives on a separate object.
  v.BoostPopUp->AddComponent<BoostPopupEvent>();
}

}  // namespace

LevelEndOffers AddLevelEndOffers() {
  // Lives until the function returns, so all three offers are built and wired inside one scope.
  engine::ConstructionScope scope;
  LevelEndOffers v;
  Transform* root = T(RootCanvas("Canvas_LevelEndOffers", kOffersCanvasOrder, &v.canvasScaler));
  BuildExtraTimeOffer(v, root);
  BuildTimeBoosterOffer(v, root);
  BuildLeagueExtraTimeOffer(v, root);
  return v;
}

}  // namespace levelscene
