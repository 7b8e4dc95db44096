#pragma once
// Stand-ins for the objects of the remote-configuration registry whose
// features are built later. Each is the registry's key for its feature's
// object and keeps the base's defaults (it ignores remote texts) until the
// feature replaces its line here with the real class, declared with the same
// name and namespace and derived from RemoteConfigDataHandler (usually through
// RemoteConfigRecordHandler).
//
// Namespaces are the game's where it gives one; the others are the global
// namespace, as for the game's older code.

#include <string>
#include <string_view>

#include "core/remoteconfig/RemoteConfigDataHandler.h"

// StaticTypeName is the full dotted name, HandlerName the class's own name.
#define TRV_DATA_HANDLER_STAND_IN(Class, DottedName)                               \
  class Class : public ::Corvane::Tarvello::Dependepncy::RemoteConfigDataHandler { \
   public:                                                                         \
    static constexpr std::string_view StaticTypeName = DottedName;                 \
    std::string_view HandlerName() const override { return #Class; }               \
  };

// A stand-in whose operations the dispatcher and other features call through
// the registry's property is written out: its operations do nothing until
// the feature's class takes it over.

TRV_DATA_HANDLER_STAND_IN(LeaderboardDataDownloader, "LeaderboardDataDownloader")
TRV_DATA_HANDLER_STAND_IN(DataVersionHandler, "DataVersionHandler")
TRV_DATA_HANDLER_STAND_IN(LeaderboardFirebaseDataHandler, "LeaderboardFirebaseDataHandler")
// The inbox's reader (services/accounts takes it over).
class PlayfabDataHandler : public ::Corvane::Tarvello::Dependepncy::RemoteConfigDataHandler {
 public:
  static constexpr std::string_view StaticTypeName = "PlayfabDataHandler";
  std::string_view HandlerName() const override { return "PlayfabDataHandler"; }
  // Reads the inbox and applies its gifts.
  virtual void FetchInboxData() {}
};
// The XP reward table's reader (services/liveops/xp takes it over).
class XpRewardDataHandler : public ::Corvane::Tarvello::Dependepncy::RemoteConfigDataHandler {
 public:
  static constexpr std::string_view StaticTypeName = "XpRewardDataHandler";
  std::string_view HandlerName() const override { return "XpRewardDataHandler"; }
  // Reads the table; then the reward lists from it.
  virtual void LoadData() {}
  virtual void LoadXpRewardData() {}
};
TRV_DATA_HANDLER_STAND_IN(XpRewardDataDownloader, "XpRewardDataDownloader")
TRV_DATA_HANDLER_STAND_IN(XpRewardFirebaseDataHandler, "XpRewardFirebaseDataHandler")
class SpecialItemRefillCostDataHandler : public ::Corvane::Tarvello::Dependepncy::RemoteConfigDataHandler {
 public:
  static constexpr std::string_view StaticTypeName = "SpecialItemRefillCostDataHandler";
  std::string_view HandlerName() const override { return "SpecialItemRefillCostDataHandler"; }
  virtual void LoadData() {}
};
TRV_DATA_HANDLER_STAND_IN(SpecialItemFirebaseDataHandler, "SpecialItemFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(SpecialItemRefillDataDownloader, "SpecialItemRefillDataDownloader")
TRV_DATA_HANDLER_STAND_IN(LeaderboardCarnivalFirebaseDataHandler, "LeaderboardCarnivalFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(SuperChefFirebaseDataHandler, "SuperChefFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(CustomizedInterstitialManager, "CustomizedInterstitialManager")
TRV_DATA_HANDLER_STAND_IN(CustomizedInterstitialFirebaseDataHandler, "CustomizedInterstitialFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(RvfFirebaseDataHandler, "RvfFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(RvfDataDownloader, "RvfDataDownloader")
TRV_DATA_HANDLER_STAND_IN(EtbFirebaseDataHandler, "EtbFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(LevelReplayabilityFirebaseDataHandler, "LevelReplayabilityFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(LevelReplayabilityDataDownloader, "LevelReplayabilityDataDownloader")
TRV_DATA_HANDLER_STAND_IN(LRLevelDataDownloadHandler, "LRLevelDataDownloadHandler")
// The player profile's live-ops record ("TRV_PlayerProfile").
TRV_DATA_HANDLER_STAND_IN(PlayerProfileFirebaseDataHandler, "PlayerProfileFirebaseDataHandler")
// Its avatar catalogue's download.
TRV_DATA_HANDLER_STAND_IN(PlayerProfilesDataDownloader, "PlayerProfilesDataDownloader")
TRV_DATA_HANDLER_STAND_IN(RvfLevelDataDownloadHandler, "RvfLevelDataDownloadHandler")
TRV_DATA_HANDLER_STAND_IN(GooglePlayPointsFirebaseDataHandler, "GooglePlayPointsFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(ZadudUvAruziraFirebaseDataHandler, "ZadudUvAruziraFirebaseDataHandler")
// The reward tables' two downloaders: the dispatch pass calls DownloadData on
// what the registry holds (services/rewards takes these over).
TRV_DATA_HANDLER_STAND_IN(RewardGroupDataDownloader, "RewardGroupDataDownloader")
TRV_DATA_HANDLER_STAND_IN(RewardFirebaseDataHandler, "RewardFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(RewardDataDownloadHandler, "RewardDataDownloadHandler")
TRV_DATA_HANDLER_STAND_IN(DynamicDataFirebaseHandler, "DynamicDataFirebaseHandler")
TRV_DATA_HANDLER_STAND_IN(IAPCallBackManager, "IAPCallBackManager")
TRV_DATA_HANDLER_STAND_IN(PartyBusFirebaseDataHandler, "PartyBusFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(CarnivalFirebaseDataHandler, "CarnivalFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(IAPDataDownloader, "IAPDataDownloader")
// The carnival's two data downloaders: the dispatch pass calls DownloadData
// on what the registry holds (live-ops' carnival downloaders take these over).
TRV_DATA_HANDLER_STAND_IN(CarnivalDataDownloader, "CarnivalDataDownloader")
TRV_DATA_HANDLER_STAND_IN(CarnivalLevelDataDownloader, "CarnivalLevelDataDownloader")
TRV_DATA_HANDLER_STAND_IN(DebugToolFirebaseDataHandler, "DebugToolFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(PlatformVariablesFirebaseDataHandler, "PlatformVariablesFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(WelcomeBackFirebaseDataHandler, "WelcomeBackFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(DailyRewardsFirebaseDataHandler, "DailyRewardsFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(LTDFirebaseDataHandler, "LTDFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(StarterPackFirebaseDataHandler, "StarterPackFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(RateUsFirebaseDataHandler, "RateUsFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(RateUsNativeFirebaseDataHandler, "RateUsNativeFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(StarHaulFirebaseDataHandler, "StarHaulFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(SeasonalEventFirebaseDataHandler, "SeasonalEventFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(StreakEventFirebaseDataHandler, "StreakEventFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(RaceEventFirebaseDataHandler, "RaceEventFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(DataConflictManager, "DataConflictManager")
TRV_DATA_HANDLER_STAND_IN(MergeEventLiveOpsHandler, "MergeEventLiveOpsHandler")
TRV_DATA_HANDLER_STAND_IN(ZuzePopupFirebaseDataHandler, "ZuzePopupFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(TestColorFirebaseDataHandler, "TestColorFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(TapMechanicsFirebaseDataHandler, "TapMechanicsFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(ZuzePopupManager, "ZuzePopupManager")
TRV_DATA_HANDLER_STAND_IN(DiscordPopupFirebaseDataHandler, "DiscordPopupFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(DiscordPopupManager, "DiscordPopupManager")
TRV_DATA_HANDLER_STAND_IN(VoredEventFirebaseDataHandler, "VoredEventFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(IAPStreetDataHandler, "IAPStreetDataHandler")
TRV_DATA_HANDLER_STAND_IN(ResturantUnlockFirebaseDataHandler, "ResturantUnlockFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(SuperChefDataHandler, "SuperChefDataHandler")
TRV_DATA_HANDLER_STAND_IN(SuperChefLevelDataDownloadHandler, "SuperChefLevelDataDownloadHandler")
TRV_DATA_HANDLER_STAND_IN(SuperChefEventDataDownloadHandler, "SuperChefEventDataDownloadHandler")
TRV_DATA_HANDLER_STAND_IN(BalancyFirebaseDataHandler, "BalancyFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(PlaneFirebaseDataHandler, "PlaneFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(AnnouncementFirebaseDataHandler, "AnnouncementFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(AnnouncementManager, "AnnouncementManager")
TRV_DATA_HANDLER_STAND_IN(AnnouncementBundleHandler, "AnnouncementBundleHandler")
TRV_DATA_HANDLER_STAND_IN(InterstitialAdsFirebaseDataHandler, "InterstitialAdsFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(XsollaFirebaseDataHandler, "XsollaFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(XsollaBundleHandler, "XsollaBundleHandler")
TRV_DATA_HANDLER_STAND_IN(CrossPromotionFirebaseHandler, "CrossPromotionFirebaseHandler")
TRV_DATA_HANDLER_STAND_IN(CrossPromotionProgressHandler, "CrossPromotionProgressHandler")
TRV_DATA_HANDLER_STAND_IN(SkuIDMapperFirebaseHandler, "SkuIDMapperFirebaseHandler")
class SkuIDMapperDataHandler : public ::Corvane::Tarvello::Dependepncy::RemoteConfigDataHandler {
 public:
  static constexpr std::string_view StaticTypeName = "SkuIDMapperDataHandler";
  std::string_view HandlerName() const override { return "SkuIDMapperDataHandler"; }
  // Reads the product id sheet; whether one is held.
  virtual bool LoadData() { return false; }
};
TRV_DATA_HANDLER_STAND_IN(SkuIDMapperDataDownloader, "SkuIDMapperDataDownloader")
class SkuIDMapperManager : public ::Corvane::Tarvello::Dependepncy::RemoteConfigDataHandler {
 public:
  static constexpr std::string_view StaticTypeName = "SkuIDMapperManager";
  std::string_view HandlerName() const override { return "SkuIDMapperManager"; }
  // A product's reference price in US dollars; 0 without the sheet.
  virtual float GetDefaultValueForSkuId(const std::string& /*skuId*/) { return 0.0f; }
};
TRV_DATA_HANDLER_STAND_IN(TropheeFirebaseDataHandler, "TropheeFirebaseDataHandler")
TRV_DATA_HANDLER_STAND_IN(KinoaFirebaseHandler, "KinoaFirebaseHandler")
TRV_DATA_HANDLER_STAND_IN(KinoaUserProgressionHandler, "KinoaUserProgressionHandler")
TRV_DATA_HANDLER_STAND_IN(KinoaPopupConditionChecker, "KinoaPopupConditionChecker")
TRV_DATA_HANDLER_STAND_IN(KinoaAdmonTimerManager, "KinoaAdmonTimerManager")
// The capped TV's record ("TRV_CappedTv"; services/ads/cappedtv takes it over).
TRV_DATA_HANDLER_STAND_IN(CappedTvFirebaseHandler, "CappedTvFirebaseHandler")
TRV_DATA_HANDLER_STAND_IN(ThemesABLiveOpsManager, "ThemesABLiveOpsManager")
TRV_DATA_HANDLER_STAND_IN(ThemesABBundleHandler, "ThemesABBundleHandler")
TRV_DATA_HANDLER_STAND_IN(ForcedWinLiveOpsHandler, "ForcedWinLiveOpsHandler")
// The offer wall's kill switch (services/ads/pocketsfull takes it over).
TRV_DATA_HANDLER_STAND_IN(PocketsFullLiveOpsHandler, "PocketsFullLiveOpsHandler")
TRV_DATA_HANDLER_STAND_IN(MiniStoreLiveOpsDataHandler, "MiniStoreLiveOpsDataHandler")
// The ads' reward amounts ("AdsData"; services/ads/livedata takes it over).
TRV_DATA_HANDLER_STAND_IN(AdsLiveOpsManager, "AdsLiveOpsManager")

// The no-ads offer's record of "TRV_NoAds" (services/offers/noads takes it over).
namespace Corvane::NoAds::Manager {
TRV_DATA_HANDLER_STAND_IN(LiveOpsDataHandler, "Corvane.NoAds.Manager.LiveOpsDataHandler")
}  // namespace Corvane::NoAds::Manager

// The rolling offers' record of "TRV_RollingOffers" (services/offers/rollingoffers takes it over).
namespace Corvane::RollingOffers::Manager {
TRV_DATA_HANDLER_STAND_IN(RollingOffersLiveOpsHandler, "Corvane.RollingOffers.Manager.RollingOffersLiveOpsHandler")
}  // namespace Corvane::RollingOffers::Manager

namespace Corvane::Tarvello::CityUnlock::Manager {
TRV_DATA_HANDLER_STAND_IN(CityUnlockFirebaseDataHandler,
                          "Corvane.Tarvello.CityUnlock.Manager.CityUnlockFirebaseDataHandler")
}  // namespace Corvane::Tarvello::CityUnlock::Manager

namespace Corvane::Tarvello::PiggyBankFirebase::Manager {
TRV_DATA_HANDLER_STAND_IN(PiggyBankFirebaseDataHandler,
                          "Corvane.Tarvello.PiggyBankFirebase.Manager.PiggyBankFirebaseDataHandler")
}  // namespace Corvane::Tarvello::PiggyBankFirebase::Manager

namespace Corvane::Tarvello::IAPFirebase::Manager {
TRV_DATA_HANDLER_STAND_IN(IAPFirebaseDataHandler, "Corvane.Tarvello.IAPFirebase.Manager.IAPFirebaseDataHandler")
}  // namespace Corvane::Tarvello::IAPFirebase::Manager

namespace Corvane::Xsolla::Manager {
TRV_DATA_HANDLER_STAND_IN(XsollaManager, "Corvane.Xsolla.Manager.XsollaManager")
}  // namespace Corvane::Xsolla::Manager

namespace Corvane::Tarvello::KinoaClient::Controller {
TRV_DATA_HANDLER_STAND_IN(KinoaDataHandler, "Corvane.Tarvello.KinoaClient.Controller.KinoaDataHandler")
}  // namespace Corvane::Tarvello::KinoaClient::Controller

// The partner wallet's record of "TRV_RidoVE" (services/partners/wallet
// takes it over).
namespace Corvane::Tarvello::RidoVE::Firebase::Manager {
TRV_DATA_HANDLER_STAND_IN(LiveOpsDataHandler, "Corvane.Tarvello.RidoVE.Firebase.Manager.LiveOpsDataHandler")
}  // namespace Corvane::Tarvello::RidoVE::Firebase::Manager

// The daily challenge's record of "TRV_KGen_DailyChallenge"
// (services/partners/daily_challenge takes it over).
namespace Corvane::DailyChallenge::Manager {
TRV_DATA_HANDLER_STAND_IN(DailyChallengeLiveOpsManager, "Corvane.DailyChallenge.Manager.DailyChallengeLiveOpsManager")
}  // namespace Corvane::DailyChallenge::Manager

#undef TRV_DATA_HANDLER_STAND_IN
