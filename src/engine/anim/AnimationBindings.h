#pragma once
// How animation tracks reach the colour and sprite of an object. Built in, in
// this order: sprite renderers, then UI graphics (colour of images and texts,
// sprite of images). Other kinds of graphic are added here from their
// library's init function.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class SpriteRenderer;
namespace ui {
class Graphic;
class Image;
}  // namespace ui

struct GraphicBinding {
  // Each returns false when the object has no graphic of this kind.
  std::function<bool(GameObject&, Color&)> getColor;
  std::function<bool(GameObject&, Color)> setColor;
  std::function<bool(GameObject&, std::string&)> getSprite;  // the sprite's name, empty for none
  std::function<bool(GameObject&, const std::string&)> setSprite;
};

class AnimationBindings {
 public:
  // Tried in the order added, after the built-in ones.
  static void AddGraphic(GraphicBinding binding);

  static bool GetColor(GameObject& go, Color& out);
  static bool SetColor(GameObject& go, Color c);
  static bool GetSprite(GameObject& go, std::string& out);
  // Whether the object has a graphic that shows the sprite of that name (an
  // empty name: none), without copying the name out.
  static bool ShowsSprite(GameObject& go, const std::string& spriteName);
  static bool SetSprite(GameObject& go, const std::string& spriteName);

  // The built-in graphics of one object, as a track that reaches it at every
  // frame keeps them: found again when the object or its components change
  // (GameObject::componentsStamp).
  struct KeptGraphics {
    const GameObject* object = nullptr;
    uint64_t componentsStamp = 0;
    SpriteRenderer* renderer = nullptr;
    ui::Graphic* graphic = nullptr;
    ui::Image* image = nullptr;
  };
  // GetColor, SetColor and ShowsSprite through graphics kept in `kept`.
  static bool GetColor(GameObject& go, Color& out, KeptGraphics& kept);
  static bool SetColor(GameObject& go, Color c, KeptGraphics& kept);
  static bool ShowsSprite(GameObject& go, const std::string& spriteName, KeptGraphics& kept);
  static void ResetForTests();
};

}  // namespace engine
