#pragma once
// The objects serving contracts::SuperChef and contracts::PelbinEvent for the
// run. SuperChefService holds the chef challenges' switch and data (the
// remote record's handler, the two data files read at start and kept at
// their versions) and the weekly challenge's rules: the activation check on
// the session's server time, the player's two-day run and its timer, the
// lives and likes of a level, the tickets, the milestones' gems and the end
// of a run. Its screens are reached through SuperChefViewsPort.
// PelbinEventService is its bakery twin: the same run on street 3 with ten
// milestones, weekly versions counted from its season's start (remote
// configuration's inputs), its numbers from the shipped variant data and its
// cookbook; its screens are reached through PelbinViewsPort. The screens'
// own members extend these objects when they come; until then they answer
// from the contracts' defaults.

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SuperChef.h"
#include "core/timing/Scheduler.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "events/chef/ChefParticles.h"
#include "events/chef/PelbinCalendar.h"
#include "events/chef/SentenceIcon.h"

namespace engine {
class Engine;
}

namespace events::chef {

struct SuperChefClass;

// A challenge level's lost life: a customer left without a like. The last
// life opens the extra-life offer the first time, the level's result after.
template <class Screens>
void LoseALife(int& livesLeft, bool& extraLifeOfferSeen, Screens* screens) {
  if (livesLeft <= 0) return;
  --livesLeft;
  if (screens) screens->UpdateLifeCountInHUD(livesLeft);
  if (livesLeft > 0) return;
  if (screens) {
    if (!extraLifeOfferSeen)
      screens->ShowExtraLifePurchasePopUp();
    else
      screens->ShowLevelResultPopUp();
  }
  extraLifeOfferSeen = true;
}

// A run's clock: a pass a second of real time, kept across scene changes (a
// run lasts while the player moves between the map and the streets), for as
// long as the pass answers that the run goes on.
class RunTimer {
 public:
  RunTimer() = default;
  RunTimer(const RunTimer&) = delete;
  RunTimer& operator=(const RunTimer&) = delete;
  ~RunTimer() { Stop(); }
  // Stops any earlier clock; runs `pass` now and then every second while it answers true.
  void Start(std::function<bool()> pass);
  void Stop();

 private:
  void Schedule();
  std::function<bool()> pass_;
  std::shared_ptr<Utilities::Scheduler::TimerInstance> timer_;
};

// What the rules read of the game, so a test can stand in for it.
struct SuperChefWorld {
  // The session's server time (the device's while none is fetched).
  std::function<engine::DateTime()> now;
  // MenuSystem.CheckInternetConnection.
  std::function<bool()> online;
  // The switch on, the player's level reached and both data files usable.
  std::function<bool()> activated;
  // The event data as this start read it; null when it did not read.
  std::function<const SuperChefClass*()> eventData;
  // The popup queue gathers its entries again.
  std::function<void()> rebuildPopups;

  static SuperChefWorld Game();
};

// The run's time left as the city map shows it: 1d:5h, 7h:30m, 12m:4s, 9s.
// The format follows the totals, its numbers the components.
std::string SuperChefTimerText(engine::TimeSpan left);

class SuperChefService : public contracts::SuperChef {
 public:
  explicit SuperChefService(SuperChefWorld world = SuperChefWorld::Game());
  ~SuperChefService() override;

  enum class MilestoneRunning { Milestone_1 = 0, Milestone_2 = 1, Milestone_3 = 2, None = 3 };

  // --- Switch and data ---
  bool IsEventActivated() override;
  void LoadData() override;
  // The numbers of the event data; the street from the weekly rotation.
  void ReadVarientData(bool shouldCheckAutoPopup = false);

  // The scene's manager stands while the event is switched on and reached:
  // callers that treat an absent manager apart keep the ordinary game.
  bool HasMaster() override { return IsEventActivated(); }
  int modeType() override { return HasMaster() ? modeType_ : -1; }
  int iTotalLives() override { return HasMaster() ? iTotalLivesForSuperChef : 0; }
  int ticketsCostForPlaying(int mode) override;
  bool shoudShowPause() override { return shoudShowPause_; }

