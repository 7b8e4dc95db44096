/*
 * Serves the store's files of each version over three public GET routes: a JSON document joined
 * from two groups, a CSV table and a binary bundle. The start hook reads every version folder into
 * memory, hands the live version's name to the shared LiveVersion, then puts the loaded set into
 * the state that all route handlers share under one mutex. Until that has happened the set is
 * empty and the routes answer 404. A version is taken whole or left out with a warning, so a
 * handler that finds one has all its parts.
 */
#include "platform/backend/storefiles/StoreFilesModule.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

namespace platform::backend::storefiles {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

constexpr const char* kNonPayerFile = "NonPayer.json";
constexpr const char* kPayerFile = "Payer.json";
constexpr const char* kLocalisationFile = "ServerControlLocalizedData.csv";
constexpr const char* kBundleFile = "servercontrolassetbundle";
// An entry may name a reward in each of these, so it can add up to three reward ids; IdsNamed
// tries them in this order.
constexpr std::string_view kRewardFields[] = {"rewardId", "coinRewardId", "gemRewardId"};

// Binary mode keeps the bytes as they are, which the bundle needs. An empty file gives an empty
// string, not nullopt, so callers that need content test for that themselves.
std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (!in.good() && !in.eof()) return std::nullopt;
  return text.str();
}

// Lets a version file end in a line break: " 1.0.1\r\n" becomes "1.0.1". Text of blanks alone
// becomes empty.
std::string Trimmed(std::string text) {
  const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) text.pop_back();
  std::size_t start = 0;
  while (start < text.size() && blank(static_cast<unsigned char>(text[start]))) ++start;
  return text.substr(start);
}

// A version folder's files; nothing (and a warning) when one is missing or
// a document is not a group.
std::optional<StoreFilesVersion> LoadVersion(const fs::path& folder, std::vector<std::string>& warnings) {
  const std::string name = folder.filename().string();
  StoreFilesVersion files;
  // Pairs each file with the member it fills, so both groups pass the same checks.
  for (auto [file, into] : {std::pair{kNonPayerFile, &files.nonPayer}, std::pair{kPayerFile, &files.payer}}) {
    const std::optional<std::string> text = ReadFile(folder / file);
    if (!text) {
      warnings.push_back("store files " + name + ": no " + file + "; the version is not served");
      return std::nullopt;
    }
    *into = ordered_json::parse(*text, nullptr, false);
    std::string why;
    // The parse above runs with exceptions off, so bad JSON arrives as a discarded value. That is
    // tested first: IsGroup is then not run, and the warning says "not JSON" instead of quoting an
    // empty reason.
    if (into->is_discarded() || !IsGroup(*into, &why)) {
      warnings.push_back("store files " + name + ": " + file + " is not a store group (" +
                         (into->is_discarded() ? std::string("not JSON") : why) + "); the version is not served");
      return std::nullopt;
    }
  }
  std::optional<std::string> csv = ReadFile(folder / kLocalisationFile);
  std::optional<std::string> bundle = ReadFile(folder / kBundleFile);
  if (!csv || csv->empty() || !bundle || bundle->empty()) {
    warnings.push_back("store files " + name +
                       ": the localisation table or the sprite bundle is missing or empty; "
                       "the version is not served");
    return std::nullopt;
  }
  files.localisation = std::move(*csv);
  files.bundle.assign(bundle->begin(), bundle->end());
  return files;
}

// The version of a route's folder segment ("Android_1.0.1", "V1.0.1").
std::string_view VersionOf(std::string_view folder, std::string_view prefix) {
  // "Android_1.0.1" with the prefix "Android_" gives "1.0.1". A folder without the prefix gives an
  // empty view, which Serve answers with 404. The result points into folder's text and must not
  // outlive it.
  return folder.starts_with(prefix) ? folder.substr(prefix.size()) : std::string_view();
}

// Held through a shared_ptr by the start hook and every route handler, so it lives as long as any
// of them. files is read and replaced only with mutex held.
struct ModuleState {
  std::mutex mutex;
  StoreFiles files;
};

// Builds a route's handler: the version lookup and the 404 are common, and answer makes the reply
// from the version found. answer runs with the mutex held, so the version it is given cannot be
// replaced meanwhile; it must copy what it returns and must not lock the state again.
template <class Answer>
BackendHandler Serve(std::shared_ptr<ModuleState> state, std::string_view prefix, Answer answer) {
  // The prefix is copied into a string the handler owns, as the handler outlives this call.
  return [state = std::move(state), prefix = std::string(prefix), answer](BackendCall& call) {
    const auto folder = call.request.pathParams.find("folder");
    const std::string_view version =
        folder == call.request.pathParams.end() ? std::string_view() : VersionOf(folder->second, prefix);
    std::lock_guard<std::mutex> lock(state->mutex);
    const auto it = state->files.versions.find(version);
    if (version.empty() || it == state->files.versions.end())
      return MessageReply(404, "No store files of that version");
    return answer(it->second);
  };
}

}  // namespace

// Built anew from the parsed groups at each call, so the text is not the files' own bytes.
// ordered_json keeps the keys in the order they were read, and dump(1) indents by one space.
std::string StoreFilesVersion::ConfigurationText() const {
  ordered_json document = ordered_json::object();
  document["NonPayer"] = nonPayer;
  document["Payer"] = payer;
  return document.dump(1);
}

