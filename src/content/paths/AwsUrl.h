/*
 * Turns a data file or event bundle, plus a version, into its download address. A caller creates
 * the class for the item and passes the version to GetURL, which gathers the segments through the
 * virtual getters; most bundle classes hand that work to a joiner in the base class. The objects
 * keep no state, apart from the two per-street classes, which hold the street given at
 * construction. No GetURL here changes the spelling of a version, so "1.0" has to go through
 * ContentFolderVersion first to reach the folder "V_1.0".
 */
#pragma once
// Addresses of remote data files and event content bundles: one small class
// per remote item answers its fixed path segments, and GetURL joins them, by
// plain concatenation, around the version its caller took from remote
// configuration (an empty version simply adds nothing).
//
// Address forms:
//   data file (the base GetURL):
//     root, sub-folder, feature, module, version, "/", file, extension
//   short bundle (announcement, race, streak, web shop, delivery event):
//     root, sub-folder, module, platform, version, "/", file
//   long bundle (reward tower, new map, level-replay events):
//     root, sub-folder, feature, module, platform, version, "/", file, extension
//   postcard bundle: as the long form with the street's folder ("CITY5/")
//     between platform and version
//   festival level data: root, sub-folder, feature, module,
//     "CaribbeanLevelData/", version, "/", file, extension
// The bundle forms log "Trying to download file from link : " and the address
// (the level-replay event bundle and the festival data do not).
//
// The root is AwsConstants::BaseUrl(), a setting. Features outside this folder
// derive their own classes with the same slots and forms.

#include <string>
#include <string_view>

#include "content/paths/AwsConstants.h"

// The street enumeration; defined with the global state, whose fields are typed
// with it. Only its values are needed here.
enum class CityStateID;

namespace Corvane::Tarvello::AWS {

// Four getters are pure virtual, so a class must answer them even where its form leaves one out or
// its address lacks that folder; it then returns an empty string. The root, extension and platform
// have defaults from AwsConstants.
class AwsUrl {
 public:
  // Lets an owner delete a derived address object through an AwsUrl pointer.
  virtual ~AwsUrl() = default;

  // The base version has no platform segment and writes nothing to the log; bundle classes
  // override it. With an empty version the slash before the file name is still added, so the
  // module text is followed directly by "/" and the file.
  virtual std::string GetURL(std::string_view versionNo) const;
  // The endpoint's root address, ending in "/".
  virtual std::string GetBaseURL() const;
  // Defaults to the text extension of the data files. A class using the long form for a file
  // without an extension must override this with an empty string.
  virtual std::string GetExtension() const;
  // Follows the root directly, with no slash added between them or after it.
  virtual std::string GetSubFolderName() const = 0;
  // Skipped by ShortBundleForm, so classes of that form return an empty string here.
  virtual std::string GetFeatureName() const = 0;
  // In the data file form this is the last folder before the version; in the bundle forms the
  // platform comes between the two.
  virtual std::string GetModuleName() const = 0;
  // The name without its extension, which the data file and long forms append from GetExtension.
  virtual std::string GetFileName() const = 0;
  // Used by the bundle joiners and the postcard address, not by the base GetURL. No class in this
  // header overrides it.
  virtual std::string GetPlatform() const;

