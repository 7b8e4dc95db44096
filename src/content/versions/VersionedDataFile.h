#pragma once
// The version decision every remote data file of the game makes, written once
// for the features' data downloaders:
//
//   built-in  the file's version in AssetVersioning (packaged with the app)
//   remote    the version remote configuration names (the one its AwsUrl gets)
//   current   the version of the copy the device holds (the feature's own
//             preference, e.g. "LevelDataVersion", default "V_1.0")
//
// Utilities::VersioningTools::GetAssetCacheType answers:
//   Local  built-in above current: the packaged file is copied into the
//          persistent folder and the built-in version becomes current;
//   Old    remote equals current and the copy exists: nothing to do;
//   New    otherwise: the file is fetched from its AwsUrl address through the
//          download queue (Utilities::DownloadHandler, kept enciphered) and,
//          once it is in place, the remote version becomes current.
//
//   VersionedDataFile::Sync("LevelData/CityLevelData", Corvane::Tarvello::AWS::LevelDataURL(),
//       {versions.LevelDataVersion(), remote.levelDataVersion, saved},
//       [](const std::string& v) { /* save v as "LevelDataVersion" */ },
//       [](bool ok, auto source) { /* read the file */ });
//
// Deliberate choices:
//  - done runs exactly once for every call, failures included; the current
//    version is saved only when the copy really is in place (a failed copy of
//    the packaged file, or a failed fetch, keeps the old one, so the next call
//    tries again);
//  - the remote version comes from remote configuration and becomes part of an
//    address, so only a plain version text is used ("V_1.0": letters, digits,
//    "_", "." and "-", no ".."); anything else fails the call before a request
//    is made;
//  - a version text that cannot be parsed fails the call instead of throwing
//    to the caller;
//  - a fetched file replaces the stored copy only when its text is accepted
//    (by default: one JSON object): it is fetched to a staging copy beside
//    it first ("<name>.download"), so an error page, a cut or empty body or
//    garbage never takes the place of the copy, and a kill at any moment
//    leaves the old copy or the new one.
// Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "content/paths/AwsUrl.h"
#include "core/storage/VersioningTools.h"

namespace Corvane::Tarvello::DataVersioning {

struct DataFileVersions {
  std::string builtIn;
  std::string remote;
  std::string current;
};

class VersionedDataFile {
 public:
  using AssetCacheType = ::Utilities::VersioningTools::AssetCacheType;
  // success: the file's copy in the persistent folder is the one `source` names.
  using Done = std::function<void(bool success, AssetCacheType source)>;
  using SaveCurrentVersion = std::function<void(const std::string& version)>;
  // Whether a fetched text may replace the copy; `why` says why not.
  using Accepts = std::function<bool(const std::string& text, std::string& why)>;

  // `name`: the packaged resource, also the copy's name in the persistent
  // folder. Old and Local, and failures found before any request, call done
  // before Sync returns; New calls it when the download has ended.
  static void Sync(std::string name, const Corvane::Tarvello::AWS::AwsUrl& address, DataFileVersions versions,
                   SaveCurrentVersion saveCurrentVersion, Done done, Accepts accepts = IsJsonObjectText);

  // The default check of a fetched text: it reads as one JSON object.
  static bool IsJsonObjectText(const std::string& text, std::string& why);
  static constexpr std::string_view kStagingSuffix = ".download";

  // A version text safe to put into an address.
  static bool IsPlainVersion(std::string_view version);
  // The form the event bundles and the event data files are published under:
  // "V_" and a dotted number ("V_1", "V_1.0", "V_1.0.1"). The other forms
  // addresses carry (the store files' "1.0.1", the merge module's "v1") are
  // plain versions only.
  static bool IsEventVersion(std::string_view version);

  // --- A file whose held version is a saved preference of its own ---
  static constexpr std::string_view kDefaultVersion = "V_1.0";
  // The held version: the key's saved text, "V_1.0" while none is saved.
  static std::string HeldVersion(std::string_view heldVersionKey);
  static void SetHeldVersion(std::string_view heldVersionKey, const std::string& version);
  // Sync with the held version of `heldVersionKey` (saved again when the copy
  // changes), logging the answer as the warning "<label>  > New" (Old,
  // Local). `builtIn` is the file's AssetVersioning version.
  static void SyncHeld(std::string name, std::string heldVersionKey, std::string_view label,
                       const Corvane::Tarvello::AWS::AwsUrl& address, std::string builtIn, std::string wanted,
                       Done done = {});
  static std::string_view AnswerName(AssetCacheType answer);

  // An event's data file (the festival's, the chef challenges'): a version
  // the remote record names that is not an event version keeps the copy; a
  // held version that is not one counts as the first; an unusable copy at
  // the version named counts as not held, so the packaged file repairs it,
  // and one at another version is replaced by the version named. `tag`
  // starts the log lines ("[Festival]").
  struct EventFile {
    std::string name;   // the packaged resource and the device's copy
    std::string label;  // the log's name of the file
    const Corvane::Tarvello::AWS::AwsUrl& address;
    std::string shipped;
    std::string wanted;
    std::string held;
    SaveCurrentVersion saveHeld;
    bool unusable = false;
    Accepts reads;
    // After the copy changed.
    std::function<void()> changed;
  };
  static void SyncEventFile(std::string_view tag, EventFile file);
};

}  // namespace Corvane::Tarvello::DataVersioning
