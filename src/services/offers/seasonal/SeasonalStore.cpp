/*
 * Works out what a paid pack gets on top of its own amounts while a seasonal offer runs, and shows
 * the same answer on the store screen. A grant enters through SeasonalExtra, which first tries the
 * Thanksgiving or Cyber Monday double payout and then looks the pack up in kRules against the day
 * tables of Christmas or Chinese New Year. The slot labels go through StoreSlotBonusPercent, which
 * follows the same order but leaves counters, limit and ids untouched. InstallSeasonalStore hooks
 * these functions into the store, so it has to run before the store can ask for a bonus.
 */
#include "services/offers/seasonal/SeasonalStore.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "services/offers/seasonal/SeasonalCalendar.h"
#include "services/offers/seasonal/SeasonalOffers.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/offers/ServerOffers.h"
#include "services/store/slots/PackSlots.h"
#include "services/store/slots/StoreLists.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace offers::seasonal {

using contracts::TypeOfPayer;
using store::PackRequested;
using store::PurchaseValue;
using P = store::PackRequested;

namespace {

// Who a rule is for.
enum class Who { NonPayer, Payer, Anyone };
// Which list of the day's entry names the pack, and which list holds the
// percentage.
enum class Named { OfferPack, StoreOnly };
enum class Percent { Offer, StoreOnly };

// A rule alone pays nothing: it says when and for whom a pack may pay, and where the day's table
// entry must confirm it. A pack may have one rule per payer group: christmasOffer_coinpack3 can
// pay non-payers from day 0 but payers only from day 17.
struct Rule {
  PackRequested pack;
  SeasonalOfferKind offer;
  Who who;
  // The day from which the rule holds (0: every day of the offer).
  int fromDay;
  // The name and the percentage are located separately because they may sit in different lists:
  // chineseOffer_coinPack3 is named at index 0 of the store-only packs, while its percentage is at
  // index 0 of the offer's percentages.
  Named named;
  int namedAt;
  Percent percent;
  int percentAt;
  // Empty: the holiday double payout's analytics id.
  const char* offerId;
};

constexpr const char* kNonPayer3 = "nonpayer_3usd_double_payout_offer";
constexpr const char* kNonPayer5 = "nonpayer_5usd_double_payout_offer";
constexpr const char* kPayer5 = "payer_5usd_double_payout_offer";
constexpr const char* kPayer10 = "payer_10usd_double_payout_offer";
constexpr const char* kHolidayId = "";

using K = SeasonalOfferKind;
using W = Who;
using N = Named;
using R = Percent;

// clang-format off
constexpr Rule kRules[] = {
    {P::christmasOffer_coinpack2, K::Christmas,      W::NonPayer, 10, N::StoreOnly, 0, R::StoreOnly, 0, kNonPayer3},
    {P::christmasOffer_coinpack3, K::Christmas,      W::NonPayer,  0, N::OfferPack, 0, R::Offer,     0, kNonPayer5},
    {P::christmasOffer_coinpack3, K::Christmas,      W::Payer,    17, N::StoreOnly, 2, R::StoreOnly, 2, kPayer5},
    {P::christmasOffer_coinpack4, K::Christmas,      W::Payer,    10, N::StoreOnly, 0, R::StoreOnly, 0, kPayer10},
    {P::christmasOffer_coinpack5, K::Christmas,      W::Payer,     0, N::OfferPack, 0, R::Offer,     0, kHolidayId},
    {P::christmasOffer_gempack2,  K::Christmas,      W::NonPayer, 10, N::StoreOnly, 1, R::StoreOnly, 1, kNonPayer3},
    {P::christmasOffer_gempack3,  K::Christmas,      W::NonPayer,  0, N::OfferPack, 1, R::Offer,     1, kNonPayer5},
    {P::christmasOffer_gempack3,  K::Christmas,      W::Payer,    17, N::StoreOnly, 3, R::StoreOnly, 3, kPayer5},
    {P::christmasOffer_gempack4,  K::Christmas,      W::Payer,    10, N::StoreOnly, 1, R::StoreOnly, 1, kPayer10},
    {P::christmasOffer_gempack5,  K::Christmas,      W::Payer,     0, N::OfferPack, 1, R::Offer,     1, kHolidayId},
    {P::chineseOffer_coinPack2,   K::ChineseNewYear, W::NonPayer,  3, N::StoreOnly, 0, R::StoreOnly, 0, kNonPayer3},
    {P::chineseOffer_coinPack3,   K::ChineseNewYear, W::NonPayer,  0, N::StoreOnly, 0, R::Offer,     0, kNonPayer5},
    {P::chineseOffer_coinPack4,   K::ChineseNewYear, W::Payer,     3, N::StoreOnly, 2, R::StoreOnly, 2, kPayer10},
    {P::chineseOffer_coinPack5,   K::ChineseNewYear, W::Anyone,    0, N::OfferPack, 0, R::Offer,     0, kHolidayId},
    {P::chineseOffer_coinPack6,   K::ChineseNewYear, W::Payer,     0, N::StoreOnly, 0, R::StoreOnly, 0, kHolidayId},
    {P::chineseOffer_gemPack2,    K::ChineseNewYear, W::NonPayer,  3, N::StoreOnly, 1, R::StoreOnly, 1, kNonPayer3},
    {P::chineseOffer_gemPack3,    K::ChineseNewYear, W::NonPayer,  0, N::StoreOnly, 1, R::Offer,     1, kNonPayer5},
    {P::chineseOffer_gemPack4,    K::ChineseNewYear, W::Payer,     3, N::StoreOnly, 3, R::StoreOnly, 3, kPayer10},
    {P::chineseOffer_gemPack5,    K::ChineseNewYear, W::Anyone,    0, N::OfferPack, 1, R::Offer,     1, kHolidayId},
    {P::chineseOffer_gemPack6,    K::ChineseNewYear, W::Payer,     0, N::StoreOnly, 1, R::StoreOnly, 1, kHolidayId},
};
// clang-format on

// The 20-dollar pack's slot and the top slot.
constexpr int kTwentyDollarSlot = 4;

// Gives null for an index outside the list, so a short table entry reads as no bonus. The pointer
// goes into the list's own storage and holds only while that list lives unchanged.
template <typename T>
const T* At(const std::vector<T>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}

store::InAppPurchaseScript* StoreScript() { return store::InAppPurchaseScript::Instance(); }
// Without a controller the player counts as a non-payer.
TypeOfPayer PayerNow() {
  store::InAppPurchaseScript* s = StoreScript();
  return s ? s->typeOfPayer : TypeOfPayer::NonPayer;
}
// Gives -1 when there are no seasonal offers at all, the same value callers treat as an offer that
// is not running.
int ChristmasDay() {
  SeasonalOffers* offers = SeasonalOffers::Instance();
  return offers ? offers->christmas.DayNow() : -1;
}
int ChineseDay() {
  SeasonalOffers* offers = SeasonalOffers::Instance();
  return offers ? offers->chinese.DayNow() : -1;
}

// The payer group of the purchase being paid: the purchasing layer counts
// the purchase before the grant (so the controller already says Payer), but
// the offer the player saw was the one of the group before it.
TypeOfPayer BuyerGroup() { return Global::noOfPurchasesDone() == 1 ? TypeOfPayer::NonPayer : PayerNow(); }

// The offer id (0 to 4) whose pack the live Thanksgiving or Cyber Monday
// offer doubles now for that payer group; nothing while neither doubles (not
// live, never shown by itself, in its cooldown). `setActive` makes it the
// active offer id.
std::optional<int> DoublingOfferId(TypeOfPayer group, bool setActive) {
  SeasonalOffers* offers = SeasonalOffers::Instance();
  if (!offers) return std::nullopt;
  ThanksGivingEvent& event = offers->thanksGiving;
  // Thanksgiving is asked first, so it wins if both conditions hold. When it is live but in its
  // cooldown, or its popup has not yet shown by itself, control falls through to the Cyber Monday
  // test instead of ending here.
  if (event.IsTriggerConditionReachedForThanksGivingEvent() && event.IsThanksgivingPopUpAutoShownOnce() &&
      !Global::IsThanksGivingOfferCooldownPeriodOn()) {
    const int id =
        ThanksgivingOfferId(ThanksGivingEvent::DaysSince(Windows().thanksgiving.startDate, SeasonalNow()), group);
    // Only the grant passes setActive; a label refresh must not change the active offer id just by
    // looking.
    if (setActive) Global::set_ActiveOfferID(id);
    return id;
  }
  if (event.IsTriggerConditionReachedForCyberMondayEvent() && Global::IsCyberMondayOfferAutoShownOnce()) {
    if (setActive) Global::set_ActiveOfferID(kCyberMondayOfferId);
    return kCyberMondayOfferId;
  }
  return std::nullopt;
}

bool DoublesSlot(int offerId, int slot) {
  const std::optional<ThanksgivingOffer> offer = ThanksgivingOfferOf(offerId);
  if (!offer || offer->coinPackSlot != slot) return false;
  // The 20-dollar slot doubles only while its limit is above 0, except under the Cyber Monday
  // offer, which ignores the limit. The other slots have no limit.
  return slot != kTwentyDollarSlot || offerId == kCyberMondayOfferId ||
         store::InAppPurchaseScript::LimitFor20DollarIAPPurchase() > 0;
}

// Multiplies in 64 bits before dividing, since 30,000,000 coins times 100 would already overflow a
// 32-bit int. The division drops the fraction: 50% of 125 gems is 62.
PurchaseValue PercentOf(PurchaseValue paid, int percent) {
  return {GameManagerWallet::Held(static_cast<int64_t>(paid.coins) * percent / 100),
          GameManagerWallet::Held(static_cast<int64_t>(paid.gems) * percent / 100)};
}

// A range test on the enum's numeric order: it holds only while the Christmas and Chinese New Year
// packs stay together between these two ends. A seasonal pack added outside them would get no
// bonus.
bool IsSeasonalPack(PackRequested pack) {
  const int m = static_cast<int>(pack);
  return m >= static_cast<int>(P::christmasOffer_coinpack2) && m <= static_cast<int>(P::chineseOffer_gemPack6);
}

void CountSeasonalPurchase() {
  store::InAppPurchaseScript::set_OfferBuyCount(store::InAppPurchaseScript::OfferBuyCount() + 1);
}

// A doubled purchase of the 20-dollar pack uses up one of the limit; the
// last one ends the Thanksgiving offer and hides its labels.
void UseTwentyDollarLimit() {
  Global::set_Is20DollarIapPurchasedOnce(true);
  const int left = store::InAppPurchaseScript::LimitFor20DollarIAPPurchase() - 1;
  // The stored limit never goes below 0. With 3 left this stores 2 and returns; with 1 left it
  // stores 0 and goes on to end the offer.
  store::InAppPurchaseScript::set_LimitFor20DollarIAPPurchase(left > 0 ? left : 0);
  if (left > 0) return;
  Global::set_IsThanksGivingOfferOver(true);
  // The over flag is set before this refresh, so that the labels are redrawn with the offer
  // already ended.
  if (SeasonalOffers* offers = SeasonalOffers::Instance()) offers->thanksGiving.SetThanksGivingOfferButton();
  engine::Log::Info("[Seasonal] the Thanksgiving double payout's 20-dollar limit is used up; the offer is over");
}

}  // namespace

