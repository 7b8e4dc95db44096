/*
 * Answers lookups about ingredients from two tables with different lifetimes. The fixed one is
 * built from the catalogue at compile time and supplies name, street and default experience, so
 * those lookups check an id against kIngredientCount. IngredientXP is the live one: XPFor and
 * SetIngredientXP check against its current size, because the vector can be replaced at run time.
 * ParseIngredientDetails edits a copy and puts it in place at the end.
 */
#include "gameplay/kitchen/catalogue/Ingredients.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"

namespace {

struct IngredientEntry {
  std::string_view name;
  int street;
  int xp;
};

// The id column is dropped here and the row's position stands in for it, so the catalogue must
// list ingredients in ascending id order.
constexpr IngredientEntry kIngredients[] = {
#define INGREDIENT(name, id, street, xp) {#name, street, xp},
#include "gameplay/kitchen/catalogue/IngredientCatalogue.def"
};
static_assert(std::size(kIngredients) == Ingredients::kIngredientCount, "ingredient ids run without gaps");

std::vector<int> BuiltInXP() {
  std::vector<int> table;
  table.reserve(std::size(kIngredients));
  for (const IngredientEntry& e : kIngredients) table.push_back(e.xp);
  return table;
}

// A decimal integer, the whole text.
int ParseDecimal(const std::string& text) {
  int value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars accepts a minus but no plus, so a leading plus is skipped by hand: "+12" reads 12.
  if (begin != end && *begin == '+') ++begin;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  // Overflow sets ec, trailing characters as in "12a" or "1.5" leave ptr short of end, and an
  // empty text or a lone "+" leaves begin equal to end.
  if (ec != std::errc() || ptr != end || begin == end)
    throw std::runtime_error("\"" + text + "\" is not a whole number");
  return value;
}

}  // namespace

int Ingredients::XPFor(int id) {
  if (id < 0 || id >= static_cast<int>(IngredientXP.size())) return 0;
  return IngredientXP[static_cast<size_t>(id)];
}

bool Ingredients::SetIngredientXP(int id, int xp) {
  if (id < 0 || id >= static_cast<int>(IngredientXP.size())) return false;
  IngredientXP[static_cast<size_t>(id)] = xp;
  return true;
}

std::string_view Ingredients::NameOf(int id) {
  if (id < 0 || id >= kIngredientCount) return {};
  return kIngredients[id].name;
}

int Ingredients::StreetOf(int id) {
  if (id < 0 || id >= kIngredientCount) return -1;
  return kIngredients[id].street;
}

int Ingredients::DefaultXP(int id) {
  if (id < 0 || id >= kIngredientCount) return 0;
  return kIngredients[id].xp;
}

void Ingredients::ParseIngredientDetails(const std::string& jsonString) {
  try {
    const engine::JsonNode root = engine::JsonNode::Parse(jsonString);
    if (!root.IsObject()) throw std::runtime_error("the text is not a JSON object");
    const engine::JsonNode* list = root.Find("Ingredients");
    if (!list) throw std::runtime_error("the text has no \"Ingredients\" member");
    if (list->IsNull()) return;
    if (!list->IsArray()) throw std::runtime_error("\"Ingredients\" is not a list");
    // Starting from the live table keeps the entries the list does not mention, and a throw below
    // discards only the copy.
    std::vector<int> table = IngredientXP;
    for (size_t counter = 0; counter < list->Count(); ++counter) {
      const engine::JsonNode& element = (*list)[counter];
      if (!element.IsObject()) throw std::runtime_error("ingredient " + std::to_string(counter) + " is not a record");
      for (size_t m = 0; m < element.Count(); ++m) {
        if (element.KeyAt(m) != "Ingredient_XP") continue;
        const engine::JsonNode& value = element[m];
        if (value.IsNull() || value.IsArray() || value.IsObject())
          throw std::runtime_error("ingredient " + std::to_string(counter) + " has no experience value");
        // Checked only for an element that carries a value, so surplus elements without
        // "Ingredient_XP" are accepted.
        if (counter >= table.size())
          throw std::runtime_error("the list holds more ingredients than the table (" + std::to_string(table.size()) +
                                   ")");
        table[counter] = ParseDecimal(value.Value());
      }
    }
    IngredientXP = std::move(table);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[Ingredients] experience values not read: ") + e.what());
  }
}

void Ingredients::ResetForTests() {
  // These values repeat the initialisers in the header and have to change together with them.
  IngredientXP = BuiltInXP();
  RVFIngredientXP.assign(8, 1);
  DonutIngredientXP = {5, 18, 15, 5, 5};
}
