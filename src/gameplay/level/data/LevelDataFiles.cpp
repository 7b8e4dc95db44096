#include "gameplay/level/data/LevelDataFiles.h"

#include <filesystem>
#include <map>
#include <optional>
#include <span>

#include "core/storage/BasicUtilities.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Resources.h"

namespace {

// What tells a changed file from the one already read.
struct Stamp {
  std::string path;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type time{};
  bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> StampOf(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  Stamp s{path, std::filesystem::file_size(path, ec), std::filesystem::last_write_time(path, ec)};
  if (ec) return std::nullopt;
  return s;
}

struct Copy {
  bool looked = false;
  std::optional<Stamp> stamp;  // nothing: there is no such copy
  bool parsed = false;
  engine::JsonNode root;
  std::string problem;
};

struct Entry {
  Copy downloaded;
  Copy packaged;
};

std::map<std::string, Entry, std::less<>>& Files() {
  static std::map<std::string, Entry, std::less<>> files;
  return files;
}

// A flat file of levels ("Level1", "Level2", ...) without its first one; the
// other kinds of level file name their keys otherwise.
bool LacksFirstLevel(const engine::JsonNode& root) {
  if (root.Find("Level1")) return false;
  for (const std::string& key : root.keys())
    if (key.size() > 5 && key.compare(0, 5, "Level") == 0 && key[5] >= '0' && key[5] <= '9') return true;
  return false;
}

void Look(Copy& copy, std::string_view name, const char* which, const std::string& path) {
  std::optional<Stamp> stamp = StampOf(path);
  if (copy.looked && copy.stamp == stamp) return;
  copy = Copy{};
  copy.looked = true;
  copy.stamp = std::move(stamp);
  if (!copy.stamp) return;

  const std::string described = "The " + std::string(which) + " level data file \"" + std::string(name) + "\"";
  auto fail = [&](std::string problem) {
    copy.problem = std::move(problem);
    engine::Log::Error(described + " (" + copy.stamp->path + ") " + copy.problem + "; its levels are not used");
  };
  std::optional<std::string> text = engine::File::TryReadAllText(copy.stamp->path);
  if (!text || text->empty()) return fail("is empty or cannot be read");
  std::string why;
  std::optional<std::string> plain = Utilities::BasicUtilities::DecipherDataText(*text, &why);
  if (!plain) return fail("does not decipher (" + why + ")");
  text.reset();
  std::string error;
  if (!engine::JsonNode::TryParse(*plain, copy.root, &error) || !copy.root.IsObject()) {
    copy.root = engine::JsonNode();
    return fail("is not a JSON object" + (error.empty() ? std::string() : " (" + error + ")"));
  }
  copy.parsed = true;
  if (LacksFirstLevel(copy.root)) engine::Log::Warning(described + " has no \"Level1\"");
}

Entry& Read(std::string_view name) {
  Entry& entry = Files()[std::string(name)];
  Look(entry.downloaded, name, "downloaded", Utilities::BasicUtilities::PersistentPath(name));
  std::span<const std::string_view> extensions(engine::Resources::kTextExtensions);
  Look(entry.packaged, name, "packaged", engine::Resources::Locate(name, extensions).value_or(std::string()));
  return entry;
}

const engine::JsonNode* LevelIn(const Copy& copy, std::string_view key) {
  if (!copy.parsed) return nullptr;
  const engine::JsonNode* value = copy.root.Find(key);
  if (!value || !value->IsArray() || value->Count() == 0) return nullptr;
  const engine::JsonNode& first = (*value)[size_t{0}];
  return first.IsObject() ? &first : nullptr;
}

}  // namespace

const engine::JsonNode* LevelDataFiles::FindLevel(std::string_view name, std::string_view key, Lack* lack) {
  const Entry& entry = Read(name);
  const engine::JsonNode* level = LevelIn(entry.downloaded, key);
  if (!level) level = LevelIn(entry.packaged, key);
  if (lack) {
    if (level) {
      *lack = Lack::None;
    } else if (!entry.downloaded.stamp && !entry.packaged.stamp) {
      *lack = Lack::NoFile;
    } else if (!entry.downloaded.parsed && !entry.packaged.parsed) {
      *lack = Lack::NotJson;
    } else {
      *lack = Lack::NoKey;
    }
  }
  return level;
}

std::string LevelDataFiles::Problem(std::string_view name) {
  const Entry& entry = Read(name);
  if (entry.downloaded.parsed || entry.packaged.parsed) return {};
  std::string problem = entry.downloaded.problem;
  if (!entry.packaged.problem.empty()) problem += (problem.empty() ? "" : "; ") + entry.packaged.problem;
  return problem;
}

void LevelDataFiles::ResetForTests() { Files().clear(); }
