#pragma once
// What the game asks of a ticketed chef event while its mode is played: the
// super-chef event (contracts::SuperChef) and the Pelbin event
// (contracts::PelbinEvent) share these operations, each answered by its own
// master (SuperChefMaster.Instance, PelbinEventMaster.Instance) with its
// screen handler. Callers pick the contract of the mode that is on
// (Global::isSuperChefGameMode, Global::isPelbinEventGameMode). The defaults
// are the game without that master: nothing happens, no mode, no lives.

#include <string>

#include "contracts/Defaults.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace contracts {

// The popups of a ticketed chef event, with the numbers the masters'
// DisablePopUp takes.
enum class ChefEventPopUp {
  Main = 0,
  LevelStart = 1,
  TicketBuying = 2,
  End = 3,
  Info = 4,
  ExtraLifePurchase = 5,
  LevelQuit = 6,
  LevelRestart = 7,
  NormalLevelTicket = 8,
  NoInternet = 9,
};

class ChefEvent {
 public:
  virtual ~ChefEvent() = default;

  // The master is in the scene. Callers that treat an absent master apart
  // (the pause refusal, the extra-life popup check, the result hand-over)
  // ask this.
  virtual bool HasMaster() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // e_superChefModeType / e_pelbinEventModeType: 0, 1, 2 for 1x, 2x, 3x;
  // -1 without a master, which every caller treats as "no mode".
  virtual int modeType() {
    TARVELLO_DEFAULT_ANSWER();
    return -1;
  }

  // --- The level --------------------------------------------------------------------
  // The level's total lives (iTotalLivesForSuperChef / iTotalLivesForPelbinEvent).
  virtual int iTotalLives() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // Refills the level's lives, clears the popup-seen and pastry flags, updates the HUD.
  virtual void ResetStrikeSystem() { TARVELLO_DEFAULT_ANSWER(); }
  // The handler's vedazaPartyClickable: the pastry booster can be tapped.
  virtual void set_vedazaPartyClickable(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // The level clock's text on the mode's HUD.
  virtual void UpdateTimeInHUD(const std::string& text) { TARVELLO_DEFAULT_ANSWER(); }

  // --- Customers --------------------------------------------------------------------
  // IncreaseLikeForFoodItemsServed / IncreaseLikeForFoodItemsServedPelbin.
  virtual void IncreaseLikeForFoodItemsServed(int count) { TARVELLO_DEFAULT_ANSWER(); }
  // The handler's PlayVedazaPastryAnimation.
  virtual void PlayVedazaPastryAnimation(bool play) { TARVELLO_DEFAULT_ANSWER(); }
  // Takes one life while any are left and opens the extra-life or result
  // popup when the last one goes.
  virtual void onCustomerMovedWithoutGivingLikes() { TARVELLO_DEFAULT_ANSWER(); }
  // The HUD's heart-break animation, played while enabled; may be null.
  virtual engine::Animator* inGame_HeartBreakAnim() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The customer blast effect of the master's particle handler.
  virtual void PlayCustomerBlastParticle(engine::Transform* target) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The kitchen's dust bin and popups ------------------------------------------
  // DecreaseLikeForFoodItemsThrown / DecreaseLikeForFoodItemsThrownPelbin:
  // takes count likes off the level's likes while any are left.
  virtual void DecreaseLikeForFoodItemsThrown(int count) { TARVELLO_DEFAULT_ANSWER(); }
  // Switches the screen handler's inGame_minusLikesAnim on.
  virtual void EnableMinusLikesAnim() { TARVELLO_DEFAULT_ANSWER(); }
  // Hides the tasty-party booster's buy popup when it is shown.
  virtual void DisableVedazaPartyBuyPopUp() { TARVELLO_DEFAULT_ANSWER(); }

  // --- Pause, screens and result ----------------------------------------------------
  // Cleared for 0.2 s of real time after some of the event's popups close.
  virtual bool shoudShowPause() {
    TARVELLO_DEFAULT_ANSWER();
    return true;
  }
  // The mode's restart confirmation (with its ticket cost).
  virtual void SetLevelRestartPopUp() { TARVELLO_DEFAULT_ANSWER(); }
  // The mode's quit confirmation.
  virtual void SetGotoMainMenuPopUp() { TARVELLO_DEFAULT_ANSWER(); }
  // The handler's tapped flag.
  virtual void set_tapped(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // superChef_ExtraLifePurchasePopUp / pelbinEvent_ExtraLifePurchasePopUp; null when unset.
  virtual engine::GameObject* ExtraLifePurchasePopUp() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The mode's own result screen.
  virtual void ShowLevelResultScreen(bool fromRetry) { TARVELLO_DEFAULT_ANSWER(); }

  // --- Tickets earned on normal levels ----------------------------------------------
  // IncreaseTicketsForLevelsCleared / IncreasePelbinTicketsForLevelsCleared.
  virtual void IncreaseTicketsForLevelsCleared(int tickets) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ShowNormalLevelTicketPopUp() { TARVELLO_DEFAULT_ANSWER(); }

  // --- Asked by the city map on each entry and by its back key ---
  // The event's popup is shown (its screen handler's object).
  virtual bool IsPopUpShown(ChefEventPopUp /*popup*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The master's DisablePopUp(number).
  virtual void DisablePopUp(ChefEventPopUp /*popup*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The event's own level result is shown (the store opened over it is drawn above it).
  virtual bool IsResultScreenShown() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // ticketsCostForPlaying of the mode 1x, 2x, 3x (modeType 0, 1, 2).
  virtual int ticketsCostForPlaying(int /*mode*/) {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // The map's entry puts the level-start popup back: tapped clear, the three
  // ticket prices on its buttons, the no-burn panel off, the no-burn power-up OFF.
  virtual void ResetLevelStartPopUpOnMapEnter() { TARVELLO_DEFAULT_ANSWER(); }
  // SuperChefMaster.CheckForSuperChefEvent / PelbinEventMaster.CheckForPelbinEvent.
  virtual void CheckForEvent() { TARVELLO_DEFAULT_ANSWER(); }
  // The event's icon on the map (superChefUIHandler.superChefIcon).
  virtual void ShowEventIcon() { TARVELLO_DEFAULT_ANSWER(); }
  // The likes' and hearts' lessons: lays `icon` (the lesson's thumb or heart)
  // into the gap its sentence leaves for it in the text's language.
  virtual void SetOnboardingText(engine::ui::Text* /*text*/, engine::ui::Image* /*icon*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
