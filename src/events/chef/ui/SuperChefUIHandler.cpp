/*
 * Runs the weekly challenge's popups, level HUD and result screen for one scene. A run goes from
 * the main popup to the level start, where PlayMode takes the tickets and starts the level;
 * ShowLevelResultScreen then banks the likes and animates the milestone bar, which can end in the
 * service's reward check. Tickets, likes and the pastry stock live in Global, while the service
 * holds the running milestone and one of the two no-burn flags. PlayMode and LevelRestartWith
 * share the tapped flag, so a payment is not taken twice. DisablePopUp and OnBackSuperChef handle
 * the ways back out.
 */
#include "events/chef/ui/SuperChefUIHandler.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "app/pause/PauseMenuState.h"
#include "app/popups/PopUpManager.h"
#include "app/popups/PopupTypes.h"
#include "app/shells/SuperChefUIState.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/LevelResult.h"
#include "contracts/LevelScreen.h"
#include "contracts/MainMenu.h"
#include "contracts/Offers.h"
#include "contracts/events/SuperChef.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/chef/ChefData.h"
#include "events/chef/ChefService.h"
#include "events/chef/ChefTickets.h"
#include "events/chef/ui/ChefHandlerCalls.h"
#include "events/chef/ui/ChefScreenParts.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/session/GameManager.h"
#include "progression/results/LevelResultState.h"
#include "progression/tutorial/OnBoarding.h"
#include "progression/upgrades/refills/UpgradeShortage.h"
#include "state/global/Global.h"
#include "ui/sidehud/SideHudSignals.h"

namespace events::chef::ui {

namespace {

using Popup = contracts::ChefEventPopUp;
using namespace parts;

// The street whose level start teaches the mode buttons before the no-burn booster.
constexpr int kWaffleStreet = 8;

engine::Ref<SuperChefUIHandler>& InstanceRef() {
  static engine::Ref<SuperChefUIHandler> instance;
  return instance;
}

int Tickets() { return Global::SuperChefEventTicketsCollected(); }
// Floors the count at zero and saves at once, so spent tickets are written before the caller goes
// on to start a level.
void SetTickets(int tickets) {
  Global::set_SuperChefEventTicketsCollected(std::max(0, tickets));
  engine::PlayerPrefs::Save();
}

const SuperChefClass* EventData() {
  // The event data belongs to the concrete service, not to the contract, hence the cast. Null
  // means either another implementation or no data, and callers have to handle it.
  auto* service = dynamic_cast<SuperChefService*>(&contracts::Get<contracts::SuperChef>());
  return service ? service->EventData() : nullptr;
}

// The three milestones' requirements and gems; zeros without event data.
void Milestones(int64_t required[3], int64_t gems[3]) {
  for (int k = 0; k < 3; ++k) required[k] = gems[k] = 0;
  const SuperChefClass* data = EventData();
  if (!data) return;
  // Entries past the third are ignored and missing ones stay zero: with two variants the third
  // milestone needs 0 likes and pays 0 gems.
  for (size_t k = 0; k < 3 && k < data->SuperChef_Varient.size(); ++k) {
    required[k] = data->SuperChef_Varient[k].LikesRequired;
    gems[k] = data->SuperChef_Varient[k].GemsReward;
  }
}

const char* ModeName(int mode) {
  switch (mode) {
    case 1:
      return "SuperChefModeType_2x";
    case 2:
      return "SuperChefModeType_3x";
    default:
      return "SuperChefModeType_1x";
  }
}

// A mode outside 0 to 2 is read as 0. ShowLevelResultScreen and SetLevelRestartPopUp index
// three-element arrays with the result, so this range must hold.
int Mode() {
  const int mode = contracts::Get<contracts::SuperChef>().modeType();
  return mode >= 0 && mode <= 2 ? mode : 0;
}

// The mode's price, with the no-burn cost while that booster is on.
int PriceOf(int mode) {
  // Cost and surcharge are each floored at zero, so a negative setting never hands tickets back.
  // With a mode cost of 2 and a no-burn cost of 1, the price is 3 with the booster on and 2 with
  // it off.
  int price = std::max(0, contracts::Get<contracts::SuperChef>().ticketsCostForPlaying(mode));
  if (Global::isNoBurnBoosterOn) price += std::max(0, Global::noBurnCostSuperChefMode);
  return price;
}

int HighestMilestoneCollected() {
  if (Global::SuperChefMilestone3Collected()) return 3;
  if (Global::SuperChefMilestone2Collected()) return 2;
  if (Global::SuperChefMilestone1Collected()) return 1;
  return 0;
}

}  // namespace

// A handler that has been destroyed but is still referenced also comes back as null, so callers
// need just the one test.
SuperChefUIHandler* SuperChefUIHandler::Instance() {
  SuperChefUIHandler* handler = InstanceRef().get();
  return engine::IsAlive(handler) ? handler : nullptr;
}

void SuperChefUIHandler::Awake() {
  // A second handler in the same scene goes; the next scene's replaces the
  // one of the scene that is being left.
  SuperChefUIHandler* current = Instance();
  if (current && current != this && current->gameObject()->scene() == gameObject()->scene()) {
    engine::Destroy(gameObject());
    return;
  }
  InstanceRef() = this;
}

void SuperChefUIHandler::OnDestroy() {
  // Only the registered handler empties the slot. A rejected duplicate, or the old scene's handler
  // going after the new one's Awake, must leave the current registration in place.
  if (InstanceRef().get() == this) InstanceRef() = nullptr;
}

SuperChefService* SuperChefUIHandler::Service() const {
  return dynamic_cast<SuperChefService*>(&contracts::Get<contracts::SuperChef>());
}

void SuperChefUIHandler::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  // The city map's back key asks this handler's popups itself.
  if (ScreenIs(StateID::CitySelectionState)) return;
  OnBackSuperChef();
}

// --- Opening the event ---

void SuperChefUIHandler::TapOnGetStart() {
  if (!MenuSystem::CheckInternetConnection()) {
    Show(superChefNoInternetPopUp, true);
    return;
  }
  // Refreshed before either popup opens, so the ticket counts and the progress are current when it
  // appears.
  UpdateTicketCount();
  UpdateUI();
  // This flag picks the main popup or the introduction. The first tap takes the else branch and
  // opens the info popup; closing that through DisablePopUp sets the flag and calls this method
  // again, which then opens the main popup.
  if (Global::SuperChefGetStartedClicked()) {
    // The introduction already seen (a cloud restore brings that flag
    // without the lesson's): the icon's tap still ends its lesson, which
    // would otherwise stand over the popup it opens.
    if (OnBoarding* tutorial = OnBoarding::instance();
        tutorial && tutorial->currentBoardingID() == InGameBoardingIDs::superChefIntro)
      tutorial->TappedOnSuperChefButtonForOnBoarding();
    Show(superChefMainPopup, true);
    if (PopUpManager* queue = PopUpManager::Instance()) queue->DisplayPopup(PopupItemList::SuperChef);
    SetCityImageOnSuperChefMainPopUp();
    if (SuperChefService* service = Service()) service->CheckForReward();
    PlayTap();
  } else {
    if (OnBoarding* tutorial = OnBoarding::instance()) {
      tutorial->TappedOnSuperChefButtonForOnBoarding();
    } else {
      // Without a tutorial in the scene nothing else would mark the lesson here, and
      // OnBoardingRoutine would still try to give it.
      Global::set_SuperChefBoardingDone(true);
    }
    TapOnInfoButton();
  }
}

