/*
 * Maps an address and a hash to one file on disk, and checks a bundle both when it goes in and
 * when it comes out. IsCached, Store, Load and Remove agree on the file because each takes its
 * path from PathOf. No index is held in memory: the object keeps just root_ and asks the disk on
 * each call.
 */
#include "engine/bundle/BundleCache.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/bundle/BundleBytes.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"

namespace engine {
namespace {

namespace fmt = bundleformat;

// The header's declared size and hash, read without loading the whole file.
bool HeaderMatches(const std::string& path, const Hash128& hash) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size < fmt::kHeaderBytes || size > fmt::kMaxBundleBytes) return false;
  std::ifstream in(path, std::ios::binary);
  std::uint8_t header[fmt::kHeaderBytes];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  if (std::memcmp(header, fmt::kMagic, sizeof fmt::kMagic) != 0) return false;
  const std::uint64_t manifestBytes = bundlebytes::GetLE(header + 16, 8);
  const std::uint64_t payloadBytes = bundlebytes::GetLE(header + 24, 8);
  // Both lengths come from the file, so each is capped before they are added. Without this, 2^64 -
  // 8 and 8 would wrap to 0, and a file holding just a header would match.
  if (manifestBytes > fmt::kMaxBundleBytes || payloadBytes > fmt::kMaxBundleBytes) return false;
  if (fmt::kHeaderBytes + manifestBytes + payloadBytes != size) return false;
  return std::memcmp(header + 32, hash.bytes().data(), hash.bytes().size()) == 0;
}

}  // namespace

BundleCache::BundleCache(std::string root)
    : root_(root.empty() ? Path::Combine(Paths::persistentDataPath(), kFolderName) : std::move(root)) {}

std::string BundleCache::FolderOf(std::string_view address) const {
  // Addresses count as exact text: two that differ by one character, say in a query string, get
  // separate folders.
  return Path::Combine(root_, Hash128::Of(address).ToString());
}

std::string BundleCache::PathOf(std::string_view address, const Hash128& hash) const {
  return Path::Combine(FolderOf(address), hash.ToString() + std::string(kExtension));
}

bool BundleCache::IsCached(std::string_view address, const Hash128& hash) const {
  if (!hash.isValid()) return false;
  const std::string path = PathOf(address, hash);
  if (!File::Exists(path)) return false;
  if (HeaderMatches(path, hash)) return true;
  Log::Warning("Dropping a damaged cached bundle: " + path);
  File::Delete(path);
  return false;
}

bool BundleCache::Store(std::string_view address, const Hash128& hash, std::span<const std::uint8_t> bytes) {
  if (!hash.isValid()) {
    Log::Warning("Not caching a bundle without a hash: " + std::string(address));
    return false;
  }
  // Open works on its own copy of the bytes, and the bundle it makes is dropped on return; the
  // caller's span is what gets written.
  BundleLoadResult check = AssetBundle::Open(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), hash);
  if (!check) {
    Log::Warning("Not caching the bundle of " + std::string(address) + ": " + check.message);
    return false;
  }
  const std::string folder = FolderOf(address);
  if (!Directory::CreateDirectory(folder)) return false;
  const std::string path = PathOf(address, hash);
  if (!File::WriteAllBytes(path, bytes)) return false;
  // Older versions of this address are never asked for again.
  for (const std::string& other : Directory::GetFiles(folder)) {
    // Runs after the write succeeded, so a failed write leaves the earlier version in place. The
    // path test spares the new file, and files with another extension stay.
    if (other != path && Path::GetExtension(other) == kExtension) File::Delete(other);
  }
  return true;
}

BundleLoadResult BundleCache::Load(std::string_view address, const Hash128& hash) {
  BundleLoadResult r;
  if (!hash.isValid() || !File::Exists(PathOf(address, hash))) {
    r.error = BundleError::ReadFailed;
    r.message = "no cached bundle of " + std::string(address) + " with hash " + hash.ToString();
    return r;
  }
  const std::string path = PathOf(address, hash);
  r = AssetBundle::OpenFile(path, hash);
  // A read error says nothing about the contents, so the file is kept; the other errors mean that
  // this copy cannot serve this hash.
  if (!r && r.error != BundleError::ReadFailed) {
    Log::Warning("Dropping a damaged cached bundle: " + r.message);
    File::Delete(path);
  }
  return r;
}

bool BundleCache::Remove(std::string_view address, const Hash128& hash) { return File::Delete(PathOf(address, hash)); }

bool BundleCache::Clear() {
  if (!Directory::Exists(root_)) return true;
  return Directory::Delete(root_, true);
}

}  // namespace engine
