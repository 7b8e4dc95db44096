#pragma once
// Decides, for one data file, whether the device's copy is current, must be
// fetched again, or must be replaced by the packaged copy.
//
// Version texts are a prefix, "_" and a version of two to four numeric parts
// ("V_1.0", "Config_2.3.1"). Versions compare part by part; a part that is not
// given ranks below every given one, so 1.0 < 1.0.0.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Utilities {

class VersioningTools {
 public:
  enum class AssetCacheType : int32_t {
    // The device's copy is missing or not the remote version: fetch it.
    New = 0,
    // The device's copy is the remote version and exists: use it.
    Old = 1,
    // The packaged copy is newer than the device's and has been copied into
    // the persistent folder.
    Local = 2,
  };

  struct Version {
    int32_t Major = 0;
    int32_t Minor = 0;
    int32_t Build = -1;     // -1: not given
    int32_t Revision = -1;  // -1: not given
    auto operator<=>(const Version&) const = default;
    std::string ToString() const;
  };

  // localVersionNo: the packaged copy's version; cloudVersionNo: the one remote
  // configuration names; currentVersionNo: the one the device holds. A version
  // text without "_" throws std::out_of_range, a bad version
  // std::invalid_argument or engine::FormatException (to the caller).
  static AssetCacheType GetAssetCacheType(std::string_view name, std::string_view localVersionNo,
                                          std::string_view cloudVersionNo, std::string_view currentVersionNo);

  // The version after the first "_" (up to the next "_").
  static Version GetVersionNo(std::string_view value);
  // Two to four parts of digits separated by "." (the platform's version parse).
  static Version ParseVersion(std::string_view text);

  // The name's ASCII bytes: every character outside ASCII becomes "?", one per
  // UTF-16 unit (the platform's ASCII encoding).
  static std::string ToAsciiBytes(std::string_view utf8);
};

}  // namespace Utilities
