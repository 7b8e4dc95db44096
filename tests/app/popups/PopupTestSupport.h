/*
 * Runs the real popup manager and screen host on a test engine while recorders stand in for the
 * features around them. SetUp clears the static state, creates the host and then the manager, and
 * installs the recorders last. A test then changes the recorders' public fields, adds details and
 * entries, raises the kinds' flags and lets time run in fixed frames. Each recorded call lands as
 * text in the one journal owned by the fixture, where tests compare order and arguments. Init
 * empties that journal after the scene set-up, so anything a test wants to see must happen after
 * it.
 */
#pragma once
// The popup queue's test bench: a screen host, the manager with details
// chosen by the test, popup entries on hidden views, and a recording stand-in
// for every feature the queue calls, all writing to one journal.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/popups/PNPermissionManager.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "app/popups/PopupDetails.h"
#include "app/popups/PopupLinks.h"
#include "contracts/Campaigns.h"
#include "contracts/CityMapLive.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/DailyReward.h"
#include "contracts/GenericUi.h"
#include "contracts/Leagues.h"
#include "contracts/LevelReplay.h"
#include "contracts/Notifications.h"
#include "contracts/Offers.h"
#include "contracts/Quests.h"
#include "contracts/ScreenHost.h"
#include "contracts/Session.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeScreens.h"
#include "contracts/ZuzePopup.h"
#include "contracts/events/Carnival.h"
#include "contracts/events/Festival.h"
#include "contracts/events/MergeEvent.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/events/SuperChef.h"
#include "contracts/events/TowerEvent.h"
#include "contracts/events/VoredEvent.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "platform/android/AndroidNative.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"
#include "support/EngineTest.h"

