/*
 * Supplies the reward amount of each ad placement from two records, one authored in the content
 * folder and one received remotely. InstallForRun reads the authored file and registers a manager
 * that starts with it; SetAdsRewardData later replaces the current record, and lookups try the
 * current record before the authored one. Both texts go through the same strict parser. The ad
 * configuration text is separate and is kept in one process-wide object.
 */
#include "services/ads/livedata/AdLiveData.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <typeindex>
#include <utility>

#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "services/liveops/serverdata/AdConfigResponse.h"

namespace ads::livedata {

namespace {

liveops::AdConfigResponse& Config() {
  static liveops::AdConfigResponse config;
  return config;
}

// An empty text is blank too, as the loop never runs.
bool AdsDataBlank(std::string_view text) {
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') return false;
  return true;
}

// The record in the text; nothing with `why` set when it is not one.
std::optional<AdsData> ParseAdsData(std::string_view text, std::string& why, bool& isNull) {
  isNull = false;
  engine::JsonNode root;
  if (!engine::JsonNode::ParseStrict(text, root, &why)) return std::nullopt;
  // Null is reported through isNull with `why` left unset, so callers look at isNull before they
  // use `why`.
  if (root.IsNull()) {
    isNull = true;
    return std::nullopt;
  }
  AdsData data;
  if (!engine::FromJsonNode(root, data)) {
    why = "not a JSON object";
    return std::nullopt;
  }
  return data;
}

}  // namespace

// With duplicates the first entry wins: 50 followed by 80 for one placement gives 50. An amount of
// 0 is still an answer and does not lead to the fallback.
std::optional<double> FirstAmountFor(const AdsData& data, std::string_view placement) {
  for (const AdsRewardDataStructure& entry : data.rewardsData)
    if (entry.placement == placement) return entry.rewardAmount;
  return std::nullopt;
}

// Relies on authored_ being declared before current_: members are initialised in declaration
// order, and current_ copies authored_ once it is filled.
AdsLiveOpsManager::AdsLiveOpsManager(AdsData authored) : authored_(std::move(authored)), current_(authored_) {}

void AdsLiveOpsManager::SetAdsRewardData(std::string_view rawJson) {
  if (AdsDataBlank(rawJson)) return;
  std::string why;
  bool isNull = false;
  std::optional<AdsData> parsed = ParseAdsData(rawJson, why, isNull);
  // Checked before `parsed`, because null also leaves that empty and would otherwise be logged as
  // an unreadable record.
  if (isNull) {
    current_ = authored_;
    engine::Log::Info(std::string(kTag) + " AdsData is null; the authored amounts are used");
    return;
  }
  if (!parsed) {
    engine::Log::Error(std::string(kTag) + " AdsData cannot be read (" + why +
                       "); the amounts in use stay: " + engine::ToJson(current_));
    return;
  }
  // The record is replaced whole, not merged. A placement the new one leaves out gets the authored
  // amount, not the previous remote one.
  current_ = std::move(*parsed);
  engine::Log::Info(std::string(kTag) + " AdsData " + engine::ToJson(current_));
}

std::optional<double> AdsLiveOpsManager::RewardAmountFor(std::string_view placement) const {
  if (std::optional<double> amount = FirstAmountFor(current_, placement)) return amount;
  return FirstAmountFor(authored_, placement);
}

std::shared_ptr<AdsLiveOpsManager> AdsLiveOpsManager::Resolve() {
  const auto& instances = ::DependencyResolver::instances();
  // Asks whether the type is registered before resolving it. The cast below also gives null when
  // the registered object is not this class.
  if (!instances.count(std::type_index(typeid(::AdsLiveOpsManager)))) return nullptr;
  return std::dynamic_pointer_cast<AdsLiveOpsManager>(::DependencyResolver::Resolve<::AdsLiveOpsManager>());
}

// Here null is an error like any other unreadable text, since there is no earlier record to return
// to.
std::optional<AdsData> AdsDataFrom(std::string_view text, std::string_view source) {
  std::string why;
  bool isNull = false;
  std::optional<AdsData> data = ParseAdsData(text, why, isNull);
  if (!data)
    engine::Log::Error(std::string(AdsLiveOpsManager::kTag) + " " + std::string(source) +
                       " is not an AdsData record (" + (isNull ? std::string("null") : why) +
                       "); no reward amount is authored");
  return data;
}

std::optional<AdsData> ReadAuthoredAdsData(const std::string& contentRoot) {
  const std::string path = contentRoot + "/" + kAdsDataFile;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Error(std::string(AdsLiveOpsManager::kTag) + " " + path +
                       " cannot be read; no reward amount is authored");
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return AdsDataFrom(text.str(), path);
}

std::optional<double> RewardAmountFor(contracts::AdPlacement placement) {
  std::shared_ptr<AdsLiveOpsManager> manager = AdsLiveOpsManager::Resolve();
  if (!manager) return std::nullopt;
  return manager->RewardAmountFor(contracts::AdPlacementName(placement));
}

void WriteAdDataIntoText(const std::string& text) { Config().WriteAdDataIntoText(text); }
void ReadDataFromText() { Config().ReadDataFromText(); }

void InstallForRun(engine::Engine& /*engine*/) {
  std::optional<AdsData> authored = ReadAuthoredAdsData(engine::Paths::assetsPath() + "/content");
  // A missing or unreadable file still gets a manager, with an empty record. Lookups then find
  // nothing until remote data arrives, and callers use their own defaults.
  auto manager = std::make_shared<AdsLiveOpsManager>(authored.value_or(AdsData{}));
  ::DependencyResolver::Register<::AdsLiveOpsManager>(std::shared_ptr<::AdsLiveOpsManager>(manager));
}

}  // namespace ads::livedata