  // --- The run ---
  void CheckForSuperChefEvent() override;
  void CheckForEvent() override { CheckForSuperChefEvent(); }
  void SetOnboardingText(engine::ui::Text* text, engine::ui::Image* icon) override { PlaceIconInSentence(text, icon); }
  void StartSuperChefEvent();
  bool IsSuperChefEventActive() override;
  bool IsSuperchefActivatedForplayer() const { return localCheck && serverCheck; }
  void ShowEventIcon() override;
  // One pass of the run timer: the text, and the end of the run when no time is left.
  // False once the timer has ended.
  bool UpdateTimer();
  void ShowSuperChefEventEndPopUp() override;
  void ResetAllSuperChefVariables();

  // --- A level ---
  void ResetStrikeSystem() override;
  void onCustomerMovedWithoutGivingLikes() override;
  void RefillStrikeSystemAfterPurchase(int val);
  void IncreaseLikeForFoodItemsServed(int count) override;
  void DecreaseLikeForFoodItemsThrown(int count) override;
  void IncreaseTicketsForLevelsCleared(int tickets) override;

  // --- Milestones ---
  void CheckForReward();

#if defined(TARVELLO_DEV_TOOLS)
  // Developer builds only: the run's likes + 20, and a pack's worth of tickets.
  void IncCreaseLikeForSuperChef();
  void IncreaseTicketsForTesting(int tickets);
#endif

  // The level screen's booster effects, set by the screen that holds them.
  engine::Ref<ChefParticleHandler> superchefparticlehandler;

  // --- The screens' members, answered by the installed SuperChefViewsPort
  // (SuperChefScreenCalls.cpp); without one nothing shows ---
  void TapOnGetStart() override;
  engine::GameObject* superChefIcon() override;
  bool ticketCollectForSuperChef() override { return ticketCollectForSuperChef_; }
  void set_ticketCollectForSuperChef(bool value) override { ticketCollectForSuperChef_ = value; }
  void set_vedazaPartyClickable(bool value) override;
  void UpdateTimeInHUD(const std::string& text) override;
  void PlayVedazaPastryAnimation(bool play) override;
  engine::Animator* inGame_HeartBreakAnim() override;
  // A booster trail reached its customer: the level's blast, nothing of the screens.
  void PlayCustomerBlastParticle(engine::Transform* target) override {
    if (ChefParticleHandler* particles = superchefparticlehandler.get()) particles->PlayCustomerBlastParticle(target);
  }
  void EnableMinusLikesAnim() override;
  void DisableVedazaPartyBuyPopUp() override;
  void SetLevelRestartPopUp() override;
  void SetGotoMainMenuPopUp() override;
  void set_tapped(bool value) override;
  engine::GameObject* ExtraLifePurchasePopUp() override;
  void ShowLevelResultScreen(bool fromRetry) override;
  void ShowNormalLevelTicketPopUp() override;
  bool IsPopUpShown(contracts::ChefEventPopUp popup) override;
  bool IsResultScreenShown() override;
  void DisablePopUp(contracts::ChefEventPopUp popup) override;
  void ResetLevelStartPopUpOnMapEnter() override;
  // The pause stays refused for 0.2 s of real time: the back press that
  // closed a popup must not open the pause screen too.
  void HoldPauseBriefly();
  // The mode a level-start or restart button chose (0 to 2 for 1x to 3x).
  void SetModeType(int mode) { modeType_ = std::clamp(mode, 0, 2); }
  // The event data this start read; null when it did not read.
  const SuperChefClass* EventData() const { return world_.eventData ? world_.eventData() : nullptr; }
  // e_superChefNoBurnPowerUp: the no-burn switch of the level-start popup.
  bool superChefNoBurnPowerUpOn = false;

