#include "scenes/maps/CityMapView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/localisation/UiLocalize.h"
#include "app/popups/PopUp.h"
#include "content/islands/NewMapIslandsView.h"
#include "content/islands/NewMapSpriteLoader.h"
#include "content/islands/NewMapUnit.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "events/levelreplay/ui/StarLevelIndicator.h"
#include "progression/achievements/GooglePlayAchievementButtonHandler.h"
#include "progression/achievements/GooglePlayPCOptions.h"
#include "progression/citymap/WelcomeBackRewardDescription.h"
#include "scenes/viewkit/RoomFitter.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/liveops/themes/ThemeSprites.h"
#include "state/global/Global.h"
#include "ui/views/MapInput.h"
#include "ui/views/ScreenFit.h"

namespace mapscene {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

// The map's strip: (strip width - screen width) / 2 is the x that shows its
// first or last screen (800 with 2880 and 1280), the entry positions of the map.
// The party bus has this many levels, each with its truck.
constexpr int kPartyBusTruckPictures = 5;
constexpr float kStripWidth = 2880.0f;
constexpr int kStripColumns = 12;
constexpr Vector2 kCardSize{200, 236};
constexpr const char* kComingSoonSprite = "Street_ComingSoon";
constexpr const char* kComingSoonKey = "comingSoon";

// The least scale the map and its popups are drawn at: their smallest texts
// (the venue's buttons, 18 units) at 12 pixels or more on a portrait or a
// small window, where scaling the desktop's room onto it drew the streets'
// names at 10. The streets' strip scrolls; a window too short for the
// desktop's height at that scale takes the low layout below, and the popups'
// widest (the locked street's, 860 units) show whole on one too narrow for it.
constexpr float kSmallestFactor = 0.7f;
constexpr Vector2 kMapWhole{0, 720};
constexpr Vector2 kPopupsWhole{900, 720};

void ReadableFloor(ui::CanvasScaler* scaler, Vector2 whole) {
  scaler->smallestScaleFactor = kSmallestFactor;
  scaler->floorKeepsWhole = whole;
}

// The map on a window too low for its two rows of streets at that scale (a
// phone's short landscape, 700x320, has 457 units): the streets in one row
// of shorter cards under the menu HUD's low band and offers row (down to 158
// units there), the road with the venue, the balloon and the new map's arrow
// under the row, and the map's small buttons, smaller, in the bottom-left
// corner under the road. The map's canvas keeps its floor down to a room of
// 440 units high; drawing the desktop's 720 whole there put the streets'
// names at 10 pixels. The strip leaves room at its right end for the HUD's
// quests' icon; its view leaves the events column its room at the left.
constexpr float kLowMapWhole = 440;
constexpr Vector2 kLowCardSize{200, 190};
constexpr float kLowColumn = 224;
constexpr float kLowStripMargin = 120;
constexpr float kLowStripStart = 0;
constexpr float kLowStripTop = 160;
constexpr float kLowStripHeight = 240;
constexpr float kLowCardY = 25;
constexpr float kLowRoadY = -90;
constexpr float kLowButtonScale = 0.8f;
constexpr float LowStripWidth() { return kStreetButtonCount * kLowColumn + kLowStripStart + kLowStripMargin; }

// The streets scroll within a view that leaves the menu HUD's events column
// (its icons and their arrows, 140 HUD units from the left edge) its room:
// at the strip's start the first street's card, and wherever the map enters
// at the player's latest street that card, stand right of the column. With
// the strip scrolled to the full window's edge the festival's, the streak's
// and the race's icons stood over the first card's name and play button.
// The HUD is drawn at the map's scale on the desktop; on the low layout at
// 0.92 against the map's 0.73, so the column takes 177 map units there.
constexpr float kEventColumnRoom = 140;
constexpr float kLowEventColumnRoom = 180;

// The view's left edge that far past the map's.
void LeaveRoomAtTheLeft(ui::RectTransform* view, float room) {
  view->set_sizeDelta({-room, 0});
  view->set_anchoredPosition({room / 2, 0});
}

// Where a part of the map stands on the desktop's layout and on the low one.
struct MapSpot {
  Vector2 at;
  Vector2 size{0, 0};                            // none: as built
  std::optional<Vector2> anchor = std::nullopt;  // anchored and pivoted there; none: as built
  float scale = 1;
};

// The room the map is laid out for: low or not, and the low room's height.
struct MapRoom {
  bool low = false;
  float height = 0;
  bool operator==(const MapRoom&) const = default;
};

class CityMapRoomFitter : public viewkit::RoomFitter<MapRoom> {
  TRV_COMPONENT(CityMapRoomFitter, "Tarvello.CityMap.CityMapRoomFitter")
 public:
  engine::Ref<ui::RectTransform> strip;
  engine::Ref<ui::RectTransform> view;
  struct Kept {
    engine::Ref<ui::RectTransform> part;
    MapSpot desktop, low;
  };
  std::vector<Kept> kept;

  // Keeps a part as built for the desktop, with its spot on the low layout.
  void Keep(ui::RectTransform* part, MapSpot low) {
    if (!part) return;
    const MapSpot desktop{part->anchoredPosition(), part->sizeDelta(), part->anchorMin(),
                          part->transform()->localScale().x};
    if (!low.anchor) low.anchor = desktop.anchor;
    if (!(low.size.x > 0)) low.size = desktop.size;
    kept.push_back({engine::Ref<ui::RectTransform>(part), desktop, low});
  }
  void Keep(ui::Graphic* part, MapSpot low) { Keep(part ? part->rectTransform() : nullptr, low); }