// Walks kRules in order and returns the first rule that passes every test: pack, payer group, day,
// and the day's table entry. It reads only its arguments and the tables, so the grant and the
// label get the same result for the same input. For example, a payer on Christmas day 12 can get
// christmasOffer_coinpack4 (from day 10), but not christmasOffer_coinpack3, whose payer rule
// starts on day 17.
std::optional<PackBonus> PackBonusFor(PackRequested pack, int christmasDay, int chineseDay, TypeOfPayer payer) {
  const bool nonPayer = payer == TypeOfPayer::NonPayer;
  for (const Rule& rule : kRules) {
    if (rule.pack != pack) continue;
    // Failing a rule moves on rather than returning, because a later rule may serve the same pack
    // for the other payer group.
    if ((rule.who == Who::NonPayer && !nonPayer) || (rule.who == Who::Payer && nonPayer)) continue;
    const bool christmas = rule.offer == SeasonalOfferKind::Christmas;
    const int day = christmas ? christmasDay : chineseDay;
    // The first test is needed besides the second: rules with fromDay 0 still have to refuse the
    // -1 of an offer that is not running.
    if (day < 0 || day < rule.fromDay) continue;
    const std::vector<OfferDay>& table = christmas ? ChristmasOfferDays() : ChineseNewYearOfferDays();
    const OfferDay* today = At(table, day);
    const PayerType* entry = today ? today->For(payer) : nullptr;
    if (!entry) continue;
    const PackRequested* named =
        At(rule.named == Named::OfferPack ? entry->offerPack : entry->offerPackInStoreOnly, rule.namedAt);
    const int* percent =
        At(rule.percent == Percent::Offer ? entry->offerPercent : entry->storeOnlyOfferPercent, rule.percentAt);
    // The table has the last word: if the entry names another pack in that place, or its
    // percentage is missing or not positive, the rule gives nothing for the day.
    if (!named || *named != pack || !percent || *percent <= 0) continue;
    return PackBonus{rule.offer, *percent, rule.offerId};
  }
  return std::nullopt;
}

