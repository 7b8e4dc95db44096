/*
 * Keeps the ad configuration in a file and a copy of it in memory. Writing always ends in a fresh
 * read, so the memory copy reflects what the file holds, even after a failed write.
 */
#include "services/liveops/serverdata/AdConfigResponse.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Resources.h"

namespace liveops {

namespace {

void Write(const std::string& path, const std::string& text) {
  if (!engine::File::WriteAllText(path, text + "\n"))
    engine::Log::Error("Error: the ad configuration could not be written to " + path);
}

}  // namespace

std::string AdConfigResponse::FilePath() { return engine::Paths::persistentDataPath() + "/" + std::string(kFileName); }

void AdConfigResponse::ReadDataFromText() {
  const std::string path = FilePath();
  // Seeds the file on first use. Without a packaged text it is created with a line end alone, and
  // later calls then find it existing and do not seed again.
  if (!engine::File::Exists(path)) Write(path, engine::Resources::LoadText(kResourceName).value_or(std::string()));
  std::optional<std::string> read = engine::File::TryReadAllText(path);
  if (!read) {
    engine::Log::Error("Error: the ad configuration " + path + " could not be read");
    text.clear();
    return;
  }
  text = std::move(*read);
}

void AdConfigResponse::WriteAdDataIntoText(const std::string& newText) {
  Write(FilePath(), newText);
  ReadDataFromText();
}

}  // namespace liveops
