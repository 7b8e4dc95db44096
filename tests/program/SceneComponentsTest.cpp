// Every component type the game's code defines is met in the running game.
//
// The program is run in process as it runs for a player: a new player's
// journey from the first frame through the demo level, the main menu, the city
// map, the pasta street's level map, level 1 and its result, the kitchen
// upgrades, the level map again and the achievements screen; then every
// street's scene with level 1 of the street and the festival truck's with its
// level 1, the store opened over the last one, and the show-case and boot
// scenes. After every frame each object of the loaded scenes (shown or hidden,
// those kept across scenes among them) is walked and the types of its
// components are noted, so an object a screen makes for a moment (a popup, a
// flying coin) counts as well.
//
// The types the game defines are read from the source tree itself: each class
// body that carries TRV_COMPONENT, with its dotted type name. A scan at run
// time needs no build step that could go stale, and a new component is held
// to the rule the moment it is written. A type the running game never makes
// stands in the short list below with its reason; the list only shrinks: a
// listed type that is met, or that no longer exists, fails the test too.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "autoplay/Journey.h"
#include "autoplay/LevelRun.h"
#include "autoplay/Streets.h"
#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "contracts/events/Festival.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "events/festival/FestivalService.h"
#include "events/festival/ui/RvfUiManager.h"
#include "program/ProgramInProcess.h"
#include "state/global/Global.h"

#ifndef TARVELLO_SOURCE_DIR
#error "the test reads the game's source tree: TARVELLO_SOURCE_DIR names it"
#endif

