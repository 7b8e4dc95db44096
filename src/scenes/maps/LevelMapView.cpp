#include "scenes/maps/LevelMapView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "events/levelreplay/LevelReplayData.h"
#include "events/levelreplay/ui/StarLevelSelection.h"
#include "progression/levelmap/LevelMapAutoScrollHandler.h"
#include "progression/levelmap/LevelSelection.h"
#include "scenes/viewkit/RoomFitter.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/views/MapInput.h"

namespace mapscene {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

constexpr engine::Color kSky{0.45f, 0.72f, 0.88f, 1};
constexpr engine::Color kRoad{0.36f, 0.37f, 0.40f, 1};
constexpr engine::Color kRoadLine{0.95f, 0.93f, 0.80f, 1};
constexpr float kRowHeight = 420.0f;
constexpr Vector2 kButtonSize{112, 112};
constexpr Vector2 kTruckSize{128, 76};

float RowWidth() { return 2 * kLevelRowMargin + (kLevelPlaceCount - 1) * kLevelPlaceStep + kLevelPlaceWidth; }

// A level's place on a row: its button (tagged for the taps that start a
// level) with the level's number on a badge. The caller adds the stars, then
// the truck with AddTruck, so the truck is drawn over them.
LevelPlaceView MakePlaceWithButton(Transform* row, const std::string& name, int k, const std::string& tag,
                                   const LevelMapView& v) {
  LevelPlaceView p;
  // Places climb and fall a little along the road so the row reads as a path.
  const float y = (k % 2 == 0) ? 12.0f : -12.0f;
  ui::RectTransform* place =
      Node(name, row, {kLevelPlaceWidth, kRowHeight - 20}, {kLevelRowMargin + k * kLevelPlaceStep, y}, {0, 0.5f});
  p.place = place->gameObject();

  ui::Image* face = Picture("Button", T(place), "LevelButton_Closed", kButtonSize, {0, 10});
  face->set_sprite(v.disabledButtonSprite);
  p.button = face->gameObject();
  p.buttonImage = face;
  p.button->set_tag(tag);
  p.button->AddComponent<SelectLevel>();
  LabelStyle number;
  number.fontSize = 40;
  number.style = ui::FontStyle::Bold;
  p.number = Label("Number", T(Badge("Badge", T(face), {64, 48})), {64, 48}, {}, number, std::to_string(k + 1));
  return p;
}

void AddTruck(LevelPlaceView& p, const LevelMapView& v) {
  ui::Image* truck = Picture("Truck", T(p.place), "LevelMap_Truck", kTruckSize, {0, 118});
  truck->set_sprite(v.truckSprite);
  // The balloon street puts its picture on this child; elsewhere it shows the same truck.
  Picture(LevelSelection::kBalloonChildName, T(truck), "LevelMap_Truck", kTruckSize)->set_sprite(v.truckSprite);
  p.truckObj = truck->gameObject();
  p.truckButton = truck->gameObject()->AddComponent<ui::Button>();
  p.truckButton->set_targetGraphic(truck);
  p.truckObj->SetActive(false);
}

LevelPlaceView MakeLevelPlace(Transform* row, int k, const LevelMapView& v) {
  LevelPlaceView p = MakePlaceWithButton(row, "Level_" + std::to_string(k + 1), k, LevelSelection::kLevelButtonTag, v);
  ui::RectTransform* frames = Node("StarFrames", T(p.place), {132, 40}, {0, -78});
  p.disabledStars = frames->gameObject();
  for (int i = 0; i < 3; ++i)
    Picture("Frame" + std::to_string(i + 1), T(frames), "Star_Empty", {38, 38}, {(i - 1) * 44.0f, 0});
  for (int i = 0; i < 3; ++i) {
    GameObject* star =
        Picture("Star" + std::to_string(i + 1), T(frames), "Star_Won", {38, 38}, {(i - 1) * 44.0f, 0})->gameObject();
    star->SetActive(false);
    p.starsAchieved.push_back(star);
  }
  AddTruck(p, v);
  return p;
}

// The ten star levels after the street's normal levels, hidden until the
// street shows them; each stands where the handler puts it, one step on from
// the street's last normal level.
void BuildStarLevels(LevelMapView& v, Transform* content) {
  using events::levelreplay::ButtonState;
  using events::levelreplay::ui::LevelReplayabilityLevelSelectionHandler;
  using events::levelreplay::ui::StarLevelNode;
  using events::levelreplay::ui::StarLevelNodeHandler;
  using events::levelreplay::ui::StarLevelSelection;
  auto* handler = content->gameObject()->AddComponent<LevelReplayabilityLevelSelectionHandler>();
  handler->row = ui::RectTransform::Of(content->gameObject());
  handler->placeStep = kLevelPlaceStep;
  for (const LevelPlaceView& p : v.levels) {
    handler->normalPlaces.emplace_back(ui::RectTransform::Of(p.place));
    handler->normalTrucks.emplace_back(p.truckObj);
  }
  // Their own glow and smoke: the normal track hides its own at a finished street.
  GameObject* glow = Picture("StarLevelGlow", content, "LevelMap_Glow", {150, 150}, {0, 10})->gameObject();
  glow->SetActive(false);
  handler->glowObj = glow;
  std::array<engine::SpritePtr, 4> faces;
  faces[static_cast<size_t>(ButtonState::InActive)] = engine::Sprites::Get("ReplayLevelButton_Closed");
  faces[static_cast<size_t>(ButtonState::Active)] = engine::Sprites::Get("ReplayLevelButton_Open");
  faces[static_cast<size_t>(ButtonState::Completed)] = engine::Sprites::Get("ReplayLevelButton_Cleared");
  faces[static_cast<size_t>(ButtonState::ToBeActive)] = engine::Sprites::Get("ReplayLevelButton_Blue");
  for (int star = 1; star <= events::levelreplay::kStarLevelsPerStreet; ++star) {
    const int k = kLevelPlaceCount + star - 1;
    const float y = (k % 2 == 0) ? 12.0f : -12.0f;
    ui::RectTransform* place = Node("StarLevel_" + std::to_string(star), content, {kLevelPlaceWidth, kRowHeight - 20},
                                    {kLevelRowMargin + k * kLevelPlaceStep, y}, {0, 0.5f});
    ui::Image* face = Picture("Button", T(place), "ReplayLevelButton_Closed", kButtonSize, {0, 10});
    face->set_sprite(faces[0]);
    auto* selection = place->gameObject()->AddComponent<StarLevelSelection>();
    selection->buttonSprites = faces;
    selection->levelButtonImg = face;
    selection->levelButton = face->gameObject()->AddComponent<ui::Button>();
    selection->levelButton->set_targetGraphic(face);
    // The progress node: the star number on its badge and, over the button,
    // the street's stars against the stars the level asks for; bright while
    // the level waits or is won, dim otherwise.
    auto* nodes = face->gameObject()->AddComponent<StarLevelNodeHandler>();
    for (bool bright : {true, false}) {
      ui::RectTransform* holder = Node(bright ? "ActiveNode" : "InActiveNode", T(face), kButtonSize, {});
      auto* node = holder->gameObject()->AddComponent<StarLevelNode>();
      LabelStyle number;
      number.fontSize = 40;
      number.style = ui::FontStyle::Bold;
      if (!bright) number.color = palette::kGrey;
      node->levelNoTxt =
          Label("Number", T(Badge("Badge", T(holder), {64, 48})), {64, 48}, {}, number, std::to_string(star));
      ui::Image* pill = Panel("Progress", T(holder), {120, 34}, {0, 52},
                              bright ? engine::Color{0.07f, 0.08f, 0.12f, 0.85f} : palette::kTrack);
      ui::Image* mark = Picture("StarMark", T(pill), "Star_Won", {28, 28}, {-42, 0});
      if (!bright) mark->set_color(palette::kGrey);
      LabelStyle progress;
      progress.fontSize = 26;
      progress.style = ui::FontStyle::Bold;
      progress.color = bright ? palette::kLink : palette::kGrey;
      node->starProgressTxt = Label("Stars", T(pill), {84, 34}, {14, 0}, progress);
      (bright ? nodes->activeNode : nodes->inActiveNode) = node;
      holder->gameObject()->SetActive(!bright);
    }
    selection->starLevelNodeHandler = nodes;
    ui::RectTransform* holder = Node("StarFrames", T(place), {132, 40}, {0, -78});
    selection->starsHolder = holder->gameObject();
    for (int i = 0; i < 3; ++i)
      Picture("Frame" + std::to_string(i + 1), T(holder), "Star_Empty", {38, 38}, {(i - 1) * 44.0f, 0});
    for (int i = 0; i < 3; ++i) {
      GameObject* won =
          Picture("Star" + std::to_string(i + 1), T(holder), "Star_Won", {38, 38}, {(i - 1) * 44.0f, 0})->gameObject();
      won->SetActive(false);
      selection->stars.emplace_back(won);
    }
    holder->gameObject()->SetActive(false);
    ui::Image* truck = Picture("Truck", T(place), "LevelMap_Truck", kTruckSize, {0, 118});
    truck->set_sprite(v.truckSprite);
    selection->truckObj = truck->gameObject();
    selection->truckButton = truck->gameObject()->AddComponent<ui::Button>();
    selection->truckButton->set_targetGraphic(truck);
    truck->gameObject()->SetActive(false);
    place->gameObject()->SetActive(false);
    handler->starLevels.emplace_back(selection);
    v.starLevelPlaces.push_back(place->gameObject());
  }
  GameObject* smoke = Picture("StarLevelSmoke", content, "LevelMap_Smoke", {44, 30}, {-70, -14})->gameObject();
  smoke->SetActive(false);
  handler->smokeEffect = smoke;
  v.starLevels = handler;
}

// The kitchen and decor buttons' captions, in canvas units, and the
// smallest size a player is asked to read, in screen pixels.
constexpr int kCaptionFontSize = 18;
constexpr float kReadablePixels = 12.0f;
// The upgrade buttons' side, their margin from the screen's bottom-right
// corner and the gap between them, in canvas units.
constexpr float kUpgradeButtonSide = 96;
constexpr float kUpgradeButtonMargin = 24;
constexpr float kUpgradeButtonGap = 16;
// Each caption's strip stands under its button, clear of the icon, and the
// buttons stand that much higher: the strip's height and the gap above it.
constexpr float kCaptionHeight = 26;
constexpr float kCaptionGap = 0;
constexpr float kCaptionRoom = kCaptionHeight + kCaptionGap + 4;
// The caption's text box, and the decor button's mark and its "!".
constexpr Vector2 kCaptionTextSize{92, kCaptionHeight};
constexpr Vector2 kMarkSize{36, 36};
constexpr int kMarkFontSize = 26;

// Grows the kitchen and decor buttons, their captions and marks with them,
// where the window draws the canvas too small for the captions to read: a
// small window shrinks the whole map, and the captions' boxes hold no
// larger font. The buttons grow out of the screen's corner, clear of each
// other; the map's other buttons stand as they are, where the lessons and
// the player find them. The room is the buttons' scale.
class LevelMapRoomFitter : public viewkit::RoomFitter<float> {
  TRV_COMPONENT(LevelMapRoomFitter, "Tarvello.LevelMap.LevelMapRoomFitter")
 public:
  engine::Ref<ui::RectTransform> kitchen, decor;

