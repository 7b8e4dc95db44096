#pragma once
// The city map's fixed tables (names, text keys, the order of the streets on
// the map, the daily location bonus) and the small rules over them that do
// not need the screen: who may enter a street, what an unlock costs and what
// is missing, the download size shown for a street, the scene of a street.
// Index = street id unless a table says otherwise.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TimeSpan.h"
#include "state/global/GlobalTypes.h"

namespace citymap {

inline constexpr int kStreetCount = 24;
// Ids above the festival truck's (contracts::kFestivalStreet) show the not-implemented popup.
// The space street: 30 levels on the map.
inline constexpr int kSpaceStreet = 14;
inline constexpr int kSpaceStreetLevels = 30;
// The street whose price can be halved by the location discount.
inline constexpr int kDiscountStreet = 6;

// Localisation keys of the street names (CitySelectionState.cityNames).
inline constexpr std::array<std::string_view, 24> kCityNames = {
    "pastaStreet",     "pizzaStreet",     "texMexStreet", "bakerStreet",    "sandwichStreet",  "orientalStreet",
    "bbqStreet",       "breakfastStreet", "waffleStreet", "icecreamStreet", "bubbleteaStreet", "fishAndChipsStreet",
    "bratwurststreet", "tapasStreet",     "spaceStreet",  "ramenStreet",    "tacoStreet",      "tandoorStreet",
    "brazilStreet",    "popcornStreet",   "donutStreet",  "city22Street",   "city23Street",    "city24Street"};

// Analytics names (CitySelectionState.cityNamesForAnalytics). Entries 21 to 23
// repeat the space street's name and 24 is a key, as the game sends them.
inline constexpr std::array<std::string_view, 25> kCityNamesForAnalytics = {
    "Pasta Street",     "Pizza Street",    "TexMex Street",    "Baker's Street",
    "Sandwich Street",  "Oriental Street", "BBQ Street",       "Breakfast Street",
    "Waffle Street",    "Icecream Street", "Bubbletea Street", "Fish And Chips Street",
    "Bratwurst Street", "Tapas Street",    "Space Street",     "Ramen Street",
    "Taco Street",      "Tandoor Street",  "Brazil Street",    "Popcorn Street",
    "Donut Street",     "Space Street",    "Space Street",     "Space Street",
    "city24Street"};

// Name keys of the buttons and popups (cityKeys): the 24 streets and the festival truck.
inline constexpr std::array<std::string_view, 25> kCityKeys = {
    "pastaStreet",     "pizzaStreet",        "texMexStreet",    "bakerStreet",  "sandwichStreet",
    "orientalStreet",  "bbqStreet",          "breakfastStreet", "waffleStreet", "icecreamStreet",
    "bubbleteaStreet", "fishAndChipsStreet", "bratwurststreet", "tapasStreet",  "spaceStreet",
    "ramenStreet",     "tacoStreet",         "tandoorStreet",   "brazilStreet", "popcornStreet",
    "donutStreet",     "city22Street",       "city23Street",    "city24Street", "caribbeanStreet"};

// Description keys of the locked-street popup (unlockPopUpText).
inline constexpr std::array<std::string_view, 24> kUnlockPopUpText = {"",
                                                                      "moreChLvlToGo",
                                                                      "authFromMexStreet",
                                                                      "hotChocoGoodness",
                                                                      "sandwichStDesc",
                                                                      "orientalStreetDesc",
                                                                      "BBQStreetDesc",
                                                                      "breakfastStreetDesc",
                                                                      "waffleStreetDesc",
                                                                      "icecreamStreetDesc",
                                                                      "bubbleteaStreetDesc",
                                                                      "fishAndChipsStreetDesc",
                                                                      "bratwurstStreetDesc",
                                                                      "tapasStreetDesc",
                                                                      "spaceStreetDesc",
                                                                      "ramenStreetDesc",
                                                                      "city17locationpopup1",
                                                                      "city18locationpopup1",
                                                                      "city19locationpopup1",
                                                                      "city20locationpopup1",
                                                                      "city21locationpopup1",
                                                                      "city22StreetDesc",
                                                                      "city23StreetDesc",
                                                                      "city24StreetDesc"};

// The order in which the map lists the streets (street 6 right after 1).
inline constexpr std::array<int, 24> kCityArr = {0,  1,  6,  2,  3,  4,  5,  7,  8,  9,  10, 11,
                                                 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

// The streets that can host the carnival challenge, in this order.
inline constexpr std::array<int, 15> kCitiesEligibleForChallengeArray = {0, 1, 6,  2,  3,  4,  5, 7,
                                                                         8, 9, 10, 11, 12, 15, 16};

// Coins of the daily location bonus before any star.
inline constexpr std::array<int, 24> kDefaultDailyBonusAmount = {50, 50, 60, 80, 20, 40, 48, 38, 42, 70, 55, 42,
                                                                 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42};

// Extra coins per level won with 1, 2 or 3 stars (columns 1 to 3; column 0 is 0).
inline constexpr std::array<std::array<int, 4>, 24> kDailyBonusAmountBasedOnStarsAchieved = {{
    {0, 20, 30, 40},   {0, 60, 70, 85},   {0, 55, 65, 80},   {0, 75, 85, 100},  {0, 80, 90, 110},  {0, 90, 100, 115},
    {0, 55, 65, 75},   {0, 85, 95, 110},  {0, 95, 105, 120}, {0, 85, 95, 105},  {0, 85, 100, 115}, {0, 95, 105, 120},
    {0, 95, 105, 120}, {0, 95, 105, 120}, {0, 95, 105, 120}, {0, 95, 105, 120}, {0, 95, 105, 120}, {0, 95, 105, 120},
    {0, 95, 105, 120}, {0, 95, 105, 120}, {0, 95, 105, 120}, {0, 95, 105, 120}, {0, 95, 105, 120}, {0, 95, 105, 120},
}};

// The entry of a table for a street id, or nothing outside it: saved and
// restored ids are checked here before they index anything.
template <class Table>
std::optional<typename Table::value_type> At(const Table& table, int index) {
  if (index < 0 || index >= static_cast<int>(table.size())) return std::nullopt;
  return table[static_cast<size_t>(index)];
}

// "City" + (id + 1) for the streets 0 to 23, "RVF" + (id - 23) above.
std::string SceneNameOf(int cityIndex);

// The download size put in place of "XX" in the locked-street popup; empty
// for the streets without a downloadable bundle (0, 1, 6) and ids outside
// the table.
std::string_view DownloadSizeOf(int street, bool arabic);

// The city's streets whose art comes in a downloadable bundle (the street
// list's Bundled streets: 2 to 5 and 7 to 20).
bool HasStreetBundle(int street);

// Whether the play button may enter street s now: street 0 always, an
// unlocked street, or (in super-chef mode) 1, 2 and 4 to 16, or (in the chef
// event mode) the bakery street 3. The festival and higher ids are not streets.
bool MayEnterStreet(int street);

// The integer half, the remainder dropped.
inline constexpr int HalfPrice(int price) { return price / 2; }

// What an unlock asks of a wallet that lacks coins or gems: the store pack to
// suggest, how much of it is missing, and the store tab (nothing when both
// are short: the tab stays as it was).
struct UnlockShortfall {
  PackType pack = PackType::CoinsPack;
  int amountNeeded = 0;
  std::optional<int> storeID;
};
// Nothing when coins >= priceCoins and gems >= priceGems.
std::optional<UnlockShortfall> ShortfallOf(int coins, int gems, int priceCoins, int priceGems);

// The local x of the street grid for the last played street (its entry
// position on the map).
float GridXFor(int latestPlayedCityID);

// The grid's local x that shows a card of it whole in a view `viewWidth`
// wide: of the places that do, the nearest to `x`, and never one that shows
// past the grid's ends (`cardCentre` is the card's x on the grid, from the
// grid's centre). The places above are the desktop's; on a narrower window
// the player's street stood past the view's edge. A card wider than the view
// is centred. `viewCentre` is the view's centre from the grid's parent's
// centre: the map's view leaves the HUD's events column's room at its left.
float GridXShowing(float x, float gridWidth, float viewWidth, float cardCentre, float cardWidth, float viewCentre = 0);

// The Brazil street, which the early unlock offers.
inline constexpr int kEarlyUnlockStreet = 18;

// The early-unlock countdown's text for the time left: "1d:5h", "5h:20m",
// "45m:10s" or "30s", numbers without leading zeros.
std::string EarlyUnlockTimerText(engine::TimeSpan remaining);

// The location discount's countdown, on the city map and the level map: its
// text for the time left ("0d:7h:59m"), and whether it has run out (below one
// hour, minute and second; the days are not looked at).
std::string LocationDiscountTimerText(engine::TimeSpan remaining);
bool LocationDiscountOver(engine::TimeSpan remaining);

// The played and three-starred levels of a street, from its star slots and,
// when the level-replay event brings them, its star levels.
struct StreetLevelCount {
  int played = 0;
  int threeStarred = 0;
  int extra = 0;  // the star levels counted on top of the street's own
};
// Counts the slots street * levelsPerStreet .. + levelsPerStreet of stars
// (slots past the end count as unplayed) and the given star-level stars.
StreetLevelCount CountStreetLevels(const std::vector<int>& starsPerLevel, int street, int levelsPerStreet,
                                   const std::optional<std::vector<int>>& starLevelStars);
// Street 14 is complete with all its 30 levels at three stars; any other
// street when every level (its own and the star levels) is played.
bool StreetLevelsComplete(int street, int levelsPerStreet, const StreetLevelCount& count);

}  // namespace citymap
