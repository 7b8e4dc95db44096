#pragma once
// The pizza street's ids as its kitchen reads them: the rows of the street's
// upgrade entries (ingredients, products, appliances, in the order of the
// street's game data), the ingredient ids its bases and toppings carry
// (IngredientDetails.ID, the plates' layers) and the product ids of what it
// serves besides pizzas (ProductDetails.ID).

namespace pizzakitchen {

// Ingredient entries.
inline constexpr int kRoundBase = 0;
inline constexpr int kSquareBase = 1;
inline constexpr int kTriangleBase = 2;
inline constexpr int kCheese = 3;
inline constexpr int kOlive = 4;
inline constexpr int kPepperoni = 5;
inline constexpr int kJalapeno = 6;

// Product entries.
inline constexpr int kIcedTeaEntry = 0;
inline constexpr int kWingsEntry = 1;
inline constexpr int kTruffleEntry = 2;

// Appliance entries.
inline constexpr int kPlatesEntry = 0;
inline constexpr int kWingsPlatesEntry = 1;
inline constexpr int kDispensersEntry = 2;
inline constexpr int kOvensEntry = 3;

// Ingredient ids of the bases and toppings.
inline constexpr int kRoundBaseId = 7;
inline constexpr int kSquareBaseId = 8;
inline constexpr int kTriangleBaseId = 9;
inline constexpr int kCheeseId = 10;
inline constexpr int kOliveId = 11;
inline constexpr int kPepperoniId = 12;
inline constexpr int kJalapenoId = 13;

// Product ids of the iced tea, the wings and the truffle.
inline constexpr int kIcedTeaId = 23;
inline constexpr int kWingsId = 24;
inline constexpr int kTruffleId = 25;

}  // namespace pizzakitchen
