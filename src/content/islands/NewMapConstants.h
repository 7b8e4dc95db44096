#pragma once
// Names of the new map: its bundle file, its preference keys, the version of
// the bundle on the endpoint and the sprite names its screen takes.

#include <array>
#include <string_view>

namespace Corvane::Tarvello::NewMapExpansion {

struct NewMapConstants {
  static constexpr std::string_view NewMapExpansionFolderName = "NewMapExpansion/";
  static constexpr std::string_view NewMapExpansionABFolderName = "NewMapExpansion/NewMapExpansionFolder/";
  // The bundle file, relative to the persistent data folder.
  static constexpr std::string_view NewMapExpansionABName = "NewMapExpansion/NewMapExpansionFolder/NewMapExpansionData";
  static constexpr std::string_view NewMapExpansionAssetBundleVersionPP = "NewMapExpansionAssetBundleVersion";
  static constexpr std::string_view CurrentMapPP = "CurrentMap";
  static constexpr std::string_view IsAssetDownloadingDoneOncePP = "IsAssetDownloadingDoneOnce";
  // The version the bundle on the endpoint has.
  static constexpr std::string_view AssetBundleVersion = "V_1.0";
  // The saved version before any bundle was stored.
  static constexpr std::string_view DefaultLocalAssetBundleVersion = "V_0.1";
  // The bundle's name in analytics.
  static constexpr std::string_view NewMapBundleName = "NewMapData";
  static constexpr std::string_view MappAssetConstructionName = "UnderConstruction";
  static constexpr std::array<std::string_view, 4> MapAssetObjName = {"Island_1", "Island_2", "Island_3", "Island_4"};
};

}  // namespace Corvane::Tarvello::NewMapExpansion
