// The show step of each popup kind: whether the kind is due when its entry
// gets its turn, and how the feature's view is opened. Whatever a step does,
// the queue removes the entry afterwards.

#include <optional>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PNPermissionManager.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "app/popups/PopupLinks.h"
#include "app/sound/SoundManager.h"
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
#include "contracts/Social.h"
#include "contracts/Store.h"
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
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"

namespace {

using K = PopupItemList;

// Streets above this id are the festival truck's.
constexpr int kLastStreetId = 23;

bool Online() { return MenuSystem::CheckInternetConnection(); }

// A dead or null view is ignored. The parent is switched on too, because a view set active under
// an inactive parent stays invisible. Only the direct parent is handled, so an inactive object
// higher up still hides the view.
void ShowParentThenView(engine::GameObject* view) {
  if (!engine::IsAlive(view)) return;
  if (engine::GameObject* parent = view->parentObject()) parent->SetActive(true);
  view->SetActive(true);
}

// No downloaded record counts as switched off, so the carnival steps open nothing until one has
// arrived.
bool CarnivalEnabled() {
  std::optional<contracts::CarnivalSwitchRecord> data = contracts::Get<contracts::Carnival>().carnivalFirebaseData();
  return data && data->enableFeature;
}

bool StarHaulEnabled() {
  contracts::StarCollectEvent& starHaul = contracts::Get<contracts::StarCollectEvent>();
  return starHaul.enableFeature();
}

bool LevelReplayEnabled() { return contracts::Get<contracts::LevelReplay>().IsEventEnabled(); }

// Answers false when there is no menu system, so a step that needs a particular screen does not
// open without one.
bool OnScreen(StateID id) {
  MenuSystem* host = MenuSystem::instance();
  return host && host->currentStateID == id;
}

// The festival's completed and phase-over screens lead back to the city map,
// where its main screen is to open next.
void FestivalReturn(bool forceMainScreen) {
  // Lets the main screen's step pass even when its daily rule says no. With false the flag is left
  // as it was rather than lowered, so an earlier request survives.
  if (forceMainScreen) PopUpManager::IsRvfMainMenuEnabledForcefully = true;
  PopUpManager::set_IsRvfMainMenuEnabledForUser(true);
  Global::loadCitySelectionState = true;
  // The transition starts last, after the flags and the city selection request are in place for
  // whatever it leads to.
  contracts::Get<contracts::ScreenHost>().CloudStateTransition(0);
}

// A plain function, so that it can be handed to the festival screens as their callback; the
// festival link is looked up when it runs, not when the screen opens.
void CheckFestivalTimings() { contracts::Get<contracts::Festival>().CheckEventTimings(); }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The terms of the step table.
class Step {
 public:
  // Holds references to the entry and the manager but a copy of the kind, so a Step must not
  // outlive the call that built it.
  Step(PopUp& entry, PopUpManager& manager) : e_(entry), m_(manager), kind_(entry.popUpName) {}

  bool Location() { return e_.CheckProperSceneToDisplay(); }
  // The session suppression flag (where the kind has one) is not set, and then
  // the daily rule passes.
  bool Daily() {
    // Kinds without a suppression flag give a null pointer and go straight on to the daily rule. A
    // raised flag ends the check before the day stamp is looked up.
    if (bool* suppressed = PopUpManager::SuppressionFlag(kind_); suppressed && *suppressed) return false;
    return e_.CheckPopupConditions(PopUpManager::DayStamp(kind_).value_or(""));
  }
  // For steps that open a view but write no date. Raises the manager's flag before the entry
  // checks its state transforms.
  void Mark() {
    m_.shownAtlestOnePopup = true;
    e_.CheckForStateTransforms();
  }
  // As Mark, but also writes the kind's date, between raising the flag and the state transform
  // check. Steps that need another order, or leave out the last call, write these lines out
  // themselves.
  void MarkAndStamp() {
    m_.shownAtlestOnePopup = true;
    m_.DateTimeSetToPlayerPref(kind_);
    e_.CheckForStateTransforms();
  }
  // Lowers the kind's enabled flag. A step that returns before reaching this leaves the flag
  // raised, so a later gathering can queue the kind again; several steps rely on that to wait for
  // an asset or an event state.
  void Clear() { PopUpManager::SetEnabledForUser(kind_, false); }
  void OwnView() { ShowParentThenView(e_.gameObject()); }

