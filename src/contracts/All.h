#pragma once
// Every contract header, for the registration list and its test.

// ----- analytics, remote configuration, notifications -----
#include "contracts/Analytics.h"
#include "contracts/Notifications.h"
#include "contracts/RemoteConfig.h"

// ----- ads, store and purchases, offers -----
#include "contracts/Ads.h"
#include "contracts/Offers.h"
#include "contracts/Store.h"

// ----- tutorial, missions, quests and daily rewards, achievements -----
#include "contracts/Achievements.h"
#include "contracts/DailyChallenge.h"
#include "contracts/DailyReward.h"
#include "contracts/Missions.h"
#include "contracts/Quests.h"
#include "contracts/Tutorial.h"

// ----- events and their masters -----
#include "contracts/events/Carnival.h"
#include "contracts/events/CarnivalSwitch.h"
#include "contracts/events/ChefEvent.h"
#include "contracts/events/EventWindows.h"
#include "contracts/events/Festival.h"
#include "contracts/events/HolidayEvents.h"
#include "contracts/events/MergeEvent.h"
#include "contracts/events/PartyBus.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/events/SuperChef.h"
#include "contracts/events/TowerEvent.h"
#include "contracts/events/VoredEvent.h"

// ----- leagues and leaderboards, level replay, cloud save and login, social, partners -----
#include "contracts/Campaigns.h"
#include "contracts/CloudSave.h"
#include "contracts/Leagues.h"
#include "contracts/LevelReplay.h"
#include "contracts/Partners.h"
#include "contracts/Social.h"

// ----- street kitchens -----
#include "contracts/kitchens/BBQKitchen.h"
#include "contracts/kitchens/BakeryKitchen.h"
#include "contracts/kitchens/BrazilKitchen.h"
#include "contracts/kitchens/FestivalKitchen.h"
#include "contracts/kitchens/FishAndChipsKitchen.h"
#include "contracts/kitchens/IceCreamKitchen.h"
#include "contracts/kitchens/PastaKitchen.h"
#include "contracts/kitchens/PizzaKitchen.h"
#include "contracts/kitchens/PopcornKitchen.h"
#include "contracts/kitchens/RamenKitchen.h"
#include "contracts/kitchens/SandwichKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "contracts/kitchens/TacoKitchen.h"
#include "contracts/kitchens/TandoorKitchen.h"
#include "contracts/kitchens/TapasKitchen.h"
#include "contracts/kitchens/WaffleKitchen.h"

// ----- upgrade screens -----
#include "contracts/UpgradeScreens.h"

// ----- the city and level maps' live sides, the Zuze popup, the reward tables -----
#include "contracts/CityMapLive.h"
#include "contracts/LevelMapLive.h"
#include "contracts/Rewards.h"
#include "contracts/ZuzePopup.h"
#include "contracts/events/SlotMachine.h"

// ----- the session service, the text table, the screen host, the loading scene -----
#include "contracts/Hud.h"
#include "contracts/ScreenHost.h"
#include "contracts/Session.h"
#include "contracts/Sound.h"
#include "contracts/Splash.h"
#include "contracts/TextTable.h"

// ----- what the screen host and the app's screens ask of built features -----
#include "contracts/Appliances.h"
#include "contracts/Boosters.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Customers.h"
#include "contracts/ExtraTimeBooster.h"
#include "contracts/GenericUi.h"
#include "contracts/KitchenHelpers.h"
#include "contracts/LevelHandOver.h"
#include "contracts/LevelMapStatics.h"
#include "contracts/LevelResult.h"
#include "contracts/LevelScreen.h"
#include "contracts/LevelSession.h"
#include "contracts/MainMenu.h"
#include "contracts/PauseScreen.h"
#include "contracts/Plugins.h"
#include "contracts/PopUps.h"
#include "contracts/Settings.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/UpgradeRefills.h"

// ----- the player's wallet -----
#include "contracts/Wallet.h"
