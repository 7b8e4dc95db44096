#pragma once
// How each ordered product becomes a callout item: its street's block (the
// template, the size, the slot placement, the art and the drawing order). The
// blocks of streets 0 to 20 are found by product id alone, since the streets'
// id ranges do not overlap; the festival truck has its own product ids.

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/core/Transform.h"

class CustomerHandler;

namespace callouts {

// Where slot n of an order puts the item.
struct Placement {
  enum class Kind {
    World,   // world (anchor.x + dx, anchor.y + tableY[n], anchor.z), set before attaching
    Column,  // local (tableX[column], tableY[n] + dy, 1)
    Anchor,  // local (x, y + anchorDy[n], 1) of the slot anchor "<anchorName><n + 1>" under "Item Pos"
    Fixed,   // local (x, y[n], z)
    None,    // where the template is
  };
  Kind kind = Kind::None;
  float dx = 0.0f;
  const std::array<float, 3>* tableX = nullptr;
  const std::array<float, 3>* tableY = nullptr;
  int column = 0;
  float dy = 0.0f;
  std::string anchorName;
  std::array<float, 3> anchorDy{0.0f, 0.0f, 0.0f};
  float x = 0.0f;
  std::array<float, 3> y{0.0f, 0.0f, 0.0f};
  float z = 0.0f;

  static Placement W(float dx, const std::array<float, 3>& tableY);
  static Placement C(int column, const std::array<float, 3>& tableX, const std::array<float, 3>& tableY,
                     float dy = 0.0f);
  static Placement At(std::string anchorName, std::array<float, 3> anchorDy = {0.0f, 0.0f, 0.0f});
  static Placement F(float x, std::array<float, 3> y, float z);
  static Placement N();
};

// One product's way onto the callout.
struct Block {
  int street = 0;              // whose art the item shows
  int templateIndex = 0;       // index into CustomerHandler::item
  std::optional<float> scale;  // (s, s, 1) on the fresh clone
  // Rotation of the fresh clone, before it is placed.
  std::function<void(engine::Transform&)> pose;
  Placement placement;
  // The art: the street routine or the item's own sprite, then the extras.
  std::function<void(engine::Transform&)> paint;
  std::optional<int> sortingOrder;  // on the clone's own sprite renderer
  // After the clone is attached and placed; n is its slot.
  std::function<void(engine::Transform&, int n)> afterAttach;
};

// The street (city id 0 to 20) whose products include this id; -1 for none.
int StreetOfProduct(int productId);
// The block of a product of streets 0 to 20; nothing for an id without one.
std::optional<Block> BlockFor(int productId, const CustomerHandler& handler);
// The block of a festival product (its own ids); nothing for an id without one.
std::optional<Block> FestivalBlockFor(int festivalProductId);

// The streets' blocks, by street.
std::optional<Block> PastaBlock(int id, const CustomerHandler& h);
std::optional<Block> PizzaBlock(int id, const CustomerHandler& h);
std::optional<Block> TexMexBlock(int id, const CustomerHandler& h);
std::optional<Block> BakeryBlock(int id, const CustomerHandler& h);
std::optional<Block> SandwichBlock(int id, const CustomerHandler& h);
std::optional<Block> OrientalBlock(int id, const CustomerHandler& h);
std::optional<Block> BarbecueBlock(int id, const CustomerHandler& h);
std::optional<Block> BreakfastBlock(int id, const CustomerHandler& h);
std::optional<Block> WaffleBlock(int id, const CustomerHandler& h);
std::optional<Block> IcecreamBlock(int id, const CustomerHandler& h);
std::optional<Block> BubbleTeaBlock(int id, const CustomerHandler& h);
std::optional<Block> FishAndChipsBlock(int id, const CustomerHandler& h);
std::optional<Block> AlpineBlock(int id, const CustomerHandler& h);
std::optional<Block> TapasBlock(int id, const CustomerHandler& h);
std::optional<Block> SpaceBlock(int id, const CustomerHandler& h);
std::optional<Block> RamenBlock(int id, const CustomerHandler& h);
std::optional<Block> TacoBlock(int id, const CustomerHandler& h);
std::optional<Block> TandoorBlock(int id, const CustomerHandler& h);
std::optional<Block> BrazilBlock(int id, const CustomerHandler& h);
std::optional<Block> PopcornBlock(int id, const CustomerHandler& h);
std::optional<Block> DonutBlock(int id, const CustomerHandler& h);

// Whether id lies in one of the inclusive ranges.
bool InRanges(int id, std::initializer_list<std::array<int, 2>> ranges);
bool OneOf(int id, std::initializer_list<int> ids);

// A pose: the clone turned to `degrees` about z.
std::function<void(engine::Transform&)> RotateZ(float degrees);
// A paint: the item's own art, SetArt(street, field, level).
std::function<void(engine::Transform&)> OwnArt(int street, const char* field, int level);

}  // namespace callouts
