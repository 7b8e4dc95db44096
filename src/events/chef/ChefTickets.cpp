/*
 * Prices, sells and pays out the ticket packs of both events. TicketPackOf is the gate that the
 * gem purchase, the store's grant and both price functions pass: a pack whose size is unknown or
 * not positive has no price and adds no tickets. The gem road takes the gems first and adds
 * tickets only once they are taken. The store road only starts a purchase in BuyTicketPackInStore;
 * GrantTicketPack adds the tickets later, through the claim set in JoinTheStoreForTicketPacks.
 * Both roads raise the event's count in Global, then save locally and to the cloud before any
 * analytics report.
 */
#include "events/chef/ChefTickets.h"

#include <memory>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/CityMapStatics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SuperChef.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "events/chef/ChefData.h"
#include "events/chef/ChefService.h"
#include "events/chef/PelbinViewsPort.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/Purchaser.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace events::chef {

namespace {

// Pack N sits at index N - 1, and both lookups between packs and products depend on that order.
constexpr const char* kProducts[] = {"ticket_pack1", "ticket_pack2", "ticket_pack3"};

int Tickets(ChefEventKind event) {
  return event == ChefEventKind::SuperChef ? Global::SuperChefEventTicketsCollected()
                                           : Global::PelbinEventTicketsCollected();
}

void SetTickets(ChefEventKind event, int tickets) {
  if (event == ChefEventKind::SuperChef)
    Global::set_SuperChefEventTicketsCollected(tickets);
  else
    Global::set_PelbinEventTicketsCollected(tickets);
}

void ReportPelbinTickets(int tickets) {
  Global::pelbinEvent_Analytics_NumberOfTicketsBought = tickets;
  Global::pelbinEvent_Analytics_TicketBuyType = std::string("IAP");
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::pelbin_tickets_earned);
}

// The street the challenge's run is on, by its name in the reports ("" for
// one without a name).
std::string StreetReported(ChefEventKind event) {
  const int street =
      event == ChefEventKind::SuperChef ? Global::superChefCityIDFromServer() : Global::PelbinEventCityIDFromServer();
  return contracts::Get<contracts::CityMapStatics>().cityNamesForAnalytics(street).value_or(std::string());
}

// The weekly challenge's pack bought with gems is an item purchase at its gem price.
void ReportSuperChefTicketsBought(int gems) {
  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  Global::item_cost_coin = 0;
  Global::item_cost_gem = gems;
  analytics.CheckSunktypeforItemPurchase();
  Global::itemPurchaseType = Global::ItemPurchaseType::Tickets;
  Global::item_name = std::string("superchef_tickets");
  Global::item_upgrade_level = 0;
  analytics.SendFirebaseEvent(contracts::AnalyticsEventName::n_item_purchase);
}

}  // namespace

std::optional<TicketPack> TicketPackOf(ChefEventKind event, int pack) {
  if (pack < 1 || pack > 3) return std::nullopt;
  if (event == ChefEventKind::Pelbin) {
    // The pack numbers are on the concrete service and not part of the contract, hence the cast;
    // when another object serves the contract there is no pack.
    auto* pelbin = dynamic_cast<PelbinEventService*>(&contracts::Get<contracts::PelbinEvent>());
    if (!pelbin || pelbin->TicketsInPack(pack) <= 0) return std::nullopt;
    return TicketPack{pelbin->TicketsInPack(pack), pelbin->GemCostOfPack(pack)};
  }
  std::shared_ptr<SuperChefDataHandler> handler = SuperChefDataHandler::Current();
  if (!handler || !handler->SuperChefEventData()) return std::nullopt;
  const SuperChefClass& d = *handler->SuperChefEventData();
  const TicketPack packs[] = {{d.TicketIAPTicketPack1, d.TicketIAPGemCost1},
                              {d.TicketIAPTicketPack2, d.TicketIAPGemCost2},
                              {d.TicketIAPTicketPack3, d.TicketIAPGemCost3}};
  // Pack 2 reads packs[1]; the range test at the top keeps the index within 0 to 2. Only the size
  // decides whether a pack exists, so one with a gem price of 0 is still found.
  const TicketPack& found = packs[pack - 1];
  if (found.tickets <= 0) return std::nullopt;
  return found;
}

std::string TicketPackProduct(int pack) { return pack >= 1 && pack <= 3 ? kProducts[pack - 1] : ""; }

std::optional<int> TicketPackOfProduct(const std::string& sku) {
  for (int pack = 1; pack <= 3; ++pack)
    if (sku == kProducts[pack - 1]) return pack;
  return std::nullopt;
}

std::string TicketPackStorePrice(ChefEventKind event, int pack) {
  // Only a pack the receiver pays (its size known) is sold in the store.
  if (event != ChefEventKind::Pelbin || !TicketPackOf(event, pack)) return {};
  store::Purchaser* purchaser = store::Purchaser::Instance();
  const std::string sku = TicketPackProduct(pack);
  if (!purchaser || purchaser->GetProductStatusBySkuId(sku) != store::ProductStatus::Available) return {};
  return purchaser->GetLocalizedIapStringValue(sku);
}