namespace {

// The group a listed type falls into. It has no say in whether the test passes: the value goes
// only to Label, which turns it into the short text printed in square brackets in the closing
// report. The comparisons look at the type name alone, so moving a row to another group changes
// the report and nothing else. A new enumerator needs its own case in Label, or its rows print
// with empty brackets.
enum class Why {
  // A type of the engine's toolkit that no built screen uses (or uses only
  // through a derived type).
  kEngineBase,
  // Made only when a named caller asks for it, which the scenes do not do.
  kOnDemand,
  // Part of a feature that is not built yet; its contract answers for it.
  kNotBuilt,
  // Driven by or made for authored content (animation clips and their
  // events, skeletons, particle hits, editing-time data), which the scenes'
  // placeholder art and the levels read from files do not have.
  kAuthored,
  // A reusable view part whose screens are left to the authored views; no
  // built screen calls for it yet.
  kNoScreenYet,
  // Built, and belongs in the scene the reason names, which does not create
  // it yet.
  kNotYetCreated,
  // Made by its scene, and removes its own object the frame it is made, so
  // no frame's walk meets it.
  kRemovesItself,
};

// One row of the list: a component type that is allowed to stay unmet, and why. The fields are
// plain pointers to string literals, which live for the whole run, so a row owns nothing and the
// array needs no building up at start. Adding a row excuses exactly one type name; there is no
// pattern or prefix form that covers a family of types.
struct Absent {
  // Must match the string in the class's TRV_COMPONENT letter for letter, namespace dots and odd
  // spellings included, since it is compared whole. With one letter wrong, an unmet type fails
  // twice: the row is reported as naming no defined type, and the real name is reported as never
  // met. A base type's row does not excuse the types derived from it, which is why a base and its
  // derived views have separate rows.
  const char* type;  // the dotted type name
  // Sorts the row for a reader of the report; no check reads it.
  Why why;
  // Free text for people, printed after the label. Nothing compares it with the code, so when a
  // file, function or condition it names changes, the test keeps passing and the wording has to be
  // brought up to date by hand.
  const char* reason;
};

// clang-format off
const Absent kAbsent[] = {
    {"BoxCollider2D", Why::kEngineBase, "an engine 2D collider shape no built scene uses"},
    {"CircleCollider2D", Why::kEngineBase, "an engine 2D collider shape no built scene uses"},
    {"CapsuleCollider", Why::kEngineBase, "an engine collider shape no built scene uses"},
    {"SphereCollider", Why::kEngineBase, "an engine collider shape no built scene uses"},
    {"Dropdown", Why::kEngineBase, "an engine UI widget; only the developer panel uses it"},
    {"Mask", Why::kEngineBase, "an engine UI type; the built screens clip with RectMask2D"},
    {"Slider", Why::kEngineBase, "an engine UI widget no built screen uses"},
    {"ToggleGroup", Why::kEngineBase, "an engine UI type no built screen uses"},
    {"Engine.PlainBehaviour", Why::kEngineBase, "the engine's own probe of a behaviour that overrides nothing"},

    {"MeshRenderer", Why::kOnDemand, "made by a SkeletonAnimation for its drawing; no built scene has one"},
    {"Corvane.Engine.CoroutineSystem.CoroutineScheduler", Why::kOnDemand, "made on first use by the in-house set of the downloader (AsyncDownloader::GitHub), which the asset-bundle handler fetches an event's bundle with (AssetBundleHandler.cpp); the walk's back end does not answer, so no such bundle is fetched"},
    // The league's screens are made when their popup is due or the league asks for one (PopUpWhenDue); the walk's
    // player has no league week running.
    {"Corvane.TRV.LeaguesLeaderboard.UI.LeadBoardAnnouncement", Why::kOnDemand, "the league icon's locked, announcement and counting notice, made on the first tap that needs it; the walk taps no league icon"},
    {"Corvane.TRV.LeaguesLeaderboard.UI.LeaderBoardMainScreen", Why::kOnDemand, "the league's board, made when the league's icon or its popup asks for it; no week runs in the walk"},
    {"Corvane.TRV.LeaguesLeaderboard.UI.LeaderboardInfoScreen", Why::kOnDemand, "the league's information, made when the main screen's or the entry popup's info button is tapped; no week runs in the walk"},
    {"Corvane.TRV.LeaguesLeaderboard.UI.LeaderBoardUser", Why::kOnDemand, "a row of the league's board, made with the board"},
    {"Corvane.TRV.LeaguesLeaderboard.UI.LeaderBoardNameInput", Why::kOnDemand, "the league's name input, made when the board opens for a player with no league name; no week runs in the walk"},
    {"Corvane.TRV.LeaguesLeaderboard.UI.LeaderboardRewardScreen", Why::kOnDemand, "the league's reward screen, made when the board's or the entry popup's rewards button is tapped; no week runs in the walk"},
    {"Corvane.TRV.LeaguesLeaderboard.UI.LeaderboardRewardCard", Why::kOnDemand, "a card of the league's reward screen, made with it"},
    {"Corvane.TRV.LeaguesLeaderboard.UI.LeaderboardPopupEntry", Why::kOnDemand, "the league's entry popup, made when its kind is due or the league asks for it; no week runs in the walk"},
    {"FacebookFriendDisplaySorter", Why::kOnDemand, "the city map's friends' picture sorter, made with the places when the first friends' list comes; the walk signs in to no social network"},
    {"Corvane.TRV.LeaguesLeaderboard.UI.LeaderboardUIPlayerStatus", Why::kOnDemand, "the league week's result panel, made when a result is due; none is in the walk"},
    {"Corvane.Core.Automation.Scheduling.Schedular", Why::kOnDemand, "made on first use; nothing in the game schedules with it yet"},
    {"Corvane.Core.Automation.Scheduling.Timer", Why::kOnDemand, "made by Timer::Me when a code entry starts its resend countdown (OtpViews.cpp, StartResendTickerTimer), once a registration's or a login's code is sent; the walk sends none"},
    {"Utilities.SchedulerLocal", Why::kOnDemand, "made when the starter-pack offer handler starts the countdown of an offer whose window is live (StarterPackOfferHandler.cpp, StartCountdown); the walk's back end does not answer, so the handler has no offers"},
    {"Utilities.DataLoader", Why::kOnDemand, "made by BasicUtilities on the first saved value it caches (its Get and Set of keys); the game uses only its file helpers (ReadTextFile, WriteFile, CheckIfFileExist)"},
    {"Tarvello.Storage.RoutineHost", Why::kOnDemand, "made by SceneObjectRoutines on first use: by the daily quests' configuration download, which starts when the time service's reply names a version (QuestsSideProgress.cpp) and the walk's back end does not answer; and by the write routines of BasicUtilities' and EncryptDecryptData's saved values, which no game code writes (the program only readies EncryptDecryptData)"},
    {"WebRequestHandler", Why::kOnDemand, "made on first use; nothing in the game calls it yet"},
    {"Game", Why::kOnDemand, "made by the city map's stat screen when a street whose art comes by content bundle is opened"},
    {"XpInfoPopup", Why::kOnDemand, "made by XpInfoHandler from its prefab when the experience bar is first tapped"},
    {"Corvane.Tarvello.StreakEvent.StreakEventMainScreen", Why::kOnDemand, "made by StreakEventUiManager from its template when the streak's main screen is first shown in a scene (its HUD icon's tap, the popup queue, a retry or restart with a lost streak)"},
    {"Corvane.Tarvello.StreakEvent.StreakEventStreakLost", Why::kOnDemand, "made by StreakEventUiManager when the streak's main screen first shows a lost streak in a scene"},
    {"Corvane.Tarvello.StreakEvent.StreakEventStreakRestored", Why::kOnDemand, "made by StreakEventUiManager when the restore's rewarded ad first brings a lost streak back in a scene"},
    {"Corvane.Tarvello.StreakEvent.StreakEventDownloadPopup", Why::kOnDemand, "made by StreakEventUiManager when the streak's HUD icon is tapped before the streak's bundle is on the device"},
    {"Corvane.Tarvello.StreakEvent.StreakEventSlider", Why::kOnDemand, "the ladder on the streak's main screen, made with it from the streak's bundle, and the one the level's goal screen makes from that bundle; the walk's remote record keeps the streak off, so its bundle never comes"},
    {"Corvane.Tarvello.StreakEvent.StreakEventLadderArrow", Why::kOnDemand, "the held arrows of the streak's ladder, made with the main screen from the streak's bundle"},
    {"Corvane.Tarvello.StreakEvent.StreakEventSliderLevel", Why::kOnDemand, "a step of the streak's ladder, made with the main screen from the streak's bundle"},
    {"Corvane.Tarvello.StreakEvent.StreakEventSliderMilestoneReward", Why::kOnDemand, "a step's reward bubble on the streak's ladder, made with the main screen from the streak's bundle"},
    {"Corvane.Tarvello.StreakEvent.StreakEventZuzeAnimationHandler", Why::kOnDemand, "the character on the streak's ladder, made with the main screen from the streak's bundle"},
    {"Corvane.Tarvello.StreakEvent.StreakEventInfo", Why::kOnDemand, "made by StreakEventUiManager from the streak's bundle when the main screen's info is first opened in a scene"},
    {"Corvane.Tarvello.StreakEvent.StreakEventMilestoneComplete", Why::kOnDemand, "made by StreakEventUiManager from the streak's bundle when a replayed win reaches a rewarded step"},
    {"Corvane.Tarvello.StreakEvent.StreakEventComplete", Why::kOnDemand, "made by StreakEventUiManager from the streak's bundle when a replayed win reaches the ladder's last step"},
    {"Corvane.Tarvello.StreakEvent.StreakEventClaimEffect", Why::kOnDemand, "made by StreakEventUiManager from the streak's bundle when the event's last reward is claimed"},
    {"Corvane.Tarvello.StreakEvent.StreakEventRewardView", Why::kOnDemand, "a reward tile of the streak's claim popups, made with them from the streak's bundle"},
    {"Corvane.Tarvello.StreakEvent.StreakEventWinTrailEffectHandler", Why::kOnDemand, "made by the streak's main screen on the level map after a win, to fly the win to the HUD icon"},
    // The partner wallet's screens are made by RidoveUIManager from their templates when first shown; the walk's
    // remote record keeps the wallet off.
    {"Corvane.Tarvello.RidoVE.Ui.View.RidoveUIView", Why::kOnDemand, "the wallet's info and no-internet screens, made when the wallet's screens first open them"},
    {"Corvane.Tarvello.RidoVE.Ui.View.RidoveWalletScreenView", Why::kOnDemand, "the wallet screen, made when the wallet's HUD icon first opens it"},
    {"Corvane.Tarvello.RidoVE.Ui.View.RidoveCongratulationScreenView", Why::kOnDemand, "made when a withdrawal is first recorded by the partner"},
    {"Corvane.Tarvello.RidoVE.Ui.View.RidoveTransactionScreenView", Why::kOnDemand, "made when the wallet screen's history button is first tapped"},
    {"Corvane.Tarvello.RidoVE.Ui.View.RidoveTransactionDataHandler", Why::kOnDemand, "a row of the transactions, made with their screen"},
    {"Corvane.Tarvello.RidoVE.Ui.View.RidoveLoginScreenView", Why::kOnDemand, "the phone login, made when the wallet screen's login button is first tapped"},
    {"Corvane.Tarvello.RidoVE.Ui.View.RidoveVerifyOtpScreenView", Why::kOnDemand, "the code entry, made when a code is first sent"},
    {"Corvane.Tarvello.RidoVE.Ui.View.RidoveOTPTextInputHandler", Why::kOnDemand, "the code entry's boxes, made with it"},
    {"Corvane.DailyChallenge.UI.View.DailyChallengeLevelDialogueUIView", Why::kOnDemand, "the level map's dialogue beside the truck, made when the partner first confirms that level may be staked; the walk's player has no partner session (the daily challenge's maps test meets it)"},
    {"Corvane.Tarvello.RidoVE.Ui.View.RidoveAnnouncementScreenView", Why::kOnDemand, "the wallet's announcement, made at the HUD icon's first tap"},
    {"Corvane.Tarvello.RidoVE.Ui.RidoveScrollHandler", Why::kOnDemand, "the pages of the wallet's info screen, made with it"},
    {"Corvane.Tarvello.PelbinEvent.PelbinEventUIHandler", Why::kOnDemand, "made by PelbinScreens from its template when the bakery challenge's run is shown on the city map (its icon, the main popup) or reaches its level; the walk's remote record keeps the challenge off"},
    {"SentenceIcon", Why::kOnDemand, "put on the thumb or the heart of a chef challenge's likes or hearts lesson when it shows in the player's first challenge level (PlaceIconInSentence); the walk plays no challenge level"},
    {"Corvane.Tarvello.RaceEvent.RaceEventAnnouncementScreen", Why::kOnDemand, "made by RaceEventUIManager from its template with the race's automatic popups once its bundle is loaded in a scene, shown by the popup queue or the HUD icon when a round is due"},
    {"Corvane.Tarvello.RaceEvent.RaceEventLostScreen", Why::kOnDemand, "made by RaceEventUIManager with the race's automatic popups once its bundle is loaded in a scene, shown when a round is lost"},
    {"Corvane.Tarvello.RaceEvent.RaceEventEndScreen", Why::kOnDemand, "made by RaceEventUIManager with the race's automatic popups once its bundle is loaded in a scene, shown when the event has ended"},
    {"Corvane.Tarvello.RaceEvent.RaceEventMainScreen", Why::kOnDemand, "made by RaceEventUIManager with the race's automatic popups once its bundle is loaded in a scene, shown by the HUD icon's tap, the popup queue or a closed announcement"},
    {"Corvane.Tarvello.RaceEvent.RaceEventTrackHandler", Why::kOnDemand, "the track on the race's main screen, made with it"},
    {"Corvane.Tarvello.RaceEvent.RaceEventTrack", Why::kOnDemand, "a lane of the track on the race's main screen, made with it"},
    {"Corvane.Tarvello.RaceEvent.RaceEventInfoScreen", Why::kOnDemand, "made by RaceEventUIManager when the race's info is first shown in a scene (the main screen's first opening, its info button)"},
    {"Corvane.Tarvello.RaceEvent.RaceEventRewardScreen", Why::kOnDemand, "made by RaceEventUIManager when the player's truck first stops among the first three at a round's finish in a scene"},
    {"Corvane.Tarvello.RaceEvent.RaceEventReward", Why::kOnDemand, "the item of the race's round reward screen, made with it"},
    {"Corvane.Tarvello.RaceEvent.RaceEventReardAnimationEvent", Why::kOnDemand, "the sounds of the race's round reward presentation, made with its screen"},
    {"Corvane.Tarvello.RaceEvent.RaceEventDownloadPopupScreen", Why::kOnDemand, "made by RaceEventUIManager when the race's icon is tapped while its bundle is missing"},
    {"Corvane.Tarvello.RaceEvent.RaceEventFuelCanIcon", Why::kOnDemand, "made from the race's template on the result screen when a won level first adds fuel to a running round"},
    {"Corvane.Tarvello.ZadudUvAruzira.Ui.EventLockedPopupScreen", Why::kOnDemand, "made by ZadudUvAruziraUiManager when the reward tower's HUD icon is tapped below the unlock level; the walk's remote record keeps the tower off"},
    {"Corvane.Tarvello.ZadudUvAruzira.Ui.InfoPopupScreen", Why::kOnDemand, "made by ZadudUvAruziraUiManager when the reward tower's entry popup first shows or its run screen's info is tapped; the walk's remote record keeps the tower off"},
    {"Corvane.Tarvello.ZadudUvAruzira.Ui.TOFCommonPopup", Why::kOnDemand, "made by ZadudUvAruziraUiManager when the reward tower's bundle is downloaded in the foreground (the entry popup's Play) or cannot be for want of a connection; the walk's remote record keeps the tower off"},
    {"Corvane.Tarvello.ZadudUvAruzira.Ui.MainGameplayScreen", Why::kOnDemand, "made by ZadudUvAruziraUiManager when the reward tower's entry popup starts a run; the walk's remote record keeps the tower off"},
    {"Corvane.Tarvello.ZadudUvAruzira.Ui.Component.ClocheUnit", Why::kOnDemand, "a cloche of the reward tower's run screen, made with it"},
    {"Corvane.Tarvello.ZadudUvAruzira.Ui.Component.RewardTextUnit", Why::kOnDemand, "a reward row of the reward tower's run screen and its popups, made with them"},
    {"Corvane.Tarvello.ZadudUvAruzira.Ui.RewardStage", Why::kOnDemand, "a stage tile of the reward tower's run screen, made with it"},
    {"Corvane.Tarvello.ZadudUvAruzira.Ui.BurntPopupScreen", Why::kOnDemand, "made by ZadudUvAruziraUiManager when a cloche of a tower run hides burnt food"},
    {"Corvane.Tarvello.ZadudUvAruzira.Ui.BurntExitPopupScreen", Why::kOnDemand, "made by ZadudUvAruziraUiManager when the burnt popup of a run that gathered rewards is closed"},
    {"Corvane.Tarvello.ZadudUvAruzira.Ui.ExitPopupScreen", Why::kOnDemand, "made by ZadudUvAruziraUiManager when a tower run's close or collect is tapped"},
    {"Corvane.Tarvello.ZadudUvAruzira.Ui.QuitRewardPopupScreen", Why::kOnDemand, "made by ZadudUvAruziraUiManager when a tower run that gathered rewards is left"},
    {"Corvane.Tarvello.ZadudUvAruzira.Ui.RewardPopupScreen", Why::kOnDemand, "made by ZadudUvAruziraUiManager when a tower run clears its last stage"},
    {"Corvane.Tarvello.LevelReplayability.Ui.ComingSoonAnnouncementScreen", Why::kOnDemand, "made by LevelReplayabilityUiManager for the popup queue once level replay's event bundle is in; the walk's remote record keeps level replay off"},
    {"Corvane.Tarvello.LevelReplayability.Ui.StarLevelAnnouncementScreen", Why::kOnDemand, "made by LevelReplayabilityUiManager for the popup queue once level replay's event bundle is in; the walk's remote record keeps level replay off"},
    {"Corvane.Tarvello.LevelReplayability.Ui.PostCardEarnScreen", Why::kOnDemand, "made by LevelReplayabilityUiManager for the popup queue once level replay's event bundle is in; the walk's remote record keeps level replay off"},
    {"Corvane.Tarvello.LevelReplayability.Ui.PostCardCollectionScreen", Why::kOnDemand, "made by LevelReplayabilityUiManager when the player opens the postcard collection from the HUD icon, once level replay's event bundle is in; the walk's remote record keeps level replay off"},
    {"Tarvello.LevelReplay.PostCardCollectionShapeFitter", Why::kOnDemand, "made with the postcard collection, when the player opens it from the HUD icon, once level replay's event bundle is in; the walk's remote record keeps level replay off"},
    {"Corvane.Tarvello.LevelReplayability.Ui.PostCardScreen", Why::kOnDemand, "made by LevelReplayabilityUiManager when the player opens the postcard collection from the HUD icon, once level replay's event bundle is in; the walk's remote record keeps level replay off"},
    {"Corvane.Tarvello.LevelReplayability.Ui.StarLevelInfoScreen", Why::kOnDemand, "made by LevelReplayabilityUiManager when the player opens the postcard collection from the HUD icon, once level replay's event bundle is in; the walk's remote record keeps level replay off"},
    {"Corvane.Tarvello.LevelReplayability.Ui.LRCommonPopup", Why::kOnDemand, "made by LevelReplayabilityUiManager when the player asks for a street's postcard before its pictures are on the device, once level replay's event bundle is in; the walk's remote record keeps level replay off"},
    {"Corvane.Tarvello.LevelReplayability.Ui.StarLevelLockedScreen", Why::kOnDemand, "made by LevelReplayabilityUiManager when the player taps a star level short of its stars on a finished street's level map, once level replay's event bundle is in; the walk's remote record keeps level replay off"},
    {"Corvane.Tarvello.LevelReplayability.Ui.PostCardLockedScreen", Why::kOnDemand, "made by LevelReplayabilityUiManager when the player opens the postcard collection from the HUD icon, once level replay's event bundle is in; the walk's remote record keeps level replay off"},
    {"Corvane.Tarvello.LevelReplayability.Ui.StarLevelRewardScreen", Why::kOnDemand, "made by LevelReplayabilityUiManager when the player opens the postcard collection from the HUD icon, once level replay's event bundle is in; the walk's remote record keeps level replay off"},
    {"Corvane.Tarvello.LevelReplayability.Ui.Component.PostCardUnit", Why::kOnDemand, "made by LevelReplayabilityUiManager when the player opens the postcard collection from the HUD icon, once level replay's event bundle is in; the walk's remote record keeps level replay off"},
    {"Corvane.Tarvello.MergeEvent.MergeGameScreen", Why::kOnDemand, "the frame of the merge event's scene MergeGame, made when its HUD button is tapped while an event runs; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.View.UIView", Why::kOnDemand, "a view of the merge event's screen switcher, made in MergeGame when a screen of the event opens; the walk's remote record keeps the merge event off"},
    {"Corvane.Tarvello.MergeEvent.MergeStoreDialog", Why::kOnDemand, "the host of the game's store over the merge event's screens, made with the frame of MergeGame; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.GameSpecific.MergeEventMenuHudHandler", Why::kOnDemand, "the game's coin and gem counters over the merge event's screens, made with the frame of MergeGame; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.MergeEventManager", Why::kOnDemand, "the merge event's level coordinator, made with the frame of MergeGame; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.View.EventHubDashboardView", Why::kOnDemand, "the merge event's hub in MergeGame, whose Play opens the next level; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.View.GamePlayHandler", Why::kOnDemand, "a merge level's screen, opened in MergeGame by the hub's Play; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.CellItem", Why::kOnDemand, "the basket and the dishes on a merge level's screen, made with it in MergeGame; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.Cell", Why::kOnDemand, "a cell's drop target on a merge level's screen, made with it in MergeGame; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.Foods.FoodCounter", Why::kOnDemand, "a counter's drop target on a merge level's screen, made with it in MergeGame; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.ButtonInteraction", Why::kOnDemand, "the click sound of a merge event screen's buttons, given to them as the screen opens; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.View.MergeEventDownloadPopupView", Why::kOnDemand, "the merge event's download popup, opened over the maps by the event's HUD button while the event's bundles are still to come; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.View.ToolTipView", Why::kOnDemand, "a merge level's tip line (a touched dish's merge tip), made with the level's screen in MergeGame; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.View.PendingRewardView", Why::kOnDemand, "the merge event's pending rewards screen, opened in MergeGame by the end flow of an event that left rewards unclaimed; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.View.PendingRewardsHolder", Why::kOnDemand, "the screen switcher's entry for the pending rewards screen, made with it; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.View.UIEntity.RewardEntity", Why::kOnDemand, "a reward's tile on the merge event's hub, made with it in MergeGame; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.View.UIEntity.MilestoneRewardEntity", Why::kOnDemand, "a tile of the hub's milestone track, made with the hub in MergeGame; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.View.UIEntity.SpecialRewardEntity", Why::kOnDemand, "a tile of the hub's sticker track, made with the hub in MergeGame; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.View.EvenInfoView", Why::kOnDemand, "the merge event's how-to-play popup, opened in MergeGame from the hub; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.View.InternetConnectionView", Why::kOnDemand, "the merge event's no-internet popup, opened in MergeGame by an action made offline; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.Scrapbook.BookManager", Why::kOnDemand, "the merge event's scrapbook, opened in MergeGame from the hub; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.Scrapbook.Sticker", Why::kOnDemand, "a sticker's slot in the merge event's scrapbook, made with it; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.View.ExpireScreenView", Why::kOnDemand, "the merge event's expiry screen, opened in MergeGame by the end flow of an event whose time ran out; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.View.EventCompleteView", Why::kOnDemand, "the merge event's completion screen, opened in MergeGame by the end flow of an event played to its end; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.View.EventExtensionView", Why::kOnDemand, "the merge event's extension deal, opened in MergeGame by the end flow of an event whose time ran out with levels left; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.View.EventExtensionCancellationConfirmation", Why::kOnDemand, "the question whether to give the merge event's extension deal up, opened over the offer by its close; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.View.IntroScreenView", Why::kOnDemand, "the merge event's intro, opened over the map by the event's HUD button on the event's first opening; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.MergeEventOnboardingHandler", Why::kOnDemand, "the merge event's tutorial overlay, made with the frame of MergeGame; the walk's remote record keeps the merge event off"},
    {"Corvane.Modules.MergeEvent.MergeEventDebugEnvironmentHandler", Why::kOnDemand, "the merge event's test panel, made with the frame of MergeGame in developer builds only"},
    {"Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventDownloadPopup", Why::kOnDemand, "made by VoredEventUiManager when the delivery event's HUD icon is tapped before the event's bundle is in"},
    {"Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventProgressBarView", Why::kOnDemand, "made with the delivery event's main screen by VoredEventUiManager once the event's bundle is in, when the HUD icon first opens it in a scene"},
    {"Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventGiftBoxView", Why::kOnDemand, "made with the delivery event's main screen by VoredEventUiManager once the event's bundle is in, when the HUD icon first opens it in a scene (one per milestone of the day, copied from the bar's model)"},
    {"Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventRewardView", Why::kOnDemand, "made with the delivery event's main screen and its reward screens by VoredEventUiManager once the event's bundle is in (the models of the reward items, copied per reward shown)"},
    {"Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventRewardScreenView", Why::kOnDemand, "made by VoredEventUiManager once the event's bundle is in, when a delivered order's reward screen is first opened in a scene"},
    {"Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventSmilyRewardView", Why::kOnDemand, "made with the delivery event's reward screen by VoredEventUiManager once the event's bundle is in, when a delivered order's reward screen is first opened in a scene"},
    {"Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventMainScreenView", Why::kOnDemand, "made by VoredEventUiManager once the event's bundle is in, when the HUD icon first opens the event's main screen in a scene"},
    {"Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventOrderAwaitUIState", Why::kOnDemand, "made with the delivery event's main screen by VoredEventUiManager once the event's bundle is in, when the HUD icon first opens it in a scene"},
    {"Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventOrderReceivedUIState", Why::kOnDemand, "made with the delivery event's main screen by VoredEventUiManager once the event's bundle is in, when the HUD icon first opens it in a scene"},
    {"Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventOrderPreparedUIState", Why::kOnDemand, "made with the delivery event's main screen by VoredEventUiManager once the event's bundle is in, when the HUD icon first opens it in a scene"},
    {"Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventOrderReadyUIState", Why::kOnDemand, "made with the delivery event's main screen by VoredEventUiManager once the event's bundle is in, when the HUD icon first opens it in a scene"},
    {"Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventOrderDeliveryUIState", Why::kOnDemand, "made with the delivery event's main screen by VoredEventUiManager once the event's bundle is in, when the HUD icon first opens it in a scene"},
    {"Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventCompletedUIState", Why::kOnDemand, "made with the delivery event's main screen by VoredEventUiManager once the event's bundle is in, when the HUD icon first opens it in a scene"},
    {"Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventPausedUIState", Why::kOnDemand, "made with the delivery event's main screen by VoredEventUiManager once the event's bundle is in, when the HUD icon first opens it in a scene"},
    {"Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventOrderAwaitIdleUIView", Why::kOnDemand, "made with the delivery event's main screen by VoredEventUiManager once the event's bundle is in, when the HUD icon first opens it in a scene"},
    {"Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventOrderNumView", Why::kOnDemand, "made with the delivery event's main screen by VoredEventUiManager once the event's bundle is in, when the HUD icon first opens it in a scene"},
    {"Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventReceivedOrderView", Why::kOnDemand, "made with the delivery event's main screen by VoredEventUiManager once the event's bundle is in, when the HUD icon first opens it in a scene"},
    {"Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventSmilyLeftView", Why::kOnDemand, "made with the delivery event's main screen by VoredEventUiManager once the event's bundle is in, when the HUD icon first opens it in a scene"},
    {"Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredPlaceholderClip", Why::kOnDemand, "made with the delivery event's main screen by VoredEventUiManager once the event's bundle is in, when the HUD icon first opens it in a scene"},
    {"Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventAnnouncementView", Why::kOnDemand, "made by VoredEventUiManager once the event's bundle is in, when the popup queue or the HUD icon first opens the delivery event's announcement in a scene"},
    {"Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventInfoScreenView", Why::kOnDemand, "made by VoredEventUiManager once the event's bundle is in, when the delivery event's info screen is first opened in a scene"},
    {"VoredEventAnimationEventHandler", Why::kOnDemand, "made with the delivery event's main screen by VoredEventUiManager once the event's bundle is in, when the HUD icon first opens it in a scene"},
    {"Vessik.Engine.Sounds.AudioPlayer", Why::kOnDemand, "made by the audio manager for a sound it plays; the built screens play theirs through the sound manager"},
    {"LevelPauseGuard", Why::kOnDemand, "made by GemShortage::Refuse when an upgrade bought during a level lacks gems"},
    {"Corvane.MiniStore.View.MiniStorePackUIView", Why::kOnDemand, "made with the mini store's overlay the first time it opens, where a player in a level runs short of coins or gems"},
    {"AnnouncementUIHandler", Why::kOnDemand, "made from the announcement bundle's template when an announcement is first built; the walk's profile has no bundle on the device"},
    {"AnnouncementGenericUIView", Why::kOnDemand, "made from the announcement bundle's template when an announcement is first built; the walk's profile has no bundle on the device"},
    {"AnnouncementStreetUIView", Why::kOnDemand, "made from the announcement bundle's template when an announcement is first built; the walk's profile has no bundle on the device"},
    // The festival's popups and HUD switch.
    {"Corvane.Tarvello.RuvaneFestival.Ui.Announcement", Why::kOnDemand, "made by the festival's view manager from its template when the festival's HUD icon is tapped by a player below the unlock level; the walk's remote record keeps the festival off, so the icon never shows"},
    {"Corvane.Tarvello.RuvaneFestival.Ui.KeyInfoScreen", Why::kOnDemand, "made by the festival's view manager from its template when the festival's main screen opens the golden key's information; the walk's festival is off"},
    {"Corvane.Tarvello.RuvaneFestival.Ui.GoldenFridgeInfoScreen", Why::kOnDemand, "made by the festival's view manager from its template when the festival's main screen opens the golden fridge's information; the walk's festival is off"},
    {"Corvane.Tarvello.RuvaneFestival.Ui.GoldenKeyPurchase", Why::kOnDemand, "made by the festival's view manager from its template when the festival's screens or the welcome tutorial open the golden key's purchase; the walk's festival is off"},
    {"AnnouncementImageView", Why::kOnDemand, "made from the announcement bundle's template when an announcement is first built; the walk's profile has no bundle on the device"},
    {"AnnouncementDescView", Why::kOnDemand, "made from the announcement bundle's template when an announcement is first built; the walk's profile has no bundle on the device"},
    {"AnnouncementImageNDescView", Why::kOnDemand, "made from the announcement bundle's template when an announcement is first built; the walk's profile has no bundle on the device"},
    {"Corvane.NoAds.View.NoAdsMainPopupUIView", Why::kOnDemand, "the no-ads popup, made the first time its HUD icon or the popup queue opens it for a player past the interstitials' unlock level"},
    {"Corvane.NoAds.View.NoAdsSuccessfulPopupUIView", Why::kOnDemand, "made the first time a no-ads purchase is granted"},
    {"Corvane.NoAds.View.NoAdsSlotUIView", Why::kOnDemand, "the store's no-ads slots, made the first time the full store shows while the offer may show"},
    {"Corvane.DailyChallenge.UI.View.DailyChallengeUIView", Why::kOnDemand, "the daily challenge's screens, made the first time one shows: only for a player with a partner wallet session while the challenge is switched on"},
    {"Corvane.Games.CvLogin.CVUIView", Why::kOnDemand, "the account popups' base: only the views built on it are made"},
    {"Corvane.Games.CvLogin.GenericMessage", Why::kOnDemand, "the account popups' message, made the first time a request of the account screens fails"},
    {"Corvane.Games.CvLogin.NoInternetPopup", Why::kOnDemand, "made the first time the account screens are opened or used offline"},
    {"Corvane.Games.CvLogin.CorvaneLoginRegisterView", Why::kOnDemand, "the account's register form, made the first time the settings' login button is tapped"},
    {"Corvane.Games.CvLogin.CorvaneLoginView", Why::kOnDemand, "the account's login form, made the first time the register form's login link is tapped"},
    {"Corvane.Games.CvLogin.CorvaneChangePasswordView", Why::kOnDemand, "the signed-in account's password view, made the first time the settings' password button is tapped"},
    {"Corvane.Games.CvLogin.CorvaneOtpVerification", Why::kOnDemand, "the code entry's base: only its register and login views are made"},
    {"Corvane.Games.CvLogin.CorvaneRegisterOtpVerification", Why::kOnDemand, "made the first time a registration's code is sent"},
    {"Corvane.Games.CvLogin.CorvaneLoginOtpVerification", Why::kOnDemand, "made the first time a login's code is sent"},
    {"Corvane.Games.CvLogin.RegistrationCompleteView", Why::kOnDemand, "made the first time a registration or login is verified"},
    {"Corvane.Games.CvLogin.RewardScreenView", Why::kOnDemand, "the first-login reward, made when the popup queue first offers it on the city map"},
    {"Corvane.Games.CvLogin.CvTrailEffectHandler", Why::kOnDemand, "made with the first-login reward's screen"},
    {"Corvane.Games.CvLogin.LogoutPopupView", Why::kNoScreenYet, "the module's own logout question: the game asks it through its confirmation popup instead"},
    {"RefreshTokenApi", Why::kOnDemand, "made when the web shop's back end refuses an expired access token"},
    {"Corvane.Xsolla.XsollaApiHost", Why::kOnDemand, "made for the web shop's first request, once a logged-in player's orders are asked for"},
    {"Corvane.Xsolla.XsollaDebug", Why::kOnDemand, "made with the developer panel's tools"},
    {"Corvane.Xsolla.View.XsollaUIView", Why::kOnDemand, "the web shop's screens' base: only the screens built on it are made"},
    {"Corvane.Xsolla.View.XsollaRewardView", Why::kOnDemand, "made from the web shop's bundle when a granted order's rewards are shown"},
    {"Corvane.Xsolla.View.XsollaRewardDistributionView", Why::kOnDemand, "made from the web shop's bundle when a granted order's rewards are shown"},
    {"Corvane.Xsolla.View.XsollaLoginRequiredView", Why::kOnDemand, "made from the web shop's bundle when a player without an account taps its store slot"},
    {"Corvane.Xsolla.View.XsollaIAPPack", Why::kOnDemand, "the web shop's store slot, made from its bundle in the store's full list once the feature opens at its experience level"},
    {"Corvane.Games.CvLogin.BlockerPopupView", Why::kNoScreenYet, "the account module's blocking message: no flow of the game shows it"},
    {"Corvane.Games.CvLogin.LoginPopupView", Why::kNoScreenYet, "the login options popup: no screen of the game hosts it; the settings' login button opens the account screens"},
    {"Corvane.Games.CvLogin.CorvaneLoginParentView", Why::kNoScreenYet, "the login options popup's panel: no screen of the game hosts it"},
    {"Corvane.Games.LoginNData.Backend.LoginButtonsView", Why::kNoScreenYet, "the login options popup's sign-in row: no screen of the game hosts it"},
    {"LTDPopupHandler", Why::kOnDemand, "the limited-time deal's popup, made the first time its HUD icon or the popup queue opens it while a deal runs"},
    {"Tarvello.Pitch.HudSlotKeeper", Why::kOnDemand, "keeps the pitch's offer button in the HUD's slot, made with the pitch's views the first time its offer shows"},
    {"Tarvello.LimitedTime.DealRoomFitter", Why::kOnDemand, "lays out the limited-time deal's popup, made with it the first time it opens"},
    {"Corvane.Tarvello.StreakEvent.StreakMainRoomFitter", Why::kOnDemand, "lays out the streak's main screen for a short window, made with it from its template when it is first shown (the walk's remote record keeps the streak off)"},
    {"Tarvello.PartyBus.BusRoomFitter", Why::kOnDemand, "lays out the party bus screen for a small window, made with the bus screen's views the first time the bus screen shows, which the walk does not open"},
    {"Tarvello.Exterior.DecorRoomFitter", Why::kOnDemand, "lays out the exterior upgrade screen, made with it the first time it opens, which the journey does not open (the main menu's screens test and the exterior journeys meet it)"},
    {"Tarvello.StarterPack.StarterPackRoomFitter", Why::kOnDemand, "lays out a starter-pack popup, made with it from the art bundle the back end serves once an offer's window is live (StarterPackPopupHandler.cpp); the walk's back end does not answer, so no popup is made"},
    {"PiggyBankUI", Why::kOnDemand, "the piggy bank's icon, popup and effects, made the first time the bank shows on a map, its popup opens or a won level drops gems in, once the bank is unlocked"},
    {"Corvane.RollingOffers.UI.RollingOfferMainScreenUIView", Why::kOnDemand, "the rolling offers' main screen, made the first time its HUD icon or the popup queue opens it during a run, once the bundle is open"},
    {"Corvane.RollingOffers.UI.RollingOffersTruck", Why::kOnDemand, "the rolling offers' trucks, made on the main screen as it opens"},
    {"PackPrediction", Why::kOnDemand, "the in-level mini store's pack strip, made the first time the mini store opens"},
    {"PitchSystem", Why::kOnDemand, "the pitch offers, made the first time the city map asks them while a pitch can show"},
    {"StarterPackPopupView", Why::kOnDemand, "a starter-pack popup, made from the art bundle for an offer that runs, once the bundle is on the device"},
    {"StarterPackEventHandler", Why::kOnDemand, "a starter-pack popup's countdown, made with its popup"},
    {"StarterPackIconView", Why::kOnDemand, "the starter pack's HUD icon, made from the art bundle for an offer that runs"},
    {"StarterPackIconHandler", Why::kOnDemand, "the starter pack's HUD icon's countdown and tap, made with the icon"},
    {"StarterPack_CTA_Container", Why::kOnDemand, "a starter-pack popup's call-to-action variants, made the first time the popup is filled for its offer"},
    {"StarterPackSlotHandler", Why::kOnDemand, "a starter-pack popup's coin and gem slots, made with its call-to-action variants"},
    {"StarterPackComboSlotHandler", Why::kOnDemand, "a starter-pack popup's combo slot, made with its call-to-action variants"},
    {"ChristmasMusicManager", Why::kOnDemand, "the seasonal music's player, made the first time the Christmas offer has a day while the menus show"},
    {"PlayPointsAnnouncementScreen", Why::kOnDemand, "the Play Points announcement, made when a Play Points product waits to be announced or the screen is first opened"},
    {"CrossPromotionHandler", Why::kOnDemand, "the cross-promotion's cards' builder, made with the quests screen's daily page the first time the screen opens"},
    {"CrossPromotionUI", Why::kOnDemand, "a cross-promotion card, made while the quests screen shows for a promotion remote configuration switches on"},
    {"UI_Flow", Why::kOnDemand, "made by the city map when the popup of a street whose levels are all complete opens"},
    {"SandboxSessionReporter", Why::kRemovesItself, "the first scene makes it and it removes its own object at once, as the game's scenes have it"},
    // The store's free section's clock and the server offers' tiles.
    {"FreeRewardsClock", Why::kOnDemand, "made on the store's entry only while an offer is available (StoreMenuState.cpp, OnEnter) and for a free tile's action; the walk's back end does not answer, so no offer is, and the walk taps no tile"},
    {"Store.OfferStack", Why::kOnDemand, "a server offer's tile, made when the server's offer data holds an open offer"},

    {"Corvane.Games.ZQ.HomeDeliveryCharacterController", Why::kNotBuilt, "the courier of the home-delivery event (contracts::VoredEvent)"},
    // The festival's views, each made by its manager the first time it opens.
    {"NoInternetPopUp", Why::kOnDemand, "the festival's no-internet popup, made the first time a festival start or refill finds the game offline; the walk stays online"},
    {"Corvane.Tarvello.RuvaneFestival.Ui.FestivalNoInternet", Why::kOnDemand, "made with the festival's no-internet popup"},
    {"Corvane.Tarvello.RuvaneFestival.Ui.LevelObjective", Why::kOnDemand, "made the first time the festival level map opens a level's objective; the walk opens the truck's level directly"},
    {"Corvane.Tarvello.RuvaneFestival.Ui.LifeEnergy", Why::kOnDemand, "the lives counter, made with the festival's objective and views that carry it"},
    {"Corvane.Tarvello.RuvaneFestival.Ui.RestartLevel", Why::kOnDemand, "made the first time the truck's pause screen's restart is tapped; the walk pauses no truck level"},
    {"Corvane.Tarvello.RuvaneFestival.Ui.LevelExit", Why::kOnDemand, "made the first time the truck's pause screen's quit is tapped or its extra-time offer is closed"},
    {"Corvane.Tarvello.RuvaneFestival.Ui.LevelResult", Why::kOnDemand, "made when a truck level ends (FestivalLevelEndJourneyTest plays one to its end); the walk leaves the truck's level before its end"},
    {"Corvane.Tarvello.RuvaneFestival.Ui.OutOfEnergy", Why::kOnDemand, "made the first time a festival start or restart finds no life left"},
    // The festival street's level map: made over the level selection when the player enters the festival street.
    {"Corvane.Tarvello.RuvaneFestival.Ui.LevelSelectionScreen", Why::kOnDemand,
     "the festival street's level map, made over the level selection when the player enters the festival street from the festival's main screen, which the walk does not open (the festival is authored off)"},
    {"Corvane.Tarvello.RuvaneFestival.Ui.LevelCard", Why::kOnDemand,
     "a level card of the festival street's level map (see LevelSelectionScreen)"},
    {"Corvane.Tarvello.RuvaneFestival.Ui.LevelMapShapeFitter", Why::kOnDemand,
     "lays out the festival street's level map for the window's shape (see LevelSelectionScreen)"},
    {"Corvane.Tarvello.RuvaneFestival.Ui.FestivalPanelView", Why::kOnDemand,
     "the plain panel the view manager makes only for a festival view slot with no template of its own; every slot has one"},

    {"SkeletonAnimation", Why::kAuthored, "skeletal art; the built characters are sprites"},
    {"SkeletonGraphic", Why::kAuthored, "skeletal UI art; the built characters are sprites"},
    {"SkelEvents", Why::kAuthored, "plays skeleton poses"},
    {"NPCSkelEvents", Why::kAuthored, "a customer's emotions on its skeleton"},
    {"GirlAnimatorForceAssignment", Why::kAuthored, "the chef girl's animator clips"},
    {"HardShellTacoCookerAnimator", Why::kAuthored, "the taco cooker's animation-event hooks"},
    {"ShowHUDEvent", Why::kAuthored, "called only from animation events"},
    {"LoopAnimators", Why::kAuthored, "fires the trigger of authored animations"},
    {"TriggerLights", Why::kAuthored, "the lights of an authored animation"},
    {"RewardsParentAnimator", Why::kAuthored, "the milestone rewards' reveal animation of the events"},
    {"FxCollisionCheck", Why::kAuthored, "reacts to particle hits"},
    {"FxEmitOnCollission", Why::kAuthored, "reacts to particle hits"},
    {"UnscaledTimeParticle", Why::kAuthored, "drives authored particle effects while paused"},
    {"TrailCurve", Why::kAuthored, "the claim button's trail effect of the events' reward screens"},
    {"EditorSandwichArranger", Why::kAuthored, "an editing tool for the sandwich art; the kitchens arrange their layers at run time"},
    {"CameraRenderCapture", Why::kAuthored, "a marker without behaviour on authored camera objects"},
    {"CorvPermissionGranter", Why::kAuthored, "a marker without behaviour on authored objects"},
    {"ObjectRemover", Why::kAuthored, "hides authored objects that never show"},
    {"ModeDisplayer", Why::kAuthored, "hides the test builds' mode and date labels, which the built screens do not have"},
    {"NewZuzePopupEvents", Why::kAuthored, "an animation event of the Zuze popup's character, which the built popup shows as a picture"},
    {"LevelHandler", Why::kAuthored, "the typed form of the level data for authoring inside a scene; the session reads the level files"},

    {"AdjustGridLayoutCellSize", Why::kNoScreenYet, "sizes a grid's cells to fill its rectangle; which grids carry it is left to the views, and the built grids keep the cell size their view gives them (KitchenUpgradeView.cpp, PackSlotViews.cpp)"},
    {"CustomGridLayoutGroup", Why::kNoScreenYet, "a grid that centres an incomplete last line on its own; which grids carry it is left to the views, and the built grids are the toolkit's GridLayoutGroup (KitchenUpgradeView.cpp, PackSlotViews.cpp)"},
    {"ArabicScaleFixer", Why::kNoScreenYet, "faces an element the other way in Arabic; no element of the game's screens is meant to carry it: the screens that mirror for Arabic do it in their own code (the result panel's transforms: LevelResultDisplay.cpp SetUpAnimatorAndMirroring, LevelResultReplay.cpp) or lay their rows out from the right (StoreScreenView.cpp, MiniStoreViews.cpp, QuestsScreenScenes.cpp)"},
    {"ObjectChangerForArabic", Why::kNoScreenYet, "flips an element in Arabic while it shows; no element of the game's screens is meant to carry it (the mirrored screens: see ArabicScaleFixer)"},
    {"ObjectPlateformBehaviour", Why::kNoScreenYet, "hides the objects of the other platform"},
    {"CameraOrthoChanges", Why::kNoScreenYet, "a camera's size per aspect ratio from an authored table"},
    {"OrthoResizer", Why::kNoScreenYet, "a camera's size from authored bounds"},
    {"FixedRatio", Why::kNoScreenYet, "the main camera's viewport for known screen shapes"},
    {"PopupResizer", Why::kNoScreenYet, "fits a popup's backgrounds and close button to its shown buttons from widths authored per popup; which popups carry it is left to the views, and no built popup sizes its backgrounds by its buttons (outerBG and InnerBG appear only in PopupResizer.cpp); the announcement popup centres its one or two buttons with a layout group (AnnouncementScenes.cpp)"},
    {"LocaliseToUpperCase", Why::kNoScreenYet, "a label's localised text in capitals; no label of the game's screens is meant to carry it, and the one label shown in capitals, the settings' current language, is set by ScriptLocalize::OnLocalize itself (ScriptLocalize.cpp)"},
    {"TextPlusLocalizeText", Why::kNoScreenYet, "a label of a fixed text, a blank and a localised text; no label of the game's screens is meant to carry it"},
    {"EnableStarSound", Why::kNoScreenYet, "mutes a star effect's own audio source with the effects switch; the star effects play their sounds through the sound manager, which mutes them itself (GameManager.cpp SFX_STAR_IN_GAME_*, LevelResultDisplay.cpp SFX_STAR_ACHIEVED_*, LevelResultHandOver.cpp SFX_STARS_FALL), so no star effect has a source of its own"},
    {"GlowScript", Why::kNoScreenYet, "pulses its sprite's alpha; no station of the game's kitchens is meant to carry it, and the stations' glows that pulse do it in their appliance's own routine (PizzaOven.cpp, PizzaBakingGlowEffect)"},
    {"DisableThisObject", Why::kNoScreenYet, "an element that hides itself whenever it is shown and sets the remove-ads caption; no element of the game's screens is meant to carry it, and no built view shows that caption (\"removeInterstitialAds\" appears only in DisableThisObject.h)"},
    {"RotateScript", Why::kNoScreenYet, "turns an element"},
    {"UIForAchievement", Why::kOnDemand, "a row of the quests screen's achievements and missions tabs, made when the screen first opens, which the journey does not open (the quests tabs' wiring test meets it)"},
    {"Corvane.Tarvello.Utilities.NumberAnimator", Why::kOnDemand, "counts the doubled daily reward up; made with the daily reward popup's days at its first opening, and a new player's install day opens no popup (the daily reward's wiring test meets it)"},
    {"DragObject", Why::kNoScreenYet, "a drag-and-return item"},
    {"SliderFillGradientPairing", Why::kNoScreenYet, "a slider's fill gradient; no built screen has a slider"},
    {"FTUETesting", Why::kNoScreenYet, "a preview of the tutorial overlay for test builds"},
    {"Buttons", Why::kNoScreenYet, "the language test widget of test builds; a player picks the language on the settings screen"},

    {"Book", Why::kNoScreenYet, "the book and its page turns: nothing in the game opens the book and no screen shows it"},
    {"BookContentManager", Why::kNoScreenYet, "the book and its page turns: nothing in the game opens the book and no screen shows it"},
    {"PageTurn", Why::kNoScreenYet, "the book and its page turns: nothing in the game opens the book and no screen shows it"},
    {"PageTurnFunctions", Why::kNoScreenYet, "the book and its page turns: nothing in the game opens the book and no screen shows it"},
    {"HeadingBanner", Why::kNoScreenYet, "the book and its page turns: nothing in the game opens the book and no screen shows it"},
    {"CanvasCameraAssigner", Why::kNoScreenYet, "binds a canvas that renders through a camera; every built canvas is an overlay"},
    {"IdfaPopup", Why::kNoScreenYet, "the advertising-tracking pre-prompt belongs to iOS: here ShowIdfaPopup goes on at once and the popup queue never admits its kind"},
};
// clang-format on

const char* Label(Why why) {
  // Every enumerator has its case and there is no default, so a compiler that warns about
  // unhandled enumerators can point here when Why grows. A default branch would silence that
  // warning and let a new group print under a wrong or empty label.
  switch (why) {
    case Why::kEngineBase:
      return "engine base type";
    case Why::kOnDemand:
      return "made on demand";
    case Why::kNotBuilt:
      return "feature not built";
    case Why::kAuthored:
      return "authored content";
    case Why::kNoScreenYet:
      return "no screen calls for it";
    case Why::kNotYetCreated:
      return "not yet created";
    case Why::kRemovesItself:
      return "removes itself";
  }
  // Reached only by a value that matches none of the cases. The language lets an enum class
  // variable hold such a value, for example through a cast, so without this return the function
  // could run off its end without a result. The empty text then shows in the report as an empty
  // pair of brackets.
  return "";
}

// Dotted type name to the file that declares it, for every class body under
// src/ that carries TRV_COMPONENT (commented-out lines aside).
std::map<std::string, std::string> ComponentTypesInTheSourceTree() {
  namespace fs = std::filesystem;
  // Matches a declaration at the start of a line, after blanks at most, and captures the text
  // between the quotes: a line reading TRV_COMPONENT(Book, "Book") yields Book. Because nothing
  // but blanks may come before the macro's name, a line that opens with comment slashes or with a
  // #define does not match. The first argument must be one plain identifier, and the whole call
  // must stand on one line, as the file is searched line by line. The raw string carries the
  // delimiter re because the pattern itself contains a closing parenthesis followed by a quote,
  // which would end an undelimited raw string early.
  const std::regex declared(R"re(^\s*TRV_COMPONENT\(\s*\w+\s*,\s*"([^"]+)"\s*\))re");
  // The macro has to expand to a string literal, as it is turned into a path here and streamed
  // into a failure message in the test. A relative path would be resolved against the directory
  // the test is started from.
  const fs::path root = TARVELLO_SOURCE_DIR;
  // An ordered map, so the later report of unmet types comes out sorted by name. The directory
  // walk below gives its entries in no specified order, and with an unordered container the same
  // failure could list its types differently from one machine to the next.
  std::map<std::string, std::string> types;
  // This form of the iterator throws when the root cannot be opened, so a path that does not exist
  // fails the test by an exception from here. A path that exists but holds the wrong tree goes
  // through without complaint and is caught by the count the test asserts on the result.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    // The walk also yields the directories it goes down into; they are passed over here, while
    // their contents still arrive as entries of their own.
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    // Source files are read as well as headers, because a component class may be declared
    // privately inside a .cpp and is held to the same rule. The comparison is exact: a declaration
    // in a file with another ending, such as .hpp or .inl, is not picked up, so a new kind of
    // source file has to be added here.
    if (ext != ".h" && ext != ".cpp") continue;
    // The path below the root serves twice: for the folder test that follows and as the location
    // printed beside an unmet type. The generic form uses forward slashes on every platform, which
    // the search for "devtools/" relies on; with native separators it would find nothing on
    // Windows. The search looks anywhere in the path, so a nested ui/devtools/Panel.h is skipped
    // too, while the slash at the end keeps a file merely called devtools.h in the scan.
    const std::string relative = fs::relative(entry.path(), root).generic_string();
    // The developer tools are no part of the game a player gets (the release
    // build carries none of their code), so their folders are not held to it.
    if (relative.find("devtools/") != std::string::npos) continue;
    // A file that cannot be opened leaves the stream in a failed state, so the first getline
    // returns false and the file adds no types. The stream closes itself at the end of each turn
    // of the loop, so no more than one source file is open at a time.
    std::ifstream in(entry.path());
    // The match refers to characters inside the line it was found in and holds no copy of them.
    // That is why the captured name is copied out with str() at once, before the next getline
    // overwrites the line.
    std::smatch m;
    // At most one declaration is taken from a line. The map's emplace leaves an existing entry
    // alone, so if a type name turns up in two files it counts once and keeps the file that was
    // walked first; the path shown for such a name therefore depends on the order of the walk.
    for (std::string line; std::getline(in, line);)
      if (std::regex_search(line, m, declared)) types.emplace(m[1].str(), relative);
  }
  return types;
}

// The fixture that drives the program and remembers what it saw. All the frames the test runs
// itself or lends to the journey pass through Frame, which steps the engine and then calls Note,
// and Note adds to seen_. The set is not cleared between scenes, so a type met once in the journey
// still counts when the lists are compared at the end. Code that steps the engine by another way
// would leave the components of those frames unrecorded.
class SceneComponents : public programtest::ProgramInProcessTest {
 protected:
  SceneComponents() : ProgramInProcessTest("scene-components", "SceneComponents#1") {}

