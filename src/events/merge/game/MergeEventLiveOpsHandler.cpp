/*
 * Turns the remote texts into the three records that the merge event reads, and keeps the texts
 * saved beside them. A received text goes to the setter of its key, which saves it and then parses
 * the record from the saved copy, so the two can't drift apart. ApplyStoredDataFor does only the
 * parsing half, and the constructor does the same for all three records, so the getters have
 * values before anything is received.
 */
#include "events/merge/game/MergeEventLiveOpsHandler.h"

#include <optional>

#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "events/merge/game/MergeEventKeys.h"

namespace events::merge {

namespace {

namespace mev = Corvane::Modules::MergeEvent;

// The record of `text`; a text that gives none (empty, "null", not a JSON
// object) gives a record of defaults, and one that was there is logged.
template <class Record>
Record ParseRecord(const std::string& text, std::string_view what) {
  engine::Log::Info(std::string("[Merge Event] - ") + std::string(what) + ": " + text);
  std::optional<Record> parsed = engine::FromJson<Record>(text, mev::kReadOptions);
  if (!parsed) {
    if (!text.empty() && text != "null")
      engine::Log::Warning(std::string("[Merge Event] - ") + std::string(what) +
                           " gives no record; the defaults hold: " + text);
    return Record{};
  }
  return std::move(*parsed);
}

}  // namespace

// The default texts are built before the body runs, because the three calls in it read the saved
// copies with these texts as the fallback.
MergeEventLiveOpsHandler::MergeEventLiveOpsHandler()
    : defaultRawMergeLiveOpsData_(engine::ToJson(mev::MergeEventLiveOpsInfo{})),
      defaultRawMergeEnergy_(engine::ToJson(Corvane::Modules::EnergySystem::LiveOps::LiveOpsSettings{})),
      defaultRawExtensionDealInfo_(engine::ToJson(mev::ExtensionDealLiveOpsInfo{})) {
  SetCoreLiveOpsData();
  SetEnergySystemLiveOpsData();
  SetExtensionDealLiveOpsData();
}

// With nothing saved, the default record's own JSON comes back, so a first start takes the same
// parsing path as a received text.
std::string MergeEventLiveOpsHandler::MergeEventCoreLiveOpsPref() const {
  return kCoreLiveOpsCopyKey.GetString(defaultRawMergeLiveOpsData_);
}
std::string MergeEventLiveOpsHandler::MergeEventEnergySystemLiveOpsPref() const {
  return kEnergyLiveOpsCopyKey.GetString(defaultRawMergeEnergy_);
}
std::string MergeEventLiveOpsHandler::MergeEventExtensionDealLiveOpsPref() const {
  return kExtensionLiveOpsCopyKey.GetString(defaultRawExtensionDealInfo_);
}

// Saving must come first: SetCoreLiveOpsData reads the text back from the key and would otherwise
// parse the previous one. The two setters below follow the same order.
void MergeEventLiveOpsHandler::set_MergeEventCoreLiveOpsPref(std::string_view text) {
  kCoreLiveOpsCopyKey.SetString(text);
  SetCoreLiveOpsData();
}
void MergeEventLiveOpsHandler::set_MergeEventEnergySystemLiveOpsPref(std::string_view text) {
  kEnergyLiveOpsCopyKey.SetString(text);
  SetEnergySystemLiveOpsData();
}
void MergeEventLiveOpsHandler::set_MergeEventExtensionDealLiveOpsPref(std::string_view text) {
  kExtensionLiveOpsCopyKey.SetString(text);
  SetExtensionDealLiveOpsData();
}

void MergeEventLiveOpsHandler::SetCoreLiveOpsData() {
  // The assignment below replaces the whole record, so the address is lifted out before it and put
  // back after. An address that the new text itself carries is overwritten by the kept one.
  std::string baseUrl = std::move(core_.awsBaseUrl);
  core_ = ParseRecord<mev::MergeEventLiveOpsInfo>(MergeEventCoreLiveOpsPref(), "LiveOps Data");
  core_.awsBaseUrl = std::move(baseUrl);
}
void MergeEventLiveOpsHandler::SetEnergySystemLiveOpsData() {
  energy_ = ParseRecord<Corvane::Modules::EnergySystem::LiveOps::LiveOpsSettings>(MergeEventEnergySystemLiveOpsPref(),
                                                                                  "Energy System Data");
}
void MergeEventLiveOpsHandler::SetExtensionDealLiveOpsData() {
  extension_ = ParseRecord<mev::ExtensionDealLiveOpsInfo>(MergeEventExtensionDealLiveOpsPref(), "Extension Deal");
}

// Keys are compared exactly. A text under an unknown key is logged and neither saved nor parsed.
void MergeEventLiveOpsHandler::ReceiveRemoteDataFor(std::string_view key, std::string_view rawJson) {
  if (rawJson.empty()) return;  // an empty value keeps the kept text and its record
  if (key == MERGE_EVENT_CORE_LIVE_OPS_KEY)
    set_MergeEventCoreLiveOpsPref(rawJson);
  else if (key == MERGE_EVENT_ENERGY_SYSTEM_LIVE_OPS_KEY)
    set_MergeEventEnergySystemLiveOpsPref(rawJson);
  else if (key == MERGE_EVENT_EXTENSION_DEAL_LIVE_OPS_KEY)
    set_MergeEventExtensionDealLiveOpsPref(rawJson);
  else
    engine::Log::Warning("[Merge Event] - no record of the merge event is kept under \"" + std::string(key) + "\"");
}

// An unknown key is passed over without a log, unlike in ReceiveRemoteDataFor.
void MergeEventLiveOpsHandler::ApplyStoredDataFor(std::string_view key) {
  if (key == MERGE_EVENT_CORE_LIVE_OPS_KEY)
    SetCoreLiveOpsData();
  else if (key == MERGE_EVENT_ENERGY_SYSTEM_LIVE_OPS_KEY)
    SetEnergySystemLiveOpsData();
  else if (key == MERGE_EVENT_EXTENSION_DEAL_LIVE_OPS_KEY)
    SetExtensionDealLiveOpsData();
}

void MergeEventLiveOpsHandler::SetAwsBaseURL(std::string_view baseUrl) { core_.SetBaseUrl(std::string(baseUrl)); }

std::shared_ptr<MergeEventLiveOpsHandler> MergeEventLiveOpsHandler::Current() {
  // The registry is asked for the base class, so the cast tells whether the registered handler is
  // this one. Callers must check for null, as MergeEventPort::Init does.
  if (auto own = std::dynamic_pointer_cast<MergeEventLiveOpsHandler>(
          ::DependencyResolver::Resolve<::MergeEventLiveOpsHandler>()))
    return own;
  return nullptr;
}

void MergeEventLiveOpsHandler::Register() {
  ::DependencyResolver::Register<::MergeEventLiveOpsHandler, MergeEventLiveOpsHandler>();
}

}  // namespace events::merge
