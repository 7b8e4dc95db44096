#pragma once
// The chef challenge's data files on the content delivery network, each
// in the version the remote record names (eventDataVersion,
// levelDataVersion) and brought to it through VersionedDataFile::Sync against
// the version shipped (AssetVersioning) and the one the device holds
// ("SuperChefEventDataVersion", "SuperChefLevelDataVersion"):
//   shipped above held      the shipped file becomes the copy, nothing fetched;
//   named equals held       nothing happens (the copy being there);
//   otherwise               the named version is fetched.
// A fetched text the file's reader refuses never replaces the copy, and the
// held version moves only once the copy is in place, so a failed download is
// asked for again at the next start. A named version that is not one ("V_"
// and a dotted number) is refused before any request. A copy this start
// found unusable at the version named counts as not held, so the shipped
// file repairs it; at another version, the version named is fetched.
//
// The classes take over the registry's stand-ins, so the remote-configuration
// pass's downloads (level data first, then event data) reach them.

#include <string>

#include "core/remoteconfig/DataHandlerStandIns.h"

namespace events::chef {

class SuperChefEventDataDownloadHandler : public ::SuperChefEventDataDownloadHandler {
 public:
  void DownloadData() override;
  // The remote version asked for by the last DownloadData.
  std::string superChefDataVersion;
};

class SuperChefLevelDataDownloadHandler : public ::SuperChefLevelDataDownloadHandler {
 public:
  void DownloadData() override;
  std::string superChefDataVersion;
};

// The bakery twin's numbers ("PelbinVariantData", version
// pelbinVariantDataVersion of the remote record, held under
// "PelbinVariantDataVersion") by the same rule; asked after the weekly
// challenge's event data. Its shipped copy stands until a copy that reads
// whole is in place; the copy is read from the next start on.
void DownloadPelbinVariantData();

void RegisterChefDownloaders();

}  // namespace events::chef
