#pragma once
// Downloaded content bundles kept on disk, keyed by the address they came from
// and their 128-bit content hash:
// a request for an address with a hash that is cached needs no network.
//
// Layout: <root>/<address key>/<hash>.bundle, where the address key is the
// Hash128 of the address text and <hash> the bundle's hash, both as 32 hex
// digits. Addresses and hashes come from the network and remote
// configuration; since only their hex digests ever become path segments,
// nothing they contain can name a file outside the root.
//
// A bundle is stored only when it reads as a sound bundle of exactly the hash
// it is stored under; it goes to a temporary file that is flushed and renamed
// over the target (File::WriteAllBytes), so a kill leaves the old copy or the
// new one, never a part. A write that fails is reported as a failure and
// leaves nothing that counts as cached. Storing a version removes the other
// versions of the same address: nothing asks for an old version again.
//
// Before use a copy is checked: IsCached compares the file's size and header
// with its name (cheap, no hashing); Load reads it in full and recomputes its
// hash. A copy that fails either check is deleted.
//
// Main thread or any one thread at a time; no locking of its own.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/Hash128.h"

namespace engine {

class BundleCache {
 public:
  static constexpr std::string_view kFolderName = "BundleCache";
  static constexpr std::string_view kExtension = ".bundle";

  // Root folder; empty: <persistent data folder>/BundleCache, resolved now.
  explicit BundleCache(std::string root = {});

  const std::string& root() const { return root_; }

  // False for an invalid (all-zero) hash, which names no version.
  bool IsCached(std::string_view address, const Hash128& hash) const;
  // Checks bytes and writes them; false (and a warning) when they are not a
  // sound bundle of that hash or the write failed.
  bool Store(std::string_view address, const Hash128& hash, std::span<const std::uint8_t> bytes);
  // The cached bundle, fully checked; ReadFailed when nothing is cached.
  BundleLoadResult Load(std::string_view address, const Hash128& hash);
  // True when no copy of that version is left.
  bool Remove(std::string_view address, const Hash128& hash);
  // Every cached version of every address; true when the root is gone.
  bool Clear();

  // Where a version lives (whether or not it exists).
  std::string PathOf(std::string_view address, const Hash128& hash) const;

 private:
  std::string FolderOf(std::string_view address) const;

  std::string root_;
};

}  // namespace engine
