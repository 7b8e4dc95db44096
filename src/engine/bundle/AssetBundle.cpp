/*
 * Checks a packed content bundle once, in full, and then serves sprites, texts and prefab
 * templates out of its bytes. Open walks header, manifest and payload and builds an AssetBundle
 * only when everything fits, so the later accessors read bodies without checking them again. A
 * lookup turns a name into an entry index, and SpriteAt, TextAt and TemplateAt turn that index
 * into an object, the first two through caches keyed by it. The asynchronous loads run the same
 * code a frame later through a request object. Unload drops the bytes, the tables and the caches
 * together.
 */
#include "engine/bundle/AssetBundle.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/bundle/BundleBytes.h"
#include "engine/bundle/BundleFrameQueue.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/storage/FileSystem.h"

namespace engine {
namespace {

using bundlebytes::GetLE;
namespace fmt = bundleformat;

// The bundle pointer stays unset in a failed result, which is why LoadFromMemory and LoadFromFile
// can return r.bundle without a branch.
BundleLoadResult Fail(BundleError error, std::string message) {
  BundleLoadResult r;
  r.error = error;
  r.message = std::move(message);
  return r;
}

// "ui/icons/star" gives "star"; a name without a slash comes back whole.
std::string LastSegment(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

struct SpriteInfo {
  float values[7];  // pixels per unit, pivot x, pivot y, border left, bottom, right, top
};

// Reads seven 4-byte values, 28 bytes from p, and takes their bits as floats. There is no length
// check here: Open compares the body size with kSpriteInfoBytes before the first call.
SpriteInfo ReadSpriteInfo(const std::uint8_t* p) {
  SpriteInfo info{};
  for (int i = 0; i < 7; ++i) info.values[i] = std::bit_cast<float>(static_cast<std::uint32_t>(GetLE(p + 4 * i, 4)));
  return info;
}

// The pivot may be any finite pair, also outside the sprite. Pixels per unit must be above zero
// and within the limit, and borders may be zero but not negative.
bool SpriteInfoIsSound(const SpriteInfo& info) {
  for (float v : info.values)
    if (!std::isfinite(v)) return false;
  if (!(info.values[0] > 0.0f && info.values[0] <= fmt::kMaxPixelsPerUnit)) return false;
  for (int i = 3; i < 7; ++i)
    if (info.values[i] < 0.0f) return false;
  return true;
}

}  // namespace

const char* ToString(BundleError error) {
  switch (error) {
    case BundleError::None:
      return "None";
    case BundleError::ReadFailed:
      return "ReadFailed";
    case BundleError::TooLarge:
      return "TooLarge";
    case BundleError::Truncated:
      return "Truncated";
    case BundleError::BadMagic:
      return "BadMagic";
    case BundleError::UnsupportedVersion:
      return "UnsupportedVersion";
    case BundleError::Corrupt:
      return "Corrupt";
    case BundleError::HashMismatch:
      return "HashMismatch";
  }
  // Reached only by a value that is none of the enumerators.
  return "Unknown";
}

void AssetBundleRequest::Finish(std::vector<BundleAsset> assets) {
  // Stored before Complete, so whatever reacts to the completion already finds the assets.
  assets_ = std::move(assets);
  Complete();
}

// entries and offsets run in parallel: offsets[i] is where the body of entries[i] starts, counted
// from the first byte of the bundle, not of the payload.
AssetBundle::AssetBundle(PrivateKey, std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                         std::vector<BundleEntryInfo> entries, std::vector<std::uint64_t> offsets, Hash128 hash)
    : bytes_(std::move(bytes)), entries_(std::move(entries)), offsets_(std::move(offsets)), hash_(hash) {}

// The order of the checks decides which error is reported, and each one makes the reads after it
// legal: total size, magic, header length, format, declared sizes, entries, content hash, and last
// the hash the caller expects.
BundleLoadResult AssetBundle::Open(std::vector<std::uint8_t> bytes, const Hash128& expected) {
  const std::uint64_t size = bytes.size();
  if (size > fmt::kMaxBundleBytes) {
    return Fail(BundleError::TooLarge, "bundle of " + std::to_string(size) + " bytes is above the limit of " +
                                           std::to_string(fmt::kMaxBundleBytes));
  }
  // Only as many magic bytes as the input has are compared. A file cut off inside a correct magic
  // therefore goes on to be reported as Truncated, while an empty one counts as BadMagic.
  const std::size_t magicSeen = std::min<std::size_t>(bytes.size(), sizeof fmt::kMagic);
  if (magicSeen == 0 || std::memcmp(bytes.data(), fmt::kMagic, magicSeen) != 0) {
    return Fail(BundleError::BadMagic, "not a content bundle");
  }
  if (size < fmt::kHeaderBytes) return Fail(BundleError::Truncated, "bundle header is cut short");
  const std::uint8_t* p = bytes.data();
  const auto version = static_cast<std::uint16_t>(GetLE(p + 8, 2));
  const auto flags = static_cast<std::uint16_t>(GetLE(p + 10, 2));
  if (version != fmt::kFormatVersion || flags != 0) {
    return Fail(BundleError::UnsupportedVersion,
                "bundle format " + std::to_string(version) + " (flags " + std::to_string(flags) +
                    ") is not supported; this build reads format " + std::to_string(fmt::kFormatVersion));
  }
  const auto entryCount = static_cast<std::uint32_t>(GetLE(p + 12, 4));
  const std::uint64_t manifestBytes = GetLE(p + 16, 8);
  const std::uint64_t payloadBytes = GetLE(p + 24, 8);
  std::array<std::uint8_t, 16> headerHash{};
  std::memcpy(headerHash.data(), p + 32, headerHash.size());
  const Hash128 hash(headerHash);

  // Each size is capped before they are added, so the sum cannot wrap.
  if (entryCount > fmt::kMaxEntries || manifestBytes > fmt::kMaxBundleBytes || payloadBytes > fmt::kMaxBundleBytes) {
    return Fail(BundleError::Corrupt, "bundle header declares impossible sizes");
  }
  // The three parts must fill the input exactly: too few bytes mean a cut-off file, too many mean
  // a corrupt one.
  const std::uint64_t declared = fmt::kHeaderBytes + manifestBytes + payloadBytes;
  if (declared > size) {
    return Fail(BundleError::Truncated,
                "bundle is cut short: " + std::to_string(size) + " of " + std::to_string(declared) + " bytes");
  }
  if (declared < size) return Fail(BundleError::Corrupt, "bundle has bytes after its end");
  // Ties the entry count to bytes that are really there before the reserves below allocate for it.
  if (static_cast<std::uint64_t>(entryCount) * fmt::kEntryFixedBytes > manifestBytes) {
    return Fail(BundleError::Corrupt, "bundle manifest is too small for its entries");
  }

  const std::uint8_t* manifest = p + fmt::kHeaderBytes;
  const std::uint64_t payloadStart = fmt::kHeaderBytes + manifestBytes;
  std::vector<BundleEntryInfo> entries;
  std::vector<std::uint64_t> offsets;
  entries.reserve(entryCount);
  offsets.reserve(entryCount);
  // The views point into bytes, which must not be moved or changed until the loop is done. The key
  // includes the kind, so a sprite and a text may share a name.
  std::set<std::pair<std::string_view, BundleEntryKind>> seen;
  // pos never passes manifestBytes, because both the fixed part and the name are checked before
  // pos moves over them. The subtractions manifestBytes - pos therefore cannot wrap.
  std::uint64_t pos = 0;
  // End of the previous body. With bodies of 10 and 5 bytes the offsets must be 0 and 10, and the
  // payload exactly 15 bytes. As nextOffset stays within payloadBytes, an offset equal to it makes
  // payloadBytes - offset safe from wrapping.
  std::uint64_t nextOffset = 0;
  for (std::uint32_t i = 0; i < entryCount; ++i) {
    const std::string where = "bundle entry " + std::to_string(i);
    if (manifestBytes - pos < fmt::kEntryFixedBytes) return Fail(BundleError::Corrupt, where + " is cut short");
    const std::uint8_t* e = manifest + pos;
    // Fixed part of an entry: kind in byte 0, a byte that must be zero, name length at 2, body
    // offset at 4, body size at 12; the name follows it. The kind is tested as a range, so Sprite
    // and Template have to remain the lowest and highest values, with no gaps between them.
    const std::uint8_t kindByte = e[0];
    if (kindByte < static_cast<std::uint8_t>(BundleEntryKind::Sprite) ||
        kindByte > static_cast<std::uint8_t>(BundleEntryKind::Template) || e[1] != 0) {
      return Fail(BundleError::Corrupt, where + " has an unknown kind");
    }
    const auto kind = static_cast<BundleEntryKind>(kindByte);
    const auto nameLength = static_cast<std::size_t>(GetLE(e + 2, 2));
    const std::uint64_t offset = GetLE(e + 4, 8);
    const std::uint64_t bodySize = GetLE(e + 12, 8);
    pos += fmt::kEntryFixedBytes;
    if (nameLength > manifestBytes - pos) return Fail(BundleError::Corrupt, where + " has a name past the manifest");
    const std::string_view name(reinterpret_cast<const char*>(manifest + pos), nameLength);
    pos += nameLength;
    if (!fmt::IsValidEntryName(name)) return Fail(BundleError::Corrupt, where + " has an invalid name");
    if (!seen.emplace(name, kind).second) {
      return Fail(BundleError::Corrupt, where + " repeats the " + ToString(kind) + " \"" + std::string(name) + "\"");
    }
    // Bodies lie back to back in manifest order, so every payload byte
    // belongs to exactly one entry.
    if (offset != nextOffset || bodySize > payloadBytes - offset) {
      return Fail(BundleError::Corrupt, where + " lies outside the payload");
    }
    nextOffset = offset + bodySize;
    const std::uint8_t* body = p + payloadStart + offset;
    if (kind == BundleEntryKind::Sprite) {
      // Only the settings are checked here. Whether the rest of the body is a PNG shows when
      // SpriteAt first reads it.
      if (bodySize < fmt::kSpriteInfoBytes || !SpriteInfoIsSound(ReadSpriteInfo(body))) {
        return Fail(BundleError::Corrupt, where + " has bad sprite settings");
      }
    } else if (kind == BundleEntryKind::Template) {
      // The whole body of a template is the name of a prefab. Whether that prefab is registered is
      // not known here and is asked at load time.
      const std::string_view prefab(reinterpret_cast<const char*>(body), static_cast<std::size_t>(bodySize));
      if (!fmt::IsValidEntryName(prefab)) return Fail(BundleError::Corrupt, where + " names no valid prefab");
    }
    entries.push_back({std::string(name), kind, bodySize});
    offsets.push_back(payloadStart + offset);
  }
  // Catches manifest bytes left over after the last entry and payload bytes that no entry claims.
  if (pos != manifestBytes || nextOffset != payloadBytes) {
    return Fail(BundleError::Corrupt, "bundle manifest and payload sizes do not add up");
  }
  // The hash covers manifest and payload but not the header, which holds the hash itself.
  const Hash128 actual = Hash128::Of(std::span<const std::uint8_t>(p + fmt::kHeaderBytes, size - fmt::kHeaderBytes));
  if (actual != hash) return Fail(BundleError::Corrupt, "bundle content does not match its hash");
  // Compared only after the content has matched its own hash, so HashMismatch means an intact
  // bundle of another version. An invalid expected hash accepts every version.
  if (expected.isValid() && expected != hash) {
    return Fail(BundleError::HashMismatch,
                "bundle is version " + hash.ToString() + ", not the expected " + expected.ToString());
  }

  BundleLoadResult result;
  // Moving bytes ends the use of p, manifest and the name views. The entries own copies of their
  // names and the offsets are plain numbers, so both remain valid.
  result.bundle =
      std::make_shared<AssetBundle>(PrivateKey{}, std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)),
                                    std::move(entries), std::move(offsets), hash);
  return result;
}

