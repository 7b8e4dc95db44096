/*
 * Turns names, layout sizes and street slots into sprites and scene objects for the street
 * builders. Pictures are looked up in a street's loaded bundle first, then in the shared sprite
 * registry, and only then made as placeholders, so a scene can be built before its art is there.
 * The level tables work in two steps, names first and pictures second, because the kitchens bind
 * again by name. The object builders rest on Place or Local for the position and on Draw for the
 * renderer. The sprite registry is the state they share: what one call registers, later calls find
 * by name.
 */
#include "scenes/street/StreetParts.h"

#include <cmath>
#include <optional>
#include <vector>

#include "content/bundles/Game.h"
#include "contracts/StreetIds.h"
#include "engine/physics/Collider.h"
#include "engine/render/Image.h"
#include "gameplay/customers/orders/KitchenArt.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "state/global/Global.h"

namespace street::parts {

namespace {
// Placeholder pixels per world unit (the engine's default for sprites).
constexpr float kPlaceholderPixelsPerUnit = 100.0f;
// A plain white picture that backdrops without art are tinted from.
constexpr const char* kPlainName = "Street_Plain";
}  // namespace

void DefineSortingLayers() {
  std::vector<std::string> layers{kBackgroundLayer, "Default"};
  // Each entry of the Global list gets a layer of its own, in list order, so a later entry draws
  // over an earlier one and all of them stay behind the front layer.
  for (const std::string& back : Global::defaultCharacterLayer) layers.push_back(back);
  layers.push_back(Global::characterFrontLayer);
  layers.push_back(kKitchenLayer);
  // The reward flights, over the kitchen.
  layers.push_back("CollectibleLayer");
  engine::SortingLayers::Define(std::move(layers));
}

namespace {
// The picture of that name in a street's content bundle when it is loaded and
// holds it (the festival truck's in the last street slot); null otherwise.
engine::SpritePtr FromBundle(int street, std::string_view name) {
  // The slot is checked before it is turned into an index into spriteDict; the festival slot
  // itself is still valid, and anything outside the range counts as having no bundle.
  if (street < 0 || street > contracts::kFestivalStreet) return nullptr;
  const auto& sprites = Game::spriteDict[static_cast<size_t>(Game::ArtIndexOfStreet(street))];
  auto found = sprites.find(name);
  return found != sprites.end() ? found->second : nullptr;
}
}  // namespace

// The first request for a missing name fixes its placeholder's size: a later call with another
// size gets the registered sprite back unchanged. Bundle pictures are not registered here, so they
// are looked up again on each call.
engine::SpritePtr Art(std::string_view name, engine::Vector2 size) {
  // A bundled street's own pictures come with its bundle, drawn into it
  // under the names its scene gives them, shared ones too.
  if (engine::SpritePtr own = FromBundle(Global::cityID, name)) return own;
  if (engine::SpritePtr known = engine::Sprites::Find(name)) return known;
  // Rounded to the nearest pixel, since a plain cast would drop a pixel when the float product
  // lands just under a whole number. A size of 0.45 x 0.55 units gives 45 x 55 pixels.
  const int w = static_cast<int>(std::lround(size.x * kPlaceholderPixelsPerUnit));
  const int h = static_cast<int>(std::lround(size.y * kPlaceholderPixelsPerUnit));
  engine::SpritePtr sprite = engine::Sprite::Placeholder(std::string(name), w, h);
  engine::Sprites::Register(sprite);
  return sprite;
}

// The fallback through Art also tries the bundle of Global::cityID, so when `street` is another
// street, the current one's picture of that name comes before the registry.
engine::SpritePtr BundleArt(int street, std::string_view name, engine::Vector2 size) {
  if (engine::SpritePtr own = FromBundle(street, name)) return own;
  return Art(name, size);
}

std::vector<engine::SpritePtr> BundlePictures(int street, const std::vector<std::string>& names, engine::Vector2 size) {
  std::vector<engine::SpritePtr> out;
  out.reserve(names.size());
  for (const std::string& name : names) out.push_back(BundleArt(street, name, size));
  return out;
}

std::string ArtName(int street, std::string_view field, int level, const std::string& fallback) {
  if (std::optional<std::string> name = KitchenArt::ForStreet(street).Name(field, level)) return *name;
  return fallback;
}

std::vector<std::string> LevelNames(int street, std::string_view field, const std::string& prefix, int levels) {
  std::vector<std::string> names;
  // The fallback is chosen level by level, so one table can mix names from the art table with
  // built ones. With no names in the art table, prefix "Pan" and 4 levels give Pan0 to Pan3.
  for (int l = 0; l < levels; ++l) names.push_back(ArtName(street, field, l, Level(prefix, l)));
  return names;
}

std::vector<engine::SpritePtr> LevelTable(int street, std::string_view field, const std::string& prefix,
                                          engine::Vector2 size, int levels) {
  std::vector<engine::SpritePtr> table;
  for (const std::string& name : LevelNames(street, field, prefix, levels))
    table.push_back(BundleArt(street, name, size));
  return table;
}

engine::SpritePtr FirstPicture(int street, std::string_view field, const std::string& prefix, engine::Vector2 size) {
  // The whole table is built to take its first entry, so missing pictures of the higher levels are
  // registered as placeholders of this size too.
  const std::vector<engine::SpritePtr> table = LevelTable(street, field, prefix, size);
  return table.empty() ? nullptr : table[0];
}

engine::SpriteRenderer* Backdrop(engine::GameObject* go, std::string_view name, engine::Vector2 size,
                                 engine::Color color, int order, const char* layer) {
  // Looked up directly and not through Art, which would register a placeholder under the name;
  // that would then pass for real art and the colour would never be applied.
  engine::SpritePtr art = engine::Sprites::Find(name);
  if (!art) art = engine::Sprites::Find(kPlainName);
  // Decided before the plain sprite is made: the null case covers the first backdrop without art,
  // the name covers the later ones that find it registered.
  const bool plain = !art || art->name() == kPlainName;
  if (!art) {
    constexpr int kPixels = 8;
    auto image = std::make_shared<engine::Image>(kPixels, kPixels, engine::Rgba{255, 255, 255, 255});
    art = std::make_shared<engine::Sprite>(std::string(kPlainName), image, static_cast<float>(kPixels));
    engine::Sprites::Register(art);
  }
  engine::SpriteRenderer* r = Draw(go, art, order, layer);
  r->drawMode = engine::SpriteDrawMode::Sliced;
  r->set_size(size);
  // Only the white picture takes the colour; real art would be tinted by it.
  if (plain) r->set_color(color);
  return r;
}

engine::Vector2 Scaled(engine::Vector2 v, float f) { return {v.x * f, v.y * f}; }

engine::SpriteRenderer* Backdrops(engine::Transform* root, const StreetLayout& L, const std::string& word,
                                  const BackdropColors& colors) {
  engine::GameObject* street = Place("Street", root, L.World("street"));
  Backdrop(street, word + "_Street", L.WorldSize("street"), colors.street, kStreetOrder, kBackgroundLayer);
  engine::GameObject* counter = Place("Counter", root, L.World("counter"));
  Backdrop(counter, word + "_Counter", L.WorldSize("counter"), colors.counter, kCounterOrder);
  engine::GameObject* floor = Place("KitchenFloor", root, L.World("kitchenFloor"));
  return Backdrop(floor, word + "_Floor", L.WorldSize("kitchenFloor"), colors.floor, kFloorOrder);
}

engine::GameObject* Place(const std::string& name, engine::Transform* parent, engine::Vector3 world) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->set_position(world);
  return go;
}

