// The matchers: the plate's key against the street's item templates.

#include <algorithm>
#include <charconv>
#include <iterator>

#include "contracts/StreetIds.h"
#include "engine/core/Log.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "state/global/Global.h"

namespace {

// Templates per street scene, streets 0 to 20. The tandoor street's last item,
// its dessert, has no dish template.
constexpr int kTemplateCounts[] = {12, 27, 27, 67, 56, 27, 29, 27, 100, 104, 55,
                                   19, 43, 55, 27, 29, 25, 17, 19, 76,  19};
// Used when the id equals contracts::kFestivalStreet and misses the table of streets 0 to 20.
constexpr int kFestivalTemplateCount = 28;

// The range check comes before the index, so a negative or too large id never reads outside the
// table. Street 3 gives 67 templates; an id that is neither in the table nor the festival's gets
// street 0's 12.
int StreetTemplateCount(int street) {
  if (street >= 0 && street < static_cast<int>(std::size(kTemplateCounts))) return kTemplateCounts[street];
  if (street == contracts::kFestivalStreet) return kFestivalTemplateCount;
  return kTemplateCounts[0];
}

}  // namespace

int ProductManager::TemplateCountFor(int street) { return StreetTemplateCount(street); }

// Turns the comma-ended sprite name into ids and stores them only if the whole key parses. "12,7,"
// gives {12, 7}, while "12,7" gives {12} because the 7 has no comma after it. A name without a
// comma is not an error: it stores an empty list and returns true.
bool ProductManager::ParseKey() {
  std::vector<int> ids;
  size_t from = 0;
  // Whatever follows the last comma is not part of the key.
  for (size_t comma = spriteName.find(','); comma != std::string::npos; comma = spriteName.find(',', from)) {
    const char* begin = spriteName.data() + from;
    const char* end = spriteName.data() + comma;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // One bad piece rejects the whole key. std::from_chars skips no blanks and reports overflow
    // through ec; ptr short of end catches trailing characters such as "12a", and begin == end
    // catches two commas in a row.
    if (begin == end || ec != std::errc() || ptr != end) {
      engine::Log::Error("[ProductManager] the plate key \"" + spriteName + "\" is not a list of ingredient ids");
      ingredientContains.reset();
      return false;
    }
    ids.push_back(value);
    // The loop's own step searches from this position, so it has to move past the comma first or
    // the same comma would be found again.
    from = comma + 1;
  }
  ingredientContains = std::move(ids);
  return true;
}

// The first template whose id list equals the key wins. The comparison covers length and order, so
// {12, 7} does not match {7, 12}. Without a match productID keeps its former value, so read
// matched before trusting it.
void ProductManager::MatchTemplates(int templateCount, MatchLog log) {
  matched = false;
  // An empty key stops here; otherwise it would equal any template whose own list is empty.
  if (!ParseKey() || ingredientContains->empty()) return;
  CustomerHandler* handler = CustomerHandler::instance();
  if (!handler) return;
  // Items past templateCount are not compared, and a shorter item list lowers the limit: 67
  // templates with 40 items loaded checks 40.
  const int end = std::min(templateCount, static_cast<int>(handler->item.size()));
  for (int i = 0; i < end; ++i) {
    engine::GameObject* candidate = handler->item[static_cast<size_t>(i)].get();
    if (!candidate) continue;
    // Written before the comparison, so candidates that fail are logged too, up to and including
    // the one that matches.
    if (log == MatchLog::EveryTemplate)
      engine::Log::Info("****************" + candidate->name() + "ingredientContains.Length****************" +
                        std::to_string(ingredientContains->size()) + " " + std::to_string(i));
    const auto* details = candidate->GetComponent<ProductDetails>();
    if (!details || details->ingredientsContains != *ingredientContains) continue;
    matched = true;
    if (log == MatchLog::Matched) engine::Log::Info("matched " + std::to_string(details->ID));
    productID = details->ID;
    return;
  }
}

// Follows Global::cityID at the time of the call; the street-named variants below pass a fixed
// street number and ignore the current city.
void ProductManager::CheckProduct() { MatchTemplates(StreetTemplateCount(Global::cityID), MatchLog::None); }
void ProductManager::CheckProductMaxiconStreet() { MatchTemplates(StreetTemplateCount(2), MatchLog::None); }
void ProductManager::CheckProductForBakery() { MatchTemplates(StreetTemplateCount(3), MatchLog::None); }
void ProductManager::CheckProductSandwichStreet() { MatchTemplates(StreetTemplateCount(4), MatchLog::None); }
void ProductManager::CheckProductAsianStreet() { MatchTemplates(StreetTemplateCount(5), MatchLog::None); }
void ProductManager::CheckProductBBQStreet() { MatchTemplates(StreetTemplateCount(6), MatchLog::None); }
void ProductManager::CheckProductBreakfast() { MatchTemplates(StreetTemplateCount(7), MatchLog::None); }
void ProductManager::CheckProductWaffle() { MatchTemplates(StreetTemplateCount(8), MatchLog::None); }
void ProductManager::CheckProductIcecreamStreet() { MatchTemplates(StreetTemplateCount(9), MatchLog::None); }
void ProductManager::CheckProductBubbleTeaStreet() { MatchTemplates(StreetTemplateCount(10), MatchLog::None); }
void ProductManager::CheckProductFishAndChips() { MatchTemplates(StreetTemplateCount(11), MatchLog::Matched); }
void ProductManager::CheckProductAlpineStreet() { MatchTemplates(StreetTemplateCount(12), MatchLog::None); }
void ProductManager::CheckProductTapasStreet() { MatchTemplates(StreetTemplateCount(13), MatchLog::None); }
void ProductManager::CheckProductSpaceStreet() { MatchTemplates(StreetTemplateCount(14), MatchLog::None); }
void ProductManager::CheckProductRamenStreet() { MatchTemplates(StreetTemplateCount(15), MatchLog::None); }
void ProductManager::CheckProductForTacoStreet() { MatchTemplates(StreetTemplateCount(16), MatchLog::None); }
void ProductManager::CheckProductForTandoorStreet() {
  MatchTemplates(StreetTemplateCount(17), MatchLog::EveryTemplate);
}
void ProductManager::CheckProductBrazilStreet() { MatchTemplates(StreetTemplateCount(18), MatchLog::None); }
void ProductManager::CheckProductPopcorn() { MatchTemplates(StreetTemplateCount(19), MatchLog::None); }
void ProductManager::CheckProductDountStreet() { MatchTemplates(StreetTemplateCount(20), MatchLog::Matched); }
// 24 lies past the table's last index, 20, so the count is the festival's 28 if kFestivalStreet is
// 24, and street 0's 12 otherwise.
void ProductManager::CheckProductCaribbeanStreet() { MatchTemplates(StreetTemplateCount(24), MatchLog::None); }

// Refreshes ingredientContains only; matched and productID stay as they were, and a malformed key
// leaves ingredientContains without a value.
void ProductManager::CheckWaffleSlab() { ParseKey(); }