void SuperChefUIHandler::StartSuperChefOnBoarding() {
  // The flag admits one waiting routine at a time, and a call on an inactive object is dropped.
  // OnBoardingRoutine clears the flag when its waiting ends.
  if (onBoardingWaits_ || !gameObject()->activeInHierarchy()) return;
  onBoardingWaits_ = true;
  StartCoroutine("SuperChefOnBoarding", OnBoardingRoutine());
}

// Holds the introduction back until parts::IconLessonMustWait reports nothing in the way, asking
// again every 1.3 seconds, and then looks once more a frame later, as something may have opened in
// between.
engine::Routine SuperChefUIHandler::OnBoardingRoutine() {
  const std::function<bool()> busy = parts::IconLessonMustWait;
  co_yield engine::WaitForSeconds(0.3f);
  co_yield nullptr;
  while (busy()) co_yield engine::WaitForSeconds(1.3f);
  co_yield nullptr;
  if (busy()) {
    // The flag has to go down before the restart, because StartSuperChefOnBoarding refuses while
    // it is set. This routine then ends and the new one waits from the beginning.
    onBoardingWaits_ = false;
    StartSuperChefOnBoarding();
    co_return;
  }
  onBoardingWaits_ = false;
  // Comes before the check below, so the icon is shown whether or not the lesson is still due.
  ShowIcon(true);
  // The event opened in the meantime (the queue's popup) has taught it already.
  if (Global::SuperChefBoardingDone()) co_return;
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::superchef_ftue_start);
  // The HUD column scrolls down to the icon the introduction points at.
  Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me().Fire(
      HudFtueTriggeredSignal{false});
  if (OnBoarding* tutorial = OnBoarding::instance()) {
    // The introduction points at this object, so the tutorial gets it before the lesson is
    // displayed.
    tutorial->superChefIconObject = superChefIcon.get();
    tutorial->DisplayInGameOnBoarding(InGameBoardingIDs::superChefIntro);
  }
}

void SuperChefUIHandler::TapOnInfoButton() {
  Show(superChefInfoPopUp, true);
  PlayTap();
}

void SuperChefUIHandler::SetCityImageOnSuperChefMainPopUp() {
  // Writes the city's name, with the key taken from CityNameKey; no image is changed here.
  SetText(superChefMainCityNameText, Localization::Get(CityNameKey(Global::superChefCityIDFromServer())));
}

// The street id indexes the table, so the order of the keys must not change: 0 gives "pasta" and
// 8, the value of kWaffleStreet, gives "waffle". Ids below 0 or above 16 fall back to "space".
std::string SuperChefUIHandler::CityNameKey(int street) {
  static const std::array<const char*, 17> kKeys = {
      "pasta",    "pizza",     "texMex",       "bakers",    "sandwich", "oriental", "bbq",   "breakfast", "waffle",
      "icecream", "bubbletea", "fishAndChips", "bratwurst", "tapas",    "space",    "ramen", "taco"};
  if (street >= 0 && street < static_cast<int>(kKeys.size())) return kKeys[static_cast<size_t>(street)];
  return "space";
}

void SuperChefUIHandler::UpdateTicketCount() {
  const std::string tickets = std::to_string(Tickets());
  for (const TextRef* text : {&superChefTicketBuyingPopUpTotalTicketsPanel, &superChefMainTotalTicketsCountText,
                              &superChefLevelStartTotalTicketsCountText, &superChef_LevelRestartPopUp_TicketCount})
    SetText(*text, tickets);
}

// --- Milestone progress ---

SuperChefUIHandler::MilestoneTexts SuperChefUIHandler::MilestoneTextsFor(int running, int64_t likes,
                                                                         const int64_t required[3],
                                                                         const int64_t gems[3]) {
  MilestoneTexts t;
  // An index outside 0 to 2 returns with changed still false, and UpdateUI then leaves the texts
  // and the bar as they are.
  if (running < 0 || running > 2) return t;
  t.changed = true;
  // Likes are counted over the whole event, so the requirements of finished milestones are
  // subtracted to get the progress inside the running one. With requirements 100, 200, 300, gems
  // 5, 10, 15, running 1 and 150 likes, before is 100 and inside is 50: the texts read "50/200"
  // and "5/30", two dots are lit and the fill is 0.25.
  const int64_t total = gems[0] + gems[1] + gems[2];
  int64_t before = 0;
  int64_t paid = 0;
  for (int k = 0; k < running; ++k) {
    before += required[k];
    paid += gems[k];
  }
  const int64_t inside = likes - before;
  t.nextReward = Localization::Get("nextReward") + std::to_string(gems[running]);
  t.progress = std::to_string(inside) + "/" + std::to_string(required[running]);
  t.gemsEarned = std::to_string(paid) + "/" + std::to_string(total);
  t.dotsLit = running + 1;
  // A requirement of zero counts as full, which avoids the division. The value is not capped: 250
  // likes inside a milestone of 200 give 1.25.
  t.fill = required[running] > 0 ? static_cast<float>(inside) / static_cast<float>(required[running]) : 1.0f;
  return t;
}

void SuperChefUIHandler::UpdateUI() {
  SuperChefService* service = Service();
  if (!service) return;
  int64_t required[3];
  int64_t gems[3];
  Milestones(required, gems);
  const MilestoneTexts t = MilestoneTextsFor(static_cast<int>(service->e_superChef_MilestoneRunning),
                                             Global::SuperChefEventLikesCollected(), required, gems);
  if (!t.changed) return;
  SetText(superChefNextRewardGemsText, t.nextReward);
  SetText(superChef_NextGemRewardText, t.nextReward);
  SetText(superChefNextRewardInText, t.progress);
  SetText(superChef_TotalLikesCollectedMilestone, t.progress);
  SetText(superChefGemsRewardText, Localization::Get("gemsEarned") + "\n" + t.gemsEarned);
  SetText(superChef_GemsEarned, t.gemsEarned);
  // Dots are switched on here but not off, and the loop also stops at the number of images the
  // layout supplies.
  for (int n = 0; n < t.dotsLit && n < static_cast<int>(superChefLevelStartGreenDotImage.size()); ++n)
    if (engine::IsAlive(superChefLevelStartGreenDotImage[static_cast<size_t>(n)].get()))
      superChefLevelStartGreenDotImage[static_cast<size_t>(n)]->set_enabled(true);
  SetFill(superChefLikesProgressBarImage, t.fill);
  // Kept as the starting point of the result bar, which UpdateUI1 sets to this value before it
  // runs on.
  previousFillValue = t.fill;
}

