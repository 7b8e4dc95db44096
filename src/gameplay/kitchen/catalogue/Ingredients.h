#pragma once
// The ids of every ingredient that can be laid on a plate (0 to 164, without
// gaps) and the experience tables the plate composers add up.
//
// IngredientXP is written by the upgrade catalogue (each ingredient row's
// earned experience, at its id) and replaced whole by experience rebalancing,
// so it may change length at run time: read it through XPFor, which counts an
// id outside the table as 0 experience instead of reading past its end.
//
// Deliberate choice: the table has an entry for every ingredient id, the
// macaron (164) included; stopping one short would make the donut street's
// last ingredient read past the table. Its built-in value is the donut
// street's own value for it.
//
// ParseIngredientDetails has no caller in the game-data load; the built-in
// table stands until the upgrade catalogue or rebalancing writes it. It
// applies a list only when the whole list reads; a list that fails leaves the
// table as it was and logs an error, rather than keeping the entries written
// before the failure and throwing into its caller.
//
// Main thread only.

#include <span>
#include <string>
#include <string_view>
#include <vector>

class Ingredients {
 public:
#define INGREDIENT(name, id, street, xp) static constexpr int name = id;
#include "gameplay/kitchen/catalogue/IngredientCatalogue.def"
  // Second names of the two pasta bases.
  static constexpr int pastaBase = 0;
  static constexpr int tacoBase = 4;

  static constexpr int kIngredientCount = 165;

  // Experience of an ingredient, indexed by its id.
  static inline std::vector<int> IngredientXP = {
#define INGREDIENT(name, id, street, xp) xp,
#include "gameplay/kitchen/catalogue/IngredientCatalogue.def"
  };
  // Experience of the festival truck's ingredients by its own ids; the
  // festival's upgrade data writes it.
  static inline std::vector<int> RVFIngredientXP = std::vector<int>(8, 1);
  // Experience of the donut street's ingredients 160 to 164, at id - 160.
  static inline std::vector<int> DonutIngredientXP = {5, 18, 15, 5, 5};

  // IngredientXP[id], or 0 for an id the current table does not hold.
  static int XPFor(int id);
  // Stores the experience of one ingredient (the upgrade catalogue's earned
  // experience); false, with nothing stored, for an id outside the table.
  static bool SetIngredientXP(int id, int xp);

  // The ingredient's name as the catalogue writes it; empty for no ingredient.
  static std::string_view NameOf(int id);
  // The street that owns the ingredient; -1 for no ingredient.
  static int StreetOf(int id);
  // The built-in experience of an ingredient (0 for no ingredient).
  static int DefaultXP(int id);

  // Reads {"Ingredients":[{"Ingredient_XP":n}, ...]}: the element at position
  // i sets IngredientXP[i]; an element without "Ingredient_XP" leaves its
  // entry; "Ingredients": null changes nothing. n may be a number or a text
  // holding a decimal integer.
  static void ParseIngredientDetails(const std::string& jsonString);

  // The three tables back to their built-in values.
  static void ResetForTests();
};
