#include "services/store/catalogue/IAPDependency.h"

#include <algorithm>
#include <optional>

#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "contracts/events/Festival.h"
#include "core/registry/DependencyResolver.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/controller/InAppPurchaseScript.h"

namespace store::catalogue {

namespace Manager = ::Corvane::Tarvello::IAPFirebase::Manager;

void IAPDependency::Initialize() {
  ::DependencyResolver::Register<::IAPDataDownloader, catalogue::IAPDataDownloader>();
  ::DependencyResolver::Register<catalogue::IAPDataHandler>();
  ::DependencyResolver::Register<catalogue::IAPPurchaseEventHandler>();
  ::DependencyResolver::Register<::IAPCallBackManager, catalogue::IAPCallBackManager>();
  ::DependencyResolver::Register<Manager::IAPFirebaseDataHandler, catalogue::IAPFirebaseDataHandler>();
}

void IAPDependency::LoadData() {
  if (auto handler = IAPDataHandler()) handler->LoadData();
}

bool IAPDependency::OnProcessIAPPurchase(const std::string& sku) {
  auto receiver = IAPCallBackManager();
  return receiver && receiver->OnProcessIAPPurchase(sku);
}

std::vector<std::string> IAPDependency::CatalogueSkuIds() {
  std::vector<std::string> out;
  auto handler = IAPDataHandler();
  if (!handler) return out;
  const IapBundleData& catalogue = *handler->bundleData();
  auto add = [&out](const BundleData& pack) {
    const std::string sku = pack.GetSkuID();
    if (sku.empty() || std::find(out.begin(), out.end(), sku) != out.end()) return;
    if (pack.HasRewardData()) out.push_back(sku);
  };
  for (const BundleData& pack : catalogue.miniStoreData) add(pack);
  for (const BundleData& pack : catalogue.iapStoreData) add(pack);
  for (const ComboBundleData& pack : catalogue.comboPackData) add(pack);
  return out;
}

std::shared_ptr<IAPDataDownloader> IAPDependency::IAPDataDownloader() {
  return std::dynamic_pointer_cast<catalogue::IAPDataDownloader>(::DependencyResolver::Resolve<::IAPDataDownloader>());
}

std::shared_ptr<IAPDataHandler> IAPDependency::IAPDataHandler() {
  return ::DependencyResolver::Resolve<catalogue::IAPDataHandler>();
}

std::shared_ptr<IAPFirebaseDataHandler> IAPDependency::IAPFirebaseDataHandler() {
  return std::dynamic_pointer_cast<catalogue::IAPFirebaseDataHandler>(
      ::DependencyResolver::Resolve<Manager::IAPFirebaseDataHandler>());
}

std::shared_ptr<IAPPurchaseEventHandler> IAPDependency::IAPPurchaseEventHandler() {
  return ::DependencyResolver::Resolve<catalogue::IAPPurchaseEventHandler>();
}

std::shared_ptr<IAPCallBackManager> IAPDependency::IAPCallBackManager() {
  return std::dynamic_pointer_cast<catalogue::IAPCallBackManager>(
      ::DependencyResolver::Resolve<::IAPCallBackManager>());
}

// A store pack id of the older controller's entry points is first looked up
// in the catalogue: a catalogue pack buys its own product, with its coins and
// gems set for the purchase's reports.
void InstallCatalogueForRun(engine::Engine& /*engine*/) {
  IAPDependency::Initialize();
  InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
  if (!controller) return;
  controller->packResolvers.insert(controller->packResolvers.begin(),
                                   [](const std::string& packId) -> std::optional<std::string> {
                                     if (!IAPDependency::Sells(packId)) return std::nullopt;
                                     if (auto prepare = IAPDependency::IAPPurchaseEventHandler())
                                       prepare->OnPurchasePack(packId);
                                     return packId;
                                   });
}

// The pack the catalogue's index holds for the product (the first with that
// product, as CatalogueSkuIds takes it) gives rewards, and none of them is a
// festival booster while no festival counts boosters: such a pack bought
// before would take the player's money for boosters nobody can hold, so it
// is not sold (and a delivered one is left with the store) until then.
bool IAPDependency::Sells(const std::string& sku) {
  auto handler = IAPDependency::IAPDataHandler();
  const BundleData* pack = handler ? handler->bundleData()->GetBundleData(sku) : nullptr;
  if (!pack || !pack->HasRewardData()) return false;
  if (contracts::Get<contracts::Festival>().BoostersCounted()) return true;
  for (const contracts::RewardsData& reward : contracts::Get<contracts::Rewards>().GetRewardData(pack->rewardId))
    if (reward.rewardType == contracts::RewardDataType::NoBurn ||
        reward.rewardType == contracts::RewardDataType::JukeBox)
      return false;
  return true;
}

}  // namespace store::catalogue