std::string TicketPackPriceText(ChefEventKind event, int pack) {
  const std::optional<TicketPack> found = TicketPackOf(event, pack);
  if (!found) return {};
  // An empty store price covers every reason not to sell in the store, so a 50-gem pack then shows
  // as "50"; a SuperChef pack always takes this way.
  std::string price = TicketPackStorePrice(event, pack);
  return price.empty() ? std::to_string(found->gems) : price;
}

bool BuyTicketPackInStore(int pack) {
  const std::string sku = TicketPackProduct(pack);
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  if (sku.empty() || !controller) {
    engine::Log::Warning("[Pelbin] ticket pack " + std::to_string(pack) + " cannot be bought in the store");
    return false;
  }
  controller->PurchaseSuperchefTickets(sku);
  // True means the purchase was handed to the store's controller, not that it was paid.
  return true;
}

TicketPackBought BuyTicketPackWithGems(ChefEventKind event, int pack) {
  const std::optional<TicketPack> found = TicketPackOf(event, pack);
  if (!found) return TicketPackBought::NoSuchPack;
  const int64_t held = GameManagerWallet::TG();
  if (held < found->gems) {
    Global::packType = PackType::GemsPack;
    // Only the shortfall is passed on: a 50-gem pack with 30 held gives 20. While held is not
    // negative, the difference is positive and no larger than the int price, so the cast loses
    // nothing.
    Global::amountNeeded = static_cast<int>(found->gems - held);
    return TicketPackBought::NotEnoughGems;
  }
  // A pack priced at 0 skips the deduction and goes straight to adding tickets.
  if (found->gems > 0) {
    contracts::RewardsData price;
    price.rewardType = contracts::RewardDataType::Gems;
    price.rewardValue = found->gems;
    // The spend is reported as the event's tickets, named by the run's street.
    price.rewardID = StreetReported(event);
    const contracts::RewardAmounts taken = contracts::Get<contracts::Rewards>().DeductCurrencies(
        {price}, event == ChefEventKind::SuperChef ? "superchef_tickets" : "PelbinEvent_tickets");
    // The amount reported as taken must equal the price; any other result leaves the ticket count
    // untouched.
    if (taken.gems != found->gems) {
      engine::Log::Warning("[Chef] the ticket pack's gems were not taken; no tickets are added");
      return TicketPackBought::NotEnoughGems;
    }
  }
  // The count is raised before the saves so that the spent gems and the new tickets go out
  // together.
  SetTickets(event, Tickets(event) + found->tickets);
  engine::PlayerPrefs::Save();
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
  if (event == ChefEventKind::SuperChef) {
    Global::superChef_Analytics_NumberOfTicketsBought = found->tickets;
    ReportSuperChefTicketsBought(found->gems);
  } else {
    ReportPelbinTickets(found->tickets);
  }
  return TicketPackBought::Bought;
}

// Takes no gems and does not remember earlier calls: each successful call adds the pack again, so
// it belongs behind the store's claim, once per paid purchase.
bool GrantTicketPack(ChefEventKind event, int pack) {
  const std::optional<TicketPack> found = TicketPackOf(event, pack);
  if (!found) return false;
  SetTickets(event, Tickets(event) + found->tickets);
  PlayerExperience::IncreaseXPForSourceAndSync();
  engine::PlayerPrefs::Save();
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
  engine::Log::Info("[Chef] " + std::to_string(found->tickets) + " tickets of pack " + std::to_string(pack) + " added");
  if (event == ChefEventKind::Pelbin) {
    ReportPelbinTickets(found->tickets);
    if (PelbinViewsPort* screens = PelbinViewsPort::Current()) screens->TicketPackGranted();
  }
  return true;
}

void JoinTheStoreForTicketPacks() {
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  if (!controller) {
    engine::Log::Warning("[Pelbin] no store in this run; the ticket packs are not sold");
    return;
  }
  // The receiver's entry already stands in the store's list; its callbacks are filled in place
  // through the reference, and a list without that name is left unchanged.
  for (store::InAppPurchaseScript::PurchaseReceiver& receiver : controller->eventReceivers) {
    if (receiver.name != "event tickets") continue;
    // Sold while the pack's size is known, so a bought pack always pays.
    receiver.pays = [](const std::string& sku) {
      const std::optional<int> pack = TicketPackOfProduct(sku);
      // A product of another kind has no pack number, and the short circuit then keeps *pack from
      // being read.
      return pack && TicketPackOf(ChefEventKind::Pelbin, *pack).has_value();
    };
    // Only the store's road, while it pays a validated purchase, gets here.
    receiver.claim = [](const std::string& sku) {
      const std::optional<int> pack = TicketPackOfProduct(sku);
      // The size is looked up again at payout, so the answer is false, with nothing added, if the
      // pack's data no longer reads.
      return pack && GrantTicketPack(ChefEventKind::Pelbin, *pack);
    };
    receiver.productIds = [] { return std::vector<std::string>(std::begin(kProducts), std::end(kProducts)); };
  }
}

}  // namespace events::chef
