#include "events/festival/ui/LevelPopups.h"

#include <algorithm>
#include <string>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/pause/PauseMenuState.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/ExtraTimeBooster.h"
#include "contracts/LevelHandOver.h"
#include "contracts/LevelMapStatics.h"
#include "contracts/Offers.h"
#include "contracts/PopUps.h"
#include "contracts/Session.h"
#include "contracts/StreetIds.h"
#include "contracts/events/Festival.h"
#include "contracts/kitchens/FestivalKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonNode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Utf8.h"
#include "events/festival/FestivalAnalytics.h"
#include "events/festival/FestivalLives.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/FestivalService.h"
#include "events/festival/ui/RvfUiManager.h"
#include "gameplay/kitchen/festival/RVFCaribbeanKitchenManager.h"
#include "gameplay/level/boosters/ExtraTimeBooster.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/data/LevelDataFiles.h"
#include "gameplay/level/session/GameManager.h"
#include "progression/results/LevelResultState.h"
#include "progression/tutorial/OnBoarding.h"
#include "state/global/Global.h"

namespace Corvane::Tarvello::RuvaneFestival::Ui {

namespace {

using events::festival::FestivalProgress;

constexpr const char* kFestivalLevelData = "RVFCityLevelData";
// The No-Burn booster shows from this level on, or once the truck's lessons are done.
constexpr int kFirstNoBurnLevel = 4;
constexpr int kNoBurnLessonSteps = 4;
constexpr int kNoBurnGift = 3;
constexpr int kLastLevelOfAPhase = 15;

contracts::Festival& Festival() { return contracts::Get<contracts::Festival>(); }
RvfUiManager& Views() { return RvfDependencies::RvfUiManager(); }

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

bool EventRunning() { return Festival().eventState() == contracts::FestivalEventState::Running; }

MenuSystem* Host() { return MenuSystem::instance(); }

template <class T>
T* OnHost() {
  MenuSystem* host = Host();
  return host ? host->gameObject()->GetComponent<T>() : nullptr;
}

void PressPauseButton(int index) {
  if (PauseMenuState* pause = OnHost<PauseMenuState>()) {
    pause->OnClickPauseScreenEvents(index);
  } else {
    engine::Log::Warning("[Festival] no pause screen to press button " + std::to_string(index) + " on");
  }
}

// The festival scene's name, for the next scene's return ("RVF1" for street 24).
void MarkTheSceneLeft() {
  Global::previousSceneName = "RVF" + std::to_string(Global::cityID - (contracts::kFestivalStreet - 1));
  Global::loadTime = engine::Time::realtimeSinceStartup();
}

RVFCaribbeanKitchenManager* Truck() { return engine::FindObjectOfType<RVFCaribbeanKitchenManager>(); }

void StopSounds() {
  if (SoundManager* sound = SoundManager::instance()) {
    sound->RemoveAllSFXFromList();
    sound->StopBGSound();
  }
}

using events::festival::LevelAttemptResult;

// The festival's reports, with the player's type and the phases as reported
// (counted from 1); nothing without the festival's own serving object.
void Report(const std::function<void(events::festival::FestivalAnalytics&, const std::string& type, int selected,
                                     int current)>& send) {
  if (events::festival::FestivalService* festival = ServedFestival())
    send(festival->Analytics(), festival->PlayerTypeForAnalytics(), festival->CurrentSeletedPhase() + 1,
         festival->GetCurrentActivePhase() + 1);
}

// A level left before its end: the attempt abandoned and its life spent.
void ReportAbandoned() {
  const int level = Festival().currentLevelNumber();
  const int hearts = Festival().heartsCollected();
  Report([&](events::festival::FestivalAnalytics& reports, const std::string& type, int selected, int current) {
    reports.TrackLevelAttempt(level, hearts, 0, LevelAttemptResult::LevelAbandoned, type, selected);
    reports.TrackLifeSpent(1, type, current);
  });
}

// The No-Burn booster's lesson: the booster drawn and touched above the
// lesson's dark screen while it shows, and back in the popup after.
constexpr int kNoBurnLessonBoosterOrder = 200;

void RaiseForTheLesson(engine::GameObject* booster, bool raised) {
  if (!booster) return;
  auto* canvas = booster->GetComponent<engine::ui::Canvas>();
  auto* touches = booster->GetComponent<engine::ui::GraphicRaycaster>();
  if (!raised) {
    if (touches) engine::DestroyImmediate(touches);
    if (canvas) engine::DestroyImmediate(canvas);
    return;
  }
  if (!canvas) canvas = booster->AddComponent<engine::ui::Canvas>();
  canvas->set_overrideSorting(true);
  canvas->set_sortingLayerName("CanvasLayer");
  canvas->set_sortingOrder(kNoBurnLessonBoosterOrder);
  if (!touches) booster->AddComponent<engine::ui::GraphicRaycaster>();
}

// The lesson's message is up over this popup.
bool NoBurnLessonShows(OnBoarding* tutorial) {
  return tutorial && tutorial->currentBoardingID() == InGameBoardingIDs::caribbeanNoBurn &&
         tutorial->IsStepObjectShown(InGameBoardingIDs::caribbeanNoBurn);
}

}  // namespace

LevelPopupHooks& LevelHooks() {
  static LevelPopupHooks hooks;
  return hooks;
}

int HeartTarget(int levelNumber) {
  if (levelNumber >= 1) {
    if (const engine::JsonNode* level =
            LevelDataFiles::FindLevel(kFestivalLevelData, "Level" + std::to_string(levelNumber))) {
      if (const engine::JsonNode* target = level->Find("TARGET"); target && target->IsNumber()) return target->AsInt();
    }
  }
  return LevelData::levelTarget[0];
}

// --- The objective popup ---

void LevelObjective::OnEnable() {
  const int level = Festival().currentLevelNumber();
  SetLabel(txtObjectiveAmount, std::to_string(HeartTarget(level)));
  SetLabel(txtLevelNum, Localization::Get("level") + " " + std::to_string(level));
  UpdateBoosterCount();
  ShowObjectivePopupOnboarding();
}

void LevelObjective::OnDisable() {
  // The choice is for one start only.
  switchBool = false;
  SwitchBtnState(false);
  // The popup gone under its lesson (the event over, the scene left): the
  // lesson goes with it, and so does its hold on the back key. Not done: it
  // comes again the next time.
  OnBoarding* tutorial = OnBoarding::instance();
  if (NoBurnLessonShows(tutorial)) tutorial->HideInGameOnBoarding(InGameBoardingIDs::caribbeanNoBurn);
  RaiseForTheLesson(noBurnBoosterObj.get(), false);
}

void LevelObjective::UpdateBoosterCount() {
  const int held = FestivalProgress::NoBurnRemainingUse();
  SetLabel(txtBoosterAmount, held < 1 ? "+" : "x" + std::to_string(held));
}

void LevelObjective::SwitchBtnState(bool on) {
  if (boosterTextObj.size() > 0) SetShown(boosterTextObj[0], !on);
  if (boosterTextObj.size() > 1) SetShown(boosterTextObj[1], on);
}

void LevelObjective::ShowObjectivePopupOnboarding() {
  if (!Global::CaribbeanNoBurnOnboardingDone() && Festival().CompletedKitchenOnboarding() >= kNoBurnLessonSteps)
    Global::set_CaribbeanNoBurnOnboardingDone(true);
  const bool lessonDone = Global::CaribbeanNoBurnOnboardingDone();
  if (Festival().currentLevelNumber() < kFirstNoBurnLevel && !lessonDone) {
    SetShown(noBurnBoosterObj, false);
    return;
  }
  SetShown(noBurnBoosterObj, true);
  if (lessonDone) return;
  events::festival::RvfUserData user = FestivalProgress::UserData();
  if (user.NoBurnDistributed && FestivalProgress::NoBurnRemainingUse() < 1) return;
  // The gift of the booster's first showing, once; the flag is saved with it.
  if (!user.NoBurnDistributed)
    FestivalProgress::SetNoBurnRemainingUse(FestivalProgress::NoBurnRemainingUse() + kNoBurnGift);
  UpdateBoosterCount();
  user.NoBurnDistributed = true;
  FestivalProgress::SetUserData(user);

  // The lesson points at the booster: the only way on is a tap on it (the
  // lesson's dark screen covers the popup and the back key is off), so it
  // shows only where the booster can be drawn above it.
  OnBoarding* tutorial = OnBoarding::instance();
  engine::GameObject* booster = noBurnBoosterObj.get();
  if (!tutorial || !booster) return;
  RaiseForTheLesson(booster, true);
  tutorial->DisplayInGameOnBoarding(InGameBoardingIDs::caribbeanNoBurn);
  if (!NoBurnLessonShows(tutorial)) {
    engine::Log::Warning("[Festival] the No-Burn lesson did not show; the back key stays the player's");
    RaiseForTheLesson(booster, false);
    return;
  }
  MenuSystem::isBackDisabled = true;
  Report([](events::festival::FestivalAnalytics& reports, const std::string&, int, int) {
    reports.TrackFtueStart(contracts::AnalyticsEventName::rvf_ftue_booster);
  });
}

void LevelObjective::OnBoosterTap() {
  PlayTap();
  if (!EventRunning()) {
    GoToCityMap();
    return;
  }
  if (FestivalProgress::NoBurnRemainingUse() < 1) {
    Views().OpenBoosterPurchasePopup(contracts::BoosterType::NoBurn);
    return;
  }
  OnBoarding* tutorial = OnBoarding::instance();
  if (NoBurnLessonShows(tutorial)) {
    tutorial->TappedOnNoBurnBlackScreen();
    RaiseForTheLesson(noBurnBoosterObj.get(), false);
  }
  switchBool = !switchBool;
  SwitchBtnState(switchBool);
  Festival().set_noBurnBooster(switchBool);
}

void LevelObjective::OnPlayButtonTap() {
  if (!EventRunning()) {
    PlayTap();
    GoToCityMap();
    return;
  }
  if (!FestivalOnline()) {
    NoInternetBackToTheCityMap();
    return;
  }
  PlayTap();
  if (Festival().HasLifeEnergy()) {
    if (switchBool) {
      // Spent only now that the level really starts.
      FestivalProgress::SetNoBurnRemainingUse(std::max(0, FestivalProgress::NoBurnRemainingUse() - 1));
      Report([](events::festival::FestivalAnalytics& reports, const std::string& type, int selected, int) {
        reports.TrackBoosterSink(1, contracts::GetBoosterName(contracts::BoosterType::NoBurn), type, selected,
                                 events::festival::FestivalLevelProgress::TotalLevelsCompleted());
      });
    }
    contracts::Get<contracts::LevelMapStatics>().SelectLevel(Festival().currentLevelNumber() - 1);
  } else {
    Views().OpenOutOfEnergyScreen();
  }
  // Hidden without its "when hidden" clearing the choice the start just took.
  const bool chosen = switchBool;
  Hide();
  if (chosen) Festival().set_noBurnBooster(true);
}

// --- The restart question ---

void RestartLevel::OnYesButtonTap() {
  PlayTap();
  if (Festival().HasLifeEnergy()) {
    PressPauseButton(1);
  } else {
    Views().OpenOutOfEnergyScreen();
  }
  Hide();
  ReportAbandoned();
}

// --- The exit question ---

void LevelExit::SetLevelExitData(bool fromETBooster) {
  isETBooster = fromETBooster;
  exitLevelKey = fromETBooster ? kExtraTimeExitKey : kExitKey;
  SetLabel(txtMainHeader, engine::ui::utf8::ToUpper(Localization::Get(exitLevelKey)));
}

void LevelExit::OnYesButtonTap() {
  PlayTap();
  Hide();
  if (isETBooster) {
    // The level ends now, as its time ran out.
    engine::Time::set_timeScale(1.0f);
    GameManager* session = GameManager::instance();
    contracts::Get<contracts::LevelHandOver>().ShowResultSreen(session ? session->customersWentForShowResult : 0);
  } else {
    PressPauseButton(3);
  }
  ReportAbandoned();
}

void LevelExit::OnNoButtonTap() {
  PlayTap();
  Hide();
  if (isETBooster) {
    // The offer comes back without counting as a new sighting.
    ExtraTimeBoosterUI::canIncreaseSeenValueETBooster = false;
    contracts::Get<contracts::ExtraTimeBooster>().OpenExtraTimeBoosterPopUp();
    ExtraTimeBoosterUI::canIncreaseSeenValueETBooster = true;
  }
}

// --- The result ---

void LevelResult::OnEnable() {
  if (Festival().heartsCollected() >= HeartTarget(Festival().currentLevelNumber())) {
    isLevelFailed = false;
    contracts::Get<contracts::Offers>().AddGemsToPiggyBank(3.0f);
  }
}

void LevelResult::SetData(int coins) {
  contracts::Festival& festival = Festival();
  const int level = festival.currentLevelNumber();
  const int hearts = festival.heartsCollected();
  if (isLevelFailed) {
    SetLabel(txtTitle, Localization::Get("levelFailed"));
    SetLabel(txtTotalHearts, std::to_string(hearts) + "/" + std::to_string(HeartTarget(level)));
    Report([](events::festival::FestivalAnalytics& reports, const std::string& type, int, int current) {
      reports.TrackLifeSpent(1, type, current);
    });
  } else {
    SetLabel(txtTitle, Localization::Get("level") + " " + std::to_string(level) + " " + Localization::Get("completed"));
    SetLabel(txtTotalHearts, std::to_string(hearts));
    if (const auto& won = LevelHooks().levelWon) {
      won();
    } else {
      engine::Log::Warning("[Festival] the won level's life and progress have no keeper in this build");
    }
    Report([&](events::festival::FestivalAnalytics& reports, const std::string& type, int selected, int) {
      reports.TrackLevelComplete(selected, level, hearts, type);
      if (level == kLastLevelOfAPhase)
        reports.TrackPhaseComplete(selected, type, events::festival::FestivalAnalytics::GetCityNameForCurrentCity());
    });
  }
  const LevelAttemptResult attempt = isLevelFailed ? LevelAttemptResult::LevelFailed : LevelAttemptResult::LevelCleared;
  Report([&](events::festival::FestivalAnalytics& reports, const std::string& type, int selected, int) {
    reports.TrackLevelAttempt(level, hearts, coins, attempt, type, selected);
  });
  if (engine::ui::Image* banner = resultBanner.get(); banner && resultBannerColors.size() > 1)
    banner->set_color(resultBannerColors[isLevelFailed ? 0 : 1]);
  if (SoundManager* sound = SoundManager::instance()) sound->StopBGSound();
  SetLabel(txtTotalEarning, std::to_string(coins));
  SetLabel(txtGrandTotalEarning, std::to_string(coins));
  SetLabel(txtTotalCustsServed, std::to_string(Global::noOfCustomersServedInCurrentLevel) + "/" +
                                    std::to_string(Global::totalNoOfCustomers));
  // The phase's completed popup is due once every level of it is won.
  if (!festival.IsRVFEnabled()) {
    engine::Log::Error("RVF: Feature is disabled");
    return;
  }
  contracts::Get<contracts::PopUps>().ReadDetailsForcefully();
}

void LevelResult::ApplyUnlocksOnce() {
  if (isLevelFailed) return;
  if (RVFCaribbeanKitchenManager* truck = Truck()) truck->CheckForItemUnlocking(Festival().currentLevelNumber());
  isLevelFailed = true;
}

void LevelResult::ResetLevel() {
  if (RVFCaribbeanKitchenManager* truck = Truck()) truck->ResetProgress();
  if (GameManager* session = GameManager::instance()) session->currentCustomerDetails.clear();
}

void LevelResult::OnNextButtonTap() {
  PlayTap();
  ExitInGame();
}

void LevelResult::OnHomeButtonTap() {
  PlayTap();
  OnClickCitySelectionButton();
}

void LevelResult::ExitInGame() {
  LevelResultState::allowSuperChefResultScreen = false;
  LevelResultState::allowPelbinEventResultScreen = false;
  Global::noOfCustomersServedInCurrentLevel = 0;
  if (Global::isSuperChefGameMode || Global::isPelbinEventGameMode) return;
  // The hand-over turns the back key off before this popup opens; Next does
  // not wait for it to come back, it is the way off the result.
  if (Global::isPlayerLevelUp()) {
    // The level-up screen comes first.
    PlayRefusedTap();
    return;
  }
  Global::tipEarnedInCurrentLevel = 0;
  if (LevelResultState* result = OnHost<LevelResultState>()) {
    if (engine::ParticleSystem* particle = result->levelSuccessParticle.get()) {
      particle->gameObject()->SetActive(false);
      if (engine::Transform* parent = particle->transform()->parent()) parent->gameObject()->SetActive(false);
    }
  }
  ResetLevel();
  ApplyUnlocksOnce();
  if (GameManager* session = GameManager::instance()) session->ResetCoinLabel();
  if (SoundManager* sound = SoundManager::instance()) sound->RemoveAllSFXFromList();
  MarkTheSceneLeft();
  contracts::Get<contracts::LevelMapStatics>().set_fromLevelResultState(true);
  MenuSystem::isBackDisabled = false;
  Hide();
  // Back to the festival's level map the player came from: in this scene
  // when it has one, else the menu scene opened on the street's level
  // selection (the truck's scene has none), behind the curtain. Sent to the
  // city map, the player had to find the icon and the phase again.
  MenuSystem* host = Host();
  if (host && host->HasState(StateID::LevelSelectionState)) {
    host->changeState(StateID::LevelSelectionState, false);
    if (SoundManager* sound = SoundManager::instance()) sound->DecreaseBGVolume(0.5f);
  } else if (host) {
    Global::loadLevelSelectionScreen = true;
    host->CloudStateTransition(0);
  } else {
    GoToCityMap();
  }
}

void LevelResult::OnClickCitySelectionButton() {
  MarkTheSceneLeft();
  ApplyUnlocksOnce();
  if (GameManager* session = GameManager::instance()) session->ResetCoinLabel();
  ResetLevel();
  StopSounds();
  Global::loadCitySelectionStateFromIngame = true;
  MenuSystem::isBackDisabled = false;
  Hide();
  if (MenuSystem* host = Host()) host->CloudStateTransition(0);
}

}  // namespace Corvane::Tarvello::RuvaneFestival::Ui
