/*
 * Turns street ids, wallet amounts, star lists and time spans into the answers the city map needs:
 * names, sizes, entry rights, grid positions and countdown texts. Most functions depend on their
 * arguments and constant tables alone; the entry check also reads the unlock list and mode flags
 * in Global, and nothing here writes to Global. Two pairs work in sequence: a grid x from the
 * street table can be passed on to be fitted to the view, and the level count is the input of the
 * completeness test.
 */
#include "progression/citymap/CityMapTables.h"

#include <algorithm>
#include <array>

#include "contracts/StreetIds.h"
#include "state/global/Global.h"

namespace citymap {

std::string SceneNameOf(int cityIndex) {
  // Id 23 still gives "City24"; id 24 is the first of the other series and gives "RVF1".
  if (cityIndex > 23) return "RVF" + std::to_string(cityIndex - 23);
  return "City" + std::to_string(cityIndex + 1);
}

namespace {

// The download size each street's card tells, by street; the packaged
// streets have none.
constexpr std::array<std::string_view, 21> kDownloadSizes = {
    "",       "",       "5.6 MB", "3.5 MB", "3.0 MB", "3.2 MB", "",       "2.7 MB",  "2.8 MB",  "4.3 MB", "3.5 MB",
    "3.2 MB", "3.1 MB", "2.5 MB", "2.5 MB", "3.8 MB", "2.5 MB", "2.5 MB", "12.5 MB", "13.5 MB", "2.5 MB"};

// The taco street's Arabic art is the larger set.
constexpr int kTacoStreet = 16;
constexpr std::string_view kTacoArabicSize = "3.8 MB";

// The locked streets the super-chef mode opens.
constexpr std::array<bool, 21> kSuperChefStreets = {false, true, true, false, true,  true,  true,
                                                    true,  true, true, true,  true,  true,  true,
                                                    true,  true, true, false, false, false, false};

// The locked street the event mode opens: the event is played on the bakery street.
constexpr int kEventStreet = 3;

}  // namespace

// The returned view points at string literals, so it stays valid for the whole run and the caller
// has nothing to keep alive.
std::string_view DownloadSizeOf(int street, bool arabic) {
  if (street < 0 || street >= static_cast<int>(kDownloadSizes.size())) return {};
  if (street == kTacoStreet && arabic) return kTacoArabicSize;
  return kDownloadSizes[static_cast<size_t>(street)];
}

bool HasStreetBundle(int street) {
  // The festival truck's art comes with the festival's own bundle.
  return street < contracts::kFestivalStreet && contracts::ArtOfStreet(street) == contracts::StreetArt::Bundled;
}

bool MayEnterStreet(int street) {
  // The first street is open from the first start.
  if (street == 0) return true;
  // Rejecting negative ids here is what allows the casts to size_t below; a negative id would
  // otherwise become a huge index.
  if (street < 0 || street >= kStreetCount) return false;
  // The unlock list may be shorter than the street count. A street past its end counts as not
  // unlocked and can still be opened by a mode below.
  if (street < static_cast<int>(Global::citiesUnlocked.size()) && Global::citiesUnlocked[static_cast<size_t>(street)])
    return true;
  // This table ends at street 20, so streets 21 to 23 depend on the unlock list alone.
  if (Global::isSuperChefGameMode && street < static_cast<int>(kSuperChefStreets.size()) &&
      kSuperChefStreets[static_cast<size_t>(street)])
    return true;
  return Global::isPelbinEventGameMode && street == kEventStreet;
}

// With 300 coins and 5 gems against a price of 500 and 5, only coins are short: CoinsPack, 200
// missing, tab 0.
std::optional<UnlockShortfall> ShortfallOf(int coins, int gems, int priceCoins, int priceGems) {
  const bool coinsShort = coins < priceCoins;
  const bool gemsShort = gems < priceGems;
  if (!coinsShort && !gemsShort) return std::nullopt;
  UnlockShortfall s;
  if (coinsShort && gemsShort) {
    s.pack = PackType::Combo;
    // One number cannot hold both a coin and a gem shortfall, so the combo pack carries 0.
    s.amountNeeded = 0;
  } else if (gemsShort) {
    s.pack = PackType::GemsPack;
    s.amountNeeded = priceGems - gems;
    s.storeID = 1;
  } else {
    s.pack = PackType::CoinsPack;
    s.amountNeeded = priceCoins - coins;
    s.storeID = 0;
  }
  return s;
}

float GridXFor(int latestPlayedCityID) {
  // The grid's x by street: the first eight streets' page, the next five's,
  // the space street's own place and the last page for the others.
  static constexpr std::array<float, 21> kGridX = {800.0f, 800.0f,  800.0f,  800.0f,  800.0f,  800.0f,  800.0f,
                                                   800.0f, 86.0f,   86.0f,   86.0f,   86.0f,   86.0f,   -800.0f,
                                                   170.0f, -800.0f, -800.0f, -800.0f, -800.0f, -800.0f, -800.0f};
  if (latestPlayedCityID < 0) return 800.0f;
  // Streets 21 to 23 have no entry in the table and land here, on the last page.
  if (latestPlayedCityID >= static_cast<int>(kGridX.size())) return -800.0f;
  return kGridX[static_cast<size_t>(latestPlayedCityID)];
}

float GridXShowing(float x, float gridWidth, float viewWidth, float cardCentre, float cardWidth, float viewCentre) {
  // Written as negated comparisons so that a NaN width, like a zero or negative one, leaves x
  // unchanged.
  if (!(viewWidth > 0) || !(gridWidth > 0)) return x;
  // The card stands at x + cardCentre, so these bounds put its left and right edges on the view's.
  // With a view of 1000 centred on 0 and a card 200 wide at 600, x must lie between -1000 and
  // -200; an x of 0 becomes -200.
  const float lowest = viewCentre - viewWidth / 2 - cardCentre + cardWidth / 2;
  const float highest = viewCentre + viewWidth / 2 - cardCentre - cardWidth / 2;
  // The bounds cross when the card is wider than the view, and std::clamp is undefined for crossed
  // bounds, hence the test first.
  float shown = lowest > highest ? viewCentre - cardCentre : std::clamp(x, lowest, highest);
  // Half the grid's overhang is how far it can move before its end shows. A grid narrower than the
  // view gets 0 and is centred.
  const float end = std::max(0.0f, (gridWidth - viewWidth) / 2);
  return std::clamp(shown, viewCentre - end, viewCentre + end);
}

std::string EarlyUnlockTimerText(engine::TimeSpan remaining) {
  const std::string d = std::to_string(remaining.Days());
  const std::string h = std::to_string(remaining.Hours());
  const std::string m = std::to_string(remaining.Minutes());
  const std::string s = std::to_string(remaining.Seconds());
  // Totals choose the format and components fill it in. Larger units are tested first because a
  // span of several days would pass the hour test too.
  if (remaining.TotalDays() > 1 && remaining.TotalHours() > 1) return d + "d:" + h + "h";
  if (remaining.TotalHours() > 1 && remaining.TotalMinutes() > 1) return h + "h:" + m + "m";
  if (remaining.TotalMinutes() >= 1 && remaining.TotalSeconds() >= 0) return m + "m:" + s + "s";
  return s + "s";
}

std::string LocationDiscountTimerText(engine::TimeSpan remaining) {
  return std::to_string(remaining.Days()) + "d:" + std::to_string(remaining.Hours()) +
         "h:" + std::to_string(remaining.Minutes()) + "m";
}

bool LocationDiscountOver(engine::TimeSpan remaining) {
  return remaining.Hours() < 1 && remaining.Minutes() < 1 && remaining.Seconds() < 1;
}

StreetLevelCount CountStreetLevels(const std::vector<int>& starsPerLevel, int street, int levelsPerStreet,
                                   const std::optional<std::vector<int>>& starLevelStars) {
  StreetLevelCount count;
  auto add = [&count](int stars) {
    // Values outside 1 to 3 count as unplayed. A three-star level raises both counters.
    if (stars >= 1 && stars <= 3) ++count.played;
    if (stars == 3) ++count.threeStarred;
  };
  if (street >= 0 && levelsPerStreet > 0) {
    // With 40 levels per street, street 2 covers slots 80 to 119.
    const long first = static_cast<long>(street) * levelsPerStreet;
    for (long slot = first; slot < first + levelsPerStreet; ++slot) {
      if (slot < static_cast<long>(starsPerLevel.size())) add(starsPerLevel[static_cast<size_t>(slot)]);
    }
  }
  if (starLevelStars) {
    for (int stars : *starLevelStars) add(stars);
    // Star levels not yet played are included here, which raises the number needed for completion:
    // 40 own levels and 5 star levels require 45 played.
    count.extra = static_cast<int>(starLevelStars->size());
  }
  return count;
}

bool StreetLevelsComplete(int street, int levelsPerStreet, const StreetLevelCount& count) {
  if (street == kSpaceStreet) return count.played == kSpaceStreetLevels && count.threeStarred == kSpaceStreetLevels;
  return levelsPerStreet > 0 && count.played == levelsPerStreet + count.extra;
}

}  // namespace citymap
