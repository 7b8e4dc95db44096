/*
 * Gives the rest of the game one entry to the store: nearly every StoreService method passes its
 * call to the store module that does the work, and the methods here keep no state of their own.
 * Those that need the purchase controller or the Purchaser ask for the current instance on each
 * call; when there is none, getters return a neutral value and setters do nothing.
 * InstallStoreForRun sets up the modules for a run and then registers the service. Later,
 * LoadSkuIDMapperData loads the product table and starts the store client.
 */
#include "services/store/StoreService.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/storesheet/StoreSheet.h"
#include "engine/core/Engine.h"
#include "services/liveops/skuids/SkuIDMapper.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/freerewards/FreeRewards.h"
#include "services/store/ministore/MiniStore.h"
#include "services/store/offers/ServerOffers.h"
#include "services/store/playpoints/PlayPointsInstall.h"
#include "services/store/purchasing/Purchaser.h"
#include "services/store/screen/StoreMenuState.h"
#include "services/store/screen/StoreScreen.h"
#include "services/store/serverfiles/ServerStoreFiles.h"
#include "services/store/slots/StoreLists.h"
#include "services/store/street/StreetPurchase.h"
#include "services/store/trails/RewardTrails.h"
#include "services/store/webshop/WebshopInstall.h"
#include "services/store/webshopui/WebshopuiInstall.h"

