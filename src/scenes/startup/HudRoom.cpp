#include "scenes/startup/HudRoom.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "ui/sidehud/HUDOfferSlotKeeper.h"

namespace startup {

namespace {

// The tall shape's counters, one under the other at the right edge (their
// pluses stand 17 units past the boxes), beside the level bar.
constexpr HudSpot kTallCoins{{1, 1}, {-30, -12}};
constexpr HudSpot kTallGems{{1, 1}, {-30, -72}};

// The short shape's band, 58 units high (53 pixels at 800x600, above the
// city map's small buttons at 70): the level bar's star smaller and its track
// narrowed beside it, the next-reward line under the track, the bar's tap
// area ending at 258, before the band's offers; the counters side by side at
// 0.62 (their counts at 17 pixels, the deal's "%" at 12), the coins' box from
// 316 units left of the right edge, the gem plus's "%" inside the window.
constexpr HudSpot kShortXpBar{{0, 1}, {4, -4}, 1, {254, 58}};
constexpr HudSpot kShortXpStar{{0.5f, 0.5f}, {-100, 2}, 0.75f};
constexpr HudSpot kShortXpTrack{{0.5f, 0.5f}, {26, 14}, 1, {190, 30}};
constexpr HudSpot kShortXpFill{{0.5f, 0.5f}, {0, 0}, 1, {190, 30}};
constexpr HudSpot kShortXpProgress{{0.5f, 0.5f}, {0, 0}, 1, {180, 30}};
// Under the level bar's track as on the desktop, its backing 2 units below
// the track's lower edge: 3 units higher, the progress and the next reward's
// amounts drew into each other's lines at the floor's scale, and its backing
// lay over the bar.
constexpr HudSpot kSmallXpNext{{0.5f, 0.5f}, {-20, -11}};
constexpr HudSpot kShortCoins{{1, 1}, {-173, -8}, 0.62f};
constexpr HudSpot kShortGems{{1, 1}, {-18, -8}, 0.62f};

// The low shape's band is the short one's.
const HudSpot& SpotOn(const HudRoomFitter::Kept& k, HUDShape shape) { return k.spots[static_cast<size_t>(shape)]; }

void Apply(engine::ui::RectTransform* part, const HudSpot& spot) {
  part->set_anchorMin(spot.anchor);
  part->set_anchorMax(spot.anchor);
  part->set_pivot(spot.anchor);
  part->set_anchoredPosition(spot.at);
  part->transform()->set_localScale({spot.scale, spot.scale, 1});
  if (spot.size.x > 0) part->set_sizeDelta(spot.size);
}

}  // namespace

void HudRoomFitter::Keep(engine::ui::RectTransform* part, HudSpot tall, HudSpot shortBand, std::optional<HudSpot> low) {
  if (!part) return;
  const HudSpot wide{part->anchorMin(), part->anchoredPosition(), part->transform()->localScale().x, part->sizeDelta()};
  kept.push_back({engine::Ref<engine::ui::RectTransform>(part), {wide, tall, shortBand, low.value_or(shortBand)}});
  if (laidOut()) Apply(part, SpotOn(kept.back(), *laidOut()));
}

std::optional<HUDShape> HudRoomFitter::Measure(engine::ui::CanvasScaler& s) {
  const engine::Vector2 screen{static_cast<float>(engine::Screen::width()),
                               static_cast<float>(engine::Screen::height())};
  s.smallestScaleFactor = 0;
  const float factor = s.ComputeScaleFactor(screen);
  s.smallestScaleFactor = HUDScaleFor(factor) > factor ? kHUDSmallestFactor : 0;
  const std::optional<engine::Vector2> units = viewkit::RoomInUnits(s);
  if (!units) return std::nullopt;
  return HUDShapeFor(*units);
}

void HudRoomFitter::LayOut(const HUDShape& shape) {
  for (const Kept& k : kept)
    if (engine::ui::RectTransform* part = k.part.get()) Apply(part, SpotOn(k, shape));
  if (engine::ui::RectTransform* root = hud.get())
    for (HUDOfferSlotKeeper* keeper : root->gameObject()->GetComponentsInChildren<HUDOfferSlotKeeper>(true))
      keeper->Place(shape);
}

HudRoomFitter* KeepHudReadable(engine::ui::CanvasScaler* scaler, const HudParts& parts) {
  if (!scaler) return nullptr;
  auto* fitter = scaler->gameObject()->AddComponent<HudRoomFitter>();
  fitter->scaler = scaler;
  fitter->hud = parts.hud;
  // The level bar keeps its desktop corner on the tall shape.
  const auto asBuilt = [](engine::ui::RectTransform* part) {
    return part ? HudSpot{part->anchorMin(), part->anchoredPosition(), 1, part->sizeDelta()} : HudSpot{};
  };
  fitter->Keep(parts.xpBar, asBuilt(parts.xpBar), kShortXpBar);
  fitter->Keep(parts.xpStar, asBuilt(parts.xpStar), kShortXpStar);
  fitter->Keep(parts.xpTrack, asBuilt(parts.xpTrack), kShortXpTrack);
  fitter->Keep(parts.xpFill, asBuilt(parts.xpFill), kShortXpFill);
  fitter->Keep(parts.xpProgress, asBuilt(parts.xpProgress), kShortXpProgress);
  fitter->Keep(parts.xpNext, kSmallXpNext, kSmallXpNext);
  fitter->Keep(parts.coins, kTallCoins, kShortCoins);
  fitter->Keep(parts.gems, kTallGems, kShortGems);
  fitter->Fit();
  return fitter;
}

HudRoomFitter* HudRoomFitterOf(engine::GameObject* onHud) {
  for (engine::Transform* t = onHud ? onHud->transform() : nullptr; t; t = t->parent())
    if (auto* fitter = t->gameObject()->GetComponent<HudRoomFitter>()) return fitter;
  return nullptr;
}

}  // namespace startup
