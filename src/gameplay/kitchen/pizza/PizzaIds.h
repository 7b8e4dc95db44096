#pragma once
// The pizza street's ids as its kitchen reads them: the rows of the street's
// upgrade entries (ingredients, products, appliances, in the order of the
// street's game data), the ingredient ids its bases and toppings carry
// (IngredientDetails.ID, the plates' layers) and the product ids of what it
// serves besides pizzas (ProductDetails.ID).

namespace pizzakitchen {

// Ingredient entries.
enum : int { kRoundBase, kSquareBase, kTriangleBase, kCheese, kOlive, kPepperoni, kJalapeno };

// Product entries.
enum : int { kIcedTeaEntry, kWingsEntry, kTruffleEntry };

// Appliance entries.
enum : int { kPlatesEntry, kWingsPlatesEntry, kDispensersEntry, kOvensEntry };

// Ingredient ids of the bases and toppings.
inline constexpr int kRoundBaseId = 7;
inline constexpr int kSquareBaseId = 8;
inline constexpr int kTriangleBaseId = 9;
inline constexpr int kCheeseId = 10;
inline constexpr int kOliveId = 11;
inline constexpr int kPepperoniId = 12;
inline constexpr int kJalapenoId = 13;

// Product ids of the iced tea, the wings and the truffle.
enum : int { kIcedTeaId = 23, kWingsId = 24, kTruffleId = 25 };

}  // namespace pizzakitchen