 protected:
  // Asks for neither the feature nor the extension, so overriding those getters does not change
  // the address of a class that uses this form.
  std::string ShortBundleForm(std::string_view versionNo) const;
  // Asks every getter of the class, so a segment that an item does not have must be blanked by an
  // override. Left alone, GetExtension would add the text extension to a bundle's name.
  std::string LongBundleForm(std::string_view versionNo) const;
  // Writes the address to the log, as the bundle forms do, and returns it.
  static std::string Logged(std::string url);
};

// The version as the content folders name it: "V_" and its number
// ("V_1.0"). The number alone ("1.0", as the time service publishes a sheet's
// version) and a lower-case prefix ("v_1.0", a live-ops record's default)
// name that same folder; any other text is kept as it is ("V2", "").
std::string ContentFolderVersion(std::string_view version);

// The name of a street's enumeration member ("CITY5", "RVFCARIBBEAN"), or its
// decimal value when it is none of them, as the platform names enumerations.
std::string CityStateIDName(CityStateID id);

// ---- data files

class LevelDataURL : public AwsUrl {
 public:
  // The data file classes share this sub-folder constant, and the star jar's bundle uses it too,
  // so a change to it moves all of those addresses together.
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  // The product data answers the same feature folder.
  std::string GetFeatureName() const override { return AwsConstants::DynamicDataName; }
  std::string GetModuleName() const override { return AwsConstants::DynamicLevelDataModuleName; }
  std::string GetFileName() const override { return AwsConstants::DynamicLevelDataFileName; }
};

// Lies in the same feature folder as LevelDataURL. Only the module and file constants keep the two
// addresses apart, so they must stay distinct.
class ProductDataURL : public AwsUrl {
 public:
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  std::string GetFeatureName() const override { return AwsConstants::DynamicDataName; }
  std::string GetModuleName() const override { return AwsConstants::DynamicProductDataModuleName; }
  std::string GetFileName() const override { return AwsConstants::DynamicProductDataFileName; }
};

// Takes the base GetURL unchanged, so the address has no platform folder, ends in the text
// extension and is not logged.
class DailyRewardsURL : public AwsUrl {
 public:
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  std::string GetFeatureName() const override { return AwsConstants::DailyRewardName; }
  std::string GetModuleName() const override { return AwsConstants::DailyRewardDataModuleName; }
  std::string GetFileName() const override { return AwsConstants::DailyRewardDataFileName; }
};

// Its feature, module and file constants are used by no other class here, so changing them moves
// no other address built in this header.
class IAPConfigDataURL : public AwsUrl {
 public:
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  std::string GetFeatureName() const override { return AwsConstants::IAPConfigDataFeatureName; }
  std::string GetModuleName() const override { return AwsConstants::IAPConfigDataModuleName; }
  std::string GetFileName() const override { return AwsConstants::IAPConfigDataFileName; }
};

// Like the class above, it shares only the sub-folder with the other data files.
class SkuIDConfigDataURL : public AwsUrl {
 public:
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  std::string GetFeatureName() const override { return AwsConstants::SkuIdConfigDataFeatureName; }
  std::string GetModuleName() const override { return AwsConstants::SkuIdConfigDataModuleName; }
  std::string GetFileName() const override { return AwsConstants::SkuIdConfigDataFileName; }
};

// Shares its feature folder with CarnivalLevelDataURL; a change to that constant moves both files.
class CarnivalConfigDataURL : public AwsUrl {
 public:
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  std::string GetFeatureName() const override { return AwsConstants::CarnivalConfigDataFeatureName; }
  std::string GetModuleName() const override { return AwsConstants::CarnivalConfigDataModuleName; }
  std::string GetFileName() const override { return AwsConstants::CarnivalConfigDataFileName; }
};

class CarnivalLevelDataURL : public AwsUrl {
 public:
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  std::string GetFeatureName() const override { return AwsConstants::CarnivalConfigDataFeatureName; }
  // The separate module folder lets the level data carry a different version from the
  // configuration, although both sit under one feature.
  std::string GetModuleName() const override { return AwsConstants::CarnivalConfigLevelDataModuleName; }
  std::string GetFileName() const override { return AwsConstants::CarnivalLevelDataFileName; }
};

// The base form applies as it stands, so the four getters below are all that sets this address
// apart.
class StarHaulDataURL : public AwsUrl {
 public:
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  std::string GetFeatureName() const override { return AwsConstants::StarHaulDataFeatureName; }
  std::string GetModuleName() const override { return AwsConstants::StarHaulDataModuleName; }
  std::string GetFileName() const override { return AwsConstants::StarHaulDataFileName; }
};

// The leagues' list and their reward table.
class LeagueDataURL : public AwsUrl {
 public:
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  // Shared with the reward table below. The modules differ, so the list and the table can be
  // published under different versions.
  std::string GetFeatureName() const override { return AwsConstants::LeaderboardFeatureName; }
  std::string GetModuleName() const override { return AwsConstants::LeagueDataModuleName; }
  std::string GetFileName() const override { return AwsConstants::LeagueDataFileName; }
};

// Needs the reward table's own version, not the one of the league list, since the two lie in
// different module folders.
class LeagueRewardDataURL : public AwsUrl {
 public:
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  std::string GetFeatureName() const override { return AwsConstants::LeaderboardFeatureName; }
  std::string GetModuleName() const override { return AwsConstants::LeagueRewardDataModuleName; }
  std::string GetFileName() const override { return AwsConstants::LeagueRewardDataFileName; }
};

// The feature folder is shared by three classes: this one, SuperChefLevelDataURL and
// PelbinVariantDataURL. The module tells them apart.
class SuperChefEventDataURL : public AwsUrl {
 public:
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  std::string GetFeatureName() const override { return AwsConstants::SuperChefDataFeatureName; }
  std::string GetModuleName() const override { return AwsConstants::SuperChefEventDataModuleName; }
  std::string GetFileName() const override { return AwsConstants::SuperChefEventDataFileName; }
};

class SuperChefLevelDataURL : public AwsUrl {
 public:
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  std::string GetFeatureName() const override { return AwsConstants::SuperChefDataFeatureName; }
  // Differs from the event data's module, so the version passed for one file says nothing about
  // the other.
  std::string GetModuleName() const override { return AwsConstants::SuperChefLevelDataModuleName; }
  std::string GetFileName() const override { return AwsConstants::SuperChefLevelDataFileName; }
};

// The bakery chef event's numbers, beside the weekly challenge's files.
class PelbinVariantDataURL : public AwsUrl {
 public:
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  std::string GetFeatureName() const override { return AwsConstants::SuperChefDataFeatureName; }
  // A module of its own under the shared feature folder, which gives this file a version
  // independent of the weekly challenge's.
  std::string GetModuleName() const override { return AwsConstants::PelbinVariantDataModuleName; }
  std::string GetFileName() const override { return AwsConstants::PelbinVariantDataFileName; }
};

// RaceEventName is the feature here and the module in RaceEventBundleURL, so renaming that
// constant moves both the bot data and the event's bundle.
class RaceEventBotDataURL : public AwsUrl {
 public:
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  std::string GetFeatureName() const override { return AwsConstants::RaceEventName; }
  std::string GetModuleName() const override { return AwsConstants::RaceEventModuleBotData; }
  std::string GetFileName() const override { return AwsConstants::RaceEventBotDataFileName; }
};

// Uses the same module and file constants as LevelReplayabilityRewardDataURL. Only the feature
// folder separates the two addresses, so giving both classes one feature would make them fetch the
// same file.
class RewardDataURL : public AwsUrl {
 public:
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  std::string GetFeatureName() const override { return AwsConstants::RewardsName; }
  std::string GetModuleName() const override { return AwsConstants::LevelReplayabilityModuleRewardData; }
  std::string GetFileName() const override { return AwsConstants::LevelReplayabilityRewardDataFileName; }
};

// Shares the feature folder with RewardDataURL but has its own module and file constants.
class RewardGroupDataURL : public AwsUrl {
 public:
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  std::string GetFeatureName() const override { return AwsConstants::RewardsName; }
  std::string GetModuleName() const override { return AwsConstants::RewardsGroupData; }
  std::string GetFileName() const override { return AwsConstants::RewardsGroupFileName; }
};

// The counterpart of RewardDataURL under the level-replay feature. A change to the module or file
// constant affects both classes.
class LevelReplayabilityRewardDataURL : public AwsUrl {
 public:
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  std::string GetFeatureName() const override { return AwsConstants::LevelReplayabilityName; }
  std::string GetModuleName() const override { return AwsConstants::LevelReplayabilityModuleRewardData; }
  std::string GetFileName() const override { return AwsConstants::LevelReplayabilityRewardDataFileName; }
};

// PlayerProfileName serves as the feature here and as the module in PlayerProfileBundleURL, so the
// two addresses depend on one constant.
class PlayerProfileAvatarDataURL : public AwsUrl {
 public:
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  std::string GetFeatureName() const override { return AwsConstants::PlayerProfileName; }
  std::string GetModuleName() const override { return AwsConstants::PlayerProfileModuleFolder; }
  std::string GetFileName() const override { return AwsConstants::PlayerProfilesDataName; }
};

// One file without a street in its name, unlike the level data below, so the class takes no
// street.
class LevelReplayabilityLevelRequirementURL : public AwsUrl {
 public:
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  std::string GetFeatureName() const override { return AwsConstants::LevelReplayabilityName; }
  std::string GetModuleName() const override { return AwsConstants::LevelReplayabilityModuleLevelRequirementData; }
  std::string GetFileName() const override { return AwsConstants::LevelReplayabilityLevelRequirementFileName; }
};

// Each street has its own file, but the street appears only in the file name. The files of all
// streets therefore lie side by side in one version folder.
class LevelReplayabilityLevelDataURL : public AwsUrl {
 public:
  // Explicit, so that a bare street value is not turned into an address object by accident. The
  // leading "::" is needed because the member below has the same name as its type and hides it
  // inside the class.
  explicit LevelReplayabilityLevelDataURL(::CityStateID cityStateID) : CityStateID(cityStateID) {}
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  std::string GetFeatureName() const override { return AwsConstants::LevelReplayabilityName; }
  std::string GetModuleName() const override { return AwsConstants::LevelReplayabilityModuleLevelData; }
  // "StartLevelDataCity" and the street's number.
  std::string GetFileName() const override;