 protected:
  std::optional<MapRoom> Measure(ui::CanvasScaler& s) override {
    const std::optional<Vector2> units = viewkit::RoomInUnits(s);
    if (!units) return std::nullopt;
    const bool low = units->y < kMapWhole.y - 0.5f;
    return MapRoom{low, low ? units->y : 0};
  }
  void LayOut(const MapRoom& room) override {
    for (const Kept& k : kept)
      if (ui::RectTransform* part = k.part.get()) {
        const MapSpot& spot = room.low ? k.low : k.desktop;
        part->set_anchorMin(*spot.anchor);
        part->set_anchorMax(*spot.anchor);
        part->set_pivot(*spot.anchor);
        part->set_sizeDelta(spot.size);
        part->set_anchoredPosition(spot.at);
        part->transform()->set_localScale({spot.scale, spot.scale, 1});
      }
    if (ui::RectTransform* v = view.get()) LeaveRoomAtTheLeft(v, room.low ? kLowEventColumnRoom : kEventColumnRoom);
    // The strip keeps where it is scrolled to across; the scroll holds it
    // inside its ends.
    if (ui::RectTransform* s = strip.get()) {
      s->set_sizeDelta(room.low ? Vector2{LowStripWidth(), kLowStripHeight} : Vector2{kStripWidth, 560});
      s->set_anchoredPosition(
          {s->anchoredPosition().x, room.low ? room.height / 2 - kLowStripTop - kLowStripHeight / 2 : -40.0f});
    }
  }
};

// The streets' name keys, the map's order of the streets along the strip and
// the picture names, as the map's own tables give them.
constexpr const char* kNameKeys[kStreetButtonCount] = {
    "pastaStreet",     "pizzaStreet",     "texMexStreet", "bakerStreet",    "sandwichStreet",  "orientalStreet",
    "bbqStreet",       "breakfastStreet", "waffleStreet", "icecreamStreet", "bubbleteaStreet", "fishAndChipsStreet",
    "bratwurststreet", "tapasStreet",     "spaceStreet",  "ramenStreet",    "tacoStreet",      "tandoorStreet",
    "brazilStreet",    "popcornStreet",   "donutStreet",  "city22Street",   "city23Street",    "city24Street"};
constexpr int kMapOrder[kStreetButtonCount] = {0,  1,  6,  2,  3,  4,  5,  7,  8,  9,  10, 11,
                                               12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

LabelStyle Style(int size, bool bold = false, engine::Color color = palette::kText,
                 ui::TextAnchor align = ui::TextAnchor::MiddleCenter) {
  LabelStyle s;
  s.fontSize = size;
  s.style = bold ? ui::FontStyle::Bold : ui::FontStyle::Normal;
  s.color = color;
  s.align = align;
  return s;
}

// The tap target of a street: SelectCity reads the hierarchy above it.
ui::Image* TapTarget(const std::string& name, Transform* body, const std::string& sprite, Vector2 size, Vector2 at) {
  ui::Image* target = Picture(name, body, sprite, size, at);
  target->gameObject()->AddComponent<SelectCity>();
  return target;
}

StreetButtonView BuildStreetButton(int street, Transform* strip, Vector2 at, Vector2 lowAt, CityMapRoomFitter& fit) {
  StreetButtonView b;
  const std::string number = std::to_string(street + 1);
  ui::RectTransform* root = Node("City_" + number, strip, kCardSize, at);
  fit.Keep(root, {lowAt, kLowCardSize});
  b.root = root->gameObject();
  Transform* r = T(root);

  ui::Image* highlight = Panel("Highlight", r, {kCardSize.x + 16, kCardSize.y + 16}, {}, palette::kLink);
  fit.Keep(highlight, {{}, {kLowCardSize.x + 16, kLowCardSize.y + 16}});
  b.cityHighlight = highlight->gameObject();
  b.cityHighlight->SetActive(false);

  // The unlocked look.
  ui::RectTransform* unlocked = Fill("Unlocked", r);
  b.itemUnlocked = unlocked->gameObject();
  ui::Image* frame = Picture("Frame", T(unlocked), Numbered("Street_", street + 1), kCardSize, {});
  fit.Keep(frame, {{}, kLowCardSize});
  // A visual theme may bring its own card art.
  frame->gameObject()->AddComponent<Corvane::ThemesAB::SpriteHandlers::ThemeSpriteReplacer>();
  ui::RectTransform* body = Fill("Body", T(frame));
  ui::Text* name = LocalisedLabel("Name", T(body), kNameKeys[street], {190, 40}, {0, 92}, Style(22, true));
  fit.Keep(name, {{0, 72}});
  b.unlockedCityName = name->GetComponent<UiLocalize>();
  ui::Image* stats = Badge("Stats", T(body), {184, 70}, {0, -8});
  fit.Keep(stats, {{0, 10}});
  Picture("StarIcon", T(stats), "Icon_Star", {28, 28}, {-70, 16});
  b.allStarsAchievedText = Label("Stars", T(stats), {130, 30}, {14, 16}, Style(22, true));
  Picture("LevelIcon", T(stats), "Icon_Level", {28, 28}, {-70, -16});
  b.totalLevelsText = Label("Levels", T(stats), {130, 30}, {14, -16}, Style(22, true));
  ui::Image* play = TapTarget("Play_City" + number, T(body), "Button_Play", {150, 50}, {0, -86});
  fit.Keep(play, {{0, -64}});
  play->set_sprite(nullptr);
  play->set_color(palette::kGreen);
  LocalisedLabel("Label", T(play), "play", {140, 46}, {}, Style(24, true));
  b.playButton = play->gameObject();
  // The star-level mark over the card's top edge, while the street shows star levels.
  ui::Image* starMark = Panel("StarLevelMark", T(body), {164, 34}, {0, 118}, {0.07f, 0.08f, 0.12f, 0.92f});
  fit.Keep(starMark, {{0, 95}});
  Picture("Star", T(starMark), "Star_Won", {28, 28}, {-62, 0});
  LocalisedLabel("Label", T(starMark), "LR_ResultScreen_1", {120, 30}, {14, 0}, Style(20, true, palette::kLink));
  starMark->gameObject()->SetActive(false);
  auto* indicator = root->gameObject()->AddComponent<events::levelreplay::ui::StarLevelIndicator>();
  indicator->cityId = street;
  indicator->starLevelAnimObj = starMark->gameObject();

  // The locked look: background, grey veil, glow, padlock, name, for-sale banner.
  ui::RectTransform* locked = Fill("Locked", r);
  b.itemLocked = locked->gameObject();
  ui::RectTransform* glow = Node("Glow", T(locked), {kCardSize.x + 10, kCardSize.y + 10});
  fit.Keep(glow, {{}, {kLowCardSize.x + 10, kLowCardSize.y + 10}});
  glow->gameObject()->AddComponent<ui::Image>()->set_color({1.0f, 0.93f, 0.55f, 0.9f});
  b.glowButton = glow->gameObject();
  b.glowButtonAnimator = glow->gameObject()->AddComponent<engine::Animator>();
  b.glowButtonAnimator->set_enabled(false);
  b.glowButton->SetActive(false);
  // A street the game does not have yet shows as coming soon: a building
  // site under its caption, and the road-works sign takes the tap that
  // opens the map's coming-soon popup.
  const bool comingSoon = street > Global::totalCitiesImplemented;
  ui::Image* lockedFrame = Picture("Frame", T(locked), comingSoon ? kComingSoonSprite : "Street_Locked", kCardSize, {});
  fit.Keep(lockedFrame, {{}, kLowCardSize});
  b.lockedCityBG = lockedFrame;
  ui::RectTransform* lockedBody = Fill("Body", T(lockedFrame));
  ui::Image* veil = Panel("GreyShadow", T(lockedBody), kCardSize, {}, {0.25f, 0.25f, 0.28f, 0.55f});
  fit.Keep(veil, {{}, kLowCardSize});
  b.greyShadow = veil->gameObject();
  b.greyShadow->SetActive(!comingSoon);
  ui::Text* lockedName = LocalisedLabel("Name", T(lockedBody), comingSoon ? kComingSoonKey : kNameKeys[street],
                                        {190, 40}, {0, 92}, Style(22, true));
  fit.Keep(lockedName, {{0, 72}});
  b.lockedCityName = lockedName->GetComponent<UiLocalize>();
  b.lockImage = TapTarget("Lock_City" + number, T(lockedBody), comingSoon ? "Sign_RoadWorks" : "Lock_Grey", {96, 96},
                          {0, comingSoon ? 16.0f : 4.0f});
  // Between the name and the for-sale banner on the shorter card.
  fit.Keep(b.lockImage, {{0, 8}, {72, 72}});
  ui::Image* forSale = Panel("ForSale", T(lockedBody), {184, 44}, {0, -84}, palette::kOrange);
  fit.Keep(forSale, {{0, -66}});
  // The banner of a street on sale reads as the card's button: a tap on it
  // opens the street's purchase as the padlock's does, where it went unanswered.
  forSale->gameObject()->AddComponent<SelectCity>();
  b.truckForSaleText = forSale->gameObject();
  ui::Text* forSaleText = Label("ForSaleText", T(forSale), {176, 40}, {}, Style(22, true));
  b.forsaleText = forSaleText->gameObject();
  b.forsaleText->SetActive(false);
  b.truckForSaleText->SetActive(false);

  // The carnival's badge on the card's top-right corner above its name, as
  // the league's trophy stands on the other corner: lower down it covered
  // the name's last letters.
  ui::Image* badge = Picture("ChallengeBadge", r, "Badge_Carnival", {44, 44}, {92, 132});
  fit.Keep(badge, {{92, 110}});
  b.challangeImage = badge->gameObject();
  b.challangeImage->SetActive(false);

  // Street 0 is always open; every other street starts locked until the map says otherwise.
  const bool open = street == 0;
  b.itemLocked->SetActive(!open);
  b.itemUnlocked->SetActive(open);
  b.coloredSprite = engine::Sprites::Get(Numbered("Street_", street + 1));
  return b;
}

void BuildMap(CityMapView& v, Transform* root, CityMapRoomFitter& fit) {
  ui::RectTransform* parent = Fill("CityMapParent", root);
  v.cityMapParent = parent->gameObject();
  ui::RectTransform* screen = Fill("CityMapScreen", T(parent));
  v.cityMapScreen = screen->gameObject();
  screen->gameObject()->AddComponent<ui::Image>()->set_color({0.45f, 0.72f, 0.52f, 1});

  // The strip stands in its view, which cuts it at the column's edge: a
  // card scrolled past it, or left there where the map entered at a later
  // street, stood under the event icons.
  ui::RectTransform* view = Fill("StreetView", T(screen));
  LeaveRoomAtTheLeft(view, kEventColumnRoom);
  view->gameObject()->AddComponent<ui::RectMask2D>();
  fit.view = view;
  ui::RectTransform* strip = Node("StreetGrid", T(view), {kStripWidth, 560}, {800, -40});
  v.gridPos = strip;
  fit.strip = strip;
  // The road the streets sit along.
  ui::Image* road = Panel("Road", T(strip), {kStripWidth, 30}, {0, -10}, {0.35f, 0.33f, 0.31f, 1});
  fit.Keep(road, {{0, kLowRoadY}, {LowStripWidth(), 30}});
  auto* scroll = screen->gameObject()->AddComponent<ui::ScrollRect>();
  scroll->content = strip;
  scroll->viewport = view;
  scroll->vertical = false;
  // Held inside the strip's ends: a window made wider than the strip's entry
  // place allows moves it in at once, with no spring that carries on
  // scrolling the player's street away after the resize.
  scroll->movementType = ui::ScrollRect::MovementType::Clamped;
  scroll->scrollSensitivity = 160;  // units per wheel notch
  // The map is the strip's viewport: the streets past the window's edges are
  // scrolled away, not cut.
  screen->gameObject()->AddComponent<ui::RectMask2D>();
  screen->gameObject()->AddComponent<ScrollPlaceKeeper>()->scroll = scroll;

  v.streets.resize(kStreetButtonCount);
  const float column = kStripWidth / kStripColumns;
  for (int place = 0; place < kStreetButtonCount; ++place) {
    const int street = kMapOrder[place];
    const float x = -kStripWidth / 2 + column * (static_cast<float>(place / 2) + 0.5f);
    const float y = place % 2 == 0 ? 130.0f : -150.0f;
    const float lowX = -LowStripWidth() / 2 + kLowStripStart + kLowColumn * (static_cast<float>(place) + 0.5f);
    v.streets[static_cast<size_t>(street)] = BuildStreetButton(street, T(strip), {x, y}, {lowX, kLowCardY}, fit);
  }
  v.cityAvailableLockImage = engine::Sprites::Get("Lock_ForSale");

  // Streets whose art is not out yet show a notice in place of their button:
  // the coming-soon street's building site and caption.
  auto comingSoon = [&](int street) {
    Transform* card = T(v.streets[static_cast<size_t>(street)].root);
    ui::Image* notice = Picture("ComingSoon", card, kComingSoonSprite, kCardSize, {});
    fit.Keep(notice, {{}, kLowCardSize});
    fit.Keep(LocalisedLabel("Text", T(notice), kComingSoonKey, {190, 40}, {0, 92}, Style(22, true)), {{0, 72}});
    notice->gameObject()->SetActive(false);
    return notice->gameObject();
  };
  v.ramenComingSoonObject = comingSoon(15);
  v.tacoComingSoonObject = comingSoon(16);

  // Above the card's name, by its top edge, between the league's trophy and
  // the carnival's badge: lower down it covered the name.
  ui::Image* discount = Picture("DiscountTag", T(v.streets[6].root), "Tag_Discount", {90, 44}, {0, 136});
  fit.Keep(discount, {{0, 114}});
  v.forSaleDiscountTag = discount->gameObject();
  v.forSaleDiscountTag->SetActive(false);

  for (int street = 0; street < kStreetButtonCount; ++street) {
    v.statScreenIngredient1.push_back(engine::Sprites::Get(Numbered("Ingredient_A", street + 1)));
    v.statScreenIngredient2.push_back(engine::Sprites::Get(Numbered("Ingredient_B", street + 1)));
  }
  v.cityMapParent->SetActive(false);
}

// The small buttons just above the streets' top row (its top 208 units above
// the centre), placed from the centre so that on a wide screen they sit
// between the experience bar and the counters and on a tall one under them.
void BuildMapButtons(CityMapView& v, CityMapRoomFitter& fit) {
  CityMapButtonsView& b = v.buttons;
  Transform* screen = T(v.cityMapScreen);
  constexpr Vector2 kSize{76, 76};
  auto at = [](int slot) { return Vector2{-202.0f + 88.0f * static_cast<float>(slot), 290.0f}; };
  // In a row from the bottom-left corner under the low layout's road.
  auto lowAt = [](int slot) {
    return MapSpot{{12.0f + 68.0f * static_cast<float>(slot), 6}, {}, Vector2{0, 0}, kLowButtonScale};
  };
  b.settings = PictureButton("MapSettingsButton", screen, "Icon_Settings", kSize, at(0));
  b.customAchievements = PictureButton("MapAchievementsButton", screen, "Icon_Trophy", kSize, at(1));
  b.career = PictureButton("MapCareerButton", screen, "Icon_FB", kSize, at(2));
  ui::RectTransform* services = Node("GameServices", screen, kSize, at(3));
  fit.Keep(ui::RectTransform::Of(b.settings->gameObject()), lowAt(0));
  fit.Keep(ui::RectTransform::Of(b.customAchievements->gameObject()), lowAt(1));
  fit.Keep(ui::RectTransform::Of(b.career->gameObject()), lowAt(2));
  fit.Keep(services, lowAt(3));
  b.gameServicesLogin = PictureButton("GpsLoginButton", T(services), "Icon_GooglePlayGames", kSize, {});
  b.gameServicesList = PictureButton("GpsAchievementsButton", T(services), "GooglePlayIcon", kSize, {});
  auto* handler = services->gameObject()->AddComponent<achievements::GooglePlayAchievementButtonHandler>();
  services->gameObject()->AddComponent<achievements::GooglePlayPCOptions>();
  handler->gpsLoginBtn = b.gameServicesLogin->gameObject();
  handler->achievementBtn = Hidden(b.gameServicesList->gameObject());
}

// --- The second map and the arrows between the maps ---------------------------------------------------------------

// The truck's two poses: standing by the arrow, and driving off the map
// while "TruckExit" is set.
std::shared_ptr<engine::AnimatorController> TruckController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "MapTruck";
  engine::AnimatorControllerParameter exit;
  exit.name = "TruckExit";
  exit.type = engine::AnimatorControllerParameterType::Bool;
  controller->parameters.push_back(exit);
  engine::AnimatorControllerLayer layer;
  for (const char* pose : {"Idle", "Exit"}) {
    engine::AnimatorState state;
    state.name = pose;
    state.clip.name = pose;
    state.clip.length = 1.0f;
    state.clip.loop = true;
    layer.states.push_back(state);
  }
  engine::AnimatorTransition drive;
  drive.from = "Idle";
  drive.to = "Exit";
  drive.conditions.push_back({engine::AnimatorConditionMode::If, "TruckExit", 0.0f});
  layer.transitions.push_back(drive);
  controller->layers.push_back(layer);
  return controller;
}

// An arrow on a map with the truck beside it; a tap crosses to `toMap`.
struct ArrowPlace {
  Vector2 size;
  Vector2 at;
  Vector2 truckAt;
  Vector2 anchor;
};
MapArrowView BuildMapArrow(const std::string& name, Transform* map, const std::string& sprite, int toMap,
                           const ArrowPlace& place, GameObject* obstruct) {
  MapArrowView a;
  a.toMap = toMap;
  ui::Image* truck =
      Picture(name + "Truck", map, "Truck", {place.size.y * 1.6f, place.size.y}, place.truckAt, place.anchor);
  truck->set_raycastTarget(false);
  truck->gameObject()->AddComponent<Corvane::ThemesAB::SpriteHandlers::ThemeSpriteReplacer>();
  a.truck = truck->gameObject()->AddComponent<engine::Animator>();
  a.truck->set_runtimeAnimatorController(TruckController());
  a.arrow = PictureButton(name, map, sprite, place.size, place.at, place.anchor);
  a.unit = a.arrow->gameObject()->AddComponent<Corvane::Tarvello::NewMapExpansion::Ui::NewMapUnit>();
  a.unit->truckAnim = a.truck;
  a.unit->ObstructCanvas = obstruct;
  a.arrow->onClick.AddPersistentListener(a.unit, &Corvane::Tarvello::NewMapExpansion::Ui::NewMapUnit::OnClickMoveToMap,
                                         toMap);
  return a;
}

// The arrow to the new map where the first map's road ends, between the two
// rows of streets (the strip's last screen, by the balloon), the truck on the
// road before it; the arrow back at the new map's left edge, below the side
// HUD's left column.
void BuildNewMap(CityMapView& v, Transform* root, CityMapRoomFitter& fit) {
  NewMapView& n = v.newMap;
  ui::CanvasScaler* scaler = nullptr;
  ui::Canvas* obstruct = RootCanvas("Canvas_MapCrossing", kMapCrossingSortingOrder, &scaler);
  v.canvasScalers.push_back(scaler);
  // Clear, and it takes every tap while the truck drives.
  Fill("Blocker", T(obstruct))->gameObject()->AddComponent<ui::Image>()->set_color(palette::kClear);
  n.obstructCanvas = obstruct->gameObject();
  n.obstructCanvas->SetActive(false);

  ui::RectTransform* parent = Fill("NewMapParent", root);
  n.parent = parent->gameObject();
  auto islands = Corvane::Tarvello::NewMapExpansion::Ui::NewMapIslandsView::Build(T(parent), root->gameObject());
  n.screen = islands.root.get();
  for (const auto& image : islands.islands) n.islands.push_back(image.get());
  for (const auto& image : islands.sites) n.sites.push_back(image.get());
  n.loader = islands.loader.get();

  Transform* road = v.gridPos ? T(v.gridPos) : T(v.cityMapScreen);
  n.toNewMap = BuildMapArrow("NewMapArrow", road, "Icon_ArrowRight", 1,
                             {{40, 40}, {1300, -10}, {1220, -10}, {0.5f, 0.5f}}, n.obstructCanvas);
  // At the low layout's road's end likewise.
  fit.Keep(ui::RectTransform::Of(n.toNewMap.arrow->gameObject()), {{LowStripWidth() / 2 - 140, kLowRoadY}});
  fit.Keep(ui::RectTransform::Of(n.toNewMap.truck->gameObject()), {{LowStripWidth() / 2 - 220, kLowRoadY}});
  n.toFirstMap = BuildMapArrow("FirstMapArrow", T(n.screen), "Icon_ArrowLeft", 0,
                               {{68, 80}, {24, -250}, {110, -250}, {0, 0.5f}}, n.obstructCanvas);
  // The low room's lower edge is 228 units under its middle at 700x320.
  fit.Keep(ui::RectTransform::Of(n.toFirstMap.arrow->gameObject()), {{24, -150}});
  fit.Keep(ui::RectTransform::Of(n.toFirstMap.truck->gameObject()), {{110, -150}});
  n.parent->SetActive(false);
}

// A row of an icon and an amount, the amount's parent being the row.
ui::Text* PriceRow(const std::string& name, Transform* panel, const std::string& icon, Vector2 at) {
  ui::RectTransform* row = Node(name, panel, {220, 56}, at);
  Picture("Icon", T(row), icon, {48, 48}, {-70, 0});
  return Label("Amount", T(row), {140, 50}, {30, 0}, Style(32, true, palette::kText, ui::TextAnchor::MiddleLeft));
}

void BuildLockedPopup(CityMapView& v, Transform* root) {
  LockedStreetPopupView& p = v.lockedPopup;
  p.parent = Fill("CityLockedPopUpParent", root)->gameObject();
  Popup popup = MakePopup("CityLockedPopUp", T(p.parent), {860, 580});
  p.cityLockedPopUp = popup.root;
  p.cityLockedPopUp->SetActive(true);
  Transform* panel = T(popup.panel);
  p.cityName = Label("CityName", panel, {780, 60}, {0, 245}, Style(40, true));
  p.cityInfo1 = Label("CityInfo", panel, {760, 80}, {0, 180}, Style(24));
  for (int street = 0; street < kStreetButtonCount; ++street) {
    ui::Image* ingredient = Picture(Numbered("Ingredient_", street + 1), panel, Numbered("Ingredient_A", street + 1),
                                    {150, 150}, {-200, 50});
    ingredient->gameObject()->SetActive(false);
    p.bGIngredientImages.push_back(ingredient->gameObject());
    ui::Image* dish =
        Picture(Numbered("Dish_", street + 1), panel, Numbered("Dish_", street + 1), {190, 150}, {10, 50});
    dish->gameObject()->SetActive(false);
    p.dishImages.push_back(dish->gameObject());
  }
  p.coinsForUnlock = PriceRow("CoinRow", panel, "Icon_Coin", {250, 80});
  p.gemsForUnlock = PriceRow("GemRow", panel, "Icon_Gem", {250, 20});
  p.unlockInfoText = Label("UnlockInfo", panel, {760, 70}, {0, -60}, Style(24, false, palette::kLink));
  p.downloadingText = Label("DownloadingText", panel, {760, 36}, {0, -120}, Style(20));
  ui::Text* caption = LocalisedLabel("UnlockCaption", panel, "unlockWithCoinsAndGems", {760, 30}, {0, -160}, Style(20));
  p.unlockTextRef = caption->GetComponent<UiLocalize>();

  ui::Button* green = TextButton("UnlockButton", panel, "unlock", {280, 76}, {0, -225}, palette::kGreen, 32);
  p.unlockGreen = green->gameObject();
  ui::Image* grey = Panel("UnlockButtonGrey", panel, {280, 76}, {0, -225}, palette::kGrey);
  LocalisedLabel("Label", T(grey), "unlock", {264, 76}, {}, Style(32, true));
  p.unlockGray = grey->gameObject();
  p.unlockGray->SetActive(false);
  ui::Button* cont = TextButton("ContinueButton", panel, "play", {280, 76}, {0, -225}, palette::kGreen, 32);
  p.continueGreen = cont->gameObject();
  p.continueGreen->SetActive(false);
  p.closeBtn = CloseCross(popup.panel)->gameObject();
  ui::Button* second = TextButton("LaterButton", panel, "later", {180, 56}, {-300, -225}, palette::kGrey, 24);
  p.secondCloseBtn = second->gameObject();
  p.secondCloseBtn->SetActive(false);

  ui::Image* discount = Panel("DiscountTimer", panel, {300, 110}, {-250, -215}, palette::kOrange);
  p.discountTimerObject = discount->gameObject();
  p.discountTimer = Label("Timer", T(discount), {280, 36}, {0, 30}, Style(24, true));
  p.discountCoinAmount = Label("HalfCoins", T(discount), {130, 36}, {-70, -20}, Style(22, true));
  p.discountGemAmount = Label("HalfGems", T(discount), {130, 36}, {70, -20}, Style(22, true));
  p.discountTimerObject->SetActive(false);
  p.cityLockedPopUp->SetActive(false);
  p.parent->SetActive(false);
}

void BuildNotImplementedPopup(CityMapView& v, Transform* root) {
  GameObject* parent = Fill("CityNotUnlockedPopUpParent", root)->gameObject();
  Popup popup = MakePopup("CityNotUnlockedPopUp", T(parent), {640, 360});
  LocalisedLabel("Title", T(popup.panel), "comingSoon", {600, 60}, {0, 110}, Style(40, true));
  LocalisedLabel("Text", T(popup.panel), "underConstruction", {580, 120}, {0, 0}, Style(26));
  v.cityNotUnlockedPopUp = popup.root;
  v.cityNotUnlockedCloseButton = CloseCross(popup.panel);
  parent->SetActive(false);
}

void BuildDownloadPopup(CityMapView& v, Transform* root) {
  DownloadPopupView& d = v.downloadPopup;
  d.parent = Fill("DownloadCityPopupParent", root)->gameObject();
  Popup popup = MakePopup("DownloadCityPopup", T(d.parent), {720, 420});
  d.downloadCityPopup = popup.root;
  Transform* panel = T(popup.panel);
  d.downloadPopupHeader = Label("Header", panel, {660, 56}, {0, 160}, Style(36, true));
  d.newWorldUnlockObj =
      LocalisedLabel("NewWorld", panel, "newWorldUnlocked", {660, 40}, {0, 100}, Style(24))->gameObject();
  d.locationUnlockObj =
      LocalisedLabel("NewLocation", panel, "newLocationUnlocked", {660, 40}, {0, 100}, Style(24))->gameObject();
  d.newWorldUnlockObj->SetActive(false);
  ui::RectTransform* online = Node("WithInternet", panel, {660, 200}, {0, -30});
  d.internetDownloadCityPopup = online->gameObject();
  LocalisedLabel("Text", T(online), "downloadingContent", {640, 40}, {0, 50}, Style(26));
  ui::Image* track = Panel("ProgressTrack", T(online), {560, 36}, {0, -10}, palette::kTrack);
  d.progressBar = Panel("ProgressBar", T(track), {560, 36}, {}, palette::kGreen);
  d.progressBar->set_type(ui::Image::Type::Filled);
  d.progressBar->set_fillMethod(ui::Image::FillMethod::Horizontal);
  d.progressBar->set_fillAmount(0);
  d.progressText = Label("ProgressText", T(online), {560, 36}, {0, -60}, Style(22));
  d.internetDownloadCityPopup->SetActive(false);
  ui::RectTransform* offline = Node("NoInternet", panel, {660, 200}, {0, -30});
  d.noInternetDownloadCityPopup = offline->gameObject();
  Picture("Picture", T(offline), "No_Net", {110, 110}, {0, 40});
  LocalisedLabel("Text", T(offline), "downloadNeedsInternet", {640, 70}, {0, -60}, Style(24));
  d.noInternetDownloadCityPopup->SetActive(false);
  d.closeButton = CloseCross(popup.panel);
  d.parent->SetActive(false);
}

// The stat screen's least scale: its smallest texts (the bars' labels, 18
// units) at 12 pixels. Its three panels side by side take the desktop's
// room; a window that has less at that scale gets them in rows, the levels
// and the bonus with the play button first, and the screen scrolls (a
// phone's short landscape too, where drawing the desktop's 720 units whole
// put the bars' texts at 8 pixels).
constexpr float kStatSmallestFactor = 0.75f;
constexpr Vector2 kStatDesktopRoom{1260, 700};
constexpr float kStatPanelHeight = 520;
constexpr float kStatHeadingBand = 100;
constexpr float kStatGap = 20;

// Lays the stat screen out for the room its canvas has.
// Its room is the window's room in its canvas's units.
class StatRoomFitter : public viewkit::RoomFitter<Vector2> {
  TRV_COMPONENT(StatRoomFitter, "Tarvello.CityMap.StatRoomFitter")
 public:
  engine::Ref<ui::RectTransform> screen, heading, challenge;
  engine::Ref<ui::ScrollRect> scroll;
  // In the order the rows take them, with where the desktop has them.
  std::vector<engine::Ref<ui::RectTransform>> panels;
  std::vector<Vector2> desktopAt;
  // The bonus panel's rows, which it stacks as they show.
  engine::Ref<ui::VerticalLayoutGroup> bonusRows;

