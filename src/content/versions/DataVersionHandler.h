#pragma once
// The handler of the built-in data-file versions: loads the packaged record
// "Versioning" once at start-up and serves it to every data downloader.
//
// It takes over the remote-configuration registry's stand-in ::DataVersionHandler:
// DataVersionDependency::Initialize (after DataDependencies::Initialize)
// maps the stand-in's type to this class, so DataDependencies::DataVersionHandler()
// builds one of these; DataVersionDependency::DataVersionHandler() hands it out
// with its own type.
//
//   auto versions = DataVersionDependency::DataVersionHandler();
//   versions->InitVersioning();                        // the session's data load
//   versions->AssetVersioning.LevelDataVersion();      // "V_1.0"

#include <memory>
#include <string>
#include <string_view>

#include "content/versions/AssetVersioning.h"
#include "core/remoteconfig/DataHandlerStandIns.h"

namespace Corvane::Tarvello::DataVersioning {

class DataVersionHandler : public ::DataVersionHandler {
 public:
  static constexpr std::string_view VersioningDataPath = "Versioning";

  // Loads "Versioning" into AssetVersioning. A missing or unreadable record
  // leaves every version empty (an error is logged), and a data downloader
  // then cannot decide; returns whether the record was read.
  bool InitVersioning();

  ::AssetVersioning AssetVersioning;
};

class DataVersionDependency {
 public:
  // Re-maps the registry's DataVersionHandler to the class above. Runs after
  // DataDependencies::Initialize and before anything resolves it.
  static void Initialize();
  // The shared handler; null before the registries know it (or when another
  // class was mapped).
  static std::shared_ptr<::Corvane::Tarvello::DataVersioning::DataVersionHandler> DataVersionHandler();
  // The version of a packaged data file the shipped version list names, or
  // `unknown` before the handler is there.
  static std::string ShippedVersion(const std::string& (AssetVersioning::*version)() const, std::string unknown);
};

}  // namespace Corvane::Tarvello::DataVersioning
