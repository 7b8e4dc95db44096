#include "services/liveops/sheets/PartyBusSheets.h"

#include <memory>
#include <optional>
#include <vector>

#include "content/paths/AwsUrl.h"
#include "content/versions/RijndaleEnc.h"
#include "contracts/Contract.h"
#include "contracts/RemoteConfig.h"
#include "contracts/Session.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "state/global/Global.h"

namespace liveops::sheets {

namespace {

std::string ServerFileKey() { return contracts::Get<contracts::RemoteConfig>().JsonEncryptionKey(); }

}  // namespace

std::string PartyBusSheets::LocalFilePath() { return engine::Paths::persistentDataPath() + kFileName; }

void PartyBusSheets::InitializeDependencies() {
  ::DependencyResolver::Register<::PartyBusFirebaseDataHandler,
                                 ::Corvane::Tarvello::PartyBus::Manager::PartyBusFirebaseDataHandler>();
}

void PartyBusSheets::ReadPartyConfigFromResources() { handler_.ReadPartyConfigFromResources(); }

void PartyBusSheets::ReadStoredPartyBusSheet() { ReadStoredSheet(); }

void PartyBusSheets::ReadStoredSheet() {
  const std::string path = LocalFilePath();
  const std::optional<std::vector<uint8_t>> bytes = engine::File::TryReadAllBytes(path);
  if (!bytes) {
    handler_.ReadPartyConfigFromResources();
    return;
  }
  // A file that does not decipher reads as a sheet without a value; the
  // cipher has logged why.
  const std::string text = RijndaleEnc().Decrypt(*bytes, ServerFileKey());
  handler_.SetPartyBusData(text.empty() ? std::nullopt : std::optional<std::string_view>(text));
}

engine::Routine PartyBusSheets::CheckPartyBusConfigSheet() {
  contracts::Get<contracts::Session>().set_partyBusDataReadingStarted(true);
  const std::string wanted = Global::currentPartyBusConfigVersionOnServer;
  const std::string path = LocalFilePath();
  if (wanted == ServerDataConfigHandler::CurrentPartyBusConfigVersion()) {
    if (engine::File::Exists(path)) engine::Log::Warning("PARTY BUS -> ReadPartyConfigFromResources else 2");
    ReadStoredSheet();
    co_return;
  }

  const std::string url = ServerDataConfigHandler::partyBusConfigSheetUrl() +
                          Corvane::Tarvello::AWS::ContentFolderVersion(wanted) + kFileName;
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
  request->set_bounds(engine::WebRequest::kDataFile);
  // The reply streams to a staging file, so one far larger than any sheet
  // costs no memory before it is refused; it is read once whole.
  const std::string staging = path + kStagingSuffix;
  request->set_downloadHandler(std::make_shared<engine::DownloadHandlerFile>(staging));
  std::string sendError;
  if (auto sent = request->TrySendWebRequest(sendError)) co_yield sent;

  std::string text;
  std::string why;
  if (!sendError.empty() || request->result() != engine::WebRequestResult::Success) {
    why = sendError.empty() ? request->error() : sendError;
  } else if (const std::optional<std::vector<uint8_t>> body = engine::File::TryReadAllBytes(staging)) {
    text = engine::DecodeUtf8Text(body->data(), body->size());
    ServerDataConfigHandler::IsPartyBusSheet(text, &why);
  } else {
    why = "the downloaded copy could not be read back";
  }
  if (engine::File::Exists(staging)) engine::File::Delete(staging);
  if (!why.empty()) {
    // An error reply's body or a text that is no sheet never replaces the
    // stored copy; the saved version stays, so the next check tries again.
    engine::Log::Error("[LiveOps] the party-bus sheet " + url + " was not taken: " + why);
    if (engine::File::Exists(path)) engine::Log::Warning("PARTY BUS -> CheckPartyBusConfigSheet");
    ReadStoredSheet();
    co_return;
  }

  engine::Log::Warning("PARTY BUS -> ReadPartyConfigFromResources else  : " + url);
  handler_.SetPartyBusData(text);
  const std::vector<uint8_t> bytes = RijndaleEnc().Encrypt(text, ServerFileKey());
  // The new copy goes over the old one in one step; the version is saved only
  // once the copy is on disk, so the two never disagree after a kill.
  if (bytes.empty() || !engine::File::WriteAllBytes(path, bytes)) {
    engine::Log::Error("[LiveOps] the party-bus sheet could not be stored at " + path);
    co_return;
  }
  ServerDataConfigHandler::set_CurrentPartyBusConfigVersion(wanted);
}

std::vector<contracts::PartyBusTrip> PartyBusSheets::PartyBusTrips() {
  std::vector<contracts::PartyBusTrip> trips;
  trips.reserve(handler_.partyBusConfig.size());
  for (const PartyBusConfig& row : handler_.partyBusConfig) {
    trips.push_back({row.coinCost, row.payoutGem, row.targetSession, row.coolDownTimeInHours, row.maxLimit});
  }
  return trips;
}

void InstallPartyBusSheetsForRun(engine::Engine& engine) {
  engine.SetService<contracts::PartyBus>(std::make_shared<PartyBusSheets>());
}

}  // namespace liveops::sheets