std::optional<StoreSlot> StorePackSlot(PackRequested pack) {
  const int m = static_cast<int>(pack);
  const int coins = static_cast<int>(P::coinpack1);
  const int gems = static_cast<int>(P::gempack1);
  // Relies on the six coin packs being consecutive in the enum, and the six gem packs below
  // likewise. coinpack5 has offset 4 and keeps slot 4, while coinpack6 has offset 5 and becomes
  // slot 6, so slot 5 is never returned.
  if (m >= coins && m < coins + 6) return StoreSlot{m - coins == 5 ? 6 : m - coins, false};
  if (m >= gems && m < gems + 6) return StoreSlot{m - gems == 5 ? 6 : m - gems, true};
  return std::nullopt;
}

std::optional<PackRequested> SeasonalPackOfSlot(SeasonalOfferKind offer, StoreSlot slot) {
  if (offer == SeasonalOfferKind::Christmas) {
    if (slot.slot < 1 || slot.slot > 4) return std::nullopt;
    const P first = slot.gems ? P::christmasOffer_gempack2 : P::christmasOffer_coinpack2;
    // Slot 1 is the offer's pack 2, because the offers have no pack for slot 0: slot 3 gives
    // christmasOffer_coinpack2 plus 2, which is christmasOffer_coinpack4. This needs the offer's
    // packs to stay consecutive in the enum.
    return static_cast<P>(static_cast<int>(first) + slot.slot - 1);
  }
  const P first = slot.gems ? P::chineseOffer_gemPack2 : P::chineseOffer_coinPack2;
  if (slot.slot >= 1 && slot.slot <= 4) return static_cast<P>(static_cast<int>(first) + slot.slot - 1);
  // The top slot follows slot 4 directly among the offer's packs, hence offset 4:
  // chineseOffer_coinPack2 plus 4 is chineseOffer_coinPack6.
  if (slot.slot == 6) return static_cast<P>(static_cast<int>(first) + 4);
  return std::nullopt;
}

