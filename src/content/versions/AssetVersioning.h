/*
 * Holds the version text of each packaged data file and lets code walk over those files without
 * naming them one by one. The texts are plain string fields named in the JSON field list, and the
 * accessors return the Production ones by reference. DataFiles() pairs each resource name with its
 * accessor, so a caller goes from a row, through the member pointer, to the text in its loaded
 * record. The record has to be filled before that, since the fields of a newly created one are
 * empty strings.
 */
#pragma once
// The versions of the data files built into this app: the packaged record
// "Versioning", 24 version texts for the Sandbox back end and 24 for
// Production, of which only Production is read. A version text is a prefix,
// "_" and major.minor ("V_1.0"; see Utilities::VersioningTools).
//
// Each built-in version must match the packaged data file it describes
// (assets/resources/<resource name>.txt); DataFiles() lists them.

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"

// A version is spread over several places: the field, its entry in TRV_JSON_FIELDS, the accessor
// and the row in DataFiles(). They have to be changed together.
class AssetVersioning {
 public:
  // clang-format off
  TRV_JSON_FIELDS(AssetVersioning,
      SandboxLeagueDataVersion, SandboxLeagueRewardDataVersion, SandboxXpRewardDataVersion,
      SandboxSpecialItemRefillCostDataVersion, SandboxRvfRewardDataVersion, SandboxRvfCaribbeanLevelDataVersion,
      SandboxLevelReplayabilityRewardDataVersion, SandboxLevelReplayabilityLevelRequirementsVersion,
      SandboxLevelReplayabilityLevelDataVersion, SandboxRewardGroupDataVersion, SandboxRewardDataVersion,
      SandboxLevelDataVersion, SandboxIAPDataVersion, SandboxCarnivalDataVersion, SandboxSuperChefLevelDataVersion,
      SandboxSuperChefEventDataVersion, SandboxCarnivalLevelDataVersion, SandboxProductDataVersion,
      SandboxDailyRewardDataVersion, SandboxNewIAPDataVersion, SandboxStarHaulDataVersion, SandboxRaceBotDataVersion,
      SandboxPlayerProfileAvatarDataVersion, SandboxSkuIdDataVersion, SandboxPelbinVariantDataVersion,
      ProductionLeagueDataVersion, ProductionLeagueRewardDataVersion, ProductionXpRewardDataVersion,
      ProductionSpecialItemRefillCostDataVersion, ProductionRvfRewardDataVersion,
      ProductionRvfCaribbeanLevelDataVersion, ProductionLevelReplayabilityRewardDataVersion,
      ProductionLevelReplayabilityLevelRequirementsVersion, ProductionLevelReplayabilityLevelDataVersion,
      ProductionRewardGroupDataVersion, ProductionRewardDataVersion, ProductionLevelDataVersion,
      ProductionIAPDataVersion, ProductionCarnivalDataVersion, ProductionSuperChefLevelDataVersion,
      ProductionSuperChefEventDataVersion, ProductionCarnivalLevelDataVersion, ProductionProductDataVersion,
      ProductionDailyRewardDataVersion, ProductionNewIAPDataVersion, ProductionStarHaulDataVersion,
      ProductionRaceBotDataVersion, ProductionPlayerProfileAvatarDataVersion, ProductionSkuIdDataVersion,
      ProductionPelbinVariantDataVersion)
  // clang-format on

  std::string SandboxLeagueDataVersion;
  // None of the accessors below returns a Sandbox field, so changing one of these texts does not
  // change a built-in version.
  std::string SandboxLeagueRewardDataVersion;
  std::string SandboxXpRewardDataVersion;
  std::string SandboxSpecialItemRefillCostDataVersion;
  std::string SandboxRvfRewardDataVersion;
  std::string SandboxRvfCaribbeanLevelDataVersion;
  std::string SandboxLevelReplayabilityRewardDataVersion;
  std::string SandboxLevelReplayabilityLevelRequirementsVersion;
  std::string SandboxLevelReplayabilityLevelDataVersion;
  std::string SandboxRewardGroupDataVersion;
  std::string SandboxRewardDataVersion;
  std::string SandboxLevelDataVersion;
  // Separate from SandboxNewIAPDataVersion further down; the two are distinct fields of the
  // record.
  std::string SandboxIAPDataVersion;
  std::string SandboxCarnivalDataVersion;
  std::string SandboxSuperChefLevelDataVersion;
  std::string SandboxSuperChefEventDataVersion;
  std::string SandboxPelbinVariantDataVersion;
  std::string SandboxCarnivalLevelDataVersion;
  std::string SandboxProductDataVersion;
  std::string SandboxDailyRewardDataVersion;
  std::string SandboxNewIAPDataVersion;
  std::string SandboxStarHaulDataVersion;
  std::string SandboxRaceBotDataVersion;
  std::string SandboxPlayerProfileAvatarDataVersion;
  std::string SandboxSkuIdDataVersion;