namespace popups_test {

// Calls are kept in the order they arrive, repeats included, so a test can tell one opening from
// two.
struct Journal {
  std::vector<std::string> calls;
  void Add(std::string call) { calls.push_back(std::move(call)); }
  // Compares the whole text with its arguments: asking for rvf.OpenEventOverScreen does not find
  // rvf.OpenEventOverScreen(2).
  bool Has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
};

// Writes the word because std::to_string would turn a bool into 1 or 0, and the expected texts in
// the tests use true and false.
inline std::string B(bool v) { return v ? "true" : "false"; }

// --- Recording features -----------------------------------------------------------------------------
// Answers default to "the feature is there, switched on and loaded".

struct Rec {
  // Not owned. It stays null until Install points it at the fixture's journal, and Add follows it
  // unchecked, so a recorder has to be installed before its first call.
  Journal* j = nullptr;
  // Can be const because it changes the journal behind the pointer and not the recorder.
  void Add(std::string call) const { j->Add(std::move(call)); }
};

struct CityMapRec : contracts::CityMapLive, Rec {
  // Null by default. A test that wants to see the finish popup open supplies its own object here.
  engine::GameObject* finishPopup = nullptr;
  void EnableCustomerSupportPopup() override { Add("city.EnableCustomerSupportPopup"); }
  void CarnivalShortcut() override { Add("city.CarnivalShortcut"); }
  void ChallengeTimerEnd() override { Add("city.ChallengeTimerEnd"); }
  engine::GameObject* ChallangeModeFineshPopup() override { return finishPopup; }
  void OnClickCloseCruiseRoyale() override { Add("city.OnClickCloseCruiseRoyale"); }
  void ShowAllLevelsCompletedPopup(bool v) override { Add("city.ShowAllLevelsCompletedPopup(" + B(v) + ")"); }
  void CheckNextCarnivalOnSameSession() override { Add("city.CheckNextCarnivalOnSameSession"); }
  // Notes the question and answers false, unlike the switches that default to a ready feature.
  bool ConditionCheck() override {
    Add("city.ConditionCheck");
    return false;
  }
  void CheckForCarnivalStartCondition() override { Add("city.CheckForCarnivalStartCondition"); }
};

struct UpgradeRec : contracts::UpgradeScreens, Rec {
  // Reports success each time. To test the missing screen, the service is removed instead.
  bool OpenItemDeliveryPopup() override {
    Add("upgrade.OpenItemDeliveryPopup");
    return true;
  }
};
struct DailyRewardRec : contracts::DailyReward, Rec {
  void ShowDailyRewardPopup() override { Add("dailyReward.ShowDailyRewardPopup"); }
};
struct QuestsRec : contracts::Quests, Rec {
  void OnClickShowUIButton() override { Add("quests.OnClickShowUIButton"); }
};

struct LeaderboardRec : contracts::Leagues, Rec {
  // Both marks start off and are plain answers, so a test sets them directly without leaving a
  // call in the journal.
  bool overtake = false;
  bool autoTrigger = false;
  void ShowLLStatus() override { Add("lb.ShowLLStatus"); }
  void OpenMainScreenPopup() override { Add("lb.OpenMainScreenPopup"); }
  void OpenEntryscreenPopup() override { Add("lb.OpenEntryscreenPopup"); }
  bool displayOvertakeAnim() override { return overtake; }
  // Stores the value before noting the call, so the queue reads back what it has just set. The
  // leaderboard test relies on this when it expects no second opening.
  void set_displayOvertakeAnim(bool v) override {
    overtake = v;
    Add("lb.set_displayOvertakeAnim(" + B(v) + ")");
  }
  bool autoTriggerEntryQuestPopup() override { return autoTrigger; }
  // Works like the setter above: once the queue has taken the trigger back, later questions get
  // false.
  void set_autoTriggerEntryQuestPopup(bool v) override {
    autoTrigger = v;
    Add("lb.set_autoTriggerEntryQuestPopup(" + B(v) + ")");
  }
};

struct ReplayRec : contracts::LevelReplay, Rec {
  // These answers are independent, so a test can switch off a single one and know which condition
  // stopped the step.
  bool enabled = true;
  bool eventAssets = true;
  bool postcardAssets = true;
  bool unclaimedHere = true;
  // Empty means that no street has an unclaimed postcard. The default 5 appears as the argument in
  // the journal when the queue asks across all streets.
  std::optional<int> unclaimedStreet = 5;
  // Empty by default, so loading the prefabs is noted but adds no entries to the queue.
  std::vector<PopUp*> screens;
  bool IsEventEnabled() override { return enabled; }
  bool IsEventAssetLoaded() override { return eventAssets; }
  // Gives the same answer for every street, since the argument is ignored here and in the call
  // below.
  bool IsPostCardAssetLoaded(int) override { return postcardAssets; }
  bool HasUnclaimedPostCard(int) override { return unclaimedHere; }
  std::optional<int> GetUnclaimedPostCardInAllCities() override { return unclaimedStreet; }
  std::vector<PopUp*> LoadLevelReplayabilityAutoPopPrefabsToScene() override {
    Add("replay.LoadLevelReplayabilityAutoPopPrefabsToScene");
    return screens;
  }
  void OpenComingSoonAnnouncementScreen() override { Add("replay.OpenComingSoonAnnouncementScreen"); }
  void OpenStarLevelAnnouncementScreen() override { Add("replay.OpenStarLevelAnnouncementScreen"); }
  void OpenPostCardEarnScreen(int city) override { Add("replay.OpenPostCardEarnScreen(" + std::to_string(city) + ")"); }
};

// The star haul's remote switch and its event system answer one contract.
struct StarCollectRec : contracts::StarCollectEvent, Rec {
  // Reached through both starCollect and starHaulConfig, which point to this one object, so
  // switching it off through either name has the same effect.
  bool enabled = true;
  bool enableFeature() override { return enabled; }
  void AssignValuesAsPerDataDownloaded() override { Add("starCollect.AssignValuesAsPerDataDownloaded"); }
  void OpenEventEndPopup() override { Add("starCollect.OpenEventEndPopup"); }
  void CheckTriggerCondition() override { Add("starCollect.CheckTriggerCondition"); }
};
// Serves the event and its screen in one object. The prefixes superChef and superChefUI keep the
// two apart in the journal.
struct SuperChefRec : contracts::SuperChef, Rec {
  void TapOnGetStart() override { Add("superChefUI.TapOnGetStart"); }
  void ShowSuperChefEventEndPopUp() override { Add("superChef.ShowSuperChefEventEndPopUp"); }
  void CheckForSuperChefEvent() override { Add("superChef.CheckForSuperChefEvent"); }
};

// The offers the queue reaches: the persistent starter pack and the
// starter-pack popups, the piggy bank, the limited-time deal, the old
// restaurant offer, the rolling offers and the no-ads offer.
struct OffersRec : contracts::Offers, Rec {
  // Used by the starter pack's second path. The setter below writes it back, so a test that runs
  // several rounds has to set it again for each.
  bool lostTwice = false;
  int played = 0;
  bool IsLevelLostTwoTimes() override { return lostTwice; }
  void set_IsLevelLostTwoTimes(bool v) override {
    lostTwice = v;
    Add("pack.set_IsLevelLostTwoTimes(" + B(v) + ")");
  }
  int TotalLevelsPlayed() override { return played; }
  // Only notes the value, as no getter in this recorder hands it out again.
  void set_LastLostLevel(int v) override { Add("pack.set_LastLostLevel(" + std::to_string(v) + ")"); }