BundleLoadResult AssetBundle::OpenFile(std::string_view path, const Hash128& expected) {
  const std::string file(path);
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) return Fail(BundleError::ReadFailed, "cannot read bundle file " + file + ": " + ec.message());
  // Checked before reading, so an oversized file is never pulled into memory.
  if (size > fmt::kMaxBundleBytes) {
    return Fail(BundleError::TooLarge, "bundle file " + file + " of " + std::to_string(size) +
                                           " bytes is above the limit of " + std::to_string(fmt::kMaxBundleBytes));
  }
  std::optional<std::vector<std::uint8_t>> bytes = File::TryReadAllBytes(file);
  if (!bytes) return Fail(BundleError::ReadFailed, "cannot read bundle file " + file);
  // Open measures the size again on the bytes actually read, which covers a file that changed
  // after the size query.
  BundleLoadResult r = Open(std::move(*bytes), expected);
  // Open sees only bytes, so the file name is put in front of its message here.
  if (!r) r.message = file + ": " + r.message;
  return r;
}

AssetBundlePtr AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes) {
  BundleLoadResult r = Open(std::move(bytes));
  if (!r) Log::Warning("Failed to load content bundle: " + r.message);
  return r.bundle;
}

AssetBundlePtr AssetBundle::LoadFromFile(std::string_view path) {
  BundleLoadResult r = OpenFile(path);
  if (!r) Log::Warning("Failed to load content bundle: " + r.message);
  return r.bundle;
}

