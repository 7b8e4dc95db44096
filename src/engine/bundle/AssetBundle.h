#pragma once
// A loaded content bundle (the file format is in BundleFormat.h), to be used
// this way: load it from bytes or a file, list
// its names, take one asset by name and type, load all of them (or all of one
// kind) over a frame, unload it.
//
// Reading is strict: every length is checked against the file and the caps,
// the content hash is recomputed, and anything that does not add up is refused
// with an error result; bad data never crashes and never yields half a bundle.
//
// Assets:
//   Sprite    engine::Sprite named after the entry's last segment, decoded
//             from its PNG on first use
//   Text/Data engine::TextAsset (bytes, and text as UTF-8)
//   Template  the registered prefab template the entry names (Engine::
//             PrefabTemplate), for Instantiate
// The same entry always gives the same object while the bundle is loaded.
//
// Unload(unloadAllLoadedObjects): the bundle lets go of its bytes and of every
// object it decoded, and serves nothing afterwards. Objects are shared, so an
// object a caller still holds stays valid in both forms; nothing here can be freed while in
// use: its memory goes when the last holder lets go. The flag is kept so the
// callers read as the game wrote them, and is reported by unloadedWithObjects().
//
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/bundle/BundleFormat.h"
#include "engine/bundle/Hash128.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Resources.h"

namespace engine {

enum class BundleError {
  None = 0,
  ReadFailed,          // the file could not be read (missing, unreadable)
  TooLarge,            // above bundleformat::kMaxBundleBytes
  Truncated,           // shorter than its header says
  BadMagic,            // not a bundle at all
  UnsupportedVersion,  // a bundle of another format version, or with unknown flags
  Corrupt,             // lengths, names or content hash do not add up
  HashMismatch,        // a sound bundle, but not the version that was asked for
};
const char* ToString(BundleError error);

struct BundleEntryInfo {
  std::string name;  // the full entry name, "signs/Board"
  BundleEntryKind kind = BundleEntryKind::Data;
  std::uint64_t size = 0;  // bytes of the entry's body in the file
};

// One asset as LoadAllAssets hands it out: exactly one of the three is set.
struct BundleAsset {
  std::string name;  // the object's name: the entry name's last segment
  std::string path;  // the full entry name
  BundleEntryKind kind = BundleEntryKind::Data;
  SpritePtr sprite;
  std::shared_ptr<TextAsset> text;  // Text and Data entries
  Ref<GameObject> prefab;           // Template entries
};

class AssetBundle;
using AssetBundlePtr = std::shared_ptr<AssetBundle>;

struct BundleLoadResult {
  AssetBundlePtr bundle;  // null unless error is None
  BundleError error = BundleError::None;
  std::string message;  // empty on success
  explicit operator bool() const { return bundle != nullptr; }
};

// All assets of a bundle, completed early in a later frame.
class AssetBundleRequest : public AsyncOperation {
 public:
  // Empty until done, and when the bundle was unloaded before it completed.
  const std::vector<BundleAsset>& allAssets() const { return assets_; }
  // The first asset, or null when there is none.
  const BundleAsset* asset() const { return assets_.empty() ? nullptr : &assets_.front(); }

  // For the loader.
  void Finish(std::vector<BundleAsset> assets);

 private:
  std::vector<BundleAsset> assets_;
};

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
  struct PrivateKey {
    explicit PrivateKey() = default;
  };

 public:
  // With an expected hash the bundle must also be that version (HashMismatch
  // otherwise); a zero hash checks nothing beyond the bundle's own integrity.
  static BundleLoadResult Open(std::vector<std::uint8_t> bytes, const Hash128& expected = {});
  static BundleLoadResult OpenFile(std::string_view path, const Hash128& expected = {});
  // On failure: null, and a warning with the reason.
  static AssetBundlePtr LoadFromMemory(std::vector<std::uint8_t> bytes);
  static AssetBundlePtr LoadFromFile(std::string_view path);

  AssetBundle(PrivateKey, std::shared_ptr<const std::vector<std::uint8_t>> bytes, std::vector<BundleEntryInfo> entries,
              std::vector<std::uint64_t> offsets, Hash128 hash);
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // The content hash; the version key the cache and manifests use.
  const Hash128& hash() const { return hash_; }
  bool isLoaded() const { return static_cast<bool>(bytes_); }
  bool unloadedWithObjects() const { return unloadedWithObjects_; }

  // In file order; empty after Unload.
  const std::vector<BundleEntryInfo>& entries() const { return entries_; }
  // Entry names in file order, each once.
  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(std::string_view name) const;

  // One asset by name and type. The name is the full entry name or, failing
  // that, its last segment (the first entry of that kind in file order whose
  // last segment matches). Null when there is none of that kind, when it does
  // not decode (a warning says why), and after Unload.
  SpritePtr LoadSprite(std::string_view name);
  // Text and Data entries.
  std::shared_ptr<TextAsset> LoadTextAsset(std::string_view name);
  // The registered prefab template a Template entry names; null when the
  // program registered none of that name.
  GameObject* LoadTemplate(std::string_view name);
  template <class T>
  auto LoadAsset(std::string_view name) {
    if constexpr (std::is_same_v<T, Sprite>) {
      return LoadSprite(name);
    } else if constexpr (std::is_same_v<T, TextAsset>) {
      return LoadTextAsset(name);
    } else {
      static_assert(std::is_same_v<T, GameObject>, "a bundle holds sprites, text assets and templates");
      return LoadTemplate(name);
    }
  }

  // Every asset (or every asset of one kind), in file order; entries that do
  // not decode are left out with a warning.
  std::vector<BundleAsset> LoadAllAssets();
  std::vector<BundleAsset> LoadAllAssets(BundleEntryKind kind);
  // The same, completed early in a later frame of the current engine (at once
  // without an engine), so a routine can `co_yield` it.
  std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync();
  std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync(BundleEntryKind kind);

  void Unload(bool unloadAllLoadedObjects);

 private:
  std::optional<std::size_t> Find(std::string_view name, BundleEntryKind kind) const;
  std::span<const std::uint8_t> Body(std::size_t index) const;
  SpritePtr SpriteAt(std::size_t index);
  std::shared_ptr<TextAsset> TextAt(std::size_t index);
  GameObject* TemplateAt(std::size_t index);
  std::vector<BundleAsset> LoadAllMatching(std::optional<BundleEntryKind> kind);
  std::shared_ptr<AssetBundleRequest> Request(std::optional<BundleEntryKind> kind);

  std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
  std::vector<BundleEntryInfo> entries_;
  std::vector<std::uint64_t> offsets_;  // of each body in bytes_
  Hash128 hash_;
  bool unloadedWithObjects_ = false;
  std::map<std::size_t, SpritePtr> sprites_;
  std::map<std::size_t, std::shared_ptr<TextAsset>> texts_;
  // Bodies that failed to decode, so a bad sprite warns once, not every frame.
  std::set<std::size_t> broken_;
};

}  // namespace engine