engine::GameObject* Local(const std::string& name, engine::Transform* parent, engine::Vector3 local) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->set_localPosition(local);
  return go;
}

engine::SpriteRenderer* Draw(engine::GameObject* go, engine::SpritePtr sprite, int order, const char* layer) {
  auto* r = go->AddComponent<engine::SpriteRenderer>();
  r->set_sprite(std::move(sprite));
  r->set_sortingOrder(order);
  r->set_sortingLayerName(layer);
  return r;
}

engine::GameObject* LockedStation(engine::GameObject* lock, engine::SpritePtr station, int order,
                                  std::optional<engine::Vector3> world) {
  // Without a world position the picture sits at local z 0.2, a little farther from the camera
  // than its lock, so the lock stays in front. With one, it is still the lock's child and is shown
  // and hidden with it.
  engine::GameObject* go = world ? Place("FadedStation", lock->transform(), *world)
                                 : Local("FadedStation", lock->transform(), {0, 0, -kOnStation});
  Draw(go, std::move(station), order)->set_color(kLockedTint);
  return go;
}

void TriggerDepth(engine::BoxCollider* box) {
  const engine::Vector3 size = box->size();
  // With kCarriedZ at 10 the centre is z 5 and the depth 11, so the box spans -0.5 to 10.5 in its
  // own space: half a unit past both the station and the carried item. Width and height stay as
  // they were, so the box must have its drawn size first.
  box->set_center({box->center().x, box->center().y, kCarriedZ / 2});
  box->set_size({size.x, size.y, kCarriedZ + 1.0f});
  box->set_isTrigger(true);
}

engine::GameObject* Touchable(engine::GameObject* go, engine::Vector2 size, engine::Behaviour* kitchen) {
  go->AddComponent<engine::BoxCollider>()->set_size({size.x, size.y, 1.0f});
  go->AddComponent<ProductMover>()->KitchenManager = engine::Ref<engine::Behaviour>(kitchen);
  return go;
}

std::string Level(std::string_view prefix, int level) { return std::string(prefix) + std::to_string(level); }

engine::ParticleSystem* Effect(const std::string& name, engine::Transform* parent, engine::Vector3 local,
                               float radius) {
  engine::GameObject* go = Local(name, parent, local);
  auto* effect = go->AddComponent<engine::ParticleSystem>();
  // Showing the object must not start the burst by itself; the caller activates it and then plays
  // it.
  effect->main().playOnAwake = false;
  effect->main().startLifetime = 0.6f;
  effect->main().startSpeed = 1.2f;
  effect->main().startSize = 0.12f;
  effect->shape().radius = radius;
  go->AddComponent<engine::ParticleSystemRenderer>();
  go->SetActive(false);
  return effect;
}

engine::GameObject* TapHand(const std::string& name, engine::Transform* parent, engine::Vector3 local, int order) {
  engine::GameObject* hand = Local(name, parent, local);
  engine::GameObject* palm = Local("Corrected Tapping Palm", hand->transform());
  Draw(palm, Art("Tutorial_Hand", {0.45f, 0.55f}), order + 1);
  engine::GameObject* ripple = Local("Tap With Ripple", palm->transform(), {-0.08f, 0.2f, 0});
  Draw(ripple, Art("Tutorial_TapRipple", {0.35f, 0.35f}), order);
  hand->SetActive(false);
  return hand;
}

}  // namespace street::parts
