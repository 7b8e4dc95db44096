#pragma once
// The store pack catalogue's services and the catalogue purchase glue:
// IAPDependency registers them in the registry and hands them out;
// IAPDataHandler holds the catalogue in use (the built-in "IAP/NewIAPConfig"
// or a newer downloaded copy), IAPDataDownloader fetches a newer one,
// IAPFirebaseDataHandler keeps the remote store record "TRV_IAPData",
// IAPPurchaseEventHandler prepares a catalogue pack's purchase and
// IAPCallBackManager grants a bought catalogue pack.

#include <string>
#include <vector>

namespace store::catalogue {

class IAPDependency {
 public:
  // Registers the store's services (each built once, on first use).
  static void Initialize();
  // IAPDataHandler.LoadData: the catalogue file in use.
  static void LoadData();
  // IAPCallBackManager.OnProcessIAPPurchase: grants a bought catalogue pack;
  // false when the product is not the catalogue's.
  static bool OnProcessIAPPurchase(const std::string& sku);
  // The catalogue's product ids (each bundle's GetSkuID(), in map order),
  // declared at the store's start (services/store/purchasing/ProductAdders).
  static std::vector<std::string> CatalogueSkuIds();
};

}  // namespace store::catalogue
