#pragma once
// A player's way from the first frame to the result of level 1, played by
// looking at the screen and tapping what it shows:
//
//   agreement       "AgreementScene" (its accept button, when it shows one)
//   consent         the consent form, over whichever scene is up, when the
//                   game asks: Accept (or Decline, JourneyOptions::declineConsent)
//   login choice    "Splash": play as a guest
//   level demo      a new player's demo level on the pasta street, played by the Bot
//   result demo     its result screen: next
//   main menu       play
//   pasta levels    on the way to a later street, a new player (the pasta
//                   street's level 1 without a star) plays what the map holds
//                   them to: the pasta street's level 1 after the demo, then
//                   its level 2, each from the level map with its result's next
//                   (and the kitchen upgrades it may open), then the level
//                   map's city map button
//   city map        the street's play (the pasta street's unless JourneyOptions::street);
//                   a later street not bought yet: its lock, which opens its popup
//   street bought   that popup's unlock button, paid with the coins, gems and
//                   player level a player earns on the streets before it (the
//                   journey gives them), which opens the street's stat screen
//   stat screen     the street's play
//   level map       level 1
//   level 1         played by the Bot
//   result 1        its result screen: the journey's end, unless it plays more
//                   levels: next, the level map, the next level and its result,
//                   up to the last level asked for; or unless it goes on:
//   kitchen upgrades next, where the result sends a new player who can pay
//                   the first upgrade: its lesson followed, then its next
//                   (after any result); on the pasta street a player who can
//                   pay it buys the pasta's next level on the ingredients
//                   tab first, once ("kitchen ingredient bought")
//   level map again the level map with the next level open (a level-up
//                   screen on the way is collected)
//   purchase        (with JourneyOptions::purchase) after the last level's
//                   result the journey goes on to the menus, and on the
//                   first menu screen where no lesson holds it (the store
//                   does not open over one; a new player's map holds one
//                   until level 1 is tapped) taps the coin counter's plus,
//                   which opens the store screen (its more button first when
//                   the short view lacks the pack), the pack's buy button
//                   (the first coin pack's, or with
//                   JourneyOptions::purchasePack the first tile of the
//                   seasonal offer's day grid in the full view, which shows
//                   while that offer runs), the purchase sheet answered Buy,
//                   Cancel or Fail, the answer awaited on the store screen
//                   (any failure popup closed), the store's close, and the
//                   player back on a menu screen with the wallet raised
//                   (buy) or as it was; the level map with the next level
//                   open ends the journey ("purchase <answer>: coins A -> B,
//                   gems C -> D, pack <sku>; back on screen <n>")
//   no-ads          (with JourneyOptions::noads) after the last level's result,
//                   on the first menu screen where no lesson holds it, the
//                   HUD's no-ads icon opens the no-ads popup, its buy button
//                   the store's purchase sheet, answered Buy, Cancel or
//                   Fail; the purchased popup's ok (bought) or the popup's
//                   close (not bought), and the player back on a menu screen
//   ad screens      whenever the placeholder ad screen is up, nothing else is
//                   tapped: it is watched to the end of its countdown and
//                   closed, or closed at once (Bot::Options::ads, AdBreaks.h);
//                   with watch, a result screen that shows the earnings
//                   booster's ad button gets it tapped once, before its next
//                   (the journey looks for it for two game seconds); once
//                   its ad is closed the result stays until the coins change
//                   (the reward's claim answered) or five wall seconds pass,
//                   and "booster ad: coins A -> B" is printed
//   mini store      in any level, a mini store the level offers is closed
//                   without a purchase ("mini store closed")
//   starter pack    whenever a starter-pack popup shows on the menus, it is
//                   answered (OfferPopups.h; the persistent starter pack's
//                   and the deal's popups the same way with
//                   JourneyOptions::persistentPack and deal): with
//                   JourneyOptions::starterPack its first slot bought and the store's sheet answered Buy,
//                   Cancel or Fail, else closed; with the option the journey
//                   goes on past the last level's result to the city map (the
//                   level map's city map button) and ends there once the
//                   purchase is answered, or with "starter pack: none on the
//                   city map" when none shows there for kNoStarterPackSeconds.
//                   The other offers' popups (the seasonal offers' own among
//                   them) are closed when they stand in
//                   the way.
//   achievements    (claiming the first achievement) the map's trophy button,
//                   then the claim button of achievement 1 on the screen's
//                   achievements tab, until the menu HUD shows the coins
//   cloud questions whenever the cloud save asks (CloudQuestions.h): the
//                   other device's question and the choice between the copies
//   quests tabs     (with JourneyOptions::questTabs) on the level map after
//                   the last level's result: the quests screen opened with
//                   the map's quests button, its achievements tab, the first
//                   claimable achievement claimed and the rest with the
//                   tab's claim-all, its missions tab (their claim-all when
//                   it takes taps), and the back key out to the level map,
//                   which ends the journey (QuestTabsErrand.h)
//   league entry    the league's entry popup with the week's entry quest
//                   complete watched while its reward comes (it gives way
//                   to the board), and whenever the league asks for the
//                   player's league name (LeagueEntry.h): a name typed into
//                   the field as a keyboard types it and sent, the next of
//                   its list tried after a refusal, the input closed once
//                   every name is refused
//   daily errands   whenever a menu screen offers them, before the next stop:
//                   the daily reward's popup claimed (or doubled), and a
//                   completed daily quest claimed on the quests screen
//                   (DailyErrands.h); the journey's end waits a few game
//                   seconds for the quests' icon while a quest waits for its
//                   claim
//
// Only the last two must come. The others are passed by when the game opens
// a later one by itself: a new player goes from the demo's result straight
// to the level map; a returning one has no login choice and no demo.
//
// A tap goes where a finger would: at the middle of the object's screen
// rectangle, as pointer events through engine::InputFeed a frame apart, and
// only when the event system would hand that point to the object itself
// (nothing covers it, it is active and interactable, it lies on the screen).
// After a level in which customers paid for pastas with tomato sauce,
// "level <n> paid: pasta_redsauce 7, pasta_redsauce_cheese 9, ..." names
// each such dish served and what it was paid.
// The levels are played as a new player plays them, with the lessons they
// bring (the Bot follows a lesson's step while it shows; "lesson <step>" is
// printed as each step shows, in a level and on the screens between them).
// A lesson that holds a menu screen (the kitchen upgrades' first visit) is
// followed the same way: a tap where its hand points, and nothing else until
// it ends. With the bot's followLessonHints every step shown on the screens
// between the levels is followed so, read off the screen (LessonHint.h): a
// tap at its hand's finger tip, or on its dark screen when it waits for a
// tap ("tap the hand of <step>", "tap the dark screen of <step>"); the steps
// followed count as seen by the levels' bots. A stop's button tapped again because the first tap did not take is
// printed as "retap <path>"; a later street's play button, whose street may
// wait for its art over the network, is tapped again only once that wait is
// over. The menus' notice is printed as it shows, "notice <title>: <text>"
// (a street whose art could not be fetched says so there).
//
// When the screen the journey waits for does not come, it closes what seems
// to stand in the way (the close, ok, collect and later buttons of popups,
// and a lesson's dark screen that waits for a tap);
// when nothing comes for long, it stops and names what it could tap.
//
// The journey plays on whatever profile the engine's preference store holds:
// the program gives it the real one, so a later start sees its progress.