  bool localCheck = false;
  bool serverCheck = false;
  bool eventRunning = false;
  std::string timeRemainingSmall;
  int iTotalLivesForSuperChef = 10;
  int iLivesAvalaibleForSuperChefLevel = 2;
  bool m_bIsExtraLifePopUpSeen = false;
  MilestoneRunning e_superChef_MilestoneRunning = MilestoneRunning::Milestone_1;
  std::array<int, 3> ticketsCostForPlaying_{};

 private:
  void EndedForUser(bool rebuild);
  void CollectMilestone(int k, int gems);
  void StartTimer();
  void StopTimer() { timer_.Stop(); }
  static int64_t MilestoneGems(const SuperChefClass& data, int upTo);

  SuperChefWorld world_;
  int modeType_ = 0;
  bool shoudShowPause_ = true;
  RunTimer timer_;
  std::shared_ptr<Utilities::Scheduler::TimerInstance> pauseHold_;
  bool ticketCollectForSuperChef_ = false;
};

struct PelbinEventClass;

// What the bakery twin's rules read of the game.
struct PelbinWorld {
  std::function<engine::DateTime()> now;
  std::function<bool()> online;
  // The variant data as shipped; null when it does not read.
  std::function<const PelbinEventClass*()> variantData;
  // The city map is the screen shown.
  std::function<bool()> onCityMap;

  static PelbinWorld Game();
};

class PelbinEventService : public contracts::PelbinEvent {
 public:
  explicit PelbinEventService(PelbinWorld world = PelbinWorld::Game());
  ~PelbinEventService() override;

  using MilestoneRunning = contracts::PelbinEventMilestone;
  static constexpr int kStreet = 3;
  // starsAchievedPerLevel's slot of the first street's level 10.
  static constexpr size_t kUnlockSlot = 9;

  // The numbers of the variant data; milestones reached marked as running
  // (never as collected: only CheckForReward marks one, as it pays it).
  void ReadVarientData();

  // The scene's manager stands while the event is switched on and its data
  // reads: callers that treat an absent manager apart keep the ordinary game.
  // Whether a run is open for the player is IsPelbinEventActivatedForplayer
  // (the city map's check must still reach a player whose run ended).
  bool HasMaster() override;
  int modeType() override { return HasMaster() ? modeType_ : -1; }
  void set_modeType(int mode) { modeType_ = mode >= 0 && mode <= 2 ? mode : 0; }
  int iTotalLives() override { return HasMaster() ? iTotalLivesForPelbinEvent : 0; }
  int ticketsCostForPlaying(int mode) override;
  bool shoudShowPause() override { return shoudShowPause_; }

  // --- The run ---
  void CheckForPelbinEvent() override;
  void CheckForEvent() override { CheckForPelbinEvent(); }
  void SetOnboardingText(engine::ui::Text* text, engine::ui::Image* icon) override { PlaceIconInSentence(text, icon); }
  void StartPelbinEvent();
  bool IsPelbinEventActivatedForplayer() override;
  void ShowEventIcon() override;
  void TapOnGetStart() override;
  // One pass of the run timer; false once the timer has ended.
  bool UpdateTimer();
  void ShowPelbinEventEndPopUp();
  void ResetAllPelbinEventVariables();
  void set_e_pelbinEvent_MilestoneRunning(MilestoneRunning milestone) override {
    e_pelbinEvent_MilestoneRunning = milestone;
  }

  // --- A level ---
  void ResetStrikeSystem() override;
  void onCustomerMovedWithoutGivingLikes() override;
  void RefillStrikeSystemAfterPurchase(int val);
  void IncreaseLikeForFoodItemsServed(int count) override;
  void DecreaseLikeForFoodItemsThrown(int count) override;
  void IncreaseTicketsForLevelsCleared(int tickets) override;

  // --- Milestones and the cookbook ---
  void CheckForReward();
  // The likes milestone k (1 to 10) needs in all; nothing without data or for another k.
  std::optional<int64_t> LikesToReach(int k) const;
  int GemsOf(int k) const;
  // The month's recipe at the end of a run with the tenth milestone.
  RecipeUnlock CheckunlockedRecipe();
  int LastUnlockedRecipe() const { return lastUnlockedRecipe_; }
  AutomatingThings automatingThings;