 protected:
  std::optional<float> Measure(ui::CanvasScaler& s) override {
    const std::optional<Vector2> units = viewkit::RoomInUnits(s);
    if (!units) return std::nullopt;
    const float pixelsPerUnit = static_cast<float>(engine::Screen::width()) / units->x;
    if (!(pixelsPerUnit > 0)) return std::nullopt;
    // The caption is laid out at a whole font size and drawn at the whole
    // pixels nearest it: the least such size from the caption's own up that
    // draws at 12 pixels gives the scale.
    int font = kCaptionFontSize;
    while (static_cast<float>(std::lround(static_cast<float>(font) * pixelsPerUnit)) < kReadablePixels && font < 200)
      ++font;
    return static_cast<float>(font) / static_cast<float>(kCaptionFontSize);
  }
  void LayOut(const float& scale) override {
    const float side = kUpgradeButtonSide * scale;
    if (ui::RectTransform* d = decor.get()) {
      d->transform()->set_localScale({scale, scale, 1});
      d->set_anchoredPosition({-kUpgradeButtonMargin, kCaptionRoom * scale});
      DrawnAtShownSize(d, "Highlight/Text", kMarkFontSize, kMarkSize, scale);
    }
    if (ui::RectTransform* k = kitchen.get()) {
      k->transform()->set_localScale({scale, scale, 1});
      k->set_anchoredPosition({-(kUpgradeButtonMargin + side + kUpgradeButtonGap), kCaptionRoom * scale});
    }
    for (ui::RectTransform* button : {kitchen.get(), decor.get()})
      if (button) DrawnAtShownSize(button, "Caption/Text", kCaptionFontSize, kCaptionTextSize, scale);
  }