  // A type name is the literal of its class's TRV_COMPONENT, which lives for
  // the run, so the names are kept as views.
  void Note() {
    // Passing true asks for the hidden objects too, so a panel that is built but not shown still
    // counts. A component adds the one name it reports for itself: a view derived from a listed
    // base is noted under its own name and leaves the base unmet. The test for null passes over
    // empty slots in an object's component list. Names already known are simply inserted again
    // without effect, so repeating the whole walk after every frame costs time but does no harm.
    for (engine::GameObject* go : engine::AllSceneObjects(true))
      for (const std::shared_ptr<engine::Component>& c : go->components())
        if (c) seen_.insert(c->TypeName());
  }
  // Has the shape the journey wants for its frame hook, which is why the time goes out through a
  // reference and a bool comes back. The time stepped is a fixed amount and not measured from a
  // clock, so the course of the run does not hang on how fast the machine is. The result is
  // constantly true: this hook has no failing case of its own to report.
  bool Frame(float& stepped) {
    // The step comes before the walk, so that objects made during a frame are noted in that same
    // frame. An object that is both made and removed within one step is gone by the time the walk
    // starts; that is the case the list's kRemovesItself group stands for.
    engine_.Step(programtest::kFrame);
    // The caller is told the same constant the engine was stepped by. If the two were changed
    // apart, whoever adds up the reported time would drift away from the time the game itself has
    // lived through.
    stepped = programtest::kFrame;
    // Walking after every single step, and not once per scene, is what catches short-lived
    // objects. A popup that exists for three frames in the middle of a sixty-frame stretch is met
    // by three walks; one walk at the end of the stretch would miss it.
    Note();
    // Nothing here looks at the state of the game, so a journey that has gone wrong has to be
    // noticed by the journey's own code and reported in its outcome.
    return true;
  }
  // Runs a fixed number of noted frames for the parts of the test that come after the journey. A
  // count of zero or less runs none, and then nothing of a freshly loaded scene would be noted,
  // since loading a scene does not call Note.
  void Frames(int n) {
    // Only there to satisfy Frame's signature. Frame overwrites it on every call and the value is
    // dropped, because the scenes below are timed by their number of frames.
    float stepped = 0;
    for (int i = 0; i < n; ++i) Frame(stepped);
  }

