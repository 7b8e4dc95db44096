#pragma once
// The steps of BuildPastaStreet, shared by its two source files. Internal to
// the library.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "scenes/pastastreet/PastaStreet.h"

namespace pastastreet {

// The plates' normal scale (KitchenManager::platesOrignalScale): the kitchen
// puts a plate back to it after every highlight, so the plate's art is drawn
// at that scale.
inline constexpr float kPlateScale = 1.25f;
// A dish's scale in an order callout (deliveryItemOrignalScale[0]).
inline constexpr float kDishCalloutScale = 0.8f;
// A station not in use at the bought level: the kitchen tints it opaque white
// when it sets the station up.
inline constexpr engine::Color kLockedTint{1.0f, 1.0f, 1.0f, 100.0f / 255.0f};

// The kitchen's stations, in world units from the layout.
class KitchenBuilder {
 public:
  KitchenBuilder(const PastaStreetLayout& layout, PastaStreet& out) : L_(layout), out_(out) {}

  void Build();
  // The street's item templates (CustomerHandler::item), by product id.
  void ItemTemplates(CustomerHandler& handler);

  engine::GameObject* root() const { return root_; }
  engine::SpriteRenderer* kitchenFloor() const { return floor_; }

 private:
  void Backdrops();
  void SpriteTables();
  void Plates();
  void Pans();
  engine::GameObject* Tray(const std::string& name, engine::Transform* parent, const char* station,
                           const std::string& art, int ingredientId);
  void Trays();
  void FoodWarmer();
  void Coffee();
  void GarlicBread();
  void GarlicBreadOven(engine::GameObject* machine);
  void Desserts();
  void DustBin();
  void AutoCooker();

  const PastaStreetLayout& L_;
  PastaStreet& out_;
  KitchenManager* k_ = nullptr;
  engine::GameObject* root_ = nullptr;
  engine::SpriteRenderer* floor_ = nullptr;
};

}  // namespace pastastreet
