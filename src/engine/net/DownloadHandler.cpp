#include "engine/net/DownloadHandler.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

void AppendReplacement(std::string& out) { out.append("\xEF\xBF\xBD"); }

// Reads one sequence at p. Returns its length; `valid` tells whether it is a
// well-formed character. A malformed one is the longest start of a valid
// sequence there (at least one byte), which becomes a single U+FFFD: the
// replacement practice Unicode recommends and browsers and .NET follow.
std::size_t ReadSequence(const std::uint8_t* p, std::size_t left, bool& valid) {
  valid = false;
  const std::uint8_t b0 = p[0];
  if (b0 < 0x80) {
    valid = true;
    return 1;
  }
  std::size_t len;
  std::uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    if (b0 == 0xE0) lo = 0xA0;  // overlong
    if (b0 == 0xED) hi = 0x9F;  // surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    if (b0 == 0xF0) lo = 0x90;  // overlong
    if (b0 == 0xF4) hi = 0x8F;  // above U+10FFFF
  } else {
    return 1;  // continuation byte, C0, C1, F5..FF: never a lead
  }
  std::size_t i = 1;
  for (; i < len && i < left; ++i) {
    const std::uint8_t min = i == 1 ? lo : 0x80;
    const std::uint8_t max = i == 1 ? hi : 0xBF;
    if (p[i] < min || p[i] > max) return i;
  }
  valid = i == len;
  return i;
}

std::atomic<unsigned> g_tempCounter{0};

}  // namespace

std::string DecodeUtf8Text(const std::uint8_t* data, std::size_t size) {
  std::size_t start = 0;
  if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) start = 3;
  std::string out;
  out.reserve(size - start);
  std::size_t i = start;
  while (i < size) {
    bool valid = false;
    const std::size_t len = ReadSequence(data + i, size - i, valid);
    if (valid) {
      out.append(reinterpret_cast<const char*>(data + i), len);
    } else {
      AppendReplacement(out);
    }
    i += len;
  }
  return out;
}

const std::vector<std::uint8_t>& DownloadHandler::data() const {
  static const std::vector<std::uint8_t> kEmpty;
  return kEmpty;
}

std::string DownloadHandler::text() const { return {}; }

std::string DownloadHandlerBuffer::text() const { return DecodeUtf8Text(data_.data(), data_.size()); }

bool DownloadHandlerBuffer::Receive(const std::uint8_t* bytes, std::size_t size) {
  data_.insert(data_.end(), bytes, bytes + size);
  return true;
}

void DownloadHandlerBuffer::Drop() { std::vector<std::uint8_t>().swap(data_); }

DownloadHandlerFile::DownloadHandlerFile(std::string path) : path_(std::move(path)) {}

DownloadHandlerFile::~DownloadHandlerFile() { Discard(); }

bool DownloadHandlerFile::Prepare(std::string& error) {
  if (path_.empty()) {
    error = "no target path";
    return false;
  }
  namespace fs = std::filesystem;
  const fs::path target(path_);
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // Same folder as the target, so the final rename never crosses file systems.
  tempPath_ = path_ + "." + std::to_string(++g_tempCounter) + ".download";
  file_ = std::fopen(tempPath_.c_str(), "wb");
  if (!file_) {
    error = "cannot create " + tempPath_ + ": " + std::strerror(errno);
    tempPath_.clear();
    return false;
  }
  return true;
}

bool DownloadHandlerFile::Receive(const std::uint8_t* bytes, std::size_t size) {
  if (!file_ || writeFailed_) return false;
  if (std::fwrite(bytes, 1, size, file_) != size) {
    writeFailed_ = true;
    return false;
  }
  return true;
}

bool DownloadHandlerFile::Finish(bool success, std::string& error) {
  done_ = true;
  if (!file_) return !success;  // nothing was prepared: cannot have succeeded
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!success) {
    Discard();
    return true;
  }
  if (!closed || writeFailed_) {
    error = "cannot write " + tempPath_;
    Discard();
    return false;
  }
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::rename(tempPath_, path_, ec);
  if (ec) {
    // Some file systems refuse to rename over an existing file.
    std::error_code removeEc;
    fs::remove(path_, removeEc);
    ec.clear();
    fs::rename(tempPath_, path_, ec);
  }
  if (ec) {
    error = "cannot move the download to " + path_ + ": " + ec.message();
    Discard();
    return false;
  }
  tempPath_.clear();
  return true;
}

void DownloadHandlerFile::Discard() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!tempPath_.empty()) {
    std::error_code ec;
    std::filesystem::remove(tempPath_, ec);
    tempPath_.clear();
  }
}

}  // namespace engine