// Changes state on each paying call (counters, offer ids, the 20-dollar limit), so it must be
// called once per purchase and never to preview an amount; StoreSlotBonusPercent does that. An
// empty value means nothing on top.
PurchaseValue SeasonalExtra(PackRequested pack, PurchaseValue paid) {
  PackRequested seasonalPack = pack;
  int christmasDay = -1;
  int chineseDay = -1;
  if (const std::optional<StoreSlot> slot = StorePackSlot(pack)) {
    // The double payout takes precedence and excludes the day's bonus: a pack that doubles returns
    // from this block. The active offer id is set as soon as an offer is live, before the slot is
    // compared.
    if (const std::optional<int> offerId = DoublingOfferId(BuyerGroup(), true);
        offerId && DoublesSlot(*offerId, slot->slot)) {
      if (store::InAppPurchaseScript* s = StoreScript()) s->SetOfferIDForThanksgivingAnalytics();
      // Has to come after DoublesSlot, which reads the limit: lowering it first would refuse the
      // last doubled purchase.
      if (slot->slot == kTwentyDollarSlot && *offerId != kCyberMondayOfferId) UseTwentyDollarLimit();
      CountSeasonalPurchase();
      engine::Log::Info("[Seasonal] offer " + std::to_string(*offerId) + " doubles pack " +
                        std::string(store::PackName(pack)));
      // Paying the same amount again on top is what makes the payout double.
      return paid;
    }
    // A store pack of a day's offer pays as that offer's own pack of its slot.
    christmasDay = ChristmasDay();
    // Chinese New Year is looked at only when Christmas is not running, so a store pack belongs to
    // at most one day's offer.
    chineseDay = christmasDay == -1 ? ChineseDay() : -1;
    const std::optional<PackRequested> own =
        christmasDay != -1 ? SeasonalPackOfSlot(SeasonalOfferKind::Christmas, *slot)
        : chineseDay != -1 ? SeasonalPackOfSlot(SeasonalOfferKind::ChineseNewYear, *slot)
                           : std::nullopt;
    if (!own) return {};
    seasonalPack = *own;
  } else if (IsSeasonalPack(pack)) {
    // An offer's own pack needs no slot. Both days are passed on, and the pack's rule picks the
    // one of its offer.
    christmasDay = ChristmasDay();
    chineseDay = ChineseDay();
  } else {
    return {};
  }
  // Uses the buyer's group from before this purchase, as the double payout above does; with the
  // group of now, a first purchase would be matched against the payer rules.
  const std::optional<PackBonus> bonus = PackBonusFor(seasonalPack, christmasDay, chineseDay, BuyerGroup());
  if (!bonus) return {};
  if (bonus->offerId.empty()) {
    if (store::InAppPurchaseScript* s = StoreScript()) s->SetOfferIDForThanksgivingAnalytics();
  } else {
    Global::offerID = bonus->offerId;
  }
  if (bonus->offer == SeasonalOfferKind::Christmas)
    ChristmasOffer::set_OfferBuyCounterDuringChristmas(ChristmasOffer::OfferBuyCounterDuringChristmas() + 1);
  else
    ChineseNewYearEvent::set_OfferBuyCounterDuringChineseEvent(
        ChineseNewYearEvent::OfferBuyCounterDuringChineseEvent() + 1);
  CountSeasonalPurchase();
  engine::Log::Info("[Seasonal] pack " + std::string(store::PackName(pack)) + " pays " +
                    std::to_string(bonus->percent) + "% on top");
  return PercentOf(paid, bonus->percent);
}

