/*
 * Builds the day tables of the Christmas and Chinese New Year offers, reads the remote date
 * windows, and holds the pure rules that turn a time, an offer id or a pack into a day index or a
 * store slot. A remote text goes through SeasonalWindows::Parse and then ApplyWindows, which
 * stores the windows and copies their switches into Global. The offers read both, so the two must
 * change together. The day tables are built on first use and stay fixed.
 */
#include "services/offers/seasonal/SeasonalCalendar.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "state/global/Global.h"

namespace offers::seasonal {

using contracts::TypeOfPayer;
using store::PackRequested;
using P = store::PackRequested;

const PayerType* OfferDay::For(TypeOfPayer payer) const {
  const size_t entry = payer == TypeOfPayer::NonPayer ? 1 : 0;
  return entry < payerType.size() ? &payerType[entry] : nullptr;
}

namespace {

PayerType Group(TypeOfPayer who, std::vector<PackRequested> popupPacks, int percent,
                std::vector<PackRequested> storeOnly, std::vector<int> storePercent, std::vector<int> storeValue) {
  PayerType t;
  t.typeOfPayer = who;
  t.type = who == TypeOfPayer::NonPayer ? "NonPayer" : "Payer";
  // The percentages are sized from popupPacks, so this must run before the next line moves that
  // list away. Two packs at 75 give {75, 75}, one entry for the coin pack and one for the gem
  // pack.
  t.offerPercent.assign(popupPacks.size(), percent);
  t.offerPack = std::move(popupPacks);
  t.offerPackInStoreOnly = std::move(storeOnly);
  t.storeOnlyOfferPercent = std::move(storePercent);
  t.storeOnlyOfferValue = std::move(storeValue);
  return t;
}

// Christmas: the payers' popup sells the 20-dollar coin and gem packs, the
// non-payers' the 5-dollar ones; the bonus grows over the three weeks and
// the last weekend (days 18 to 20) doubles. The store marks more packs from
// day 10: the non-payers' 3-dollar packs, the payers' 10-dollar packs, and
// from day 17 the payers' 5-dollar packs too.
std::vector<OfferDay> MakeChristmasDays() {
  std::vector<OfferDay> days;
  for (int d = 0; d < kChristmasDays; ++d) {
    // Indexes count from 0: 0 to 10 give 50 percent, 11 to 17 give 75, and 18 to 20 give 100.
    const int percent = d >= 18 ? 100 : (d >= 11 ? 75 : 50);
    OfferDay day;
    day.day = "Day " + std::to_string(d + 1);
    day.payerType = {
        Group(TypeOfPayer::Payer, {P::christmasOffer_coinpack5, P::christmasOffer_gempack5}, percent,
              {P::christmasOffer_coinpack4, P::christmasOffer_gempack4, P::christmasOffer_coinpack3,
               P::christmasOffer_gempack3},
              {percent, percent, percent, percent}, {30000, 300, 12000, 120}),
        Group(TypeOfPayer::NonPayer, {P::christmasOffer_coinpack3, P::christmasOffer_gempack3}, percent,
              {P::christmasOffer_coinpack2, P::christmasOffer_gempack2}, {percent, percent}, {6000, 60}),
    };
    days.push_back(std::move(day));
  }
  return days;
}

// Chinese New Year: the popup's amounts are the store-only values with their
// percentages (the second pair), authored as the amounts the day's popup
// pack pays (the store's pack rows 1, 2, 4 and 6), so the popup shows what a
// purchase gives before the day's bonus. The first store-only pair is the
// day's popup pack with the day's bonus, which it pays in the store too. The
// non-payers are sold the 5-dollar packs, and from day 3 the 3-dollar ones
// every other day.
std::vector<OfferDay> MakeChineseNewYearDays() {
  struct PackAmounts {
    PackRequested pack, gems;
    int coins, gemAmount;
  };
  const PackAmounts payers[] = {{P::chineseOffer_coinPack5, P::chineseOffer_gemPack5, 25000, 500},
                                {P::chineseOffer_coinPack6, P::chineseOffer_gemPack6, 65000, 1300}};
  const PackAmounts nonPayers[] = {{P::chineseOffer_coinPack3, P::chineseOffer_gemPack3, 5500, 110},
                                   {P::chineseOffer_coinPack2, P::chineseOffer_gemPack2, 2500, 50}};
  std::vector<OfferDay> days;
  for (int d = 0; d < kChineseNewYearDays; ++d) {
    const int percent = d >= 8 ? 100 : 50;
    const PackAmounts& payer = payers[d % 2];
    // The first three days keep the non-payers on the first row. After that the parity decides:
    // index 3 takes row 1, index 4 row 0, index 5 row 1.
    const PackAmounts& nonPayer = nonPayers[d >= 3 ? d % 2 : 0];
    OfferDay day;
    day.day = "Day " + std::to_string(d + 1);
    day.payerType = {
        Group(TypeOfPayer::Payer, {payer.pack, payer.gems}, percent, {payer.pack, payer.gems},
              {percent, percent, 100, 100}, {payer.coins, payer.gemAmount, payer.coins, payer.gemAmount}),
        Group(TypeOfPayer::NonPayer, {nonPayer.pack, nonPayer.gems}, percent, {nonPayer.pack, nonPayer.gems},
              {percent, percent, 100, 100}, {nonPayer.coins, nonPayer.gemAmount, nonPayer.coins, nonPayer.gemAmount}),
    };
    days.push_back(std::move(day));
  }
  return days;
}

struct WindowRecord {
  TRV_JSON_FIELDS(WindowRecord, enabled, startDate, endDate)
  bool enabled = false;
  std::string startDate;
  std::string endDate;
};
struct WindowsRecord {
  TRV_JSON_FIELDS(WindowsRecord, christmas, chineseNewYear, thanksgiving, cyberMonday)
  std::optional<WindowRecord> christmas;
  std::optional<WindowRecord> chineseNewYear;
  std::optional<WindowRecord> thanksgiving;
  std::optional<WindowRecord> cyberMonday;
};

bool ReadsAsDate(const std::string& text) {
  return text.empty() || Global::ConvertDate(text) != engine::DateTime::MinValue;
}

// Copies one section of the record over the built-in window. A section that is absent counts as
// success and changes nothing. Both dates are checked before anything is written, so a bad end
// date cannot leave a new start date behind.
bool Take(const std::optional<WindowRecord>& from, SeasonWindow& into, std::string_view name) {
  if (!from) return true;
  if (!ReadsAsDate(from->startDate) || !ReadsAsDate(from->endDate)) {
    engine::Log::Warning("[RC] " + std::string(kSeasonalOffersKey) + ": the " + std::string(name) +
                         " dates do not read; the seasonal offers keep their windows");
    return false;
  }
  // The switch is taken even when the section leaves it out, and then it is false: a section
  // holding only dates turns its offer off.
  into.enabled = from->enabled;
  if (!from->startDate.empty()) into.startDate = from->startDate;
  if (!from->endDate.empty()) into.endDate = from->endDate;
  return true;
}

}  // namespace

const std::vector<OfferDay>& ChristmasOfferDays() {
  static const std::vector<OfferDay> days = MakeChristmasDays();
  return days;
}

const std::vector<OfferDay>& ChineseNewYearOfferDays() {
  static const std::vector<OfferDay> days = MakeChineseNewYearDays();
  return days;
}

std::optional<SeasonalWindows> SeasonalWindows::Parse(std::string_view json) {
  const std::optional<WindowsRecord> record = engine::FromJson<WindowsRecord>(json);
  if (!record) {
    engine::Log::Warning("[RC] " + std::string(kSeasonalOffersKey) +
                         " is not a record of the seasonal offers; they stay off");
    return std::nullopt;
  }
  // Starts from the built-in windows and not from the run's current ones, so a section missing
  // from a later record goes back to its default. One unreadable date rejects the whole record.
  SeasonalWindows w;
  if (!Take(record->christmas, w.christmas, "Christmas") ||
      !Take(record->chineseNewYear, w.chineseNewYear, "Chinese New Year") ||
      !Take(record->thanksgiving, w.thanksgiving, "Thanksgiving") ||
      !Take(record->cyberMonday, w.cyberMonday, "Cyber Monday"))
    return std::nullopt;
  return w;
}

SeasonalWindows& Windows() {
  static SeasonalWindows windows;
  return windows;
}

// Use this to change the windows: writing through Windows() alone would leave the Global switches,
// which the offers test first, at their old values.
void ApplyWindows(const SeasonalWindows& windows) {
  Windows() = windows;
  Global::isChristmasOfferEnabledOnServer = windows.christmas.enabled;
  Global::isChineseOfferEnabledOnServer = windows.chineseNewYear.enabled;
  Global::isThanksGivingEnabledOnServer = windows.thanksgiving.enabled;
  Global::isCyberMondayEnabledOnServer = windows.cyberMonday.enabled;
}

int ChristmasDayIndex(engine::DateTime start, engine::DateTime now) {
  if (now.Year() == start.Year() && now.Month() == start.Month()) return now.Day() - start.Day();
  // Adds the days left in the start month to the day of the new month. From December 12 to January
  // 1 that is 1 + (31 - 12) = 20, the last entry of the table. The sum holds only when the window
  // ends no later than the month after its start.
  return now.Day() + (engine::DateTime::DaysInMonth(start.Year(), start.Month()) - start.Day());
}

int ChineseNewYearDayIndex(engine::DateTime start, engine::DateTime now) {
  // Rounding down keeps a time before the start negative: one hour early gives -1, where a plain
  // cast would give day 0. Exactly ten days after the start gives 10, the last of the 11 entries.
  return static_cast<int>(std::floor((now - start).TotalDays()));
}

int ChristmasPackSlot(PackRequested pack) {
  switch (pack) {
    case P::christmasOffer_coinpack3:
      return 2;
    case P::christmasOffer_coinpack5:
      return 4;
    default:
      return -1;
  }
}

int ChineseNewYearPackSlot(PackRequested pack) {
  switch (pack) {
    case P::chineseOffer_coinPack2:
      return 1;
    case P::chineseOffer_coinPack3:
      return 2;
    case P::chineseOffer_coinPack5:
      return 4;
    case P::chineseOffer_coinPack6:
      return 6;
    case P::easterOffer_comboPack:
      return 5;
    default:
      return -1;
  }
}

// In each row the gem price slot is the coin price slot plus 7, as in 3 and 10.
std::optional<ThanksgivingOffer> ThanksgivingOfferOf(int offerId) {
  switch (offerId) {
    case 0:
      return ThanksgivingOffer{0, 0, 7};
    case 1:
      return ThanksgivingOffer{1, 1, 8};
    case 2:
      return ThanksgivingOffer{3, 3, 10};
    case 3:
      return ThanksgivingOffer{4, 4, 11};
    case 4:
      return ThanksgivingOffer{6, 6, 13};
    default:
      return std::nullopt;
  }
}

int ThanksgivingOfferId(double days, TypeOfPayer payer) {
  // Paying groups get id 3 at any time. For non-payers 0.5 days gives id 2, 1.2 days id 1, and 2
  // days or more id 0.
  if (payer != TypeOfPayer::NonPayer) return 3;
  if (days >= 2) return 0;
  if (days >= 1) return 1;
  return 2;
}

bool ThanksgivingCooldownEnded(engine::DateTime start, engine::DateTime now) {
  // A cooldown begun on the 22nd at 23:30 ends at midnight, after half an hour. From the 30th to
  // the 1st the day number falls, so there the three hours decide.
  return now.Day() > start.Day() || (now - start).TotalHours() >= kCooldownHours;
}

std::string StorePackName(int packSlot, bool gems) {
  // The store's named packs are its rows 0 to 5; the top slot sells the
  // largest of them.
  if (packSlot < 0) return {};
  const int row = packSlot > 5 ? 5 : packSlot;
  // Slot 6 becomes row 5 and so the sixth pack. Adding the row to the first pack relies on the
  // coin packs, and likewise the gem packs, having consecutive enum values.
  const auto pack = static_cast<PackRequested>(static_cast<int>(gems ? P::gempack1 : P::coinpack1) + row);
  return std::string(store::PackName(pack));
}

}  // namespace offers::seasonal
