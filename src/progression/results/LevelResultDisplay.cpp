// What the player sees and hears on the result screen: the panel and its
// variant, the texts, the star and ticket marks with their sounds, the
// failure sound and the back key, the win and lose streaks behind the holiday
// offer, the starter-pack offer after the result, the space street's reward
// and the quest tutorial. Each block runs at its step of OnEnter
// (LevelResultState.cpp).

#include <algorithm>
#include <string>

#include "app/localisation/Localization.h"
#include "app/localisation/UiLocalize.h"
#include "app/mainmenu/MainMenuLinks.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "contracts/Achievements.h"
#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "contracts/LevelReplay.h"
#include "contracts/MainMenu.h"
#include "contracts/Offers.h"
#include "contracts/Quests.h"
#include "contracts/Tutorial.h"
#include "contracts/TutorialSteps.h"
#include "contracts/events/SeasonalEvent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "gameplay/level/session/GameManager.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/results/LevelResultHelpers.h"
#include "progression/results/LevelResultState.h"
#include "progression/results/ResultsLinks.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"
#include "state/wallet/GameManagerWallet.h"

using namespace levelresult;

namespace {

// The interstitial placement of the level map, preloaded so it is ready when
// the player leaves the result.
const std::string kInterstitialPlacement(contracts::AdPlacementName(contracts::AdPlacement::LevelSelection));
constexpr const char* kHolidayOfferButtonName = "ChineseEventOfferButton";
// Each star (or the ticket) shows, then its sound follows this much later.
constexpr float kStarInterval = 0.3f;
// The starter-pack offer waits for the panel's entry animation.
constexpr float kStarterPackOfferDelay = 1.5f;
constexpr engine::Color kFailedRed{1, 0, 0, 1};
constexpr const char* kStarLog = "<color=green>[STAR RESULT]</color> ";

void Mirror(engine::Transform* t, float x) {
  if (t) t->set_localScale({x, 1, 1});
}
template <class C>
void Mirror(C* c, float x) {
  if (c) Mirror(c->transform(), x);
}

engine::Transform* ParentOf(engine::Transform* t) { return t ? t->parent() : nullptr; }

// The image of an object, or null.
engine::ui::Image* ImageOf(engine::GameObject* go) { return go ? go->GetComponent<engine::ui::Image>() : nullptr; }

// The event bundle's sprite under `name`, else the built-in one.
engine::SpritePtr EventSprite(const engine::SpritePtr& builtIn, const std::string& name) {
  if (engine::SpritePtr fromBundle = contracts::Get<contracts::SeasonalEvent>().spriteDictForEvent(name))
    return fromBundle;
  return builtIn;
}

}  // namespace

// --- Saved streaks ------------------------------------------------------------------------------

// A streak set to what it reads is not written: a new profile's missing
// streak reads 0, and a win's reset of the losing streak stores nothing.
int LevelResultState::WinStreak() { return Global::WinStreak(); }
void LevelResultState::set_WinStreak(int value) {
  if (value != WinStreak()) Global::set_WinStreak(value);
}
int LevelResultState::LoseStreak() { return Global::LoseStreak(); }
void LevelResultState::set_LoseStreak(int value) {
  if (value != LoseStreak()) Global::set_LoseStreak(value);
}

// --- D1: animator, mirroring, re-entry buttons ----------------------------------------------------

void LevelResultState::SetUpAnimatorAndMirroring() {
  if (isAnimatedOnce) {
    // Back from a screen opened over the result: the panel stays as it was.
    if (resultScreenAnimator) resultScreenAnimator->set_enabled(false);
    if (!IsDemoLevel()) {
      if (missionButton) missionButton->set_interactable(true);
      if (resultScreenNextButton) resultScreenNextButton->set_enabled(true);
    }
    return;
  }
  if (resultScreenAnimator) resultScreenAnimator->set_enabled(true);
  const float x = Localization::IsArabicSelected() ? -1.0f : 1.0f;
  for (const engine::Ref<engine::ui::Text>& label :
       {rewardAmount, bonusStatusLabel, bonusAmountLabel, youEarnedText, totalBalanceText, customersServedLable,
        tipsEarnedLable, scoreText, customersServed, tipsEarned, scoreLabel, totalBalanceLabel})
    Mirror(label.get(), x);
  for (const engine::Ref<engine::GameObject>& go : {bonusHelpButton, bonusInfoPopup, buttonsParent, resultScreen})
    Mirror(go.get(), x);
  if (missionButton) Mirror(ParentOf(ParentOf(missionButton->transform())), x);
  if (levelStatus) Mirror(ParentOf(levelStatus->transform()), x);
}

