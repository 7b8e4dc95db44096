/*
 * Turns stored text into the promotion list and the claim record, and decides which promotions are
 * listed and which links may open. Remote text is saved first and then parsed from storage, so a
 * new delivery and a later reload take the same path. Claims are loaded when their handler is
 * constructed, changed through the references GetPromotionStatus gives out, and written back by
 * SaveData. A claim text that does not parse sets a flag that blocks saving. The packaged
 * promotions are read separately and pass the same link check.
 */
#include "services/offers/crosspromotion/CrossPromotionData.h"

#include <utility>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "engine/system/Application.h"
#include "services/offers/crosspromotion/CrossPromotionKeys.h"
#include "state/experience/PlayerExperience.h"

namespace offers::crosspromotion {

namespace {
constexpr std::string_view kHttps = "https://";
}

CrossPromotionType ParseCrossPromotionType(std::string_view name) {
  if (name == "DazorerUzizodu") return CrossPromotionType::DazorerUzizodu;
  if (name == "SWK") return CrossPromotionType::SWK;
  return CrossPromotionType::None;
}

// Has to mirror ParseCrossPromotionType. A new member missing here is written as "None", and one
// missing there parses to None, which keeps its promotion out of GetAllPromotions.
std::string CrossPromotionTypeName(CrossPromotionType type) {
  switch (type) {
    case CrossPromotionType::DazorerUzizodu:
      return "DazorerUzizodu";
    case CrossPromotionType::SWK:
      return "SWK";
    case CrossPromotionType::None:
      break;
  }
  return "None";
}

bool IsPromotionLink(std::string_view url) {
  return url.size() > kHttps.size() && url.substr(0, kHttps.size()) == kHttps &&
         engine::Application::IsOpenableUrl(url);
}

bool OpenPromotionLink(const std::string& url) {
  if (!IsPromotionLink(url)) {
    // The address itself stays out of the log: links may carry tokens.
    engine::Log::Warning(std::string(kLogTag) + "refused to open a link that is not https");
    return false;
  }
  return engine::Application::OpenURL(url);
}

// --- The remote record ---------------------------------------------------------------------------------------

CrossPromotionType CrossPromotionData::PromotionType() const {
  // The JSON fields leave out the parsed member, so it is worked out on first use. A later change
  // to promotionType goes unnoticed once a known type is held, while an unknown name is parsed
  // again on each call.
  if (promotion == CrossPromotionType::None && !promotionType.empty())
    promotion = ParseCrossPromotionType(promotionType);
  return promotion;
}

bool CrossPromotionFirebaseData::IsPromotionActive(int playerLevel) const {
  // The unlock level itself counts: with unlockXp 5, level 5 passes and level 4 does not.
  return playerLevel >= unlockXp && enableFeature;
}
bool CrossPromotionFirebaseData::IsPromotionActive() const { return IsPromotionActive(PlayerExperience::PL()); }

std::optional<std::vector<CrossPromotionData>> CrossPromotionFirebaseData::GetAllPromotions(int playerLevel) const {
  // Nullopt means the feature is closed to this player. An open feature whose entries are all
  // switched off gives an empty vector instead, and InitPromo then carries on to its save. Rewards
  // and links are not checked here but when the cards are made.
  if (!IsPromotionActive(playerLevel) || !crosspromotions) return std::nullopt;
  std::vector<CrossPromotionData> shown;
  for (const CrossPromotionData& promotion : *crosspromotions)
    if (promotion.PromotionType() != CrossPromotionType::None && promotion.enablePromotion) shown.push_back(promotion);
  return shown;
}
std::optional<std::vector<CrossPromotionData>> CrossPromotionFirebaseData::GetAllPromotions() const {
  return GetAllPromotions(PlayerExperience::PL());
}

// The default text has to be built before SetFirebaseData runs, because FirebaseCrosspromotionData
// passes it to GetString as the fallback.
CrossPromotionFirebaseHandler::CrossPromotionFirebaseHandler()
    : rawCrossPormotionData(engine::ToJson(offers::crosspromotion::CrossPromotionFirebaseData{})) {
  SetFirebaseData();
}

std::string CrossPromotionFirebaseHandler::FirebaseCrosspromotionData() const {
  return kCrossPromotionKeys["CrossPromotionFirebase"].GetString(rawCrossPormotionData);
}
void CrossPromotionFirebaseHandler::set_FirebaseCrosspromotionData(std::string_view text) {
  kCrossPromotionKeys["CrossPromotionFirebase"].SetString(text);
}

void CrossPromotionFirebaseHandler::SetFirebaseData() {
  const std::string text = FirebaseCrosspromotionData();
  std::optional<offers::crosspromotion::CrossPromotionFirebaseData> parsed =
      engine::FromJson<offers::crosspromotion::CrossPromotionFirebaseData>(text);
  if (!parsed)
    engine::Log::Warning(std::string(kLogTag) + "the saved record of TRV_CrossPromotion does not read; " +
                         "the cross-promotion is off");
  // A text that does not parse also replaces a good record read earlier, so the feature goes off
  // at once.
  record_ = parsed ? std::move(*parsed) : offers::crosspromotion::CrossPromotionFirebaseData{};
}

void CrossPromotionFirebaseHandler::ReceiveRemoteData(std::string_view rawJson) {
  // Saving comes first because SetFirebaseData reads the text back from storage; in the other
  // order it would parse the previous one. The text is saved even when it turns out not to parse.
  set_FirebaseCrosspromotionData(rawJson);
  SetFirebaseData();
}

// The leading :: matters: the global class is the key in the registry, and the class of the same
// name in this namespace is what gets registered under it.
void CrossPromotionFirebaseHandler::Register() {
  ::DependencyResolver::Register<::CrossPromotionFirebaseHandler, CrossPromotionFirebaseHandler>();
}
std::shared_ptr<CrossPromotionFirebaseHandler> CrossPromotionFirebaseHandler::Resolve() {
  // The cast gives null when nothing is resolved or the object is of another class, so callers
  // must test the result.
  return std::dynamic_pointer_cast<CrossPromotionFirebaseHandler>(
      ::DependencyResolver::Resolve<::CrossPromotionFirebaseHandler>());
}

// --- The progress --------------------------------------------------------------------------------------------

CrossPromotionStatus& CrossPromotionProgressData::GetPromotionStatus(CrossPromotionType type) {
  // A missing list is created here, so even a lookup changes the record. The reference returned is
  // valid until a status is added: asking for SWK after DazorerUzizodu may grow the vector and
  // leave the first reference dangling.
  if (!crossPromotionStatus) crossPromotionStatus.emplace();
  for (CrossPromotionStatus& status : *crossPromotionStatus)
    if (status.promotionType == type) return status;
  crossPromotionStatus->push_back({type, false});
  return crossPromotionStatus->back();
}

// Answers without adding a status, unlike GetPromotionStatus.
bool CrossPromotionProgressData::HasPromotionStatus(CrossPromotionType type) const {
  if (!crossPromotionStatus) return false;
  for (const CrossPromotionStatus& status : *crossPromotionStatus)
    if (status.promotionType == type) return true;
  return false;
}

std::string CrossPromotionProgressHandler::CrossPromotionProgressionPP() const {
  return kCrossPromotionKeys["CrossPromotionProgression"].GetString("");
}

void CrossPromotionProgressHandler::LoadData() {
  const std::string text = CrossPromotionProgressionPP();
  engine::Log::Info(std::string(kLogTag) + "Progression data - " + text);
  // An empty text counts as no claims yet, not as a failed read, so unreadable stays unset and the
  // first claim can be saved.
  if (text.empty()) {
    ProgressionData = {};
    return;
  }
  std::optional<CrossPromotionProgressData> parsed = engine::FromJson<CrossPromotionProgressData>(text);
  if (!parsed) {
    // The claims are not lost: the text stays saved until the next save
    // replaces it, and no card shows while they cannot be read.
    engine::Log::Error(std::string(kLogTag) + "the saved claims do not read; no cards show this run");
    // From here on SaveData returns early, InitPromo makes no cards and Pay refuses a claim.
    unreadable = true;
  }
  ProgressionData = parsed ? std::move(*parsed) : CrossPromotionProgressData{};
}

void CrossPromotionProgressHandler::SaveData(bool synToCloud) {
  // Stops the cloud request as well as the local write, so an empty record does not replace claims
  // that could not be read.
  if (unreadable) return;
  kCrossPromotionKeys["CrossPromotionProgression"].SetString(engine::ToJson(ProgressionData));
  // Asked for after the local write, so the new claims are already stored when the cloud save
  // starts.
  if (synToCloud) contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

void CrossPromotionProgressHandler::Register() {
  ::DependencyResolver::Register<::CrossPromotionProgressHandler, CrossPromotionProgressHandler>();
}
std::shared_ptr<CrossPromotionProgressHandler> CrossPromotionProgressHandler::Resolve() {
  return std::dynamic_pointer_cast<CrossPromotionProgressHandler>(
      ::DependencyResolver::Resolve<::CrossPromotionProgressHandler>());
}

// --- The built-in promotions ---------------------------------------------------------------------------------

std::optional<PromotionData> BuiltInPromotions::Read(std::string_view resource) {
  const std::optional<std::string> text = engine::Resources::LoadText(resource);
  // A missing resource and one that does not parse both end as no record, and share the warning
  // below.
  std::optional<PromotionData> record = text ? engine::FromJson<PromotionData>(*text) : std::nullopt;
  if (!record) {
    engine::Log::Warning(std::string(kLogTag) + "the packaged promotion \"" + std::string(resource) +
                         "\" does not read; it is off");
    return std::nullopt;
  }
  if (!IsPromotionLink(record->url) || record->reward <= 0) {
    engine::Log::Warning(std::string(kLogTag) + "the packaged promotion \"" + std::string(resource) +
                         "\" needs an https link and a positive reward; it is off");
    return std::nullopt;
  }
  return record;
}

// The braces fill the members in declaration order, so reordering them in the struct would swap
// the two records. One failed read leaves the other promotion in place.
BuiltInPromotions BuiltInPromotions::Load() { return {Read("Data"), Read("SWKData")}; }

}  // namespace offers::crosspromotion
