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
#include "content/islands/NewMapLinks.h"
#include "contracts/Contract.h"
#include "contracts/UpgradeScreens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"
#include "ui/sound/SoundManager.h"

namespace {

using K = PopupItemList;

// Streets above this id are the festival truck's.
constexpr int kLastStreetId = 23;

bool Online() { return MenuSystem::CheckInternetConnection(); }

void ShowWithParent(engine::GameObject* view) {
  if (!engine::IsAlive(view)) return;
  if (engine::GameObject* parent = view->parentObject()) parent->SetActive(true);
  view->SetActive(true);
}

bool CarnivalEnabled() {
  auto* carnival = engine::FindCurrentService<GlobalCarnivalLink>();
  if (!carnival) return false;
  std::optional<CarnivalSwitchRecord> data = carnival->carnivalFirebaseData();
  return data && data->enableFeature;
}

bool StarHaulEnabled() {
  auto* starHaul = engine::FindCurrentService<StarHaulFirebaseDataLink>();
  return starHaul && starHaul->enableFeature();
}

bool LevelReplayEnabled() {
  auto* replay = engine::FindCurrentService<LevelReplayabilityPopupLink>();
  return replay && replay->IsEventEnabled();
}

bool OnScreen(StateID id) {
  MenuSystem* host = MenuSystem::instance();
  return host && host->currentStateID == id;
}

// The festival's completed and phase-over screens lead back to the city map,
// where its main screen is to open next.
void FestivalReturn(bool forceMainScreen) {
  if (forceMainScreen) PopUpManager::IsRvfMainMenuEnabledForcefully = true;
  PopUpManager::set_IsRvfMainMenuEnabledForUser(true);
  Global::loadCitySelectionState = true;
  if (auto* curtain = engine::FindCurrentService<MenuSystemMapLink>()) curtain->CloudStateTransition(0);
}

void CheckFestivalTimings() {
  if (auto* rvf = engine::FindCurrentService<RvfPopupLink>()) rvf->CheckEventTimings();
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The terms of the step table.
class Step {
 public:
  Step(PopUp& entry, PopUpManager& manager) : e_(entry), m_(manager), kind_(entry.popUpName) {}

  bool Location() { return e_.CheckProperSceneToDisplay(); }
  // The session suppression flag (where the kind has one) is not set, and then
  // the daily rule passes.
  bool Daily() {
    if (bool* suppressed = PopUpManager::SuppressionFlag(kind_); suppressed && *suppressed) return false;
    return e_.CheckPopupConditions(PopUpManager::DayStamp(kind_).value_or(""));
  }
  void Mark() {
    m_.shownAtlestOnePopup = true;
    e_.CheckForStateTransforms();
  }
  void MarkAndStamp() {
    m_.shownAtlestOnePopup = true;
    m_.DateTimeSetToPlayerPref(kind_);
    e_.CheckForStateTransforms();
  }
  void Clear() { PopUpManager::SetEnabledForUser(kind_, false); }
  void OwnView() { ShowWithParent(e_.gameObject()); }

  PopUp& e_;
  PopUpManager& m_;
  PopupItemList kind_;
};

void RunStep(Step& s) {
  switch (s.kind_) {
    case K::CustomerService:
      if (!s.Location()) return;
      if (auto* city = engine::FindCurrentService<CitySelectionStatePopupLink>()) city->EnableCustomerSupportPopup();
      s.Mark();
      return;

    case K::DailyRewards:
      if (!(s.Daily() && Online())) return;
      if (auto* reward = engine::FindCurrentService<DailyRewardSystemLink>()) reward->ShowDailyRewardPopup();
      s.Mark();
      return;

    case K::LeaderboardRewardPopup:
      if (!s.Location()) return;
      if (auto* lb = engine::FindCurrentService<LeaderBoardUIManagerPopupLink>()) lb->ShowLLStatus();
      s.Mark();
      return;

    case K::LeaderboardStartPopup: {
      auto* lb = engine::FindCurrentService<LeaderBoardUIManagerPopupLink>();
      const PopupState c = PopUpManager::CurrentState();
      const bool due = s.Daily() || (lb && lb->displayOvertakeAnim() &&
                                     (c == PopupState::CitySelection || c == PopupState::LevelSelection) &&
                                     PopUpManager::PreviousState() == PopupState::LevelResult);
      if (due) {
        if (lb) lb->OpenMainScreenPopup();
        s.MarkAndStamp();
      }
      if (lb) lb->set_displayOvertakeAnim(false);
      return;
    }

    case K::LeaderboardEntryPopup: {
      auto* lb = engine::FindCurrentService<LeaderBoardUIManagerPopupLink>();
      if (s.Daily() || (lb && lb->autoTriggerEntryQuestPopup())) {
        if (lb) lb->OpenEntryscreenPopup();
        s.MarkAndStamp();
      }
      if (lb) lb->set_autoTriggerEntryQuestPopup(false);
      return;
    }

    case K::CarnivalChallenge:
      if (!(s.Daily() && CarnivalEnabled())) return;
      if (auto* city = engine::FindCurrentService<CitySelectionStatePopupLink>()) city->CarnivalShortcut();
      s.MarkAndStamp();
      return;

    case K::CarnivalChallengeEnd:
      if (!(s.Daily() && CarnivalEnabled())) return;
      if (auto* city = engine::FindCurrentService<CitySelectionStatePopupLink>()) {
        city->ChallengeTimerEnd();
        ShowWithParent(city->ChallangeModeFineshPopup());
      }
      s.MarkAndStamp();
      return;

    case K::StarHaul:
      if (!(s.Daily() && StarHaulEnabled())) return;
      if (auto* starHaul = engine::FindCurrentService<StarCollectEventSystemPopupLink>()) starHaul->AssignValuesAsPerDataDownloaded();
      s.OwnView();
      s.MarkAndStamp();
      return;

    case K::StarHaulMilestoneReward:
      if (!(s.Location() && StarHaulEnabled())) return;
      s.OwnView();
      s.MarkAndStamp();
      return;

    case K::StarHaulEnd:
      if (PopUpManager::StarHaulEndTimePps || !s.Location() || !StarHaulEnabled()) return;
      if (auto* starHaul = engine::FindCurrentService<StarCollectEventSystemPopupLink>()) starHaul->OpenEventEndPopup();
      s.Mark();
      return;

    case K::SuperChef:
      if (!s.Daily()) return;
      if (auto* handler = engine::FindCurrentService<SuperChefUIHandlerPopupLink>()) handler->TapOnGetStart();
      s.MarkAndStamp();
      return;

    case K::SuperChefEnd:
      if (!s.Daily()) return;
      if (auto* master = engine::FindCurrentService<SuperChefMasterPopupLink>()) master->ShowSuperChefEventEndPopUp();
      s.MarkAndStamp();
      return;

    case K::StarterPack: {
      // Its views open themselves; the queue only records the turn.
      if (s.Daily()) {
        s.MarkAndStamp();
        return;
      }
      auto* pack = engine::FindCurrentService<PersistentStarterPackPopupLink>();
      if (!pack) return;
      const int played = pack->TotalLevelsPlayed();
      const bool due = pack->IsLevelLostTwoTimes() || (played > 0 && played % 10 == 0);
      if (!(due && s.Location())) return;
      s.m_.shownAtlestOnePopup = true;
      s.m_.DateTimeSetToPlayerPref(s.kind_);
      pack->set_LastLostLevel(-1);
      pack->set_IsLevelLostTwoTimes(false);
      s.e_.CheckForStateTransforms();
      return;
    }

    case K::PiggyBank:
      if (!s.Daily()) return;
      if (auto* piggy = engine::FindCurrentService<PiggyBankMasterPopupLink>()) piggy->ShowPiggyBankAutoPopUp();
      s.MarkAndStamp();
      return;

    case K::QuestPopup:
      if (!(s.Daily() && Global::cityID <= kLastStreetId)) return;
      if (auto* quests = engine::FindCurrentService<DailyQuestUIHandlerPopupLink>()) quests->OnClickShowUIButton();
      s.MarkAndStamp();
      return;

    case K::FriendRefer:
      if (!s.Daily()) return;
      if (auto* share = engine::FindCurrentService<FriendRefSharePopupLink>()) share->OpenPopUp();
      s.MarkAndStamp();
      return;

    case K::PartyBus:
      if (!s.Daily()) return;
      if (auto* city = engine::FindCurrentService<CitySelectionStatePopupLink>()) city->OnClickCloseCruiseRoyale();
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
      if (auto* city = engine::FindCurrentService<CitySelectionStatePopupLink>()) city->ShowAllLevelsCompletedPopup(true);
      return;

    case K::ItemDelivery: {
      if (!s.Location()) return;
      if (!contracts::Get<contracts::UpgradeScreens>().OpenItemDeliveryPopup()) return;
      s.Mark();
      return;
    }

    case K::PushPermission:
      if (!s.Daily()) return;
      if (PNPermissionManager* permission = PNPermissionManager::Instance()) permission->ShowPnPermissionPopup();
      s.MarkAndStamp();
      return;

    case K::FriendReferReward:
      if (!s.Location()) return;
      if (auto* refer = engine::FindCurrentService<FriendReferFeaturePopupLink>()) {
        if (refer->DisplayRewardPopupForReceiver()) {
          refer->OpenFriendReferReceiverRewardPopup();
        } else {
          refer->DisplayRewardPopup();
        }
      }
      s.MarkAndStamp();
      return;

    case K::IapOffer: {
      if (!s.Location()) return;
      auto* offer = engine::FindCurrentService<LTDOfferHandlerLink>();
      auto* popup = engine::FindCurrentService<LTDPopupHandlerPopupLink>();
      if (!(offer && offer->hasFirebaseData() && offer->IsOfferActive() && popup && Online())) return;
      engine::Log::Error("<color=green>LTD Auto popup Triggered</color>");
      popup->OpenOfferPopup();
      s.Mark();
      return;
    }

    case K::RVFRewards:
      if (!s.Location()) return;
      if (auto* rvf = engine::FindCurrentService<RvfPopupLink>()) rvf->DisplayRewardScreen();
      return;

    case K::RVFGoldenFridgeRewards:
      if (!s.Location()) return;
      if (auto* rvf = engine::FindCurrentService<RvfPopupLink>()) rvf->OpenGoldenFridgeRewardScreen(CheckFestivalTimings);
      return;

    case K::RVFEventCompleted:
      if (!(s.Location() && Global::cityID > kLastStreetId)) return;
      s.Clear();
      if (auto* rvf = engine::FindCurrentService<RvfPopupLink>()) {
        rvf->MarkPhaseCompletedShown();
        rvf->OpenEventCompletedScreen([] { FestivalReturn(true); });
      }
      return;

    case K::RVFEventEnded:
      if (!s.Location()) return;
      s.Clear();
      if (auto* rvf = engine::FindCurrentService<RvfPopupLink>()) {
        rvf->MarkEventEndedShown();
        rvf->OpenEventEndScreenPopup(CheckFestivalTimings);
      }
      return;

    case K::RVFMainMenu: {
      auto* rvf = engine::FindCurrentService<RvfPopupLink>();
      const bool due =
          s.Daily() || (PopUpManager::IsRvfMainMenuEnabledForcefully && s.Location() && rvf &&
                        rvf->eventState() == RvfPopupLink::Running && OnScreen(StateID::CitySelectionState));
      if (!due) return;
      PopUpManager::IsRvfMainMenuEnabledForcefully = false;
      s.m_.shownAtlestOnePopup = true;
      s.m_.DateTimeSetToPlayerPref(s.kind_);
      if (rvf) rvf->OpenMainScreen();
      return;
    }

    case K::RVFUnclaimedRewards:
      if (!s.Location()) return;
      if (auto* rvf = engine::FindCurrentService<RvfPopupLink>()) rvf->DisplayUnclaimedRewardScreen();
      return;

    case K::RVFPhaseOver:
      if (!(s.Location() && Global::cityID > kLastStreetId)) return;
      if (auto* rvf = engine::FindCurrentService<RvfPopupLink>())
        rvf->OpenEventOverScreen(rvf->GetCurrentActivePhase(), [] { FestivalReturn(false); });
      return;

    case K::LevelReplayComingSoon:
      if (!(s.Location() && LevelReplayEnabled())) return;
      engine::FindCurrentService<LevelReplayabilityPopupLink>()->OpenComingSoonAnnouncementScreen();
      s.Clear();
      return;

    case K::LevelReplayAnnouncement: {
      if (!(s.Location() && LevelReplayEnabled())) return;
      auto* replay = engine::FindCurrentService<LevelReplayabilityPopupLink>();
      if (PopUpManager::CurrentState() == PopupState::CitySelection || replay->IsPostCardAssetLoaded(Global::cityID)) {
        replay->OpenStarLevelAnnouncementScreen();
        s.Clear();
      }
      return;
    }

    case K::PostCardPieceEarn: {
      auto* replay = engine::FindCurrentService<LevelReplayabilityPopupLink>();
      if (!(s.Location() && replay && replay->IsEventAssetLoaded() && replay->IsEventEnabled())) return;
      const PopupState c = PopUpManager::CurrentState();
      if (c == PopupState::LevelSelection) {
        if (replay->HasUnclaimedPostCard(Global::cityID) && replay->IsPostCardAssetLoaded(Global::cityID)) {
          replay->OpenPostCardEarnScreen(Global::cityID);
          s.Clear();
        }
      } else if (c == PopupState::CitySelection) {
        std::optional<int> street = replay->GetUnclaimedPostCardInAllCities();
        if (street && replay->IsPostCardAssetLoaded(*street)) {
          replay->OpenPostCardEarnScreen(*street);
          s.Clear();
        }
      }
      return;
    }

    case K::GPPAnnouncement:
      if (!s.Location()) return;
      if (auto* gpp = engine::FindCurrentService<GooglePlayPointsUiManagerLink>()) gpp->OpenGooglePlayPointsAnnouncementScreen();
      if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_GREAT_WIN, false);
      s.Clear();
      return;

    case K::ZadudUvAruziraAnnouncement:
      if (!s.Location()) return;
      if (auto* tower = engine::FindCurrentService<ZadudUvAruziraUiManagerLink>()) tower->OpenAnnouncmentPopupScreen();
      s.Clear();
      return;

    case K::ZadudUvAruziraEntry:
      if (!s.Location()) return;
      if (auto* tower = engine::FindCurrentService<ZadudUvAruziraUiManagerLink>()) tower->OpenEntryPopupScreen();
      s.Clear();
      return;

    case K::GenericRewardPopup:
      if (!s.Location()) return;
      if (auto* generic = engine::FindCurrentService<GenericUiPopupLink>()) generic->DisplayRewardPopup();
      s.Clear();
      return;

    case K::StreakEventMainMenu: {
      if (!s.Location()) return;
      auto* streak = engine::FindCurrentService<StreakEventPopupLink>();
      if (!(streak && streak->IsBundleLoaded() && streak->currentState() == StreakEventPopupLink::Running)) return;
      if (!(OnScreen(StateID::CitySelectionState) || OnScreen(StateID::LevelSelectionState))) return;
      streak->ShowPopup(StreakEventPopupLink::mainScreen, nullptr);
      s.Clear();
      return;
    }

    case K::RaceEventMainScreen: {
      if (!s.Location()) return;
      auto* race = engine::FindCurrentService<RaceEventPopupLink>();
      if (!(race && race->IsActiveAndBundleLoadedAndStarted())) return;
      race->ShowPopup(RaceEventPopupLink::mainScreen, nullptr);
      s.Clear();
      return;
    }

    case K::RaceEventAnnouncement: {
      if (!s.Location()) return;
      auto* race = engine::FindCurrentService<RaceEventPopupLink>();
      if (race && race->IsActiveAndBundleLoaded()) {
        engine::Log::Error(std::string("RACEEVENT: PopupItemList.RaceEventAnnouncement ") +
                           TrueFalse(PopUpManager::IsRaceEventAnnouncementEnableForUser()));
        race->ShowPopup(RaceEventPopupLink::announcementScreen, nullptr);
      }
      s.Clear();
      return;
    }

    case K::RaceEventLost: {
      if (!s.Location()) return;
      auto* race = engine::FindCurrentService<RaceEventPopupLink>();
      if (!(race && race->IsActiveAndBundleLoaded())) return;
      race->ShowPopup(RaceEventPopupLink::lostScreen, nullptr);
      s.Clear();
      return;
    }

    case K::RaceEventOver: {
      if (!s.Location()) return;
      auto* race = engine::FindCurrentService<RaceEventPopupLink>();
      if (!(race && race->IsBundleLoaded())) return;
      race->ShowPopup(RaceEventPopupLink::eventOverScreen, nullptr);
      s.Clear();
      return;
    }

    case K::MergeEventExpireFlow:
      if (!s.Location()) return;
      s.Clear();
      if (auto* merge = engine::FindCurrentService<MergeEventAutoPopupHandlerLink>()) merge->ShowPopup();
      return;

    case K::ZuzePopupIntro:
      if (!s.Location()) return;
      if (auto* zuze = engine::FindCurrentService<ZuzePopupUiManagerLink>()) zuze->EnableZuzePopup();
      s.Clear();
      return;

    case K::DiscordPopupIntro:
      if (!s.Location()) return;
      if (auto* discord = engine::FindCurrentService<DiscordPopupManagerLink>(); discord && discord->CanShowAutoPopup()) {
        if (auto* view = engine::FindCurrentService<DiscordPopupUIHandlerLink>()) view->EnableDiscordPopup();
        discord->SetLastShownPopup();
      }
      s.Clear();
      return;

    case K::DiscordRewardIntro:
      if (!s.Location()) return;
      if (auto* view = engine::FindCurrentService<DiscordPopupUIHandlerLink>()) view->EnableRewardPopup();
      s.Clear();
      return;

    case K::VoredEventAnnouncement:
      if (!s.Location()) return;
      if (auto* vored = engine::FindCurrentService<VoredEventUiManagerLink>())
        vored->ShowPopup(VoredEventUiManagerLink::announcementScreen, nullptr);
      s.Clear();
      return;

    case K::CvLoginReward:
      if (!s.Location()) return;
      if (auto* cv = engine::FindCurrentService<CVUIManagerPopupLink>()) cv->ShowPopup(CVUIManagerPopupLink::RewardScreen, nullptr);
      s.Clear();
      return;

    case K::StreetAnnouncementPopup:
      if (!s.Location()) return;
      if (auto* announcement = engine::FindCurrentService<AnnouncementUiManagerLink>()) announcement->EnablePopup();
      s.Clear();
      return;

    case K::PlayerProfileSelection:
      if (!s.Location()) return;
      if (auto* profile = engine::FindCurrentService<PlayerProfilePopupLink>())
        profile->ShowPopup(PlayerProfilePopupLink::ProfileSelectionScreen);
      s.Clear();
      if (auto* profile = engine::FindCurrentService<PlayerProfilePopupLink>()) profile->SetAutoPopupShown(true);
      return;

    case K::RollingOffersEventPopup:
      if (!s.Location()) return;
      if (auto* rolling = engine::FindCurrentService<RollingOffersPopupLink>()) rolling->ShowPopup(RollingOffersPopupLink::MainScreen);
      s.Clear();
      if (auto* rolling = engine::FindCurrentService<RollingOffersPopupLink>()) rolling->MarkAutoPopupShownOnEventStart();
      return;

    case K::XsollaRewardScreen:
      // The reward view clears the flag itself.
      if (!s.Location()) return;
      if (auto* xsolla = engine::FindCurrentService<XsollaUIManagerLink>()) xsolla->ShowPopup(XsollaUIManagerLink::RewardScreen);
      return;

    case K::DailyChallengeAnnouncementPopup:
      if (!s.Location()) return;
      if (auto* challenge = engine::FindCurrentService<DailyChallengePopupLink>())
        challenge->ShowPopup(DailyChallengePopupLink::AnnouncementScreen, nullptr);
      s.Clear();
      if (auto* challenge = engine::FindCurrentService<DailyChallengePopupLink>()) challenge->MarkMonthlyAnnouncementShown();
      return;

    case K::NoAdsPopup:
      if (!s.Location()) return;
      if (auto* noAds = engine::FindCurrentService<NoAdsPopupLink>()) noAds->ShowPopup(NoAdsPopupLink::MainPopup, nullptr);
      s.Clear();
      if (auto* noAds = engine::FindCurrentService<NoAdsPopupLink>()) noAds->set_isAutoPopupShownForSession(true);
      return;

    case K::KinoaOneCTA:
    case K::kinoaMilestoneProgression:
    case K::kinoaTwoCTA:
      if (!s.Location()) return;
      s.Clear();
      return;

    default:
      // No step: the turn only removes the entry.
      return;
  }
}

}  // namespace

void PopUp::RunShowStep() {
  PopUpManager* manager = PopUpManager::Instance();
  if (!manager) return;
  Step step(*this, *manager);
  RunStep(step);
}
