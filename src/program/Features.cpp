#include "program/Features.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>

#include "app/connectivity/InitPlugins.h"
#include "app/localisation/TextTableService.h"
#include "app/mainmenu/MainMenuService.h"
#include "app/menusystem/ScreenHostService.h"
#include "app/popups/IdfaManager.h"
#include "app/popups/PopUpsService.h"
#include "app/splash/SplashService.h"
#include "contracts/All.h"
#include "contracts/Appliances.h"
#include "contracts/CityMapLive.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "contracts/Customers.h"
#include "contracts/ExtraTimeBooster.h"
#include "contracts/GenericUi.h"
#include "contracts/KitchenHelpers.h"
#include "contracts/LevelMapLive.h"
#include "contracts/LevelMapStatics.h"
#include "contracts/LevelScreen.h"
#include "contracts/LevelSession.h"
#include "contracts/MainMenu.h"
#include "contracts/PauseScreen.h"
#include "contracts/Plugins.h"
#include "contracts/PopUps.h"
#include "contracts/ScreenHost.h"
#include "contracts/Session.h"
#include "contracts/Settings.h"
#include "contracts/Splash.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/UpgradeRefills.h"
#include "core/cvlogin/CvLoginKeys.h"
#include "core/savedkeys/SavedKeys.h"
#include "engine/core/Engine.h"
#include "engine/storage/PreferenceHolds.h"
#include "events/bundles/EventBundleHandler.h"
#include "events/chef/ChefKeys.h"
#include "events/chef/ChefService.h"
#include "events/chef/ui/PelbinScreens.h"
#include "events/chef/ui/SuperChefScreens.h"
#include "events/festival/FestivalBackKey.h"
#include "events/festival/FestivalKeys.h"
#include "events/festival/FestivalPurchases.h"
#include "events/festival/FestivalService.h"
#include "events/festival/ui/RvfUiManager.h"
#include "events/leagues/LeagueKeys.h"
#include "events/leagues/LeaguesService.h"
#include "events/levelreplay/LevelReplayKeys.h"
#include "events/levelreplay/LevelReplayService.h"
#include "events/levelreplay/ui/LevelReplayViews.h"
#include "events/merge/game/MergeEventKeys.h"
#include "events/merge/game/MergeEventService.h"
#include "events/profile/ProfileKeys.h"
#include "events/profile/ProfileService.h"
#include "events/race/RaceKeys.h"
#include "events/race/RaceService.h"
#include "events/race/ui/RaceEventUIManager.h"
#include "events/seasonal/SeasonalEventService.h"
#include "events/seasonal/SeasonalKeys.h"
#include "events/starjar/StarJarKeys.h"
#include "events/starjar/StarJarService.h"
#include "events/streak/StreakKeys.h"
#include "events/streak/StreakService.h"
#include "events/streak/ui/StreakEventUiManager.h"
#include "events/tower/TowerKeys.h"
#include "events/tower/TowerService.h"
#include "events/tower/ui/ZadudUvAruziraUiManager.h"
#include "events/vored/VoredKeys.h"
#include "events/vored/VoredService.h"
#include "events/vored/ui/VoredEventUiManager.h"
#include "program/Modules.h"
#include "program/SavedKeyTables.h"
#include "progression/achievements/AchievementsService.h"
#include "progression/carnival/CarnivalChallenge.h"
#include "progression/carnival/CarnivalKeys.h"
#include "progression/dailyquests/DailyQuests.h"
#include "progression/dailyquests/config/DailyQuestConfigKeys.h"
#include "progression/dailyquests/manager/DailyQuestKeys.h"
#include "progression/dailyreward/DailyRewardKeys.h"
#include "progression/dailyreward/DailyRewardService.h"
#include "progression/missions/MissionSystemManager.h"
#include "progression/quests/CustomQuestManager.h"
#include "progression/quests/QuestHandler.h"
#include "progression/quests/QuestKeys.h"
#include "progression/upgrades/autocooker_offers/AutoCookerOfferKeys.h"
#include "progression/upgrades/refills/SpecialItemKeys.h"
#include "services/accounts/AccountsKeys.h"
#include "services/accounts/cvlogin/game/CVProgressionKeys.h"
#include "services/ads/AdsService.h"
#include "services/ads/cappedtv/CappedTvKeys.h"
#include "services/ads/manager/AdManagerKeys.h"
#include "services/analytics/AnalyticsInstall.h"
#include "services/analytics/gamestatelabs/GameStateLabsKeys.h"
#include "services/analytics/properties/PropertyKeys.h"
#include "services/analytics/topics/TopicKeys.h"
#include "services/campaigns/CampaignHandlers.h"
#include "services/campaigns/CampaignsService.h"
#include "services/cloudsave/CloudSaveInstall.h"
#include "services/cloudsave/conflict/ReceiverForIOS.h"
#include "services/cloudsave/document/CloudDataManager.h"
#include "services/liveops/LiveOpsInstall.h"
#include "services/liveops/sheets/SheetKeys.h"
#include "services/notifications/NotificationsService.h"
#include "services/notifications/announcements/AnnouncementKeys.h"
#include "services/notifications/schedule/NotificationManager.h"
#include "services/offers/OffersService.h"
#include "services/offers/crosspromotion/CrossPromotionKeys.h"
#include "services/offers/limitedtime/LimitedTimeKeys.h"
#include "services/offers/noads/NoAdsRecords.h"
#include "services/offers/partybus/PartyBusKeys.h"
#include "services/offers/persistentpack/PersistentPackKeys.h"
#include "services/offers/piggybank/PiggyBankKeys.h"
#include "services/offers/pitch/PitchKeys.h"
#include "services/offers/restaurant/RestaurantKeys.h"
#include "services/offers/rollingoffers/RollingOffersKeys.h"
#include "services/offers/rollingoffers/RollingOffersScreens.h"
#include "services/offers/seasonal/SeasonalKeys.h"
#include "services/offers/starterpack/offer/StarterPackOfferKeys.h"
#include "services/offers/starterpack/popups/StarterPackPopupKeys.h"
#include "services/partners/daily_challenge/DailyChallengeService.h"
#include "services/partners/wallet/WalletService.h"
#include "services/rewards/RewardTableDownloads.h"
#include "services/rewards/RewardsService.h"
#include "services/session/SessionKeys.h"
#include "services/session/SessionService.h"
#include "services/social/SocialKeys.h"
#include "services/social/SocialService.h"
#include "services/social/network/NetworkKeys.h"
#include "services/social/network/ReferralKeys.h"
#include "services/store/StoreService.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/controller/InAppPurchaseSuccessKeys.h"
#include "services/store/controller/PackIdentifiersKeys.h"
#include "services/store/freerewards/FreeRewardKeys.h"
#include "services/store/ministore/MiniStoreLiveOps.h"
#include "services/store/offers/OfferKeys.h"
#include "services/store/playpoints/PlayPointsKeys.h"
#include "services/store/purchasing/PurchasingKeys.h"
#include "services/store/serverfiles/ServerFilesKeys.h"
#include "services/store/street/IAPStreetData.h"
#include "services/store/webshop/XsollaProgress.h"
#include "services/store/webshopui/WebShopUiKeys.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "ui/genericui/GenericUiService.h"
#include "ui/hud/HudBehaviours.h"