  // These are the fields the accessors return. Their order is also the order of the rows in
  // DataFiles().
  std::string ProductionLeagueDataVersion;
  std::string ProductionLeagueRewardDataVersion;
  std::string ProductionXpRewardDataVersion;
  std::string ProductionSpecialItemRefillCostDataVersion;
  std::string ProductionRvfRewardDataVersion;
  std::string ProductionRvfCaribbeanLevelDataVersion;
  std::string ProductionLevelReplayabilityRewardDataVersion;
  std::string ProductionLevelReplayabilityLevelRequirementsVersion;
  std::string ProductionLevelReplayabilityLevelDataVersion;
  std::string ProductionRewardGroupDataVersion;
  std::string ProductionRewardDataVersion;
  std::string ProductionLevelDataVersion;
  // Returned by IAPDataVersion(), which has no row in DataFiles(), so a walk over that list does
  // not meet this text.
  std::string ProductionIAPDataVersion;
  std::string ProductionCarnivalDataVersion;
  std::string ProductionSuperChefLevelDataVersion;
  std::string ProductionSuperChefEventDataVersion;
  std::string ProductionPelbinVariantDataVersion;
  std::string ProductionCarnivalLevelDataVersion;
  std::string ProductionProductDataVersion;
  std::string ProductionDailyRewardDataVersion;
  // Returned by IAPNewDataVersion(), where the words stand in a different order. This is the
  // version listed for "IAP/NewIAPConfig".
  std::string ProductionNewIAPDataVersion;
  std::string ProductionStarHaulDataVersion;
  std::string ProductionRaceBotDataVersion;
  // The field is spelled "Version" but its accessor "Verison"; the same holds for the SKU
  // identifiers below.
  std::string ProductionPlayerProfileAvatarDataVersion;
  std::string ProductionSkuIdDataVersion;

  // The built-in versions (Production).
  const std::string& LeagueDataVersion() const { return ProductionLeagueDataVersion; }
  // Like the other accessors, it returns a reference into this record. It is valid only while the
  // record lives and shows any later change to the field, so copy the text to keep it longer.
  const std::string& LeagueRewardDataVersion() const { return ProductionLeagueRewardDataVersion; }
  const std::string& XpRewardDataVersion() const { return ProductionXpRewardDataVersion; }
  const std::string& SpecialItemRefillCostDataVersion() const { return ProductionSpecialItemRefillCostDataVersion; }
  const std::string& RvfRewardDataVersion() const { return ProductionRvfRewardDataVersion; }
  const std::string& RvfCaribbeanLevelDataVersion() const { return ProductionRvfCaribbeanLevelDataVersion; }
  const std::string& LevelReplayabilityRewardDataVersion() const {
    return ProductionLevelReplayabilityRewardDataVersion;
  }
  const std::string& LevelReplayabilityLevelRequirementsVersion() const {
    return ProductionLevelReplayabilityLevelRequirementsVersion;
  }
  // One text covers the files of all streets, since there is no version per street.
  const std::string& LevelReplayabilityLevelDataVersion() const { return ProductionLevelReplayabilityLevelDataVersion; }
  const std::string& RewardGroupDataVersion() const { return ProductionRewardGroupDataVersion; }
  const std::string& RewardDataVersion() const { return ProductionRewardDataVersion; }
  const std::string& LevelDataVersion() const { return ProductionLevelDataVersion; }
  // Not to be confused with IAPNewDataVersion() below, which is the one DataFiles() lists.
  const std::string& IAPDataVersion() const { return ProductionIAPDataVersion; }
  const std::string& CarnivalDataVersion() const { return ProductionCarnivalDataVersion; }
  const std::string& SuperChefLevelDataVersion() const { return ProductionSuperChefLevelDataVersion; }
  const std::string& SuperChefEventDataVersion() const { return ProductionSuperChefEventDataVersion; }
  const std::string& PelbinVariantDataVersion() const { return ProductionPelbinVariantDataVersion; }
  const std::string& CarnivalLevelDataVersion() const { return ProductionCarnivalLevelDataVersion; }
  const std::string& ProductDataVersion() const { return ProductionProductDataVersion; }
  const std::string& DailyRewardDataVersion() const { return ProductionDailyRewardDataVersion; }
  const std::string& IAPNewDataVersion() const { return ProductionNewIAPDataVersion; }
  const std::string& StarHaulDataVersion() const { return ProductionStarHaulDataVersion; }
  const std::string& RaceBotDataVersion() const { return ProductionRaceBotDataVersion; }
  // The spelling "Verison" is repeated in the DataFiles() row, both as text and as member pointer;
  // renaming the method means changing that row too.
  const std::string& PlayerProfileAvatarDataVerison() const { return ProductionPlayerProfileAvatarDataVersion; }
  const std::string& SkuIdDataVerison() const { return ProductionSkuIdDataVersion; }

  // One packaged data file and the property that gives its built-in version.
  struct DataFile {
    // The accessor's name as text, with its exact spelling, such as "SkuIdDataVerison".
    std::string_view property;
    // Packaged resource name, also its name in the persistent data folder.
    // For a per-street file the street number (0 to 24) is appended.
    std::string_view resourceName;
    // A pointer to one of the const accessors, called on a record as (record.*file.version)(). For
    // the row "LevelData/CityLevelData" that returns the record's ProductionLevelDataVersion.
    const std::string& (AssetVersioning::*version)() const;
    bool perStreet = false;
  };
  // Every data file with a built-in version, in the record's order
  // (IAPDataVersion has no file and is not listed).
  static const std::vector<DataFile>& DataFiles();
  // Streets that have their own file of a per-street data file (the career
  // streets 0 to 23 and the festival street 24).
  static constexpr int kStreetFileCount = 25;
};
