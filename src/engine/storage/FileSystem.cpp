/*
 * Reads, writes, lists and deletes files and folders through POSIX calls and std::filesystem,
 * reporting failures as return values and logged warnings. The readers share one loop that fills a
 * byte list or a string, and text then passes a byte order mark check that turns UTF-16 into
 * UTF-8. Whole-file writes fill a temporary file beside the target and rename it over the target
 * once the data is synced, while appends go straight to the file. The path helpers work on strings
 * alone, with '/' as the separator, and the write and listing code builds its names with them.
 */
#include "engine/storage/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Reason(int err) { return std::system_category().message(err); }

void Warn(std::string_view what, std::string_view path, std::string_view reason) {
  Log::Warning(std::string(what) + " " + std::string(path) + ": " + std::string(reason));
}

// Closes a descriptor on every way out.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor a second time.
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closing can report a write that failed late (e.g. a full disk on NFS).
  int Close() {
    int rc = ::close(fd_);
    // Cleared even when close fails, so the destructor cannot close a number that another thread
    // may have been given since.
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

// One write may take only part of the data: if 4 of 10 bytes are taken, the loop goes on with the
// other 6. On false, errno still holds the reason, which the callers report.
bool WriteFully(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Missing is kept apart from Failed so that the Try readers can return nullopt for an absent file
// without a warning.
enum class ReadResult { Ok, Missing, Failed };

// Into a byte list, or straight into a text's own room for a text.
template <class Bytes>
ReadResult ReadFile(std::string_view path, Bytes& out, std::string& reason) {
  // open needs a terminated string, which a string_view does not promise.
  std::string p(path);
  Fd fd(::open(p.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    reason = Reason(errno);
    return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    reason = Reason(errno);
    return ReadResult::Failed;
  }
  // Opening a folder read-only succeeds, so it has to be turned away here.
  if (S_ISDIR(st.st_mode)) {
    reason = Reason(EISDIR);
    return ReadResult::Failed;
  }
  out.clear();
  // The size is only a hint for the reservation. The loop reads until read returns 0, so a file
  // that grows meanwhile, or one that reports size 0 but has content, is still read to its end.
  if (st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
  uint8_t buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      reason = Reason(errno);
      return ReadResult::Failed;
    }
    if (n == 0) break;
    out.insert(out.end(), reinterpret_cast<const typename Bytes::value_type*>(buffer),
               reinterpret_cast<const typename Bytes::value_type*>(buffer + n));
  }
  return ReadResult::Ok;
}

// Expects the bytes after the byte order mark. A surrogate pair becomes one code point: D83D DE00
// gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A surrogate without its partner becomes one
// replacement character, and decoding goes on with the next unit.
std::string DecodeUtf16(std::span<const uint8_t> bytes, bool bigEndian) {
  constexpr uint32_t kReplacement = 0xFFFD;
  std::string out;
  out.reserve(bytes.size());
  // Reads bytes i and i + 1, so callers check that both exist first.
  auto unit = [&](size_t i) -> uint32_t {
    return bigEndian ? (uint32_t(bytes[i]) << 8) | bytes[i + 1] : (uint32_t(bytes[i + 1]) << 8) | bytes[i];
  };
  size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    uint32_t u = unit(i);
    if (u >= 0xD800 && u < 0xDC00) {
      if (i + 3 < bytes.size()) {
        uint32_t low = unit(i + 2);
        if (low >= 0xDC00 && low < 0xE000) {
          engine::utf8::Append(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
          // Steps over the low half; the loop's own step passes the high half.
          i += 2;
          continue;
        }
      }
      engine::utf8::Append(out, kReplacement);
    } else if (u >= 0xDC00 && u < 0xE000) {
      engine::utf8::Append(out, kReplacement);
    } else {
      engine::utf8::Append(out, u);
    }
  }
  if (i < bytes.size()) engine::utf8::Append(out, kReplacement);  // an odd trailing byte
  return out;
}

// Atomic, so writes running on several threads draw different numbers.
std::atomic<uint64_t> gTempCounter{0};

}  // namespace

// --- File ---

bool File::Exists(std::string_view path) {
  if (path.empty()) return false;
  // With an error code, a path that cannot be examined reads as false instead of throwing.
  std::error_code ec;
  return fs::is_regular_file(fs::path(path), ec);
}

// An empty file gives an empty list, not nullopt; only a missing or unreadable file gives nullopt.
std::optional<std::vector<uint8_t>> File::TryReadAllBytes(std::string_view path) {
  std::vector<uint8_t> bytes;
  std::string reason;
  switch (ReadFile(path, bytes, reason)) {
    case ReadResult::Ok:
      return bytes;
    case ReadResult::Missing:
      return std::nullopt;
    case ReadResult::Failed:
      Warn("Cannot read file", path, reason);
      return std::nullopt;
  }
  return std::nullopt;
}

// Unlike the Try form this also warns about a missing file, and its empty result looks the same as
// that of an empty file.
std::vector<uint8_t> File::ReadAllBytes(std::string_view path) {
  std::vector<uint8_t> bytes;
  std::string reason;
  if (ReadFile(path, bytes, reason) != ReadResult::Ok) {
    Warn("Cannot read file", path, reason);
    return {};
  }
  return bytes;
}

std::optional<std::string> File::TryReadAllText(std::string_view path) {
  // Read into the text itself: a text in UTF-8, as nearly all are, is
  // given as read, without a copy from the bytes.
  std::string text;
  std::string reason;
  switch (ReadFile(path, text, reason)) {
    case ReadResult::Ok:
      break;
    case ReadResult::Missing:
      return std::nullopt;
    case ReadResult::Failed:
      Warn("Cannot read file", path, reason);
      return std::nullopt;
  }
  // char may be signed, in which case 0xEF would be held as -17 and never match the mark.
  const auto byte = [&text](size_t i) { return static_cast<uint8_t>(text[i]); };
  if (text.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) {
    text.erase(0, 3);
  } else if (text.size() >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF))) {
    // The mark is passed along too, because DecodeText needs it to choose the byte order.
    return DecodeText(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  }
  return text;
}