  std::vector<PopUp*> entries;  // the starter packs'
  bool eligibleAtStart = false;
  // Compared by pointer, so a test has to put in the very entries it created. With the list empty
  // no popup is eligible.
  std::vector<PopUp*> eligible;
  std::vector<PopUp*> GetPopUpsForAutoPopup() override { return entries; }
  bool HasEligibleOffersForGameStart() override { return eligibleAtStart; }
  bool IsPopUpEligibleForGameStart(PopUp* p) override {
    return std::find(eligible.begin(), eligible.end(), p) != eligible.end();
  }

  void ShowPiggyBankAutoPopUp() override { Add("piggy.ShowPiggyBankAutoPopUp"); }

  // Two separate answers, so that missing remote data and an inactive offer can be tested one at a
  // time.
  bool data = true;
  bool active = true;
  bool LTDHasFirebaseData() override { return data; }
  bool IsLTDOfferActive() override { return active; }
  void OpenLTDOfferPopup() override { Add("ltd.OpenOfferPopup"); }

  void CheckRestUnlockCondition() override { Add("restaurant.CheckRestUnlockCondition"); }

  // Kept apart from the starter packs' list above, because the queue asks for the two groups
  // through different calls.
  std::vector<PopUp*> rollingEntries;
  std::vector<PopUp*> GetRollingOffersPopUpForAutoPopup() override { return rollingEntries; }
  void ShowRollingOffersPopup(contracts::RollingOffersPopup p) override {
    Add("rolling.ShowPopup(" + std::to_string(static_cast<int>(p)) + ")");
  }
  void MarkAutoPopupShownOnEventStart() override { Add("rolling.MarkAutoPopupShownOnEventStart"); }

