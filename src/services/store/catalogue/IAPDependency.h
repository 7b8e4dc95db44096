#pragma once
// The store pack catalogue's services and the catalogue purchase glue:
// IAPDependency registers them in the registry and hands them out;
// IAPDataHandler holds the catalogue in use (the built-in "IAP/NewIAPConfig"
// or a newer downloaded copy), IAPDataDownloader fetches a newer one,
// IAPFirebaseDataHandler keeps the remote store record "TRV_IAPData",
// IAPPurchaseEventHandler prepares a catalogue pack's purchase and
// IAPCallBackManager grants a bought catalogue pack (IAPDataServices.h).

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace store::catalogue {

class IAPDataHandler;
class IAPDataDownloader;
class IAPFirebaseDataHandler;
class IAPPurchaseEventHandler;
class IAPCallBackManager;

class IAPDependency {
 public:
  // Registers the store's services (each built once, on first use). The
  // registry stand-ins of the downloader, the remote record and the receiver
  // are taken over, so the dispatcher reaches these objects.
  static void Initialize();
  // IAPDataHandler.LoadData: the catalogue file in use.
  static void LoadData();
  // IAPCallBackManager.OnProcessIAPPurchase: grants a bought catalogue pack;
  // false when the product is not the catalogue's.
  static bool OnProcessIAPPurchase(const std::string& sku);
  // The SKUs of every catalogue pack that can be sold (its reward id gives
  // rewards), in catalogue order, each once: the products the purchasing
  // layer declares to the store.
  static std::vector<std::string> CatalogueSkuIds();
  // The catalogue sells the product: one of CatalogueSkuIds(), and no pack of
  // festival boosters while no festival counts them.
  static bool Sells(const std::string& sku);

  static std::shared_ptr<store::catalogue::IAPDataDownloader> IAPDataDownloader();
  static std::shared_ptr<store::catalogue::IAPDataHandler> IAPDataHandler();
  static std::shared_ptr<store::catalogue::IAPFirebaseDataHandler> IAPFirebaseDataHandler();
  static std::shared_ptr<store::catalogue::IAPPurchaseEventHandler> IAPPurchaseEventHandler();
  static std::shared_ptr<store::catalogue::IAPCallBackManager> IAPCallBackManager();
};

// From the store's install: the registry mappings, before any object is built.
void InstallCatalogueForRun(engine::Engine& engine);

}  // namespace store::catalogue