  // The names met so far, over all scenes. Views are hashed and compared by their characters and
  // not by their address, so a name from a component, a literal from the list and a std::string
  // from the source scan all find each other. The set owns no text: adding a name built at run
  // time, say from a temporary string, would leave a dangling view behind.
  std::unordered_set<std::string_view> seen_;
};

// Three stages in a fixed order: read the defined types from the source, run the game through its
// scenes while the fixture collects the types met, then compare the two with the list. The walk
// mostly uses EXPECT, so one scene that goes wrong does not hide the result of the others; ASSERT
// stands where going on would use a null pointer or make the comparison meaningless. After an
// ASSERT fails the test returns at once and the three lists are not printed.
TEST_F(SceneComponents, EveryComponentTypeIsMetInTheRunningGameOrListedWithItsReason) {
  // Read before the game is started, so that a wrong source path is known at once and not after
  // the long walk through the scenes.
  const std::map<std::string, std::string> defined = ComponentTypesInTheSourceTree();
  // Guards against a scan that found little or nothing. With an empty map no type could be
  // reported as missing, and every row of the list would be reported as naming a type that no
  // longer exists, which would send the reader to the list when the path is at fault. The check is
  // strict: 201 types pass and 200 do not. The u keeps the comparison with the unsigned size()
  // free of a sign mismatch.
  ASSERT_GT(defined.size(), 200u) << "the source tree at " << TARVELLO_SOURCE_DIR << " was not read";

  // A new player's way from the first frame to the achievements screen.
  autoplay::JourneyOptions journey;
  // The journey advances the game through this hook, so its frames are noted just like those run
  // by Frames. The lambda holds the fixture's this pointer, which is valid here because the
  // options live only inside the test body and the fixture outlives it.
  journey.frame = [this](float& stepped) { return Frame(stepped); };
  // Collects the journey's messages. The print hook below writes into it by reference, so it has
  // to stay alive for as long as PlayJourney may call that hook, which is until the call returns.
  std::string stops;
  // Each message is put on an indented line of its own, with the line break in front, so the whole
  // text can be streamed straight after the failure reason. The messages are shown only when the
  // expectation on the outcome fails; a run that passes stays quiet about its stops.
  journey.print = [&stops](const std::string& line) { stops += "\n  " + line; };
  // Makes the claim part of what the journey is asked to do. The expectation below checks exactly
  // that claim, so turning this off would take away the sign by which the test knows the journey
  // came to its end.
  journey.claimFirstAchievement = true;
  // Runs the whole journey before it returns, calling the two hooks as it goes. By the next line
  // seen_ already holds the components of all the frames the journey has played.
  const autoplay::JourneyOutcome outcome = autoplay::PlayJourney(journey);
  // An expectation and not an assertion, so the street scenes and the comparison still run after a
  // journey that stopped short. Types that only the unplayed part would have made can then be
  // reported as missing further down. When both failures appear together, this one should be read
  // first, since the later list may be no more than its consequence.
  EXPECT_TRUE(outcome.claimed) << outcome.failure << stops;

  // Every street's scene the program registers, level 1 of the street under way.
  int streets = 0;
  // The range comes from the game's own list of streets, so a street added there is walked without
  // a change here. The size is cast to int because the street index is passed on as an int and
  // comparing signed with unsigned would mix the two.
  for (int street = 0; street < static_cast<int>(Global::citiesUnlocked.size()); ++street) {
    // Streets are counted from 0 in the code but from 1 in the scene names: index 0 gives City1
    // and index 4 gives City5. The calls below take the index, so the two must not be swapped.
    const std::string scene = "City" + std::to_string(street + 1);
    // An index without a registered scene is passed over without a message, as the list of streets
    // may be longer than the set of scenes. The count checked after the loop keeps this from
    // turning into a loop that quietly visits nothing.
    if (!engine::SceneManager::HasScene(scene)) continue;
    // Looked up only to learn whether the street can be played; the result is not used beyond the
    // null check.
    const autoplay::StreetPlay* play = autoplay::FindStreet(street);
    // Stops the whole test, not just this street. A scene that is registered while its street has
    // no level to play is a mismatch in the program's own tables, and the message names the scene
    // so the missing entry can be found.
    ASSERT_NE(play, nullptr) << scene << " is registered but its level cannot be opened";
    // The journey's player is new and has not earned these streets, so the street is opened by
    // hand before its level is prepared. The flag is global and is not set back: after the loop
    // all the streets that have a scene count as unlocked, for the festival, the store and the
    // last two scenes as well.
    Global::citiesUnlocked[static_cast<size_t>(street)] = true;
    // The level is chosen before the scene is loaded, so that the scene starts with level 1
    // already set. In the other order the first frames would run with whatever the journey or the
    // previous street had left behind. The street goes in as its index: for the scene City5 the
    // value here is 4.
    autoplay::PrepareLevel({false, 1}, false, street);
    engine::SceneManager::LoadScene(scene);
    // Sixty steps give the level time to get under way, so that what it makes a little after its
    // start is noted along with what stands in the scene from the beginning. Cutting the number
    // may turn up types as missing that are merely made later.
    Frames(60);
    // Asked after the frames and not straight after the load, so it covers two cases: the scene
    // never became active, or it did and something moved the game on to another one. In both the
    // notes of these frames belong to the wrong scene. The loop goes on to the next street either
    // way.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), scene);
    // Counts the streets that had a scene and were run, including one whose name check failed.
    // Those skipped for want of a scene do not reach this line.
    ++streets;
  }
  // At least two streets must have been run. Without this, a program that registered none would
  // skip every turn of the loop, and the only trace would be a long list of unmet kitchen
  // components with no hint at the cause.
  EXPECT_GT(streets, 1) << "the street scenes were not registered";
  // The festival truck's scene, with its first level picked as the
  // festival's level screen picks it.
  ASSERT_TRUE(engine::SceneManager::HasScene("RVF1")) << "the festival truck's scene is not registered";
  // The lookup gives the contract's interface, while the level is picked through a method called
  // on the concrete service, hence the cast. It yields null both when no festival service is
  // registered and when another class serves the contract, so the one assertion below answers for
  // both.
  auto* festival = dynamic_cast<events::festival::FestivalService*>(engine::FindCurrentService<contracts::Festival>());
  // Has to be an assertion, because the next statement calls through the pointer.
  ASSERT_NE(festival, nullptr) << "the festival is not served by its one object";
  // The truck needs its level picked in two places, here at the festival's service and in
  // PrepareLevel on the next line. Both picks come before the scene is loaded, in keeping with the
  // order used for the streets.
  festival->SelectLevel(0, 1);
  // The same call as for the streets, with a fixed value where the loop passes its index. The
  // scene's name is not derived from it: by the loop's rule 24 would give City25, while the
  // truck's scene is loaded by its own name, RVF1.
  autoplay::PrepareLevel({false, 1}, false, 24);
  engine::SceneManager::LoadScene("RVF1");
  // As many frames as a street gets. They also bring the truck's level up before the booster popup
  // is opened over it.
  Frames(60);
  // Confirms that the truck's scene is really the one running before the popup and the store are
  // opened on top of it. If this fails, the components of the steps that follow were gathered over
  // another scene.
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "RVF1");
  // The booster purchase popup, as the level's jukebox button opens it, then
  // closed by the back key.
  Corvane::Tarvello::RuvaneFestival::Ui::RvfUiManager& festivalViews =
      Corvane::Tarvello::RuvaneFestival::Ui::RvfDependencies::RvfUiManager();
  // Called on the view manager directly, which spares the walk from finding and tapping the button
  // in the level. The popup is made from here, so what the tap itself would do is not exercised by
  // this test.
  festivalViews.OpenBoosterPurchasePopup(contracts::BoosterType::Jukebox);
  // At least one noted frame has to lie between opening and closing. Note runs only inside Frame,
  // so a popup opened and closed with no frame in between would leave no trace in seen_.
  Frames(2);
  // Leaves the truck's level as it was before the popup, so that the store opens over the level
  // and not over a festival popup that is still up.
  festivalViews.OnBack();
  // Gives the close its own frames before the store is asked for, and notes anything the closing
  // makes.
  Frames(2);
  // The store's panel is made when the store first opens: opened over the
  // last street's level, then closed.
  contracts::Get<contracts::Store>().OnClickStoreState();
  // The frames come before the check, which gives the change of screen time to take effect and
  // lets the store's panel be noted while it is up.
  Frames(5);
  // Shows that the store did open. Without it, a store that stayed shut would be noticed only
  // through its components turning up as unmet, far from the cause.
  EXPECT_EQ(programtest::Screen(), StateID::StoreMenuState);
  // The host may be absent, in which case closing is left out and the walk goes on. Since the
  // comparison needs only what has been noted by now, a store left open would not spoil it; the
  // back click matters for the closing frames that follow.
  if (MenuSystem* host = MenuSystem::instance()) host->onBackClicked();
  // Runs the closing of the store to its end before the next scene is loaded, with its components
  // noted too.
  Frames(2);
  // Left to the end because nothing after them needs the running game: from here on the test works
  // only with the names it has gathered. They need no level prepared, so each is just loaded and
  // given a few frames.
  for (const char* scene : {"Demo", "Boot"}) {
    engine::SceneManager::LoadScene(scene);
    // Fewer frames than a street gets, as no level is started in these scenes.
    Frames(10);
  }

