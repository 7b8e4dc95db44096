#include "gameplay/kitchen/catalogue/DishTemplates.h"

#include <iterator>
#include <map>

#include "engine/core/GameObject.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"

namespace {

// The rows as plain data, each a product id, its ingredient ids and -1: one
// table the compiler lays out, where a call per row made the catalogue the
// slowest source of the game to compile.
constexpr int kRowEnd = -1;
constexpr int kRows[] = {
#define DISH(product, ...) Products::product, __VA_ARGS__, kRowEnd,
#include "gameplay/kitchen/catalogue/DishTemplates.def"
};

const std::map<int, std::vector<int>>& Table() {
  static const std::map<int, std::vector<int>> table = [] {
    std::map<int, std::vector<int>> t;
    for (size_t at = 0; at < std::size(kRows);) {
      const int product = kRows[at++];
      std::vector<int>& ingredients = t[product];
      while (kRows[at] != kRowEnd) ingredients.push_back(kRows[at++]);
      ++at;
    }
    return t;
  }();
  return table;
}

}  // namespace

std::span<const int> DishTemplates::IngredientsOf(int productId) {
  const auto& table = Table();
  const auto it = table.find(productId);
  if (it == table.end()) return {};
  return it->second;
}

std::vector<DishTemplates::Template> DishTemplates::ForStreet(int street) {
  std::vector<Template> out;
  const Products::StreetRun* run = Products::Street(street);
  if (!run) return out;
  out.reserve(static_cast<size_t>(run->productCount));
  for (int k = 0; k < run->productCount; ++k) {
    const int id = run->firstProduct + k;
    out.push_back({id, IngredientsOf(id)});
  }
  return out;
}

engine::GameObject* DishTemplates::CreateTemplateObject(int productId, engine::Transform* parent) {
  auto* object = engine::GameObject::Create(std::string(Products::NameOf(productId)), parent);
  auto* details = object->AddComponent<ProductDetails>();
  details->ID = productId;
  const std::span<const int> ingredients = IngredientsOf(productId);
  details->ingredientsContains.assign(ingredients.begin(), ingredients.end());
  return object;
}