  PopUp& e_;
  PopUpManager& m_;
  PopupItemList kind_;
};

// Each case first tests whether the kind is due, then opens the view through the feature's link,
// then records the turn by a mark, a date stamp or a cleared flag. Nothing is returned: a step
// that declines looks the same to the caller as one that opened. Kinds tested with Daily usually
// stamp the date, while those tested with Location alone mostly clear their flag.
void RunStep(Step& s) {
  switch (s.kind_) {
    case K::CustomerService:
      if (!s.Location()) return;
      contracts::Get<contracts::CityMapLive>().EnableCustomerSupportPopup();
      // The notice is shown once: nothing of ours closes it with the flag
      // cleared, so the flag goes with its turn, or every later gathering
      // would queue it again.
      s.Clear();
      s.Mark();
      return;

    case K::DailyRewards:
      // The connection is asked about only once the daily rule has passed. The step marks the turn
      // without writing a date itself.
      if (!(s.Daily() && Online())) return;
      contracts::Get<contracts::DailyReward>().ShowDailyRewardPopup();
      s.Mark();
      return;

    case K::LeaderboardRewardPopup:
      if (!s.Location()) return;
      contracts::Get<contracts::Leagues>().ShowLLStatus();
      s.Mark();
      return;

    case K::LeaderboardStartPopup: {
      contracts::Leagues& lb = contracts::Get<contracts::Leagues>();
      const PopupState c = PopUpManager::CurrentState();
      // Two ways to be due. Besides the daily rule, a pending overtake animation opens the screen
      // when the player has just come from a level result: LevelResult to CitySelection passes
      // even if Daily() is false, but LevelSelection to CitySelection does not.
      const bool due = s.Daily() || (lb.displayOvertakeAnim() &&
                                     (c == PopupState::CitySelection || c == PopupState::LevelSelection) &&
                                     PopUpManager::PreviousState() == PopupState::LevelResult);
      if (due) {
        lb.OpenMainScreenPopup();
        s.MarkAndStamp();
      }
      // Reset whether or not the screen opened, so an overtake request lasts for one turn.
      // Otherwise it could open the screen after some later, unrelated level.
      lb.set_displayOvertakeAnim(false);
      return;
    }

    case K::LeaderboardEntryPopup: {
      contracts::Leagues& lb = contracts::Get<contracts::Leagues>();
      // The automatic trigger overrides both the suppression flag and the daily rule, and has no
      // screen condition of its own here.
      if (s.Daily() || lb.autoTriggerEntryQuestPopup()) {
        lb.OpenEntryscreenPopup();
        s.MarkAndStamp();
      }
      // Dropped on either path, so one trigger cannot open the entry screen at two turns.
      lb.set_autoTriggerEntryQuestPopup(false);
      return;
    }

    case K::CarnivalChallenge:
      if (!(s.Daily() && CarnivalEnabled())) return;
      contracts::Get<contracts::CityMapLive>().CarnivalShortcut();
      s.MarkAndStamp();
      return;

    case K::CarnivalChallengeEnd:
      if (!(s.Daily() && CarnivalEnabled())) return;
      {
        contracts::CityMapLive& city = contracts::Get<contracts::CityMapLive>();
        // The timer's end is handled before the finish popup is fetched and shown, so the view
        // comes up after the challenge has been closed off.
        city.ChallengeTimerEnd();
        ShowParentThenView(city.ChallangeModeFineshPopup());
      }
      s.MarkAndStamp();
      return;

    case K::StarHaul:
      if (!(s.Daily() && StarHaulEnabled())) return;
      // The downloaded values are assigned before the view is activated, so it does not first
      // appear with what it held earlier.
      contracts::Get<contracts::StarCollectEvent>().AssignValuesAsPerDataDownloaded();
      s.OwnView();
      s.MarkAndStamp();
      return;

    case K::StarHaulMilestoneReward:
      // Tested by location rather than by the daily rule, so an earlier stamp does not hold back a
      // milestone reward, although the turn still writes one.
      if (!(s.Location() && StarHaulEnabled())) return;
      s.OwnView();
      s.MarkAndStamp();
      return;

    case K::StarHaulEnd:
      // A raised StarHaulEndTimePps blocks the end popup before anything else is checked. The step
      // only reads it.
      if (PopUpManager::StarHaulEndTimePps || !s.Location() || !StarHaulEnabled()) return;
      contracts::Get<contracts::StarCollectEvent>().OpenEventEndPopup();
      s.Mark();
      return;

    case K::SuperChef:
      if (!s.Daily()) return;
      contracts::Get<contracts::SuperChef>().TapOnGetStart();
      s.MarkAndStamp();
      return;

    case K::SuperChefEnd:
      if (!s.Daily()) return;
      contracts::Get<contracts::SuperChef>().ShowSuperChefEventEndPopUp();
      s.MarkAndStamp();
      return;

    case K::StarterPack: {
      // Its views open themselves; the queue only records the turn.
      if (s.Daily()) {
        s.MarkAndStamp();
        return;
      }
      contracts::Offers& pack = contracts::Get<contracts::Offers>();
      const int played = pack.TotalLevelsPlayed();
      // The test for played > 0 matters because 0 % 10 is also 0, and a new player would otherwise
      // be due at once. With 20 levels played the pack is due; with 23 it is due only after two
      // losses.
      const bool due = pack.IsLevelLostTwoTimes() || (played > 0 && played % 10 == 0);
      if (!(due && s.Location())) return;
      // MarkAndStamp written out, so that the loss record can be reset between the stamp and the
      // state transform check.
      s.m_.shownAtlestOnePopup = true;
      s.m_.DateTimeSetToPlayerPref(s.kind_);
      // Uses up the recorded losses, so the same two do not make the pack due again. The daily
      // path above returns earlier and leaves the record alone.
      pack.set_LastLostLevel(-1);
      pack.set_IsLevelLostTwoTimes(false);
      s.e_.CheckForStateTransforms();
      return;
    }

    case K::PiggyBank:
      if (!s.Daily()) return;
      contracts::Get<contracts::Offers>().ShowPiggyBankAutoPopUp();
      s.MarkAndStamp();
      return;

    case K::QuestPopup:
      // Keeps quests off the festival truck: street 23 passes and 24 does not.
      if (!(s.Daily() && Global::cityID <= kLastStreetId)) return;
      contracts::Get<contracts::Quests>().OnClickShowUIButton();
      s.MarkAndStamp();
      return;

    case K::FriendRefer:
      if (!s.Daily()) return;
      contracts::Get<contracts::Social>().OpenPopUp();
      s.MarkAndStamp();
      return;

    case K::PartyBus:
      if (!s.Daily()) return;
      contracts::Get<contracts::CityMapLive>().OnClickCloseCruiseRoyale();
      s.MarkAndStamp();
      return;

    case K::EarlyUnlock:
      if (!s.Daily()) return;
      s.OwnView();
      s.MarkAndStamp();
      return;

    case K::Velmora:
      // The promotion's popup call is empty in the game; only the turn is kept.
      if (!s.Daily()) return;
      s.MarkAndStamp();
      return;

    case K::LocationComplete:
      // Opens wherever the turn comes; no location check.
      contracts::Get<contracts::CityMapLive>().ShowAllLevelsCompletedPopup(true);
      return;

    case K::ItemDelivery: {
      if (!s.Location()) return;
      // The link reports whether a delivery popup opened. On false the turn goes unmarked, so the
      // manager does not count a popup that was not shown.
      if (!contracts::Get<contracts::UpgradeScreens>().OpenItemDeliveryPopup()) return;
      s.Mark();
      return;
    }

    case K::PushPermission:
      if (!s.Daily()) return;
      // The manager is optional here; the turn is marked and stamped with or without it, so the
      // date moves on either way.
      if (PNPermissionManager* permission = PNPermissionManager::Instance()) permission->ShowPnPermissionPopup();
      s.MarkAndStamp();
      return;

    case K::FriendReferReward:
      if (!s.Location()) return;
      // The receiver's reward comes first, and the other reward popup is asked for only when there
      // is none. One turn opens at most one of the two.
      if (contracts::Social& refer = contracts::Get<contracts::Social>(); refer.DisplayRewardPopupForReceiver()) {
        refer.OpenFriendReferReceiverRewardPopup();
      } else {
        refer.DisplayRewardPopup();
      }
      s.MarkAndStamp();
      return;

    case K::IapOffer: {
      if (!s.Location()) return;
      contracts::Offers& offer = contracts::Get<contracts::Offers>();
      // Needs downloaded data, an active offer and a connection, tested in that order, so the
      // connection is checked only for an offer that could open.
      if (!(offer.LTDHasFirebaseData() && offer.IsLTDOfferActive() && Online())) return;
      engine::Log::Error("<color=green>LTD Auto popup Triggered</color>");
      offer.OpenLTDOfferPopup();
      s.Mark();
      return;
    }

    // Unlike most steps, this one and the unclaimed rewards step neither mark, stamp nor clear
    // anything here; they only pass the turn to the festival link.
    case K::RVFRewards:
      if (!s.Location()) return;
      contracts::Get<contracts::Festival>().DisplayRewardScreen();
      return;

    case K::RVFGoldenFridgeRewards:
      if (!s.Location()) return;
      contracts::Get<contracts::Festival>().OpenGoldenFridgeRewardScreen(CheckFestivalTimings);
      return;

    case K::RVFEventCompleted:
      // Opens only on the festival truck, the streets above 23, so on an ordinary street the turn
      // passes and the flag stays raised.
      if (!(s.Location() && Global::cityID > kLastStreetId)) return;
      // The flag and the shown mark are settled before the screen opens, so they already hold when
      // its callback starts the return to the city map.
      s.Clear();
      contracts::Get<contracts::Festival>().MarkPhaseCompletedShown();
      contracts::Get<contracts::Festival>().OpenEventCompletedScreen([] { FestivalReturn(true); });
      return;

    case K::RVFEventEnded:
      if (!s.Location()) return;
      s.Clear();
      contracts::Get<contracts::Festival>().MarkEventEndedShown();
      contracts::Get<contracts::Festival>().OpenEventEndScreenPopup(CheckFestivalTimings);
      return;

    case K::RVFMainMenu: {
      contracts::Festival& rvf = contracts::Get<contracts::Festival>();
      // The forced path skips the daily rule but adds its own conditions: right location, a
      // running event and the city selection screen. If these fail, the forced flag stays raised
      // for a later turn.
      const bool due = s.Daily() || (PopUpManager::IsRvfMainMenuEnabledForcefully && s.Location() &&
                                     rvf.eventState() == contracts::FestivalEventState::Running &&
                                     OnScreen(StateID::CitySelectionState));
      if (!due) return;
      // Lowered on the daily path too, so a request raised earlier does not open the main screen a
      // second time.
      PopUpManager::IsRvfMainMenuEnabledForcefully = false;
      // Marks and stamps as MarkAndStamp does, but without the entry's state transform check.
      s.m_.shownAtlestOnePopup = true;
      s.m_.DateTimeSetToPlayerPref(s.kind_);
      rvf.OpenMainScreen();
      return;
    }

    case K::RVFUnclaimedRewards:
      if (!s.Location()) return;
      contracts::Get<contracts::Festival>().DisplayUnclaimedRewardScreen();
      return;

    case K::RVFPhaseOver: {
      if (!(s.Location() && Global::cityID > kLastStreetId)) return;
      contracts::Festival& rvf = contracts::Get<contracts::Festival>();
      // Passes false to the return, so the main screen is enabled for its next turn but still has
      // to meet the daily rule unless it was already forced.
      rvf.OpenEventOverScreen(rvf.GetCurrentActivePhase(), [] { FestivalReturn(false); });
      return;
    }

    case K::LevelReplayComingSoon:
      if (!(s.Location() && LevelReplayEnabled())) return;
      contracts::Get<contracts::LevelReplay>().OpenComingSoonAnnouncementScreen();
      s.Clear();
      return;

    case K::LevelReplayAnnouncement: {
      if (!(s.Location() && LevelReplayEnabled())) return;
      contracts::LevelReplay& replay = contracts::Get<contracts::LevelReplay>();
      // On the city map no postcard is needed; elsewhere the current street's bundle must be
      // loaded. Until then the flag stays raised, and the set-up that LRAssetUpdated sets off can
      // queue the announcement again.
      if (PopUpManager::CurrentState() == PopupState::CitySelection || replay.IsPostCardAssetLoaded(Global::cityID)) {
        replay.OpenStarLevelAnnouncementScreen();
        s.Clear();
      }
      return;
    }

    case K::PostCardPieceEarn: {
      contracts::LevelReplay& replay = contracts::Get<contracts::LevelReplay>();
      if (!(s.Location() && replay.IsEventAssetLoaded() && replay.IsEventEnabled())) return;
      const PopupState c = PopUpManager::CurrentState();
      // In level selection only the current street counts: a piece waiting on street 5 is not
      // shown while the player is on street 7. It waits there, or for the city map.
      if (c == PopupState::LevelSelection) {
        if (replay.HasUnclaimedPostCard(Global::cityID) && replay.IsPostCardAssetLoaded(Global::cityID)) {
          replay.OpenPostCardEarnScreen(Global::cityID);
          s.Clear();
        }
      } else if (c == PopupState::CitySelection) {
        // The city map looks across the streets instead. An empty result means nothing is waiting,
        // and it is tested before the value is read. A street whose bundle is not loaded keeps its
        // flag for another turn.
        std::optional<int> street = replay.GetUnclaimedPostCardInAllCities();
        if (street && replay.IsPostCardAssetLoaded(*street)) {
          replay.OpenPostCardEarnScreen(*street);
          s.Clear();
        }
      }
      return;
    }

    case K::GPPAnnouncement:
      if (!s.Location()) return;
      contracts::Get<contracts::Store>().OpenGooglePlayPointsAnnouncementScreen();
      // The sound is an extra: without a sound manager the announcement still opens and its flag
      // is still cleared.
      if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_GREAT_WIN, false);
      s.Clear();
      return;

    case K::ZadudUvAruziraAnnouncement:
      if (!s.Location()) return;
      contracts::Get<contracts::TowerEvent>().OpenAnnouncmentPopupScreen();
      s.Clear();
      return;

    case K::ZadudUvAruziraEntry:
      if (!s.Location()) return;
      contracts::Get<contracts::TowerEvent>().OpenEntryPopupScreen();
      s.Clear();
      return;

    case K::GenericRewardPopup:
      if (!s.Location()) return;
      contracts::Get<contracts::GenericUi>().DisplayRewardPopup();
      s.Clear();
      return;

    case K::StreakEventMainMenu: {
      if (!s.Location()) return;
      contracts::StreakEvent& streak = contracts::Get<contracts::StreakEvent>();
      // Until the bundle is loaded and the event is running, the step leaves without clearing, so
      // the main screen is put off rather than lost.
      if (!(streak.IsBundleLoaded() && streak.currentState() == contracts::StreakEventState::Running)) return;
      if (!(OnScreen(StateID::CitySelectionState) || OnScreen(StateID::LevelSelectionState))) return;
      streak.ShowPopup(contracts::StreakEventPopup::mainScreen, nullptr);
      s.Clear();
      return;
    }

    case K::RaceEventMainScreen: {
      if (!s.Location()) return;
      contracts::RaceEvent& race = contracts::Get<contracts::RaceEvent>();
      if (!race.IsActiveAndBundleLoadedAndStarted()) return;
      race.ShowPopup(contracts::RaceEventPopup::mainScreen, nullptr);
      s.Clear();
      return;
    }

    case K::RaceEventAnnouncement: {
      if (!s.Location()) return;
      contracts::RaceEvent& race = contracts::Get<contracts::RaceEvent>();
      // The flag is cleared below even when the bundle is not ready, so this announcement gets one
      // turn at the right location. The race's main, lost and over steps keep theirs when they
      // cannot open.
      if (race.IsActiveAndBundleLoaded()) {
        engine::Log::Error(std::string("RACEEVENT: PopupItemList.RaceEventAnnouncement ") +
                           TrueFalse(PopUpManager::IsRaceEventAnnouncementEnableForUser()));
        race.ShowPopup(contracts::RaceEventPopup::announcementScreen, nullptr);
      }
      s.Clear();
      return;
    }

    case K::RaceEventLost: {
      if (!s.Location()) return;
      contracts::RaceEvent& race = contracts::Get<contracts::RaceEvent>();
      if (!race.IsActiveAndBundleLoaded()) return;
      race.ShowPopup(contracts::RaceEventPopup::lostScreen, nullptr);
      s.Clear();
      return;
    }

    case K::RaceEventOver: {
      if (!s.Location()) return;
      contracts::RaceEvent& race = contracts::Get<contracts::RaceEvent>();
      // Asks only for the bundle, not for an active event, since the over screen has to open once
      // the race is no longer active.
      if (!race.IsBundleLoaded()) return;
      race.ShowPopup(contracts::RaceEventPopup::eventOverScreen, nullptr);
      s.Clear();
      return;
    }

    case K::MergeEventExpireFlow:
      if (!s.Location()) return;
      // Cleared before the popup opens, so a flag raised again during ShowPopup is not wiped by
      // this step.
      s.Clear();
      contracts::Get<contracts::MergeEvent>().ShowPopup();
      return;

    case K::ZuzePopupIntro:
      if (!s.Location()) return;
      contracts::Get<contracts::ZuzePopup>().EnableZuzePopup();
      s.Clear();
      return;

    case K::DiscordPopupIntro:
      if (!s.Location()) return;
      // When the link declines, nothing opens and no last-shown record is made, but the flag below
      // is cleared all the same.
      if (contracts::Social& discord = contracts::Get<contracts::Social>(); discord.CanShowAutoPopup()) {
        discord.EnableDiscordPopup();
        discord.SetLastShownPopup();
      }
      s.Clear();
      return;

    case K::DiscordRewardIntro:
      if (!s.Location()) return;
      contracts::Get<contracts::Social>().EnableRewardPopup();
      s.Clear();
      return;

    case K::VoredEventAnnouncement:
      if (!s.Location()) return;
      contracts::Get<contracts::VoredEvent>().ShowPopup(contracts::VoredEventPopup::announcementScreen, nullptr);
      s.Clear();
      return;

    case K::CvLoginReward:
      if (!s.Location()) return;
      contracts::Get<contracts::CloudSave>().ShowPopup(contracts::CvLoginScreen::RewardScreen, nullptr);
      s.Clear();
      return;

    case K::StreetAnnouncementPopup:
      if (!s.Location()) return;
      contracts::Get<contracts::Notifications>().EnablePopup();
      s.Clear();
      return;

    case K::PlayerProfileSelection:
      if (!s.Location()) return;
      contracts::Get<contracts::Social>().ShowPopup(contracts::PlayerProfilePopup::ProfileSelectionScreen);
      s.Clear();
      // Recorded apart from the enabled flag: clearing that ends this request, while this tells
      // the profile feature that its automatic popup has had its turn.
      contracts::Get<contracts::Social>().SetAutoPopupShown(true);

      return;

    case K::RollingOffersEventPopup:
      if (!s.Location()) return;
      contracts::Get<contracts::Offers>().ShowRollingOffersPopup(contracts::RollingOffersPopup::MainScreen);
      s.Clear();
      contracts::Get<contracts::Offers>().MarkAutoPopupShownOnEventStart();
      return;

    case K::XsollaRewardScreen:
      // The reward view clears the flag itself.
      if (!s.Location()) return;
      contracts::Get<contracts::Store>().ShowXsollaPopup(contracts::XsollaPopup::RewardScreen);
      return;

    case K::DailyChallengeAnnouncementPopup:
      if (!s.Location()) return;
      contracts::Get<contracts::DailyChallenge>().ShowPopup(contracts::DailyChallengePopup::AnnouncementScreen,
                                                            nullptr);
      s.Clear();
      contracts::Get<contracts::DailyChallenge>().MarkMonthlyAnnouncementShown();
      return;

    case K::NoAdsPopup:
      if (!s.Location()) return;
      contracts::Get<contracts::Offers>().ShowNoAdsPopup(contracts::NoAdsPopups::MainPopup, nullptr);
      s.Clear();
      // Tells the offers link that this session's automatic showing is used up, in addition to the
      // cleared flag.
      contracts::Get<contracts::Offers>().set_isAutoPopupShownForSession(true);
      return;

    case K::KinoaOneCTA:
    case K::kinoaMilestoneProgression:
    case K::kinoaTwoCTA:
      if (!s.Location()) return;
      // Cleared before the campaign is asked, so the request is spent even if nothing is queued.
      // Only a popup that really opened marks the turn.
      s.Clear();
      if (contracts::Get<contracts::Campaigns>().ShowQueuedPopup(
              s.kind_ == K::KinoaOneCTA                 ? contracts::CampaignQueueKind::OneCta
              : s.kind_ == K::kinoaMilestoneProgression ? contracts::CampaignQueueKind::MilestoneProgression
                                                        : contracts::CampaignQueueKind::TwoCta))
        s.Mark();
      return;

    default:
      // No step: the turn only removes the entry.
      return;
  }
}

}  // namespace

// Without a manager there is nowhere to record the turn, so no view is opened. The Step lives on
// the stack for this one call, which keeps its references valid.
void PopUp::RunShowStep() {
  PopUpManager* manager = PopUpManager::Instance();
  if (!manager) return;
  Step step(*this, *manager);
  RunStep(step);
}