// --- D2: session attempts and the interstitial preload ----------------------------------------------

void LevelResultState::AttempCountInSession() {
  checkOnce = false;
  Global::set_LevelAttemptCountInSession(Global::LevelAttemptCountInSession() + 1);
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  if (!ads.IsInterstitialAdReady(kInterstitialPlacement)) ads.LoadInterstitialAd(kInterstitialPlacement);
}

// --- D3: the track's objects --------------------------------------------------------------------------

void LevelResultState::ShowTrackObjects() {
  if (!IsTicketLevel()) {
    for (const auto& holder : startDisable) SetShown(holder, true);
    return;
  }
  for (const auto& holder : startDisable) SetShown(holder, false);
  if (IsSeasonalLevel()) {
    if (BlankWinningPrize) BlankWinningPrize->set_sprite(EventSprite(CandyBlank, CandyBlankName));
    if (WinningPrize) WinningPrize->set_sprite(EventSprite(CandyPrize, CandyPrizeName));
  }
  SetShown(challengeStartTicketDisable, true);
  SetShown(Bonus, false);
}

// --- D4: the panel and the street's completion ----------------------------------------------------

void LevelResultState::ShowResultPanel() {
  SetShown(bgOverlay, true);
  if (resultScreen) {
    if (engine::Transform* parent = resultScreen->transform()->parent()) parent->gameObject()->SetActive(true);
    resultScreen->SetActive(true);
  }

  contracts::Leagues& leagues = contracts::Get<contracts::Leagues>();
  GameManager* session = GameManager::instance();
  const bool leagueVariant = (leagues.IsPlayingLeaderboardLevel() || leagues.IsPlayingRandomLeaderboardLevel()) &&
                             session && session->noOfGoldAchieved >= 1;
  if (leagueVariant) {
    leagues.ShowLeaderBoardLevelCompleteScreen();
  } else {
    leagues.ShowCommonLevelcomplete();
  }

  if (!Global::isSuperChefGameMode && CitySelectionState::isPlayButtonClicked) CheckforCityCompletion();
  if (leagueVariant) leagues.TakePickedLevelForStarAnimation();
}

void LevelResultState::CheckforCityCompletion() {
  const int street = Global::cityID;
  int lastLevel = Global::numberOfLevelsInSpaceStreet;
  if (street != kSpaceStreet) {
    if (street < 0 || street >= static_cast<int>(Global::totalLevelsPerCity.size())) return;
    lastLevel = Global::totalLevelsPerCity[street];
  }
  bool reached = Global::levelNumber == lastLevel;
  // A street with star levels ends at its tenth star level.
  if (contracts::Get<contracts::LevelReplay>().IsCityHasStarLevelDataAndActiveAndUnlocked(street))
    reached = reached || Global::levelNumber == lastLevel + 10;
  if (!reached) return;

  GameManager* session = GameManager::instance();
  if (!session || session->goldStar.empty() || !session->goldStar[0] || !session->goldStar[0]->activeSelf()) return;
  engine::Log::Error("Reached the last level of this city Disable home btn test");
  Global::set_canShowUIFlowPopup(true);
  if (homeButton)
    if (engine::Transform* parent = homeButton->transform()->parent()) parent->gameObject()->SetActive(false);
}

// --- D5: texts ------------------------------------------------------------------------------------------

void LevelResultState::ShowTipsAndCustomers() {
  if (tipsEarned) tipsEarned->set_text(std::to_string(Global::tipEarnedInCurrentLevel));
  if (customersServed)
    customersServed->set_text(std::to_string(Global::noOfCustomersServedInCurrentLevel) + "/" +
                              std::to_string(Global::totalNoOfCustomers));
}

