/*
 * Turns the game data's street lists and experience table into typed records. Each reader finds
 * its list through StreetList, then builds one row per object with ReadText, ReadInt and
 * ReadIntList, which share the same value rules. Numbers take a shortcut through PlainText where
 * the stored text can be used directly, and otherwise go through the written-out JSON. Rows
 * collect in local vectors, so a format error thrown halfway hands no partial result to the
 * caller.
 */
#include "gameplay/kitchen/catalogue/UpgradeCatalogueData.h"

#include <algorithm>
#include <charconv>

namespace {

// Strips blanks only; tabs and line breaks stay and make a number unreadable. The result points
// into the argument's characters, so their owner must outlive it.
std::string_view TrimView(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

// Reads one integer, trimming again because list pieces carry their own blanks, as " 2" does in
// "1, 2,3". The member name serves only the error message.
int ParseInteger(std::string_view text, std::string_view member) {
  const std::string_view piece = TrimView(text);
  const char* begin = piece.data();
  const char* end = begin + piece.size();
  // from_chars refuses a leading plus but takes a minus, so only the plus is stepped over.
  if (begin != end && *begin == '+') ++begin;
  int value = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  // Rejects an empty piece, a value too large for int, and leftovers as in "5x". The text "null"
  // of an absent member fails here too, which is what makes numeric members mandatory.
  if (begin == end || ec != std::errc() || ptr != end)
    throw UpgradeDataFormatError("\"" + std::string(member) + "\": \"" + std::string(piece) + "\" is not an integer");
  return value;
}

// The member's text as ReadText gives it, read in place where writing it
// out would give it back as it is: a number (written as its own text) or a
// string of printable ASCII without quotes or backslashes (written between
// two quotes, which become blanks and are trimmed). False for the others.
bool PlainText(const engine::JsonNode* value, std::string_view& out) {
  // An absent member is left to ReadText, which supplies the text "null".
  if (!value) return false;
  if (value->IsNumber()) {
    out = TrimView(value->text());
    return true;
  }
  if (!value->IsString()) return false;
  // Bytes above 0x7e are refused whether char is signed or not: as signed values they are negative
  // and fall below 0x20.
  for (const char c : value->text())
    if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') return false;
  // The view refers to the node's own text, so it is usable only while the JSON tree lives.
  out = TrimView(value->text());
  return true;
}

// The street's list of one kind; nothing when the member is absent.
const engine::JsonNode* StreetList(const engine::JsonNode& gameData, std::string_view prefix, std::string_view word) {
  // The prefix "Pizza_" with the word "Product_ID" gives the member "Pizza_Product_ID".
  const std::string name = std::string(prefix) + std::string(word);
  const engine::JsonNode* list = gameData.Find(name);
  if (!list || list->IsNull()) return nullptr;
  if (!list->IsArray()) throw UpgradeDataFormatError("\"" + name + "\" is not a list");
  return list;
}

}  // namespace

std::string UpgradeCatalogueData::ReadText(const engine::JsonNode& item, std::string_view member) {
  const engine::JsonNode* value = item.Find(member);
  // Dump writes a string with its surrounding quotes; these become blanks in the next step and are
  // trimmed away. An absent member yields the word "null" without an error, so a row lacking its
  // name is called "null".
  std::string text = value ? value->Dump() : std::string("null");
  std::replace(text.begin(), text.end(), '"', ' ');
  return Trim(text);
}

int UpgradeCatalogueData::ReadInt(const engine::JsonNode& item, std::string_view member) {
  std::string_view text;
  // Both paths must give the same number; this one merely avoids writing the value out and copying
  // it.
  if (PlainText(item.Find(member), text)) return ParseInteger(text, member);
  return ParseInteger(ReadText(item, member), member);
}

std::vector<int> UpgradeCatalogueData::ReadIntList(const engine::JsonNode& item, std::string_view member) {
  // Owns the characters that text views on the slower path, so it has to live as long as the
  // parsing loop below.
  std::string written;
  std::string_view text;
  if (!PlainText(item.Find(member), text)) {
    written = ReadText(item, member);
    text = written;
  }
  std::vector<int> values;
  // One more piece than there are commas: "1, 2,3" has two commas and three values.
  values.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1);
  size_t from = 0;
  while (true) {
    const size_t comma = text.find(',', from);
    // For the last piece comma is npos, and substr cuts the oversized length back to the end of
    // the text.
    values.push_back(ParseInteger(text.substr(from, comma - from), member));
    // Leaving only after the push means the piece behind the last comma is read as well. An empty
    // text or a trailing comma, as in "5,", therefore yields an empty piece and throws. A real
    // JSON array fails too, since its first piece starts with a bracket.
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  return values;
}

// Fills only what the catalogue defines; the upgrade level and the install timer fields keep their
// defaults. Row order follows the list, and every member read here must be present in each object.
std::vector<ProductUpgrade> UpgradeCatalogueData::ReadProducts(const engine::JsonNode& gameData,
                                                               std::string_view prefix) {
  std::vector<ProductUpgrade> rows;
  const engine::JsonNode* list = StreetList(gameData, prefix, "Product_ID");
  if (!list) return rows;
  for (const engine::JsonNode& item : list->items()) {
    ProductUpgrade row;
    row.productName = ReadText(item, "product_name");
    row.productID = ReadInt(item, "product_id");
    row.maxUpgradeLevel = ReadInt(item, "product_maxupgradelevel");
    row.unlockLevel = ReadInt(item, "product_unlocklevel");
    row.price = ReadIntList(item, "product_price");
    row.upgradeCostCoins = ReadIntList(item, "product_coincost");
    row.upgradeCostGolds = ReadIntList(item, "product_gemcost");
    row.xpRewarded = ReadIntList(item, "product_xpreward");
    row.installTime = ReadIntList(item, "product_install_time");
    row.adboostTime = ReadIntList(item, "product_adboost");
    rows.push_back(std::move(row));
  }
  return rows;
}

// The earned experience stays out of the rows and is returned beside them, entry i belonging to
// row i.
std::vector<IngredientUpgrade> UpgradeCatalogueData::ReadIngredients(const engine::JsonNode& gameData,
                                                                     std::string_view prefix,
                                                                     std::vector<int>* earnedXP) {
  std::vector<IngredientUpgrade> rows;
  std::vector<int> earned;
  const engine::JsonNode* list = StreetList(gameData, prefix, "Ingredient_ID");
  if (list) {
    for (const engine::JsonNode& item : list->items()) {
      IngredientUpgrade row;
      row.ingredientName = ReadText(item, "ingredient_name");
      row.ingredientID = ReadInt(item, "ingredient_id");
      row.maxUpgradeLevel = ReadInt(item, "ingredient_maxupgradelevel");
      row.unlockLevel = ReadInt(item, "ingredient_unlocklevel");
      row.price = ReadIntList(item, "ingredient_price");
      row.upgradeCostCoins = ReadIntList(item, "ingredient_coincost");
      row.upgradeCostGolds = ReadIntList(item, "ingredient_gemcost");
      row.xpRewarded = ReadIntList(item, "ingredient_xpreward");
      earned.push_back(ReadInt(item, "ingredient_xpearned"));
      row.installTime = ReadIntList(item, "ingredient_install_time");
      row.adboostTime = ReadIntList(item, "ingredient_adboost");
      rows.push_back(std::move(row));
    }
  }
  // Replaces the caller's vector only after the whole list has been read: a throw leaves it
  // untouched, while an absent list empties it.
  if (earnedXP) *earnedXP = std::move(earned);
  return rows;
}

// Appliances have no price list. Their capacity and preparation time members carry no "appliance_"
// prefix, unlike the other keys.
std::vector<ApplianceUpgrade> UpgradeCatalogueData::ReadAppliances(const engine::JsonNode& gameData,
                                                                   std::string_view prefix) {
  std::vector<ApplianceUpgrade> rows;
  const engine::JsonNode* list = StreetList(gameData, prefix, "Appliance_ID");
  if (!list) return rows;
  for (const engine::JsonNode& item : list->items()) {
    ApplianceUpgrade row;
    row.applianceName = ReadText(item, "appliance_name");
    row.applianceID = ReadInt(item, "appliance_id");
    row.maxUpgradeLevel = ReadInt(item, "appliance_maxupgradelevel");
    row.unlockLevel = ReadInt(item, "appliance_unlocklevel");
    row.upgradeCostCoins = ReadIntList(item, "appliance_coincost");
    row.upgradeCostGolds = ReadIntList(item, "appliance_gemcost");
    row.xpRewarded = ReadIntList(item, "appliance_xpreward");
    row.capacity = ReadIntList(item, "capacity");
    row.preprationTime = ReadIntList(item, "preparation_time");
    row.installTime = ReadIntList(item, "appliance_install_time");
    row.adboostTime = ReadIntList(item, "appliance_adboost");
    rows.push_back(std::move(row));
  }
  return rows;
}

contracts::PlayerXP UpgradeCatalogueData::ReadPlayerXP(const engine::JsonNode& gameData) {
  const engine::JsonNode* section = gameData.Find("PlayerXP");
  // Unlike a street list, the experience table is mandatory, so its absence throws. The section
  // may be the table object itself or a list holding it.
  if (!section) throw UpgradeDataFormatError("the game data has no \"PlayerXP\"");
  // The experience object is the list's only element.
  const engine::JsonNode& table = section->IsArray() ? (*section)[size_t{0}] : *section;
  if (!table.IsObject()) throw UpgradeDataFormatError("\"PlayerXP\" holds no experience table");
  contracts::PlayerXP xp;
  xp.target = ReadIntList(table, "target");
  xp.initialTarget = ReadInt(table, "player_initial_target");
  xp.variable = ReadInt(table, "variable");
  xp.rewardedCoins = ReadIntList(table, "xp_coinreward");
  xp.rewardedGolds = ReadIntList(table, "xp_gemreward");
  return xp;
}