// Writes the same texts as UpdateUI but animates the result screen's bar from the last fill to the
// new one. The level's likes must already be in the total, otherwise the bar would have nothing to
// gain.
void SuperChefUIHandler::UpdateUI1() {
  SetFill(superChef_LevelResultFillImg, previousFillValue);
  SuperChefService* service = Service();
  if (!service) return;
  const int running = static_cast<int>(service->e_superChef_MilestoneRunning);
  if (running > 2) return;
  int64_t required[3];
  int64_t gems[3];
  Milestones(required, gems);
  const MilestoneTexts t = MilestoneTextsFor(running, Global::SuperChefEventLikesCollected(), required, gems);
  SetText(superChefNextRewardGemsText, t.nextReward);
  SetText(superChef_NextGemRewardText, t.nextReward);
  SetText(superChefNextRewardInText, t.progress);
  SetText(superChef_TotalLikesCollectedMilestone, t.progress);
  SetText(superChefGemsRewardText, Localization::Get("gemsEarned") + "\n" + t.gemsEarned);
  SetText(superChef_GemsEarned, t.gemsEarned);
  SetFill(superChefLikesProgressBarImage, t.fill);
  for (int n = 0; n < t.dotsLit && n < static_cast<int>(superChef_LevelResultGreenDotImage.size()); ++n)
    if (engine::IsAlive(superChef_LevelResultGreenDotImage[static_cast<size_t>(n)].get()))
      superChef_LevelResultGreenDotImage[static_cast<size_t>(n)]->set_enabled(true);
  // Capped because FillLikesCollected compares its target with exactly 1.0 to recognise a reached
  // milestone; 1.25 would pass as an unfinished one.
  newFillValue = std::min(t.fill, 1.0f);
  // Next and home are blocked while the bar runs, so the player does not leave before a due reward
  // is checked. At the last milestone with its reward already collected they keep their state.
  if (running < 2 || !Global::SuperChefMilestone3Collected()) SetResultBtnState(false);
  // ShowLevelResultScreen can reach this method twice for one result. Stopping the earlier routine
  // keeps two of them from moving the same bar.
  StopCoroutine("FillLikesCollected");
  if (gameObject()->activeInHierarchy()) StartCoroutine("FillLikesCollected", FillLikesCollected(newFillValue));
}

// The step is measured once at the start and kept for the whole run. At 60 frames a second it is
// about 1/60, so an empty bar fills in about 60 frames; the lower bound keeps the bar moving if
// that first delta is zero.
engine::Routine SuperChefUIHandler::FillLikesCollected(float target) {
  // Unscaled: the bar fills while the game stands still under the result.
  const float speed = std::max(engine::Time::unscaledDeltaTime(), 1.0f / 60.0f) * 0.1f * 10.0f;
  bool finished = false;
  while (!finished) {
    float fill = engine::IsAlive(superChef_LevelResultFillImg.get()) ? superChef_LevelResultFillImg->fillAmount() : 0;
    fill += speed;
    SetFill(superChef_LevelResultFillImg, fill);
    // A target below the current fill, as when a new milestone has begun, ends the loop after one
    // step: from 0.8 with a target of 0.1 the bar moves once, then the line after the loop puts it
    // at 0.1.
    finished = target - fill <= 0;
    co_yield nullptr;
  }
  SetFill(superChef_LevelResultFillImg, target);
  previousFillValue = target;
  // Below 1 no milestone was reached and the buttons come back. At exactly 1 they come back only
  // if the last milestone is already collected; otherwise they stay blocked and the service's
  // reward check takes over.
  if (target != 1.0f) {
    SetResultBtnState(true);
  } else if (Global::SuperChefMilestone3Collected()) {
    SetResultBtnState(true);
  } else if (SuperChefService* service = Service()) {
    service->CheckForReward();
  }
}

// Each button is a pair of objects, one for the enabled look and one for the disabled. Both are
// switched together so that one of each pair is on show.
void SuperChefUIHandler::SetResultBtnState(bool enabled) {
  Show(superchef_NextBtn_Enable, enabled);
  Show(superChef_HomeBtn_Enable, enabled);
  Show(superchef_NextBtn_Disable, !enabled);
  Show(superChef_HomeBtn_Disable, !enabled);
}

void SuperChefUIHandler::CheckForEventEnd() {
  int64_t required[3];
  int64_t gems[3];
  Milestones(required, gems);
  // Compares the event's total likes with the sum of the three requirements: with 100, 200 and 300
  // the flag is set from 600 likes on. It is not cleared here.
  if (Global::SuperChefEventLikesCollected() >= required[0] + required[1] + required[2])
    PopUpManager::set_IsSuperChefEndedForUser(true);
}

// --- Level start and the no-burn booster ---

void SuperChefUIHandler::TapOnGOTOLevelSelectionButton() {
  // The level start opens with the booster off. Both flags have to change together:
  // SetBurningPowerUp reads the service's to decide the next state, while PriceOf reads the global
  // one.
  if (SuperChefService* service = Service()) service->superChefNoBurnPowerUpOn = false;
  Global::isNoBurnBoosterOn = false;
  Show(superChefLevelStartPopUp, true);
  Show(superChefLevelStartPopUpNoBurnPowerUpOffPanel, true);
  ResetLevelStartPopUpOnMapEnter();
  UpdateTicketCount();
  // The level start's lessons: on the waffle street the mode buttons, elsewhere the no-burn booster first.
  if (OnBoarding* tutorial = OnBoarding::instance()) {
    if (Global::superChefCityIDFromServer() == kWaffleStreet) {
      if (!Global::SuperChefTicketPressDone())
        tutorial->DisplayInGameOnBoarding(InGameBoardingIDs::superChefTicketpress);
    } else if (!Global::SuperChefNoBurnOnBoardingDone()) {
      tutorial->DisplayInGameOnBoarding(InGameBoardingIDs::superChefTapTap);
    }
  }
  PlayTap();
}

