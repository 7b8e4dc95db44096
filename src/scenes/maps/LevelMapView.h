#pragma once
// The object tree of the level map screen: the row of a street's level
// places that scrolls sideways, each with its button, star frames, won stars
// and truck; the glow, the exhaust smoke and the teleport puff that the map
// moves between the places; the map's buttons (city map, settings, kitchen
// and exterior upgrades with its mark, quests, offer), the space-street and
// 30-gem tooltips, the gift box, and the (hidden) event track's screen.
// BuildLevelMapView creates the objects in the active scene and returns a
// plain record of pointers under the names LevelSelection uses;
// WireLevelSelection hands them over field by field. The screens are built
// hidden; the map shows what it needs when it is entered.
//
// A level place keeps the hierarchy the level tap (SelectLevel) reads:
//   Level_<k+1> / Button (tagged "Level Button City 1", with SelectLevel)
// The row holds the most levels a street has (40); the map shows the ones
// the level data holds for the street.
//
// Layout: landscape, reference resolution 1280 x 720, pictures as labelled
// placeholders until their art exists.

#include <functional>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class LevelSelection;
class LevelMapAutoScrollHandler;
namespace events::levelreplay::ui {
class LevelReplayabilityLevelSelectionHandler;
}

namespace mapscene {

inline constexpr int kLevelPlaceCount = 40;
inline constexpr const char* kLevelMapCanvasName = "Canvas_LevelMap";
// Above the city map (5), below the menu HUD (10).
inline constexpr int kLevelMapSortingOrder = 6;
// Row geometry, canvas units: each place's width and the step between places.
inline constexpr float kLevelPlaceWidth = 150.0f;
inline constexpr float kLevelPlaceStep = 170.0f;
inline constexpr float kLevelRowMargin = 60.0f;
// The child of a lesson's target (the trophy for the achievement and mission
// lessons, the quests screen's openers for the daily-quest lessons) that the
// lesson hangs the tap hand on: the lessons set the hand at a fixed offset
// from it, and it stands where that offset brings the hand's finger tip onto
// the target's centre: the lessons' offset (-108.5, -55) plus the finger
// tip's (-14, 40) from the hand's centre, undone.
inline constexpr const char* kLessonHandPlace = "LessonHandPlace";
inline constexpr engine::Vector2 kLessonHandPlaceAt{122.5f, 15};

// One level's place on the row.
struct LevelPlaceView {
  engine::GameObject* place = nullptr;   // "Level_<k+1>"
  engine::GameObject* button = nullptr;  // tagged, SelectLevel
  engine::ui::Image* buttonImage = nullptr;
  engine::ui::Text* number = nullptr;
  engine::GameObject* disabledStars = nullptr;
  std::vector<engine::GameObject*> starsAchieved;  // three, hidden
  engine::GameObject* truckObj = nullptr;          // hidden; tapping it plays the latest level
  engine::ui::Button* truckButton = nullptr;
};

struct LevelMapView {
  engine::ui::Canvas* canvas = nullptr;
  engine::ui::CanvasScaler* canvasScaler = nullptr;

  // The normal track under its parent, built hidden.
  engine::GameObject* levelSelectScreenParent = nullptr;
  engine::GameObject* levelSelectScreen = nullptr;
  engine::ui::ScrollRect* levelSelectionScrollRect = nullptr;
  LevelMapAutoScrollHandler* autoScroll = nullptr;
  engine::ui::RectTransform* scrollGrid = nullptr;  // the row's content
  std::vector<LevelPlaceView> levels;               // index = level index
  // The street's star levels after its normal ones ("StarLevel_<n>", hidden)
  // and the handler on the row that shows them.
  std::vector<engine::GameObject*> starLevelPlaces;
  events::levelreplay::ui::LevelReplayabilityLevelSelectionHandler* starLevels = nullptr;
  engine::SpritePtr disabledButtonSprite;
  engine::SpritePtr unlockedButtonSprite;
  engine::SpritePtr enabledButtonSprite;
  engine::SpritePtr truckSprite;
  engine::GameObject* levelGlow = nullptr;           // hidden
  engine::GameObject* smokeEffect = nullptr;         // hidden
  engine::ParticleSystem* teleportEffect = nullptr;  // its object hidden