 private:
  // A text on a grown button is laid out at the grown size and drawn at
  // 1 / scale, so it shows as large as the button makes it: grown with the
  // button instead, its letters were drawn at the small canvas's pixels and
  // stretched (soft at 600x800).
  static void DrawnAtShownSize(ui::RectTransform* button, const char* path, int fontSize, Vector2 size, float scale) {
    engine::Transform* at = button->transform()->Find(path);
    auto* text = at ? at->gameObject()->GetComponent<ui::Text>() : nullptr;
    if (!text) return;
    const int grown = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
    text->set_fontSize(grown);
    // A label fitted to its box fits between these instead.
    text->set_resizeTextMaxSize(grown);
    text->set_resizeTextMinSize(std::max(8, grown / 2));
    text->rectTransform()->set_sizeDelta({size.x * scale, size.y * scale});
    text->transform()->set_localScale({1 / scale, 1 / scale, 1});
  }
};

// A 96-unit icon button at `at` from the screen's corner `corner`.
ui::Button* HudButton(const std::string& name, Transform* parent, const std::string& sprite, Vector2 at,
                      Vector2 corner = {0, 0}) {
  return PictureButton(name, parent, sprite, {96, 96}, at, corner);
}

void BuildRow(LevelMapView& v, Transform* screen) {
  ui::Image* view = Panel("LevelRow", screen, {1280, kRowHeight}, {0, -30}, kRoad);
  // The road runs the screen's whole width, however wide the window.
  view->rectTransform()->set_anchorMin({0, 0.5f});
  view->rectTransform()->set_anchorMax({1, 0.5f});
  view->rectTransform()->set_sizeDelta({0, kRowHeight});
  view->gameObject()->AddComponent<ui::RectMask2D>();
  ui::RectTransform* content = Node("Content", T(view), {RowWidth(), kRowHeight}, {0, 0}, {0, 0.5f});
  // The road's centre line along the whole row, star levels included.
  Panel("RoadLine", T(content), {RowWidth() + events::levelreplay::kStarLevelsPerStreet * kLevelPlaceStep, 8},
        {0, -150}, kRoadLine, {0, 0.5f});
  v.scrollGrid = content;

  v.levelSelectionScrollRect = view->gameObject()->AddComponent<ui::ScrollRect>();
  v.levelSelectionScrollRect->content = content;
  v.levelSelectionScrollRect->horizontal = true;
  v.levelSelectionScrollRect->vertical = false;
  v.levelSelectionScrollRect->movementType = ui::ScrollRect::MovementType::Clamped;
  v.levelSelectionScrollRect->scrollSensitivity = 160;  // about a level place per wheel notch

  // Built before the places so that, moved under a place, it stays first there.
  GameObject* glow = Picture("LevelGlow", T(content), "LevelMap_Glow", {150, 150}, {0, 10})->gameObject();
  glow->SetActive(false);
  v.levelGlow = glow;

  for (int k = 0; k < kLevelPlaceCount; ++k) v.levels.push_back(MakeLevelPlace(T(content), k, v));
  BuildStarLevels(v, T(content));

  v.autoScroll = view->gameObject()->AddComponent<LevelMapAutoScrollHandler>();
  v.autoScroll->content = content;
  // One place per level: the normal levels, then the star levels after them.
  for (const LevelPlaceView& p : v.levels) v.autoScroll->places.emplace_back(ui::RectTransform::Of(p.place));
  for (GameObject* place : v.starLevelPlaces) v.autoScroll->places.emplace_back(ui::RectTransform::Of(place));

  GameObject* smoke = Picture("Smoke", T(content), "LevelMap_Smoke", {44, 30}, {-70, -14})->gameObject();
  smoke->SetActive(false);
  v.smokeEffect = smoke;

  ui::RectTransform* effect = Node("TeleportEffect", T(content), {120, 120});
  Picture("Puff", T(effect), "LevelMap_Poof", {120, 120});
  v.teleportEffect = effect->gameObject()->AddComponent<engine::ParticleSystem>();
  v.teleportEffect->main().duration = 0.6f;
  v.teleportEffect->main().loop = false;
  v.teleportEffect->main().playOnAwake = false;
  // The puff is its picture; the system only times it.
  v.teleportEffect->emission().enabled = false;
  effect->gameObject()->SetActive(false);
}

void BuildButtons(LevelMapView& v, Transform* screen) {
  v.cityMapButton = HudButton("CityMapButton", screen, "Icon_CityMap", {24, 24});
  v.settingsButton = HudButton("SettingsButton", screen, "Icon_Settings", {136, 24});
  v.questsButton = HudButton("QuestsButton", screen, "Icon_Trophy", {248, 24});
  Node(kLessonHandPlace, T(v.questsButton), {10, 10}, kLessonHandPlaceAt);
  // The upgrade buttons keep to the bottom-right corner, whatever the screen's width.
  v.upgradeButton = HudButton("UpgradeButton", screen, "Icon_KitchenUpgrade",
                              {-(kUpgradeButtonMargin + kUpgradeButtonSide + kUpgradeButtonGap), kCaptionRoom}, {1, 0});
  v.exteriorUpgradeButton =
      HudButton("ExteriorUpgradeButton", screen, "Icon_ExteriorUpgrade", {-kUpgradeButtonMargin, kCaptionRoom}, {1, 0});
  // Each upgrade button says which screen it opens, on a strip under its foot.
  for (auto [button, key] : {std::pair<ui::Button*, const char*>{v.upgradeButton, "kitchenUpgrades"},
                             {v.exteriorUpgradeButton, "exteriorUpgrade"}}) {
    ui::Image* strip =
        Panel("Caption", T(button), {kUpgradeButtonSide, kCaptionHeight},
              {0, -(kUpgradeButtonSide + kCaptionHeight) / 2 - kCaptionGap}, {0.11f, 0.12f, 0.16f, 0.85f});
    strip->set_raycastTarget(false);
    LabelStyle caption;
    caption.fontSize = kCaptionFontSize;
    caption.style = ui::FontStyle::Bold;
    LocalisedLabel("Text", T(strip), key, kCaptionTextSize, {}, caption);
  }
  ui::Image* mark = Panel("Highlight", T(v.exteriorUpgradeButton), kMarkSize, {34, 34}, {0.86f, 0.16f, 0.16f, 1});
  LabelStyle bang;
  bang.fontSize = kMarkFontSize;
  bang.style = ui::FontStyle::Bold;
  v.exteriorUpgradeButtonHighlightObjectText = Label("Text", T(mark), kMarkSize, {}, bang);
  v.exteriorUpgradeButtonHighlightObject = mark->gameObject();
  v.exteriorUpgradeButtonHighlightObject->SetActive(false);
  v.offerButton = PictureButton("OfferButton", screen, "Icon_StarterPack", {96, 96}, {-24, -150}, {1, 1});

  // The space street's star count, and the 30-gem reward; hidden until asked for.
  ui::Image* tooltip = Panel("SpaceStreetToolTip", screen, {220, 64}, {24, -150}, palette::kTrack, {0, 1});
  Transform* tip = T(tooltip);
  Picture("Bubble", tip, "Icon_SpaceStar", {48, 48}, {-72, 0});
  LabelStyle count;
  count.fontSize = 26;
  v.txt_ToolTipInSpaceSreetDescription = Label("Stars", tip, {130, 50}, {30, 0}, count);
  v.spaceStreetToolTip = tooltip->gameObject();
  v.spaceStreetToolTip->SetActive(false);
  v.gems30 = Picture("Gems30", screen, "LevelMap_Gems30", {160, 80}, {0, 250})->gameObject();
  v.gems30->SetActive(false);
  v.GiftBox = Picture("GiftBox", screen, "LevelMap_GiftBox", {84, 84}, {-24, -260}, {1, 1})->gameObject();
  v.GiftBox->SetActive(false);
}

// --- Item-unlock badges ---------------------------------------------------------------------------
// As many slots as the longest street list; each a callout with the coming
// item's picture inside, hung by the map on a level button's top right.
constexpr int kItemUnlockSlots = 12;
constexpr Vector2 kItemCalloutSize{64, 64};
constexpr Vector2 kItemPictureAt{0, 4};
constexpr Vector2 kItemPictureSize{44, 44};

void BuildItemUnlockBadges(LevelMapView& v) {
  v.autoCookerCallOutImg = engine::Sprites::Get("OrderCallout");
  for (int k = 0; k < kItemUnlockSlots; ++k) {
    ui::Image* callout =
        Picture("ItemUnlock_" + std::to_string(k + 1), T(v.scrollGrid), "DessertCallout", kItemCalloutSize);
    ui::Image* item = Picture("Item", T(callout), "AutoCooker", kItemPictureSize, kItemPictureAt);
    v.itemSprites.push_back(item->sprite());
    callout->gameObject()->SetActive(false);
    v.itemUnlockParent.push_back(callout->gameObject());
    v.itemUnlockImage.push_back(item);
  }
}

void WireItemUnlockBadges(const LevelMapView& v, LevelSelection& map) {
  ItemUnlockDetails& d = map.itemUnlockDetails;
  d = {};
  d.itemUnlockParent.assign(v.itemUnlockParent.begin(), v.itemUnlockParent.end());
  d.itemUnlockImage.assign(v.itemUnlockImage.begin(), v.itemUnlockImage.end());
  d.itemSprites = v.itemSprites;
  d.itemUnlockImageXYPos.assign(v.itemUnlockImage.size(), kItemPictureAt);
  d.itemUnlockImageHeightWidth.assign(v.itemUnlockImage.size(), kItemPictureSize);
  map.autoCookerCallOutImg = v.autoCookerCallOutImg;
}

// --- The event track's row and the seasonal event's pieces --------------------------------------
// One row of fifteen places ("ChallengeLevel_<k+1>" / Button, tagged, with
// SelectLevel) and one set of fireworks for both event tracks: the carnival's
// drawing puts the carnival's art on it, the seasonal's the event's art.
constexpr int kEventLevels = 15;
constexpr float kEventRowWidth = 2 * kLevelRowMargin + (kEventLevels - 1) * kLevelPlaceStep + kLevelPlaceWidth;
constexpr engine::Color kSeasonalTint{0.86f, 0.42f, 0.58f, 1};
// The row's local x for levels 0 to 2, 3 to 7, 8 to 12 and 13 on: the row's
// left end at the screen's left, then two, seven and all but the last
// seven places scrolled off.
constexpr float kEventScrollX[] = {-640.0f, -640.0f - 2 * kLevelPlaceStep, -640.0f - 7 * kLevelPlaceStep,
                                   -640.0f - (kEventLevels - 7) * kLevelPlaceStep - 2 * kLevelRowMargin};

LevelPlaceView MakeEventPlace(Transform* row, int i, const LevelMapView& v) {
  LevelPlaceView p = MakePlaceWithButton(row, "ChallengeLevel_" + std::to_string(i + 1), i,
                                         LevelSelection::kChallengeLevelButtonTag, v);
  // The holder's first child is the level's star, its second the candy marker.
  ui::RectTransform* holder = Node("Stars", T(p.place), {132, 48}, {0, -78});
  p.disabledStars = holder->gameObject();
  GameObject* star = Picture("Star", T(holder), "Star_Won", {38, 38}, {-24, 0})->gameObject();
  star->SetActive(false);
  p.starsAchieved.push_back(star);
  Picture("Candy", T(holder), "CandyBlank", {44, 44}, {0, 0});
  AddTruck(p, v);
  return p;
}

void BuildEventTrackRow(LevelMapView& v, Transform* screen) {
  ui::Image* view = Panel("ChallengeRow", screen, {1280, kRowHeight}, {0, -30}, kRoad);
  view->gameObject()->AddComponent<ui::RectMask2D>();
  ui::RectTransform* content = Node("ChallengeContent", T(view), {kEventRowWidth, kRowHeight}, {0, 0}, {0, 0.5f});
  Panel("RoadLine", T(content), {kEventRowWidth, 8}, {0, -150}, kRoadLine, {0, 0.5f});
  v.challangeScrollGrid = content;
  for (int i = 0; i < kEventLevels; ++i) v.challengeLevels.push_back(MakeEventPlace(T(content), i, v));
  v.seasonalTruckSprite = engine::Sprites::Get("LevelMap_SeasonalTruck");

  GameObject* fireworksParent = Fill("ChallengeCompletedParticleParent", screen)->gameObject();
  ui::RectTransform* fireworks = Node("ChallengeCompletedParticle", T(fireworksParent), {600, 400});
  Picture("Burst", T(fireworks), "Confetti", {600, 400});
  v.challengeCompletedParticle = fireworks->gameObject()->AddComponent<engine::ParticleSystem>();
  v.challengeCompletedParticle->main().loop = false;
  v.challengeCompletedParticle->main().playOnAwake = false;
  v.challengeCompletedParticle->emission().enabled = false;
  fireworksParent->SetActive(false);

  GameObject* popupParent = Fill("SeasonalEventRewardPopupParent", screen)->gameObject();
  Popup popup = MakePopup("SeasonalEventRewardPopup", T(popupParent), {520, 360});
  auto* canvas = popup.root->AddComponent<ui::Canvas>();
  canvas->set_overrideSorting(true);
  // A canvas sorted on its own takes taps only through a raycaster of its own.
  popup.root->AddComponent<ui::GraphicRaycaster>();
  LabelStyle title;
  title.fontSize = 34;
  title.style = ui::FontStyle::Bold;
  LocalisedLabel("Title", T(popup.panel), "rewards", {480, 60}, {0, 130}, title);
  LabelStyle amount;
  amount.fontSize = 36;
  Picture("Coin", T(popup.panel), "Icon_Coin", {64, 64}, {-150, 30});
  v.seasonalEventRewardCoinText = Label("Coins", T(popup.panel), {200, 60}, {-40, 30}, amount);
  Picture("Gem", T(popup.panel), "Icon_Gem", {64, 64}, {-150, -50});
  v.seasonalEventRewardGemText = Label("Gems", T(popup.panel), {200, 60}, {-40, -50}, amount);
  v.seasonalEventClaimButton =
      TextButton("ClaimButton", T(popup.panel), "claim", {220, 70}, {0, -130}, palette::kGreen);
  v.SeasonalEventRewardPopup = popup.root;
  popupParent->SetActive(false);
}

void WireEventTrack(const LevelMapView& v, LevelSelection& map) {
  map.challangeScrollGrid = v.challangeScrollGrid;
  map.challangeScrollXPos.assign(std::begin(kEventScrollX), std::end(kEventScrollX));
  map.challengeCompletedParticle = v.challengeCompletedParticle;
  map.SeasonalEventRewardPopup = v.SeasonalEventRewardPopup;
  map.seasonalEventRewardCoinText = v.seasonalEventRewardCoinText;
  map.seasonalEventRewardGemText = v.seasonalEventRewardGemText;
  map.levelButtonSpriteForEvent = {v.disabledButtonSprite, "SeasonalLevelButton_Closed",
                                   v.enabledButtonSprite,  "SeasonalLevelButton_Cleared",
                                   v.unlockedButtonSprite, "SeasonalLevelButton_Open"};
  map.SeasonalEventCandyGreyName = "Seasonal_CandyGrey";
  map.SeasonalEventCandyColName = "Seasonal_CandyCol";
  map.levelImageForChangeColorForEvent = {{v.eventTrackBackground, kSeasonalTint}};
  map.challengeLevelDetails.clear();
  for (const LevelPlaceView& p : v.challengeLevels) {
    LevelDetails details;
    details.disabledStars = p.disabledStars;
    details.truckObj = p.truckObj;
    details.starsAchieved.assign(p.starsAchieved.begin(), p.starsAchieved.end());
    details.truckImage = {v.truckSprite};
    details.SeasonaltruckImage = {v.seasonalTruckSprite};
    map.challengeLevelDetails.push_back(std::move(details));
    if (p.truckButton) p.truckButton->onClick.AddPersistentListener(&map, &LevelSelection::OnClickTruck);
  }
  if (v.seasonalEventClaimButton)
    v.seasonalEventClaimButton->onClick.AddPersistentListener(&map, &LevelSelection::ClaimSeasonalReward);
}

void BuildEventTrack(LevelMapView& v, Transform* root) {
  v.levelSelectChallangeScreenParent = Fill("LevelSelectChallangeScreenParent", root)->gameObject();
  ui::RectTransform* screen = Fill("LevelSelectChallangeScreen", T(v.levelSelectChallangeScreenParent));
  v.levelSelectChallangeScreen = screen->gameObject();
  v.eventTrackBackground = screen->gameObject()->AddComponent<ui::Image>();
  v.eventTrackBackground->set_color({0.55f, 0.30f, 0.62f, 1});
  BuildEventTrackRow(v, T(screen));
  LabelStyle timer;
  timer.fontSize = 30;
  timer.style = ui::FontStyle::Bold;
  v.levelSelectChallangerTimer = Label("ChallengeTimer", T(screen), {360, 50}, {0, 280}, timer);
  ui::Image* mark = Panel("ExteriorHighlight", T(screen), {36, 36}, {-34, 120}, {0.86f, 0.16f, 0.16f, 1}, {1, 0});
  v.exteriorChallengeUpgradeButtonHighlightObjectText = Label("Text", T(mark), {36, 36}, {}, timer);
  v.exteriorChallengeUpgradeButtonHighlightObject = mark->gameObject();
  v.exteriorChallengeUpgradeButtonHighlightObject->SetActive(false);
  v.offerChallengeButton = PictureButton("OfferButton", T(screen), "Icon_StarterPack", {96, 96}, {-24, -150}, {1, 1});
  v.levelSelectChallangeScreenParent->SetActive(false);
}

// --- The carnival track ------------------------------------------------------------------------------
// The carnival draws on the event track's row; its own piece is the reward
// popup with its claim button and product picture, handed to the map.

void AddCarnivalTrack(const LevelMapView& v, LevelSelection& map) {
  // Its own canvas, so the map can draw it over everything else, with its
  // own raycaster, or the claim would take no tap once it is sorted on top.
  Popup popup = MakePopup("ChallengeRewardPopupParent", T(v.canvas), {700, 460});
  popup.root->AddComponent<ui::Canvas>();
  popup.root->AddComponent<ui::GraphicRaycaster>();
  Transform* panel = T(popup.panel);
  LabelStyle heading;
  heading.fontSize = 40;
  heading.style = ui::FontStyle::Bold;
  LocalisedLabel("Heading", panel, "carnival1", {600, 60}, {0, 170}, heading);
  GameObject* product = Picture("productObject", panel, "Header_Carnival", {260, 110}, {0, 70})->gameObject();
  LabelStyle amount;
  amount.fontSize = 34;
  Picture("CoinIcon", panel, "CoinIcon", {48, 48}, {-150, -40});
  ui::Text* coins = Label("challengeRewardCoinText", panel, {180, 50}, {-50, -40}, amount);
  Picture("GemIcon", panel, "GemIcon", {48, 48}, {70, -40});
  ui::Text* gems = Label("challengeRewardGemText", panel, {140, 50}, {160, -40}, amount);
  ui::Button* claim = TextButton("ClaimButton", panel, "claim", {240, 72}, {0, -160}, palette::kGreen);
  claim->onClick.AddPersistentListener(&map, &LevelSelection::ClaimChallangeReward);
  map.challengeRewardPopup = popup.panel->gameObject();
  // The map's back key and the result's exits take the popup as open while
  // it is active itself, so it starts hidden together with its parent.
  map.challengeRewardPopup->SetActive(false);
  map.challengeRewardCoinText = coins;
  map.challengeRewardGemText = gems;
  map.productObject = product;
  popup.root->SetActive(false);
}

}  // namespace