// Clearing tapped makes the mode buttons and the booster switch respond again after a paid start.
// The prices are written without the surcharge, to match the booster being off.
void SuperChefUIHandler::ResetLevelStartPopUpOnMapEnter() {
  tapped = false;
  contracts::SuperChef& event = contracts::Get<contracts::SuperChef>();
  SetText(superChefLevelStartPopUp1XButtonTicketText, std::to_string(event.ticketsCostForPlaying(0)));
  SetText(superChefLevelStartPopUp2XButtonTicketText, std::to_string(event.ticketsCostForPlaying(1)));
  SetText(superChefLevelStartPopUp3XButtonTicketText, std::to_string(event.ticketsCostForPlaying(2)));
  Show(superChefLevelStartPopUpNoBurnPowerUpOffPanel, true);
  if (SuperChefService* service = Service()) service->superChefNoBurnPowerUpOn = false;
}

void SuperChefUIHandler::SetBurningPowerUp() {
  // The lesson's step is reported before the tapped test, so it ends even when the switch itself
  // is refused.
  if (OnBoarding* tutorial = OnBoarding::instance()) {
    if (!Global::SuperChefNoBurnOnBoardingDone())
      tutorial->TappedOnSuperChefNoBurnButtonForOnBoarding();
    else if (!Global::SuperChefTicketPressDone())
      tutorial->TappedOnSuperChefTicketPressForOnBoarding();
  }
  if (tapped) return;
  PlayTap();
  SuperChefService* service = Service();
  const bool on = !(service && service->superChefNoBurnPowerUpOn);
  if (service) service->superChefNoBurnPowerUpOn = on;
  Global::isNoBurnBoosterOn = on;
  contracts::SuperChef& event = contracts::Get<contracts::SuperChef>();
  // The same surcharge that PriceOf adds, so the buttons show what PlayMode will take. With mode
  // costs 1, 2 and 3 and a surcharge of 1 they read 2, 3 and 4.
  const int extra = on ? std::max(0, Global::noBurnCostSuperChefMode) : 0;
  SetText(superChefLevelStartPopUp1XButtonTicketText, std::to_string(event.ticketsCostForPlaying(0) + extra));
  SetText(superChefLevelStartPopUp2XButtonTicketText, std::to_string(event.ticketsCostForPlaying(1) + extra));
  SetText(superChefLevelStartPopUp3XButtonTicketText, std::to_string(event.ticketsCostForPlaying(2) + extra));
  Show(superChefLevelStartPopUpNoBurnPowerUpOffPanel, !on);
}

void SuperChefUIHandler::EndTicketPressLesson() {
  if (Global::SuperChefTicketPressDone()) return;
  if (OnBoarding* tutorial = OnBoarding::instance()) tutorial->TappedOnSuperChefTicketPressForOnBoarding();
}

void SuperChefUIHandler::PlayMode(int k) {
  if (!MenuSystem::CheckInternetConnection()) {
    PlayTap();
    Show(superChefNoInternetPopUp, true);
    return;
  }
  EndTicketPressLesson();
  // Set together with the payment below, and cleared when the level start is set up again, so a
  // quick second tap costs nothing.
  if (tapped) return;
  const int price = PriceOf(k);
  // Too few tickets open the shop with tapped still false, so the same button can be pressed again
  // after a purchase. The price is read once and serves both for this test and for the payment.
  if (Tickets() < price) {
    ShowTicketPanel();
    if (!Global::isNoBurnBoosterOn) PlayTap();
    return;
  }
  SetTickets(Tickets() - price);
  tapped = true;
  if (SuperChefService* service = Service()) service->SetModeType(k);
  SendFirebasevents(Global::isNoBurnBoosterOn);
  // Modes count from 0 and the stored level number from 1: mode 2 is saved as level 3.
  Global::set_superChefLevelNo(k + 1);
  SuperChefStartLevel();
  CloudSave();
}

// The purchase's analytics: the tickets, and the no-burn booster bought with them.
void SuperChefUIHandler::SendFirebasevents(bool noBurn) {
  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  // The event call gets nothing but its id; the item's details are left in Global beforehand. The
  // second item must therefore overwrite the name and type before its own send.
  auto send = [&analytics](Global::ItemPurchaseType type, const char* name) {
    Global::item_cost_coin = 0;
    Global::item_cost_gem = 0;
    analytics.CheckSunktypeforItemPurchase();
    Global::Sunktype = std::string("Superchef Tickets");
    Global::itemPurchaseType = type;
    Global::item_name = std::string(name);
    Global::item_upgrade_level = 0;
    analytics.SendFirebaseEvent(contracts::AnalyticsEventName::n_item_purchase);
  };
  send(Global::ItemPurchaseType::Tickets, "superchef_tickets");
  if (noBurn) send(Global::ItemPurchaseType::Booster, "no_burn_booster");
}

void SuperChefUIHandler::SuperChefStartLevel() {
  Global::isSuperChefGameMode = true;
  Global::isGamePlayState = true;
  Global::cityID = Global::superChefCityIDFromServer();
  // These two flags limit the result's sound and analytics to one per level. Without the reset the
  // next result would be silent and go unreported.
  audioPlayed = false;
  analyticsSent = false;
  Show(superChefLevelStartPopUp, false);
  Show(superChefMainPopup, false);
  // From the map the level is entered through the city map. From any other screen the result
  // screen is hidden and the level is retried in place.
  if (ScreenIs(StateID::CitySelectionState)) {
    contracts::Get<contracts::CityMapLive>().SetStatScreen(Global::cityID);
  } else {
    Show(superChef_ResultScreen, false);
    contracts::Get<contracts::LevelResult>().Retry();
  }
}

void SuperChefUIHandler::TapOnTicketsBuyButton() {
  // Inside a level the game is frozen and its effects muted while the shop is open. The
  // TicketBuying case of DisablePopUp lifts this again when the way back leads into the level.
  if (ScreenIs(StateID::InGameState)) {
    engine::Time::set_timeScale(0.0f);
    MuteEffects(true);
    ShowWithParent(contracts::Get<contracts::CityMapLive>().menuHUD(), true);
    ChangeScreen(StateID::SuperChefUIState, true);
  }
  ShowTicketPanel();
  PlayTap();
}

void SuperChefUIHandler::ShowTicketPanel() {
  Show(superChefTicketBuyingPopUp, true);
  FillTicketPacks(ChefEventKind::SuperChef, superChefTicketBuyingCosts, superChefTicketBuyingTicketsCount,
                  superChefTicketBuyingGemPictures);
  UpdateTicketCount();
}

void SuperChefUIHandler::BuyTicketForSuperChef(int option) {
  BuyTicketPack(*this, ChefEventKind::SuperChef, option, "superchef_tickets_", "SuperChef", "event data");
}

// --- The result ---

