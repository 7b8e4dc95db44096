#pragma once
// The party-bus sheet for the run: answers contracts::PartyBus, holding the
// one ServerDataConfigHandler. The sheet is kept in the persistent data folder
// as "/PartyBus_Sheet.txt", enciphered under the server files' key
// (contracts::RemoteConfig::JsonEncryptionKey); without that file the built-in
// copy is read.
//
// CheckPartyBusConfigSheet downloads the sheet when the time service names a
// version other than the saved one: from
// ServerDataConfigHandler::partyBusConfigSheetUrl() + the version's folder +
// "/PartyBus_Sheet.txt", the folder named as the content folders name it
// ("V_1.0" for the time service's "1.0", ContentFolderVersion), streamed to a
// staging file beside the stored copy within the data files' bounds. Only a reply that is a party-bus sheet replaces
// the stored copy; the file is written before its version is saved, so a kill in between only downloads the sheet
// again. A failed or unreadable download keeps the stored copy and the saved version, so the next check tries again.
// Every read ends by moving the loading scene on to its login step.

#include <string>

#include "contracts/events/PartyBus.h"
#include "services/liveops/sheets/ServerDataConfigHandler.h"

namespace engine {
class Engine;
}

namespace liveops::sheets {

class PartyBusSheets final : public contracts::PartyBus {
 public:
  static constexpr const char* kFileName = "/PartyBus_Sheet.txt";
  // The download's staging file, beside the stored copy.
  static constexpr const char* kStagingSuffix = ".download";

  static std::string LocalFilePath();

  void InitializeDependencies() override;
  void ReadPartyConfigFromResources() override;
  void ReadStoredPartyBusSheet() override;
  engine::Routine CheckPartyBusConfigSheet() override;
  std::vector<contracts::PartyBusTrip> PartyBusTrips() override;

  ServerDataConfigHandler& serverDataConfigHandler() { return handler_; }

 private:
  // The local file deciphered, else the built-in copy.
  void ReadStoredSheet();

  ServerDataConfigHandler handler_;
};

// Puts the run's party-bus sheet in (contracts::PartyBus).
void InstallPartyBusSheetsForRun(engine::Engine& engine);

}  // namespace liveops::sheets
