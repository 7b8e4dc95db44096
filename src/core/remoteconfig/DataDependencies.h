/*
 * Gives callers typed, static access to the handler objects that the DependencyResolver holds.
 * Each property is a one-line call of Get<T>(), which asks the resolver for whatever is registered
 * under T. The class stores nothing itself, so the state shared by its callers is the resolver's
 * table, which Initialize fills. A result is typed as the key class from DataHandlerStandIns.h
 * even when a derived class is mapped to that key, and virtual calls then reach the derived class.
 */
#pragma once
// The registry of the game's server-controlled data: every remote-
// configuration data handler, data downloader and the managers that belong
// with them, registered in the game's DependencyResolver by Initialize and
// reached through one property each, so that the remote-configuration
// dispatcher and every feature share the same object. Each object is built on
// the first read of its property (or of Get<T>()) and kept for the run; before
// Initialize every property reads null.
//
// Initialize also creates the account login's remote-configuration handler,
// which registers itself in the in-house registry (it has no property here).

#include <memory>

#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataHandlerStandIns.h"

namespace Corvane::Tarvello::Dependepncy {

// There are no data members, so a property does not cache: each read is a new look-up in the
// resolver. Code that needs the object many times in a row can keep the returned shared_ptr.
class DataDependencies {
 public:
  // An instance carries no state and is not needed to reach anything here, since Initialize, Get
  // and the properties are all static.
  DataDependencies() = default;

  // Maps every type below to itself, in the game's order. Called once, from the
  // session handler's dependency registration.
  static void Initialize();

  // T has to be the key class, the one named in Initialize, and not a feature's derived class: the
  // look-up goes by the type asked for. With a derived class D mapped to PlayfabDataHandler,
  // Get<PlayfabDataHandler>() yields the D object through a base pointer, while Get<D>() asks for
  // a different key.
  template <class T>
  static std::shared_ptr<T> Get() {
    return ::DependencyResolver::Resolve<T>();
  }