void LevelResultState::ShowFailure() {
  SetShown(buttonsParent, true);
  if (levelRibben) levelRibben->set_sprite(levelRibbenRed);
  ShowText(levelStatus, Localization::Get("levelFailed"));
  if (levelStatus) levelStatus->set_color(kFailedRed);

  if (IsTicketLevel()) {
    if (engine::ui::Image* ticket = ImageOf(challengeStartTicketDisable.get()))
      ticket->set_sprite(IsSeasonalLevel() ? EventSprite(CandyRed, CandyRedName) : redTicketSilheoute);
    SetShown(challengeStartTicketDisable, true);
    return;
  }
  // Holders beyond the silhouettes the scene gave keep their picture.
  for (size_t i = 0; i < startDisable.size() && i < redStarSilheoute.size(); ++i)
    if (engine::ui::Image* holder = ImageOf(startDisable[i].get())) holder->set_sprite(redStarSilheoute[i]);
  SetShown(challengeStartTicketDisable, false);
  ClearContinuousLevelsQuest();
}

void LevelResultState::ShowLevelStatus(int number) {
  if (IsDemoLevel()) {
    ShowText(levelStatus, Localization::Get("tutorial") + " " + Localization::Get("completed"));
    return;
  }
  ShowText(levelStatus,
           Localization::Get("level") + " " + std::to_string(number) + " " + Localization::Get("completed"));
}

// --- D6: the star routine ---------------------------------------------------------------------------

void LevelResultState::DisplayStars(int starsAchieved) { StartCoroutine(StarRoutine(starsAchieved)); }

engine::Routine LevelResultState::StarRoutine(int starsAchieved) {
  engine::Log::Info(std::string(kStarLog) + "showing " + std::to_string(starsAchieved) +
                    (IsTicketLevel() ? " ticket" : " stars"));
  if (IsTicketLevel()) {
    SetShown(ChallengeResultTicketEnb, true);
    if (TicketParticles) TicketParticles->Play();
    co_yield engine::WaitForSeconds(kStarInterval);
    PlaySfx(SoundState::SFX_STAR_ACHIEVED_3);
    PlaySfx(SoundState::SFX_WIN_3_STARS);
    SetShown(buttonsParent, true);
    engine::Log::Info(std::string(kStarLog) + "ticket shown");
    co_return;
  }
  for (int i = 0; i < starsAchieved; ++i) {
    if (i < static_cast<int>(resultScreenStars.size())) SetShown(resultScreenStars[i], true);
    if (i < static_cast<int>(starParticles.size()) && starParticles[i]) starParticles[i]->Play();
    co_yield engine::WaitForSeconds(kStarInterval);
    if (std::optional<SoundState> sound = ParseSoundState("SFX_STAR_ACHIEVED_" + std::to_string(i + 1)))
      PlaySfx(*sound);
    if (i == 2) PlaySfx(SoundState::SFX_WIN_3_STARS);
    engine::Log::Info(std::string(kStarLog) + "star " + std::to_string(i + 1) + " shown");
  }
  SetShown(buttonsParent, true);
}

// --- D7: win and lose streaks, the holiday offer ------------------------------------------------

void LevelResultState::CheckPitchButtonState(int stars) {
  pitchOfferButton = nullptr;
  if (resultScreen)
    if (engine::Transform* child = resultScreen->transform()->Find(kHolidayOfferButtonName))
      pitchOfferButton = child->gameObject();

  // A finished level counts once: coming back to its result from a screen
  // opened over it is not another win or loss.
  if (isFirstEntry) {
    if (stars >= 1) {
      set_WinStreak(WinStreak() + 1);
      set_LoseStreak(0);
    } else {
      set_LoseStreak(LoseStreak() + 1);
      set_WinStreak(0);
    }
  }

  // Offline the runs keep growing; online they end at the threshold, offer or not.
  if (!MenuSystem::CheckInternetConnection()) return;
  if (WinStreak() < kWinStreakForOffer && LoseStreak() < kLoseStreakForOffer) return;
  set_WinStreak(0);
  set_LoseStreak(0);
  if (!pitchOfferButton || contracts::Get<contracts::Offers>().GetChineseNewYearOfferDay() == -1) return;
  pitchOfferButton->SetActive(true);
  if (!holidayOfferListenerAdded_)
    if (auto* button = pitchOfferButton->GetComponent<engine::ui::Button>()) {
      button->onClick.AddListener(engine::Delegate<>::Bind(this, &LevelResultState::OpenHolidayOffer));
      holidayOfferListenerAdded_ = true;
    }
}

