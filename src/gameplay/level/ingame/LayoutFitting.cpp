// Fitting a street to the screen: the main camera's orthographic size from a
// table keyed by the screen's ratio and the street, and the tapping hands of a
// few tutorial steps of the pizza street.
//
// The ratio key is compared as exact text, so "1.6" (exactly 16:10) and
// "1.60" (a little wider) are different keys; the table grew one device at a
// time and is kept as the game has it.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/ingame/InGameStateDetail.h"

using engine::GameObject;
using namespace ingame_detail;

namespace ingame_layout {

std::string RatioKey(float width, float height) {
  if (!(width > 0.0f) || !(height > 0.0f)) return {};
  const float ratio = width / height;
  char buffer[32];
  // Shortest text that reads back as the same float, with a decimal point.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), ratio, std::chars_format::fixed);
  if (error != std::errc()) return {};
  std::string text(buffer, end);
  return text.size() >= 4 ? text.substr(0, 4) : text;
}

namespace {

using Sizes = std::map<std::string, float, std::less<>>;

// The size every street takes at a key, unless its own table below says
// otherwise; a key neither names leaves the camera as the scene has it.
const Sizes& CommonSizes() {
  static const Sizes sizes = {{"1.5", 5.9f},  {"1.50", 5.9f},  {"1.59", 5.6f}, {"1.60", 5.6f},  {"1.6", 5.6f},
                              {"1.77", 5.3f}, {"1.33", 6.65f}, {"1.70", 5.2f}, {"1.66", 5.3f},  {"1.42", 6.5f},
                              {"1.52", 6.1f}, {"1.19", 6.8f},  {"1.24", 6.8f}, {"2.45", 4.64f}, {"1.16", 7.22f}};
  return sizes;
}

// A street whose kitchen is drawn wider or taller than the others. `otherKeys`
// is the size at every key its table lacks (the space and donut streets fit
// every screen themselves), else the common table decides; `lifted` are the
// keys at which the play field is raised to clear the screen's lower edge.
struct StreetFit {
  Sizes sizes;
  std::optional<float> otherKeys;
  std::set<std::string, std::less<>> lifted;
};

const std::map<int, StreetFit>& StreetFits() {
  static const std::map<int, StreetFit> fits = {
      {5, {{{"2.05", 5.5f}, {"2.16", 5.0f}, {"2.22", 5.1f}, {"2.09", 5.2f}, {"1.16", 7.5f}, {"2.14", 5.0f}}, {}, {}}},
      {11, {{{"1.19", 7.3f}, {"1.24", 7.3f}, {"1.16", 7.8f}}, {}, {}}},
      {12,
       {{{"1.5", 6.3f},
         {"1.50", 6.3f},
         {"1.59", 6.0f},
         {"1.60", 6.0f},
         {"1.6", 6.0f},
         {"1.66", 5.6f},
         {"2.05", 5.55f},
         {"2.16", 5.1f},
         {"2.22", 5.1f},
         {"2.09", 5.4f},
         {"1.19", 7.3f},
         {"1.24", 7.3f},
         {"1.16", 7.8f}},
        {},
        {}}},
      {14,
       {{{"1.5", 6.5f},
         {"1.60", 6.3f},
         {"1.77", 6.0f},
         {"1.33", 7.5f},
         {"1.70", 5.8f},
         {"1.66", 6.0f},
         {"1.6", 6.2f},
         {"1.42", 6.9f},
         {"2.05", 5.5f},
         {"2.16", 5.22f},
         {"2.22", 5.1f},
         {"2.09", 5.22f},
         {"1.52", 6.1f},
         {"2.45", 4.64f},
         {"1.19", 7.3f},
         {"1.24", 7.3f},
         {"1.16", 7.8f}},
        5.6f,
        {"2.16", "2.09"}}},
      {16, {{{"1.6", 6.0f}, {"1.16", 7.8f}}, {}, {}}},
      {19, {{{"1.66", 6.5f}, {"1.19", 7.3f}, {"1.24", 7.3f}}, {}, {}}},
      {20,
       {{{"1.5", 7.0f},
         {"1.60", 6.5f},
         {"1.33", 7.9f},
         {"1.70", 6.2f},
         {"1.66", 6.4f},
         {"1.6", 6.5f},
         {"1.77", 5.9f},
         {"2.05", 5.2f},
         {"1.52", 7.0f},
         {"1.19", 8.8f},
         {"1.24", 8.4f},
         {"1.20", 8.6f},
         {"2", 5.4f},
         {"2.45", 4.64f},
         {"1.16", 8.25f}},
        5.0f,
        {}}},
  };
  return fits;
}

const StreetFit* FitOf(int street) {
  auto found = StreetFits().find(street);
  return found != StreetFits().end() ? &found->second : nullptr;
}

}  // namespace

std::optional<float> CameraSize(const std::string& key, int street) {
  if (const StreetFit* fit = FitOf(street)) {
    if (auto own = fit->sizes.find(key); own != fit->sizes.end()) return own->second;
    if (fit->otherKeys) return fit->otherKeys;
  }
  auto common = CommonSizes().find(key);
  if (common != CommonSizes().end()) return common->second;
  return std::nullopt;
}

bool LiftsPlayField(const std::string& key, int street) {
  const StreetFit* fit = FitOf(street);
  return fit && fit->lifted.contains(key);
}

namespace {

// Every key the rules above name, on any street.
const std::vector<std::string>& ListedKeys() {
  static const std::vector<std::string> keys = {"1.16", "1.19", "1.20", "1.24", "1.33", "1.42", "1.5",  "1.50",
                                                "1.52", "1.59", "1.6",  "1.60", "1.66", "1.70", "1.77", "2",
                                                "2.05", "2.09", "2.14", "2.16", "2.22", "2.45"};
  return keys;
}

// The ratio a key stands for ("1.77" for 16:9).
std::optional<float> KeyRatio(const std::string& key) {
  float value = 0.0f;
  auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
  if (error != std::errc() || end != key.data() + key.size() || !(value > 0.0f)) return std::nullopt;
  return value;
}

// The camera's rect that shows a view of `ratio` in the middle of a screen
// of `screenRatio`.
engine::Rect Letterbox(float screenRatio, float ratio) {
  if (screenRatio > ratio) {
    const float w = ratio / screenRatio;
    return {(1.0f - w) * 0.5f, 0.0f, w, 1.0f};
  }
  const float h = screenRatio / ratio;
  return {0.0f, (1.0f - h) * 0.5f, 1.0f, h};
}

}  // namespace

bool ShowsWhole(float size, float ratio, engine::Rect bounds) {
  const float halfHeight = size, halfWidth = size * ratio;
  return bounds.xMin() >= -halfWidth && bounds.xMax() <= halfWidth && bounds.yMin() >= -halfHeight &&
         bounds.yMax() <= halfHeight;
}

std::optional<KitchenFit> FitKitchen(float width, float height, int street, engine::Rect bounds) {
  const std::string own = RatioKey(width, height);
  if (own.empty()) return std::nullopt;
  const float screenRatio = width / height;
  if (std::optional<float> size = CameraSize(own, street); size && ShowsWhole(*size, screenRatio, bounds))
    return KitchenFit{*size, {0, 0, 1, 1}, own};

  std::optional<KitchenFit> best;
  float bestDistance = 0.0f;
  for (const std::string& key : ListedKeys()) {
    const std::optional<float> ratio = KeyRatio(key);
    const std::optional<float> size = CameraSize(key, street);
    if (!ratio || !size || !ShowsWhole(*size, *ratio, bounds)) continue;
    const float distance = std::abs(*ratio - screenRatio);
    if (best && distance >= bestDistance) continue;
    best = KitchenFit{*size, Letterbox(screenRatio, *ratio), key};
    bestDistance = distance;
  }
  // Bars above and below (a screen narrower than the row's shape): the
  // picture already takes the screen's whole width, so the kitchen is drawn
  // as large as that width allows, its widest station at the picture's edge,
  // where the row's size would leave a margin unused at the sides.
  if (best && best->viewport.height < 1.0f) {
    const std::optional<float> ratio = KeyRatio(best->key);
    const float halfWidth = std::max(std::abs(bounds.xMin()), std::abs(bounds.xMax()));
    const float halfHeight = std::max(std::abs(bounds.yMin()), std::abs(bounds.yMax()));
    if (ratio) best->size = std::min(best->size, std::max(halfHeight, halfWidth / *ratio));
  }
  return best;
}

}  // namespace ingame_layout

