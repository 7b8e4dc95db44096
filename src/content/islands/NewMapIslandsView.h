#pragma once
// The new map's screen as UI objects: a sea filling its parent, the four
// islands along the truck's route and two building sites, with the
// NewMapSpriteLoader that puts the bundle's art on them. The city map owns
// the screen and its canvases; this builds the layout it starts from, and the
// one headless screenshots of the new map show. Until the art arrives the
// pictures are the named placeholders of their sprites.
//
// The loader listens only while enabled, and the art goes on while the cloud
// cover hides the switch, before the new map shows: a screen that is hidden
// until then puts its loader on an object that stays up (loaderHost).

#include <array>
#include <vector>

#include "content/islands/NewMapSpriteLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Corvane::Tarvello::NewMapExpansion::Ui {

struct NewMapIslandsView {
  static constexpr engine::Color kSeaColor{0.16f, 0.45f, 0.70f, 1.0f};
  static constexpr engine::Vector2 kIslandSize{128.0f, 96.0f};
  static constexpr engine::Vector2 kSiteSize{64.0f, 48.0f};
  // Island centres from the screen's centre, in canvas units, in island order.
  static constexpr std::array<engine::Vector2, 4> kIslandPositions = {
      engine::Vector2{-300.0f, -140.0f}, engine::Vector2{-100.0f, 60.0f}, engine::Vector2{110.0f, -120.0f},
      engine::Vector2{300.0f, 100.0f}};
  static constexpr std::array<engine::Vector2, 2> kSitePositions = {engine::Vector2{-100.0f, -20.0f},
                                                                    engine::Vector2{300.0f, 20.0f}};

  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::ui::Image> sea;
  std::vector<engine::Ref<engine::ui::Image>> islands;
  std::vector<engine::Ref<engine::ui::Image>> sites;
  engine::Ref<NewMapSpriteLoader> loader;

  static NewMapIslandsView Build(engine::ui::Canvas* canvas);
  // The screen under `parent`; the loader on `loaderHost`, or on the screen
  // itself when none is given.
  static NewMapIslandsView Build(engine::Transform* parent, engine::GameObject* loaderHost);
};

}  // namespace Corvane::Tarvello::NewMapExpansion::Ui