  // The three ways the rule can be broken, gathered in full before any is reported, so one run
  // shows all the rows to add and to remove. A type belongs to missing when it is defined but
  // neither met nor listed, to listedButMet when it has a row and was met, and to listedButGone
  // when it has a row but the source scan did not find it.
  std::vector<std::string> missing, listedButMet, listedButGone;
  // The names that have a row. It is filled by the loop over the list and read by the loop over
  // the defined types, so the two loops cannot change places: with the set still empty, every
  // listed type would be reported as missing.
  std::set<std::string, std::less<>> listed;
  // Checks each row on its own against the two sets, the defined types and the types met. The
  // order of the rows plays no part, so they can be grouped in whatever way reads best.
  for (const Absent& a : kAbsent) {
    // The insert reports false when the name is already there. A double row matters because taking
    // one copy off the list would leave the other still excusing the type. Being an expectation,
    // it names each repeated row in the same run.
    EXPECT_TRUE(listed.emplace(a.type).second) << a.type << " is listed twice";
    // This and the next check do not exclude each other. A listed type declared only under a
    // devtools folder is not in the scan, so if the game makes it the row lands in both lists; in
    // either case the row has to go.
    if (!defined.contains(a.type)) listedButGone.emplace_back(a.type);
    if (seen_.contains(a.type)) listedButMet.emplace_back(a.type);
  }
  // Walks the defined types in name order, so the report is sorted. Only this direction is
  // checked: a type that was met but is not in the scan, such as one from the developer tools, is
  // no failure. Take Book as an example: it has a row, so it is passed over; without the row and
  // still unmet it would appear here with its file in brackets.
  for (const auto& [type, file] : defined)
    if (!seen_.contains(type) && !listed.contains(type)) missing.push_back(type + "  (" + file + ")");