  ::CityStateID CityStateID;
};

// Uses the base form, whereas the festival's level data, under the same feature, needs a form of
// its own.
class RvfRewardDataURL : public AwsUrl {
 public:
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  std::string GetFeatureName() const override { return AwsConstants::RVFFeatureName; }
  std::string GetModuleName() const override { return AwsConstants::RVFRewardData; }
  std::string GetFileName() const override { return AwsConstants::RVFRewardDataFileName; }
};

class RvfCaribbeanLevelDataURL : public AwsUrl {
 public:
  // Overridden because the base form has no place for the extra folder between module and version.
  // Like the base, it does not log the address.
  std::string GetURL(std::string_view versionNo) const override;
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  std::string GetFeatureName() const override { return AwsConstants::RVFFeatureName; }
  std::string GetModuleName() const override { return AwsConstants::RVFLevelData; }
  std::string GetFileName() const override { return AwsConstants::RVFLevelCaribbeanLevelFileName; }
  // Not one of the base class's getters: it is not virtual, and only this class's GetURL asks for
  // it. Code that rebuilt the address from the AwsUrl getters would miss this folder.
  std::string GetModuleSubFolderName() const { return AwsConstants::CaribbeanData; }
};

// ---- short bundle form

class AnnouncementBundleURL : public AwsUrl {
 public:
  // The joiner calls back into the getters below, and Logged then writes one line for each call,
  // whether or not a download follows.
  std::string GetURL(std::string_view versionNo) const override { return Logged(ShortBundleForm(versionNo)); }
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderAssetBundle; }
  // The short form never asks for this; it is here because the base declares it pure virtual and
  // the class could not be created without it.
  std::string GetFeatureName() const override { return ""; }
  std::string GetModuleName() const override { return AwsConstants::AnnouncementPopupName; }
  std::string GetFileName() const override { return AwsConstants::AnnouncementPopupAbFileName; }
};

