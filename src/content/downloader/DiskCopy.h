#pragma once
// Disk copies of downloads: where they live and how they are written.
//
// Copy names come from URLs and from callers (remote configuration), so a
// copy is only ever made under the persistent data folder: the relative name
// must consist of plain segments (no "..", ".", empty segment, leading "/",
// backslash or NUL). A refused name makes no copy and finds none (a warning
// says so). A copy is written to a temporary file in its folder and renamed
// over the old one, so a reader never sees half a file; a write that fails is
// reported as a failure and leaves the old copy (or none).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/system/ThreadPool.h"

namespace AsyncDownloader::detail {

// The last segment of a URL's path, without query or fragment:
// "https://cdn/a/items.json?v=2" -> "items.json".
std::string UrlLastSegment(std::string_view url);
std::string WithoutExtension(std::string_view name);
// Not missing, empty or only white space.
bool HasValue(std::string_view text);
// The persistent path of a relative copy name; "" (and a warning) when the
// name is refused.
std::string CopyPathFor(std::string_view relativeName);
// Folder and file joined as path segments ("Events/" + "data.json").
std::string JoinRelative(std::string_view folder, std::string_view file);

// Creates the folder and writes the file on a worker. True when it is in place.
engine::Task<bool> StartWriteAllBytes(std::string path, std::vector<uint8_t> data);

// Checks at once, then once a frame, whether the write has finished; then
// calls onDone with its success.
engine::Routine WaitForFileToWriteRoutine(engine::Task<bool> task, std::function<void(bool)> onDone);

}  // namespace AsyncDownloader::detail