  // The map's buttons (OnClickLevelSelectionEvents with the index named).
  engine::ui::Button* cityMapButton = nullptr;                         // 3
  engine::ui::Button* settingsButton = nullptr;                        // 0
  engine::ui::Button* upgradeButton = nullptr;                         // 1
  engine::ui::Button* exteriorUpgradeButton = nullptr;                 // 5
  engine::ui::Button* questsButton = nullptr;                          // 4
  engine::GameObject* exteriorUpgradeButtonHighlightObject = nullptr;  // hidden
  engine::ui::Text* exteriorUpgradeButtonHighlightObjectText = nullptr;
  engine::ui::Button* offerButton = nullptr;

  // Tooltips and the gift box, built hidden.
  engine::GameObject* spaceStreetToolTip = nullptr;  // its first child carries the animation
  engine::ui::Text* txt_ToolTipInSpaceSreetDescription = nullptr;
  engine::GameObject* gems30 = nullptr;
  engine::GameObject* GiftBox = nullptr;

  // The item-unlock badges: callout roots (hidden, parked on the row until
  // the map hangs them on level buttons) with their item pictures.
  std::vector<engine::GameObject*> itemUnlockParent;
  std::vector<engine::ui::Image*> itemUnlockImage;
  std::vector<engine::SpritePtr> itemSprites;
  engine::SpritePtr autoCookerCallOutImg;
  // The league marker (hidden), hung by the map on the league level's button.
  engine::GameObject* leaderboardIcon = nullptr;

  // The event track's screen under its parent, built hidden, with its
  // carnival countdown, exterior mark and offer button.
  engine::GameObject* levelSelectChallangeScreenParent = nullptr;
  engine::GameObject* levelSelectChallangeScreen = nullptr;
  engine::ui::Text* levelSelectChallangerTimer = nullptr;
  engine::GameObject* exteriorChallengeUpgradeButtonHighlightObject = nullptr;
  engine::ui::Text* exteriorChallengeUpgradeButtonHighlightObjectText = nullptr;
  engine::ui::Button* offerChallengeButton = nullptr;

  // The event track's row of 15 places (each "ChallengeLevel_<i+1>" with its
  // tagged button, star holder of first star and candy marker, and truck),
  // its completion fireworks and the seasonal event's reward popup, all on
  // the event track's screen.
  engine::ui::RectTransform* challangeScrollGrid = nullptr;
  std::vector<LevelPlaceView> challengeLevels;
  engine::ParticleSystem* challengeCompletedParticle = nullptr;  // its parent hidden
  engine::ui::Image* eventTrackBackground = nullptr;
  engine::GameObject* SeasonalEventRewardPopup = nullptr;  // its parent hidden
  engine::ui::Text* seasonalEventRewardCoinText = nullptr;
  engine::ui::Text* seasonalEventRewardGemText = nullptr;
  engine::ui::Button* seasonalEventClaimButton = nullptr;
  engine::SpritePtr seasonalTruckSprite;

  // The location discount's popup (hidden, under a hidden parent), its
  // countdown and its close cross.
  engine::GameObject* locationDiscountPopUp = nullptr;
  engine::ui::Text* locationDiscountPopUpTimer = nullptr;
  engine::ui::Button* locationDiscountCloseButton = nullptr;
};

LevelMapView BuildLevelMapView();

// Hands the view's objects to the map and wires the view's buttons to it.
void WireLevelSelection(const LevelMapView& view, LevelSelection& map);

// Builds the view and adds the map to the screen host's object, wired and
// sharing the menu HUD of the scene; returns it for the host's list of screens.
LevelSelection* AddLevelMap(engine::GameObject* hostObject, engine::GameObject* menuHUD);
// The same map, its view made when the screen is first opened (the main menu
// does not show it); `built` then runs on the wired map, for what other
// screens hang on its objects.
LevelSelection* AddLevelMapWhenFirstOpened(engine::GameObject* hostObject, engine::GameObject* menuHUD,
                                           std::function<void(LevelSelection&)> built);

}  // namespace mapscene