#include <functional>
#include <string>
#include <vector>

#include "autoplay/AccountErrand.h"
#include "autoplay/CloudQuestions.h"
#include "autoplay/DailyErrands.h"
#include "autoplay/LeagueEntry.h"
#include "autoplay/LevelRun.h"
#include "autoplay/MergeVisit.h"
#include "autoplay/OfferPopups.h"
#include "autoplay/QuestTabsErrand.h"
#include "autoplay/TowerMeet.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace autoplay {

// Something the screen offers to tap.
struct Tappable {
  engine::GameObject* object = nullptr;
  std::string path;     // names from the scene root, "/"-separated
  engine::Rect screen;  // pixels, origin bottom left
};

// The objects a tap would reach now, in hierarchy order: each handles a
// click and is the one the event system picks at the middle of its
// rectangle, which lies on the screen.
std::vector<Tappable> VisibleTappables();

// What the journey's purchase buys in the store.
enum class PurchasePack {
  FirstCoinPack,  // the store's first coin pack
  SeasonalGrid,   // the first pack of the seasonal offer's day grid
};

struct JourneyOptions {
  // Runs one engine frame, as PlayOptions::frame (unset: a fixed 1/60 s step).
  std::function<bool(float& stepped)> frame;
  // Gets one line per stop reached and per level played.
  std::function<void(const std::string& line)> print;
  // Game seconds between two looks at the screen while nothing is under way.
  float lookEverySeconds = 0.2f;
  // Game seconds the next screen may take to come before the journey gives up...
  float stopSeconds = 180.0f;
  // ... and seconds of the wall clock, which must have passed as well. A
  // screen that waits for the network comes at the network's pace: headless,
  // 180 game seconds pass in a third of a real second, far less than a slow
  // or silent server keeps a request open.
  float stopWallSeconds = 40.0f;
  // Game seconds a stop's screen may stay after its tap before it is tapped again.
  float retapSeconds = 4.0f;
  // Game seconds without the awaited screen before a popup's close button is tried.
  float dismissAfterSeconds = 3.0f;
  // The street whose levels are played (Streets.h): its play button on the
  // city map and its scene; the demo is the pasta street's whatever it is.
  int street = 0;
  // The levels of the street played, from level 1 on.
  int levels = 1;
  // Past the last level's result to the level map that follows it.
  bool goOn = false;
  // In place of level 1: to the pasta street's level map, its next open
  // levels played until the first decoration's price is earned, then to the
  // exterior upgrade screen, where the street's first item is bought and
  // installed at once, through the screen's first-visit lesson where it
  // shows (wentOn once the item offers its next level).
  bool exterior = false;
  // On from that level map to the achievements screen, where the first
  // achievement (served a customer) is claimed; implies goOn.
  bool claimFirstAchievement = false;
  Bot::Options bot{};
  // The consent form's answer: Accept, or Decline when set. Either way the
  // journey goes on.
  bool declineConsent = false;
  // "buy", "cancel" or "fail": the purchase of the first coin pack on the
  // way, its sheet answered so; empty: none.
  std::string purchase;
  // Which pack that purchase buys.
  PurchasePack purchasePack = PurchasePack::FirstCoinPack;
  // "buy", "cancel" or "fail": the no-ads offer bought on the way through
  // the HUD's no-ads icon, the store's sheet answered so; empty: none.
  std::string noads;
  // The result screen's earnings booster: its ad button is tapped once per
  // result (the player asked for ads with --ads watch). Otherwise the bot
  // only answers the ads that come.
  bool watchBoosterAds = false;
  // The daily reward's popup: claimed, or doubled through its ad (--daily).
  RewardChoice daily = RewardChoice::Claim;
  // "buy", "cancel" or "fail": the starter pack a player meets on the menus
  // (OfferPopups.h), its first slot bought and the store's sheet answered
  // so; the journey goes on past the last level's result to the city map
  // and ends once it is answered, or once the city map has shown no
  // starter pack for kNoStarterPackSeconds. Empty: every starter pack that
  // shows is closed.
  std::string starterPack;
  // "buy", "cancel" or "fail": the persistent starter pack's and the
  // limited-time deal's popups met on the menus, their buy buttons tapped
  // and the sheet answered so, as the starter pack's (with it the journey
  // goes on to the city map and ends once each offer asked for is
  // answered, or once the city map has shown none of them for
  // kNoStarterPackSeconds). Empty: they are closed when in the way.
  std::string persistentPack;
  std::string deal;
  // "buy", "cancel" or "fail": the piggy bank (opened with its HUD icon once
  // won levels filled it to its minimum) and the Christmas offer's popup
  // (opened with its HUD button while its window runs), answered as the
  // offers above.
  std::string piggyBank;
  std::string seasonal;
  // The party bus visited from the city map (PartyBusVisit.h): its gems
  // claimed when they wait, else the bus sent through its rewarded ad.
  bool partyBus = false;
  // The e-mail account on the city map (AccountErrand.h): "register" or
  // "login" through the local sign-in, its first-login reward claimed, and
  // with webshop the web shop's order granted after it. Empty: none.
  std::string account;
  bool webshop = false;
  // The cloud save's questions (CloudQuestions.h): whether to go on here
  // while another device saved moments ago, and which copy to keep where the
  // two differ in what the player owns.
  OtherDevice otherDevice = OtherDevice::Yes;
  SyncChoice syncChoice = SyncChoice::Device;
  // On from the level map after the last level's result to the quests
  // screen's achievements and missions tabs (QuestTabsErrand.h); implies goOn.
  bool questTabs = false;
};

