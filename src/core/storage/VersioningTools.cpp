/*
 * Compares three version texts to choose which copy of a data file to use. GetAssetCacheType
 * parses them through GetVersionNo and ParseVersion, and compares the packaged version with the
 * device's before it looks at the remote one. When the packaged version is higher, its text goes
 * through ToAsciiBytes and is written out under the same name. Otherwise the answer depends on the
 * remote version and on whether the file exists.
 */
#include "core/storage/VersioningTools.h"

#include <stdexcept>
#include <vector>

#include "core/storage/BasicUtilities.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace Utilities {

std::string VersioningTools::Version::ToString() const {
  std::string text = std::to_string(Major) + "." + std::to_string(Minor);
  if (Build >= 0) text += "." + std::to_string(Build);
  if (Revision >= 0) text += "." + std::to_string(Revision);
  return text;
}

VersioningTools::Version VersioningTools::ParseVersion(std::string_view text) {
  // Empty pieces are kept: "1..2" splits into three parts and fails on the empty middle one, while
  // an empty text gives one part and fails the count.
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (parts.size() < 2 || parts.size() > 4) {
    throw std::invalid_argument("Version string portion was too short or too long.");
  }
  // "2.3" becomes {2, 3, -1, -1}. At least two parts are certain here, so both zeros are always
  // overwritten.
  int32_t values[4] = {0, 0, -1, -1};
  for (size_t i = 0; i < parts.size(); ++i) {
    std::string_view p = parts[i];
    if (p.empty()) throw engine::FormatException("Input string was not in a correct format.");
    int64_t v = 0;
    for (char c : p) {
      // Signs and blanks are refused too, so a parsed part is never negative and -1 can only mean
      // not given.
      if (c < '0' || c > '9') throw engine::FormatException("Input string was not in a correct format.");
      v = v * 10 + (c - '0');
      // Testing after every digit keeps v far below the int64_t limit, however long the part is.
      if (v > INT32_MAX) throw engine::OverflowException("Value was either too large or too small for an Int32.");
    }
    values[i] = static_cast<int32_t>(v);
  }
  return {values[0], values[1], values[2], values[3]};
}

VersioningTools::Version VersioningTools::GetVersionNo(std::string_view value) {
  const size_t first = value.find('_');
  if (first == std::string_view::npos) throw std::out_of_range("Index was outside the bounds of the array.");
  std::string_view rest = value.substr(first + 1);
  // Without a second "_" find returns npos and substr takes the whole rest; "Config_2.3.1_b" gives
  // 2.3.1.
  return ParseVersion(rest.substr(0, rest.find('_')));
}

std::string VersioningTools::ToAsciiBytes(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<uint8_t>(utf8[i]);
    if (b < 0x80) {
      // A run of ASCII goes over whole.
      size_t end = i + 1;
      while (end < utf8.size() && static_cast<uint8_t>(utf8[end]) < 0x80) ++end;
      out.append(utf8.substr(i, end - i));
      i = end;
      continue;
    }
    // The lead byte tells the length of the sequence; a stray continuation byte (0x80 to 0xBF)
    // counts as 1 and ends in the else branch below.
    const size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    size_t valid = 1;
    while (valid < length && i + valid < utf8.size() && (static_cast<uint8_t>(utf8[i + valid]) & 0xC0) == 0x80) ++valid;
    if (valid == length && length > 1) {
      // A character beyond the first plane is two UTF-16 units: two marks.
      out += length == 4 ? "??" : "?";
      i += length;
    } else {
      // Steps over one byte only, so ASCII after a broken sequence survives: the bytes C3 41 give
      // "?A".
      out += '?';
      i += 1;
    }
  }
  return out;
}

VersioningTools::AssetCacheType VersioningTools::GetAssetCacheType(std::string_view name,
                                                                   std::string_view localVersionNo,
                                                                   std::string_view cloudVersionNo,
                                                                   std::string_view currentVersionNo) {
  // All three are parsed before anything is compared and outside the try block, so a malformed
  // cloud version throws even when the packaged copy is newer.
  const Version builtIn = GetVersionNo(localVersionNo);
  const Version current = GetVersionNo(currentVersionNo);
  const Version remote = GetVersionNo(cloudVersionNo);
  // Strictly newer: with equal versions the packaged copy is not written and the remote check
  // decides.
  if (builtIn > current) {
    try {
      std::optional<std::string> packaged = engine::Resources::LoadText(name);
      if (!packaged) throw std::runtime_error("the packaged resource \"" + std::string(name) + "\" is missing");
      BasicUtilities::WriteFile(name, ToAsciiBytes(*packaged), false);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Writing from resources to persistentData failed: ") + e.what());
    }
    return AssetCacheType::Local;
  }
  // Any difference leads to New, even a lower remote version, and 1.0 does not equal 1.0.0. The
  // file check covers a copy that was deleted while its version is still recorded.
  if (remote == current && BasicUtilities::CheckIfFileExist(name)) return AssetCacheType::Old;
  return AssetCacheType::New;
}

}  // namespace Utilities