  engine::GameObject* view = nullptr;  // the no-ads offer's
  engine::GameObject* noAdsAutoPopupObj() override { return view; }
  // The callback is left unnamed and dropped, so nothing that the queue planned for the popup's
  // closing happens by itself. The same holds for the other recorders whose ShowPopup takes a
  // callback.
  void ShowNoAdsPopup(contracts::NoAdsPopups p, std::function<void()>) override {
    Add("noAds.ShowPopup(" + std::to_string(static_cast<int>(p)) + ")");
  }
  void set_isAutoPopupShownForSession(bool v) override { Add("noAds.set_isAutoPopupShownForSession(" + B(v) + ")"); }
};
// The store's Google Play Points and web shop views.
struct StoreRec : contracts::Store, Rec {
  void LoadGooglePlayPointsAutoPopPrefabsToScene() override { Add("gpp.Load"); }
  void OpenGooglePlayPointsAnnouncementScreen() override { Add("gpp.OpenGooglePlayPointsAnnouncementScreen"); }
  // Holds the web shop's entries. The points view has no list here, and its load call is only
  // noted.
  std::vector<PopUp*> entries;
  void PreLoadAutoPopup() override { Add("xsolla.PreLoadAutoPopup"); }
  std::vector<PopUp*> GetXsollaPopUpForAutoPopup() override { return entries; }
  void ShowXsollaPopup(contracts::XsollaPopup p) override {
    Add("xsolla.ShowPopup(" + std::to_string(static_cast<int>(p)) + ")");
  }
};
struct AnnouncementRec : contracts::Notifications, Rec {
  // Null by default, which stands for an announcement without a loaded view.
  engine::GameObject* view = nullptr;
  engine::GameObject* announcementObj() override { return view; }
  void EnablePopup() override { Add("announcement.EnablePopup"); }
};
// The notifications contract holds the announcements too: one recorder answers both.
struct NotificationsRec : AnnouncementRec {
  // Handed to the callback as it stands. A test can change it up to the moment the routine
  // resumes.
  int finalStatus = 1;
  // Yields once before it answers, so the caller gets the status on a later resume and never
  // inside its own call. The callback is taken by value so that it lives in the routine's own
  // frame across that pause.
  engine::Routine CheckForLocalPushPermissions(std::function<void(int)> callback) override {
    Add("notifications.CheckForLocalPushPermissions");
    co_yield nullptr;
    callback(finalStatus);
  }
};
// Writes the screen as its enum value, so the row for CvLoginReward expects cv.ShowPopup(8).
struct CvRec : contracts::CloudSave, Rec {
  void ShowPopup(contracts::CvLoginScreen p, std::function<void()>) override {
    Add("cv.ShowPopup(" + std::to_string(static_cast<int>(p)) + ")");
  }
};

struct RvfRec : contracts::Festival, Rec {
  // With the state and the phase left alone, the festival counts as running. The phase number
  // equals the id expected in the phase-over row of the step table.
  contracts::FestivalEventState state = contracts::FestivalEventState::Running;
  int phase = 2;
  // Holds the closing callback of the screen opened last, and each of the four screens with a
  // callback overwrites it. Tests call it to play the closing and should empty it between rounds,
  // or an old callback passes for a new one.
  std::function<void()> lastCompletion;
  void LoadRVFAutoPopPrefabsToScene() override { Add("rvf.Load"); }
  void DisplayRewardScreen() override { Add("rvf.DisplayRewardScreen"); }
  void DisplayUnclaimedRewardScreen() override { Add("rvf.DisplayUnclaimedRewardScreen"); }
  void OpenMainScreen() override { Add("rvf.OpenMainScreen"); }
  void OpenGoldenFridgeRewardScreen(std::function<void()> onCollect) override {
    Add("rvf.OpenGoldenFridgeRewardScreen");
    lastCompletion = std::move(onCollect);
  }
  // Keeps the callback without calling it, so the screen counts as open until the test says
  // otherwise.
  void OpenEventCompletedScreen(std::function<void()> onClose) override {
    Add("rvf.OpenEventCompletedScreen");
    lastCompletion = std::move(onClose);
  }
  void OpenEventEndScreenPopup(std::function<void()> onClose) override {
    Add("rvf.OpenEventEndScreenPopup");
    lastCompletion = std::move(onClose);
  }
  void OpenEventOverScreen(int id, std::function<void()> onClose) override {
    Add("rvf.OpenEventOverScreen(" + std::to_string(id) + ")");
    lastCompletion = std::move(onClose);
  }
  void CheckEventTimings() override { Add("rvf.CheckEventTimings"); }
  int GetCurrentActivePhase() override { return phase; }
  contracts::FestivalEventState eventState() override { return state; }
  // Noted as calls of their own, so a test can check that the mark is set before the screen opens.
  void MarkPhaseCompletedShown() override { Add("rvf.MarkPhaseCompletedShown"); }
  void MarkEventEndedShown() override { Add("rvf.MarkEventEndedShown"); }
};

struct TowerRec : contracts::TowerEvent, Rec {
  // The entries come from here and not from the load call, which is only noted. A test that wants
  // tower entries gathered has to fill this list first.
  std::vector<PopUp*> entries;
  void LoadTOFAutoPopupToScene() override { Add("tower.Load"); }
  std::vector<PopUp*> GetPopupsForTOF() override { return entries; }
  void OpenAnnouncmentPopupScreen() override { Add("tower.OpenAnnouncmentPopupScreen"); }
  void OpenEntryPopupScreen() override { Add("tower.OpenEntryPopupScreen"); }
};
struct StreakRec : contracts::StreakEvent, Rec {
  // The loaded mark and the state are asked separately: a loaded event that is cooling down must
  // be refused just as a running one that is not loaded.
  bool loaded = true;
  contracts::StreakEventState state = contracts::StreakEventState::Running;
  bool IsBundleLoaded() override { return loaded; }
  contracts::StreakEventState currentState() override { return state; }
  void ShowPopup(contracts::StreakEventPopup p, std::function<void()>) override {
    Add("streak.ShowPopup(" + std::to_string(static_cast<int>(p)) + ")");
  }
};
struct RaceRec : contracts::RaceEvent, Rec {
  // Three independent answers, although their names overlap, because the race's steps depend on
  // different ones. In the refusal table the main screen fails on started, the lost screen and the
  // announcement on activeLoaded, and the over screen on loaded.
  bool started = true;
  bool activeLoaded = true;
  bool loaded = true;
  std::vector<PopUp*> entries;
  void PreLoadAutoPopups() override { Add("race.PreLoadAutoPopups"); }
  std::vector<PopUp*> GetPopUpForAutoPopup() override { return entries; }
  // The popup appears in the journal as a number, so the main screen reads race.ShowPopup(0) and
  // the over screen race.ShowPopup(6).
  void ShowPopup(contracts::RaceEventPopup p, std::function<void()>) override {
    Add("race.ShowPopup(" + std::to_string(static_cast<int>(p)) + ")");
  }
  bool IsActiveAndBundleLoadedAndStarted() override { return started; }
  bool IsActiveAndBundleLoaded() override { return activeLoaded; }
  bool IsBundleLoaded() override { return loaded; }
};
struct VoredRec : contracts::VoredEvent, Rec {
  // Empty by default, so the event adds no entries beyond those a test creates with Entry.
  std::vector<PopUp*> entries;
  std::vector<PopUp*> GetPopUpForAutoPopup() override { return entries; }
  void ShowPopup(contracts::VoredEventPopup p, std::function<void()>) override {
    Add("vored.ShowPopup(" + std::to_string(static_cast<int>(p)) + ")");
  }
};
struct ZuzeRec : contracts::ZuzePopup, Rec {
  void EnableZuzePopup() override { Add("zuze.EnableZuzePopup"); }
};
struct MergeRec : contracts::MergeEvent, Rec {
  void ShowPopup() override { Add("merge.ShowPopup"); }
};
// The social features' popups: the community popup and its views, the friend
// referral's share and reward popups, and the player profile.
struct SocialRec : contracts::Social, Rec {
  // Decides only whether the community popup is due. The other social popups served by this
  // recorder do not depend on it.
  bool canShow = true;
  bool CanShowAutoPopup() override { return canShow; }
  void SetLastShownPopup() override { Add("discord.SetLastShownPopup"); }
  void EnableDiscordPopup() override { Add("discordView.EnableDiscordPopup"); }
  void EnableRewardPopup() override { Add("discordView.EnableRewardPopup"); }
  void OpenPopUp() override { Add("friendShare.OpenPopUp"); }
  // Chooses between the two reward calls below. With the default the queue is expected to call
  // DisplayRewardPopup.
  bool forReceiver = false;
  bool DisplayRewardPopupForReceiver() override { return forReceiver; }
  void OpenFriendReferReceiverRewardPopup() override { Add("friendRefer.OpenFriendReferReceiverRewardPopup"); }
  void DisplayRewardPopup() override { Add("friendRefer.DisplayRewardPopup"); }
  std::vector<PopUp*> entries;
  std::vector<PopUp*> GetPopUpForAutoPopup() override { return entries; }
  void ShowPopup(contracts::PlayerProfilePopup p) override {
    Add("profile.ShowPopup(" + std::to_string(static_cast<int>(p)) + ")");
  }
  // Records the mark without storing it, so a test reads it from the journal and not from a field.
  void SetAutoPopupShown(bool v) override { Add("profile.SetAutoPopupShown(" + B(v) + ")"); }
};
using DiscordRec = SocialRec;
using DiscordViewRec = SocialRec;
using FriendShareRec = SocialRec;
using FriendReferRec = SocialRec;
using ProfileRec = SocialRec;
struct ChallengeRec : contracts::DailyChallenge, Rec {
  // Null by default, so the challenge offers no view of its own to the queue until a test supplies
  // one.
  engine::GameObject* view = nullptr;
  engine::GameObject* dailyChallengeAutoPopupObj() override { return view; }
  void ShowPopup(contracts::DailyChallengePopup p, std::function<void()>) override {
    Add("challenge.ShowPopup(" + std::to_string(static_cast<int>(p)) + ")");
  }
  void MarkMonthlyAnnouncementShown() override { Add("challenge.MarkMonthlyAnnouncementShown"); }
};
struct CampaignsRec : contracts::Campaigns, Rec {
  // One call serves all three campaign kinds. The number tells them apart: 0, 1 and 2 in the order
  // in which the step table lists them.
  bool ShowQueuedPopup(contracts::CampaignQueueKind k) override {
    Add("campaigns.ShowQueuedPopup(" + std::to_string(static_cast<int>(k)) + ")");
    return true;
  }
};
// The two preload calls are written down as well. They show up in a test only when they happen
// after Init has emptied the journal.
struct GenericRec : contracts::GenericUi, Rec {
  void PreloadUiPopup() override { Add("generic.PreloadUiPopup"); }
  void PreloadRewardPopup() override { Add("generic.PreloadRewardPopup"); }
  void DisplayRewardPopup() override { Add("generic.DisplayRewardPopup"); }
};

// Reused links of other layers.
struct TutorialRec : contracts::Tutorial {
  bool Exists() override { return true; }
  // Off by default, so no tutorial is in the way of the popups. A test can switch it on through
  // the fixture's member.
  bool playing = false;
  bool onBoardingPlaying() override { return playing; }
  InGameBoardingIDs currentBoardingID() override { return static_cast<InGameBoardingIDs>(0); }
};
struct SessionClockRec : contracts::Session {
  // Stands still while the frames run, so a stamp written during a turn equals one that the test
  // builds from this value afterwards. The evening hour leaves room for an earlier stamp on the
  // same day.
  engine::DateTime now{2026, 3, 10, 18, 0, 0};
  engine::DateTime CurrentTimeFromServerViaTimestamp() override { return now; }
};
struct CarnivalRec : contracts::Carnival {
  // Present and switched on by default. Resetting the optional stands for no configuration at all,
  // which is a different case from a record with the feature turned off.
  std::optional<contracts::CarnivalSwitchRecord> record = contracts::CarnivalSwitchRecord{true, 0};
  std::optional<contracts::CarnivalSwitchRecord> carnivalFirebaseData() override { return record; }
};
// Records the curtain's transitions; the rest of the screen host's answers
// come from the host served beneath it.
struct CurtainRec : contracts::ScreenHost, Rec {
  // The host beneath, not owned. While it is null each forwarding call either does nothing or
  // gives a fixed answer.
  contracts::ScreenHost* host = nullptr;
  void CloudStateTransition(int i) override { Add("curtain.CloudStateTransition(" + std::to_string(i) + ")"); }
  // Neither noted nor passed on, so switching maps changes nothing in the real host and adds no
  // line to the journal.
  void set_switchingMaps(bool) override {}
  // Forwarded, so that a screen set with GoTo is also what the queue reads through the service.
  int currentStateID() override { return host ? host->currentStateID() : 0; }
  void StartStateTransition() override {
    if (host) host->StartStateTransition();
  }
  void HideCloud() override {
    if (host) host->HideCloud();
  }
  void SetCloudTrigger(const std::string& trigger) override {
    if (host) host->SetCloudTrigger(trigger);
  }
  void EnableMainMenuHud(bool enable) override {
    if (host) host->EnableMainMenuHud(enable);
  }
  void set_gameTimer(float seconds) override {
    if (host) host->set_gameTimer(seconds);
  }
  // Without a host the answer is empty, which is neither yes nor no.
  std::optional<bool> CheckInternetConnection() override {
    return host ? host->CheckInternetConnection() : std::nullopt;
  }
  // Without a host the player counts as online, while the two answers below are false in that
  // case, so a missing host blocks nothing.
  bool isOnlinePlayer() override { return !host || host->isOnlinePlayer(); }
  // Passes on the real host's answer, which is how a test that sets the static flag on MenuSystem
  // still reaches the queue through the curtain.
  bool isBackDisabled() override { return host && host->isBackDisabled(); }
  bool OpenDemoLevel() override { return host && host->OpenDemoLevel(); }
};

// --- The fixture ----------------------------------------------------------------------------------

// Members are public so that case tables can set up the bench.
class PopupTest : public testing_support::EngineTest {
 public:
  void SetUp() override {
    // The base comes first because the objects and services below need its engine.
    EngineTest::SetUp();
    // Clears the statics before anything is created, so the host and the manager do not start with
    // what an earlier test left.
    ResetStatics();
    // Several steps refuse their turn when offline, so the connection is stated outright. A row
    // can take it away again later.
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    hostObject = engine::GameObject::Create("MenuSystem");
    host = hostObject->AddComponent<MenuSystem>();
    Step();  // the host's own start-up runs before the test sets its screen
    managerObject = engine::GameObject::Create("PopUpManager");
    manager = managerObject->AddComponent<PopUpManager>();
    // Starts empty, so the queue knows only the details that a test adds.
    manager->detailsHandler = std::make_shared<PopupDetailsHandler>();
    // After the host, which serves some of these links itself.
    InstallFeatures();
  }
  void TearDown() override {
    EngineTest::TearDown();
    // Cleared again after the engine has gone, so that values written during its teardown do not
    // reach other suites in the same process.
    ResetStatics();
  }
  // Covers saved preferences as well as class statics. The popup flags and day stamps start from
  // nothing because of it, and tests that expect an empty stamp depend on that. A new class with
  // static state used by the queue should be added here.
  static void ResetStatics() {
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    PopUpManager::ResetForTests();
    PopUp::ResetForTests();
    PNPermissionManager::ResetForTests();
    AndroidNative::ResetForTests();
    engine::Application::ResetForTests();
    Vessik::Core::SignalSystem::SignalManager::ResetForTests();
    MenuSystem::ResetForTests();
  }