// Checks shape only: every section of kSections must be there as an array of objects. An empty
// array passes, and so do further keys. It stops at the first failure, and why may be null when
// the caller needs no reason.
bool IsGroup(const ordered_json& group, std::string* why) {
  const auto fail = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  if (!group.is_object()) return fail("not an object");
  for (std::string_view section : kSections) {
    const auto it = group.find(section);
    if (it == group.end() || !it->is_array()) return fail("no array \"" + std::string(section) + "\"");
    for (const ordered_json& entry : *it)
      if (!entry.is_object()) return fail("an entry of \"" + std::string(section) + "\" is not an object");
  }
  return true;
}

// Lists ids in the order they first appear; the sets serve only to spot repeats. Skips whatever
// has the wrong shape, so it does not rely on IsGroup having passed.
NamedIds IdsNamed(const ordered_json& group) {
  NamedIds ids;
  std::set<std::string> products;
  std::set<std::string> rewards;
  if (!group.is_object()) return ids;
  for (std::string_view section : kProductSections) {
    const auto it = group.find(section);
    if (it == group.end() || !it->is_array()) continue;
    for (const ordered_json& entry : *it) {
      if (!entry.is_object()) continue;
      const auto sku = entry.find("skuName");
      // The order of the tests matters: get is reached only for a string, and insert only for one
      // that is not empty. insert reports true the first time, so the names "a", "b", "a" give
      // "a", "b".
      if (sku != entry.end() && sku->is_string() && !sku->get<std::string>().empty() &&
          products.insert(sku->get<std::string>()).second)
        ids.productIds.push_back(sku->get<std::string>());
      // The three fields share one set, so an id that is both a rewardId and a coinRewardId is
      // listed once.
      for (std::string_view field : kRewardFields) {
        const auto reward = entry.find(field);
        if (reward != entry.end() && reward->is_string() && !reward->get<std::string>().empty() &&
            rewards.insert(reward->get<std::string>()).second)
          ids.rewardIds.push_back(reward->get<std::string>());
      }
    }
  }
  return ids;
}

StoreFiles LoadStoreFiles(const std::string& contentRoot, std::vector<std::string>& warnings) {
  StoreFiles files;
  const fs::path root = fs::path(contentRoot) / kContentFolder;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    warnings.push_back(std::string("no store files in the content folder (") + kContentFolder +
                       "); none is served or published");
    return files;
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(root, ec)) {
    // Loose files in the root, such as the live version file read below, are not versions.
    if (!entry.is_directory(ec)) continue;
    if (std::optional<StoreFilesVersion> version = LoadVersion(entry.path(), warnings))
      files.versions.emplace(entry.path().filename().string(), std::move(*version));
  }
  const std::optional<std::string> live = ReadFile(root / kLiveVersionFile);
  const std::string wanted = live ? Trimmed(*live) : std::string();
  // A missing file and a blank one are treated alike. The versions loaded above are still served;
  // only the live version stays unset.
  if (wanted.empty()) {
    warnings.push_back(std::string("store files: no ") + kLiveVersionFile + "; no version is published");
  } else if (!files.versions.contains(wanted)) {
    warnings.push_back("store files: the published version " + wanted + " is not served; no version is published");
  } else {
    files.liveVersion = wanted;
  }
  return files;
}

// Returns a copy made under the lock, so a later Set cannot change the text a caller holds.
std::string LiveVersion::Get() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return version_;
}

void LiveVersion::Set(std::string version) {
  std::lock_guard<std::mutex> lock(mutex_);
  version_ = std::move(version);
}

// The routes are built over a state that is still empty; onStart fills it later through the same
// pointer. live may be null, and then the live version is not passed on.
BackendModule Module(std::shared_ptr<LiveVersion> live) {
  auto state = std::make_shared<ModuleState>();
  BackendModule module{"storefiles", {}, {}};
  module.routes.push_back({"GET",
                           kConfigurationRoute,
                           Access::Public,
                           Body::None,
                           Serve(state, "Android_",
                                 [](const StoreFilesVersion& files) {
                                   ContentResponse reply;
                                   reply.body = files.ConfigurationText();
                                   return reply;
                                 }),
                           {},
                           Data::Reads});
  // This route's folders start with "V" where the other two use "Android_": "V1.0.1" and
  // "Android_1.0.1" lead to the same loaded version.
  module.routes.push_back({"GET",
                           kLocalisationRoute,
                           Access::Public,
                           Body::None,
                           Serve(state, "V",
                                 [](const StoreFilesVersion& files) {
                                   ContentResponse reply;
                                   reply.contentType = "text/csv; charset=utf-8";
                                   reply.body = files.localisation;
                                   return reply;
                                 }),
                           {},
                           Data::Reads});
  module.routes.push_back({"GET",
                           kBundleRoute,
                           Access::Public,
                           Body::None,
                           Serve(state, "Android_",
                                 [](const StoreFilesVersion& files) {
                                   ContentResponse reply;
                                   reply.contentType = "application/octet-stream";
                                   reply.body.assign(files.bundle.begin(), files.bundle.end());
                                   return reply;
                                 }),
                           {},
                           Data::Reads});
  module.onStart = [state, live](Database::Statements&, const std::string& contentRoot, const std::string&,
                                 std::vector<std::string>& warnings) {
    // The files are read before the lock is taken, so requests do not wait on the disk.
    StoreFiles files = LoadStoreFiles(contentRoot, warnings);
    // Set even when no version is live, so an earlier value does not linger. LiveVersion's own
    // lock is released before the state's is taken, so the two are not held together here.
    if (live) live->Set(files.liveVersion);
    std::lock_guard<std::mutex> lock(state->mutex);
    state->files = std::move(files);
  };
  return module;
}

}  // namespace platform::backend::storefiles