  // The level screen's booster effects, set by the screen that holds them.
  engine::Ref<ChefParticleHandler> pelbinEventparticlehandler;
  void PlayCustomerBlastParticle(engine::Transform* target) override {
    if (ChefParticleHandler* particles = pelbinEventparticlehandler.get()) particles->PlayCustomerBlastParticle(target);
  }

  // --- Popups ---
  void DisablePopUp(contracts::ChefEventPopUp popup) override { DisablePopUp(static_cast<int>(popup)); }
  void DisablePopUp(int number);

  // --- The screens' members, answered by the installed PelbinViewsPort
  // (PelbinScreenCalls.cpp); without one nothing shows ---
  void set_vedazaPartyClickable(bool value) override;
  void UpdateTimeInHUD(const std::string& text) override;
  void PlayVedazaPastryAnimation(bool play) override;
  engine::Animator* inGame_HeartBreakAnim() override;
  void EnableMinusLikesAnim() override;
  void DisableVedazaPartyBuyPopUp() override;
  void SetLevelRestartPopUp() override;
  void SetGotoMainMenuPopUp() override;
  void set_tapped(bool value) override;
  engine::GameObject* ExtraLifePurchasePopUp() override;
  void ShowLevelResultScreen(bool fromRetry) override;
  void ShowNormalLevelTicketPopUp() override;
  bool IsPopUpShown(contracts::ChefEventPopUp popup) override;
  bool IsResultScreenShown() override;
  void ResetLevelStartPopUpOnMapEnter() override;
  bool IsCookbookPopupShown() override;
  void OnDisableCookbook() override;
  // The pause stays refused for 0.2 s of real time after a popup closed.
  void HoldPauseBriefly() { PauseGuard(); }
  // e_pelbinEventNoBurnPowerUp: the no-burn switch of the level-start popup.
  bool pelbinEventNoBurnPowerUpOn = false;
  // The week of the season being played now (0 without a season).
  int CurrentVersion();
  // The 28-day month of the season now (0 without a season).
  int CurrentMonth();
  // The milestone bar's state as the screens read it.
  const PelbinEventClass* VariantData() const { return Data(); }

  // The ticket packs' sizes and gem prices (packs 1 to 3; 0 for another number).
  int TicketsInPack(int pack) const;
  int GemCostOfPack(int pack) const;

  bool localCheck = false;
  bool serverCheck = false;
  bool eventRunning = false;
  // The main popup opened by itself once in this start of the game.
  static bool pelbinEventAutoPopup;
  std::string timeRemainingSmall;
  int iTotalLivesForPelbinEvent = 10;
  int iLivesAvalaibleForPelbinEventLevel = 2;
  bool m_bIsExtraLifePopUpSeen = false;
  MilestoneRunning e_pelbinEvent_MilestoneRunning = MilestoneRunning::Milestone_1;
  // The player's variant: 0, 1, 2 (nothing chooses another yet).
  int enum_PlayerPelbinEventVarient = 0;

 private:
  const PelbinEventClass* Data() const { return world_.variantData ? world_.variantData() : nullptr; }
  std::optional<engine::DateTime> SeasonStart() const;
  std::optional<engine::DateTime> SeasonEnd() const;
  void CollectMilestone(int k, int gems);
  void StartTimer();
  void StopTimer() { timer_.Stop(); }
  void PauseGuard();

  PelbinWorld world_;
  int modeType_ = 0;
  bool shoudShowPause_ = true;
  int lastUnlockedRecipe_ = 0;
  std::array<int, 3> ticketsCostForPlaying_{1, 2, 3};
  RunTimer timer_;
  std::shared_ptr<Utilities::Scheduler::TimerInstance> pauseGuard_;
};

// Puts both objects in for the run and the chef challenges' handlers in the
// registry in place of their stand-ins.
void InstallChefChallengesForRun(engine::Engine& engine);

}  // namespace events::chef