std::string File::ReadAllText(std::string_view path) { return DecodeText(ReadAllBytes(path)); }

// The target keeps its former content until the rename, so a failure before it costs only the
// temporary file. The target's folder must already exist.
bool File::WriteAllBytes(std::string_view path, std::span<const uint8_t> bytes) {
  std::string target(path);
  if (target.empty() || target.back() == '/') {
    Warn("Cannot write file", path, "not a file name");
    return false;
  }
  // Hidden, unique per process and call, in the target's folder so the
  // rename stays within one file system.
  std::string folder = Path::GetDirectoryName(target);
  // For "save/game.dat" in process 42 with the counter at 0 this is "save/.game.dat.tmp42_0".
  std::string temp = Path::Combine(folder, "." + Path::GetFileName(target) + ".tmp" + std::to_string(::getpid()) + "_" +
                                               std::to_string(gTempCounter.fetch_add(1)));
  // O_EXCL makes the open fail if the name is already taken, rather than write into someone else's
  // file.
  Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (fd.get() < 0) {
    Warn("Cannot write file", path, Reason(errno));
    return false;
  }
  // The sync comes before the rename, so the target's name is not moved onto data that has yet to
  // reach the disk.
  bool ok = WriteFully(fd.get(), bytes.data(), bytes.size()) && ::fsync(fd.get()) == 0;
  // Saved at once because the close and unlink below can overwrite errno. The value matters only
  // when ok is false.
  int err = errno;
  // A close error counts only if all went well before it; otherwise the first failure stays the
  // reported reason.
  if (fd.Close() != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    Warn("Cannot write file", path, Reason(err));
  }
  return ok;
}

