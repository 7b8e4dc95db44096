/*
 * Turns URLs and caller-given names into file paths for disk copies, writes the bytes on a worker
 * and reports the outcome. The string helpers only cut and join text; CopyPathFor is the step that
 * checks a name. The task from StartWriteAllBytes goes to WaitForFileToWriteRoutine, which polls
 * it across frames.
 */
#include "content/downloader/DiskCopy.h"

#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Resources.h"

namespace AsyncDownloader::detail {

std::string UrlLastSegment(std::string_view url) {
  // Cut before the slash search, so "a/b.json?next=/x/y" gives "b.json" and not "y".
  url = url.substr(0, url.find_first_of("?#"));
  const size_t slash = url.rfind('/');
  // A URL that ends in "/" gives an empty name.
  return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

std::string WithoutExtension(std::string_view name) {
  const size_t dot = name.rfind('.');
  const size_t slash = name.rfind('/');
  // A dot before the last slash belongs to a folder: "v1.2/items" stays whole, "v1.2/items.json"
  // becomes "v1.2/items".
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return std::string(name);
  return std::string(name.substr(0, dot));
}

bool HasValue(std::string_view text) {
  // The cast matters because isspace is undefined for negative char values, such as UTF-8 bytes
  // where char is signed.
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) return true;
  return false;
}

std::string CopyPathFor(std::string_view relativeName) {
  if (!engine::Resources::IsValidName(relativeName)) {
    engine::Log::Warning("No disk copy for the refused name \"" + std::string(relativeName) + "\"");
    return {};
  }
  return engine::Paths::persistentDataPath() + "/" + std::string(relativeName);
}

std::string JoinRelative(std::string_view folder, std::string_view file) {
  while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
  // A folder of only slashes also ends here, so the result gains no leading "/".
  if (folder.empty()) return std::string(file);
  return std::string(folder) + "/" + std::string(file);
}

engine::Task<bool> StartWriteAllBytes(std::string path, std::vector<uint8_t> data) {
  engine::Task<bool> write = engine::RunTask([path = std::move(path), data = std::move(data)]() -> bool {
    const std::string folder = engine::Path::GetDirectoryName(path);
    if (!folder.empty() && !engine::Directory::CreateDirectory(folder)) return false;
    return engine::File::WriteAllBytes(path, data);
  });
  // The disk takes wall time, however fast the frames come: what waits for
  // the copy meets it after a player's frames, not after a count of frames.
  if (engine::Engine* engine = engine::Engine::TryCurrent())
    engine->wallClockWaits().AddUntilDone([write] { return !write.IsCompleted(); });
  return write;
}

engine::Routine WaitForFileToWriteRoutine(engine::Task<bool> task, std::function<void(bool)> onDone) {
  while (!task.IsCompleted()) co_yield nullptr;
  // Stays false when Result throws, so onDone still hears of the failure.
  bool written = false;
  try {
    written = task.Result();
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("Writing a disk copy failed: ") + e.what());
  }
  if (onDone) onDone(written);
}

}  // namespace AsyncDownloader::detail
