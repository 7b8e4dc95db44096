#pragma once
// The starter pack's receiver in the store's purchase chain
// (StaterPackPurchaseCallbackReceiver): the store asks it first among the
// offer receivers about every validated purchase. It takes a product only
// when a starter-pack cycle sells it: the cycles of the record held now, or,
// before this run's record arrived, of the last record read (a purchase left
// pending or restored at start). It grants the pack's rewards through the
// shared reward model and ends that offer for good.
//
// The store grants each transaction once (the granted-purchase ledger) and
// only after the back end validated it; this receiver answers whether the
// product is its own. A product whose reward id resolves to no reward is not
// its own: the purchase stays unconfirmed with the store (logged), and no
// money is taken for nothing.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "services/offers/starterpack/offer/StarterPackRecords.h"

namespace offers::starterpack {

class StaterPackPurchaseCallbackReceiver {
 public:
  // Fired with the product after every granted starter-pack purchase.
  static inline engine::Event<std::string> onPurchaseCallback;

  // Whether it would grant the product now (its cycle sells it and its reward
  // id resolves).
  static bool PaysFor(const std::string& sku);
  // Grants the product's pack; true when it was a starter-pack product and
  // was granted.
  static bool OnProcessIAPPurchase(const std::string& sku);
  // Every product the record (or the last one read) sells, for the store to
  // declare.
  static std::vector<std::string> ProductIds();

  // The record the grant reads: the one held now, else the last one read.
  static std::optional<StarterPackFirebaseData> GrantRecord();
};

// Asks the started store for the record's products not in `asked` yet, and
// adds them there (a store not started declares them when it starts).
void FetchNewProducts(const StarterPackFirebaseData& record, std::set<std::string>& asked);

// Takes the "starter pack" place in the store controller's purchase chain.
void JoinThePurchaseChain();

}  // namespace offers::starterpack