 protected:
  std::optional<Vector2> Measure(ui::CanvasScaler& s) override {
    if (!screen) return std::nullopt;
    return viewkit::RoomInUnits(s);
  }
  void LayOut(const Vector2& units) override {
    ui::RectTransform* sheet = screen.get();
    const bool rows = units.x < kStatDesktopRoom.x || units.y < kStatDesktopRoom.y;
    if (!rows) {
      sheet->set_anchorMin({0, 0});
      sheet->set_anchorMax({1, 1});
      sheet->set_pivot({0.5f, 0.5f});
      sheet->set_sizeDelta({0, 0});
      sheet->set_anchoredPosition({0, 0});
      // Side by side on one foot: the bonus panel, as high as what it shows,
      // keeps its play button where the desktop has it.
      for (size_t i = 0; i < panels.size() && i < desktopAt.size(); ++i)
        if (panels[i]) Place(panels[i].get(), 0, {desktopAt[i].x, desktopAt[i].y - kStatPanelHeight / 2});
      if (bonusRows) bonusRows->set_reverseArrangement(false);
      Top(800, 300, 290);
      if (scroll) scroll->set_enabled(false);
      return;
    }
    // The panels in rows as wide as the window holds, from the top.
    const float room = units.x - 2 * kStatGap;
    std::vector<std::vector<size_t>> lines(1);
    float width = 0;
    for (size_t i = 0; i < panels.size(); ++i) {
      if (!panels[i]) continue;
      const float w = panels[i]->sizeDelta().x;
      if (!lines.back().empty() && width + kStatGap + w > room) {
        lines.emplace_back();
        width = 0;
      }
      width += (lines.back().empty() ? 0 : kStatGap) + w;
      lines.back().push_back(i);
    }
    const float height = std::max(
        units.y, kStatHeadingBand + static_cast<float>(lines.size()) * (kStatPanelHeight + kStatGap) + kStatGap);
    sheet->set_anchorMin({0, 1});
    sheet->set_anchorMax({1, 1});
    sheet->set_pivot({0.5f, 1});
    sheet->set_sizeDelta({0, height});
    sheet->set_anchoredPosition({0, 0});
    float top = height / 2 - kStatHeadingBand;
    for (const std::vector<size_t>& line : lines) {
      float lineWidth = -kStatGap;
      for (size_t i : line) lineWidth += panels[i]->sizeDelta().x + kStatGap;
      float left = -lineWidth / 2;
      for (size_t i : line) {
        const float w = panels[i]->sizeDelta().x;
        Place(panels[i].get(), 1, {left + w / 2, top});
        left += w + kStatGap;
      }
      top -= kStatPanelHeight + kStatGap;
    }
    // A window lower than the first row shows the bonus panel's play button
    // first, at the panel's top.
    if (bonusRows) bonusRows->set_reverseArrangement(units.y < kStatHeadingBand + kStatPanelHeight);
    // Clear of the close cross in the corner.
    Top(std::min(800.0f, units.x - 200), height / 2 - 50, height / 2 - 60);
    if (scroll) scroll->set_enabled(height > units.y + 0.5f);
  }