  // Link is named by the caller and R follows from the member passed in, so one call both creates
  // the recorder and registers it under its contract.
  template <class Link, class R>
  void Install(std::shared_ptr<R>& r) {
    // Creates a new recorder each time, so a second call starts from default answers and also
    // replaces the object held by the member.
    r = std::make_shared<R>();
    if constexpr (std::is_base_of_v<Rec, R>) r->j = &journal;
    // The service shares ownership with the fixture's member but points at the contract part of
    // the object. Dropping either one leaves the recorder alive for the other.
    engine().SetService<Link>(std::shared_ptr<Link>(r, static_cast<Link*>(r.get())));
  }
  template <class Link>
  void Remove() {
    // Only the service goes. The fixture's member still holds the recorder, so a test may touch
    // its fields, but the queue no longer finds it.
    engine().RemoveService<Link>();
  }

  void InstallFeatures() {
    Install<contracts::CityMapLive>(city);
    Install<contracts::UpgradeScreens>(upgrade);
    Install<contracts::DailyReward>(dailyReward);
    Install<contracts::Quests>(quests);
    Install<contracts::Leagues>(leaderboard);
    Install<contracts::LevelReplay>(replay);
    Install<contracts::StarCollectEvent>(starCollect);
    // Copies the pointer and not the recorder, so it has to follow the Install call that creates
    // the object.
    starHaulConfig = starCollect;
    Install<contracts::SuperChef>(superChef);
    superChefUI = superChef;
    Install<contracts::Offers>(offers);
    // Plain pointers into the one offers recorder. They are valid as long as that object lives, so
    // anyone who installs the offers again must set them again too.
    starterPack = starterPackPopups = piggy = ltdOffer = ltdPopup = restaurant = rolling = noAds = offers.get();
    Install<contracts::Store>(store);
    gpp = xsolla = store.get();
    Install<contracts::Notifications>(notifications);
    // The announcements are the base part of the notifications recorder, so a view set through
    // this name is the one the contract hands out.
    announcement = notifications;
    Install<contracts::CloudSave>(cv);
    Install<contracts::Festival>(rvf);
    Install<contracts::TowerEvent>(tower);
    Install<contracts::StreakEvent>(streak);
    Install<contracts::RaceEvent>(race);
    Install<contracts::VoredEvent>(vored);
    Install<contracts::MergeEvent>(merge);
    Install<contracts::ZuzePopup>(zuze);
    Install<contracts::Social>(discord);
    // All four names share the recorder just installed. A later Install under another member
    // replaces the service but leaves these pointing at the first recorder.
    discordView = friendShare = friendRefer = profile = discord;
    Install<contracts::DailyChallenge>(challenge);
    Install<contracts::GenericUi>(generic);
    Install<contracts::Campaigns>(campaigns);
    Install<contracts::Tutorial>(tutorial);
    Install<contracts::Session>(sessionClock);
    Install<contracts::Carnival>(carnival);
    // Has to be looked up before the curtain is installed. Afterwards the same lookup would return
    // the curtain, which would then forward each call to itself without end.
    contracts::ScreenHost* hostService = engine().FindService<contracts::ScreenHost>();
    Install<contracts::ScreenHost>(curtain);
    // Set last, because Install has just created the curtain with an empty host.
    curtain->host = hostService;
  }

