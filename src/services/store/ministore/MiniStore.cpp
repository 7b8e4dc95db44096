/*
 * Free functions that let the rest of the store reach the mini store without holding its scene
 * object. Showing, hiding and tapped purchases go to the current MiniStoreScript, and a scene
 * without one answers false or does nothing more than log. Product questions also go to the
 * live-ops record, which does not depend on a scene, so a purchase can be paid after the scene's
 * mini store is gone. InstallForRun has to come before those questions, since it registers the
 * handler they resolve.
 */
#include "services/store/ministore/MiniStore.h"

#include <algorithm>

#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "engine/core/Log.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/ministore/MiniStoreLiveOps.h"
#include "services/store/ministore/MiniStoreScript.h"

namespace store::ministore {

namespace {

// Looked up at each call and not kept, since the instance is cleared when its object is destroyed.
MiniStoreScript* Scene() { return MiniStoreScript::instance(); }

// The record's pack that pays an untapped product, with rewards to pay.
const MiniStoreConfig* PackPaying(const MiniSoreLiveOpsData& data, const std::string& sku,
                                  std::vector<contracts::RewardsData>* rewards) {
  InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
  const std::string_view payer = PayerTypeName(controller ? controller->typeOfPayer : contracts::TypeOfPayer::NonPayer);
  const MiniStoreConfig* found = nullptr;
  for (const MiniStoreConfig& c : data.configs) {
    if (sku.empty() || c.skuId != sku) continue;
    // The first match gives way once at most, to a match for the payer type. For a Payer and packs
    // A (NonPayer), B (Payer) and C (Payer) of one product, A is taken, B replaces it and C
    // changes nothing.
    if (!found || (found->accessibleTo != payer && c.accessibleTo == payer)) found = &c;
  }
  if (!found) return nullptr;
  std::vector<contracts::RewardsData> paid = contracts::Get<contracts::Rewards>().GetRewardData(found->rewardId);
  if (paid.empty()) return nullptr;
  if (rewards) *rewards = std::move(paid);
  return found;
}

}  // namespace

bool MiniStoreExists() { return Scene() != nullptr; }
bool IsMiniStoreShown() { return Scene() && Scene()->IsMiniStoreShown(); }

void DisableMiniStore(bool playSound) {
  if (MiniStoreScript* m = Scene()) m->DisableMiniStore(playSound);
}

bool IsMiniStoreEnabled() { return Scene() && Scene()->IsMiniStoreEnabled(); }

void DisplayMiniStore() {
  if (MiniStoreScript* m = Scene()) {
    m->DisplayMiniStore();
    return;
  }
  engine::Log::Warning("[Mini Store] This scene has no mini store to open");
}

bool TryProcessMiniStorePurchase(const std::string& sku) { return Scene() && Scene()->PurchaseSuccess(sku); }

bool PayUntappedMiniStorePurchase(const std::string& sku) {
  auto handler = MiniStoreLiveOpsDataHandler::Resolve();
  std::vector<contracts::RewardsData> rewards;
  const MiniStoreConfig* pack = handler ? PackPaying(handler->LiveOpsData(), sku, &rewards) : nullptr;
  if (!pack) return false;
  engine::Log::Info("[Mini Store] " + sku + " was bought with no pack tapped this run; paying the pack \"" +
                    pack->packHeader + "\"");
  EndPurchaseWait();
  contracts::Get<contracts::Rewards>().GiveRewards(rewards, false, engine::Vector3{}, true, 1);
  return true;
}

bool PaysFor(const std::string& sku) {
  if (sku.empty()) return false;
  // The views are asked first: their packs come from the record copied when the mini store woke,
  // and the handler's record may have been replaced since.
  if (MiniStoreScript* m = Scene())
    for (const auto& view : m->packsUI)
      if (view && view->skuId == sku && !view->rewardData.empty()) return true;
  auto handler = MiniStoreLiveOpsDataHandler::Resolve();
  return handler && PackPaying(handler->LiveOpsData(), sku, nullptr) != nullptr;
}

std::vector<std::string> ProductIds() {
  std::vector<std::string> ids;
  auto handler = MiniStoreLiveOpsDataHandler::Resolve();
  if (!handler) return ids;
  // One product may stand in several packs, as combo_pack_cms_10 does in the default record; it is
  // listed once, at its first place.
  for (const MiniStoreConfig& c : handler->LiveOpsData().configs)
    if (!c.skuId.empty() && std::find(ids.begin(), ids.end(), c.skuId) == ids.end()) ids.push_back(c.skuId);
  return ids;
}

void InstallForRun(engine::Engine& /*engine*/) { MiniStoreLiveOpsDataHandler::Register(); }

}  // namespace store::ministore
