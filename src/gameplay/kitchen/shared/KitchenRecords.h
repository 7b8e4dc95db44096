#pragma once
// Plain records every street kitchen keeps in its scene data under the same
// names: the touch mode, the customers' rest sizes, the order callout
// enlarged under a dragged item, a station's pieces of one upgrade level and
// the pictures of a main dish as carried to a customer.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

enum class InputType { None = 0, SelectAndPut = 1 };

// One customer place: the customer and its normal scale, restored after the
// customer was enlarged under a dragged product.
struct ScaleCustomers {
  float originalScaleX = 0;
  float originalScaleY = 0;
  engine::Ref<engine::Transform> customerobj;
};

// The order-callout item enlarged now, its normal scale, and whether the
// customer was enlarged with it.
struct ScaledDeliveryItems {
  engine::Ref<engine::Transform> objTransform;
  float originalScale = 0;
  bool isScaleCustomer = false;
};

// The pieces a station shows at one upgrade level (its topping tray's
// decorations, say), all shown together.
struct IngredientChunk {
  std::vector<engine::Ref<engine::GameObject>> obj;
};

// A main dish as carried to a customer, by the dish's combination id.
struct MainDishDeliveryDishCombinations {
  std::vector<engine::SpritePtr> sprite;
};

// Picked by one ingredient's level; inside, by a second ingredient's level.
struct MainDishDeliverySprite {
  std::vector<MainDishDeliveryDishCombinations> mainDishDeliveryDishCombinations;
};