void SuperChefUIHandler::ShowLevelResultScreen(bool isFailed) {
  // The level is over, so OnVedazaPastryButtonClick must not spend a pastry from here on;
  // UpdateTimeInHUD can switch it on again while a clock runs.
  vedazaPartyClickable = false;
  bool failed = isSuperChefFailed;
  const int mode = Mode();
  const int likes = Global::SuperChefLikesCollectedInLevel;
  if (!failed) {
    // The total is raised and saved before UpdateUI1, which reads it to work out where the bar has
    // to end.
    Global::set_SuperChefEventLikesCollected(Global::SuperChefEventLikesCollected() + likes * (mode + 1));
    engine::PlayerPrefs::Save();
    UpdateUI1();
    failed = isFailed;
  }
  Show(superChef_ResultScreen, true);
  if (SoundManager* sound = SoundManager::instance()) {
    sound->RemoveAllSFXFromList();
    sound->StopBBQBG();
  }
  ShowWithParent(contracts::Get<contracts::CityMapLive>().menuHUD(), true);
  const std::string bonus = std::to_string(mode + 1) + "x";
  SetText(superChef_BonusXText, bonus);
  SetText(superChef_CustomersServedText, std::to_string(Global::noOfCustomersServedInCurrentLevel));
  std::string status;
  if (failed) {
    Show(superChef_LevelFailed, true);
    Show(superChef_LevelCleared, false);
    // This screen can be shown more than once for one level; the flag keeps the sound to the first
    // time.
    if (!audioPlayed) {
      PlaySfx(SoundState::SFX_GAMEOVER);
      audioPlayed = true;
    }
    SetText(superChef_LikesCollectedText, "0");
    SetText(superChef_BonusValueText, "0");
    SetText(superChef_TotalLikesCollectedText, "0");
    UpdateUI1();
    status = "Playing_Level_Lost";
  } else {
    engine::Log::Error("Level Cleared :::: ");
    contracts::Get<contracts::Offers>().AddGemsToPiggyBank(3);
    Show(superChef_LevelCleared, true);
    Show(superChef_LevelFailed, false);
    if (!audioPlayed) {
      PlaySfx(SoundState::SFX_CROWD_CHEER);
      audioPlayed = true;
    }
    SetText(superChef_LikesCollectedText, std::to_string(likes));
    // The bonus is the part the mode adds on top of the plain likes. With 40 likes in mode 2 the
    // three texts read 40, 80 and 120.
    SetText(superChef_BonusValueText, std::to_string(likes * mode));
    SetText(superChef_TotalLikesCollectedText, std::to_string(likes * (mode + 1)));
    status = "Playing_Level_Won";
  }
  SendLimitedTimeEvent(status);
  // Guards the attempt counters as well as the event, so showing the result again does not count a
  // second attempt.
  if (!analyticsSent) {
    int* attempts[] = {&Global::superChef_Analytics_OneXAttempts, &Global::superChef_Analytics_TwoXAttempts,
                       &Global::superChef_Analytics_ThreeXAttempts};
    // One counter per mode; Mode() keeps the index within the three entries.
    ++*attempts[mode];
    Global::superChef_Analytics_TicketsSpentOnALevel = PriceOf(mode);
    Global::superChef_Analytics_NoBurnStatus = std::string(Global::isNoBurnBoosterOn ? "NoBurn_True" : "NoBurn_False");
    Global::superChef_Analytics_DifficultyLevel = std::string(ModeName(mode));
    Global::superChef_Analytics_LevelResultStatus =
        std::string(failed ? "SuperChef Level Failed" : "SuperChef Level Cleared");
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::superchef_level_complete);
    analyticsSent = true;
  }
}

void SuperChefUIHandler::SendLimitedTimeEvent(const std::string& status) {
  engine::Log::Error("<color=green> superchef started</color>");
  Global::limitedTypeEventName = Global::LimitedTypeEventName::SuperChef;
  Global::event_status = status;
  Global::mileStone_cleared = HighestMilestoneCollected();
  Global::event_result = std::string("null");
  Global::firebase_analytics_level = Global::superChefLevelNo();
  contracts::Get<contracts::Analytics>().SendFirebaseEvent(contracts::AnalyticsEventName::n_limited_time_event);
}

void SuperChefUIHandler::SuperChefLevelResultNextButton() {
  PlayTap();
  CheckForEventEnd();
  int64_t required[3];
  int64_t gems[3];
  Milestones(required, gems);
  if (Global::SuperChefEventLikesCollected() <= required[0] + required[1] + required[2]) {
    TapOnGOTOLevelSelectionButton();
    return;
  }
  Show(superChefIcon, false);
  if (!ScreenIs(StateID::CitySelectionState)) SuperChefLevelResultHomeButton();
  Show(superChefEndPopUp, false);
  contracts::Get<contracts::SuperChef>().CheckForSuperChefEvent();
}

void SuperChefUIHandler::SuperChefLevelResultHomeButton() {
  // The bar may still be filling. Stopping it keeps the routine from asking for the reward again
  // after the check made here.
  StopCoroutine("FillLikesCollected");
  if (SuperChefService* service = Service()) service->CheckForReward();
  Global::loadCitySelectionStateFromIngame = true;
  Show(superChef_ResultScreen, false);
  Show(superChefLevelStartPopUp, false);
  if (MenuSystem* host = MenuSystem::instance()) host->CloudStateTransition(0);
  PlayTap();
  // The counts belong to one level and are cleared on the way out, so that the next level does not
  // start with them.
  Global::SuperChefLikesCollectedInLevel = 0;
  LevelResultState::allowSuperChefResultScreen = false;
  Global::noOfCustomersServedInCurrentLevel = 0;
}

void SuperChefUIHandler::ShowNormalLevelTicketPopUp() {
  const std::vector<int>& stars = Global::starsAchievedPerLevel;
  // Entry 8, the ninth level, needs at least one star. The size is tested first, so a shorter list
  // simply shows no popup; the cloud save below happens either way.
  if (stars.size() > 8 && stars[8] >= 1) {
    SetText(superChef_NormalLevelTicketPopUp_TicketCount,
            "x" + std::to_string(Global::ticketsEarnedPlayingNormalLevels));
    Show(superChef_NormalLevelTicketPopUp, true);
  }
  CloudSave();
}

// --- The city map's parts ---

void SuperChefUIHandler::ShowIcon(bool shown) { Show(superChefIcon, shown); }

void SuperChefUIHandler::ShowTimeRemaining(const std::string& text) {
  SetText(CityMapScreenSuperChefTimerText, text);
  SetText(superChefMainTimerText, text);
}

