/*
 * Connects the no-ads offer to the rest of the game: free functions forward to the run's
 * NoAdsManager for state and grants and to NoAdsUIManager for popups, and do nothing or give a
 * plain negative answer when that object is missing. InstallForRun must come first in a run: it
 * registers the record handler, makes the manager, links the two and fills the offer's entry in
 * the store's purchase chain.
 */
#include "services/offers/noads/NoAds.h"

#include <memory>
#include <utility>

#include "app/popups/PopUpManager.h"
#include "engine/core/Engine.h"
#include "services/offers/noads/NoAdsLiveOps.h"
#include "services/offers/noads/NoAdsManager.h"
#include "services/offers/noads/NoAdsScreens.h"
#include "services/store/controller/InAppPurchaseScript.h"

namespace offers::noads {

namespace {

// Looked up at each call, so the callbacks stored in the store and in the handler hold no pointer
// to a manager that a later run replaces.
NoAdsManager* RunManager() { return NoAdsManager::Instance(); }

// The store's purchase chain asks the offer at its place in the chain, its
// PaysFor knows the offer's products, and its start declares them.
void JoinThePurchaseChain() {
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  if (!controller) return;
  for (store::InAppPurchaseScript::PurchaseReceiver& receiver : controller->purchaseReceivers) {
    // Only an entry already in the chain is filled in; its position, and so the order in which
    // receivers are asked, stays as the store set it.
    if (receiver.name != "no ads") continue;
    receiver.claim = [](const std::string& sku) {
      NoAdsManager* m = RunManager();
      return m && m->TryProcessIAP(sku);
    };
    receiver.pays = [](const std::string& sku) {
      NoAdsManager* m = RunManager();
      return m && m->PaysFor(sku);
    };
    receiver.productIds = [] {
      std::vector<std::string> ids;
      if (NoAdsManager* m = RunManager()) {
        // A record may leave either id empty; such an id is not declared to the store.
        for (const std::string* id : {&m->liveOpsData().primaryOfferData.skuId, &m->liveOpsData().bonusOfferData.skuId})
          if (!id->empty()) ids.push_back(*id);
      }
      return ids;
    };
  }
}

}  // namespace

engine::GameObject* noAdsAutoPopupObj() {
  NoAdsUIManager* screens = NoAdsUIManager::Instance();
  return screens ? screens->noAdsAutoPopupObj() : nullptr;
}

void ShowNoAdsPopup(contracts::NoAdsPopups popup, std::function<void()> onDone) {
  NoAdsUIManager* screens = NoAdsUIManager::Instance();
  if (!screens) return;
  const NoAdsPopup kind = popup == contracts::NoAdsPopups::MainPopup ? NoAdsPopup::MainPopup : NoAdsPopup::MainPopup;
  screens->ShowPopup(kind, std::move(onDone));
}

// The automatic popup is made only while the queue may still show it (its
// switch is on and the offer may show): most entries to a map build nothing.
void PreloadNoAdsPopups() {
  NoAdsUIManager* screens = NoAdsUIManager::Instance();
  NoAdsManager* m = RunManager();
  // The cheap null and switch checks stand before CanShowNoAds, which looks up rewards and writes
  // log lines.
  if (!screens || !m || !PopUpManager::IsNoAdsPopupEnabledForUser() || !m->CanShowNoAds()) return;
  screens->PreLoadAutoPopups();
  if (PopUpManager* queue = PopUpManager::Instance()) {
    queue->AddNoAdsPopupToList();
    queue->ReadDetailsForcefully();
  }
}

// CheckAndEnableAutoPopup reads this flag: true holds the automatic popup back for the run, false
// lets it be queued again.
void set_isAutoPopupShownForSession(bool value) {
  if (NoAdsManager* m = RunManager()) m->isAutoPopupShownForSession = value;
}

bool NoAdsOnBack() {
  NoAdsUIManager* screens = NoAdsUIManager::Instance();
  return screens && screens->OnBack();
}

void ResetNoAdsProgressionData() {
  if (NoAdsManager* m = RunManager()) m->ResetProgression();
}

// True also when the player already owned no-ads; false means that there was no manager to take
// the grant.
bool GrantNoAdsReward(const std::string& source) {
  NoAdsManager* m = RunManager();
  return m && m->GrantNoAdsReward(source);
}

void InitializeNoAdsDependencies() {
  if (!NoAdsLiveOpsDataHandler::Resolve()) NoAdsLiveOpsDataHandler::Register();
  // Reads the saved progression again and takes the handler's current record, so it also picks up
  // changes made since the manager was built.
  if (NoAdsManager* m = RunManager()) m->SetData();
}

std::optional<std::string> NoAdsProgressData() {
  NoAdsManager* m = RunManager();
  // No value means that there is no manager, which differs from a record whose flags are both
  // false.
  if (!m) return std::nullopt;
  return m->ProgressDataJson();
}

void set_NoAdsProgressData(const std::string& json) {
  if (NoAdsManager* m = RunManager()) m->RestoreProgressData(json);
}

bool IsNoAdsPurchased() {
  NoAdsManager* m = RunManager();
  return m && m->IsNoAdsPurchased();
}

void CheckAndEnableAutoPopup() {
  if (NoAdsManager* m = RunManager()) m->CheckAndEnableAutoPopup();
}

void InstallForRun(engine::Engine& engine) {
  // Registered before the manager is made, because the manager's constructor resolves the handler
  // to read its first record.
  NoAdsLiveOpsDataHandler::Register();
  NoAdsManager::InstallForRun(engine);
  if (std::shared_ptr<NoAdsLiveOpsDataHandler> handler = NoAdsLiveOpsDataHandler::Resolve()) {
    // The callback is stored inside the handler itself; a shared pointer captured there would make
    // the handler own itself and never be freed.
    std::weak_ptr<NoAdsLiveOpsDataHandler> weak = handler;
    handler->onRecordTaken = [weak] {
      std::shared_ptr<NoAdsLiveOpsDataHandler> h = weak.lock();
      if (NoAdsManager* m = RunManager(); h && m) m->TakeRecord(h->liveOpsData());
    };
  }
  JoinThePurchaseChain();
}

}  // namespace offers::noads