// --- The location discount's popup -------------------------------------------------------------
// Over both tracks, under a parent of its own: its offer, its countdown and
// its close cross, all hidden until the map offers the discount.
void BuildLocationDiscountPopUp(LevelMapView& v, Transform* root) {
  GameObject* parent = Fill("LocationDiscountPopUpParent", root)->gameObject();
  Popup popup = MakePopup("LocationDiscountPopUp", T(parent), {560, 300});
  LabelStyle offer;
  offer.fontSize = 30;
  LocalisedLabel("Offer", T(popup.panel), "levelMapLocationDiscount", {500, 120}, {0, 50}, offer);
  LabelStyle timer;
  timer.fontSize = 34;
  timer.style = ui::FontStyle::Bold;
  v.locationDiscountPopUpTimer = Label("Timer", T(popup.panel), {300, 50}, {0, -70}, timer);
  v.locationDiscountCloseButton = CloseCross(popup.panel);
  v.locationDiscountPopUp = popup.root;
  parent->SetActive(false);
}

LevelMapView BuildLevelMapView() {
  LevelMapView v;
  v.disabledButtonSprite = engine::Sprites::Get("LevelButton_Closed");
  v.unlockedButtonSprite = engine::Sprites::Get("LevelButton_Open");
  v.enabledButtonSprite = engine::Sprites::Get("LevelButton_Cleared");
  v.truckSprite = engine::Sprites::Get("LevelMap_Truck");

  v.canvas = RootCanvas(kLevelMapCanvasName, kLevelMapSortingOrder, &v.canvasScaler);
  Transform* root = T(v.canvas);
  v.levelSelectScreenParent = Fill("LevelSelectScreenParent", root)->gameObject();
  ui::RectTransform* screen = Fill("LevelSelectScreen", T(v.levelSelectScreenParent));
  v.levelSelectScreen = screen->gameObject();
  screen->gameObject()->AddComponent<ui::Image>()->set_color(kSky);
  BuildRow(v, T(screen));
  BuildButtons(v, T(screen));
  auto* fitter = screen->gameObject()->AddComponent<LevelMapRoomFitter>();
  fitter->scaler = v.canvasScaler;
  fitter->kitchen = ui::RectTransform::Of(v.upgradeButton->gameObject());
  fitter->decor = ui::RectTransform::Of(v.exteriorUpgradeButton->gameObject());
  BuildItemUnlockBadges(v);
  v.leaderboardIcon = Picture("LeaderboardIcon", T(v.scrollGrid), "Icon_Trophy", {40, 40})->gameObject();
  v.leaderboardIcon->SetActive(false);
  v.levelSelectScreenParent->SetActive(false);
  BuildEventTrack(v, root);
  BuildLocationDiscountPopUp(v, root);
  return v;
}

