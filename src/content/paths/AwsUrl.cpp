/*
 * Builds each address by asking the object for its segments through virtual getters and
 * concatenating the answers, so a derived class changes an address by overriding a getter. Nothing
 * puts a slash between folder segments, so those texts must end in their own. The joiners add only
 * the slash before the file name and, for postcards, the one after the street's folder.
 */
#include "content/paths/AwsUrl.h"

#include "engine/core/Log.h"

namespace Corvane::Tarvello::AWS {
namespace {

// A scoped enumeration does not convert to int by itself, and both the name ranges and the file
// names need the number.
int Value(::CityStateID id) { return static_cast<int>(id); }

}  // namespace

std::string CityStateIDName(::CityStateID id) {
  // The ranges below are written as numbers and must follow the enumeration if its values change.
  const int v = Value(id);
  if (v >= 0 && v <= 23) return "CITY" + std::to_string(v);
  if (v == 24) return "RVFCARIBBEAN";
  if (v == 25) return "NOWHERE";
  // 30 gives "30" and -1 gives "-1".
  return std::to_string(v);
}

std::string AwsUrl::GetURL(std::string_view versionNo) const {
  return GetBaseURL() + GetSubFolderName() + GetFeatureName() + GetModuleName() + std::string(versionNo) + "/" +
         GetFileName() + GetExtension();
}

std::string AwsUrl::GetBaseURL() const { return AwsConstants::BaseUrl(); }
std::string AwsUrl::GetExtension() const { return AwsConstants::TextExtension; }
std::string AwsUrl::GetPlatform() const { return AwsConstants::AndroidPlatform; }

std::string AwsUrl::ShortBundleForm(std::string_view versionNo) const {
  return GetBaseURL() + GetSubFolderName() + GetModuleName() + GetPlatform() + std::string(versionNo) + "/" +
         GetFileName();
}

std::string AwsUrl::LongBundleForm(std::string_view versionNo) const {
  return GetBaseURL() + GetSubFolderName() + GetFeatureName() + GetModuleName() + GetPlatform() +
         std::string(versionNo) + "/" + GetFileName() + GetExtension();
}

std::string AwsUrl::Logged(std::string url) {
  engine::Log::Info("Trying to download file from link : " + url);
  return url;
}

std::string ContentFolderVersion(std::string_view version) {
  // Two characters are dropped, so "v_1.0" becomes "V_1.0".
  if (version.starts_with("v_")) return "V_" + std::string(version.substr(2));
  // The empty test must come first, because front() is undefined on an empty view.
  if (!version.empty() && version.front() >= '0' && version.front() <= '9') return "V_" + std::string(version);
  return std::string(version);
}

std::string LevelReplayabilityLevelDataURL::GetFileName() const {
  return AwsConstants::LevelReplayabilityLevelDataFileName + std::to_string(Value(CityStateID));
}

std::string RvfCaribbeanLevelDataURL::GetURL(std::string_view versionNo) const {
  return GetBaseURL() + GetSubFolderName() + GetFeatureName() + GetModuleName() + GetModuleSubFolderName() +
         std::string(versionNo) + "/" + GetFileName() + GetExtension();
}

std::string LevelReplayabilityPostCardBundleURL::GetURL(std::string_view versionNo) const {
  // The folder takes the street's name and the file its number: street 24 gives "RVFCARIBBEAN/"
  // and a file name ending in "_24".
  return Logged(GetBaseURL() + GetSubFolderName() + GetFeatureName() + GetModuleName() + GetPlatform() +
                CityStateIDName(CityStateID) + "/" + std::string(versionNo) + "/" + GetFileName() + GetExtension());
}

std::string LevelReplayabilityPostCardBundleURL::GetFileName() const {
  return std::string(AwsConstants::LevelReplayabilityPostcardDataFileName) + "_" + std::to_string(Value(CityStateID));
}

}  // namespace Corvane::Tarvello::AWS