// The read-only twin of SeasonalExtra for store packs; the two must keep the same order of offers,
// or a label would promise something other than the grant pays. It uses PayerNow because no
// purchase is being paid here.
int StoreSlotBonusPercent(StoreSlot slot) {
  if (const std::optional<int> offerId = DoublingOfferId(PayerNow(), false);
      offerId && DoublesSlot(*offerId, slot.slot))
    return 100;
  const int christmasDay = ChristmasDay();
  const int chineseDay = christmasDay == -1 ? ChineseDay() : -1;
  const std::optional<PackRequested> own = christmasDay != -1 ? SeasonalPackOfSlot(SeasonalOfferKind::Christmas, slot)
                                           : chineseDay != -1
                                               ? SeasonalPackOfSlot(SeasonalOfferKind::ChineseNewYear, slot)
                                               : std::nullopt;
  if (!own) return 0;
  const std::optional<PackBonus> bonus = PackBonusFor(*own, christmasDay, chineseDay, PayerNow());
  return bonus ? bonus->percent : 0;
}

void SetChristmasOfferLabel(store::slots::IAPSlotData& slot) {
  engine::GameObject* plate = slot.packExtraLabel.get();
  if (!plate) return;
  int percent = 0;
  auto handler = store::catalogue::IAPDependency::IAPDataHandler();
  if (handler && slot.bundleData()) {
    // The slot knows only its bundle, so the pack is found by matching that bundle against the
    // handler's data. If this finds no store pack, the percentage stays 0 and the plate is hidden.
    const std::optional<PackRequested> storePack =
        store::catalogue::StorePackOf(*handler->bundleData(), *slot.bundleData());
    if (const std::optional<StoreSlot> at = storePack ? StorePackSlot(*storePack) : std::nullopt)
      percent = StoreSlotBonusPercent(*at);
  }
  if (engine::ui::Text* text = slot.packExtraLabelTxt.get()) text->set_text("+" + std::to_string(percent) + "%");
  plate->SetActive(percent > 0);
}

