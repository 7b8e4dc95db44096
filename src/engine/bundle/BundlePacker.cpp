/*
 * Turns a folder into bundle bytes. PackFolder first collects the files into a sorted map, then
 * hands each to a BundleWriter as the kind its extension selects, reading a sprite's settings from
 * its side file, and at last opens the built bundle to prove that it reads back. The first problem
 * stops the run, and the result then carries only an error text.
 */
#include "engine/bundle/BundlePacker.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "engine/json/JsonNode.h"
#include "engine/render/Image.h"
#include "engine/storage/FileSystem.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSpriteSideFile = ".sprite.json";
constexpr std::string_view kTextExtensions[] = {".txt", ".json", ".csv", ".xml", ".html",
                                                ".htm", ".yaml", ".yml", ".fnt"};

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Gives an empty string when s holds nothing but blanks. For " Board\n" first is 1 and last is 5,
// so five characters from index 1 remain.
std::string Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(first, last - first + 1));
}

// Reads the side file of a sprite; false with *error on anything malformed.
bool ReadSpriteSettings(const std::string& path, SpriteSettings& settings, std::string* error) {
  std::optional<std::string> text = File::TryReadAllText(path);
  JsonNode root;
  std::string parseError;
  if (!text || !JsonNode::ParseStrict(*text, root, &parseError) || !root.IsObject()) {
    *error = path + ": not a JSON object" + (parseError.empty() ? "" : " (" + parseError + ")");
    return false;
  }
  // Copies count numbers from the member key into out. An absent member counts as success and
  // leaves out as it was, which is how the defaults survive; a single value may be a bare number
  // or an array of one.
  auto numbers = [&](const char* key, std::size_t count, float* out) {
    const JsonNode* node = root.Find(key);
    if (!node) return true;
    if (count == 1 && node->IsNumber()) {
      out[0] = node->AsFloat();
      return true;
    }
    if (!node->IsArray() || node->Count() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
      if (!(*node)[i].IsNumber()) return false;
      out[i] = (*node)[i].AsFloat();
    }
    return true;
  };
  // Values are gathered in locals and stored only after every check has passed, so a refused file
  // leaves settings unchanged.
  float ppu = settings.pixelsPerUnit;
  float pivot[2] = {settings.pivot.x, settings.pivot.y};
  float border[4] = {0, 0, 0, 0};
  if (!numbers("pixelsPerUnit", 1, &ppu) || !numbers("pivot", 2, pivot) || !numbers("border", 4, border)) {
    *error = path + ": pixelsPerUnit must be a number, pivot two numbers, border four numbers";
    return false;
  }
  // Refusing unknown members turns a misspelt key into an error; otherwise the absent-member rule
  // would quietly apply the default.
  for (const std::string& key : root.keys()) {
    if (key != "pixelsPerUnit" && key != "pivot" && key != "border") {
      *error = path + ": unknown member \"" + key + "\"";
      return false;
    }
  }
  if (std::any_of(std::begin(border), std::end(border), [](float b) { return b < 0; })) {
    *error = path + ": border values must not be negative";
    return false;
  }
  settings.pixelsPerUnit = ppu;
  settings.pivot = {pivot[0], pivot[1]};
  settings.border = {border[0], border[1], border[2], border[3]};
  return true;
}

}  // namespace

BundlePackResult PackFolder(std::string_view folder) {
  BundlePackResult result;
  // Clears whatever was already built, so a failure after Build, too, returns no bytes and no
  // entries.
  auto fail = [&](std::string why) {
    result.bytes.clear();
    result.entries.clear();
    result.error = std::move(why);
    return result;
  };
  const fs::path root(folder);
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return fail("not a folder: " + std::string(folder));

  // Relative path ("/"-separated) -> file, sorted byte-wise.
  std::map<std::string, fs::path> files;
  fs::recursive_directory_iterator it(root, fs::directory_options::none, ec);
  if (ec) return fail("cannot list " + std::string(folder) + ": " + ec.message());
  // When increment fails it sets ec and makes the iterator the end iterator, so the loop stops as
  // if finished; the check of ec after the loop is what tells a broken listing from a complete
  // one.
  for (; it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) return fail("cannot list " + std::string(folder) + ": " + ec.message());
    const std::string name = it->path().filename().string();
    if (!name.empty() && name.front() == '.') {
      // Skipping the folder's own entry is not enough: without this the walk would still descend
      // and pack the files inside it.
      if (it->is_directory(ec)) it.disable_recursion_pending();
      continue;
    }
    if (it->is_directory(ec)) continue;
    if (!it->is_regular_file(ec)) return fail("not a regular file: " + it->path().string());
    // The generic form uses "/" on every platform, and the map's string order fixes the entry
    // order whatever order the file system lists files in.
    files[fs::relative(it->path(), root).generic_string()] = it->path();
  }
  if (ec) return fail("cannot list " + std::string(folder) + ": " + ec.message());

  BundleWriter writer;
  std::string error;
  for (const auto& [relative, path] : files) {
    // Must come before the choice by extension, since ".json" would otherwise pack the settings as
    // a Text entry. "signs/Board.sprite.json" needs "signs/Board.png" in the map; settings without
    // their sprite are an error.
    if (EndsWith(relative, kSpriteSideFile)) {
      const std::string png = relative.substr(0, relative.size() - kSpriteSideFile.size()) + ".png";
      if (!files.count(png)) return fail(relative + ": sprite settings without the sprite " + png);
      continue;  // read with its sprite
    }
    const std::string extension = Path::GetExtension(relative);
    // Files that differ only in extension share a name: "a.png" and "a.txt" can coexist as
    // different kinds, while "a.txt" and "a.json" are both Text and the writer refuses the second.
    const std::string name = relative.substr(0, relative.size() - extension.size());
    std::optional<std::vector<std::uint8_t>> bytes = File::TryReadAllBytes(path.string());
    if (!bytes) return fail("cannot read " + path.string());
    bool added = false;
    if (extension == ".png") {
      Image image;
      // Decoding is only a check, and the image is dropped afterwards; the entry gets the file's
      // original PNG bytes. The writer does not decode, so a damaged picture has to be caught
      // here.
      if (!Image::DecodePng(*bytes, image)) return fail(relative + ": not a readable PNG");
      SpriteSettings settings;
      const std::string side = name + std::string(kSpriteSideFile);
      if (auto s = files.find(side); s != files.end() && !ReadSpriteSettings(s->second.string(), settings, &error)) {
        return fail(error);
      }
      added = writer.AddSprite(name, std::move(*bytes), settings, &error);
    } else if (std::find(std::begin(kTextExtensions), std::end(kTextExtensions), extension) !=
               std::end(kTextExtensions)) {
      added = writer.AddText(name, std::move(*bytes), &error);
    } else if (extension == ".bytes") {
      added = writer.AddData(name, std::move(*bytes), &error);
    } else if (extension == ".prefab") {
      added = writer.AddTemplate(name, Trim(std::string(bytes->begin(), bytes->end())), &error);
    } else {
      return fail(relative + ": no bundle kind for the extension \"" + extension + "\"");
    }
    if (!added) return fail(relative + ": " + error);
  }

  result.bytes = writer.Build();
  // The entry list is taken from the reopened bundle, so it shows what a reader sees rather than
  // what was meant to go in.
  BundleLoadResult check = AssetBundle::Open(result.bytes);
  if (!check) return fail("the packed bundle does not read back: " + check.message);
  result.entries = check.bundle->entries();
  return result;
}

}  // namespace engine
