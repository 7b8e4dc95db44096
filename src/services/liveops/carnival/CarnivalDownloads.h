#pragma once
// The carnival's two data files on the content delivery network, one folder
// per version: its configuration ("Carnival/CarnivalConfig", held version
// "CarnivalDataVersion") and its challenge levels
// ("Carnival/ChallengeModeData", "CarnivalLevelDataVersion"). The dispatch
// pass calls DownloadData on each, after all keys were applied; the version
// the carnival record names is fetched when the device holds another (see
// VersionedDataFile), and its held version is saved only once the file is in
// place. The readers pick a new file up the next time they read.
//
// CarnivalDependency::Initialize (after DataDependencies::Initialize) maps
// the registry's stand-ins to these classes, so the registry's properties and
// the dispatch pass reach them.

#include <memory>
#include <string>

#include "core/remoteconfig/DataHandlerStandIns.h"

namespace liveops::carnival {

class CarnivalFirebaseDataHandler;

struct CarnivalConstants {
  static constexpr const char* CarnivalDataVersionPP = "CarnivalDataVersion";
  static constexpr const char* CarnivalLevelDataVersionPP = "CarnivalLevelDataVersion";
  static constexpr const char* CarnivalDataFileName = "Carnival/CarnivalConfig";
  static constexpr const char* CarnivalLevelDataFileName = "Carnival/ChallengeModeData";
  static constexpr const char* CarnivalFolderName = "Carnival/";
};

// The held versions of the two files.
class CarnivalDataHandler {
 public:
  static std::string carnivalDataVersion();
  static void set_carnivalDataVersion(const std::string& version);
  static std::string carnivalLevelDataVersion();
  static void set_carnivalLevelDataVersion(const std::string& version);
};

class CarnivalDataDownloader : public ::CarnivalDataDownloader {
 public:
  void DownloadData() override { DownloadCarnivalData(); }
  void DownloadCarnivalData();
  // The wanted version and its address, from the carnival record.
  void InitCarnivalData();

  std::string carnivalDataVersion;
  std::string carnivalDataUrl;
};

class CarnivalLevelDataDownloader : public ::CarnivalLevelDataDownloader {
 public:
  void DownloadData() override { DownloadCarnivalLevelData(); }
  void DownloadCarnivalLevelData();
  void InitCarnivalLevelData();

  std::string carnivalLevelDataVersion;
  std::string carnivalLevelDataUrl;
};

class CarnivalDependency {
 public:
  // Maps the stand-ins of the record's handler and the two downloaders to
  // the classes here. Runs after DataDependencies::Initialize.
  static void Initialize();
  // Null before Initialize (or when another class was mapped).
  static std::shared_ptr<liveops::carnival::CarnivalFirebaseDataHandler> CarnivalFirebaseDataHandler();
  static std::shared_ptr<liveops::carnival::CarnivalDataDownloader> CarnivalDataDownloader();
  static std::shared_ptr<liveops::carnival::CarnivalLevelDataDownloader> CarnivalLevelDataDownloader();
};

}  // namespace liveops::carnival