void SuperChefUIHandler::ShowEndPopUp(int likes, int gems) {
  SetText(superChefEndPopUpLikeText, std::to_string(likes));
  SetText(superChefEndPopUpGemText, std::to_string(gems));
  Show(superChefEndPopUp, true);
}

// --- The level's HUD ---

void SuperChefUIHandler::UpdateTimeInHUD(const std::string& timeVal) {
  SetText(inGame_LevelTimer, timeVal);
  // The pastry button follows the clock: "00:00" turns it off and other texts turn it on. The test
  // is made on the formatted string, so a change to the clock's format has to be matched here.
  vedazaPartyClickable = timeVal != "00:00";
  SetText(inGame_Likes, std::to_string(Global::SuperChefLikesCollectedInLevel));
  SetText(inGame_Tickets, std::to_string(Tickets()));
}

void SuperChefUIHandler::UpdateLifeCountInHUD(int val) {
  // A new life count also takes back the mark set by ShowLevelResultPopUp, so the next result is
  // judged by the argument passed to ShowLevelResultScreen.
  isSuperChefFailed = false;
  SetText(inGame_LifeCount, std::to_string(val));
  UpdateVedazaPastryCountInHUD();
}

void SuperChefUIHandler::UpdateVedazaPastryCountInHUD() {
  ShowPastryCount(inGame_VedazaPastryCount, TP_CountObject, TP_PlusButton, Global::SuperChefTastyPastryCount());
}

// Without event data the four settings keep their present values. The paying methods call this
// before they compare or charge, so the price tested and the price taken are the same.
void SuperChefUIHandler::ReadEventSettings() {
  SuperChefService* service = Service();
  const SuperChefClass* data = service ? service->EventData() : nullptr;
  if (!data) return;
  auto take = [](int& setting, int32_t value, int fallback, const char* key) {
    TakeSetting(setting, value, fallback, "SuperChef", key);
  };
  take(iExtraLifeTicketCost, data->ExtraLifeCost, kExtraLifeTicketCost, "ExtraLifeCost");
  take(iExtraLifeRefillValue, data->ExtraLifeBoosterDuration, kExtraLifeRefillValue, "ExtraLifeBoosterDuration");
  take(iVedazaPastryRefillTicketCost, data->TastyPastryCost, kVedazaPastryRefillTicketCost, "TastyPastryCost");
  take(TP_TimeForProgressBarStandStill, data->TastyPastryDuration, kTimeForProgressBarStandStill,
       "TastyPastryDuration");
}

void SuperChefUIHandler::ShowExtraLifePurchasePopUp() {
  OpenExtraLifeOffer(*this, superChef_ExtraLifePurchasePopUp, StateID::SuperChefUIState,
                     Global::SuperChefLikesCollectedInLevel, &Tickets);
}

void SuperChefUIHandler::RefillExtraLife() {
  ReadEventSettings();
  // The offer stays open behind the ticket shop. When the shop closes, DisablePopUp sees the offer
  // and returns to it without restarting the level's time.
  if (Tickets() < iExtraLifeTicketCost) {
    TapOnTicketsBuyButton();
    return;
  }
  MoveLevelClock(static_cast<float>(iExtraLifeIncreaseInTimer));
  CloudSave();
  // Added before the button call below, which then finds a pastry in stock and uses it instead of
  // opening the purchase popup. If the button is not clickable at that moment, the call returns at
  // once and the pastry stays in stock.
  Global::set_SuperChefTastyPastryCount(Global::SuperChefTastyPastryCount() + 1);
  // The booster it gives goes on the spot (while the clock runs).
  OnVedazaPastryButtonClick();
  SetTickets(Tickets() - iExtraLifeTicketCost);
  if (SuperChefService* service = Service()) service->RefillStrikeSystemAfterPurchase(iExtraLifeRefillValue);
  CloseExtraLifePurchasePopUp(true);
  SendBoosterAnalytics(iExtraLifeTicketCost, "Extra Life Booster");
}

void SuperChefUIHandler::CloseExtraLifePurchasePopUp(bool isPurchaseSuccessful) {
  CloseExtraLifeOffer(*this, superChef_ExtraLifePurchasePopUp, isPurchaseSuccessful);
}

void SuperChefUIHandler::ShowLevelResultPopUp() {
  ChangeScreen(StateID::SuperChefUIState, true);
  PlayTap();
  engine::Time::set_timeScale(1.0f);
  // Must be set before the result is requested: ShowLevelResultScreen reads it, treats the level
  // as failed and adds no likes.
  isSuperChefFailed = true;
  if (GameManager* game = GameManager::instance()) game->ShowResultSreen(game->customersWentForShowResult);
}

void SuperChefUIHandler::OnVedazaPastryButtonClick() {
  if (!vedazaPartyClickable) return;
  PlayVedazaPastryAnimation(false);
  OnBoarding* tutorial = OnBoarding::instance();
  const bool lesson = tutorial && tutorial->onBoardingPlaying() &&
                      tutorial->currentBoardingID() == InGameBoardingIDs::superChefVedazaPastryIntro;
  // With an empty stock the tap toggles the purchase popup, so a second tap closes it again. The
  // lesson is let through, since it supplies its own pastry.
  if (Global::SuperChefTastyPastryCount() < 1 && !lesson) {
    ShowVedazaPastryRefillPopUp(!Shown(SuperChef_VedazaPastryPurchasePopUp));
    PlayTap();
    return;
  }
  PlayPastryParticles();
  if (lesson) {
    // The pastry's lesson: this one is on the house.
    Global::set_SuperChefTastyPastryCount(Global::SuperChefTastyPastryCount() + 1);
    tutorial->set_onBoardingPlaying(false);
    tutorial->HideInGameOnBoarding(InGameBoardingIDs::superChefVedazaPastryIntro);
    engine::Time::set_timeScale(1.0f);
    Show(SuperChef_VedazaPastryHUDButton, true);
  }
  CloudSave();
  // In the lesson this takes back the pastry given just above, so a stock of 0 goes to 1 and back
  // to 0. Otherwise it uses one from the stock.
  Global::set_SuperChefTastyPastryCount(Global::SuperChefTastyPastryCount() - 1);
  engine::PlayerPrefs::Save();
  ReadEventSettings();
  // StandStill reads this value as it starts, so it has to be set before the routine is launched.
  iPrograssBarTimer = TP_TimeForProgressBarStandStill;
  Global::isVedazaPastryEnabled = true;
  UpdateVedazaPastryCountInHUD();
  MoveLevelClock(static_cast<float>(TP_ExtraTimeToAdd));
  PlayTap();
  // A second pastry restarts the full duration instead of adding to it. If the first routine went
  // on, it would switch the effect off while the second was still due to last.
  StopCoroutine("StandStill");
  StartCoroutine("StandStill", StandStill());
  RefillStandingCustomersPatience();
}

