#pragma once
// The merge event's extension deal as the store sells it. The deal reopens an
// event whose time is up for "extensionTimeInMinutes" counted from the
// purchase, and multiplies the tokens earned from then on.
//
// The deal's product is paid on the store's purchase road, never by a screen:
// the receiver on the store's chain applies a purchase the back end validated,
// whether or not the offer screen is still open, and the road asks it once per
// transaction. The store sells the product only while the running event has
// been offered the deal and is not extended yet, so a second purchase is
// refused before the store charges for it.

#include <cstdint>
#include <string>

namespace events::merge {

class MergeEventPort;

namespace extensiondeal {

// The deal's product ("skuId" of the running record); empty while the deal is off.
std::string OfferedSku();
// The store would pay `sku` now (exact, case-sensitive match).
bool Pays(const std::string& sku);
// A validated purchase of `sku`: the running event is extended; false (nothing
// changed) for any other product or when the event cannot take it.
bool Claim(const std::string& sku);
// The running event extended from `now` (whole seconds since 1970): the
// extension's start and length kept with the event, the event's end counted
// again and the schedule run, so the HUD button comes back.
bool ApplyExtension(MergeEventPort& port, int64_t now);
// Joins the store's purchase chain once (nothing without a store).
void JoinTheStore();

// The extra time in days, in the general number format (2880 gives "2", 720 "0.5").
std::string ExtraDaysText(int64_t minutes);
// Asks the started store for the deal's two products it has no price for
// yet (the record may name them after the store started); their prices come
// with the store's IapInitializedSignal.
void FetchProducts();
// The store's localised price of `sku`; empty while the store does not know it.
std::string PriceOf(const std::string& sku);

}  // namespace extensiondeal
}  // namespace events::merge
