#pragma once
// The game data document ("ProductData/ServerData": the upgrade catalogue,
// the player XP table, the friend-invite reward, the achievements, the
// missions and the burn times, one top-level key per section) read while the
// loading scene prepares the game and handed, section by section, to the
// owners of the tables; with it the daily-reward table and the festival
// kitchen's upgrade table are read into Global.
//
//   liveops::ConfigResponse response;
//   response.ReadDataFromText();   // the loading scene's offline game-data step
//
// A document is the downloaded copy in the persistent data folder (kept
// enciphered) when there is one, else the packaged text of that name.
//
// Deliberate choices:
//  - a downloaded copy that does not read as one JSON object (damaged, a
//    foreign key, an error page) is passed over with a warning and the
//    packaged copy is read instead, so the loading scene always gets a
//    catalogue;
//  - each owner's step is guarded on its own: a section its owner cannot read
//    is logged as "Error: <message>" and the owners after it still get
//    theirs (the tables handed before it stay as well);
//  - the shared key of the server files at rest is the build's cipher
//    setting (CipherSettings::serverFileKey), never a text of the code.
// The store packs ("IAP"), the daily-reward table and the festival upgrade
// table have no owner in this build yet: their texts wait in Global
// (gameData, dailyRewardData, rvfGameData) for them. Main thread only.

#include <string>
#include <string_view>

namespace liveops {

class ConfigResponse {
 public:
  static constexpr std::string_view kGameDataName = "ProductData/ServerData";
  static constexpr std::string_view kDailyRewardDataName = "DailyReward/DailyRewardData";
  static constexpr std::string_view kFestivalGameDataName = "RVFServerData";

  // The key the server files are enciphered under at rest: 32 ASCII
  // characters from the cipher settings; empty when the build stores none.
  static std::string JsonEncryptionKey();

  // Reads the game data and hands it out, then sets the loading scene's
  // progress to 0.1. Every failure is logged as "Error: <message>" and never
  // leaves this call.
  void ReadDataFromText();
  // Global.gameData = json, the companion reads, then each owner's section;
  // each step appends its mark ("100 " to "900 ") to the loading scene's
  // diagnostic text.
  void ParseGameDataResult(const std::string& json);
  // Global.rvfGameData = the packaged "RVFServerData".
  void LoadingRVFOfflineGameData();
  // Global.dailyRewardData = the document "DailyReward/DailyRewardData".
  void LoadingDailyRewardData();

  // A document's text as described above; empty when there is none.
  static std::string ReadDocument(std::string_view name);

  std::string result;
  // The name of the document last read.
  std::string filename;
};

// The loading scene's game-data step: one ConfigResponse reads and hands out
// the game data; true when Global.gameData holds a document afterwards.
bool ReadGameDataDocument();

}  // namespace liveops