// Game seconds the city map is watched for a starter pack (or another
// offer asked for) before the journey ends without one.
constexpr float kNoStarterPackSeconds = 20.0f;

struct JourneyOutcome {
  std::vector<std::string> stops;  // the stops reached, in order
  LevelOutcome demo;
  std::vector<LevelOutcome> levels;  // level 1 on, as far as the journey came
  // Levels of another street played on the way (a new player's pasta level 1
  // before a later street).
  std::vector<LevelOutcome> onTheWay;
  bool finished = false;  // the last level's result screen came
  bool wentOn = false;    // the level map after it came (goOn)
  bool claimed = false;   // the first achievement was claimed and the HUD shows the coins
  std::string hudCoins;   // what the menu HUD's coin counter read then
  // The purchase on the way: answered as asked, the wallet's coins before
  // the plus was tapped and once the answer came, and whether a failure
  // popup showed (and was closed) in between.
  bool purchaseAnswered = false;
  int coinsBeforePurchase = -1;
  int coinsAfterPurchase = -1;
  int gemsBeforePurchase = -1;
  int gemsAfterPurchase = -1;
  std::string purchasedSku;  // the product of the pack whose buy button was tapped
  bool purchasePopupClosed = false;
  // The no-ads purchase on the way: answered as asked and back on a menu screen.
  bool noAdsAnswered = false;
  // Ad screens closed between the levels, and result screens whose booster
  // ad button was tapped.
  int adsClosed = 0;
  int boosterAdsTapped = 0;
  // Daily rewards and daily quests claimed on the way (paid).
  int dailyRewardsClaimed = 0;
  int dailyQuestsClaimed = 0;
  // Mini stores a level offered on the way, each closed without a purchase.
  int miniStoresClosed = 0;
  // The starter-pack popups shown on the way, and the purchase of one
  // answered (JourneyOptions::starterPack) with the wallet before and after;
  // noStarterPack: the city map showed none.
  int starterPacksShown = 0;
  bool starterPackAnswered = false;
  bool noStarterPack = false;
  int starterPackCoinsBefore = -1, starterPackCoinsAfter = -1;
  int starterPackGemsBefore = -1, starterPackGemsAfter = -1;
  // The persistent starter pack's and the deal's purchases on the way
  // (JourneyOptions::persistentPack, deal); no...: the city map showed none.
  OfferPopups::Outcome persistentPack, deal;
  bool noPersistentPack = false, noDeal = false;
  // The same for the piggy bank, the seasonal offer and the party bus.
  OfferPopups::Outcome piggyBank, seasonal;
  PartyBusVisit::Outcome partyBus;
  // The account errand's outcome (JourneyOptions::account).
  AccountErrand::Outcome account;
  // The quests tabs' errand's outcome (JourneyOptions::questTabs).
  QuestTabsErrand::Outcome questTabs;
  // The reward tower's popups met on the city map (TowerMeet.h).
  TowerMeet::Outcome tower;
  // The league's entry reward and name input met on the way (LeagueEntry.h).
  LeagueEntry::Outcome leagueEntry;
  // The merge event visited from the city map while it is on (MergeVisit.h).
  MergeVisit::Outcome merge;
  bool noPiggyBank = false, noSeasonal = false, noPartyBus = false;
  bool interrupted = false;  // the frame runner stopped the run
  std::string failure;       // why it stopped early, with what it could tap
  // The demo, then each level played (those on the way first).
  std::vector<const LevelOutcome*> played() const {
    std::vector<const LevelOutcome*> all{&demo};
    for (const LevelOutcome& level : onTheWay) all.push_back(&level);
    for (const LevelOutcome& level : levels) all.push_back(&level);
    return all;
  }
  // Every level played got a star, and the last one's result came.
  bool won() const {
    for (const LevelOutcome* level : played())
      if (level != &demo && !level->won()) return false;
    return finished;
  }
};

JourneyOutcome PlayJourney(const JourneyOptions& options = {});

// What the profile in the preference store holds of the journey's progress,
// read as the game reads it at start: "saved: level 1 stars 3, coins 61,
// gems 0, street 1 unlocked to level 2, player level 1, experience 12,
// achievement 1 claimed 0".
std::string DescribeSavedProgress();
// The pasta street's first exterior item as a new start of the game reads
// it: "saved exterior: street 1 tables level 1, installed".
std::string DescribeSavedExterior();
// The purchases a new start of the game reads as made: "saved purchases: 1,
// spent 0.99 USD".
std::string DescribeSavedPurchases();

}  // namespace autoplay