bool File::WriteAllText(std::string_view path, std::string_view text) {
  return WriteAllBytes(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// O_APPEND puts each write at the file's current end, and a missing file is created. There is no
// temporary file here, so a failure partway can leave part of the text behind.
bool File::AppendAllText(std::string_view path, std::string_view text) {
  std::string p(path);
  Fd fd(::open(p.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
  if (fd.get() < 0) {
    Warn("Cannot append to file", path, Reason(errno));
    return false;
  }
  if (!WriteFully(fd.get(), reinterpret_cast<const uint8_t*>(text.data()), text.size()) || fd.Close() != 0) {
    Warn("Cannot append to file", path, Reason(errno));
    return false;
  }
  return true;
}

// A file that is already gone counts as deleted. lstat looks at a link itself, so a link to a
// folder is removed as a link and the folder stays.
bool File::Delete(std::string_view path) {
  std::string p(path);
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;
    Warn("Cannot delete file", path, Reason(errno));
    return false;
  }
  if (S_ISDIR(st.st_mode)) {
    Warn("Cannot delete file", path, Reason(EISDIR));
    return false;
  }
  // ENOENT here means something else removed the file after the check above, which is the wanted
  // outcome.
  if (::unlink(p.c_str()) != 0 && errno != ENOENT) {
    Warn("Cannot delete file", path, Reason(errno));
    return false;
  }
  return true;
}

// The mark decides the encoding and is dropped: FF FE 41 00 gives "A". Without a mark the bytes
// are passed on unchanged, with no check that they are valid UTF-8.
std::string File::DecodeText(std::span<const uint8_t> bytes) {
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
    return std::string(reinterpret_cast<const char*>(bytes.data()) + 3, bytes.size() - 3);
  if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) return DecodeUtf16(bytes.subspan(2), false);
  if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) return DecodeUtf16(bytes.subspan(2), true);
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// --- Directory ---

bool Directory::Exists(std::string_view path) {
  if (path.empty()) return false;
  std::error_code ec;
  return fs::is_directory(fs::path(path), ec);
}

bool Directory::CreateDirectory(std::string_view path) {
  if (path.empty()) {
    Warn("Cannot create folder", path, "empty path");
    return false;
  }
  std::error_code ec;
  fs::create_directories(fs::path(path), ec);
  std::error_code statEc;
  // The outcome is judged by whether the folder is there now, so one that existed before, or that
  // another process just made, counts as success.
  if (fs::is_directory(fs::path(path), statEc)) return true;
  Warn("Cannot create folder", path, ec ? ec.message() : Reason(EEXIST));
  return false;
}

bool Directory::Delete(std::string_view path, bool recursive) {
  std::error_code ec;
  fs::path p(path);
  // Does not follow links, so a link to a folder is refused rather than deleted through.
  auto status = fs::symlink_status(p, ec);
  if (ec || !fs::is_directory(status)) {
    Warn("Cannot delete folder", path, ec ? ec.message() : Reason(fs::exists(status) ? ENOTDIR : ENOENT));
    return false;
  }
  // Without recursive, rmdir refuses a folder that still has entries, so its contents are kept.
  if (recursive) {
    fs::remove_all(p, ec);
  } else if (::rmdir(p.c_str()) != 0) {
    ec = std::error_code(errno, std::system_category());
  }
  if (ec) {
    Warn("Cannot delete folder", path, ec.message());
    return false;
  }
  return true;
}

namespace {

// Gives the direct entries only, each joined to the given path. Links are judged by what they
// point to; entries that are neither folder nor regular file, such as sockets or dangling links,
// are left out.
std::vector<std::string> ListEntries(std::string_view path, bool wantFolders) {
  std::error_code ec;
  fs::directory_iterator it(fs::path(path), ec);
  if (ec) {
    Warn("Cannot list folder", path, ec.message());
    return {};
  }
  std::vector<std::string> names;
  while (it != fs::directory_iterator()) {
    std::error_code entryEc;
    bool isFolder = it->is_directory(entryEc);
    bool isFile = !isFolder && it->is_regular_file(entryEc);
    if (wantFolders ? isFolder : isFile) names.push_back(it->path().filename().string());
    // An error partway ends the walk but keeps the names found so far.
    if (it.increment(ec); ec) break;
  }
  if (ec) Warn("Cannot list all of folder", path, ec.message());
  // The file system gives entries in no set order; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  std::vector<std::string> out;
  out.reserve(names.size());
  for (const auto& n : names) out.push_back(Path::Combine(path, n));
  return out;
}

}  // namespace

std::vector<std::string> Directory::GetFiles(std::string_view path) { return ListEntries(path, false); }

std::vector<std::string> Directory::GetDirectories(std::string_view path) { return ListEntries(path, true); }

// --- Path ---

bool Path::IsPathRooted(std::string_view path) { return !path.empty() && path.front() == '/'; }

// A rooted second part replaces the first: "a" and "/b" give "/b", while "a" or "a/" with "b"
// gives "a/b".
std::string Path::Combine(std::string_view a, std::string_view b) {
  if (b.empty()) return std::string(a);
  if (a.empty() || IsPathRooted(b)) return std::string(b);
  std::string out(a);
  if (out.back() != '/') out += '/';
  out += b;
  return out;
}

std::string Path::Combine(std::string_view a, std::string_view b, std::string_view c) {
  return Combine(Combine(a, b), c);
}

std::string Path::Combine(std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
  return Combine(Combine(Combine(a, b), c), d);
}

// A path ending in '/' has an empty file name, as "dir/" shows.
std::string Path::GetFileName(std::string_view path) {
  size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The dot is part of the result: "a.tar.gz" gives ".gz" and "name." gives nothing. A name such as
// ".profile" is all extension.
std::string Path::GetExtension(std::string_view path) {
  std::string name = GetFileName(path);
  size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot + 1 == name.size()) return {};
  return name.substr(dot);
}

std::string Path::GetFileNameWithoutExtension(std::string_view path) {
  std::string name = GetFileName(path);
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// "/a" gives "/", and "a/b/" gives "a/b" because only the part after the last slash is dropped. A
// bare name, the root itself and an empty path give an empty string.
std::string Path::GetDirectoryName(std::string_view path) {
  size_t root = IsPathRooted(path) ? 1 : 0;
  size_t slash = path.rfind('/');
  if (slash == std::string_view::npos || path.size() <= root) return {};
  // Never cuts into the leading slash of a rooted path: for "/a" the last slash is at 0, yet end
  // is 1.
  size_t end = std::max(slash, root);
  while (end > root && path[end - 1] == '/') --end;
  std::string out;
  out.reserve(end);
  for (size_t i = 0; i < end; ++i) {
    // Runs of slashes collapse to one, so "a//b/c" gives "a/b".
    if (path[i] == '/' && !out.empty() && out.back() == '/') continue;
    out += path[i];
  }
  return out;
}

}  // namespace engine
