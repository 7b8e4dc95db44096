#pragma once
// The plate composition of every street but the pasta street: one routine per
// street, called by the street's kitchen with the ingredient id of the piece
// the player dropped or tapped onto a plate (IngredientDetails.ID), and by the
// side-item machines that put their products on plates themselves.
//
// Each routine works on one plate record (ProductManager, on the plate
// slot's first child). It decides whether the plate takes the id, shows the
// matching pieces under the record's holder with the pictures of the
// ingredient's upgrade level, plays the street's sound, moves the tutorial
// on, and ends with the record's common tail (sort, key, price, experience,
// the street's matcher). The kitchen then reads `matched` (a dish, or not
// yet) and the static ProductManager::added (the dragged piece was used up
// on the plate and is destroyed instead of flying back).
//
// Unless a street says otherwise a refused id still runs the tail on the
// unchanged plate; the guards (an id of -1, an id already on the plate, a
// plate that takes no ingredients yet) return at once.
//
// Deliberate choices:
//  - every routine starts by clearing ProductManager::added. The flag is
//    shared by all plates; left as it was, a refused drop (or a base, a main
//    dish) would inherit the flag of an earlier accepted piece, and the
//    kitchen would destroy the player's piece instead of sending it back. A
//    piece that is not used up on the plate always leaves the flag false;
//  - a cone moved to a serving place on the ice-cream street gives the
//    serving place its own copy of the cone's ids. With one list shared
//    between both records, resetting the emptied cone would also clear the
//    dish waiting to be served;
//  - the fish-and-chips and alpine plates earn each ingredient's own
//    experience, never the entry one below its id (a cod would earn the
//    ketchup's experience, a bratwurst the mushy beans');
//  - a stack or bag copied onto a plate (waffle, popcorn) skips an id the
//    plate already holds, so the plate's list stays without repeats and can
//    still match a template.
//
// Pictures: an array entry that does not exist leaves the piece's picture as
// it is. On streets 1 to 9 a picture is taken at level 3 in super-chef mode
// (the bakery: in the Pelbin event mode instead); streets 10 to 20 take every
// level as stored. Prices always use the stored levels.
//
// Main thread only.

class ProductManager;

namespace engine {
class GameObject;
}

class PlateComposition {
 public:
  // --- Streets 1 to 5 --------------------------------------------------------------
  // Pizza: one base (7 round, 8 square, 9 triangle) first, then each topping
  // (10 to 13) once; matched by the generic matcher.
  static void SetPlateItemsForPizza(ProductManager& plate, int ingredientId);
  // Tex-mex (14 to 19; the space street's tap-then-tap drop also uses it):
  // one main dish (14 to 16) and any sides.
  static void SetPlateItemsForMexicanStreet(ProductManager& plate, int ingredientId);
  // Bakery: a cake base (20 square, 21 round), then creams, glaze and fruit.
  static void SetPlateItemsForBakery(ProductManager& plate, int ingredientId);
  // Sandwich: the bread (28) first, then any filling, stacked as layers.
  static void SetPlateItemsForSandwichStreet(ProductManager& plate, int ingredientId);
  // Oriental: one main dish (35 to 37) and any sides.
  static void SetPlateItemsForAsianStreet(ProductManager& plate, int ingredientId);

  // --- Streets 6 to 9 --------------------------------------------------------------
  // Barbecue: what a slot takes depends on the kind of plate it is.
  static void SetPlateItemsForBBQStreet(ProductManager& plate, int ingredientId);
  // Breakfast (also the waffle and popcorn kitchens' tap-then-tap drop): one
  // main dish and any of the sides 52, 53, 56.
  static void SetPlateItemsForBreakfastStreet(ProductManager& plate, int ingredientId);
  // Waffle: stackID 1 builds on the waffle slab, 2 parks a finished stack in
  // storage, 0 serves a plate (a finished stack, passed as selectedItem, or a
  // single fruit). Any other stackID does nothing.
  static void SetPlateItemsForWaffle(ProductManager& plate, int ingredientId, int stackID,
                                     engine::GameObject* selectedItem);
  // Ice cream: index 0 puts an ingredient on a cone; index 1 copies the
  // finished cone `item` (its record) onto the serving place held by this
  // record's holder. Any other index does nothing.
  static void SetPlateItemsForIcecreamStreet(ProductManager& plate, int ingredientId, int index,
                                             engine::GameObject* item);

  // --- Streets 10 to 14 ------------------------------------------------------------
  static void SetPlateItemsForBubbleTea(ProductManager& plate, int ingredientId);
  static void SetPlateItemsForFishAndChips(ProductManager& plate, int ingredientId);
  static void SetPlateItemsForAlpineStreet(ProductManager& plate, int ingredientId);
  // Tapas: slots 6 to 8 are croquette plates, every other slot a tapas plate.
  static void SetPlateItemsForTapasStreet(ProductManager& plate, int ingredientId);
  // Space street: the tex-mex rules with the street's own ids (108 to 113).
  static void SetPlateItemsForSpaceStreet(ProductManager& plate, int ingredientId);

  // --- Streets 15 to 20 and the festival truck ---------------------------------------
  // Ramen: slots 0 to 3 noodle bowls, 4 and 5 side plates, 6 to 8 gyoza
  // plates, 9 to 11 takoyaki plates.
  static void SetPlateItemsForRamenStreet(ProductManager& plate, int ingredientId);
  // Taco: slots 0 to 5 taco plates, 6 to 8 chips plates.
  static void SetPlateItemsForTacoStreet(ProductManager& plate, int ingredientId);
  // Tandoor: naan (134) and tandoori chicken (135) exclude each other.
  static void SetPlateItemsForTandoorStreet(ProductManager& plate, int ingredientId);
  static void SetPlateItemsForBrazilStreet(ProductManager& plate, int ingredientId);
  // Popcorn: PlateId 1 a popcorn slab, 0 a bag on a plate place (an
  // ingredient, or a whole slab passed as `selected`), 2 a storage slot.
  static void SetPlateItemsForPopcornStreet(ProductManager& plate, int ingredientId, engine::GameObject* selected,
                                            int PlateId);
  // Parses the key into ingredientContains; matches nothing, leaves `matched`
  // and `productID` as they are.
  static void CheckPopcornSlab(ProductManager& plate);
  static void SetPlateItemsForDonutStreet(ProductManager& plate, int ingredientId);
  // The festival truck (street 24) with its own ingredient ids 0 to 6;
  // plateType 2 appetizer, 1 side-dish, 0 main-dish plates.
  static void SetPlateItemForRVFCaribbeanStreet(ProductManager& plate, int ingredientId, int plateType);
};