#if defined(TARVELLO_DEV_TOOLS)
#include "core/devtools/DevToolKeys.h"
#endif

namespace program {

namespace {

using contracts::Get;

constexpr Serves kRun = Serves::ForTheRun;
constexpr Serves kScene = Serves::WhileItsSceneLives;

// One module per feature, then the features not built yet, both in the
// sections of src/contracts/Contracts.def.
FeatureList BuildFeatureList() {
  FeatureList list;
  auto& m = list.modules;

  // ----- analytics, remote configuration, notifications -----
  // The analytics manager answers for the run: every event, the content reports among them; the
  // properties, variants and messaging reads extend its object when they come.
  m.push_back(
      Module("analytics").AnswersPartOf<contracts::Analytics>(kRun).Installs(&analytics::InstallAnalyticsForRun));
  // The live-ops configuration answers for the run: the server files' built-in key (a cipher
  // setting) and cipher, and each live-ops piece's records; what it does not hold yet reads
  // its built-in defaults. The party-bus sheet is its own: the stored and built-in reads, the
  // online check, and the remote override's handler. The event windows too: each time-service
  // reply moves the weekly events' calendars on.
  m.push_back(Module("live-ops")
                  .AnswersPartOf<contracts::RemoteConfig>(kRun)
                  .Answers<contracts::TapMechanics>(kRun)
                  .Answers<contracts::CarnivalSwitch>(kRun)
                  .Answers<contracts::PartyBus>(kRun)
                  .Answers<contracts::EventWindows>(kRun)
                  .TakesRemoteConfig("TapMechanicsFirebaseDataHandler")
                  .TakesRemoteConfig("TestColorFirebaseDataHandler")
                  .TakesRemoteConfig("BalancyFirebaseDataHandler")
                  .TakesRemoteConfig("RewardFirebaseDataHandler")
                  .TakesRemoteConfig("CustomizedInterstitialFirebaseDataHandler")
                  .TakesRemoteConfig("PlaneFirebaseDataHandler")
                  .TakesRemoteConfig("PlatformVariablesFirebaseDataHandler")
                  .TakesRemoteConfig("WelcomeBackFirebaseDataHandler")
                  .TakesRemoteConfig("PiggyBankFirebaseDataHandler")
                  .TakesRemoteConfig("EtbFirebaseDataHandler")
                  .TakesRemoteConfig("CityUnlockFirebaseDataHandler")
                  .TakesRemoteConfig("ForcedWinLiveOpsHandler")
                  .TakesRemoteConfig("CarnivalFirebaseDataHandler")
                  .TakesRemoteConfig("DynamicDataFirebaseHandler")
                  .TakesRemoteConfig("PartyBusFirebaseDataHandler")
                  .TakesRemoteConfig("SkuIDMapperFirebaseHandler")
                  .TakesRemoteConfig("SpecialItemFirebaseDataHandler")
                  .TakesRemoteConfig("XpRewardFirebaseDataHandler")
                  .SavesKeys(liveops::sheets::kSheetKeys)
                  .Installs(&liveops::InstallLiveOpsForRun));
  // The notifications answer for the run: the reminders scheduled when the
  // player leaves, the permission ask and the announcements.
  m.push_back(Module("notifications")
                  .Answers<contracts::Notifications>(kRun)
                  .TakesRemoteConfig("AnnouncementFirebaseDataHandler")
                  .TakesRemoteConfig("AnnouncementManager")
                  .TakesRemoteConfig("AnnouncementBundleHandler")
                  .SavesKeys(notifications::announcements::kAnnouncementKeys)
                  .SavesKeys(notifications::kNotificationKeys)
                  .Installs(&notifications::InstallNotificationsForRun));

  // ----- ads, store and purchases, offers -----
  // The ads answer for the run: the ads module's front over the mediation
  // service, the ad manager, the rewarded placements, the interstitials, the
  // capped TV and the ad configuration text.
  m.push_back(Module("ads")
                  .AnswersPartOf<contracts::Ads>(kRun)
                  .TakesRemoteConfig("AdsLiveOpsManager")
                  .Installs(&ads::InstallAdsForRun)
                  .SavesKeys(ads::manager::kAdManagerKeys)
                  .TakesRemoteConfig("CappedTvFirebaseHandler")
                  .TakesRemoteConfig("KinoaAdmonTimerManager")
                  .SavesKeys(ads::cappedtv::kCappedTvKeys)
                  .TakesRemoteConfig("PocketsFullLiveOpsHandler"));
  // The store answers for the purchase road, the older store controller, the
  // store screens and the Play Points announcement; the accounts extend that
  // object.
  m.push_back(Module("store")
                  .AnswersPartOf<contracts::Store>(kRun)
                  .Installs(&store::InstallStoreForRun)
                  .SavesKeys(store::kPurchasingKeys)
                  .SavesKeys(store::kInAppPurchaseSuccessKeys)
                  .SavesKeys(store::kPackIdentifierKeys)
                  .TakesRemoteConfig("IAPFirebaseDataHandler")
                  .SavesKeys(store::catalogue::kCatalogueKeys)
                  .TakesRemoteConfig("MiniStoreLiveOpsDataHandler")
                  .SavesKeys(store::ministore::kMiniStoreKeys)
                  .TakesRemoteConfig("IAPStreetDataHandler")
                  .SavesKeys(store::street::kStreetPurchaseKeys)
                  .SavesKeys(store::offers::kOfferKeys)
                  .SavesKeys(store::serverfiles::kServerFilesKeys)
                  .SavesKeys(store::freerewards::kFreeRewardKeys)
                  .TakesRemoteConfig("GooglePlayPointsFirebaseDataHandler")
                  .SavesKeys(store::playpoints::kPlayPointsKeys)
                  .TakesRemoteConfig("XsollaFirebaseDataHandler")
                  .SavesKeys(Corvane::Xsolla::Manager::kWebShopKeys)
                  .TakesRemoteConfig("XsollaBundleHandler")
                  .SavesKeys(store::webshopui::kWebShopUiKeys));
  // The offers answer for every offer outside the store's catalogue (the
  // no-ads offer, the starter packs, the deals, the seasonal offers, the
  // piggy bank, the party bus, the restaurant unlock, the rolling offers and
  // the cross-promotion) and for the holiday events' own counters.
  m.push_back(Module("offers")
                  .AnswersPartOf<contracts::Offers>(kRun)
                  .AnswersPartOf<contracts::HolidayEvents>(kRun)
                  .TakesRemoteConfig("LiveOpsDataHandler")
                  .TakesRemoteConfig("StarterPackFirebaseDataHandler")
                  .TakesRemoteConfig("LTDFirebaseDataHandler")
                  .TakesRemoteConfig("CrossPromotionFirebaseHandler")
                  .TakesRemoteConfig("CrossPromotionProgressHandler")
                  .TakesRemoteConfig("RollingOffersLiveOpsHandler")
                  .SavesKeys(offers::noads::kNoAdsKeys)
                  .SavesKeys(offers::starterpack::kStarterPackOfferKeys)
                  .SavesKeys(kPersistentPackKeys)
                  .SavesKeys(offers::pitch::kPitchKeys)
                  .SavesKeys(offers::limitedtime::kLimitedTimeKeys)
                  .SavesKeys(offers::partybus::kPartyBusKeys)
                  .SavesKeys(offers::seasonal::kSeasonalKeys)
                  .SavesKeys(offers::starterpack::kStarterPackBundleKeys)
                  .SavesKeys(offers::crosspromotion::kCrossPromotionKeys)
                  .TakesRemoteConfig("ResturantUnlockFirebaseDataHandler")
                  .SavesKeys(offers::restaurant::kRestaurantKeys)
                  .SavesKeys(offers::piggybank::kPiggyBankKeys)
                  .SavesKeys(offers::rollingoffers::kRollingOffersKeys)
                  .Installs(&offers::InstallOffersForRun));

  // ----- tutorial, missions, quests and daily rewards, achievements -----
  // The lessons' host serves the tutorial while a scene has one.
  m.push_back(Module("onboarding").Answers<contracts::Tutorial>(kScene));
  m.push_back(Module("missions").Answers<contracts::Missions>(kRun).Installs([](engine::Engine& e) {
    MissionSystemManager::InstallForRun(e);
  }));
  // The quests: the custom-quest manager is the one Quests object, its
  // daily side the daily quests and their screen.
  m.push_back(Module("quests")
                  .Answers<contracts::Quests>(kRun)
                  .SavesKeys(kQuestKeys)
                  .SavesKeys(dailyquests::kDailyQuestKeys)
                  .SavesKeys(dailyquests::kDailyQuestConfigKeys)
                  .Installs([](engine::Engine& e) {
                    dailyquests::InstallDailyQuestsForRun(e);
                    CustomQuestManager::InstallForRun(e);
                    QuestHandler::InstallForRun(e);
                  }));
  // The daily login reward answers for the run, with its reward table.
  m.push_back(Module("daily reward")
                  .Answers<contracts::DailyReward>(kRun)
                  .TakesRemoteConfig("DailyRewardsFirebaseDataHandler")
                  .SavesKeys(dailyreward::kDailyRewardKeys)
                  .Installs(&dailyreward::InstallDailyRewardForRun));
  // The daily challenge: a stake on a never-won level, taken at its start
  // and settled by the partner's back end, which alone decides the pay; it
  // extends the partner wallet's object with the level start's stake.
  m.push_back(Module("daily challenge")
                  .Answers<contracts::DailyChallenge>(kRun)
                  .TakesRemoteConfig("Corvane.DailyChallenge.Manager.DailyChallengeLiveOpsManager")
                  .SavesKeys(partners::daily_challenge::kDailyChallengeKeys)
                  .Installs([](engine::Engine& e) {
                    partners::daily_challenge::InstallDailyChallengeForRun(
                        e, ServingObject<contracts::Partners, partners::wallet::RidoveMainHandler>(e));
                  }));
  // The cloud save answers for the game services' sign-in, the PlayFab
  // login and the e-mail account module too.
  m.push_back(Module("cloud save")
                  .AnswersPartOf<contracts::CloudSave>(kRun)
                  .SavesKeys(cloudsave::kCloudDocumentKeys)
                  .SavesKeys(cloudsave::kReceiverKeys)
                  .SavesKeys(Corvane::Games::CvLogin::kCvLoginKeys)
                  .SavesKeys(accounts::cvlogin::game::kCVProgressionKeys)
                  .Installs(&cloudsave::InstallCloudSaveForRun));
  m.push_back(Module("achievements").Answers<contracts::Achievements>(kRun).Installs([](engine::Engine& e) {
    achievements::InstallAchievementsForRun(e);
  }));

  // ----- events and their masters -----
  // The chef challenges (Rerov Iviz and its twin Pelbin): the remote switch, the event-data and
  // level-data files read at start and kept at their versions, the weekly challenge's rules
  // (its run on the window's street, lives, likes, tickets, milestones and end) with its screens
  // (SuperChefScreens), the bakery twin's (its season from the same record, ten milestones,
  // calendar and cookbook), the ticket packs (the store's "event tickets" receiver) and the
  // booster's effects, with the bakery twin's screens (PelbinScreens).
  m.push_back(Module("chef challenges")
                  .AnswersPartOf<contracts::SuperChef>(kRun)
                  .AnswersPartOf<contracts::PelbinEvent>(kRun)
                  .TakesRemoteConfig("SuperChefFirebaseDataHandler")
                  .TakesRemoteConfig("SuperChefDataHandler")
                  .TakesRemoteConfig("SuperChefLevelDataDownloadHandler")
                  .TakesRemoteConfig("SuperChefEventDataDownloadHandler")
                  .SavesKeys(events::chef::kChefKeys)
                  .Installs([](engine::Engine& e) {
                    events::chef::InstallChefChallengesForRun(e);
                    events::chef::ui::SuperChefScreens::InstallForRun();
                    events::chef::ui::PelbinScreens::InstallForRun();
                  }));
  // The race: its remote record and bot file, the player's rounds and their cloud slot, its phases
  // on the server's clock, the level result's fuel, the simulated racers and the round rewards,
  // and its popups (RaceEventUIManager).
  m.push_back(Module("race")
                  .Answers<contracts::RaceEvent>(kRun)
                  .TakesRemoteConfig("RaceEventFirebaseDataHandler")
                  .SavesKeys(events::race::kRaceKeys)
                  .Installs([](engine::Engine& e) {
                    events::race::InstallRaceForRun(e);
                    events::race::ui::RaceEventUIManager::InstallForRun();
                  }));
  // The reward tower: its remote record (checked whole), the player's skillets, runs and their
  // cloud slots, its weekly window on the server's clock walked on every screen change, and its
  // built-in popups (ZadudUvAruziraUiManager).
  m.push_back(Module("reward tower")
                  .Answers<contracts::TowerEvent>(kRun)
                  .TakesRemoteConfig("ZadudUvAruziraFirebaseDataHandler")
                  .SavesKeys(events::tower::kTowerKeys)
                  .Installs([](engine::Engine& e) {
                    events::tower::InstallTowerForRun(e);
                    events::tower::ui::ZadudUvAruziraUiManager::InstallForRun();
                  }));
  // The streak: its remote record, the player's steps and their cloud slot, its phases on the
  // server's clock, the level start's and end's bookkeeping, the restore by ad and the claims,
  // and its popups (StreakEventUiManager).
  m.push_back(Module("streak")
                  .Answers<contracts::StreakEvent>(kRun)
                  .TakesRemoteConfig("StreakEventFirebaseDataHandler")
                  .SavesKeys(events::streak::kStreakKeys)
                  .Installs([](engine::Engine& e) {
                    events::streak::InstallStreakForRun(e);
                    events::streak::ui::StreakEventUiManager::InstallForRun();
                  }));
  // The star jar: its remote record with the weekday entries, the milestone file, the run on the
  // window the event windows hand in, the stars newly won going into the jar and the milestones'
  // gems paid once each.
  m.push_back(Module("star jar")
                  .Answers<contracts::StarCollectEvent>(kRun)
                  .TakesRemoteConfig("StarHaulFirebaseDataHandler")
                  .SavesKeys(events::starjar::kStarJarKeys)
                  .Installs([](engine::Engine& e) { events::starjar::InstallStarJarForRun(e); }));
  // The delivery event: its remote record, the player's day and its cloud slot, its states
  // evaluated on the maps, the orders on the server's clock, the smileys and milestone rewards,
  // the reminder left on leaving the game, and its screens (VoredEventUiManager).
  m.push_back(Module("delivery event")
                  .Answers<contracts::VoredEvent>(kRun)
                  .TakesRemoteConfig("VoredEventFirebaseDataHandler")
                  .SavesKeys(events::vored::kVoredKeys)
                  .Installs([](engine::Engine& e) {
                    events::vored::InstallVoredForRun(e);
                    events::vored::ui::VoredEventUiManager::InstallForRun();
                  }));
  // The merge event: its three remote records, and one serving object for
  // the run that hands the game's music and effect switches to the module's
  // audio manager.
  m.push_back(Module("merge event")
                  .AnswersPartOf<contracts::MergeEvent>(kRun)
                  .TakesRemoteConfig("MergeEventLiveOpsHandler")
                  .SavesKeys(events::merge::kMergeEventKeys)
                  .Installs([](engine::Engine& e) {
                    events::merge::InstallMergeEventForRun(
                        e, ServingObject<contracts::MergeEvent, events::merge::MergeEventService>(e));
                  }));
  // Until the party-bus sheet handler exists, each read of the sheet still moves the loading scene on.
  m.push_back(Module("carnival")
                  .Answers<contracts::Carnival>(kRun)
                  .SavesKeys(carnival::kCarnivalKeys)
                  .Installs([](engine::Engine& e) { carnival::CarnivalChallenge::InstallForRun(e); }));
  // The festival: the truck's catalogue, the level being played, the event's
  // saved records and its clock on the server's time, its data files and
  // their downloads, one serving object.
  m.push_back(Module("festival")
                  .AnswersPartOf<contracts::Festival>(kRun)
                  .TakesRemoteConfig("RvfFirebaseDataHandler")
                  .TakesRemoteConfig("RvfDataDownloader")
                  .TakesRemoteConfig("RvfLevelDataDownloadHandler")
                  .SavesKeys(events::festival::kFestivalKeys)
                  .Installs([](engine::Engine& e) {
                    ServingObject<contracts::Festival, events::festival::FestivalService>(e);
                    events::festival::FestivalService::InstallForRun();
                    // The festival's views answer the serving object's view members.
                    Corvane::Tarvello::RuvaneFestival::Ui::RvfDependencies::InstallForRun();
                    // The pass and the booster packs join the store's road.
                    events::festival::FestivalPurchases::InstallForRun(e);
                    events::festival::InstallFestivalBackKeyForRun(e);
                  }));

  // ----- leagues and leaderboards, level replay, cloud save and login, social, partners -----
  // The weekly league: its remote records and files, the week's status and
  // bucket from the league cloud functions, the entry quest, the stars posted
  // after a won league level and the league level pick (LeaguesService).
  m.push_back(Module("leagues")
                  .Answers<contracts::Leagues>(kRun)
                  .TakesRemoteConfig("LeaderboardFirebaseDataHandler")
                  .TakesRemoteConfig("LeaderboardDataDownloader")
                  .TakesRemoteConfig("LeaderboardCarnivalFirebaseDataHandler")
                  .SavesKeys(leagues::kLeagueKeys)
                  .Installs([](engine::Engine& e) { leagues::LeaguesService::InstallForRun(e); }));
  // Level replay: its remote record and data files, the player's qualification and the unlock
  // countdown on the server's clock, which streets show star levels, and the star-level progress
  // with its postcard pieces and rewards (the manager, LevelReplayService); the screens the
  // popup queue opens (LevelReplayabilityUiManager).
  m.push_back(Module("level replay")
                  .Answers<contracts::LevelReplay>(kRun)
                  .TakesRemoteConfig("LevelReplayabilityFirebaseDataHandler")
                  .TakesRemoteConfig("LevelReplayabilityDataDownloader")
                  .TakesRemoteConfig("LRLevelDataDownloadHandler")
                  .SavesKeys(events::levelreplay::kLevelReplayKeys)
                  .Installs([](engine::Engine& e) {
                    events::levelreplay::LevelReplayService::InstallForRun(e);
                    events::levelreplay::ui::LevelReplayabilityUiManager::InstallForRun();
                  }));
  // Rate-us, the in-app review and the community popup: their records and
  // counts, the popups' holders, the community progress and its cloud slot;
  // the player profile: its live-ops record, the saved name and avatar the
  // league board shows, the avatar catalogue and its cloud slot. One serving
  // object, which the social network's and support's parts extend too.
  m.push_back(Module("social")
                  .AnswersPartOf<contracts::Social>(kRun)
                  .TakesRemoteConfig("RateUsFirebaseDataHandler")
                  .TakesRemoteConfig("RateUsNativeFirebaseDataHandler")
                  .TakesRemoteConfig("DiscordPopupFirebaseDataHandler")
                  .TakesRemoteConfig("PlayerProfileFirebaseDataHandler")
                  .TakesRemoteConfig("PlayerProfilesDataDownloader")
                  .SavesKeys(social::kSocialKeys)
                  .SavesKeys(social::network::kNetworkKeys)
                  .SavesKeys(social::network::kReferralKeys)
                  .SavesKeys(events::profile::kProfileKeys)
                  .Installs([](engine::Engine& e) {
                    social::SocialService* serving = ServingObject<contracts::Social, social::SocialService>(e);
                    social::SocialService::InstallForRun();
                    events::profile::ProfileService::InstallForRun(serving);
                  }));
  // The partner wallet: its live-ops record, the session the back end opens,
  // the partner's reward claims and the saved partner progression.
  m.push_back(Module("partner wallet")
                  .AnswersPartOf<contracts::Partners>(kRun)
                  .TakesRemoteConfig("Corvane.Tarvello.RidoVE.Firebase.Manager.LiveOpsDataHandler")
                  .SavesKeys(partners::wallet::kWalletKeys)
                  .Installs([](engine::Engine& e) {
                    partners::wallet::InstallWalletForRun(
                        e, ServingObject<contracts::Partners, partners::wallet::RidoveMainHandler>(e));
                  }));
  // The live-ops campaigns and the partner reward programme: their two remote records, the
  // saved campaign progression and its cloud slot, the view table, the popup gate (asking the
  // delivery event's, the rolling offers' and the race's screens) and the programme's final
  // reward, paid once (CampaignsService).
  m.push_back(Module("campaigns")
                  .Answers<contracts::Campaigns>(kRun)
                  .TakesRemoteConfig("KinoaFirebaseHandler")
                  .TakesRemoteConfig("TropheeFirebaseDataHandler")
                  .TakesRemoteConfig("KinoaUserProgressionHandler")
                  .TakesRemoteConfig("KinoaPopupConditionChecker")
                  .TakesRemoteConfig("KinoaDataHandler")
                  .SavesKeys(campaigns::kCampaignKeys)
                  .Installs([](engine::Engine& e) {
                    auto service = std::make_shared<campaigns::CampaignsService>();
                    campaigns::CampaignsService* serving = service.get();
                    e.SetService<contracts::Campaigns>(std::move(service));
                    campaigns::InstallCampaignsForRun(
                        e, serving,
                        {.voredEventPopupShown =
                             [] { return events::vored::ui::VoredEventUiManager::Instance().IsAnyPopupActive(); },
                         .rollingOffersPopupShown =
                             [] { return offers::rollingoffers::RollingOffersUIManager::IsAnyPopupActive(); },
                         .raceEventPopupShown =
                             [] { return events::race::ui::RaceEventUIManager::Instance().IsAnyPopupActive(); }});
                  }));

  // ----- street kitchens -----
  // The live street's kitchen serves StreetKitchen, and its own street's
  // contract where it has one, while its scene lives; elsewhere its callers
  // see it missing.
  m.push_back(Module("street kitchens").Answers<contracts::StreetKitchen>(kScene));
  m.push_back(Module("pasta kitchen").Answers<contracts::PastaKitchen>(kScene));
  m.push_back(Module("pizza kitchen").Answers<contracts::PizzaKitchen>(kScene));
  m.push_back(Module("bakery kitchen").Answers<contracts::BakeryKitchen>(kScene));
  m.push_back(Module("sandwich kitchen").Answers<contracts::SandwichKitchen>(kScene));
  m.push_back(Module("barbecue kitchen").Answers<contracts::BBQKitchen>(kScene));
  m.push_back(Module("ice-cream kitchen").Answers<contracts::IceCreamKitchen>(kScene));
  m.push_back(Module("fish-and-chips kitchen").Answers<contracts::FishAndChipsKitchen>(kScene));
  m.push_back(Module("tapas kitchen").Answers<contracts::TapasKitchen>(kScene));
  m.push_back(Module("ramen kitchen").Answers<contracts::RamenKitchen>(kScene));
  m.push_back(Module("taco kitchen").Answers<contracts::TacoKitchen>(kScene));
  m.push_back(Module("tandoor kitchen").Answers<contracts::TandoorKitchen>(kScene));
  m.push_back(Module("Brazil kitchen").Answers<contracts::BrazilKitchen>(kScene));
  m.push_back(Module("festival kitchen").Answers<contracts::FestivalKitchen>(kScene));
  m.push_back(Module("waffle kitchen").Answers<contracts::WaffleKitchen>(kScene));
  m.push_back(Module("popcorn kitchen").Answers<contracts::PopcornKitchen>(kScene));

  // ----- upgrade screens -----
  m.push_back(Module("upgrade screens").Answers<contracts::UpgradeScreens>(kScene));

  // ----- the city and level maps' live sides, the Zuze popup, the reward tables -----
  m.push_back(Module("city map").Answers<contracts::CityMapLive>(kScene));
  // The level map serves its live side; its seasonal track is a part of the
  // seasonal event's serving object.
  m.push_back(Module("level map").Answers<contracts::LevelMapLive>(kScene));
  // The seasonal event: its remote record (a season's start and final end), the announcement,
  // the buy-in with coins and gems, the run to the player's own end on street 1's track, the
  // count-downs, the ended popup and the reset, with the level map's track part, one serving
  // object.
  m.push_back(Module("seasonal event")
                  .Answers<contracts::SeasonalEvent>(kRun)
                  .TakesRemoteConfig("SeasonalEventFirebaseDataHandler")
                  .SavesKeys(events::seasonal::kSeasonalEventKeys)
                  .Installs([](engine::Engine& e) {
                    events::seasonal::InstallSeasonalEventForRun(
                        e, ServingObject<contracts::SeasonalEvent, events::seasonal::SeasonalEventService>(e));
                  }));
  // The Zuze popup's view holder serves the contract itself while a scene has one.
  m.push_back(
      Module("Zuze popup").Answers<contracts::ZuzePopup>(kScene).TakesRemoteConfig("ZuzePopupFirebaseDataHandler"));
  // The reward model; the event rewards extend that object when they come.
  m.push_back(Module("rewards")
                  .AnswersPartOf<contracts::Rewards>(kRun)
                  .SavesKeys(rewards::kRewardKeys)
                  // The timed events' bundle versions, kept with the rest of
                  // the events' foundation until the events' own modules come.
                  .SavesKeys(events::bundles::kEventBundleKeys)
                  .Installs(&rewards::InstallRewardsForRun));
  // The casino's slot machine, on the menu scene's screen host.
  m.push_back(Module("slot machine").Answers<contracts::SlotMachine>(kScene));

  // ----- the session service, the text table, the screen host, the loading scene -----
  // The session service answers for the run: its switches hold while no
  // session object lives, its clock is the device's until one does.
  m.push_back(Module("session")
                  .Answers<contracts::Session>(kRun)
                  .SavesKeys(session::kSessionKeys)
                  .Installs(&InstallSessionForRun));
  m.push_back(Module("text table").Answers<contracts::TextTable>(kRun).Installs(&InstallTextTableForRun));
  // The HUD keeps the new-street banner's index for the run (InstallHudForRun).
  m.push_back(Module("HUD").Answers<contracts::Hud>(kRun).Installs(&InstallHudForRun));
  // The scene's sound manager serves its sounds by name while it is the scene's one.
  m.push_back(Module("sound manager").Answers<contracts::Sound>(kScene));
  // The screen host answers for the run through the live host, and a host
  // serves itself while it is the registered one.
  m.push_back(Module("screen host").Answers<contracts::ScreenHost>(kRun).Installs(&InstallScreenHostForRun));
  m.push_back(Module("loading scene").Answers<contracts::Splash>(kRun).Installs(&InstallSplashForRun));

  // ----- what the screen host and the app's screens ask of built features -----
  // The city map's statics answer for the whole run (CitySelectionState::InstallRunLinks).
  m.push_back(Module("city map statics").Answers<contracts::CityMapStatics>(kRun));
  // The level map's parts and its return mark answer for the whole run (LevelSelection::InstallRunLinks).
  m.push_back(Module("level map statics").Answers<contracts::LevelMapStatics>(kRun));
  // The level screen serves itself while it is the scene's one.
  m.push_back(Module("level screen").Answers<contracts::LevelScreen>(kScene));
  // The level session and the extra-time booster serve themselves while they are the scene's.
  m.push_back(Module("level session").Answers<contracts::LevelSession>(kScene));
  m.push_back(Module("extra-time booster").Answers<contracts::ExtraTimeBooster>(kScene));
  // The level screen's time-left notice serves the kitchen helpers while it exists.
  m.push_back(Module("kitchen helpers").Answers<contracts::KitchenHelpers>(kScene));
  // The customers answer for the whole run (CustomerExtras::Install, with the program's scenes),
  // each table call reaching the customer handler registered at that moment, each dessert call
  // the customer character it names.
  m.push_back(Module("customers").Answers<contracts::Customers>(kRun));
  // Each appliance serves its own contract while it lives: the auto-cooker manager, the
  // beverage dispensers, and the appetizer stations (one answer while any station lives).
  m.push_back(Module("appliances")
                  .Answers<contracts::AutoCookers>(kScene)
                  .Answers<contracts::Beverages>(kScene)
                  .Answers<contracts::AppetizerMachines>(kScene));
  // The booster offer serves itself while it is the scene's handler.
  m.push_back(Module("booster offer").Answers<contracts::Boosters>(kScene));
  // The result hand-over serves the level session while it is the scene's one.
  m.push_back(Module("result hand-over").Answers<contracts::LevelHandOver>(kScene));
  // The level result screen serves itself while it is on the host's object.
  m.push_back(Module("level result screen").Answers<contracts::LevelResult>(kScene));
  // The settings' statics answer for the whole run (SettingScript::InstallRunLinks).
  m.push_back(Module("settings").Answers<contracts::Settings>(kRun));
  // The pause screen's statics answer for the whole run (InstallPauseMenuStateLink), and a
  // live pause screen serves over them.
  m.push_back(Module("pause screen").Answers<contracts::PauseScreen>(kRun));
  // The main menu's HUD flag answers for the whole run, and the registered main menu serves over it.
  m.push_back(Module("main menu").Answers<contracts::MainMenu>(kRun).Installs(&InstallMainMenuForRun));
  // The popup queue answers for the run: its flags from the statics, its operations through the registered manager.
  m.push_back(Module("popup queue").Answers<contracts::PopUps>(kRun).Installs(&InstallPopUpsForRun));
  // The generic popups answer for the run through the ones the session registered (GenericUiDependencies).
  m.push_back(Module("generic popups").Answers<contracts::GenericUi>(kRun).Installs(&InstallGenericUiForRun));
  // The plug-in starter answers for the run through the registered starter.
  m.push_back(Module("plug-in starter").Answers<contracts::Plugins>(kRun).Installs(&InstallPluginsForRun));
  // The upgrade catalogue serves its records while it is the scene's catalogue.
  m.push_back(Module("upgrade catalogue").Answers<contracts::UpgradeCatalogue>(kScene));
  // The special-item refills answer while a street's level screen carries its refill popup.
  m.push_back(Module("upgrade refills").Answers<contracts::UpgradeRefills>(kScene));

  // ----- the player's wallet -----
  // Every grant and spend of coins, gems and boosters, for the run.
  m.push_back(Module("wallet").Answers<contracts::Wallet>(kRun).Installs(&GameManagerWallet::InstallForRun));

  // ----- the saved keys of features that answer no contract -----
  list.otherKeyTables = {&kAutoCookerOfferKeys, &kSpecialItemKeys};
  // GameStateLabs' first-session flag, a piece of the analytics module.
  list.otherKeyTables.push_back(&Corvane::Tarvello::VIZ_Scripts::kVIZKeys);
  // The analytics module's player properties parked while offline and its topics' pending requests.
  list.otherKeyTables.push_back(&TopicsAndProperties::kPropertyKeys);
  list.otherKeyTables.push_back(&TopicsAndProperties::kTopicKeys);
  // Whether the advertising-tracking pre-prompt was shown on this device.
  list.otherKeyTables.push_back(&kIdfaKeys);
  // The account's player id and the inbox gifts this device claimed and has not yet seen applied on the
  // back end (the cloud save's accounts).
  list.otherKeyTables.push_back(&accounts::kAccountsKeys);
#if defined(TARVELLO_DEV_TOOLS)
  // The developer tools' own settings, in the builds that carry the tools.
  list.otherKeyTables.push_back(&DevTools::kDevToolKeys);
#endif
  return list;
}

// Who claimed a name first, for the faults of a second claim.
class Claims {
 public:
  // Notes the fault in `faults` when `name` was claimed before.
  void Claim(const std::string& kind, std::string_view name, const std::string& by, std::vector<std::string>& faults) {
    auto [it, first] = by_.emplace(kind + "\n" + std::string(name), by);
    if (!first) faults.push_back(kind + " '" + std::string(name) + "' is claimed by " + it->second + " and by " + by);
  }