// Names come in manifest order. One that occurs under several kinds is listed once, at its first
// place.
std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  std::set<std::string_view> seen;
  for (const BundleEntryInfo& e : entries_)
    if (seen.insert(e.name).second) names.push_back(e.name);
  return names;
}

// Compares full names only: for an entry "ui/star", "star" is not contained, although Find would
// accept it.
bool AssetBundle::Contains(std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const BundleEntryInfo& e) { return e.name == name; });
}

// An exact name anywhere wins over a last segment: with "ui/star" before "star", asking for "star"
// gives the second entry. Among equals the first in the manifest wins. A request for Text also
// accepts Data entries.
std::optional<std::size_t> AssetBundle::Find(std::string_view name, BundleEntryKind kind) const {
  auto matches = [kind](const BundleEntryInfo& e) {
    return e.kind == kind || (kind == BundleEntryKind::Text && e.kind == BundleEntryKind::Data);
  };
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (matches(entries_[i]) && entries_[i].name == name) return i;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (matches(entries_[i]) && LastSegment(entries_[i].name) == name) return i;
  return std::nullopt;
}

// A view into the shared bytes, without checks: the bundle must still be loaded and the index must
// come from entries_. It must not be kept beyond the bytes.
std::span<const std::uint8_t> AssetBundle::Body(std::size_t index) const {
  return std::span<const std::uint8_t>(bytes_->data() + offsets_[index],
                                       static_cast<std::size_t>(entries_[index].size));
}

