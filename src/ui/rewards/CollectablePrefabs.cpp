/*
 * Builds the default collectables entirely in code and registers them as prefab builders.
 * RegisterCollectablePrefabs hands each name, sprite name and sparkle colour to RegisterIfMissing,
 * whose stored builder calls BuildCollectable when an object is needed. That in turn gets its
 * picture from CollectableSprite, which draws it once and then shares it through the engine's
 * sprite registry.
 */
#include "ui/rewards/CollectablePrefabs.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "ui/rewards/MoveCollectable.h"
#include "ui/views/ParticleViews.h"

namespace {

using engine::GameObject;
using engine::Rgba;

constexpr int kSpritePixels = 48;
constexpr float kPixelsPerUnit = 80.0f;  // 0.6 world units across

// Fills the pixels whose centre (in -1..1 coordinates) the shape covers.
engine::ImagePtr Draw(const std::function<bool(float, float)>& inside, Rgba fill, Rgba rim,
                      const std::function<bool(float, float)>& inner) {
  // Pixels outside the shape are never written and keep what the new image holds.
  auto image = std::make_shared<engine::Image>(kSpritePixels, kSpritePixels);
  for (int y = 0; y < kSpritePixels; ++y)
    for (int x = 0; x < kSpritePixels; ++x) {
      // Half a pixel is added to sample centres: column 0 gives u = -0.979 and column 47 gives
      // 0.979. The v axis is flipped, so row 0 lies at +0.979.
      const float u = (x + 0.5f) / kSpritePixels * 2.0f - 1.0f;
      const float v = 1.0f - (y + 0.5f) / kSpritePixels * 2.0f;
      if (!inside(u, v)) continue;
      // The inner shape must lie within the outer one; the band between them becomes the rim.
      image->at(x, y) = inner(u, v) ? fill : rim;
    }
  return image;
}

// Tests a point against a star centred on the origin. Dividing the distance by scale shrinks the
// whole outline, so scale must be above 0; 0.75 brings the tips from 0.97 down to about 0.73.
bool InStar(float u, float v, float scale) {
  // A five-pointed star: the radius swings between the outer and the inner
  // one with the angle.
  const float r = std::sqrt(u * u + v * v) / scale;
  // With u first, the angle is measured from the upward axis, which puts one tip straight up. The
  // outline is mirror-symmetric, so the sign can be dropped below.
  const float a = std::atan2(u, v);
  const float sector = 2.0f * engine::Mathf::PI / 5.0f;
  float t = std::fmod(std::fabs(a), sector) / sector;  // 0 at a point, 0.5 between
  t = std::fabs(t - 0.5f) * 2.0f;                      // 1 at a point, 0 between
  // The limit runs from 0.42 in a notch (36 degrees, t = 0) to 0.97 at a tip (0 degrees, t = 1).
  return r <= 0.42f + 0.55f * t;
}

engine::SpritePtr CollectableSprite(const std::string& name) {
  // A sprite already registered under the name is used as it is, so art registered earlier wins
  // over the drawing.
  if (engine::SpritePtr known = engine::Sprites::Find(name)) return known;
  engine::ImagePtr image;
  auto disc = [](float s) { return [s](float u, float v) { return u * u + v * v <= s * s; }; };
  // The factor 1.3 makes the diamond narrower than tall: at 0.98 it reaches 0.98 up and down but
  // only about 0.75 to each side.
  auto diamond = [](float s) { return [s](float u, float v) { return std::fabs(u) * 1.3f + std::fabs(v) <= s; }; };
  if (name == "Collectable_Coin") {
    image = Draw(disc(0.98f), {255, 204, 0, 255}, {184, 122, 0, 255}, disc(0.78f));
  } else if (name == "Collectable_CoinInGame") {
    image = Draw(disc(0.98f), {255, 221, 51, 255}, {160, 100, 0, 255}, disc(0.7f));
  } else if (name == "Collectable_Gem") {
    image = Draw(diamond(0.98f), {40, 200, 90, 255}, {10, 110, 45, 255}, diamond(0.72f));
  } else if (name == "Collectable_GemStarCollect") {
    image = Draw(diamond(0.98f), {230, 70, 200, 255}, {120, 20, 100, 255}, diamond(0.72f));
  } else if (name == "Collectable_SuperChefTicket") {
    auto ticket = [](float u, float v) { return std::fabs(u) <= 0.95f && std::fabs(v) <= 0.6f; };
    auto face = [](float u, float v) { return std::fabs(u) <= 0.8f && std::fabs(v) <= 0.45f; };
    image = Draw(ticket, {235, 60, 50, 255}, {130, 20, 20, 255}, face);
  } else {
    // Any name not matched above gets the star; Collectable_XpStar relies on this.
    image = Draw([](float u, float v) { return InStar(u, v, 1.0f); }, {120, 170, 255, 255}, {30, 70, 170, 255},
                 [](float u, float v) { return InStar(u, v, 0.75f); });
  }
  auto sprite = std::make_shared<engine::Sprite>(name, image, kPixelsPerUnit);
  engine::Sprites::Register(sprite);
  return sprite;
}

GameObject* BuildCollectable(const std::string& objectName, const std::string& spriteName, Rgba sparkle) {
  GameObject* go = GameObject::Create(objectName);
  auto* look = go->AddComponent<engine::SpriteRenderer>();
  look->set_sprite(CollectableSprite(spriteName));
  look->set_sortingLayerName("CollectibleLayer");
  // Above its own sparkles, which the collectable puts at order 5.
  look->set_sortingOrder(6);

  auto* body = go->AddComponent<engine::Rigidbody2D>();
  body->set_gravityScale(0);

  // As a child of the collectable, the emitter travels with it.
  GameObject* sparkleObject = GameObject::Create("Sparkle", go->transform());
  auto* particles = sparkleObject->AddComponent<engine::ParticleSystem>();
  particles->main().startLifetime = 0.35f;
  particles->main().startSpeed = 0.4f;
  particles->main().startSize = 0.12f;
  // Colour bytes become fractions, so 190 turns into about 0.75. The alpha is fixed at 0.9 and the
  // one in sparkle is ignored.
  particles->main().startColor = {sparkle.r / 255.0f, sparkle.g / 255.0f, sparkle.b / 255.0f, 0.9f};
  // In world space, sparkles already emitted stay where they are, so a moving collectable leaves a
  // trail.
  particles->main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
  // At 18 a second and 0.35 seconds of life, about six sparkles are visible at once.
  particles->emission().rateOverTime = 18.0f;
  particles->shape().radius = 0.2f;
  particles->shape().angle = 180.0f;
  auto* sparkleRenderer = sparkleObject->AddComponent<engine::ParticleSystemRenderer>();
  // Drives the sparkles by real time while a flight crosses a paused screen;
  // the flight switches it on for its real-time path only.
  auto* realtimeSparkles = sparkleObject->AddComponent<ParticleAnimatorUnscaleTime>();
  realtimeSparkles->particle = particles;
  realtimeSparkles->set_enabled(false);

  auto* move = go->AddComponent<MoveCollectable>();
  move->speed = kDefaultCollectableSpeed;
  move->rigidbody = body;
  // MoveCollectable reaches the sparkles through these two lists, so another effect added to the
  // template must be entered here as well.
  move->particleSystemRenderer.emplace_back(sparkleRenderer);
  move->particleAnimatorUnscaleTime.emplace_back(realtimeSparkles);
  return go;
}

void RegisterIfMissing(std::string_view prefab, std::string objectName, std::string spriteName, Rgba sparkle) {
  engine::Engine& engine = engine::Engine::Current();
  // A prefab already held under the name is kept, which also makes repeated registration do
  // nothing.
  if (engine.PrefabTemplate(prefab)) return;
  // The builder outlives this call, so it captures the strings by value and the prefab name is
  // copied out of its view.
  engine.RegisterPrefab(std::string(prefab), [objectName, spriteName, sparkle] {
    return BuildCollectable(objectName, spriteName, sparkle);
  });
}

}  // namespace

void RegisterCollectablePrefabs() {
  RegisterIfMissing(kCoinPrefab, "CoinCollectable", "Collectable_Coin", {255, 240, 150, 255});
  RegisterIfMissing(kCoinInGamePrefab, "CoinInGameCollectable", "Collectable_CoinInGame", {255, 240, 150, 255});
  RegisterIfMissing(kGemPrefab, "GemCollectable", "Collectable_Gem", {190, 255, 200, 255});
  RegisterIfMissing(kStarCollectGemPrefab, "StarCollectGemCollectable", "Collectable_GemStarCollect",
                    {255, 190, 240, 255});
  RegisterIfMissing(kSuperChefTicketPrefab, "SuperChefTicketCollectable", "Collectable_SuperChefTicket",
                    {255, 200, 190, 255});
  RegisterIfMissing(kXpStarPrefab, "XpStarCollectable", "Collectable_XpStar", {210, 225, 255, 255});
}