void SetStoreSeasonalDecorations(store::slots::IAPMenuUIElements& lists) {
  SeasonalOffers* offers = SeasonalOffers::Instance();
  // The store's refresh fills the Christmas popup too (its prices are known
  // by now), without the day's showing.
  if (offers) offers->christmas.FillPopupForDayNow();
  // Fetched after the popup is filled, so a screen without a decoration object still refreshes the
  // Christmas popup.
  engine::GameObject* decoration = lists.thanksGivingDecoration.get();
  if (!decoration) return;
  decoration->SetActive(offers && offers->thanksGiving.IsTriggerConditionReachedForThanksGivingEvent() &&
                        offers->thanksGiving.IsThanksgivingPopUpAutoShownOnce());
}

void InstallSeasonalStore() {
  // This hook is set only if the controller already exists at this moment; the screen hooks below
  // do not depend on it.
  if (store::InAppPurchaseScript* s = StoreScript()) s->seasonalExtra = &SeasonalExtra;
  store::slots::IAPSlotData::seasonalLabel() = &SetChristmasOfferLabel;
  store::slots::IAPMenuUIElements::seasonalDecorations() = &SetStoreSeasonalDecorations;
  // The store screen's seasonal grid follows the Chinese New Year offer's
  // day and that day's store-only packs.
  store::offers::ServerOffers::seasonalDay = [] {
    SeasonalOffers* offers = SeasonalOffers::Instance();
    return offers ? offers->chinese.DayNow() : -1;
  };
  store::offers::ServerOffers::seasonalStoreOnlyPacks = [](int day, contracts::TypeOfPayer payer) {
    const std::vector<OfferDay>& days = ChineseNewYearOfferDays();
    if (day < 0 || day >= static_cast<int>(days.size())) return 0;
    const std::vector<PayerType>& groups = days[static_cast<size_t>(day)].payerType;
    // The day's groups are ordered with payers at index 0 and non-payers at index 1. The size
    // checks turn a missing group into 0 packs.
    if (payer == contracts::TypeOfPayer::NonPayer)
      return groups.size() > 1 ? static_cast<int>(groups[1].storeOnlyOfferValue.size()) : 0;
    return groups.empty() ? 0 : static_cast<int>(groups[0].offerPackInStoreOnly.size());
  };
}

}  // namespace offers::seasonal
