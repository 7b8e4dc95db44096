#pragma once
// The seasonal offers' side of the store's grant and screen:
//
// - the day's bonus of the Christmas and Chinese New Year offers on the
//   packs they sell (the popup's packs, and the packs they mark in the store
//   for some days), read from the day tables, counted against the offer;
// - the Thanksgiving and Cyber Monday double payout of the pack of the
//   active offer id, with the 20-dollar pack's limit;
// - the store screen's extra labels of the packs that pay a bonus today, and
//   the Thanksgiving decoration while that offer runs.
//
// The store asks through its controller's seasonalExtra (installed here):
// once per paid pack, after the back end has validated the purchase.

#include <optional>
#include <string>

#include "contracts/Store.h"
#include "services/store/controller/PackIdentifiers.h"

namespace store::slots {
class IAPSlotData;
class IAPMenuUIElements;
}  // namespace store::slots

namespace offers::seasonal {

enum class SeasonalOfferKind { Christmas, ChineseNewYear };

// The bonus a seasonal pack pays on a day: the offer counting it, the
// percentage of the pack's amounts, the analytics offer id (empty: the
// holiday double payout's id, set by the store's analytics).
struct PackBonus {
  SeasonalOfferKind offer = SeasonalOfferKind::Christmas;
  int percent = 0;
  std::string offerId;
};

// The bonus of `pack` on Christmas day `christmasDay` and Chinese New Year
// day `chineseDay` (-1 while an offer does not run) for that payer: the pack
// must be the one the day's table names in the rule's place. Nothing when no
// rule gives one (or the table has no such entry).
std::optional<PackBonus> PackBonusFor(store::PackRequested pack, int christmasDay, int chineseDay,
                                      contracts::TypeOfPayer payer);

// The pack slot of the store's own packs (coinpack1 to coinpack5 are slots 0
// to 4, coinpack6 the top slot 6; the gem packs alike) and whether it is a
// gem pack; nothing for any other pack.
struct StoreSlot {
  int slot = -1;
  bool gems = false;
};
std::optional<StoreSlot> StorePackSlot(store::PackRequested pack);

// The running offer's own pack of a store slot (Christmas: slots 1 to 4;
// Chinese New Year: slots 1 to 4 and 6); nothing where it sells none.
std::optional<store::PackRequested> SeasonalPackOfSlot(SeasonalOfferKind offer, StoreSlot slot);

// The store's question: what to pay on top of `paid` for `pack` now. Counts
// a bonus or double payout against its offer and the seasonal purchase
// counter, lowers the 20-dollar limit, and ends Thanksgiving at 0.
store::PurchaseValue SeasonalExtra(store::PackRequested pack, store::PurchaseValue paid);

// The percentage a store slot pays on top today (0 for none); asks nothing
// that counts.
int StoreSlotBonusPercent(StoreSlot slot);

// The store screen: a filled coin or gem slot's extra label ("+50%") while
// its pack pays a bonus today, hidden otherwise; the Thanksgiving decoration
// while that offer runs.
void SetChristmasOfferLabel(store::slots::IAPSlotData& slot);
void SetStoreSeasonalDecorations(store::slots::IAPMenuUIElements& lists);

// Hands the store its seasonalExtra and its screen refresh.
void InstallSeasonalStore();

}  // namespace offers::seasonal
