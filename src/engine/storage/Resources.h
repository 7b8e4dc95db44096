#pragma once
// Packaged read-only resources: the files under <assetsPath>/resources/, named
// by a "/"-separated path without extension ("Versioning", "BadWords/BadWords").
//
// A name is looked up as name + each of kTextExtensions in turn; the first file
// that exists wins. Files are read again on every load, so nothing goes stale.
//
// Names may come from outside (remote configuration, downloaded lists), so a
// name is only used when every segment is a plain file name: not empty, not "."
// or "..", no "\" and no NUL, and the name does not start with "/". A rejected
// name logs a warning and loads nothing. A missing resource loads nothing and
// logs nothing: the game probes names and falls back on its own.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

// A loaded text or data file.
class TextAsset {
 public:
  TextAsset(std::string name, std::vector<uint8_t> bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}
  // The name it was loaded by.
  const std::string& name() const { return name_; }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  // UTF-8, byte-order mark honoured (see File::DecodeText).
  std::string text() const;

 private:
  std::string name_;
  std::vector<uint8_t> bytes_;
};

// A load that completes on a later frame; asset() is null until then, and
// stays null when the name was not found or was rejected.
class ResourceRequest : public AsyncOperation {
 public:
  explicit ResourceRequest(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  const std::shared_ptr<TextAsset>& asset() const { return asset_; }

  // For the loader.
  void Finish(std::shared_ptr<TextAsset> asset);
  int requestedFrame = 0;

 private:
  std::string name_;
  std::shared_ptr<TextAsset> asset_;
};

class Resources {
 public:
  // In lookup order. The first four are the ones the game ships; the rest are
  // the other kinds of text file treated as text assets.
  static constexpr std::string_view kTextExtensions[] = {".txt",  ".json", ".bytes", ".csv", ".xml",
                                                         ".html", ".htm",  ".yaml",  ".yml", ".fnt"};
  // Below the assets folder.
  static constexpr std::string_view kFolder = "resources";

  // <assetsPath>/resources.
  static std::string rootPath();

  static std::shared_ptr<TextAsset> Load(std::string_view name);
  static std::optional<std::string> LoadText(std::string_view name);
  static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view name);

  // Starts a load that completes early in a later frame of the current engine
  // (the file is read then). Without an engine it completes at once.
  static std::shared_ptr<ResourceRequest> LoadTextAsync(std::string_view name);

  // Nothing is held between loads, so there is nothing to unload.
  static AsyncOperationPtr UnloadUnusedAssets();

  // The file for name with one of the given extensions, for other kinds of
  // packaged asset (sprites, sounds); nothing when missing or rejected.
  static std::optional<std::string> Locate(std::string_view name, std::span<const std::string_view> extensions);
  // Whether name passes the checks described at the top.
  static bool IsValidName(std::string_view name);
};

}  // namespace engine