void LevelResultState::OpenHolidayOffer() { contracts::Get<contracts::Offers>().DisplayChineseOfferPopUp(); }

// --- D8: league stars and the buttons' animation ---------------------------------------------------

void LevelResultState::ShowLeagueStarsAndButtons() {
  contracts::Leagues& league = contracts::Get<contracts::Leagues>();
  league.SetLevelCompleteStar(league.starCount());

  if (!isResultButtonAnimated) {
    isResultButtonAnimated = true;
    if (buttonsParentAnimator) buttonsParentAnimator->set_enabled(true);
  } else if (buttonsParentAnimator) {
    buttonsParentAnimator->set_enabled(false);
  }
}

// --- D9: each frame while the result is current ---------------------------------------------------

void LevelResultState::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBack();
  if (resultScreen && resultScreen->activeInHierarchy() && !isSoundPlayed && playSound) {
    if (isLevelFailed) PlaySfx(SoundState::SFX_GAMEOVER);
    isSoundPlayed = true;
  }
}

// --- D10: the starter-pack offer after the result ---------------------------------------------------

void LevelResultState::StartStarterPackOffer() { StartCoroutine(StarterPackOfferRoutine()); }

engine::Routine LevelResultState::StarterPackOfferRoutine() {
  co_yield engine::WaitForSeconds(kStarterPackOfferDelay);
  contracts::Get<contracts::Offers>().TryShowOfferPopupAfterLevelResult();
}

// --- D11: the space street's reward -----------------------------------------------------------------

void LevelResultState::ShowSpaceStreetReward() {
  if (Global::cityID != kSpaceStreet) return;
  const int levels = Global::numberOfLevelsInSpaceStreet;
  if (levels <= 0 || kSpaceStreet >= static_cast<int>(Global::totalLevelsPerCity.size())) return;
  const int first = kSpaceStreet * Global::totalLevelsPerCity[kSpaceStreet];
  const int end = std::min(first + levels, static_cast<int>(Global::starsAchievedPerLevel.size()));
  int threeStars = 0;
  for (int slot = std::max(first, 0); slot < end; ++slot)
    if (Global::starsAchievedPerLevel[slot] == 3) ++threeStars;
  if (threeStars == levels && !Global::IsSpaceStreetAllLevelsCompleted()) Show30GemsReward();
}

void LevelResultState::Show30GemsReward() { SetShown(city15RewardScreen, true); }

void LevelResultState::Claim30GemsReward() {
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  // A second tap in the same frame finds the reward claimed.
  if (Global::IsSpaceStreetAllLevelsCompleted()) return;
  Global::set_IsSpaceStreetAllLevelsCompleted(true);
  SetShown(city15RewardScreen, false);
  GameManagerWallet::Add(contracts::Currency::Gems, kSpaceStreetRewardGems, {"Level Result"});
  PlayerExperience::IncreaseXPForSourceAndSync();
}

// --- D12: the achievements screen and the tutorials ---------------------------------------------

void LevelResultState::UpdateAchievementsScreen() { contracts::Get<contracts::Achievements>().UpdateUI(); }

void LevelResultState::ShowQuestTutorial() {
  contracts::Get<contracts::Achievements>().SetQuestUI();
  if (!Global::isPlayerLevelUp() && city15RewardScreen && !city15RewardScreen->activeSelf()) ShowQuestOnboarding();
}

void LevelResultState::ShowQuestOnboarding() {
  if (!Global::IsQuestActivatedOnBoardingDone() || Global::IsQuestClaimedOnBoardingDone()) return;
  const int count = std::min(contracts::Get<contracts::Quests>().currentQuestCount(),
                             static_cast<int>(Global::isQuestUnlocked.size()));
  for (int i = 0; i < count; ++i) {
    if (!Global::isQuestUnlocked[i]) continue;
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    tutorial.DisplayInGameOnBoarding(InGameBoardingIDs::GreatWorkCompletedFirstQuest);
    tutorial.set_onBoardingPlaying(true);
    return;
  }
}

void LevelResultState::CheckForLevelResultOnBoarding() {
  if (Global::IsSpaceStreetLevelResultBoardingDone()) return;
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  if (tutorial.onBoardingPlaying()) return;
  tutorial.set_onBoardingPlaying(true);
  tutorial.DisplayInGameOnBoarding(InGameBoardingIDs::levelResultExplanation);
}