 private:
  // A panel pivoted at the middle of its foot (0) or its top (1), there.
  static void Place(ui::RectTransform* panel, float pivotY, Vector2 at) {
    panel->set_pivot({0.5f, pivotY});
    panel->set_anchoredPosition(at);
  }
  // The street's name and the challenge panel over it.
  void Top(float headingWidth, float headingY, float challengeY) {
    if (ui::RectTransform* h = heading.get()) {
      h->set_sizeDelta({headingWidth, h->sizeDelta().y});
      h->set_anchoredPosition({0, headingY});
    }
    if (ui::RectTransform* c = challenge.get()) {
      c->set_sizeDelta({std::min(800.0f, laidOut()->x - 20), c->sizeDelta().y});
      c->set_anchoredPosition({0, challengeY});
    }
  }
};

// A labelled bar.
BarView MakeBar(const std::string& name, Transform* parent, const std::string& labelKey, float y, float width,
                engine::Color color) {
  BarView b;
  ui::RectTransform* row = Node(name, parent, {width + 200, 36}, {0, y});
  LocalisedLabel("Label", T(row), labelKey, {190, 34}, {-(width / 2) - 4, 0},
                 Style(18, false, palette::kText, ui::TextAnchor::MiddleRight));
  ui::Image* track = Panel("Track", T(row), {width, 22}, {96, 0}, palette::kTrack);
  b.bar = Panel("Fill", T(track), {width, 22}, {}, color);
  b.bar->set_type(ui::Image::Type::Filled);
  b.bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
  b.bar->set_fillAmount(0);
  // The value a little taller than its track, at the size of the label
  // beside it nearly.
  b.text = Label("Value", T(track), {width, 28}, {}, Style(20, true));
  return b;
}

void BuildStatScreen(CityMapView& v, Transform* root) {
  StatScreenView& s = v.statScreen;
  s.parent = Fill("StatScreenParent", root)->gameObject();
  ui::RectTransform* screen = Fill("StatScreen", T(s.parent));
  s.statScreen = screen->gameObject();
  screen->gameObject()->AddComponent<ui::Image>()->set_color({0.16f, 0.20f, 0.30f, 1});
  Transform* t = T(screen);
  s.statsScreenHeading = Label("Heading", t, {800, 64}, {0, 300}, Style(44, true));
  s.closeButton = PictureButton("CloseButton", t, "Close_X", {64, 64}, {-24, -24}, {1, 1});

  // Left: the street's ingredients and its levels by stars.
  ui::Image* left = Panel("Levels", t, {380, 520}, {-420, -40}, palette::kPanel);
  Transform* l = T(left);
  s.ingredientImage1 = Picture("Ingredient1", l, "Ingredient_A01", {120, 120}, {-70, 170});
  s.ingredientImage2 = Picture("Ingredient2", l, "Ingredient_B01", {120, 120}, {70, 170});
  LocalisedLabel("LevelsTitle", l, "levelsCompleted", {340, 36}, {0, 85}, Style(22));
  s.levelCompletedText = Label("LevelsCompleted", l, {340, 50}, {0, 48}, Style(36, true, palette::kLink));
  const char* starKeys[] = {"threeStars", "twoStars", "oneStar", "noStars"};
  for (int i = 0; i < 4; ++i)
    s.stars.push_back(
        MakeBar("Stars" + std::to_string(3 - i), l, starKeys[i], -20.0f - 50.0f * i, 150, palette::kLink));

  // Middle: the ten progress bars.
  ui::Image* middle = Panel("Progress", t, {440, 520}, {0, -40}, palette::kPanel);
  Transform* m = T(middle);
  const char* progressKeys[] = {"foodUpgrade", "priceIncrease", "timeDecrease", "exteriorUpgrade", "extraCustomers",
                                "waitTime",    "tipTime",       "tipAmount",    "missions",        "achievements"};
  // The prices row reads as the others do, by its word alone: a picture of
  // the street's first ingredient beside "Prices" read as a stray pasta.
  for (int i = 0; i < 10; ++i)
    s.progress.push_back(
        MakeBar(std::string("Bar_") + progressKeys[i], m, progressKeys[i], 215.0f - 47.0f * i, 200, palette::kGreen));

  // Right: the daily location bonus, its claim or countdown, the upgrade
  // buttons and the play button, one under the other as they show: the
  // panel is as high as its shown rows, where it stood as an empty box above
  // Play while the bonus and the upgrade buttons were hidden.
  ui::Image* right = Panel("Bonus", t, {340, 520}, {400, -40}, palette::kPanel);
  Transform* b = T(right);
  // The bonus's title, its help button and its amount under one parent, the
  // amount's: the screen hides that parent while no bonus is paid out, and
  // the title and help went on showing over an empty row.
  ui::RectTransform* bonus = Node("DailyBonus", b, {300, 96}, {0, 202});
  // Left of the help button at the panel's top right.
  LocalisedLabel("BonusTitle", T(bonus), "dailyLocationBonus", {240, 40}, {-20, 23}, Style(24, true));
  Picture("CoinIcon", T(bonus), "Icon_Coin", {40, 40}, {-60, -22});
  s.dailyBonusAmountText = Label("Amount", T(bonus), {140, 46}, {30, -22}, Style(30, true));
  s.helpButtons.push_back(PictureButton("HelpButton", T(bonus), "Icon_Help", {40, 40}, {140, 23}));
  ui::Button* claim = TextButton("ClaimButton", b, "claim", {220, 60}, {0, 120}, palette::kOrange, 28);
  s.dailyBonusClaimButton = claim->gameObject();
  s.dailyBonusClaimButton->SetActive(false);
  s.dailyBonusTimer = Label("Timer", b, {260, 36}, {0, 135}, Style(24, true));
  s.dailyBonusTimerProgressBarBG = Panel("TimerTrack", b, {260, 24}, {0, 100}, palette::kTrack);
  s.dailyBonusTimerProgressBar = Panel("TimerFill", T(s.dailyBonusTimerProgressBarBG), {260, 24}, {}, palette::kOrange);
  s.dailyBonusTimerProgressBar->set_type(ui::Image::Type::Filled);
  s.dailyBonusTimerProgressBar->set_fillMethod(ui::Image::FillMethod::Horizontal);
  s.dailyBonusTimerProgressBar->set_fillAmount(0);
  // The countdown shows from the first claim on.
  s.dailyBonusTimer->gameObject()->SetActive(false);
  s.dailyBonusTimerProgressBarBG->gameObject()->SetActive(false);

  auto upgradeButton = [&](const std::string& name, const std::string& key, float y, GameObject** indicator,
                           engine::Animator** animator) {
    ui::Button* button = TextButton(name, b, key, {280, 64}, {0, y}, palette::kBlue, 24);
    *animator = button->gameObject()->AddComponent<engine::Animator>();
    (*animator)->set_enabled(false);
    ui::Image* mark = Picture("Indicator", T(button), "Icon_Alert", {34, 34}, {130, 26});
    *indicator = mark->gameObject();
    (*indicator)->SetActive(false);
    s.upgradeButtons.push_back(button->gameObject());
  };
  upgradeButton("KitchenUpgradeButton", "kitchenUpgrades", 20, &s.foodUpgradeIndicator, &s.foodUpgradeButtonAnimator);
  upgradeButton("ExteriorUpgradeButton", "exteriorUpgrades", -60, &s.exteriorUpgradeIndicator,
                &s.exteriorUpgradeButtonAnimator);
  s.playButton = TextButton("StatPlayButton", b, "play", {280, 90}, {0, -190}, palette::kGreen, 40);
  // Play 25 units over the panel's foot, where it stood on the desktop.
  auto* rows = right->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
  rows->set_padding({0, 0, 24, 25});
  rows->set_spacing(16);
  rows->set_childAlignment(ui::TextAnchor::UpperCenter);
  rows->set_childControlWidth(false);
  rows->set_childControlHeight(false);
  rows->set_childForceExpandWidth(false);
  rows->set_childForceExpandHeight(false);
  auto* fit = right->gameObject()->AddComponent<ui::ContentSizeFitter>();
  fit->set_verticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);