// Keyed by index, so the full name and the short name give the same Sprite object.
SpritePtr AssetBundle::SpriteAt(std::size_t index) {
  if (auto it = sprites_.find(index); it != sprites_.end()) return it->second;
  if (broken_.count(index)) return nullptr;
  const std::span<const std::uint8_t> body = Body(index);
  const SpriteInfo info = ReadSpriteInfo(body.data());
  const std::span<const std::uint8_t> png = body.subspan(fmt::kSpriteInfoBytes);
  int width = 0, height = 0;
  if (!Image::ReadPngSize(png, width, height)) {
    Log::Warning("Bundle sprite \"" + entries_[index].name + "\" is not a readable PNG");
    // Remembered so that later loads return null at once instead of parsing again and repeating
    // the warning.
    broken_.insert(index);
    return nullptr;
  }
  // The pixels are decoded when the sprite is first drawn, from the bundle's
  // bytes, which the sprite keeps until then (also past an Unload).
  auto decode = [bytes = bytes_, offset = static_cast<std::size_t>(png.data() - bytes_->data()), size = png.size(),
                 name = entries_[index].name]() -> ImagePtr {
    auto image = std::make_shared<Image>();
    // A PNG with a readable size but bad pixels fails only here, after the sprite was handed out;
    // the entry is not added to broken_.
    if (Image::DecodePng(std::span<const std::uint8_t>(bytes->data() + offset, size), *image)) return image;
    Log::Warning("Bundle sprite \"" + name + "\" is not a readable PNG");
    return nullptr;
  };
  auto sprite = std::make_shared<Sprite>(LastSegment(entries_[index].name), width, height, std::move(decode),
                                         info.values[0], Vector2{info.values[1], info.values[2]});
  sprite->set_border({info.values[3], info.values[4], info.values[5], info.values[6]});
  sprites_[index] = sprite;
  return sprite;
}

std::shared_ptr<TextAsset> AssetBundle::TextAt(std::size_t index) {
  if (auto it = texts_.find(index); it != texts_.end()) return it->second;
  const std::span<const std::uint8_t> body = Body(index);
  // The text gets its own copy of the bytes, so it does not depend on the bundle after an Unload.
  auto text = std::make_shared<TextAsset>(LastSegment(entries_[index].name),
                                          std::vector<std::uint8_t>(body.begin(), body.end()));
  texts_[index] = text;
  return text;
}