 private:
  std::map<std::string, std::string> by_;
};

std::string ModuleLabel(const Module& module) { return "module '" + std::string(module.name) + "'"; }

void ClaimKeys(const SavedKeyTable& table, const std::string& by, Claims& claims, std::vector<std::string>& faults) {
  for (const SavedKey& key : table.keys) claims.Claim("saved key", key.name, by, faults);
  for (const SavedKeyFamily& family : table.families) claims.Claim("saved key family", family.prefix, by, faults);
}

}  // namespace

std::vector<const SavedKeyTable*> KeyTablesOf(const FeatureList& list) {
  std::vector<const SavedKeyTable*> tables;
  for (const Module& module : list.modules)
    tables.insert(tables.end(), module.savedKeys.begin(), module.savedKeys.end());
  tables.insert(tables.end(), list.otherKeyTables.begin(), list.otherKeyTables.end());
  return tables;
}

const FeatureList& TheFeatureList() {
  static const FeatureList list = BuildFeatureList();
  return list;
}

const std::vector<std::string_view>& ContractsOfOneServingObject() {
  static const std::vector<std::string_view> contracts = {
      "Store",   "Offers",       "CloudSave",     "Quests",     "Ads",          "Social",  "Partners",
      "Rewards", "EventWindows", "SeasonalEvent", "MergeEvent", "RemoteConfig", "Festival"};
  return contracts;
}

std::vector<std::string> CheckFeatureList(const FeatureList& list, const std::vector<std::string_view>& contracts) {
  std::vector<std::string> faults;
  const std::set<std::string_view> known(contracts.begin(), contracts.end());
  std::set<std::string_view> answered;
  Claims claims;
  for (const Module& module : list.modules) {
    const std::string by = ModuleLabel(module);
    claims.Claim("module name", module.name, by, faults);
    if (module.answers.empty()) faults.push_back(by + " answers no contract");
    for (const Answer& answer : module.answers) {
      if (!known.count(answer.contract)) {
        faults.push_back(by + " answers '" + std::string(answer.contract) + "', which is no contract of Contracts.def");
        continue;
      }
      claims.Claim("contract", answer.contract, by, faults);
      answered.insert(answer.contract);
    }
    for (std::string_view handler : module.remoteConfigHandlers)
      claims.Claim("remote-configuration handler", handler, by, faults);
    for (std::string_view route : module.routes) claims.Claim("back-end route", route, by, faults);
  }
  for (const Module& module : list.modules) {
    for (const ::SavedKeyTable* table : module.savedKeys) ClaimKeys(*table, ModuleLabel(module), claims, faults);
  }
  for (const SavedKeyTable* table : list.otherKeyTables)
    ClaimKeys(*table, "the key table of " + std::string(table->feature), claims, faults);
  for (const NotBuilt& line : list.notBuilt) {
    const std::string contract(line.contract);
    if (!known.count(line.contract)) {
      faults.push_back("the not-built line of '" + contract + "' names no contract of Contracts.def");
      continue;
    }
    claims.Claim("contract", line.contract, "the not-built line of " + contract, faults);
    answered.insert(line.contract);
  }
  for (std::string_view contract : contracts)
    if (!answered.count(contract))
      faults.push_back("contract '" + std::string(contract) +
                       "' is answered by no module and stands on no not-built line");
  return faults;
}

void RegisterFeatureList(const FeatureList& list, engine::Engine& engine) {
  for (const Module& module : list.modules) {
    if (module.install) module.install(engine);
    for (const Answer& answer : module.answers)
      if (answer.when == Serves::WhileItsSceneLives && answer.standIn) answer.standIn(engine);
  }
  for (const NotBuilt& line : list.notBuilt)
    if (line.standIn) line.standIn(engine);
}

std::vector<std::string> CheckServiceReplacements(const engine::Engine& engine,
                                                  const std::vector<std::string_view>& contracts) {
  std::map<std::type_index, std::string_view> names;
#define TARVELLO_CONTRACT(Class) names.emplace(std::type_index(typeid(contracts::Class)), #Class);
#include "contracts/Contracts.def"
#undef TARVELLO_CONTRACT
  const std::set<std::string_view> only(contracts.begin(), contracts.end());
  std::vector<std::string> faults;
  std::set<std::string_view> shown;
  for (const engine::Engine::ServiceReplacement& r : engine.serviceReplacements()) {
    auto it = names.find(r.type);
    if (it == names.end() || (!only.empty() && !only.count(it->second))) continue;
    if (shown.insert(it->second).second)
      faults.push_back("a second object replaced the one serving " + std::string(it->second) +
                       "; the module that built the first owns it, and later ones extend it");
  }
  return faults;
}

void RegisterFeatures(engine::Engine& engine) {
  // Every feature's saved keys, for the cloud snapshot, its restore and the wipe.
  SavedKeyTables::Install(AllSavedKeyTables());
  // The lifetime counters wait for the level's result, a save or the pause.
  engine::SetPreferenceTallies(Global::TallyKeys());
  RegisterFeatureList(TheFeatureList(), engine);
}

}  // namespace program
