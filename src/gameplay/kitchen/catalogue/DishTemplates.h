#pragma once
// The item templates of every street as data: which ingredient ids make up
// each composite dish. A street scene's customer handler holds one template
// object per item of the street (CustomerHandler::item), in the street's
// item order, so the template index of an item is its id minus the street's
// first item id; the plate matchers compare a plate's sorted ids with the
// templates' ingredientsContains in that order.
//
// The lists follow the short codes of the dish names, base first in the name,
// ascending in the list. Where every dish of a street carries an ingredient
// its name leaves out, the list holds it: every ice cream is built in a
// candy-floss cone (66), every pretzel-bun dish of the alpine street holds
// the sausage (90). Items of fixed recipe have no ingredients.
//
// The festival truck (street 24) numbers its dishes on its own, 0 to 27
// (RVFProducts), from its seven ingredients 0 to 6 (RVFIngredients): its
// templates are a table of their own, asked for by street. Its cooker
// portions, the sorrel and the sweets have a fixed recipe; the kitchen gives
// a barbie or jerk-fish plate its id itself.
//
// DishTemplates.def holds the data; nothing here changes at run time.

#include <span>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class DishTemplates {
 public:
  struct Template {
    int productId;
    std::span<const int> ingredients;  // ascending; empty for a fixed recipe
  };

  // The ingredient ids of an item's template; empty for an item of fixed
  // recipe or an id that names no item.
  static std::span<const int> IngredientsOf(int productId);
  // The templates of a street (0 to 20, and the festival truck's 24) in
  // template order; empty for any other street.
  static std::vector<Template> ForStreet(int street);
  // A template object as a street scene holds it: named after the item, with
  // a ProductDetails whose ID and ingredientsContains are the item's; the
  // festival truck's when `street` is the truck's.
  static engine::GameObject* CreateTemplateObject(int productId, engine::Transform* parent = nullptr, int street = -1);
};