  // The challenge panel over the street's name (hidden).
  ui::Image* challenge = Panel("ChallengePanel", t, {800, 90}, {0, 290}, palette::kOrange);
  s.challangestatScreen = challenge->gameObject();
  Transform* c = T(challenge);
  s.CarnivalSprite = engine::Sprites::Get("Header_Carnival");
  s.CarnivalHeaderImage = Picture("Header", c, "Header_Carnival", {110, 80}, {-340, 0});
  s.CarnivalHeadingText = Label("Heading", c, {260, 40}, {-150, 18}, Style(26, true));
  s.chalangeText = Label("Challenge", c, {260, 30}, {-150, -22}, Style(20));
  s.carnivalText = Label("Carnival", c, {200, 30}, {60, 22}, Style(20));
  s.coinReward = Label("CoinReward", c, {120, 30}, {220, 18}, Style(22, true));
  s.gemReward = Label("GemReward", c, {80, 30}, {330, 18}, Style(22, true));
  s.completeLevelstext = Label("CompleteLevels", c, {120, 30}, {14.5f, 42}, Style(20, true));
  s.challangeStarImg = engine::Sprites::Get("Star");
  s.challangeStarImgGrey = engine::Sprites::Get("Star_Grey");
  for (int i = 0; i < 15; ++i)
    s.challangeStatRoadImg.push_back(
        Picture("Road_" + std::to_string(i + 1), c, "Star_Grey", {22, 22}, {40.0f + 22.0f * i, -24}));
  s.challangestatScreen->SetActive(false);

