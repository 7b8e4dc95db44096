#pragma once
// File, folder and path helpers in the shape the game's code uses them
// (File.ReadAllText, Directory.CreateDirectory, Path.Combine, ...).
//
// Nothing here throws. A failed operation returns false (or an empty result)
// and logs a warning with the path and the system's reason; the exceptions are
// listed per function. Game code that must pass a failure on to its caller
// throws IOException itself, so every such failure has one type.
//
// Texts are UTF-8. Paths use "/" and are used as given (relative ones against
// the working folder); nothing here confines a path to some folder, so names
// that come from outside must be checked by the caller (see Resources for the
// packaged ones). All functions are safe to call from worker threads.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class IOException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class File {
 public:
  // True for a regular file (or a link to one); false for folders.
  static bool Exists(std::string_view path);

  // Whole contents. Missing file: empty result and a warning.
  static std::vector<uint8_t> ReadAllBytes(std::string_view path);
  // Whole contents as UTF-8 (see DecodeText). Missing file: "" and a warning.
  static std::string ReadAllText(std::string_view path);
  // As above, but a missing file gives nothing and no warning, and an empty
  // file is told apart from a missing one. Other failures still warn.
  static std::optional<std::vector<uint8_t>> TryReadAllBytes(std::string_view path);
  static std::optional<std::string> TryReadAllText(std::string_view path);

  // Replace the whole file. The data goes to a temporary file in the same
  // folder, is flushed to disk, and is then renamed over the target, so a
  // killed process leaves the old file or the new one, never a part. The
  // folder must exist (create it with Directory::CreateDirectory).
  static bool WriteAllBytes(std::string_view path, std::span<const uint8_t> bytes);
  // Written as UTF-8 without a byte-order mark.
  static bool WriteAllText(std::string_view path, std::string_view text);
  // Adds to the end, creating the file when missing. Not atomic: meant for
  // logs, where a torn last line is acceptable.
  static bool AppendAllText(std::string_view path, std::string_view text);

  // True when no file is left at path; a missing file is no failure. A folder
  // at path is not deleted (false and a warning).
  static bool Delete(std::string_view path);

  // Bytes read from a file as UTF-8 text: a UTF-8 byte-order mark is dropped,
  // a UTF-16 one (either byte order) makes the rest read as UTF-16. Other
  // bytes are kept as they are, invalid UTF-8 included.
  static std::string DecodeText(std::span<const uint8_t> bytes);
};

class Directory {
 public:
  static bool Exists(std::string_view path);
  // Creates the folder and every missing parent; true when the folder exists
  // afterwards (also when it already did).
  static bool CreateDirectory(std::string_view path);
  // Not recursive: fails (false and a warning) while any file or sub-folder
  // is left inside, as the game's data store expects when it clears its
  // folder. Recursive: removes everything below, without following links.
  // A missing folder is a failure (false and a warning).
  static bool Delete(std::string_view path, bool recursive = false);
  // Entries directly inside path as Path::Combine(path, name), sorted
  // byte-wise by name. A missing folder gives an empty list and a warning.
  static std::vector<std::string> GetFiles(std::string_view path);
  static std::vector<std::string> GetDirectories(std::string_view path);
};

// Pure text operations; the file system is never touched.
class Path {
 public:
  // Joins with "/" where neither side has one. A rooted argument ("/...")
  // replaces everything before it; empty arguments are skipped.
  //   Combine("a", "b") == "a/b", Combine("a/", "b") == "a/b",
  //   Combine("/data", "/etc/x") == "/etc/x", Combine("", "b") == "b".
  static std::string Combine(std::string_view a, std::string_view b);
  static std::string Combine(std::string_view a, std::string_view b, std::string_view c);
  static std::string Combine(std::string_view a, std::string_view b, std::string_view c, std::string_view d);

  static bool IsPathRooted(std::string_view path);
  // After the last "/": "a/b.txt" -> "b.txt", "a/" -> "".
  static std::string GetFileName(std::string_view path);
  // From the last "." of the file name on: "a/b.tar.gz" -> ".gz"; "" when the
  // name has no "." or ends in one ("b." -> ""). ".cfg" -> ".cfg".
  static std::string GetExtension(std::string_view path);
  static bool HasExtension(std::string_view path) { return !GetExtension(path).empty(); }
  // "a/b.txt" -> "b", "a/.cfg" -> "".
  static std::string GetFileNameWithoutExtension(std::string_view path);
  // Everything before the last "/", without trailing "/" and with repeated
  // "/" folded: "a/b/c" -> "a/b", "a//b" -> "a", "/a" -> "/", "a" -> "",
  // "/" -> "" (a root has no parent).
  static std::string GetDirectoryName(std::string_view path);
};

}  // namespace engine
