/*
 * Answers which ingredients make up a dish, and builds template objects carrying that answer.
 * Ordinary streets read a map filled once from the flat rows, keyed by product id; the festival
 * truck has its own list, where a dish's position is its id. The two id ranges overlap, so the
 * street decides which source is read.
 */
#include "gameplay/kitchen/catalogue/DishTemplates.h"

#include <array>
#include <iterator>
#include <map>
#include <string_view>

#include "contracts/StreetIds.h"
#include "engine/core/GameObject.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"

namespace {

// The rows as plain data, each a product id, its ingredient ids and -1: one
// table the compiler lays out, where a call per row made the catalogue the
// slowest source of the game to compile.
constexpr int kRowEnd = -1;
// A row `DISH(P, 3, 7)` becomes P, 3, 7, -1. A row needs at least one ingredient, or the expansion
// leaves an empty element that does not compile.
constexpr int kRows[] = {
#define DISH(product, ...) Products::product, __VA_ARGS__, kRowEnd,
#include "gameplay/kitchen/catalogue/DishTemplates.def"
};

const std::map<int, std::vector<int>>& Table() {
  static const std::map<int, std::vector<int>> table = [] {
    std::map<int, std::vector<int>> t;
    for (size_t at = 0; at < std::size(kRows);) {
      const int product = kRows[at++];
      // A product listed twice gets both rows' ingredients in one list.
      std::vector<int>& ingredients = t[product];
      while (kRows[at] != kRowEnd) ingredients.push_back(kRows[at++]);
      // Steps over the end mark; otherwise the next pass would take -1 for a product id.
      ++at;
    }
    return t;
  }();
  return table;
}

// The festival truck's dishes by id, each with its ingredients: 0 oxtail,
// 1 mannish water, 2 callaloo, 3 butter beans, 4 jerk sauce, 5 rice, 6 fish tea.
struct FestivalDish {
  std::string_view name;
  std::vector<int> ingredients;
};
// Order matters: OXJSR is id 21 with {0, 4, 5}, and inserting a row shifts every id after it.
const std::array<FestivalDish, 28>& FestivalDishes() {
  static const std::array<FestivalDish, 28> dishes = {{
      {"OX", {0}},         {"MW", {1}},          {"C", {2}},           {"BF", {}},
      {"S", {}},           {"JFR", {}},          {"GF", {}},           {"CS", {}},
      {"AK", {}},          {"CM", {}},           {"OXBB", {0, 3}},     {"OXJS", {0, 4}},
      {"OXR", {0, 5}},     {"MWC", {1, 2}},      {"MWFT", {1, 6}},     {"MWR", {1, 5}},
      {"CFT", {2, 6}},     {"CR", {2, 5}},       {"RFT", {5, 6}},      {"BFJS", {}},
      {"SJFR", {}},        {"OXJSR", {0, 4, 5}}, {"OXBBR", {0, 3, 5}}, {"MWCFT", {1, 2, 6}},
      {"MWCR", {1, 2, 5}}, {"MWFTR", {1, 5, 6}}, {"CFTR", {2, 5, 6}},  {"MWCFTR", {1, 2, 5, 6}},
  }};
  return dishes;
}

}  // namespace

// The span views the static table, which never changes once built, so it stays valid; an unknown
// id gives an empty one.
std::span<const int> DishTemplates::IngredientsOf(int productId) {
  const auto& table = Table();
  const auto it = table.find(productId);
  if (it == table.end()) return {};
  return it->second;
}

std::vector<DishTemplates::Template> DishTemplates::ForStreet(int street) {
  std::vector<Template> out;
  if (street == contracts::kFestivalStreet) {
    const auto& dishes = FestivalDishes();
    for (size_t id = 0; id < dishes.size(); ++id) out.push_back({static_cast<int>(id), dishes[id].ingredients});
    return out;
  }
  const Products::StreetRun* run = Products::Street(street);
  if (!run) return out;
  out.reserve(static_cast<size_t>(run->productCount));
  for (int k = 0; k < run->productCount; ++k) {
    const int id = run->firstProduct + k;
    // A product of the run without a row is still listed, with no ingredients.
    out.push_back({id, IngredientsOf(id)});
  }
  return out;
}

engine::GameObject* DishTemplates::CreateTemplateObject(int productId, engine::Transform* parent, int street) {
  const auto& festival = FestivalDishes();
  // On the festival street an id outside 0 to 27 falls back to the shared product tables.
  const bool truck =
      street == contracts::kFestivalStreet && productId >= 0 && productId < static_cast<int>(festival.size());
  const std::string_view name = truck ? festival[static_cast<size_t>(productId)].name : Products::NameOf(productId);
  auto* object = engine::GameObject::Create(std::string(name), parent);
  auto* details = object->AddComponent<ProductDetails>();
  details->ID = productId;
  const std::span<const int> ingredients =
      truck ? std::span<const int>(festival[static_cast<size_t>(productId)].ingredients) : IngredientsOf(productId);
  details->ingredientsContains.assign(ingredients.begin(), ingredients.end());
  return object;
}
