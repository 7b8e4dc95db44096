/*
 * Describes each chef data file to VersionedDataFile's sync: its address, the shipped, named and
 * held versions, whether the present copy is usable, a check for fetched text and a step to run
 * afterwards. The check is the same reader the game uses, so both agree on what a good file is.
 * The three files differ mainly in that last step: event data is loaded again only after a fault,
 * level data is checked again, and the bakery numbers are left alone.
 */
#include "events/chef/ChefDownloads.h"

#include <functional>
#include <memory>

#include "content/paths/AwsUrl.h"
#include "content/versions/DataVersionHandler.h"
#include "content/versions/VersionedDataFile.h"
#include "core/registry/DependencyResolver.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Log.h"
#include "events/chef/ChefConfig.h"
#include "events/chef/ChefData.h"
#include "events/chef/ChefKeys.h"

namespace events::chef {

namespace {

using Corvane::Tarvello::DataVersioning::DataVersionDependency;
using Corvane::Tarvello::DataVersioning::VersionedDataFile;

void Download(VersionedDataFile::EventFile file) { VersionedDataFile::SyncEventFile("[SuperChef]", std::move(file)); }

std::string Shipped(const std::string& (AssetVersioning::*version)() const) {
  return DataVersionDependency::ShippedVersion(version, std::string(VersionedDataFile::kDefaultVersion));
}

}  // namespace

void SuperChefEventDataDownloadHandler::DownloadData() {
  static const Corvane::Tarvello::AWS::SuperChefEventDataURL kAddress;
  // Taken from the record at the time of the call, so a record that arrives later does not change
  // this request. Without the chef handler in the registry, this is the default record's "V_1.0".
  superChefDataVersion = SuperChefFirebaseDataHandler::Current().eventDataVersion;
  std::shared_ptr<SuperChefDataHandler> data = SuperChefDataHandler::Current();
  // No fault is recorded before LoadData has run, so a copy not yet read counts as usable here, as
  // it does when the registry holds another handler.
  const bool unusable = data && data->EventDataFault().has_value();
  Download({std::string(SuperChefEventFile::kFileName), "SuperChef event data", kAddress,
            Shipped(&AssetVersioning::SuperChefEventDataVersion), superChefDataVersion,
            SuperChefDataHandler::SuperChefEventDataVersion(),
            [](const std::string& v) { SuperChefDataHandler::set_SuperChefEventDataVersion(v); }, unusable,
            [](const std::string& text, std::string& why) { return SuperChefEventFile::Read(text, why).has_value(); },
            // The event runs on the data this start read; only data that could
            // not be used is read again, so a repaired copy opens the event.
            [unusable] {
              // This is the state found before the sync, captured by value, so it still tells
              // whether the old copy was bad after the new one is in place.
              if (!unusable) return;
              if (std::shared_ptr<SuperChefDataHandler> handler = SuperChefDataHandler::Current()) handler->LoadData();
            }});
  // The bakery twin's numbers follow the weekly challenge's event data.
  DownloadPelbinVariantData();
}

void DownloadPelbinVariantData() {
  static const Corvane::Tarvello::AWS::PelbinVariantDataURL kAddress;
  const std::string name(PelbinVariantFile::kFileName);
  std::string why;
  // No handler keeps a fault for this file, so the present copy is read in full on each call just
  // to learn whether it is usable. The reason is not logged here.
  const bool unusable = !PelbinVariantFile::Read(Utilities::BasicUtilities::ReadTextFile(name, true), why).has_value();
  Download(
      {name, "Pelbin variant data", kAddress, Shipped(&AssetVersioning::PelbinVariantDataVersion),
       SuperChefFirebaseDataHandler::Current().pelbinVariantDataVersion,
       VersionedDataFile::HeldVersion(kVariantDataVersionKey.name),
       [](const std::string& v) { VersionedDataFile::SetHeldVersion(kVariantDataVersionKey.name, v); }, unusable,
       [](const std::string& text, std::string& reason) { return PelbinVariantFile::Read(text, reason).has_value(); },
       // The event runs on the numbers this start read; a new copy from the next start on.
       [] {}});
}

void SuperChefLevelDataDownloadHandler::DownloadData() {
  static const Corvane::Tarvello::AWS::SuperChefLevelDataURL kAddress;
  superChefDataVersion = SuperChefFirebaseDataHandler::Current().levelDataVersion;
  std::shared_ptr<SuperChefDataHandler> data = SuperChefDataHandler::Current();
  // Looks at the level data's fault alone; a bad event file does not make the level copy count as
  // unusable.
  const bool unusable = data && data->LevelDataFault().has_value();
  Download({std::string(SuperChefLevelFile::kFileName), "SuperChef level data", kAddress,
            Shipped(&AssetVersioning::SuperChefLevelDataVersion), superChefDataVersion,
            SuperChefDataHandler::SuperChefLevelDataVersion(),
            [](const std::string& v) { SuperChefDataHandler::set_SuperChefLevelDataVersion(v); }, unusable,
            [](const std::string& text, std::string& why) { return SuperChefLevelFile::Reads(text, why); },
            // Each level start reads the file; the check follows the copy.
            [] {
              if (std::shared_ptr<SuperChefDataHandler> handler = SuperChefDataHandler::Current())
                handler->CheckLevelData();
            }});
}

// Covers the two downloaders only. The record's handler and the data handler have their own
// Register, and without those the downloads name the default versions and see no faults.
void RegisterChefDownloaders() {
  ::DependencyResolver::Register<::SuperChefEventDataDownloadHandler, SuperChefEventDataDownloadHandler>();
  ::DependencyResolver::Register<::SuperChefLevelDataDownloadHandler, SuperChefLevelDataDownloadHandler>();
}

}  // namespace events::chef