  // The help popup, over the screen where it scrolls.
  Popup help = MakePopup("LevelRewardPopUp", T(s.parent), {600, 300});
  s.levelRewardPopUp = help.root;
  s.infoText = Label("InfoText", T(help.panel), {540, 200}, {0, 0}, Style(26));
  s.helpCloseButton = CloseCross(help.panel);

  // The screen scrolls where its panels stand in rows taller than the window.
  auto* scroll = s.parent->AddComponent<ui::ScrollRect>();
  scroll->content = screen;
  scroll->viewport = ui::RectTransform::Of(s.parent);
  scroll->horizontal = false;
  scroll->vertical = true;
  scroll->movementType = ui::ScrollRect::MovementType::Clamped;
  scroll->scrollSensitivity = 160;
  scroll->set_enabled(false);
  s.parent->AddComponent<ui::RectMask2D>();
  auto* fitter = T(s.canvas)->gameObject()->AddComponent<StatRoomFitter>();
  fitter->screen = screen;
  fitter->heading = s.statsScreenHeading->rectTransform();
  fitter->challenge = challenge->rectTransform();
  fitter->scroll = scroll;
  fitter->bonusRows = rows;
  for (ui::Image* panel : {left, right, middle}) {
    fitter->panels.emplace_back(panel->rectTransform());
    fitter->desktopAt.push_back(panel->rectTransform()->anchoredPosition());
  }

  s.statScreen->SetActive(false);
  s.parent->SetActive(false);
}

void BuildEarlyUnlock(CityMapView& v, Transform* mapRoot, Transform* root, CityMapRoomFitter& fit) {
  EarlyUnlockView& e = v.earlyUnlock;
  // From the map's left edge, which a narrower window brings in.
  ui::Button* icon =
      TextButton("EarlyUnlockIcon", mapRoot, "brazilStreet", {220, 90}, {30, 250}, palette::kOrange, 24, {0, 0.5f});
  e.icon = icon->gameObject();
  // Right of the small buttons in the low layout's bottom-left corner.
  fit.Keep(ui::RectTransform::Of(e.icon), {{12 + 68 * 4 + 8, 6}, {}, Vector2{0, 0}, kLowButtonScale});
  e.iconTimer = Label("Timer", T(icon), {200, 30}, {0, -30}, Style(20, true));
  e.icon->SetActive(false);

  e.parent = Fill("EarlyUnlockParent", root)->gameObject();
  Popup popup = MakePopup("EarlyUnlock_UI", T(e.parent), {820, 520});
  e.popup = popup.root;
  Transform* panel = T(popup.panel);
  LocalisedLabel("Title", panel, "brazilStreet", {760, 60}, {0, 210}, Style(40, true));
  LocalisedLabel("Text", panel, "newStreetUnlocked", {760, 70}, {0, 140}, Style(24));
  Picture("Dish", panel, "Dish_19", {190, 150}, {-220, 20});
  e.popupTimer = Label("Timer", panel, {300, 40}, {-220, -80}, Style(26, true, palette::kLink));
  e.totalCoinsReq = PriceRow("CoinRow", panel, "Icon_Coin", {200, 60});
  e.totalGemsReq = PriceRow("GemRow", panel, "Icon_Gem", {200, 0});
  e.coinsButton = TextButton("CoinsButton", panel, "unlock", {260, 72}, {200, -90}, palette::kGreen, 28);
  e.buyButton = TextButton("BuyButton", panel, "unlock", {260, 72}, {0, -190}, palette::kBlue, 28);
  e.iapAmountText = Label("Price", T(e.buyButton), {240, 30}, {0, -50}, Style(24, true));
  e.closeButton = CloseCross(popup.panel);

  Popup confirm = MakePopup("PurchaseConformation_UI", T(e.popup), {640, 340});
  e.confirmation = confirm.root;
  e.confirmationText = Label("Text", T(confirm.panel), {580, 140}, {0, 50}, Style(26));
  e.confirmButton = TextButton("Confirm", T(confirm.panel), "yes", {220, 70}, {0, -100}, palette::kGreen, 28);
  e.confirmCloseButton = CloseCross(confirm.panel);
  e.confirmation->SetActive(false);
  e.popup->SetActive(false);
  e.parent->SetActive(false);

  Popup congrats = MakePopup("Congratulation_UI", root, {640, 380});
  e.congratulation = congrats.root;
  LocalisedLabel("Title", T(congrats.panel), "newStreetUnlocked", {600, 60}, {0, 120}, Style(40, true));
  LocalisedLabel("Text", T(congrats.panel), "brazilStreet", {600, 60}, {0, 40}, Style(30));
  e.congratulationPlay = TextButton("Play", T(congrats.panel), "play", {220, 70}, {0, -110}, palette::kGreen, 28);
  e.congratulationClose = CloseCross(congrats.panel);
  e.confetti = Picture("Confetti", T(congrats.panel), "Confetti", {600, 200}, {0, 150})->gameObject();
  e.confetti->SetActive(false);
  e.congratulation->SetActive(false);
}

