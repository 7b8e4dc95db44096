/*
 * Supplies the built-in packs, picks the ones a player sees and keeps the mini store's record
 * current. A received text and a stored one both end in SetFirebaseData, which applies the cached
 * text to the record. ReceiveRemoteData therefore writes the cache first, or the old text would be
 * applied again. The constructor applies the cache too, so a resolved handler already has a record
 * to read.
 */
#include "services/store/ministore/MiniStoreLiveOps.h"

#include <memory>

#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"

namespace store::ministore {

std::vector<MiniStoreConfig> DefaultMiniStoreConfigs() {
  return {
      {"Mini Deal", "combo_pack_cms_5", "combo_pack_cms_5", "combo_pack_2", "$4.99", "NonPayer"},
      {"Value Deal", "combo_pack_cms_10", "combo_pack_cms_10", "combo_pack_1", "$9.99", "NonPayer"},
      {"Best Deal", "combo_pack_cms_15", "combo_pack_cms_15", "combo_pack_3", "$14.99", "NonPayer"},
      {"Mini Deal", "combo_pack_cms_10", "combo_pack_cms_10", "combo_pack_4", "$9.99", "Payer"},
      {"Value Deal", "combo_pack_cms_15", "combo_pack_cms_15", "combo_pack_5", "$14.99", "Payer"},
      {"Best Deal", "combo_pack", "combo_n_pack", "combo_pack_6", "$49.99", "Payer"},
  };
}

std::string_view PayerTypeName(contracts::TypeOfPayer type) {
  switch (type) {
    case contracts::TypeOfPayer::NonPayer:
      return "NonPayer";
    case contracts::TypeOfPayer::OfferConvertedPayer:
      return "OfferConvertedPayer";
    case contracts::TypeOfPayer::Payer:
      return "Payer";
  }
  // A value outside the enum is treated as a non-payer.
  return "NonPayer";
}

std::vector<MiniStoreConfig> ChoosePacks(const std::vector<MiniStoreConfig>& configs, contracts::TypeOfPayer payer,
                                         size_t views) {
  std::vector<MiniStoreConfig> shown;
  const std::string_view name = PayerTypeName(payer);
  // Two passes keep the payer type's own packs ahead of the shared ones. With three views, two
  // Payer packs and two Both packs, a payer gets the two Payer packs and the first Both pack.
  for (std::string_view access : {name, kBothAccess})
    for (const MiniStoreConfig& config : configs)
      if (shown.size() < views && config.accessibleTo == access) shown.push_back(config);
  return shown;
}

MiniStoreLiveOpsDataHandler::MiniStoreLiveOpsDataHandler()
    : RemoteConfigRecordHandler(std::string(MiniStoreLiveOpsPP)) {
  SetFirebaseData();
}

void MiniStoreLiveOpsDataHandler::SetFirebaseData() {
  ApplyData();
  engine::Log::Info("[Mini Store] Firebase Data " + engine::ToJson(record()));
}

void MiniStoreLiveOpsDataHandler::ReceiveRemoteData(std::string_view rawJson) {
  set_LiveOpsDataPP(rawJson);
  SetFirebaseData();
}

std::shared_ptr<MiniStoreLiveOpsDataHandler> MiniStoreLiveOpsDataHandler::Resolve() {
  return std::dynamic_pointer_cast<MiniStoreLiveOpsDataHandler>(
      ::DependencyResolver::Resolve<::MiniStoreLiveOpsDataHandler>());
}

void MiniStoreLiveOpsDataHandler::Register() {
  ::DependencyResolver::Register<::MiniStoreLiveOpsDataHandler, MiniStoreLiveOpsDataHandler>();
}

}  // namespace store::ministore