void SuperChefUIHandler::PlayPastryParticles() {
  ChefParticleHandler* particles = particleHandler.get();
  if (!particles) return;
  if (SuperChefService* service = Service()) service->superchefparticlehandler = particleHandler;
  StartPastryTrails(*particles, SuperChef_VedazaPastryHUDButton.get());
}

// Ends the pastry's effect after the time stored in iPrograssBarTimer; the length is fixed when
// the wait begins, so changing the field later does not alter a running wait.
engine::Routine SuperChefUIHandler::StandStill() {
  co_yield engine::WaitForSeconds(static_cast<float>(iPrograssBarTimer));
  iPrograssBarTimer = 0;
  Global::isVedazaPastryEnabled = false;
}

void SuperChefUIHandler::PlayVedazaPastryAnimation(bool isPlay) {
  PlayPastryAttention(SuperChef_VedazaPastryHUDButton, SuperChef_VedazaPastryPurchasePopUp, isPlay);
}

void SuperChefUIHandler::ShowVedazaPastryRefillPopUp(bool isShow) {
  Show(SuperChef_VedazaPastryPurchasePopUp, isShow);
  if (isShow) ReadEventSettings();
  if (isShow) SetText(vedazaPastryRefillPriceText, std::to_string(iVedazaPastryRefillTicketCost));
}

void SuperChefUIHandler::DisableVedazaPartyBuyPopUp() {
  if (Shown(SuperChef_VedazaPastryPurchasePopUp)) ShowVedazaPastryRefillPopUp(false);
}

void SuperChefUIHandler::RefillVedazaPastry() {
  ReadEventSettings();
  if (Tickets() < iVedazaPastryRefillTicketCost) {
    // The purchase popup stays open under the ticket shop. On closing the shop DisablePopUp finds
    // it shown and sets the time back to 1, unless an offer, the restart popup or the result
    // screen is up.
    engine::Time::set_timeScale(0.0f);
    TapOnTicketsBuyButton();
    return;
  }
  SetTickets(Tickets() - iVedazaPastryRefillTicketCost);
  Global::set_SuperChefTastyPastryCount(Global::SuperChefTastyPastryCount() + iVedazaPastryRefillCount);
  engine::PlayerPrefs::Save();
  UpdateVedazaPastryCountInHUD();
  ShowVedazaPastryRefillPopUp(false);
  PlayTap();
  SendBoosterAnalytics(iVedazaPastryRefillTicketCost, "Tasty Pastry Booster");
}

void SuperChefUIHandler::EnableMinusLikesAnim() {
  // Shown again from the start each time a thrown item costs likes.
  Replay(inGame_minusLikes);
}

void SuperChefUIHandler::SendBoosterAnalytics(int cost, const char* booster) {
  Global::superChef_Analytics_TicketsSpentOnBooster = cost;
  Global::superChef_Analytics_NoBurnStatus = std::string(Global::isNoBurnBoosterOn ? "NoBurn_True" : "NoBurn_False");
  Global::superChef_Analytics_DifficultyLevel = std::string(ModeName(Mode()));
  Global::superChef_Analytics_BoosterName = std::string(booster);
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(
      contracts::AnalyticsEventName::superchef_ingame_booster_used);
}

// --- Pause follow-ups ---

void SuperChefUIHandler::SetLevelRestartPopUp() {
  Show(superChef_LevelRestartPopUp, true);
  UpdateTicketCount();
  const int mode = Mode();
  const GoRef* buttons[] = {&superChef_LevelRestartPopUp_1xButton, &superChef_LevelRestartPopUp_2xButton,
                            &superChef_LevelRestartPopUp_3xButton};
  // Only the button of the mode being played is offered, so a restart from this popup keeps the
  // mode.
  for (int k = 0; k < 3; ++k) Show(*buttons[k], k == mode);
  engine::GameObject* shown = buttons[mode]->get();
  // The label is searched for under the button's first child, so reordering the children in the
  // template changes which text gets the price. A button without children is left alone.
  if (engine::IsAlive(shown) && shown->transform()->childCount() > 0)
    if (auto* price = shown->transform()->GetChild(0)->gameObject()->GetComponentInChildren<engine::ui::Text>(true))
      price->set_text(std::to_string(PriceOf(mode)));
}

void SuperChefUIHandler::LevelRestartWith(int k) {
  // Follows the same payment order as PlayMode: tapped first, then the price, with tapped left
  // false when the shop has to open. There is no connection check here and no lesson to end.
  if (tapped) return;
  const int price = PriceOf(k);
  if (Tickets() < price) {
    PlayTap();
    ShowTicketPanel();
    return;
  }
  SetTickets(Tickets() - price);
  tapped = true;
  if (SuperChefService* service = Service()) service->SetModeType(k);
  Show(superChef_LevelRestartPopUp, false);
  PauseMenuState::isGamePause = false;
  if (PauseMenuState* pause = engine::FindObjectOfType<PauseMenuState>(true)) {
    ShowWithParent(pause->pauseMenu.get(), false);
    pause->isMenuButtonClicked = true;
  }
  CloudSave();
  // Cleared before Retry, so the repeated level does not inherit the likes and customers of the
  // abandoned one.
  Global::SuperChefLikesCollectedInLevel = 0;
  LevelResultState::allowSuperChefResultScreen = false;
  MenuSystem::isBackDisabled = false;
  Global::noOfCustomersServedInCurrentLevel = 0;
  contracts::Get<contracts::LevelResult>().Retry();
}

void SuperChefUIHandler::SetGotoMainMenuPopUp() { Show(superChef_LevelQuitPopUp, true); }

void SuperChefUIHandler::GoingToMainMenu() {
  if (PauseMenuState* pause = engine::FindObjectOfType<PauseMenuState>(true)) pause->isMenuButtonClicked = true;
  // The time scale is global, so a 0 left over from the pause would still hold on the city map.
  engine::Time::set_timeScale(1.0f);
  PauseMenuState::isGamePause = false;
  CloudSave();
  PlayTap();
  Show(superChef_LevelQuitPopUp, false);
  contracts::LevelScreen& level = contracts::Get<contracts::LevelScreen>();
  ShowWithParent(level.inGameHUD(), false);
  Global::SuperChefLikesCollectedInLevel = 0;
  LevelResultState::allowSuperChefResultScreen = false;
  Global::noOfCustomersServedInCurrentLevel = 0;
  ShowWithParent(Global::isSuperChefGameMode ? level.superChefInGameHUD() : level.inGameGameplayHUD(), false);
  Global::loadCitySelectionStateFromIngame = true;
  Global::isGamePlayState = false;
  SendLimitedTimeEvent("Playing_Level_Abandon");
  if (MenuSystem* host = MenuSystem::instance()) host->CloudStateTransition(0);
}

