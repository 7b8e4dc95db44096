/*
 * Brings a stored data file to the wanted version, from the packaged copy or by download, and
 * records the version now held. Sync asks GetAssetCacheType which source applies; a download goes
 * to a staging file, is read back and checked, and only then replaces the stored copy. The version
 * is saved after the file is in place, and the caller's done callback comes last. SyncHeld and
 * SyncEventFile wrap Sync: the first keeps the held version under a saved key, the second checks
 * event versions and leaves the saving to its caller.
 */
#include "content/versions/VersionedDataFile.h"

#include <exception>
#include <memory>
#include <optional>

#include "core/rest/DownloadHandler.h"
#include "core/savedkeys/SavedKeys.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Resources.h"

namespace Corvane::Tarvello::DataVersioning {

namespace {

using Utilities::VersioningTools;

// An exception thrown by the caller's callback is logged and stops here, so it cannot disturb the
// download code that runs it.
void Finish(const VersionedDataFile::Done& done, bool success, VersionedDataFile::AssetCacheType source) {
  if (!done) return;
  try {
    done(success, source);
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  }
}

// A failed save does not change the outcome: the file is already in place, so success is still
// reported, while the next sync compares against the older version.
void Save(const VersionedDataFile::SaveCurrentVersion& save, const std::string& version) {
  if (!save) return;
  try {
    save(version);
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  }
}

// GetAssetCacheType reports a failed copy of the packaged file only in the
// log; the copy is in place when it reads back as the packaged text.
bool PackagedCopyInPlace(const std::string& name) {
  std::optional<std::string> packaged = engine::Resources::LoadText(name);
  if (!packaged || !Utilities::BasicUtilities::CheckIfFileExist(name)) return false;
  const std::string path = Utilities::BasicUtilities::PersistentPath(name);
  std::optional<std::string> stored = engine::File::TryReadAllText(path);
  // Compared after ToAsciiBytes, the form the copy is expected in; the raw packaged text could
  // differ from a good copy.
  return stored && *stored == VersioningTools::ToAsciiBytes(*packaged);
}

// The staged text replaces the copy when it is accepted; otherwise the copy
// stays as it was.
bool TakeStagedCopy(const std::string& name, const std::string& staging, const VersionedDataFile::Accepts& accepts) {
  std::string problem;
  std::optional<std::string> text;
  try {
    const std::string path = Utilities::BasicUtilities::PersistentPath(staging);
    std::optional<std::string> stored = path.empty() ? std::nullopt : engine::File::TryReadAllText(path);
    // `problem` is filled only when deciphering fails or something throws. A staged file that is
    // simply absent leaves it empty, and the log line shows empty brackets.
    if (stored) text = Utilities::BasicUtilities::DecipherDataText(*stored, &problem);
  } catch (const std::exception& e) {
    problem = e.what();
  }
  if (!text) {
    engine::Log::Error("Data file " + name + ": the fetched copy cannot be read back (" + problem +
                       "); the stored copy stays");
    return false;
  }
  std::string why;
  bool accepted = false;
  try {
    // Without a check every readable text is accepted; a check that throws counts as a refusal,
    // with the exception's message as the reason.
    accepted = !accepts || accepts(*text, why);
  } catch (const std::exception& e) {
    why = e.what();
  }
  if (!accepted) {
    engine::Log::Error("Data file " + name + ": the fetched text is refused (" + why + "); the stored copy stays");
    return false;
  }
  try {
    // Writes the very text that was checked. The stored copy is not touched before this point, so
    // the earlier failures leave it whole.
    Utilities::BasicUtilities::WriteFile(name, *text, true);
  } catch (const std::exception& e) {
    engine::Log::Error("Data file " + name + ": the fetched copy cannot be stored (" + std::string(e.what()) + ")");
    return false;
  }
  return true;
}

void DropStagedCopy(const std::string& staging) {
  const std::string path = Utilities::BasicUtilities::PersistentPath(staging);
  if (!path.empty() && engine::File::Exists(path)) engine::File::Delete(path);
}

}  // namespace

// Parsing alone is not enough: "{}" passes, while "[1]" is valid JSON and is still refused.
bool VersionedDataFile::IsJsonObjectText(const std::string& text, std::string& why) {
  engine::JsonNode root;
  if (!engine::JsonNode::TryParse(text, root, &why)) return false;
  if (!root.IsObject()) {
    why = "not a JSON object";
    return false;
  }
  return true;
}

// The version becomes part of the download URL, so slashes, percent signs, blanks and ".." are
// refused. "V_1.2" and "1.0-b" pass; "1..2" and "a/b" do not.
bool VersionedDataFile::IsPlainVersion(std::string_view version) {
  if (version.empty() || version.find("..") != std::string_view::npos) return false;
  for (char c : version) {
    const bool plain =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
    if (!plain) return false;
  }
  return true;
}

bool VersionedDataFile::IsEventVersion(std::string_view version) {
  if (!version.starts_with("V_")) return false;
  version.remove_prefix(2);
  // Tells whether the current number has a digit yet; each dot needs one before it and resets the
  // flag. "V_1.10" ends with true, "V_1." ends with false, and "V_.1" and "V_1..2" fail at the dot
  // that follows no digit.
  bool digitSeen = false;
  for (char c : version) {
    if (c >= '0' && c <= '9') {
      digitSeen = true;
    } else if (c == '.' && digitSeen) {
      digitSeen = false;
    } else {
      return false;
    }
  }
  return digitSeen;
}

void VersionedDataFile::Sync(std::string name, const Corvane::Tarvello::AWS::AwsUrl& address, DataFileVersions versions,
                             SaveCurrentVersion saveCurrentVersion, Done done, Accepts accepts) {
  AssetCacheType source = AssetCacheType::New;
  try {
    source = VersioningTools::GetAssetCacheType(name, versions.builtIn, versions.remote, versions.current);
  } catch (const std::exception& e) {
    engine::Log::Error("Data file " + name + ": the versions cannot be compared (" + e.what() + ")");
    // No source was chosen, so New is only a filler here; the callback has to go by the false.
    Finish(done, false, AssetCacheType::New);
    return;
  }

  switch (source) {
    // The stored copy is already the right one: nothing is written and the held version is not
    // saved again.
    case AssetCacheType::Old:
      Finish(done, true, source);
      return;
    case AssetCacheType::Local:
      if (!PackagedCopyInPlace(name)) {
        Finish(done, false, source);
        return;
      }
      // Saved only after the copy was read back; recording the version of a missing file would
      // make a later sync take it for current.
      Save(saveCurrentVersion, versions.builtIn);
      Finish(done, true, source);
      return;
    case AssetCacheType::New:
      break;
  }

  // Checked only on this path, since the other two never put the remote version into a URL.
  if (!IsPlainVersion(versions.remote)) {
    engine::Log::Error("Data file " + name + ": the remote version \"" + versions.remote + "\" is not a version");
    Finish(done, false, source);
    return;
  }
  const std::string url = address.GetURL(versions.remote);
  // The download gets a name of its own, so a broken or refused body never overwrites the stored
  // copy.
  const std::string staging = name + std::string(kStagingSuffix);
  // The callback may run after Sync has returned, so it owns all it needs by value; `address` is a
  // reference and is used only before this call.
  Utilities::DownloadHandler::DownloadFile(
      staging, url, Utilities::DownloadHandler::FileType::Text, nullptr,
      [name, staging, save = std::move(saveCurrentVersion), done = std::move(done), accepts = std::move(accepts),
       remote = versions.remote](bool success, const std::shared_ptr<engine::WebRequest>&) {
        // The order matters: the staged file is read before it is dropped, and dropped whether or
        // not it was accepted. The version is saved only for a copy that was really replaced.
        if (success) success = TakeStagedCopy(name, staging, accepts);
        DropStagedCopy(staging);
        if (success) Save(save, remote);
        Finish(done, success, AssetCacheType::New);
      },
      /*deleteOrigianl=*/true);
}

std::string VersionedDataFile::HeldVersion(std::string_view heldVersionKey) {
  return SavedKeyName(std::string(heldVersionKey)).GetString(std::string(kDefaultVersion));
}

void VersionedDataFile::SetHeldVersion(std::string_view heldVersionKey, const std::string& version) {
  SavedKeyName(std::string(heldVersionKey)).SetString(version);
}

std::string_view VersionedDataFile::AnswerName(AssetCacheType answer) {
  switch (answer) {
    case AssetCacheType::New:
      return "New";
    case AssetCacheType::Old:
      return "Old";
    case AssetCacheType::Local:
      return "Local";
  }
  // Reached only by a value outside the enumeration.
  return "New";
}

void VersionedDataFile::SyncHeld(std::string name, std::string heldVersionKey, std::string_view label,
                                 const Corvane::Tarvello::AWS::AwsUrl& address, std::string builtIn, std::string wanted,
                                 Done done) {
  // Reads the held version before the key is moved into the save callback below.
  DataFileVersions versions{std::move(builtIn), std::move(wanted), HeldVersion(heldVersionKey)};
  // The label is copied into a string for the callback, because the view's text may be gone when a
  // download answers.
  Sync(
      std::move(name), address, std::move(versions),
      [key = std::move(heldVersionKey)](const std::string& version) { SetHeldVersion(key, version); },
      [label = std::string(label), done = std::move(done)](bool success, AssetCacheType answer) {
        engine::Log::Warning(label + "  > " + std::string(AnswerName(answer)));
        Finish(done, success, answer);
      });
}

void VersionedDataFile::SyncEventFile(std::string_view tag, EventFile file) {
  constexpr const char* kUnheld = "V_0.1";
  const std::string prefix = std::string(tag) + " " + file.name;
  // A malformed wanted version ends the sync here, before any comparison, and neither `changed`
  // nor `saveHeld` is called.
  if (!IsEventVersion(file.wanted)) {
    engine::Log::Error(prefix + ": the remote record names the version \"" + file.wanted +
                       "\", which is not one; the copy held stays");
    return;
  }
  std::string held = file.held;
  if (!IsEventVersion(held)) {
    engine::Log::Error(prefix + ": the held version \"" + held + "\" is not one; counted as " + kUnheld);
    // A damaged held version does not stop the sync; it is replaced by a low one so that the
    // comparison can still go ahead.
    held = kUnheld;
  }
  // An unusable copy with the wanted version would otherwise pass as current. With wanted and held
  // both "V_1.3", held becomes "V_0.1", so the two differ and the file can be renewed.
  if (file.unusable && file.wanted == held) held = kUnheld;
  Sync(
      file.name, file.address, {file.shipped, file.wanted, held}, file.saveHeld,
      [prefix, label = file.label, changed = file.changed](bool success, AssetCacheType answer) {
        engine::Log::Warning(label + "  > " + std::string(AnswerName(answer)));
        if (!success) {
          engine::Log::Warning(prefix + " was not updated; the copy held stays");
          return;
        }
        // An Old answer means the file was not touched, so listeners hear only of a copy taken
        // from the package or the server. The held version has been handed to saveHeld by then.
        if (answer != AssetCacheType::Old && changed) changed();
      },
      file.reads ? file.reads : Accepts(IsJsonObjectText));
}

}  // namespace Corvane::Tarvello::DataVersioning
