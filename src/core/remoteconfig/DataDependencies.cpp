/*
 * Fills the game's DependencyResolver with the remote-configuration classes, keyed by C++ type, so
 * that the accessors of DataDependencies can resolve them later. Initialize walks one fixed list
 * of types. For part of the list a helper template first looks in the resolver's type table and
 * leaves an entry alone when another class already answers for the key; the other types are
 * registered without that look. The test sees only mappings made before Initialize runs, so the
 * order of start-up steps matters. One login handler goes a separate way: it is created on the
 * spot and handed to the Vessik registry.
 */
#include "core/remoteconfig/DataDependencies.h"

#include <memory>
#include <typeindex>

#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/CVLoginFirebaseDataHandler.h"

namespace Corvane::Tarvello::Dependepncy {

namespace {

// The stand-in's own mapping, unless its feature mapped its class to it
// already (the live-ops module maps its handlers when it is installed, before
// the first scene).
template <class T>
void RegisterUnlessTakenOver() {
  // The table is keyed by type_index, not by a name string, so two classes with the same short
  // name in different namespaces are two separate keys.
  const auto& types = ::DependencyResolver::types();
  // Three cases. No entry for T: the end() test fails first, the iterator is not dereferenced, and
  // T is registered. T mapped to T: the implementation equals typeid(T), so Register runs again. T
  // mapped to another class, say a subclass of XsollaManager under the key XsollaManager: the
  // function returns and that entry stays as it is.
  if (auto it = types.find(std::type_index(typeid(T))); it != types.end() && it->second.implementation != typeid(T))
    return;
  ::DependencyResolver::Register<T>();
}

}  // namespace

// Apart from the login handler's, the calls below pass a type and no object, so the order of the
// lines does not set the order in which handlers are constructed.
void DataDependencies::Initialize() {
  using R = ::DependencyResolver;
  RegisterUnlessTakenOver<::LeaderboardDataDownloader>();
  // R is the global DependencyResolver. A line that calls R::Register directly skips the table
  // look-up, so the call is made even if the key already has an entry. Pick the form for a new
  // line by whether an earlier mapping of that type has to be kept.
  R::Register<::DataVersionHandler>();
  RegisterUnlessTakenOver<::LeaderboardFirebaseDataHandler>();
  RegisterUnlessTakenOver<::PlayfabDataHandler>();
  RegisterUnlessTakenOver<::XpRewardDataHandler>();
  RegisterUnlessTakenOver<::XpRewardDataDownloader>();
  RegisterUnlessTakenOver<::XpRewardFirebaseDataHandler>();
  RegisterUnlessTakenOver<::SpecialItemRefillCostDataHandler>();
  RegisterUnlessTakenOver<::SpecialItemFirebaseDataHandler>();
  RegisterUnlessTakenOver<::SpecialItemRefillDataDownloader>();
  RegisterUnlessTakenOver<::LeaderboardCarnivalFirebaseDataHandler>();
  RegisterUnlessTakenOver<::SuperChefFirebaseDataHandler>();
  RegisterUnlessTakenOver<::CustomizedInterstitialManager>();
  RegisterUnlessTakenOver<::CustomizedInterstitialFirebaseDataHandler>();
  // The two Rvf types here and RvfLevelDataDownloadHandler further down are registered without the
  // test.
  R::Register<::RvfFirebaseDataHandler>();
  R::Register<::RvfDataDownloader>();
  RegisterUnlessTakenOver<::EtbFirebaseDataHandler>();
  RegisterUnlessTakenOver<::LevelReplayabilityFirebaseDataHandler>();
  RegisterUnlessTakenOver<::LevelReplayabilityDataDownloader>();
  RegisterUnlessTakenOver<::LRLevelDataDownloadHandler>();
  // DataDependencies has no property for this type or for PlayerProfilesDataDownloader;
  // DataDependencies::Get<T>() with the class as T resolves them.
  RegisterUnlessTakenOver<::PlayerProfileFirebaseDataHandler>();
  RegisterUnlessTakenOver<::PlayerProfilesDataDownloader>();
  R::Register<::RvfLevelDataDownloadHandler>();
  RegisterUnlessTakenOver<::GooglePlayPointsFirebaseDataHandler>();
  R::Register<::ZadudUvAruziraFirebaseDataHandler>();
  RegisterUnlessTakenOver<::RewardGroupDataDownloader>();
  RegisterUnlessTakenOver<::RewardFirebaseDataHandler>();
  RegisterUnlessTakenOver<::RewardDataDownloadHandler>();
  // The key is the fully qualified class. The property that reads it must name the same namespace,
  // or it asks for a different key.
  RegisterUnlessTakenOver<::Corvane::Tarvello::CityUnlock::Manager::CityUnlockFirebaseDataHandler>();
  RegisterUnlessTakenOver<::Corvane::Tarvello::PiggyBankFirebase::Manager::PiggyBankFirebaseDataHandler>();
  RegisterUnlessTakenOver<::Corvane::Tarvello::IAPFirebase::Manager::IAPFirebaseDataHandler>();
  R::Register<::DynamicDataFirebaseHandler>();
  RegisterUnlessTakenOver<::IAPCallBackManager>();
  R::Register<::PartyBusFirebaseDataHandler>();
  R::Register<::CarnivalFirebaseDataHandler>();
  RegisterUnlessTakenOver<::IAPDataDownloader>();
  R::Register<::CarnivalDataDownloader>();
  R::Register<::CarnivalLevelDataDownloader>();
  R::Register<::DebugToolFirebaseDataHandler>();
  RegisterUnlessTakenOver<::PlatformVariablesFirebaseDataHandler>();
  RegisterUnlessTakenOver<::WelcomeBackFirebaseDataHandler>();
  RegisterUnlessTakenOver<::DailyRewardsFirebaseDataHandler>();
  RegisterUnlessTakenOver<::LTDFirebaseDataHandler>();
  RegisterUnlessTakenOver<::StarterPackFirebaseDataHandler>();
  RegisterUnlessTakenOver<::RateUsFirebaseDataHandler>();
  RegisterUnlessTakenOver<::RateUsNativeFirebaseDataHandler>();
  R::Register<::StarHaulFirebaseDataHandler>();
  RegisterUnlessTakenOver<::SeasonalEventFirebaseDataHandler>();
  R::Register<::StreakEventFirebaseDataHandler>();
  R::Register<::RaceEventFirebaseDataHandler>();
  RegisterUnlessTakenOver<::DataConflictManager>();
  RegisterUnlessTakenOver<::MergeEventLiveOpsHandler>();
  R::Register<::ZuzePopupFirebaseDataHandler>();
  RegisterUnlessTakenOver<::TestColorFirebaseDataHandler>();
  RegisterUnlessTakenOver<::TapMechanicsFirebaseDataHandler>();
  R::Register<::ZuzePopupManager>();
  RegisterUnlessTakenOver<::DiscordPopupFirebaseDataHandler>();
  R::Register<::DiscordPopupManager>();
  R::Register<::VoredEventFirebaseDataHandler>();
  RegisterUnlessTakenOver<::IAPStreetDataHandler>();
  RegisterUnlessTakenOver<::ResturantUnlockFirebaseDataHandler>();
  RegisterUnlessTakenOver<::SuperChefDataHandler>();
  RegisterUnlessTakenOver<::SuperChefLevelDataDownloadHandler>();
  RegisterUnlessTakenOver<::SuperChefEventDataDownloadHandler>();
  RegisterUnlessTakenOver<::BalancyFirebaseDataHandler>();
  RegisterUnlessTakenOver<::PlaneFirebaseDataHandler>();
  RegisterUnlessTakenOver<::AnnouncementFirebaseDataHandler>();
  RegisterUnlessTakenOver<::AnnouncementManager>();
  RegisterUnlessTakenOver<::AnnouncementBundleHandler>();
  R::Register<::InterstitialAdsFirebaseDataHandler>();
  // Registers itself in the in-house registry when made; the registry keeps it
  // for the run.
  Vessik::Core::Dependency::DependencyResolver::Register<::CVLoginFirebaseDataHandler>(
      std::make_shared<::CVLoginFirebaseDataHandler>());
  // Back to the game's resolver. The login handler above was built at once by make_shared and went
  // into the other registry, so this method gives DataDependencies::Get no mapping for it.
  RegisterUnlessTakenOver<::XsollaFirebaseDataHandler>();
  RegisterUnlessTakenOver<::Corvane::Xsolla::Manager::XsollaManager>();
  RegisterUnlessTakenOver<::XsollaBundleHandler>();
  RegisterUnlessTakenOver<::CrossPromotionFirebaseHandler>();
  RegisterUnlessTakenOver<::CrossPromotionProgressHandler>();
  RegisterUnlessTakenOver<::Corvane::Tarvello::KinoaClient::Controller::KinoaDataHandler>();
  RegisterUnlessTakenOver<::SkuIDMapperFirebaseHandler>();
  RegisterUnlessTakenOver<::SkuIDMapperDataHandler>();
  RegisterUnlessTakenOver<::SkuIDMapperDataDownloader>();
  RegisterUnlessTakenOver<::SkuIDMapperManager>();
  RegisterUnlessTakenOver<::TropheeFirebaseDataHandler>();
  RegisterUnlessTakenOver<::KinoaFirebaseHandler>();
  RegisterUnlessTakenOver<::KinoaUserProgressionHandler>();
  RegisterUnlessTakenOver<::KinoaPopupConditionChecker>();
  RegisterUnlessTakenOver<::KinoaAdmonTimerManager>();
  // The visual theme's module maps these two to its own classes before the
  // first scene (the live-ops install); the stand-ins answer only without it.
  RegisterUnlessTakenOver<::ThemesABLiveOpsManager>();
  RegisterUnlessTakenOver<::ThemesABBundleHandler>();
  RegisterUnlessTakenOver<::ForcedWinLiveOpsHandler>();
  RegisterUnlessTakenOver<::PocketsFullLiveOpsHandler>();
  // Declaring a class in DataHandlerStandIns.h does not map it; a type gets its mapping from this
  // method only through a line of its own in this list.
  RegisterUnlessTakenOver<::MiniStoreLiveOpsDataHandler>();
}

}  // namespace Corvane::Tarvello::Dependepncy
