#include "services/liveops/sheets/ServerDataConfigHandler.h"

#include "app/menusystem/MenuSystem.h"
#include "content/paths/AwsConstants.h"
#include "contracts/Contract.h"
#include "contracts/Splash.h"
#include "contracts/Store.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "services/liveops/sheets/SheetKeys.h"
#include "state/global/Global.h"

namespace liveops::sheets {

namespace {

using Corvane::Tarvello::AWS::AwsConstants;
using Corvane::Tarvello::PartyBus::Manager::PartyBusFirebaseDataHandler;

struct OfferSheet {
  TRV_JSON_FIELDS(OfferSheet, SP_NonPayer, M_NonPayer, F_NonPayer, M_Payer, F_Payer)
  std::vector<OfferData> SP_NonPayer;
  std::vector<OfferData> M_NonPayer;
  std::vector<OfferData> F_NonPayer;
  std::vector<OfferData> M_Payer;
  std::vector<OfferData> F_Payer;
};

struct PartyBusSheet {
  TRV_JSON_FIELDS(PartyBusSheet, PartyBus_Sheet)
  std::vector<PartyBusConfig> PartyBus_Sheet;
};

struct PartyBusOverride {
  TRV_JSON_FIELDS(PartyBusOverride, PartyBusDataList)
  std::vector<PartyBusConfig> PartyBusDataList;
};

// Whether text is a JSON object and, when member is named, its member a list.
bool HasList(std::string_view text, std::string_view member, std::string* why) {
  engine::JsonNode root;
  std::string error;
  if (!engine::JsonNode::TryParse(text, root, &error) || !root.IsObject()) {
    if (why) *why = "not a JSON object" + (error.empty() ? std::string() : " (" + error + ")");
    return false;
  }
  if (member.empty()) return true;
  const engine::JsonNode* list = root.Find(member);
  if (!list || !list->IsArray()) {
    if (why) *why = "no \"" + std::string(member) + "\" list";
    return false;
  }
  return true;
}

}  // namespace

std::string ServerDataConfigHandler::offerConfigSheetUrl() {
  return AwsConstants::BaseUrl() + AwsConstants::URLSubFolderSheets + "OfferSheet/Offer_Sheet_Android.txt";
}

std::string ServerDataConfigHandler::partyBusConfigSheetUrl() {
  return AwsConstants::BaseUrl() + AwsConstants::URLSubFolderSheets + "PartyBus/";
}

std::string ServerDataConfigHandler::CurrentPartyBusConfigVersion() {
  return kSheetKeys["CurrentPartyBusConfigVersion"].GetString("null");
}
void ServerDataConfigHandler::set_CurrentPartyBusConfigVersion(std::string_view version) {
  kSheetKeys["CurrentPartyBusConfigVersion"].SetString(version);
}
std::string ServerDataConfigHandler::CurrentOfferConfigVersion() {
  return kSheetKeys["CurrentOfferConfigVersion"].GetString("null");
}
void ServerDataConfigHandler::set_CurrentOfferConfigVersion(std::string_view version) {
  kSheetKeys["CurrentOfferConfigVersion"].SetString(version);
}
std::string ServerDataConfigHandler::NewStarterPackStartTime() {
  return kSheetKeys["NewStarterPackStartTime"].GetString("null");
}
void ServerDataConfigHandler::set_NewStarterPackStartTime(std::string_view date) {
  kSheetKeys["NewStarterPackStartTime"].SetString(date);
}
std::optional<std::string> ServerDataConfigHandler::StarterPackWindowStart() {
  std::string start = NewStarterPackStartTime();
  if (start.empty() || start == "null") return std::nullopt;
  return start;
}
bool ServerDataConfigHandler::IsStarterPackShownOnce() { return kSheetKeys["IsStarterPackShownOnce"].GetFlag(); }
void ServerDataConfigHandler::set_IsStarterPackShownOnce(bool value) {
  kSheetKeys["IsStarterPackShownOnce"].SetFlag(value);
}
bool ServerDataConfigHandler::IsStarterPackExpired() { return kSheetKeys["IsStarterPackExpired"].GetFlag(); }
void ServerDataConfigHandler::set_IsStarterPackExpired(bool value) {
  kSheetKeys["IsStarterPackExpired"].SetFlag(value);
  if (MenuSystem* menu = MenuSystem::instance()) menu->CheckOfferButton();
}

bool ServerDataConfigHandler::IsPartyBusSheet(std::string_view text, std::string* why) {
  return HasList(text, "PartyBus_Sheet", why);
}

bool ServerDataConfigHandler::SetOfferData(std::string_view data) {
  std::string why;
  std::optional<OfferSheet> sheet;
  // An array the sheet leaves out gives no offers of that kind.
  if (HasList(data, {}, &why)) sheet = engine::FromJson<OfferSheet>(data);
  if (!sheet) {
    engine::Log::Error("[LiveOps] the offer sheet is not readable: " + why);
    return false;
  }
  if (contracts::Get<contracts::Store>().typeOfPayer() != contracts::TypeOfPayer::NonPayer) {
    set_IsStarterPackExpired(true);
  }
  const bool monthly = Global::currentOfferType == "Monthly";
  if (!IsStarterPackExpired()) {
    nonPayerData = sheet->SP_NonPayer;
  } else {
    nonPayerData = monthly ? sheet->M_NonPayer : sheet->F_NonPayer;
  }
  payerData = monthly ? sheet->M_Payer : sheet->F_Payer;
  return true;
}

void ServerDataConfigHandler::SetPartyBusData(std::optional<std::string_view> data) {
  if (Global::currentPartyBusConfigVersionOnServer.find("-1") == std::string::npos && data && !data->empty()) {
    std::string why;
    std::optional<PartyBusSheet> sheet;
    if (IsPartyBusSheet(*data, &why)) sheet = engine::FromJson<PartyBusSheet>(*data);
    if (sheet) {
      partyBusConfig = std::move(sheet->PartyBus_Sheet);
    } else {
      engine::Log::Error("PBS:: PArty Bus Error::" + (why.empty() ? std::string("its trips are not readable") : why));
    }
  }
  SetDynamicPartyBusData();
  contracts::Get<contracts::Splash>().SetFBUI();
}

void ServerDataConfigHandler::SetDynamicPartyBusData() {
  const std::shared_ptr<PartyBusFirebaseDataHandler> remote = PartyBusFirebaseDataHandler::Resolve();
  if (!remote || !remote->partyBusFirebaseData.enableFeature) return;
  // The rows are read from the cached text itself, as the override was sent.
  const std::string text = remote->FirebasePartyBusData();
  if (text.empty()) return;
  std::string why;
  std::optional<PartyBusOverride> rows;
  if (HasList(text, "PartyBusDataList", &why)) rows = engine::FromJson<PartyBusOverride>(text);
  if (!rows) {
    engine::Log::Error("PBS:: SetDynamicPartyBusData Error::" + why);
    return;
  }
  partyBusConfig = std::move(rows->PartyBusDataList);
}

void ServerDataConfigHandler::ReadOfferConfigFromResources() {
  const std::optional<std::string> text = engine::Resources::LoadText(kOfferSheetResource);
  if (!text) {
    engine::Log::Error("[LiveOps] the built-in offer sheet \"" + std::string(kOfferSheetResource) + "\" is missing");
    return;
  }
  SetOfferData(*text);
}

void ServerDataConfigHandler::ReadPartyConfigFromResources() {
  const std::optional<std::string> text = engine::Resources::LoadText(kPartyBusSheetResource);
  if (!text) {
    engine::Log::Error("[LiveOps] the built-in party-bus sheet \"" + std::string(kPartyBusSheetResource) +
                       "\" is missing");
  }
  SetPartyBusData(text ? std::optional<std::string_view>(*text) : std::nullopt);
}

}  // namespace liveops::sheets
