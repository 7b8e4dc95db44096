#pragma once
// The content-bundle file: our own data-only archive, written by the bundle
// builder (tools/bundle_builder) and read by AssetBundle.
//
// Layout, all integers little-endian:
//
//   header, 48 bytes
//     0  magic          8 bytes "TRVBUNDL"
//     8  formatVersion  u16, kFormatVersion
//    10  flags          u16, 0 (no flags defined; others are refused)
//    12  entryCount     u32
//    16  manifestBytes  u64  size of the manifest that follows the header
//    24  payloadBytes   u64  size of the payload that follows the manifest
//    32  contentHash    16 bytes, Hash128 of manifest and payload together
//   manifest: entryCount records, each
//     kind u8, reserved u8 (0), nameLength u16, offset u64, size u64, name
//   payload: the entries' bytes back to back, in manifest order
//
// The file is exactly header + manifest + payload: trailing bytes, gaps or
// overlaps between entries are corruption. Entry names are "/"-separated paths
// below the packed folder without extension ("Island_1", "signs/Board"); an
// object loaded from an entry is named after the last segment. A name may be
// used once per kind.
//
// Entry bodies by kind:
//   Sprite    kSpriteInfoBytes of sprite settings (float32 pixels per unit,
//             pivot x, pivot y, border left, bottom, right, top), then a PNG
//   Text      UTF-8 text (a byte-order mark is honoured when read)
//   Data      raw bytes
//   Template  the name of a prefab the program registers (code never travels
//             in a bundle; a bundle names which registered template to use)

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundle/Hash128.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

// Numeric values are stored in files; never renumber.
enum class BundleEntryKind : std::uint8_t { Sprite = 1, Text = 2, Data = 3, Template = 4 };
const char* ToString(BundleEntryKind kind);

namespace bundleformat {

inline constexpr char kMagic[8] = {'T', 'R', 'V', 'B', 'U', 'N', 'D', 'L'};
inline constexpr std::uint16_t kFormatVersion = 1;
inline constexpr std::size_t kHeaderBytes = 48;
inline constexpr std::size_t kEntryFixedBytes = 20;
inline constexpr std::size_t kSpriteInfoBytes = 28;

// Caps on what a reader accepts, so a hostile or damaged file can never make
// it allocate or loop without bound. A street's art is a few megabytes.
inline constexpr std::uint64_t kMaxBundleBytes = 512ull << 20;
inline constexpr std::uint32_t kMaxEntries = 65536;
inline constexpr std::size_t kMaxNameBytes = 512;
// Largest sane pixels-per-unit value; the default is 100.
inline constexpr float kMaxPixelsPerUnit = 100000.0f;

// Whether name is a valid entry name: not empty, at most kMaxNameBytes, no
// leading "/", no "\" or NUL, no empty, "." or ".." segment.
bool IsValidEntryName(std::string_view name);

}  // namespace bundleformat

// How a sprite entry is cut and placed; the defaults are the ones the art is made for.
struct SpriteSettings {
  float pixelsPerUnit = 100.0f;
  Vector2 pivot{0.5f, 0.5f};
  SpriteBorder border{};
};

// Builds a bundle in memory. Entries keep the order they were added in (the
// packer adds them sorted, so the same folder always gives the same bytes).
class BundleWriter {
 public:
  // Each returns false, with the reason in *error when given, for an invalid
  // name, a name already used for that kind, or a bundle that would exceed the
  // reader's caps. Sprite bytes are not decoded here (the packer checks them).
  bool AddSprite(std::string name, std::vector<std::uint8_t> png, const SpriteSettings& settings = {},
                 std::string* error = nullptr);
  bool AddText(std::string name, std::vector<std::uint8_t> text, std::string* error = nullptr);
  bool AddData(std::string name, std::vector<std::uint8_t> data, std::string* error = nullptr);
  bool AddTemplate(std::string name, std::string_view prefabName, std::string* error = nullptr);

  std::size_t entryCount() const { return entries_.size(); }
  // The file's bytes.
  std::vector<std::uint8_t> Build() const;

 private:
  struct Entry {
    std::string name;
    BundleEntryKind kind;
    std::vector<std::uint8_t> body;
  };
  bool Add(std::string name, BundleEntryKind kind, std::vector<std::uint8_t> body, std::string* error);

  std::vector<Entry> entries_;
  std::uint64_t totalBytes_ = bundleformat::kHeaderBytes;
};

}  // namespace engine