namespace {

// InGameBoardingIDs of the steps whose tapping hands are placed here.
constexpr int kRoundPizzatapOnTheBaseMsg = 92;
constexpr int kChickenWingsCookingMsg = 101;
constexpr int kPizzaInAdvanceBakeMsg = 103;
constexpr int kTomatoSaucePizzaBaseSelectMsg = 112;

constexpr const char* kRightHand = "Tapping_Hand_Right";

// The counter's drawing order: the street, the counter and the floor lie at
// it and below.
constexpr int kCounterOrder = -5;

// 16:9, the shape the level's panels are laid out for.
constexpr float kSixteenByNine = 16.0f / 9.0f;

// The play field's parent is lifted this far on the space street's widest screens.
constexpr engine::Vector3 kPlayFieldLift{0.0f, 0.3f, 0.0f};

GameObject* ShownStep(int id) {
  GameObject* step = contracts::Get<contracts::Tutorial>().inGameOnBoardingObj(static_cast<InGameBoardingIDs>(id));
  return engine::IsAlive(step) && step->activeSelf() ? step : nullptr;
}

// The first shown step of ids, or null.
GameObject* FirstShown(const std::vector<int>& ids) {
  for (int id : ids)
    if (GameObject* step = ShownStep(id)) return step;
  return nullptr;
}

void PlaceHand(GameObject* step, const char* hand, engine::Vector2 at) {
  if (!step) return;
  engine::Transform* child = step->transform()->Find(hand);
  if (!child) return;
  if (auto* rect = child->gameObject()->GetComponent<engine::ui::RectTransform>()) rect->set_anchoredPosition(at);
}

}  // namespace

