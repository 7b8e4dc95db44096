#pragma once
// The seasonal offers' dates and day tables, as plain data and rules:
//
// - the windows (start and end of Christmas and Chinese New Year, the starts
//   of Thanksgiving and Cyber Monday) and their server switches, read from the
//   remote record "TRV_SeasonalOffers"; without one the built-in dates stand
//   and every switch stays off, so no offer starts;
// - the day tables (OfferDay), one entry per day index the offer can report:
//   21 Christmas days, 11 Chinese New Year days;
// - the day-index, offer-id and cooldown rules the offers apply.
//
// The record (every member optional; a missing one keeps its default):
//   {"christmas": {"enabled": true, "startDate": "12/12/2026 11:00:00", "endDate": "01/01/2027 11:00:00"},
//    "chineseNewYear": {"enabled": true, "startDate": "...", "endDate": "..."},
//    "thanksgiving": {"enabled": true, "startDate": "2026/11/26 11:00:00"},
//    "cyberMonday": {"enabled": true, "startDate": "2026/11/30 11:00:00"}}
// Dates are the game's date texts, read with Global::ConvertDate.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Store.h"
#include "engine/text/DateTime.h"
#include "services/store/controller/PackIdentifiers.h"

namespace offers::seasonal {

// One payer group's entry of a day.
struct PayerType {
  contracts::TypeOfPayer typeOfPayer = contracts::TypeOfPayer::NonPayer;
  std::string type;
  // Element 0 is the pack the offer's popup sells that day.
  std::vector<store::PackRequested> offerPack;
  std::vector<int> offerPercent;
  std::vector<store::PackRequested> offerPackInStoreOnly;
  std::vector<int> storeOnlyOfferPercent;
  std::vector<int> storeOnlyOfferValue;
};

// One day of an offer: entry 0 for paying players (Payer and
// OfferConvertedPayer), entry 1 for non-payers.
struct OfferDay {
  std::string day;
  std::vector<PayerType> payerType;

  // The entry of that payer's group; null when the day has none.
  const PayerType* For(contracts::TypeOfPayer payer) const;
};

inline constexpr int kChristmasDays = 21;
inline constexpr int kChineseNewYearDays = 11;

const std::vector<OfferDay>& ChristmasOfferDays();
const std::vector<OfferDay>& ChineseNewYearOfferDays();

// The built-in dates (month/day/year for Christmas and Chinese New Year,
// year/month/day for Thanksgiving and Cyber Monday).
inline constexpr std::string_view kChristmasStart = "12/12/2017 11:00:00";
inline constexpr std::string_view kChristmasEnd = "01/01/2018 11:00:00";
inline constexpr std::string_view kChineseStart = "05/18/2018 11:00:00";
inline constexpr std::string_view kChineseEnd = "05/28/2018 11:00:00";
inline constexpr std::string_view kThanksgivingStart = "2017/11/22 11:00:00";

struct SeasonWindow {
  bool enabled = false;
  std::string startDate;
  std::string endDate;
};

struct SeasonalWindows {
  SeasonWindow christmas{false, std::string(kChristmasStart), std::string(kChristmasEnd)};
  SeasonWindow chineseNewYear{false, std::string(kChineseStart), std::string(kChineseEnd)};
  SeasonWindow thanksgiving{false, std::string(kThanksgivingStart), {}};
  // Built in, the Cyber Monday start equals the Thanksgiving start.
  SeasonWindow cyberMonday{false, std::string(kThanksgivingStart), {}};

  // The windows of a remote text; nothing (with a log line) for a text that
  // is not one JSON object or whose dates do not read.
  static std::optional<SeasonalWindows> Parse(std::string_view json);
};

inline constexpr const char* kSeasonalOffersKey = "TRV_SeasonalOffers";

// The run's windows, and the switches they set in Global.
SeasonalWindows& Windows();
void ApplyWindows(const SeasonalWindows& windows);

// --- The rules ---

// The Christmas day index of `now` in a window starting at `start`: days
// change at midnight, so the start day is 0 from its start hour on.
int ChristmasDayIndex(engine::DateTime start, engine::DateTime now);
// The Chinese New Year day index: whole 24-hour periods from the start, so
// days change at the start hour.
int ChineseNewYearDayIndex(engine::DateTime start, engine::DateTime now);

// The popup pack's slot (price slot of its coins) of a day entry; -1 for a
// pack the offer does not sell.
int ChristmasPackSlot(store::PackRequested pack);
int ChineseNewYearPackSlot(store::PackRequested pack);

// The Thanksgiving and Cyber Monday offer ids (0 to 4) with the store pack
// slot each doubles and its two price slots.
struct ThanksgivingOffer {
  int coinPackSlot = -1;
  int coinPriceSlot = -1;
  int gemPriceSlot = -1;
};
inline constexpr int kCyberMondayOfferId = 4;
std::optional<ThanksgivingOffer> ThanksgivingOfferOf(int offerId);
// The id of the live Thanksgiving offer `days` (fractional) after its start.
int ThanksgivingOfferId(double days, contracts::TypeOfPayer payer);
// Whether a cooldown started at `start` has ended at `now`: the day of month
// has moved on, or three hours have passed.
inline constexpr int kCooldownHours = 3;
bool ThanksgivingCooldownEnded(engine::DateTime start, engine::DateTime now);

// The store's member name of the coin or gem pack of a price slot's row.
std::string StorePackName(int packSlot, bool gems);

}  // namespace offers::seasonal