void WireLevelSelection(const LevelMapView& v, LevelSelection& map) {
  map.levelSelectScreen = v.levelSelectScreen;
  map.levelSelectChallangeScreen = v.levelSelectChallangeScreen;
  map.disabledButtonSprite = v.disabledButtonSprite;
  map.unlockedButtonSprite = v.unlockedButtonSprite;
  map.enabledButtonSprite = v.enabledButtonSprite;
  map.levelGlow = v.levelGlow;
  map.smokeEffect = v.smokeEffect;
  map.teleportEffect = v.teleportEffect;
  map.levelSelectionScrollRect = v.levelSelectionScrollRect;
  map.scrollGrid = v.scrollGrid;
  map.levelSelectChallangerTimer = v.levelSelectChallangerTimer;
  map.upgradeButton = v.upgradeButton;
  map.questsButton = v.questsButton;
  map.exteriorUpgradeButton = v.exteriorUpgradeButton;
  map.exteriorUpgradeButtonHighlightObject = v.exteriorUpgradeButtonHighlightObject;
  map.exteriorChallengeUpgradeButtonHighlightObject = v.exteriorChallengeUpgradeButtonHighlightObject;
  map.exteriorUpgradeButtonHighlightObjectText = v.exteriorUpgradeButtonHighlightObjectText;
  map.exteriorChallengeUpgradeButtonHighlightObjectText = v.exteriorChallengeUpgradeButtonHighlightObjectText;
  map.offerButton = v.offerButton;
  map.offerChallengeButton = v.offerChallengeButton;
  map.spaceStreetToolTip = v.spaceStreetToolTip;
  map.txt_ToolTipInSpaceSreetDescription = v.txt_ToolTipInSpaceSreetDescription;
  map.gems30 = v.gems30;
  map.GiftBox = v.GiftBox;

  map.levelDetails.clear();
  map.levelPlaces.clear();
  for (const LevelPlaceView& p : v.levels) {
    LevelDetails details;
    details.disabledStars = p.disabledStars;
    details.truckObj = p.truckObj;
    details.starsAchieved.assign(p.starsAchieved.begin(), p.starsAchieved.end());
    details.truckImage = {v.truckSprite};
    map.levelDetails.push_back(std::move(details));
    map.levelPlaces.emplace_back(p.place);
    if (p.truckButton) p.truckButton->onClick.AddPersistentListener(&map, &LevelSelection::OnClickTruck);
  }

  auto bind = [&map](ui::Button* button, int index) {
    if (button) button->onClick.AddPersistentListener(&map, &LevelSelection::OnClickLevelSelectionEvents, index);
  };
  bind(v.settingsButton, 0);
  bind(v.upgradeButton, 1);
  bind(v.cityMapButton, 3);
  bind(v.questsButton, 4);
  bind(v.exteriorUpgradeButton, 5);
  WireItemUnlockBadges(v, map);
  WireEventTrack(v, map);
  map.leaderboardIcon = v.leaderboardIcon;
  map.locationDiscountPopUp = v.locationDiscountPopUp;
  map.locationDiscountPopUpTimer = v.locationDiscountPopUpTimer;
  if (v.locationDiscountCloseButton)
    v.locationDiscountCloseButton->onClick.AddPersistentListener(&map, &LevelSelection::DisableLocationDiscountPopUp);
}

LevelSelection* AddLevelMap(GameObject* hostObject, GameObject* menuHUD) {
  LevelMapView view = BuildLevelMapView();
  auto* map = hostObject->AddComponent<LevelSelection>();
  WireLevelSelection(view, *map);
  AddCarnivalTrack(view, *map);
  map->menuHUD = menuHUD;
  return map;
}

LevelSelection* AddLevelMapWhenFirstOpened(GameObject* hostObject, GameObject* menuHUD,
                                           std::function<void(LevelSelection&)> built) {
  auto* map = hostObject->AddComponent<LevelSelection>();
  map->menuHUD = menuHUD;
  map->BuildWhenFirstOpened([ref = engine::Ref<LevelSelection>(map), built = std::move(built)] {
    LevelSelection* m = ref.get();
    if (!m) return;
    // Made as the scene's own objects are: each wakes when it is first shown.
    engine::ConstructionScope scope;
    LevelMapView view = BuildLevelMapView();
    WireLevelSelection(view, *m);
    AddCarnivalTrack(view, *m);
    // What the map's waking wrote into its view, had the view been there.
    m->SetToolTipValue();
    if (built) built(*m);
  });
  return map;
}

}  // namespace mapscene
