#pragma once
// The objects serving contracts::SuperChef and contracts::PelbinEvent for the
// run. SuperChefService holds the chef challenges' switch and data (the
// remote record's handler, the two data files read at start and kept at
// their versions) and the weekly challenge's rules: the activation check on
// the session's server time, the player's two-day run and its timer, the
// lives and likes of a level, the tickets, the milestones' gems and the end
// of a run. Its screens are reached through SuperChefViewsPort. The Pelbin
// manager, the ticket packs and the screens extend these objects when they
// come; until then their members answer from the contracts' defaults.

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

namespace engine {
class Engine;
}

namespace events::chef {

struct SuperChefClass;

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
  void PlayCustomerBlastParticle(engine::Transform* target) override;
  void EnableMinusLikesAnim() override;
  void DisableVedazaPartyBuyPopUp() override;
  void SetLevelRestartPopUp() override;
  void SetGotoMainMenuPopUp() override;
  void set_tapped(bool value) override;
  engine::GameObject* ExtraLifePurchasePopUp() override;
  void ShowLevelResultScreen(bool fromRetry) override;
  void ShowNormalLevelTicketPopUp() override;
  bool IsPopUpShown(contracts::ChefEventPopUp popup) override;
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
  void ScheduleTimerPass();
  void StopTimer();
  static int64_t MilestoneGems(const SuperChefClass& data, int upTo);

  SuperChefWorld world_;
  int modeType_ = 0;
  bool shoudShowPause_ = true;
  std::shared_ptr<Utilities::Scheduler::TimerInstance> timer_;
  std::shared_ptr<Utilities::Scheduler::TimerInstance> pauseHold_;
  bool ticketCollectForSuperChef_ = false;
};

class PelbinEventService : public contracts::PelbinEvent {};

// Puts both objects in for the run and the chef challenges' handlers in the
// registry in place of their stand-ins.
void InstallChefChallengesForRun(engine::Engine& engine);

}  // namespace events::chef