// Across the top of the map; the banner's animation restarts each time it is shown.
void BuildPartyBusBanner(CityMapView& v, Transform* map, CityMapRoomFitter& fit) {
  ui::Image* banner = Panel("PartyBusBanner", map, {520, 120}, {0, 250}, palette::kPanel);
  // Over the middle of the low layout's row, where the top is the HUD's.
  fit.Keep(banner, {{0, 0}});
  v.partyBusBanner = banner->gameObject();
  // One truck picture serves every level of the bus until each level has its own art.
  for (int level = 0; level < kPartyBusTruckPictures; ++level) v.truckSprites.push_back(engine::Sprites::Get("Truck"));
  v.partyBusTruck = Picture("Truck", T(banner), "Truck", {160, 100}, {-160, 0});
  LocalisedLabel("Text", T(banner), "rewards", {300, 60}, {80, 0}, Style(30, true));
  v.partyBusBanner->AddComponent<engine::AudioSource>()->set_playOnAwake(false);
  v.partyBusBanner->SetActive(false);
}

EnterPopupView BuildEnterPopup(const std::string& name, Transform* root, const char* titleKey, const char* buttonKey) {
  EnterPopupView p;
  GameObject* parent = Fill(name + "Parent", root)->gameObject();
  Popup popup = MakePopup(name, T(parent), {680, 400});
  p.popup = popup.root;
  // A popup without a title key shows the text the map sets at run time.
  if (titleKey) LocalisedLabel("Title", T(popup.panel), titleKey, {620, 60}, {0, 130}, Style(40, true));
  p.text = Label("Text", T(popup.panel), {620, 140}, {0, 20}, Style(26));
  p.button = TextButton("Button", T(popup.panel), buttonKey, {240, 72}, {0, -130}, palette::kGreen, 28);
  parent->SetActive(false);
  return p;
}

// The game services' login popup, which says what signing in keeps, and the
// sync-success popup, whose text says how the sync went.
SyncPopupsView BuildSyncPopups(Transform* root) {
  SyncPopupsView v;
  Popup login = MakePopup("CloudLoginPopUp", root, {680, 400});
  v.loginPopup = login.root;
  LocalisedLabel("Title", T(login.panel), "cloudProgress", {620, 60}, {0, 130}, Style(40, true));
  LocalisedLabel("Text", T(login.panel), "cloudLoginText", {620, 140}, {0, 20}, Style(26));
  v.signInButton = TextButton("SignInButton", T(login.panel), "signIn", {260, 72}, {0, -130}, palette::kGreen, 28);
  v.loginCloseButton = CloseCross(login.panel);

  Popup sync = MakePopup("CloudSyncSuccessPopUp", root, {680, 400});
  v.syncSuccess = sync.root;
  LocalisedLabel("Title", T(sync.panel), "cloudProgress", {620, 60}, {0, 130}, Style(40, true));
  v.syncSuccessText = Label("Text", T(sync.panel), {620, 140}, {0, 20}, Style(26));
  v.okButton = TextButton("OkButton", T(sync.panel), "ok", {240, 72}, {0, -130}, palette::kGreen, 28);
  v.reloadButton = TextButton("ReloadButton", T(sync.panel), "ok", {240, 72}, {0, -130}, palette::kGreen, 28);
  v.reloadButton->gameObject()->SetActive(false);
  return v;
}

// --- The map's shortcuts, venue, balloon, all-levels popups and welcome step -------------------------------------