namespace store {

namespace {

// May be null, so each caller tests it before use. The pointer is fetched again on every call and
// not kept between calls.
InAppPurchaseScript* Controller() { return InAppPurchaseScript::Instance(); }

// The purchase sheet's title of a catalogue pack in the player's language:
// what it gives ("3000 Coins + 30 Gems"), or "Combo Pack" ("Boosters") for a
// pack that also gives boosters. Empty for another product, whose sheet keeps the
// store's title.
std::string SheetTitle(const std::string& productId) {
  std::shared_ptr<catalogue::IAPDataHandler> data = catalogue::IAPDependency::IAPDataHandler();
  // The handler and the bundle data are held in shared pointers until the function returns,
  // because pack is a plain pointer obtained from them.
  std::shared_ptr<const catalogue::IapBundleData> packs = data ? data->bundleData() : nullptr;
  const catalogue::BundleData* pack = packs ? packs->GetBundleData(productId) : nullptr;
  // No handler, no bundle data and no such pack all end as nullopt here, so the one test below
  // covers them together with a pack that has no rewards.
  const std::optional<std::vector<contracts::RewardsData>> rewards = pack ? pack->GetBundleRewards() : std::nullopt;
  if (!rewards || rewards->empty()) return {};
  std::string title;
  for (const contracts::RewardsData& r : *rewards) {
    const char* unit = r.rewardType == contracts::RewardDataType::Coins  ? "storeCoinPacks"
                       : r.rewardType == contracts::RewardDataType::Gems ? "storeGemPacks"
                                                                         : nullptr;
    // The first reward that is neither coins nor gems decides the whole title, and what was built
    // so far is thrown away: coins followed by a booster give the combo or booster name, not "500
    // Coins + ...". pack cannot be null here, since the rewards came from it.
    if (!unit) {
      const bool boosters = pack->packType == catalogue::PackTypeName(catalogue::PackType::BoostersPack);
      return Localization::Get(boosters ? "storeBoosterPacks" : "storeComboPack");
    }
    // The separator is added only once the title holds something, so a single reward of 500 coins
    // reads "500 Coins" with no plus sign. Amounts follow the order of the pack's rewards.
    title += (title.empty() ? "" : " + ") + std::to_string(r.rewardValue) + " " + Localization::Get(unit);
  }
  return title;
}

}  // namespace

// These flags read as false when there is no controller, so a caller cannot tell "no purchase
// running" from "no controller".
bool StoreService::isInApp() { return Controller() && Controller()->isInApp; }
bool StoreService::isGoldHUDAnim() { return Controller() && Controller()->isGoldHUDAnim; }
bool StoreService::isCoinHUDAnim() { return Controller() && Controller()->isCoinHUDAnim; }

void StoreService::UpdateCoinsAndGoldAfterAnim() {
  // The flight's landing: the grant paid the pack before it flew, so the
  // landing only closes the purchase and never asks a payer.
  if (InAppPurchaseScript* c = Controller()) c->ClosePurchase();
}

void StoreService::set_operationTimeOutValue(int value) {
  if (InAppPurchaseScript* c = Controller()) c->set_operationTimeOutValue(value);
}

// Leaves it to the controller to settle the payer type; set_typeOfPayer below writes a given type
// straight into the field instead.
void StoreService::SetTypeOfPayer() {
  if (InAppPurchaseScript* c = Controller()) c->SetTypeOfPayer();
}

contracts::TypeOfPayer StoreService::typeOfPayer() {
  // Without a controller the player counts as a non-payer, so this value alone does not prove that
  // a payer type was ever set.
  return Controller() ? Controller()->typeOfPayer : contracts::TypeOfPayer::NonPayer;
}

void StoreService::set_typeOfPayer(contracts::TypeOfPayer type) {
  if (InAppPurchaseScript* c = Controller()) c->typeOfPayer = type;
}

// An empty result can come from a missing controller or from the controller itself, so callers
// have to handle it either way.
std::optional<engine::Vector3> StoreService::coinTargetPos() {
  return Controller() ? Controller()->coinTargetPos() : std::nullopt;
}

engine::GameObject* StoreService::thanksGivingLoadingScreen() {
  return Controller() ? Controller()->loadingScreen() : nullptr;
}

void StoreService::set_isOperationTimerStart(bool value) {
  if (InAppPurchaseScript* c = Controller()) c->set_isOperationTimerStart(value);
}

// Returns a reference to the list the slots module hands out, not a copy, so a caller that adds or
// removes entries changes that list itself.
std::vector<engine::Ref<engine::GameObject>>& StoreService::offerStackList() { return slots::offerStackList(); }
bool StoreService::hasIAPMenuUIElements() { return slots::hasIAPMenuUIElements(); }
void StoreService::SetGrid() { slots::SetGrid(); }
void StoreService::ReArrangeIAPStack(int iapType) { slots::ReArrangeIAPStack(iapType); }

void StoreService::OnClickStoreState() { screen::OnClickStoreState(); }
void StoreService::OnClickChooseInApp(int buttonIndex) { screen::OnClickChooseInApp(buttonIndex); }
void StoreService::HeadStoreWith(const std::string& key) {
  // The key has an effect only while a store menu state exists; otherwise it is dropped and not
  // remembered for the next opening.
  if (screen::StoreMenuState* store = screen::StoreMenuState::instance()) store->HeadWith(key);
}
void StoreService::CheckTwitterFollowed() { freerewards::CheckTwitterFollowed(); }
bool StoreService::isFBPageLiked() { return freerewards::isFBPageLiked(); }
bool StoreService::fbLikePopShown() { return freerewards::fbLikePopShown(); }
bool StoreService::isTwitterFollowed() { return freerewards::isTwitterFollowed(); }
bool StoreService::twitterFollowedPopShown() { return freerewards::twitterFollowedPopShown(); }
void StoreService::set_isFBPageLiked(bool value) { freerewards::set_isFBPageLiked(value); }
void StoreService::set_fbLikePopShown(bool value) { freerewards::set_fbLikePopShown(value); }
void StoreService::set_isTwitterFollowed(bool value) { freerewards::set_isTwitterFollowed(value); }
void StoreService::set_twitterFollowedPopShown(bool value) { freerewards::set_twitterFollowedPopShown(value); }

bool StoreService::MiniStoreExists() { return ministore::MiniStoreExists(); }
bool StoreService::IsMiniStoreShown() { return ministore::IsMiniStoreShown(); }
void StoreService::DisableMiniStore(bool playSound) { ministore::DisableMiniStore(playSound); }
bool StoreService::IsMiniStoreEnabled() { return ministore::IsMiniStoreEnabled(); }
void StoreService::DisplayMiniStore() { ministore::DisplayMiniStore(); }

void StoreService::set_serverControlFileLiveVersion(const std::string& version) {
  serverfiles::set_serverControlFileLiveVersion(version);
}
bool StoreService::HandlerExists() { return serverfiles::HandlerExists(); }
void StoreService::CreateHandler() { serverfiles::CreateHandler(); }
void StoreService::RestartFromLocal() { serverfiles::RestartFromLocal(); }
void StoreService::set_isRunning(bool running) { serverfiles::set_isRunning(running); }
void StoreService::LocalizeData() { serverfiles::LocalizeData(); }
std::string StoreService::serverControlFileLocalVersion() { return serverfiles::serverControlFileLocalVersion(); }
std::string StoreService::serverControlFileLiveVersion() { return serverfiles::serverControlFileLiveVersion(); }
void StoreService::StartServerControlDownload() { serverfiles::StartServerControlDownload(); }

std::optional<int> StoreService::freePackCoinValue(int index) { return freerewards::freePackCoinValue(index); }
std::optional<int> StoreService::freePackGemValue(int index) { return freerewards::freePackGemValue(index); }

// The counter list belongs to the offers module. It is read through CounterList and put back
// through RestoreCounterList, so this pair of methods has to keep pointing at the same module.
std::optional<std::vector<contracts::IAPElementData>> StoreService::offerElementDataList() {
  return offers::CounterList();
}
void StoreService::set_offerElementDataList(const std::vector<contracts::IAPElementData>& list) {
  offers::RestoreCounterList(list);
}

bool StoreService::HasValidatedPurchase(const std::string& productId) {
  Purchaser* p = Purchaser::Instance();
  // False also when there is no Purchaser, so false does not prove that the product was never
  // bought.
  return p && p->HasValidatedPurchase(productId);
}

const IapData* StoreService::PurchaserIapData() {
  Purchaser* p = Purchaser::Instance();
  // The pointer refers to data reached through the Purchaser and is not the caller's to delete.
  // Null means there is no Purchaser, so test it before reading.
  return p ? &p->iapData() : nullptr;
}

void StoreService::set_PurchaserIapData(const IapData& data) {
  // With no Purchaser the data is dropped, and a later PurchaserIapData does not return it.
  if (Purchaser* p = Purchaser::Instance()) p->set_iapData(data);
}

// The analytics player properties' copy: kept by the analytics when it has
// one; until then there is none.
const IapData* StoreService::SwrveIapData() { return nullptr; }
// The value is ignored, so reading it back through the getter above still gives null.
void StoreService::set_SwrveIapData(const IapData& /*data*/) {}

void StoreService::InitializeDependencies() { catalogue::IAPDependency::Initialize(); }
void StoreService::LoadData() { catalogue::IAPDependency::LoadData(); }

// The session loads the product table last of the store's data; the store
// client starts then, so a purchase the store still holds unconfirmed (a kill
// before its confirmation, a receipt check that did not answer) is delivered
// again and granted once, whether or not the player opens a store this run.
void StoreService::LoadSkuIDMapperData() {
  // The table is loaded before the store client starts, so a purchase delivered again at once can
  // find its product. A missing handler skips only the load; the client is started regardless.
  if (auto handler = liveops::skuids::SkuIdDependencies::SkuIDMapperDataHandler()) handler->LoadData();
  if (Purchaser* purchaser = Purchaser::Instance()) purchaser->InitializePurchasing();
}

void InstallStoreForRun(engine::Engine& engine) {
  Purchaser::InstallForRun(engine);
  InAppPurchaseScript::InstallForRun(engine);
  // SheetTitle is handed over as a function and looks the catalogue up each time it is called, so
  // the catalogue can be installed after this line. Called before there is any data, it returns an
  // empty title.
  storesheet::InstallForRun(engine, SheetTitle);
  InAppPurchaseScript::InstallEntryForRun(engine);
  catalogue::InstallCatalogueForRun(engine);
  screen::InstallForRun(engine);
  slots::InstallForRun(engine);
  offers::InstallForRun(engine);
  ministore::InstallForRun(engine);
  street::InstallForRun(engine);
  serverfiles::InstallForRun(engine);
  freerewards::InstallForRun(engine);
  trails::InstallForRun(engine);
  playpoints::InstallForRun(engine);
  webshop::InstallForRun(engine);
  webshopui::InstallForRun(engine);
  // Registered last, after every module's install above has returned, so code that gets the store
  // through this service does not reach modules that are still to be installed. A new store
  // module's install belongs above this line.
  engine.SetService<contracts::Store>(std::make_shared<StoreService>());
}

}  // namespace store
