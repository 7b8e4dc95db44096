#pragma once
// The chef challenges' ticket packs. Packs 1 to 3 hold the event data's
// TicketIAPTicketPack1..3 tickets. Both events sell them for the data's gem
// prices; the bakery twin also sells them in the store as "ticket_pack1" to
// "ticket_pack3", paid by the store's "event tickets" receiver only on the
// store's road (a receipt the back end validated, once per transaction).
//
// Bought tickets are held with the run's: the end of a run puts the tickets
// back to the event's start count, bought ones included.

#include <optional>
#include <string>

namespace events::chef {

enum class ChefEventKind { SuperChef, Pelbin };

struct TicketPack {
  int tickets = 0;
  int gems = 0;
};

// Pack 1 to 3 of the event's data; nothing for another number or while the
// data does not read.
std::optional<TicketPack> TicketPackOf(ChefEventKind event, int pack);
// The store's product of a Pelbin pack ("ticket_pack1".."ticket_pack3"), and back.
std::string TicketPackProduct(int pack);
std::optional<int> TicketPackOfProduct(const std::string& sku);

// The bakery pack's store price ("$0.99") while the store reports its
// product available with a price; empty while it does not, for the weekly
// challenge's packs (sold for gems only) and for another pack number.
std::string TicketPackStorePrice(ChefEventKind event, int pack);

// The price the event's ticket panel shows for a pack: its store price when
// it has one, else the gem price as a decimal number; empty for another pack
// number. A pack shown at its store price is bought in the store
// (BuyTicketPackInStore), one shown at its gem price for gems.
std::string TicketPackPriceText(ChefEventKind event, int pack);

// The bakery's pack button sold in the store: the store's purchase of
// "ticket_packN" starts (the store's sheet; nothing is taken here). The
// store's "event tickets" receiver adds the tickets once the back end
// validated the purchase. False without a store in the run.
bool BuyTicketPackInStore(int pack);

enum class TicketPackBought { Bought, NotEnoughGems, NoSuchPack };
// GiveTicketAccToTicketPackByGem: the gems taken, then the pack's tickets
// added. Too few gems take nothing and set the not-enough-gems popup's
// fields (the pack type and the gems missing).
TicketPackBought BuyTicketPackWithGems(ChefEventKind event, int pack);

// The pack's tickets added to the event's, saved in the same commit, and
// reported; the bakery's screens redraw the tickets held. False for another
// pack number.
bool GrantTicketPack(ChefEventKind event, int pack);

// The Pelbin packs' receiver joins the store's chain for the run.
void JoinTheStoreForTicketPacks();

}  // namespace events::chef
