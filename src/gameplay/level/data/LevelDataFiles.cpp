/*
 * Finds single level objects in JSON level data files and keeps what was read until the file on
 * disk changes. A request goes through Read, which takes the file's Entry from one shared map and
 * has Look compare each copy's stamp with the disk, so an unchanged copy costs a stat call instead
 * of a new read. LevelIn then serves the level from the downloaded copy or, failing that, the
 * packaged one. The functions that explain a failure go through Read as well and report on the
 * same cached state. Nothing locks the map, so calls must stay on one thread.
 */
#include "gameplay/level/data/LevelDataFiles.h"

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/storage/BasicUtilities.h"
#include "engine/core/Log.h"
#include "engine/core/LogQuote.h"
#include "engine/json/JsonRecordFile.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Resources.h"

namespace {

// What tells a changed file from the one already read. Writers replace a
// file by renaming a new one over it, so its inode changes even when a
// rewrite within one tick of the clock keeps size and time.
struct Stamp {
  std::string path;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedNs = 0;
  bool operator==(const Stamp&) const = default;
};

// Gives nothing for an empty path, a path that cannot be examined or anything but a regular file,
// so a folder of that name counts as no copy.
std::optional<Stamp> StampOf(const std::string& path) {
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  // Seconds and nanoseconds are joined into one number: 2 s and 5 ns become 2000000005.
  return Stamp{path, static_cast<std::uint64_t>(info.st_ino), static_cast<std::int64_t>(info.st_size),
               static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

// Lets spans be searched with a string_view without building a std::string. This works because the
// standard gives both types the same hash for the same characters; the map's equal_to<> is the
// other half it needs.
struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// A copy with a stamp but parsed false was found and refused, with the reason in problem. Once
// parsed is true, a non-empty text means levels come from spans and built; an empty one means they
// come from root.
struct Copy {
  // Tells a copy never looked at from one found absent; both have an empty stamp.
  bool looked = false;
  std::optional<Stamp> stamp;  // nothing: there is no such copy
  bool parsed = false;
  // A run reads a few of a file's hundreds of levels: the text is kept with
  // where each level lies in it, and a level is built when first asked for.
  // A text the quick look cannot vouch for is read whole into root instead.
  std::string text;
  std::unordered_map<std::string, engine::RecordSpan, KeyHash, std::equal_to<>> spans;
  // Adding to a std::map leaves its other elements in place, so pointers to levels handed out
  // earlier survive when further levels are built.
  std::map<std::string, engine::JsonNode, std::less<>> built;
  engine::JsonNode root;
  std::string problem;
  // Records left out of root, by key, and why.
  std::map<std::string, std::string, std::less<>> refused;
};

struct Entry {
  Copy downloaded;
  Copy packaged;
};

std::map<std::string, Entry, std::less<>>& Files() {
  static std::map<std::string, Entry, std::less<>> files;
  return files;
}

bool IsLevelKey(std::string_view key) {
  // "Level12" passes; "Level", "LevelX" and "ChallengeLevel3" do not.
  return key.size() > 5 && key.compare(0, 5, "Level") == 0 && key[5] >= '0' && key[5] <= '9';
}

// A flat file of levels ("Level1", "Level2", ...) without its first one; the
// other kinds of level file name their keys otherwise.
bool LacksFirstLevel(const Copy& copy) {
  if (!copy.text.empty()) {
    if (copy.spans.contains("Level1")) return false;
    for (const auto& [key, span] : copy.spans)
      if (IsLevelKey(key)) return true;
    return false;
  }
  if (copy.root.Find("Level1")) return false;
  for (const std::string& key : copy.root.keys())
    if (IsLevelKey(key)) return true;
  return false;
}

void Look(Copy& copy, std::string_view name, const char* which, const std::string& path) {
  std::optional<Stamp> stamp = StampOf(path);
  // A refused copy keeps its stamp too, so its error is logged once and not at every request.
  if (copy.looked && copy.stamp == stamp) return;
  // Dropping the old copy also destroys its built levels, and pointers to them from earlier calls
  // end here.
  copy = Copy{};
  copy.looked = true;
  copy.stamp = std::move(stamp);
  // An absent copy is no error at this point; FindLevel reports NoFile only when both are absent.
  if (!copy.stamp) return;

  const std::string described = "The " + std::string(which) + " level data file \"" + std::string(name) + "\"";
  // Leaves parsed false, which makes the lookups pass over this copy. It reads the stamp's path,
  // so it may run only after the check above.
  auto fail = [&](std::string problem) {
    copy.problem = std::move(problem);
    engine::Log::Error(described + " (" + copy.stamp->path + ") " + copy.problem + "; its levels are not used");
  };
  // The size comes from the stamp, so an oversized file is refused before any of it is loaded.
  // Exactly 4194304 bytes still passes.
  if (copy.stamp->size > LevelDataFiles::kMostBytes) return fail(LevelDataFiles::TooLarge(copy.stamp->size));
  std::optional<std::string> text = engine::File::TryReadAllText(copy.stamp->path);
  if (!text || text->empty()) return fail("is empty or cannot be read");
  std::string why;
  std::optional<std::string> plain = Utilities::BasicUtilities::DecipherDataText(*text, &why);
  if (!plain) return fail("does not decipher (" + why + ")");
  // Frees the text as read from disk before the index is built, so the two large strings are not
  // both held during that work.
  text.reset();
  std::vector<engine::RecordSpan> spans;
  if (engine::LocateRecords(*plain, spans)) {
    copy.spans.reserve(spans.size());
    for (engine::RecordSpan& span : spans) {
      // The key is copied because the span, which holds its own key, is moved as a whole in the
      // next statement.
      std::string key = span.key;
      copy.spans.emplace(std::move(key), std::move(span));
    }
    // Must come before LacksFirstLevel, which takes a non-empty text as the sign to search spans
    // instead of root.
    copy.text = std::move(*plain);
    copy.parsed = true;
    if (LacksFirstLevel(copy)) engine::Log::Warning(described + " has no \"Level1\"");
    return;
  }
  std::string error;
  std::vector<engine::RefusedRecord> refused;
  if (!engine::TryParseRecords(*plain, copy.root, refused, &error) || !copy.root.IsObject()) {
    // Discards whatever a failed parse may have left in root.
    copy.root = engine::JsonNode();
    return fail("is not a JSON object" + (error.empty() ? std::string() : " (" + error + ")"));
  }
  copy.parsed = true;
  const bool lacksFirst = LacksFirstLevel(copy);
  // A bad record costs its own level only; the file's other levels are used.
  for (engine::RefusedRecord& record : refused) {
    engine::Log::Error(described + " (" + copy.stamp->path + ") holds a bad record \"" + engine::LogQuote(record.key) +
                       "\": " + record.why + "; that level is not used");
    copy.refused.emplace(std::move(record.key), std::move(record.why));
  }
  // A refused "Level1" has already been logged as an error above, so the warning is kept for files
  // that never had it.
  if (lacksFirst && !copy.refused.contains("Level1")) engine::Log::Warning(described + " has no \"Level1\"");
}

Entry& Read(std::string_view name, LevelDataFiles::Copies copies) {
  Entry& entry = Files()[std::string(name)];
  if (copies == LevelDataFiles::Copies::PackagedOnly) {
    // Emptying the slot lets callers consult both copies without asking which mode was used: this
    // one has no stamp, no levels and no refusals. The next DownloadedFirst call for the same name
    // reads the file afresh.
    entry.downloaded = Copy{};
  } else {
    Look(entry.downloaded, name, "downloaded", Utilities::BasicUtilities::PersistentPath(name));
  }
  std::span<const std::string_view> extensions(engine::Resources::kTextExtensions);
  // A file that is not found becomes an empty path, which StampOf turns into no stamp.
  Look(entry.packaged, name, "packaged", engine::Resources::Locate(name, extensions).value_or(std::string()));
  return entry;
}

// Whether the copy has `key` with a level object.
bool HasLevelIn(const Copy& copy, std::string_view key) {
  // Answers from the index or root alone, so asking about many levels parses none of them.
  if (!copy.parsed) return false;
  if (!copy.text.empty()) {
    const auto span = copy.spans.find(key);
    return span != copy.spans.end() && span->second.leadsWithObject;
  }
  const engine::JsonNode* value = copy.root.Find(key);
  return value && value->IsArray() && value->Count() > 0 && (*value)[size_t{0}].IsObject();
}

const engine::JsonNode* LevelIn(Copy& copy, std::string_view key) {
  if (!copy.parsed) return nullptr;
  if (!copy.text.empty()) {
    const auto span = copy.spans.find(key);
    if (span == copy.spans.end() || !span->second.leadsWithObject) return nullptr;
    auto built = copy.built.find(key);
    if (built == copy.built.end()) {
      engine::JsonNode record;
      std::string error;
      // The span is a position and length within text, covering the key's whole array, as the
      // checks below expect.
      if (!engine::JsonNode::TryParse(std::string_view(copy.text).substr(span->second.at, span->second.size), record,
                                      &error)) {
        engine::Log::Error("The level data record \"" + engine::LogQuote(key) + "\" could not be read (" + error + ")");
        // The failed record is not stored, and FindLevel goes on to the packaged copy.
        return nullptr;
      }
      built = copy.built.emplace(std::string(key), std::move(record)).first;
    }
    const engine::JsonNode& level = built->second;
    if (!level.IsArray() || level.Count() == 0 || !level[size_t{0}].IsObject()) return nullptr;
    return &level[size_t{0}];
  }
  const engine::JsonNode* value = copy.root.Find(key);
  if (!value || !value->IsArray() || value->Count() == 0) return nullptr;
  const engine::JsonNode& first = (*value)[size_t{0}];
  return first.IsObject() ? &first : nullptr;
}

}  // namespace

// The returned pointer belongs to the cache. It stays valid until a later call finds that copy's
// file changed, a PackagedOnly call empties the downloaded slot, or ResetForTests clears
// everything, so callers should use it at once or copy it.
const engine::JsonNode* LevelDataFiles::FindLevel(std::string_view name, std::string_view key, Lack* lack,
                                                  Copies copies) {
  Entry& entry = Read(name, copies);
  const engine::JsonNode* level = LevelIn(entry.downloaded, key);
  if (!level) level = LevelIn(entry.packaged, key);
  // The reasons run from broad to narrow, and one usable copy is enough to pass the first two.
  // With a broken download and a packaged file that parsed but lacks the key, the answer is NoKey,
  // not NotJson. NotJson also covers copies that were too large, unreadable or not decipherable.
  if (lack) {
    if (level) {
      *lack = Lack::None;
    } else if (!entry.downloaded.stamp && !entry.packaged.stamp) {
      *lack = Lack::NoFile;
    } else if (!entry.downloaded.parsed && !entry.packaged.parsed) {
      *lack = Lack::NotJson;
    } else if (entry.downloaded.refused.contains(key) || entry.packaged.refused.contains(key)) {
      *lack = Lack::BadRecord;
    } else {
      *lack = Lack::NoKey;
    }
  }
  return level;
}

bool LevelDataFiles::HasLevel(std::string_view name, std::string_view key) {
  const Entry& entry = Read(name, Copies::DownloadedFirst);
  return HasLevelIn(entry.downloaded, key) || HasLevelIn(entry.packaged, key);
}

std::string LevelDataFiles::TooLarge(std::int64_t bytes) {
  return "holds " + std::to_string(bytes) + " bytes, more than the " + std::to_string(kMostBytes / (1024 * 1024)) +
         " MB a level data file may hold";
}

std::string LevelDataFiles::Problem(std::string_view name, Copies copies) {
  const Entry& entry = Read(name, copies);
  // One usable copy makes the result empty, even if the other was refused.
  if (entry.downloaded.parsed || entry.packaged.parsed) return {};
  std::string problem = entry.downloaded.problem;
  if (!entry.packaged.problem.empty()) problem += (problem.empty() ? "" : "; ") + entry.packaged.problem;
  return problem;
}

std::string LevelDataFiles::RecordProblem(std::string_view name, std::string_view key, Copies copies) {
  const Entry& entry = Read(name, copies);
  std::string problem;
  // Both copies may have refused the key; their reasons are then joined with "; ", the downloaded
  // one first.
  for (const Copy* copy : {&entry.downloaded, &entry.packaged}) {
    const auto found = copy->refused.find(key);
    if (found != copy->refused.end()) problem += (problem.empty() ? "" : "; ") + found->second;
  }
  return problem;
}

void LevelDataFiles::ResetForTests() { Files().clear(); }