// The default extension stays in place but is not used, since the short form ends at the file
// name.
class RaceEventBundleURL : public AwsUrl {
 public:
  std::string GetURL(std::string_view versionNo) const override { return Logged(ShortBundleForm(versionNo)); }
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderAssetBundle; }
  std::string GetFeatureName() const override { return ""; }
  std::string GetModuleName() const override { return AwsConstants::RaceEventName; }
  std::string GetFileName() const override { return AwsConstants::RaceEventAbFileName; }
};

// Differs from the other short-form events only in its module and file, which must name a folder
// and file of its own.
class StreakEventURL : public AwsUrl {
 public:
  std::string GetURL(std::string_view versionNo) const override { return Logged(ShortBundleForm(versionNo)); }
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderAssetBundle; }
  std::string GetFeatureName() const override { return ""; }
  std::string GetModuleName() const override { return AwsConstants::StreakEventName; }
  std::string GetFileName() const override { return AwsConstants::StreakEventAbFileName; }
};

// Short form as well: the module is followed by the platform folder and then the version.
class XsollaBundleURL : public AwsUrl {
 public:
  std::string GetURL(std::string_view versionNo) const override { return Logged(ShortBundleForm(versionNo)); }
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderAssetBundle; }
  std::string GetFeatureName() const override { return ""; }
  std::string GetModuleName() const override { return AwsConstants::XsollaEventName; }
  std::string GetFileName() const override { return AwsConstants::XsollaAbFileName; }
};

// The art that goes with the player profiles. Its version is separate from that of the avatar
// data, which lies under the sheets sub-folder.
class PlayerProfileBundleURL : public AwsUrl {
 public:
  std::string GetURL(std::string_view versionNo) const override { return Logged(ShortBundleForm(versionNo)); }
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderAssetBundle; }
  std::string GetFeatureName() const override { return ""; }
  std::string GetModuleName() const override { return AwsConstants::PlayerProfileName; }
  std::string GetFileName() const override { return AwsConstants::PlayerProfilesABFileName; }
};

// The star jar's art, by its theme's version ("V2"): the data files' base,
// "Game+Config+Sheets/StartCollect/", the version, "/starcollectbundle".
class StarCollectBundleURL : public AwsUrl {
 public:
  // Joined here instead of by ShortBundleForm, which would put the platform folder between module
  // and version.
  std::string GetURL(std::string_view versionNo) const override {
    return Logged(GetBaseURL() + GetSubFolderName() + GetModuleName() + std::string(versionNo) + "/" + GetFileName());
  }
  // Unlike the other bundles, this one lies in the sub-folder of the data files.
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderSheets; }
  std::string GetFeatureName() const override { return ""; }
  std::string GetModuleName() const override { return AwsConstants::StarCollectBundleFolderName; }
  std::string GetFileName() const override { return AwsConstants::StarCollectAbFileName; }
};