void InGameState::OnScreenResized() {
  if (isPlayerPlaying && engine::IsAlive(this) && gameObject()->activeInHierarchy()) ComputeSize();
}

void InGameState::FitToTheKitchenAsShown() {
  if (!stationBounds) stationBounds = kitchenBounds;
  engine::Rect bounds = *stationBounds;
  const engine::SpriteRenderer* floor = KitchenImage.get();
  const engine::Transform* kitchen = floor ? floor->transform()->parent() : nullptr;
  if (kitchen && bounds.width > 0.0f && bounds.height > 0.0f) {
    // The pictures over the floor and counter, on the floor's layer; the
    // street (on a layer behind), the counter and the floor themselves reach
    // past every screen.
    for (const engine::SpriteRenderer* r :
         kitchen->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
      if (!r->isVisible() || !r->sprite() || r->sortingLayerName() != floor->sortingLayerName() ||
          r->sortingOrder() <= kCounterOrder || r->color().a <= 0.0f)
        continue;
      const engine::Rect drawn = r->WorldBounds();
      const float x0 = std::min(bounds.xMin(), drawn.xMin()), y0 = std::min(bounds.yMin(), drawn.yMin());
      bounds = {x0, y0, std::max(bounds.xMax(), drawn.xMax()) - x0, std::max(bounds.yMax(), drawn.yMax()) - y0};
    }
  }
  kitchenBounds = bounds;
  ComputeSize();
}

void InGameState::ComputeSize() {
  targetHeight = static_cast<float>(engine::Screen::height());
  targetWidth = static_cast<float>(engine::Screen::width());
  const std::string key = ingame_layout::RatioKey(targetWidth, targetHeight);
  if (key.empty()) {
    engine::Log::Warning("[InGameState] The screen has no size; the layout is left as it is");
    return;
  }

  const int street = Street();
  if (engine::Camera* camera = engine::Camera::main()) {
    if (kitchenBounds.width > 0.0f && kitchenBounds.height > 0.0f) {
      FitWholeKitchen(*camera, street);
    } else if (std::optional<float> size = ingame_layout::CameraSize(key, street)) {
      camera->orthographicSize = *size;
    }
  }
  if (ingame_layout::LiftsPlayField(key, street) && engine::IsAlive(gamePlay.get())) {
    if (engine::Transform* field = gamePlay->transform()->parent()) field->set_localPosition(kPlayFieldLift);
  }
  PlaceTutorialHands(key);
}

void InGameState::FitWholeKitchen(engine::Camera& camera, int street) {
  std::optional<ingame_layout::KitchenFit> fit =
      ingame_layout::FitKitchen(targetWidth, targetHeight, street, kitchenBounds);
  if (!fit) {
    // No row of the table shows every station: the smallest size that does,
    // on the whole screen.
    const float ratio = targetWidth / targetHeight;
    const float halfWidth = std::max(std::abs(kitchenBounds.xMin()), std::abs(kitchenBounds.xMax()));
    const float halfHeight = std::max(std::abs(kitchenBounds.yMin()), std::abs(kitchenBounds.yMax()));
    fit = ingame_layout::KitchenFit{std::max(halfHeight, halfWidth / ratio), {0, 0, 1, 1}, {}};
  }
  camera.orthographicSize = fit->size;
  camera.rect = fit->viewport;
  // The level's panels are laid out for 16:9. On a narrower screen, scaled
  // half by its height, they would close in on each other (the customer
  // counter over the last star at 4:3); scaled by the width they keep their
  // 16:9 places and, like the kitchen, shrink to fit.
  if (targetWidth / targetHeight < kSixteenByNine) {
    if (MenuSystem* host = MenuSystem::instance())
      for (const engine::Ref<engine::ui::CanvasScaler>& scaler : host->canvasScalerArray)
        if (scaler) scaler->matchWidthOrHeight = 0.0f;
  }
}

void InGameState::PlaceTutorialHands(const std::string& k) {
  // The pasta street's lessons point from the tutorial's table of what each
  // step names, at any screen size.
  if (Street() == 1) {
    if (k == "1.77") {
      PlaceHand(FirstShown({kRoundPizzatapOnTheBaseMsg, kChickenWingsCookingMsg, kPizzaInAdvanceBakeMsg,
                            kTomatoSaucePizzaBaseSelectMsg}),
                kRightHand, {-185, -133});
    } else if (GameObject* step =
                   FirstShown({kRoundPizzatapOnTheBaseMsg, kChickenWingsCookingMsg, kPizzaInAdvanceBakeMsg})) {
      PlaceHand(step, kRightHand, {-202, -137});
    } else {
      const engine::Vector2 at =
          (k == "1.6" || k == "1.66") ? engine::Vector2{-196, -140} : engine::Vector2{-202, -137};
      PlaceHand(ShownStep(kTomatoSaucePizzaBaseSelectMsg), kRightHand, at);
    }
  }
}