  // Details for the kinds a test uses.
  void Details(PopupItemList kind, PopupLocation location, int priority, bool consecutive) {
    // Appends without looking for an earlier line of the same kind. Tests that loop over kinds
    // either replace the list or limit the entries instead.
    manager->detailsHandler->popup.push_back(Popup{kind, location, priority, consecutive});
  }
  // A hidden popup view carrying an entry of that kind, under a shown panel.
  PopUp* Entry(PopupItemList kind, PopUpType type = PopUpType::Autopopup, bool available = true) {
    // The panel stays active, so the view becomes visible as soon as it is switched on itself.
    // Tests about the parent hide the panel first.
    auto* panel = engine::GameObject::Create("Panel " + ToString(kind));
    auto* view = engine::GameObject::Create(ToString(kind), panel->transform());
    // Switched off before the component is added, so the entry never begins on a visible object.
    view->SetActive(false);
    auto* e = view->AddComponent<PopUp>();
    e->popUpName = kind;
    e->popUpType = type;
    // Available by default, so a test has to pass false to get an entry that the user may not see.
    e->IsavailableForUser = available;
    return e;
  }
  // The queue's scene set-up; the journal then forgets the set-up's own
  // preload calls, so tests see only the turns.
  void Init() {
    manager->Init();
    // Emptied once the scene set-up returns. Calls made by timed work that the set-up has only
    // scheduled still land in the journal afterwards.
    journal.calls.clear();
  }
  // The set-up and its timed gathering and turns.
  void InitAndSettle() {
    Init();
    Settle();
  }
  // Lets the timed calls and routines run (1 s of frames of 1/8 s).
  void Settle(int frames = 8) { Step(frames, 0.125f); }
  // The screen host switches to id and tells the queue.
  void GoTo(StateID id) {
    // The id is written first, so the queue sees the new screen when it is told. Calling this
    // twice is how a test chooses the previous screen as well.
    host->currentStateID = id;
    manager->UpdatePopupState();
  }
  std::vector<PopupItemList> Queue() const {
    std::vector<PopupItemList> kinds;
    // Skips empty places in the list, so the result can be shorter than the list itself. The order
    // is that of the queue.
    for (const auto& e : manager->autoPopupList)
      if (e) kinds.push_back(e->popUpName);
    return kinds;
  }