  // One property per object, in the game's declaration order. SkuIDMapperManager,
  // KinoaAdmonTimerManager, ThemesABLiveOpsManager, ThemesABBundleHandler,
  // ForcedWinLiveOpsHandler, PocketsFullLiveOpsHandler and
  // MiniStoreLiveOpsDataHandler have none; they are reached through Get<T>().
  static std::shared_ptr<::LeaderboardDataDownloader> LeaderboardDataDownloader() {
    // The leading :: is required in the signature and in the template argument. Inside this class
    // the plain name means the static method, which hides the global class of the same name.
    // Writing <:: without a space relies on the C++11 rule that stops <: from being read as the
    // digraph for an opening bracket.
    return Get<::LeaderboardDataDownloader>();
  }
  static std::shared_ptr<::DataVersionHandler> DataVersionHandler() { return Get<::DataVersionHandler>(); }
  static std::shared_ptr<::LeaderboardFirebaseDataHandler> LeaderboardFirebaseDataHandler() {
    return Get<::LeaderboardFirebaseDataHandler>();
  }
  // FetchInboxData can be called on the result whichever class is mapped. The key class has an
  // empty body for it, so without a derived class the call does nothing and reports nothing.
  static std::shared_ptr<::PlayfabDataHandler> PlayfabDataHandler() { return Get<::PlayfabDataHandler>(); }
  // LoadData and LoadXpRewardData are separate virtual calls, the first for the table and the
  // second for the lists made from it, so they are called in that order. Both are empty in the key
  // class.
  static std::shared_ptr<::XpRewardDataHandler> XpRewardDataHandler() { return Get<::XpRewardDataHandler>(); }
  static std::shared_ptr<::XpRewardDataDownloader> XpRewardDataDownloader() { return Get<::XpRewardDataDownloader>(); }
  static std::shared_ptr<::XpRewardFirebaseDataHandler> XpRewardFirebaseDataHandler() {
    return Get<::XpRewardFirebaseDataHandler>();
  }
  // The key class's LoadData is empty and returns void, so a caller cannot tell from the call
  // whether any costs were loaded.
  static std::shared_ptr<::SpecialItemRefillCostDataHandler> SpecialItemRefillCostDataHandler() {
    return Get<::SpecialItemRefillCostDataHandler>();
  }
  static std::shared_ptr<::SpecialItemFirebaseDataHandler> SpecialItemFirebaseDataHandler() {
    return Get<::SpecialItemFirebaseDataHandler>();
  }
  static std::shared_ptr<::SpecialItemRefillDataDownloader> SpecialItemRefillDataDownloader() {
    return Get<::SpecialItemRefillDataDownloader>();
  }
  // This property stands before the LeaderboardCarnival one, while Initialize registers the two
  // the other way round. The difference has no effect, because the resolver finds objects by type
  // and not by position.
  static std::shared_ptr<::SuperChefFirebaseDataHandler> SuperChefFirebaseDataHandler() {
    return Get<::SuperChefFirebaseDataHandler>();
  }
  static std::shared_ptr<::LeaderboardCarnivalFirebaseDataHandler> LeaderboardCarnivalFirebaseDataHandler() {
    return Get<::LeaderboardCarnivalFirebaseDataHandler>();
  }
  // The managers in this list derive from RemoteConfigDataHandler just as the data handlers do, so
  // their objects can also be used through that base.
  static std::shared_ptr<::CustomizedInterstitialManager> CustomizedInterstitialManager() {
    return Get<::CustomizedInterstitialManager>();
  }
  static std::shared_ptr<::CustomizedInterstitialFirebaseDataHandler> CustomizedInterstitialFirebaseDataHandler() {
    return Get<::CustomizedInterstitialFirebaseDataHandler>();
  }
  static std::shared_ptr<::RvfFirebaseDataHandler> RvfFirebaseDataHandler() { return Get<::RvfFirebaseDataHandler>(); }
  static std::shared_ptr<::RvfDataDownloader> RvfDataDownloader() { return Get<::RvfDataDownloader>(); }
  // Resolves a different key from RvfDataDownloader; mapping a class to one of them leaves the
  // other as it was.
  static std::shared_ptr<::RvfLevelDataDownloadHandler> RvfLevelDataDownloadHandler() {
    return Get<::RvfLevelDataDownloadHandler>();
  }
  static std::shared_ptr<::LevelReplayabilityFirebaseDataHandler> LevelReplayabilityFirebaseDataHandler() {
    return Get<::LevelReplayabilityFirebaseDataHandler>();
  }
  static std::shared_ptr<::LevelReplayabilityDataDownloader> LevelReplayabilityDataDownloader() {
    return Get<::LevelReplayabilityDataDownloader>();
  }
  // LRLevelDataDownloadHandler and LevelReplayabilityDataDownloader are unrelated types to the
  // resolver, so each needs its own mapping when a feature brings its own classes.
  static std::shared_ptr<::LRLevelDataDownloadHandler> LRLevelDataDownloadHandler() {
    return Get<::LRLevelDataDownloadHandler>();
  }
  static std::shared_ptr<::EtbFirebaseDataHandler> EtbFirebaseDataHandler() { return Get<::EtbFirebaseDataHandler>(); }
  static std::shared_ptr<::GooglePlayPointsFirebaseDataHandler> GooglePlayPointsFirebaseDataHandler() {
    return Get<::GooglePlayPointsFirebaseDataHandler>();
  }
  static std::shared_ptr<::ZadudUvAruziraFirebaseDataHandler> ZadudUvAruziraFirebaseDataHandler() {
    return Get<::ZadudUvAruziraFirebaseDataHandler>();
  }
  static std::shared_ptr<::RewardFirebaseDataHandler> RewardFirebaseDataHandler() {
    return Get<::RewardFirebaseDataHandler>();
  }
  static std::shared_ptr<::RewardGroupDataDownloader> RewardGroupDataDownloader() {
    return Get<::RewardGroupDataDownloader>();
  }
  static std::shared_ptr<::RewardDataDownloadHandler> RewardDataDownloadHandler() {
    return Get<::RewardDataDownloadHandler>();
  }
  // The property starts with a lower-case letter, unlike the class, and so do the next two. The
  // type is spelled out from the global namespace because it lives in CityUnlock::Manager, outside
  // the namespace of this class.
  static std::shared_ptr<::Corvane::Tarvello::CityUnlock::Manager::CityUnlockFirebaseDataHandler>
  cityUnlockFirebaseDataHandler() {
    return Get<::Corvane::Tarvello::CityUnlock::Manager::CityUnlockFirebaseDataHandler>();
  }
  static std::shared_ptr<::Corvane::Tarvello::PiggyBankFirebase::Manager::PiggyBankFirebaseDataHandler>
  piggyBankFirebaseDataHandler() {
    return Get<::Corvane::Tarvello::PiggyBankFirebase::Manager::PiggyBankFirebaseDataHandler>();
  }
  // The class's HandlerName gives the short "IAPFirebaseDataHandler", while its StaticTypeName is
  // the dotted "Corvane.Tarvello.IAPFirebase.Manager.IAPFirebaseDataHandler". Code that compares
  // names has to know which of the two it holds.
  static std::shared_ptr<::Corvane::Tarvello::IAPFirebase::Manager::IAPFirebaseDataHandler> iapFirebaseDataHandler() {
    return Get<::Corvane::Tarvello::IAPFirebase::Manager::IAPFirebaseDataHandler>();
  }
  static std::shared_ptr<::DynamicDataFirebaseHandler> DynamicDataFirebaseHandler() {
    return Get<::DynamicDataFirebaseHandler>();
  }
  static std::shared_ptr<::IAPCallBackManager> IAPCallBackManager() { return Get<::IAPCallBackManager>(); }
  static std::shared_ptr<::PartyBusFirebaseDataHandler> PartyBusFirebaseDataHandler() {
    return Get<::PartyBusFirebaseDataHandler>();
  }
  static std::shared_ptr<::CarnivalFirebaseDataHandler> CarnivalFirebaseDataHandler() {
    return Get<::CarnivalFirebaseDataHandler>();
  }
  static std::shared_ptr<::IAPDataDownloader> IAPDataDownloader() { return Get<::IAPDataDownloader>(); }
  // The data and level downloaders of the carnival are two keys, and the dispatch pass acts on
  // whatever object each of them resolves to.
  static std::shared_ptr<::CarnivalDataDownloader> CarnivalDataDownloader() { return Get<::CarnivalDataDownloader>(); }
  static std::shared_ptr<::CarnivalLevelDataDownloader> CarnivalLevelDataDownloader() {
    return Get<::CarnivalLevelDataDownloader>();
  }
  static std::shared_ptr<::DebugToolFirebaseDataHandler> DebugToolFirebaseDataHandler() {
    return Get<::DebugToolFirebaseDataHandler>();
  }
  static std::shared_ptr<::PlatformVariablesFirebaseDataHandler> PlatformVariablesFirebaseDataHandler() {
    return Get<::PlatformVariablesFirebaseDataHandler>();
  }
  static std::shared_ptr<::WelcomeBackFirebaseDataHandler> WelcomeBackFirebaseDataHandler() {
    return Get<::WelcomeBackFirebaseDataHandler>();
  }
  static std::shared_ptr<::DailyRewardsFirebaseDataHandler> DailyRewardsFirebaseDataHandler() {
    return Get<::DailyRewardsFirebaseDataHandler>();
  }
  static std::shared_ptr<::LTDFirebaseDataHandler> LTDFirebaseDataHandler() { return Get<::LTDFirebaseDataHandler>(); }
  static std::shared_ptr<::StarterPackFirebaseDataHandler> StarterPackFirebaseDataHandler() {
    return Get<::StarterPackFirebaseDataHandler>();
  }
  static std::shared_ptr<::RateUsFirebaseDataHandler> RateUsFirebaseDataHandler() {
    return Get<::RateUsFirebaseDataHandler>();
  }
  // A key of its own beside RateUsFirebaseDataHandler: replacing one of the two handlers does not
  // replace the other.
  static std::shared_ptr<::RateUsNativeFirebaseDataHandler> RateUsNativeFirebaseDataHandler() {
    return Get<::RateUsNativeFirebaseDataHandler>();
  }
  static std::shared_ptr<::StarHaulFirebaseDataHandler> StarHaulFirebaseDataHandler() {
    return Get<::StarHaulFirebaseDataHandler>();
  }
  static std::shared_ptr<::SeasonalEventFirebaseDataHandler> SeasonalEventFirebaseDataHandler() {
    return Get<::SeasonalEventFirebaseDataHandler>();
  }
  static std::shared_ptr<::StreakEventFirebaseDataHandler> StreakEventFirebaseDataHandler() {
    return Get<::StreakEventFirebaseDataHandler>();
  }
  // The three SuperChef properties from here on, together with SuperChefFirebaseDataHandler above,
  // resolve four separate objects. A feature that supplies its own classes has to map each key it
  // wants to answer for.
  static std::shared_ptr<::SuperChefDataHandler> SuperChefDataHandler() { return Get<::SuperChefDataHandler>(); }
  static std::shared_ptr<::SuperChefLevelDataDownloadHandler> SuperChefLevelDataDownloadHandler() {
    return Get<::SuperChefLevelDataDownloadHandler>();
  }
  static std::shared_ptr<::SuperChefEventDataDownloadHandler> SuperChefEventDataDownloadHandler() {
    return Get<::SuperChefEventDataDownloadHandler>();
  }
  static std::shared_ptr<::RaceEventFirebaseDataHandler> RaceEventFirebaseDataHandler() {
    return Get<::RaceEventFirebaseDataHandler>();
  }
  static std::shared_ptr<::VoredEventFirebaseDataHandler> VoredEventFirebaseDataHandler() {
    return Get<::VoredEventFirebaseDataHandler>();
  }
  static std::shared_ptr<::DataConflictManager> DataConflictManager() { return Get<::DataConflictManager>(); }
  // The property name leaves out the "Handler" ending of the class, so searching for the class
  // name alone does not find the places that call this property.
  static std::shared_ptr<::MergeEventLiveOpsHandler> MergeEventLiveOps() { return Get<::MergeEventLiveOpsHandler>(); }
  static std::shared_ptr<::ZuzePopupFirebaseDataHandler> ZuzePopupFirebaseDataHandler() {
    return Get<::ZuzePopupFirebaseDataHandler>();
  }
  static std::shared_ptr<::TestColorFirebaseDataHandler> TestColorFirebaseDataHandler() {
    return Get<::TestColorFirebaseDataHandler>();
  }
  static std::shared_ptr<::TapMechanicsFirebaseDataHandler> TapMechanicsFirebaseDataHandler() {
    return Get<::TapMechanicsFirebaseDataHandler>();
  }
  static std::shared_ptr<::ZuzePopupManager> ZuzePopupManager() { return Get<::ZuzePopupManager>(); }
  static std::shared_ptr<::DiscordPopupFirebaseDataHandler> DiscordPopupFirebaseDataHandler() {
    return Get<::DiscordPopupFirebaseDataHandler>();
  }
  static std::shared_ptr<::DiscordPopupManager> DiscordPopupManager() { return Get<::DiscordPopupManager>(); }
  // The property and its class have different names here: it returns the object registered under
  // IAPStreetDataHandler. Get<T>() needs the class name, not the property name.
  static std::shared_ptr<::IAPStreetDataHandler> IAPStreetUnlockFireBaseDataHandler() {
    return Get<::IAPStreetDataHandler>();
  }
  static std::shared_ptr<::ResturantUnlockFirebaseDataHandler> ResturantUnlockFirebaseDataHandler() {
    return Get<::ResturantUnlockFirebaseDataHandler>();
  }
  static std::shared_ptr<::BalancyFirebaseDataHandler> BalancyFirebaseDataHandler() {
    return Get<::BalancyFirebaseDataHandler>();
  }
  static std::shared_ptr<::PlaneFirebaseDataHandler> PlaneFirebaseDataHandler() {
    return Get<::PlaneFirebaseDataHandler>();
  }
  static std::shared_ptr<::AnnouncementFirebaseDataHandler> AnnouncementFirebaseDataHandler() {
    return Get<::AnnouncementFirebaseDataHandler>();
  }
  static std::shared_ptr<::AnnouncementManager> AnnouncementManager() { return Get<::AnnouncementManager>(); }
  static std::shared_ptr<::AnnouncementBundleHandler> AnnouncementBundleHandler() {
    return Get<::AnnouncementBundleHandler>();
  }
  // Not the same key as CustomizedInterstitialFirebaseDataHandler, which has its own property
  // above.
  static std::shared_ptr<::InterstitialAdsFirebaseDataHandler> InterstitialAdsFirebaseDataHandler() {
    return Get<::InterstitialAdsFirebaseDataHandler>();
  }
  static std::shared_ptr<::XsollaFirebaseDataHandler> XsollaFirebaseDataHandler() {
    return Get<::XsollaFirebaseDataHandler>();
  }
  // The property keeps the short class name although the class lives in Corvane::Xsolla::Manager.
  // The full path in the template argument makes the look-up use the key that Initialize
  // registered.
  static std::shared_ptr<::Corvane::Xsolla::Manager::XsollaManager> XsollaManager() {
    return Get<::Corvane::Xsolla::Manager::XsollaManager>();
  }
  static std::shared_ptr<::XsollaBundleHandler> XsollaBundleHandler() { return Get<::XsollaBundleHandler>(); }
  static std::shared_ptr<::CrossPromotionFirebaseHandler> CrossPromotionFirebaseHandler() {
    return Get<::CrossPromotionFirebaseHandler>();
  }
  static std::shared_ptr<::CrossPromotionProgressHandler> CrossPromotionProgressHandler() {
    return Get<::CrossPromotionProgressHandler>();
  }
  // As with XsollaManager, the short property name hides a longer type path; a call to Get<T>()
  // from elsewhere has to name the class with its whole namespace.
  static std::shared_ptr<::Corvane::Tarvello::KinoaClient::Controller::KinoaDataHandler> KinoaDataHandler() {
    return Get<::Corvane::Tarvello::KinoaClient::Controller::KinoaDataHandler>();
  }
  static std::shared_ptr<::SkuIDMapperFirebaseHandler> SkuIDMapperFirebaseHandler() {
    return Get<::SkuIDMapperFirebaseHandler>();
  }
  // LoadData returns a bool here, unlike the other LoadData methods of the key classes. The key
  // class returns false, meaning that no sheet is held, and SkuIDMapperManager's key class then
  // gives 0 as a product's price. Callers should be ready for both results.
  static std::shared_ptr<::SkuIDMapperDataHandler> SkuIDMapperDataHandler() { return Get<::SkuIDMapperDataHandler>(); }
  static std::shared_ptr<::SkuIDMapperDataDownloader> SkuIDMapperDataDownloader() {
    return Get<::SkuIDMapperDataDownloader>();
  }
  static std::shared_ptr<::TropheeFirebaseDataHandler> TropheeFirebaseDataHandler() {
    return Get<::TropheeFirebaseDataHandler>();
  }
  static std::shared_ptr<::KinoaFirebaseHandler> KinoaFirebaseHandler() { return Get<::KinoaFirebaseHandler>(); }
  static std::shared_ptr<::KinoaUserProgressionHandler> KinoaUserProgressionHandler() {
    return Get<::KinoaUserProgressionHandler>();
  }
  // To add another object, declare its class in DataHandlerStandIns.h, give it a line in
  // Initialize, and add a property here with the :: prefix on the type. The property is optional,
  // as Get<T>() works without it, but the mapping is not.
  static std::shared_ptr<::KinoaPopupConditionChecker> KinoaPopupConditionChecker() {
    return Get<::KinoaPopupConditionChecker>();
  }
};

}  // namespace Corvane::Tarvello::Dependepncy
