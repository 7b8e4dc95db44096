#pragma once
// The pieces of the platform stand-ins' modal sheets (the store's purchase
// sheet, the placeholder ad screen): a root canvas above every screen of the
// game with a full-screen cover that takes every touch, centred boxes and
// labels, and buttons with a text.
//
//   engine::Transform* cover = nullptr;
//   engine::GameObject* root = sheetkit::ModalRoot("StoreSheet", 32000, "StoreSheetDim", {0, 0, 0, 0.6f}, cover);
//   engine::Transform* panel = sheetkit::Box("StoreSheetPanel", cover, {620, 360}, {}, color)->transform();
//   sheetkit::Label("StoreSheetTitle", panel, {560, 70}, {0, 110}, 40, title);
//   sheetkit::TextButton("StoreSheetBuy", panel, {170, 72}, {-200, -110}, green, "Buy", [] { ... });

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace sheetkit {

// A canvas at sortingOrder scaled from 1280 x 720 so that at least that many
// units fit on either side, and under it the cover (named coverName) over
// the whole screen, returned in cover.
engine::GameObject* ModalRoot(const std::string& name, int sortingOrder, const std::string& coverName,
                              engine::Color coverColor, engine::Transform*& cover);

// A node of size at the given offset from its parent's centre.
engine::ui::RectTransform* Node(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                engine::Vector2 at);
engine::ui::Image* Box(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 at,
                       engine::Color color);
// A white, centred label that wraps and shrinks to half its size to fit; it
// takes no touches.
engine::ui::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 at,
                        int fontSize, const std::string& text);
// A box with a button and a label "Label" of 30 points.
engine::ui::Image* TextButton(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                              engine::Vector2 at, engine::Color color, const std::string& text,
                              std::function<void()> onClick);

}  // namespace sheetkit