  // Declared before the recorders, which hold its address. Members are destroyed in reverse order,
  // so the journal outlives them.
  Journal journal;
  // The objects and components here belong to the engine, so the fixture keeps plain pointers and
  // deletes none of them.
  engine::GameObject* hostObject = nullptr;
  MenuSystem* host = nullptr;
  engine::GameObject* managerObject = nullptr;
  PopUpManager* manager = nullptr;

  std::shared_ptr<CityMapRec> city;
  std::shared_ptr<UpgradeRec> upgrade;
  std::shared_ptr<DailyRewardRec> dailyReward;
  std::shared_ptr<QuestsRec> quests;
  std::shared_ptr<LeaderboardRec> leaderboard;
  std::shared_ptr<ReplayRec> replay;
  std::shared_ptr<StarCollectRec> starHaulConfig;  // the same recorder as starCollect
  std::shared_ptr<StarCollectRec> starCollect;
  std::shared_ptr<SuperChefRec> superChefUI;  // the same recorder as superChef
  std::shared_ptr<SuperChefRec> superChef;
  // The only one of the offer members that owns the recorder. The plain pointers below depend on
  // it.
  std::shared_ptr<OffersRec> offers;
  // Each offer the queue reaches, by its old name: all the offers' recorder.
  OffersRec *starterPack = nullptr, *starterPackPopups = nullptr, *piggy = nullptr, *ltdOffer = nullptr,
            *ltdPopup = nullptr, *restaurant = nullptr, *rolling = nullptr, *noAds = nullptr;
  std::shared_ptr<StoreRec> store;
  // Both point into the store recorder above, so entries set through xsolla are the ones the store
  // contract returns.
  StoreRec *gpp = nullptr, *xsolla = nullptr;
  // Typed as the base recorder, so only the announcement's part can be reached by this name.
  std::shared_ptr<AnnouncementRec> announcement;
  std::shared_ptr<NotificationsRec> notifications;
  std::shared_ptr<CvRec> cv;
  std::shared_ptr<RvfRec> rvf;
  std::shared_ptr<TowerRec> tower;
  std::shared_ptr<StreakRec> streak;
  std::shared_ptr<RaceRec> race;
  std::shared_ptr<VoredRec> vored;
  std::shared_ptr<MergeRec> merge;
  std::shared_ptr<ZuzeRec> zuze;
  // The social recorder under its first name. The four members after it hold the same object, so
  // changing canShow or forReceiver through any of them changes the one answer.
  std::shared_ptr<DiscordRec> discord;
  std::shared_ptr<DiscordViewRec> discordView;
  std::shared_ptr<FriendShareRec> friendShare;
  std::shared_ptr<FriendReferRec> friendRefer;
  std::shared_ptr<ProfileRec> profile;
  std::shared_ptr<ChallengeRec> challenge;
  std::shared_ptr<CampaignsRec> campaigns;
  std::shared_ptr<GenericRec> generic;
  std::shared_ptr<TutorialRec> tutorial;
  // Tests read now from here to build expected stamps, and the queue reads the same field through
  // the session service, so the two cannot drift apart.
  std::shared_ptr<SessionClockRec> sessionClock;
  std::shared_ptr<CarnivalRec> carnival;
  // Serves as the screen host in place of the real one, so transitions started by the queue end up
  // in the journal and do not move the real screens.
  std::shared_ptr<CurtainRec> curtain;
};

}  // namespace popups_test