// --- Popups by number ---

const GoRef* SuperChefUIHandler::PopupObject(Popup popup) const {
  // There is no default case, so a compiler that checks enum switches can point out a popup added
  // without an object here. The null after the switch covers values outside the enum, and callers
  // test for it.
  switch (popup) {
    case Popup::Main:
      return &superChefMainPopup;
    case Popup::LevelStart:
      return &superChefLevelStartPopUp;
    case Popup::TicketBuying:
      return &superChefTicketBuyingPopUp;
    case Popup::End:
      return &superChefEndPopUp;
    case Popup::Info:
      return &superChefInfoPopUp;
    case Popup::ExtraLifePurchase:
      return &superChef_ExtraLifePurchasePopUp;
    case Popup::LevelQuit:
      return &superChef_LevelQuitPopUp;
    case Popup::LevelRestart:
      return &superChef_LevelRestartPopUp;
    case Popup::NormalLevelTicket:
      return &superChef_NormalLevelTicketPopUp;
    case Popup::NoInternet:
      return &superChefNoInternetPopUp;
  }
  return nullptr;
}

bool SuperChefUIHandler::IsPopUpShown(Popup popup) const {
  const GoRef* go = PopupObject(popup);
  return go && Shown(*go);
}

bool SuperChefUIHandler::IsResultScreenShown() const { return Shown(superChef_ResultScreen); }

void SuperChefUIHandler::ClosePopUp(int number) {
  // The range matches the ten popups, so other numbers are dropped before the cast. The request
  // leaves through the contract instead of calling this handler's own DisablePopUp.
  if (number < 0 || number > 9) return;
  contracts::Get<contracts::SuperChef>().DisablePopUp(static_cast<Popup>(number));
}

void SuperChefUIHandler::DisablePopUp(Popup popup) {
  // While the store is open the request is ignored completely: nothing is hidden and no sound is
  // played.
  if (ScreenIs(StateID::StoreMenuState)) return;
  PlayTap();
  SuperChefService* service = Service();
  auto pauseGuard = [service] {
    if (service) service->HoldPauseBriefly();
  };
  auto backToLevel = [] {
    engine::Time::set_timeScale(1.0f);
    MuteEffects(false);
    ShowWithParent(contracts::Get<contracts::CityMapLive>().menuHUD(), false);
  };
  // Hidden before the follow-up runs, so the cases below deal only with the consequences. The
  // extra life offer is left out because its case closes it through CloseExtraLifePurchasePopUp.
  if (const GoRef* go = PopupObject(popup); go && popup != Popup::ExtraLifePurchase) Show(*go, false);
  switch (popup) {
    case Popup::Main:
      contracts::Get<contracts::CityMapLive>().SetCurrentCityMapScreen(true, false);
      return;
    case Popup::LevelStart:
      // SetBurningPowerUp is a toggle, so calling it with the booster on turns it off and restores
      // the plain prices; the test keeps it from switching the booster on.
      if (Global::isNoBurnBoosterOn) SetBurningPowerUp();
      EndTicketPressLesson();
      if (OnBoarding* tutorial = OnBoarding::instance()) tutorial->EndLevelStartLesson();
      return;
    case Popup::TicketBuying: {
      pauseGuard();
      // One of these is still open beneath the ticket shop, and the player returns to it, so time,
      // sound and screen stay as they are.
      if (Shown(superChef_ExtraLifePurchasePopUp) || Shown(superChef_LevelRestartPopUp) ||
          Shown(superChef_ResultScreen))
        return;
      if (Shown(SuperChef_VedazaPastryPurchasePopUp)) engine::Time::set_timeScale(1.0f);
      SuperChefUIState* state = SuperChefUIState::instance();
      // The state's backID tells that the shop was opened from a running level; only then are
      // time, sound and the level's screen brought back. Opened elsewhere, the panel just closes.
      if (state && state->backID == StateID::InGameState) {
        backToLevel();
        ChangeScreen(StateID::InGameState, false);
      }
      return;
    }
    case Popup::End:
      Show(superChefIcon, false);
      if (!ScreenIs(StateID::CitySelectionState)) SuperChefLevelResultHomeButton();
      contracts::Get<contracts::SuperChef>().CheckForSuperChefEvent();
      return;
    case Popup::Info:
      // The first closing of the introduction leads on to the main popup. The flag must be set
      // before TapOnGetStart, which branches on it and would otherwise open the info popup again.
      if (!Global::SuperChefGetStartedClicked()) {
        Global::set_SuperChefGetStartedClicked(true);
        engine::PlayerPrefs::Save();
        TapOnGetStart();
      }
      return;
    case Popup::ExtraLifePurchase:
      if (ScreenIs(StateID::InGameState) || ScreenIs(StateID::SuperChefUIState)) backToLevel();
      vedazaPartyClickable = false;
      pauseGuard();
      // False tells the closing helper that nothing was bought; RefillExtraLife passes true after
      // taking the tickets.
      CloseExtraLifePurchasePopUp(false);
      return;
    case Popup::LevelQuit:
    case Popup::LevelRestart:
      pauseGuard();
      return;
    case Popup::NormalLevelTicket:
    case Popup::NoInternet:
      return;
  }
}

// --- The back key ---

bool SuperChefUIHandler::OnBackSuperChef() {
  // True means the key was used here and false leaves it to the caller. In the store this handler
  // does not take it.
  if (ScreenIs(StateID::StoreMenuState)) return false;
  auto close = [this](Popup popup) {
    DisablePopUp(popup);
    return true;
  };
  if (Shown(superChefNoInternetPopUp) && !ScreenIs(StateID::CitySelectionState)) return close(Popup::NoInternet);
  // The tests run from the front layer to the back, so one press closes one thing. The ticket shop
  // can lie over the result screen, the offer or the restart popup and so is asked before them.
  if (Shown(superChefTicketBuyingPopUp)) return close(Popup::TicketBuying);
  // With the level start open over the result, the key closes just the level start. Only the
  // result screen on its own leads home, so swapping this test with the next would skip a step.
  if (Shown(superChef_ResultScreen) && Shown(superChefLevelStartPopUp)) return close(Popup::LevelStart);
  if (Shown(superChef_ResultScreen)) {
    SuperChefLevelResultHomeButton();
    return true;
  }
  if (Shown(superChef_ExtraLifePurchasePopUp)) return close(Popup::ExtraLifePurchase);
  if (Shown(superChef_LevelRestartPopUp)) return close(Popup::LevelRestart);
  if (Shown(superChef_LevelQuitPopUp)) return close(Popup::LevelQuit);
  return false;
}

}  // namespace events::chef::ui
