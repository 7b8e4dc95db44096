#pragma once
// Reads the upgrade catalogue's sections of the game-data text: the kitchen
// items of one street and the experience table ("PlayerXP").
//
// Layout: one JSON object; a street's lists are the members named by the
// street's key prefix followed by "Product_ID", "Ingredient_ID" or
// "Appliance_ID" (street 0's prefix is empty, so its lists are the bare
// words). Each list holds one object per item, in the street's item order.
//
// Value rules, as the catalogue has always read them: a member's value is
// taken as its compact JSON text with every double quote turned into a blank
// and the blanks at both ends trimmed, so 5, "5" and " 5 " all read 5, and a
// list is one text of comma-separated integers ("1, 2,3"). An integer may
// carry a sign; an empty piece of a list, a piece that is not a number, and
// an absent member (which reads as the text "null") are format errors.
//
// Every reader throws UpgradeDataFormatError on the first format error and
// returns nothing; an absent street list reads as an empty list.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/UpgradeCatalogue.h"
#include "engine/json/JsonNode.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"

class UpgradeDataFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class UpgradeCatalogueData {
 public:
  // The street's product, ingredient and appliance records; prefix is the
  // street's key prefix ("" for the pasta street, "Pizza_" for the pizza street).
  static std::vector<ProductUpgrade> ReadProducts(const engine::JsonNode& gameData, std::string_view prefix);
  // With earnedXP, also each row's "ingredient_xpearned", in row order (the
  // upgrade catalogue stores it into Ingredients::IngredientXP at the row's id).
  static std::vector<IngredientUpgrade> ReadIngredients(const engine::JsonNode& gameData, std::string_view prefix,
                                                        std::vector<int>* earnedXP = nullptr);
  static std::vector<ApplianceUpgrade> ReadAppliances(const engine::JsonNode& gameData, std::string_view prefix);

  // The experience table: the first element of "PlayerXP", with "target",
  // "player_initial_target", "variable", "xp_coinreward" and "xp_gemreward".
  static contracts::PlayerXP ReadPlayerXP(const engine::JsonNode& gameData);

  // The value rules, for a member of an item object.
  static std::string ReadText(const engine::JsonNode& item, std::string_view member);
  static int ReadInt(const engine::JsonNode& item, std::string_view member);
  static std::vector<int> ReadIntList(const engine::JsonNode& item, std::string_view member);
};