// The seasonal event's art (its popups, its track on the level map, its
// result screen's candies).
class SeasonalEventBundleURL : public AwsUrl {
 public:
  // The version goes into the path as given, so its spelling must match the folder's name exactly.
  std::string GetURL(std::string_view versionNo) const override { return Logged(ShortBundleForm(versionNo)); }
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderAssetBundle; }
  std::string GetFeatureName() const override { return ""; }
  std::string GetModuleName() const override { return AwsConstants::SeasonalEventName; }
  std::string GetFileName() const override { return AwsConstants::SeasonalEventAbFileName; }
};

// Uses the short form, so a new extension or feature here would not show in the address.
class VoredEventBundleURL : public AwsUrl {
 public:
  std::string GetURL(std::string_view versionNo) const override { return Logged(ShortBundleForm(versionNo)); }
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderAssetBundle; }
  std::string GetFeatureName() const override { return ""; }
  std::string GetModuleName() const override { return AwsConstants::VoredEventName; }
  std::string GetFileName() const override { return AwsConstants::VoredEventAbFileName; }
};

// ---- long bundle form

class ZadudUvAruziraEventBundleURL : public AwsUrl {
 public:
  std::string GetURL(std::string_view versionNo) const override { return Logged(LongBundleForm(versionNo)); }
  // The long form appends the extension, so without this override the bundle's name would end in
  // the text extension.
  std::string GetExtension() const override { return ""; }
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderAssetBundle; }
  std::string GetFeatureName() const override { return AwsConstants::ZadudUvAruziraName; }
  // Blank, so the platform folder follows the feature directly.
  std::string GetModuleName() const override { return ""; }
  std::string GetFileName() const override { return AwsConstants::ZadudUvAruziraAssetBundleFileName; }
};

// With feature and module blank, the long form shrinks to root, sub-folder, platform, version, "/"
// and file.
class NewMapExpansionAssetBundleURL : public AwsUrl {
 public:
  std::string GetURL(std::string_view versionNo) const override { return Logged(LongBundleForm(versionNo)); }
  std::string GetExtension() const override { return ""; }
  // A constant of its own, so this bundle does not move with the sub-folder that the other event
  // bundles share.
  std::string GetSubFolderName() const override { return AwsConstants::NewMapExpansionAsset; }
  std::string GetFeatureName() const override { return ""; }
  std::string GetModuleName() const override { return ""; }
  std::string GetFileName() const override { return AwsConstants::NewMapExpansionAssetBundleFileName; }
};

class LevelReplayabilityEventBundleURL : public AwsUrl {
 public:
  // Returns the joined address without passing it to Logged, so no line appears in the log for
  // this bundle.
  std::string GetURL(std::string_view versionNo) const override { return LongBundleForm(versionNo); }
  std::string GetExtension() const override { return ""; }
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderAssetBundle; }
  std::string GetFeatureName() const override { return AwsConstants::LevelReplayabilityName; }
  // Follows the feature folder that the postcards also use; this module keeps the event's bundle
  // apart from them.
  std::string GetModuleName() const override { return AwsConstants::LevelReplayabilityEventAsset; }
  std::string GetFileName() const override { return AwsConstants::LevelReplayabilityEventAssetDataFileName; }
};

// ---- postcard form

class LevelReplayabilityPostCardBundleURL : public AwsUrl {
 public:
  // Explicit for the same reason as in LevelReplayabilityLevelDataURL, and "::" again reaches the
  // type behind the member's name.
  explicit LevelReplayabilityPostCardBundleURL(::CityStateID cityStateID) : CityStateID(cityStateID) {}
  // Joined separately because LongBundleForm cannot place a folder after the platform. The street
  // appears twice, by name in the folder and by number in the file: street 5 gives "CITY5/" and a
  // file name ending in "_5".
  std::string GetURL(std::string_view versionNo) const override;
  // The postcard form appends the extension too, so it has to be blanked here.
  std::string GetExtension() const override { return ""; }
  std::string GetSubFolderName() const override { return AwsConstants::URLSubFolderAssetBundle; }
  std::string GetFeatureName() const override { return AwsConstants::LevelReplayabilityName; }
  std::string GetModuleName() const override { return AwsConstants::LevelReplayabilityPostcardData; }
  // "postcardcity_" and the street's number.
  std::string GetFileName() const override;

  ::CityStateID CityStateID;
};

}  // namespace Corvane::Tarvello::AWS