  // The report is put together in memory and written in one go further down, so that other output
  // of the program is less likely to fall between its lines.
  std::ostringstream printed;
  // The two numbers need not add up with the rows below them. The count of met types may include
  // names that the source scan leaves out on purpose, so the difference between defined and met is
  // not necessarily the length of the list.
  printed << "component types met: " << seen_.size() << " of the " << defined.size() << " defined; not met, listed:\n";
  // One row per listed type, in the list's own order. The row for RotateScript, for example,
  // prints as its name, then "[no screen calls for it]", then "turns an element". All rows are
  // printed, also those the checks above have just found wrong.
  for (const Absent& a : kAbsent) printed << "  " << a.type << "  [" << Label(a.why) << "] " << a.reason << "\n";
  // Printed on every run that gets this far, passing or not, and ahead of the three expectations,
  // so the state of the list can be read from the log of a successful run as well.
  std::cout << printed.str();

  // Formats a list of names for a failure message. An empty list gives an empty string. The line
  // break comes before each name, so the first one starts below the message's own sentence and no
  // blank line is left at the end.
  auto lines = [](const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& line : v) s += "\n  " + line;
    return s;
  };
  // A name here means the component is declared but no frame of the walk had it. It is settled
  // either by leading the walk to the place that makes it or by a row in the list that says why
  // the walk does not get there.
  EXPECT_TRUE(missing.empty()) << missing.size()
                               << " component types are never met in the running game:" << lines(missing);
  // Keeps the list from excusing more than it must. If a row stayed after its type began to be
  // made, a later change that stopped the game from making the type would go unnoticed, since the
  // row would still cover it.
  EXPECT_TRUE(listedButMet.empty()) << "listed as absent, but the running game makes them (take them off the list):"
                                    << lines(listedButMet);
  // Catches rows left behind by a class that was deleted or renamed. A rename of a listed type
  // shows up twice, with the old name here and, if the walk still does not meet it, the new name
  // among the missing ones; changing the row's type text settles both.
  EXPECT_TRUE(listedButGone.empty()) << "listed, but no such component type is defined any more:"
                                     << lines(listedButGone);
}

}  // namespace