void BuildCityMapFeatures(CityMapView& v, Transform* popups, CityMapRoomFitter& fit) {
  CityMapFeaturesView& f = v.features;
  Transform* screen = T(v.cityMapScreen);
  f.screenScroll = v.cityMapScreen->GetComponent<ui::ScrollRect>();
  // The continue button in the bottom-right corner, below the streets' lower
  // row (its cards' foot 308 units below the centre, 52 above a 720-unit
  // screen's edge), with the street it opens; a taller button stood over the
  // foot of the card in that corner.
  ui::Button* next = TextButton("NavigationButton", screen, "play", {200, 48}, {-24, 2}, palette::kGreen, 26, {1, 0});
  f.navigationButton = next->gameObject();
  ui::RectTransform* frame = Fill("Frame", T(next));
  ui::RectTransform* look = Fill("Look", T(frame));
  Fill("Continue_Button", T(look))->gameObject()->AddComponent<engine::Animator>()->set_enabled(false);
  for (int street = 0; street < kStreetButtonCount; ++street) {
    ui::Image* item =
        Picture(Numbered("Item_", street + 1), T(next), Numbered("Street_", street + 1), {48, 48}, {-128, 0});
    item->gameObject()->SetActive(false);
    f.navigationButtonItemObjects.push_back(item->gameObject());
  }
  f.leaderboardIconOnNavigationButton = Picture("LeagueIcon", T(next), "Icon_Trophy", {44, 44}, {90, 40})->gameObject();
  f.leaderboardIconOnNavigationButton->SetActive(false);
  f.navigationButton->SetActive(false);

  // The league badge on each street button, on the card's top-left corner
  // above its name: lower down it covered the name's first letters.
  for (int street = 0; street < kStreetButtonCount; ++street) {
    ui::Image* badge =
        Picture("LB_PlayButton", T(v.streets[static_cast<size_t>(street)].root), "Icon_Trophy", {44, 44}, {-92, 132});
    fit.Keep(badge, {{-92, 110}});
    badge->gameObject()->SetActive(false);
    f.leaguePlayButtons.push_back(badge->gameObject());
  }

  // The venue on the road, locked until its level: the ship and its two pairs of buttons.
  Transform* road = v.gridPos ? T(v.gridPos) : screen;
  // The road between the two rows of streets is where the venue and the
  // balloon fit: the venue's button over its ship, with the party bus's
  // picture beside it, left of the ship, where the button alone read as a
  // Play floating on the road with nothing to say what it plays. The ship
  // stays as large as its button, where the map scrolls to show the venue.
  ui::Image* ship = Picture("CruiseRoyaleShip", road, "Casino", {120, 40}, {-463, -10});
  // The venue keeps its place along the strip, where its tour scrolls to it.
  fit.Keep(ship, {{-463, kLowRoadY}});
  f.cruiseRoyaleShipImage = ship;
  f.coloredCasinoShip = engine::Sprites::Get("Casino");
  constexpr Vector2 kVenuePicture{64, 40};
  ui::Image* bus = Picture("VenuePicture", T(ship), "Party_Bus", kVenuePicture, {-(120 + kVenuePicture.x) / 2 - 4, 0});
  bus->set_raycastTarget(false);
  auto venueButton = [&](const std::string& name, const char* key, engine::Color color, bool shown) {
    ui::Button* b = TextButton(name, T(ship), key, {100, 32}, {}, color, 18);
    b->gameObject()->SetActive(shown);
    return b->gameObject();
  };
  f.cruiseRoyalePlayButton = venueButton("PartyBusPlay", "play", palette::kGreen, false);
  f.cruiseRoyaleLockButton = venueButton("PartyBusLock", "unlock", palette::kTrack, true);
  f.casinoPlayButton = venueButton("CasinoPlay", "play", palette::kGreen, false);
  f.casinoLockButton = venueButton("CasinoLock", "unlock", palette::kTrack, false);
  ui::Button* balloon = PictureButton("HotAirBalloon", road, "HotAir_Ballon_A", {40, 40}, {1410, -10});
  fit.Keep(ui::RectTransform::Of(balloon->gameObject()), {{LowStripWidth() / 2 - 30, kLowRoadY}});
  f.hotAirBalloon = balloon->gameObject();

  // The locked venue's info popup, top to bottom: its picture beside the
  // heading, the body under both, the level it opens at, the casino line
  // and the button; no text lies under the picture.
  ui::Text* unlockAt = v.cruiseRoyaleInfo.text;
  Transform* info = T(unlockAt)->parent();
  f.unlockImgForLevel7 = Picture("UnlockPicture", info, "Party_Bus", {120, 90}, {-230, 125});
  f.casinoUnlockInfoSprite = engine::Sprites::Get("Casino");
  f.partyBusUnlockInfoSprite = engine::Sprites::Get("Party_Bus");
  f.trv_Feature_HeadingText = Label("Heading", info, {420, 50}, {70, 135}, Style(34, true));
  f.trv_Feature_BodyText = Label("Body", info, {620, 60}, {0, 40}, Style(24));
  unlockAt->rectTransform()->set_sizeDelta({620, 50});
  unlockAt->rectTransform()->set_anchoredPosition({0, -22});
  f.casinoTextForUnlockInfo = Label("CasinoText", info, {600, 30}, {0, -66}, Style(20));

  // The older congratulation with its two figures, and the newer one.
  GameObject* parent = Fill("AllLevelsCompletedPopUpParent", popups)->gameObject();
  Popup older = MakePopup("AllLevelsCompletedPopUp", T(parent), {720, 440});
  f.allLevelsCompletedPopUp = older.root;
  for (int star = 0; star < 3; ++star)
    f.allLevelsCompletePopUpStars.push_back(
        Picture(Numbered("Star_", star + 1), T(older.panel), "Icon_Star", {70, 70}, {-90.0f + 90.0f * star, 150})
            ->gameObject());
  f.allLevelsCompletePopUpText = Label("Text", T(older.panel), {640, 120}, {0, 40}, Style(28));
  auto figure = [&](const std::string& name, const std::string& sprite, float x, const std::string& trigger) {
    ui::Image* body = Picture(name, T(older.panel), sprite, {110, 150}, {x, -110});
    auto* animator = body->gameObject()->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(TriggerController(name, "Idle", {trigger}));
    return animator;
  };
  f.girlAnimator = figure("PizzaGirl", "PizzaGirl", -250, "IsLevelComplete");
  f.boyAnimator = figure("PizzaBoy", "LevelMap_Truck", 250, "AllLevelComplete");
  f.allLevelsCloseButton = CloseCross(older.panel);
  parent->SetActive(false);

  Popup newer = MakePopup("NewAllLevelsCompletedPopup", popups, {720, 420});
  f.newAllLevelsCompletedPopup = newer.root;
  LocalisedLabel("Title", T(newer.panel), "completed", {660, 60}, {0, 140}, Style(40, true));
  f.newAllLevelsCompletePopupText = Label("Text", T(newer.panel), {640, 140}, {0, 20}, Style(28));
  f.newAllLevelsContinueButton =
      TextButton("Continue", T(newer.panel), "play", {260, 72}, {0, -140}, palette::kGreen, 28);
  f.newAllLevelsCompletedPopup->SetActive(false);
  // The queue's turn of the street-complete kind opens this one.
  PopUp::AddTo(f.newAllLevelsCompletedPopup, PopupItemList::LocationComplete);

  // The welcome step's card and its English caption.
  ui::Image* food = Panel("FoodOnboarding", popups, {520, 120}, {0, 230}, palette::kPanel);
  f.foodonboarding = food->gameObject();
  f.foodonboardingText =
      LocalisedLabel("Caption", T(food), "serveYourCustomers", {500, 50}, {0, 30}, Style(26))->gameObject();
  f.foodonboarding->SetActive(false);
}
}  // namespace

CityMapView BuildCityMapView() {
  engine::ConstructionScope scope;
  CityMapView v;
  ui::CanvasScaler* scaler = nullptr;
  v.canvas = RootCanvas(kCityMapCanvasName, kCityMapSortingOrder, &scaler);
  ReadableFloor(scaler, {0, kLowMapWhole});
  v.canvasScalers.push_back(scaler);
  // Given the parts as they are built; it lays them out once all are.
  auto* fitter = v.canvas->gameObject()->AddComponent<CityMapRoomFitter>();
  BuildMap(v, T(v.canvas), *fitter);
  BuildMapButtons(v, *fitter);
  v.friendPictures = PlanFriendPictures(v.streets, T(v.cityMapScreen));
  BuildNewMap(v, T(v.canvas), *fitter);

  ui::Canvas* stat = RootCanvas(kStatScreenCanvasName, kStatScreenSortingOrder, &scaler);
  scaler->smallestScaleFactor = kStatSmallestFactor;
  v.canvasScalers.push_back(scaler);
  v.statScreen.canvas = stat;
  BuildStatScreen(v, T(stat));
  if (auto* statFitter = stat->gameObject()->GetComponent<StatRoomFitter>()) {
    statFitter->scaler = scaler;
    statFitter->Fit();
  }

  ui::Canvas* popups = RootCanvas(kCityMapPopupsCanvasName, kCityMapPopupsSortingOrder, &scaler);
  ReadableFloor(scaler, kPopupsWhole);
  v.canvasScalers.push_back(scaler);
  BuildLockedPopup(v, T(popups));
  BuildNotImplementedPopup(v, T(popups));
  BuildDownloadPopup(v, T(popups));
  BuildEarlyUnlock(v, T(v.cityMapScreen), T(popups), *fitter);
  v.welcomeBack = BuildEnterPopup("WelcomeBackRewardPopUp", T(popups), "rewards", "claim");
  v.welcomeBack.text->gameObject()->AddComponent<WelcomeBackRewardDescription>()->desc = v.welcomeBack.text;
  // Shown after support has put a player's progress back.
  v.customerSupport = BuildEnterPopup("CustomerSupportPopup", T(popups), "supportRestoredTitle", "ok");
  v.customerSupport.text->gameObject()->SetActive(false);
  v.customerSupport.text = LocalisedLabel("Message", v.customerSupport.text->transform()->parent(), "supportRestored",
                                          {620, 140}, {0, 20}, Style(26));
  PopUp::AddTo(v.customerSupport.popup, PopupItemList::CustomerService);
  v.cruiseRoyaleInfo = BuildEnterPopup("CruiseRoyaleInfoPopUp", T(popups), nullptr, "ok");
  BuildCityMapFeatures(v, T(popups), *fitter);
  v.freshUserReward = BuildEnterPopup("FreshUserGemRewardPopup", T(popups), "rewards", "claim");
  v.dataLossReward = BuildEnterPopup("DataLossRewardPopUp", T(popups), "rewards", "claim");
  v.syncPopups = BuildSyncPopups(T(popups));
  BuildPartyBusBanner(v, T(v.cityMapScreen), *fitter);
  fitter->scaler = v.canvasScalers.front();
  fitter->Fit();

  ui::Canvas* store = RootCanvas("Canvas_CityMapStoreButton", kStoreButtonSortingOrder, &scaler);
  v.canvasScalers.push_back(scaler);
  ui::Button* storeButton = TextButton("StoreOkButton", T(store), "store", {260, 72}, {0, -250}, palette::kBlue);
  v.storeOkButton = storeButton->gameObject();
  v.storeOkButton->SetActive(false);

  ui::Canvas* notice = RootCanvas("Canvas_PressAgainToExit", kExitNoticeSortingOrder, &scaler);
  v.canvasScalers.push_back(scaler);
  ui::Image* toast = Panel("PressAgainToExit", T(notice), {560, 64}, {0, -290}, palette::kTrack);
  LocalisedLabel("Text", T(toast), "pressAgainToExit", {540, 60}, {}, Style(26));
  v.pressAgainToExit = toast->gameObject();
  v.pressAgainToExit->SetActive(false);
  return v;
}

}  // namespace mapscene
