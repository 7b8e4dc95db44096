/*
 * Assembles a bundle file in memory. The typed Add methods turn their input into a body and hand
 * it to Add, which enforces the rules on names, duplicates, entry count and total size. Build
 * repeats none of those checks and relies on them. A refused entry leaves the writer unchanged,
 * and the same entries added in the same order give the same bytes and hash.
 */
#include "engine/bundle/BundleFormat.h"

#include <bit>
#include <cmath>

#include "engine/bundle/BundleBytes.h"

namespace engine {

const char* ToString(BundleEntryKind kind) {
  switch (kind) {
    case BundleEntryKind::Sprite:
      return "Sprite";
    case BundleEntryKind::Text:
      return "Text";
    case BundleEntryKind::Data:
      return "Data";
    case BundleEntryKind::Template:
      return "Template";
  }
  // Reached by a value outside the enum, such as one cast from a raw byte.
  return "Unknown";
}

namespace bundleformat {

bool IsValidEntryName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameBytes || name.front() == '/') return false;
  if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = name.find('/', start);
    const std::string_view segment =
        name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // "signs/Board" yields "signs", then "Board" from position 6, and passes. "signs//Board" and
    // "signs/" each yield an empty segment and are refused; in the second, start equals the
    // length, which substr allows.
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

}  // namespace bundleformat

bool BundleWriter::Add(std::string name, BundleEntryKind kind, std::vector<std::uint8_t> body, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (!bundleformat::IsValidEntryName(name)) return fail("invalid entry name \"" + name.substr(0, 200) + "\"");
  for (const Entry& e : entries_) {
    // Kind is part of the key: a Sprite and a Text may both be called "signs/Board".
    if (e.kind == kind && e.name == name) {
      return fail(std::string(ToString(kind)) + " \"" + name + "\" is already in the bundle");
    }
  }
  if (entries_.size() >= bundleformat::kMaxEntries) return fail("too many entries");
  const std::uint64_t added = bundleformat::kEntryFixedBytes + name.size() + body.size();
  // The body is tested alone first, so a huge size cannot wrap the sum and slip under the cap.
  if (body.size() > bundleformat::kMaxBundleBytes || totalBytes_ + added > bundleformat::kMaxBundleBytes) {
    return fail("the bundle would exceed " + std::to_string(bundleformat::kMaxBundleBytes) + " bytes");
  }
  totalBytes_ += added;
  entries_.push_back({std::move(name), kind, std::move(body)});
  return true;
}

bool BundleWriter::AddSprite(std::string name, std::vector<std::uint8_t> png, const SpriteSettings& settings,
                             std::string* error) {
  // This order is the file's order, because the loop below writes the array as it stands; a reader
  // must take the seven values in the same sequence.
  const float values[] = {settings.pixelsPerUnit, settings.pivot.x,      settings.pivot.y,   settings.border.left,
                          settings.border.bottom, settings.border.right, settings.border.top};
  for (float v : values) {
    if (!std::isfinite(v)) {
      if (error) *error = "sprite \"" + name + "\" has a setting that is not a finite number";
      return false;
    }
  }
  if (!(settings.pixelsPerUnit > 0.0f && settings.pixelsPerUnit <= bundleformat::kMaxPixelsPerUnit)) {
    if (error) *error = "sprite \"" + name + "\" needs pixels per unit above 0";
    return false;
  }
  std::vector<std::uint8_t> body;
  body.reserve(bundleformat::kSpriteInfoBytes + png.size());
  // Stores the exact bits, low byte first: 1.0f is 0x3F800000 and becomes 00 00 80 3F. Seven
  // values put 28 bytes before the PNG.
  for (float v : values) bundlebytes::PutU32(body, std::bit_cast<std::uint32_t>(v));
  body.insert(body.end(), png.begin(), png.end());
  return Add(std::move(name), BundleEntryKind::Sprite, std::move(body), error);
}

bool BundleWriter::AddText(std::string name, std::vector<std::uint8_t> text, std::string* error) {
  return Add(std::move(name), BundleEntryKind::Text, std::move(text), error);
}

bool BundleWriter::AddData(std::string name, std::vector<std::uint8_t> data, std::string* error) {
  return Add(std::move(name), BundleEntryKind::Data, std::move(data), error);
}

bool BundleWriter::AddTemplate(std::string name, std::string_view prefabName, std::string* error) {
  // The body is the prefab name itself, with no terminator. Whether such a prefab is registered is
  // not checked here.
  if (!bundleformat::IsValidEntryName(prefabName)) {
    if (error) *error = "template \"" + name + "\" names no valid prefab";
    return false;
  }
  return Add(std::move(name), BundleEntryKind::Template,
             std::vector<std::uint8_t>(prefabName.begin(), prefabName.end()), error);
}

std::vector<std::uint8_t> BundleWriter::Build() const {
  std::vector<std::uint8_t> content;  // manifest, then payload
  std::uint64_t offset = 0;
  for (const Entry& e : entries_) {
    content.push_back(static_cast<std::uint8_t>(e.kind));
    content.push_back(0);
    // The length gets two bytes, so the cast loses nothing only while kMaxNameBytes, enforced by
    // Add, stays below 65536.
    bundlebytes::PutU16(content, static_cast<std::uint16_t>(e.name.size()));
    // Offsets count from the start of the payload, not of the file: bodies of 3 and 5 bytes get
    // offsets 0 and 3, and offset ends as 8, the payload length written to the header.
    bundlebytes::PutU64(content, offset);
    bundlebytes::PutU64(content, e.body.size());
    content.insert(content.end(), e.name.begin(), e.name.end());
    offset += e.body.size();
  }
  // Must be taken before the bodies are appended, while content holds just the manifest.
  const std::uint64_t manifestBytes = content.size();
  for (const Entry& e : entries_) content.insert(content.end(), e.body.begin(), e.body.end());

  std::vector<std::uint8_t> file;
  file.reserve(bundleformat::kHeaderBytes + content.size());
  file.insert(file.end(), std::begin(bundleformat::kMagic), std::end(bundleformat::kMagic));
  bundlebytes::PutU16(file, bundleformat::kFormatVersion);
  bundlebytes::PutU16(file, 0);
  bundlebytes::PutU32(file, static_cast<std::uint32_t>(entries_.size()));
  bundlebytes::PutU64(file, manifestBytes);
  bundlebytes::PutU64(file, offset);
  // The hash covers manifest and payload but not the header, so renaming or reordering entries
  // changes it as surely as editing a body.
  const Hash128 hash = Hash128::Of(content);
  file.insert(file.end(), hash.bytes().begin(), hash.bytes().end());
  file.insert(file.end(), content.begin(), content.end());
  return file;
}

}  // namespace engine