// Not cached: each call asks the current engine for the prefab, so the answer follows what is
// registered now. Null as well when no engine is current.
GameObject* AssetBundle::TemplateAt(std::size_t index) {
  const std::span<const std::uint8_t> body = Body(index);
  const std::string prefab(body.begin(), body.end());
  Engine* engine = Engine::TryCurrent();
  GameObject* t = engine ? engine->PrefabTemplate(prefab) : nullptr;
  if (!t) {
    Log::Warning("Bundle template \"" + entries_[index].name + "\" names the prefab \"" + prefab +
                 "\", which is not registered");
  }
  return t;
}

SpritePtr AssetBundle::LoadSprite(std::string_view name) {
  if (!isLoaded()) return nullptr;
  auto index = Find(name, BundleEntryKind::Sprite);
  return index ? SpriteAt(*index) : nullptr;
}

std::shared_ptr<TextAsset> AssetBundle::LoadTextAsset(std::string_view name) {
  if (!isLoaded()) return nullptr;
  auto index = Find(name, BundleEntryKind::Text);
  return index ? TextAt(*index) : nullptr;
}

GameObject* AssetBundle::LoadTemplate(std::string_view name) {
  if (!isLoaded()) return nullptr;
  auto index = Find(name, BundleEntryKind::Template);
  return index ? TemplateAt(*index) : nullptr;
}

// The kind must match exactly here: asking for Text leaves out Data entries, unlike Find. Entries
// that cannot be loaded are skipped, so the result may be shorter than the manifest.
std::vector<BundleAsset> AssetBundle::LoadAllMatching(std::optional<BundleEntryKind> kind) {
  std::vector<BundleAsset> out;
  if (!isLoaded()) return out;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const BundleEntryInfo& e = entries_[i];
    if (kind && e.kind != *kind) continue;
    BundleAsset a;
    a.name = LastSegment(e.name);
    a.path = e.name;
    a.kind = e.kind;
    switch (e.kind) {
      case BundleEntryKind::Sprite:
        a.sprite = SpriteAt(i);
        // Inside the switch, continue goes on to the next entry of the loop, while break only
        // leaves the switch and lets the asset be added.
        if (!a.sprite) continue;
        break;
      case BundleEntryKind::Text:
      case BundleEntryKind::Data:
        a.text = TextAt(i);
        break;
      case BundleEntryKind::Template: {
        GameObject* t = TemplateAt(i);
        if (!t) continue;
        a.prefab = Ref<GameObject>(t);
        break;
      }
    }
    out.push_back(std::move(a));
  }
  return out;
}

std::vector<BundleAsset> AssetBundle::LoadAllAssets() { return LoadAllMatching(std::nullopt); }
std::vector<BundleAsset> AssetBundle::LoadAllAssets(BundleEntryKind kind) { return LoadAllMatching(kind); }

std::shared_ptr<AssetBundleRequest> AssetBundle::Request(std::optional<BundleEntryKind> kind) {
  // The queued callback holds the request strongly and the bundle weakly: the caller may drop the
  // request, and a pending one does not keep the bundle alive.
  auto request = std::make_shared<AssetBundleRequest>();
  std::weak_ptr<AssetBundle> weak = weak_from_this();
  // Decoded when the request completes, not now: a bundle unloaded in the
  // meantime hands out nothing.
  bundledetail::RunNextFrame([request, weak, kind] {
    auto self = weak.lock();
    // The request finishes in every case, with an empty list when the bundle is gone, so nobody
    // waits on it forever.
    request->Finish(self ? self->LoadAllMatching(kind) : std::vector<BundleAsset>{});
  });
  return request;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync() { return Request(std::nullopt); }
std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync(BundleEntryKind kind) { return Request(kind); }

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  // Once set, the flag stays set: a later Unload(false) does not take it back.
  unloadedWithObjects_ = unloadedWithObjects_ || unloadAllLoadedObjects;
  // Gives up only this bundle's share of the bytes. Clearing the caches likewise drops only its
  // own references, so sprites and texts held elsewhere live on.
  bytes_.reset();
  entries_.clear();
  offsets_.clear();
  sprites_.clear();
  texts_.clear();
  broken_.clear();
}

}  // namespace engine
