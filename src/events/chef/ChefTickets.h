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

// The price the event's ticket panel shows for a pack: the bakery pack's
// store price once the store reports its product available, else the gem
// price as a decimal number; empty for another pack number.
std::string TicketPackPriceText(ChefEventKind event, int pack);

enum class TicketPackBought { Bought, NotEnoughGems, NoSuchPack };
// GiveTicketAccToTicketPackByGem: the gems taken, then the pack's tickets
// added. Too few gems take nothing and set the not-enough-gems popup's
// fields (the pack type and the gems missing).
TicketPackBought BuyTicketPackWithGems(ChefEventKind event, int pack);

// The pack's tickets added to the event's, saved in the same commit, and
// reported. False for another pack number.
bool GrantTicketPack(ChefEventKind event, int pack);

// The Pelbin packs' receiver joins the store's chain for the run.
void JoinTheStoreForTicketPacks();

}  // namespace events::chef
