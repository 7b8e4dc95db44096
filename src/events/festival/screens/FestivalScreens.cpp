/*
 * Draws the festival's main screen, its level map and its reward popups, and carries out taps on
 * them. A redraw or a button's decision starts from freshly read FestivalScreenFacts, which a
 * model turns into a view to draw or a ScreenTap to act on, so the rules for what is shown or
 * allowed sit in the models. The main screen redraws on phaseUpdated and on a one-second timer,
 * the level map on rewardUpdated. A reward popup holds its opener's collect callback, runs it on
 * closing, lets the HUD update again and hides after the card effects have played.
 * FestivalScreenHost records the chosen phase and level before it opens the next screen.
 */
#include "events/festival/screens/FestivalScreens.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/MainMenu.h"
#include "contracts/StreetIds.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/render/Sprite.h"
#include "events/festival/FestivalClaims.h"
#include "events/festival/FestivalConfig.h"
#include "events/festival/FestivalData.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/FestivalRewardScreenModel.h"
#include "events/festival/FestivalScreenFacts.h"
#include "events/festival/FestivalService.h"
#include "events/festival/ui/RvfUiManager.h"
#include "events/kit/EventView.h"
#include "progression/citymap/CitySelectionState.h"
#include "state/global/Global.h"

namespace Corvane::Tarvello::RuvaneFestival::Ui {

using events::festival::FestivalLevelMapModel;
using events::festival::FestivalMainScreenModel;
using events::festival::FestivalScreenFacts;
using events::festival::PhaseCardState;
using events::festival::ScreenAction;
using events::festival::ScreenTap;

namespace {

contracts::Festival& TheFestival() { return contracts::Get<contracts::Festival>(); }
RvfUiManager& Views() { return RvfDependencies::RvfUiManager(); }
// Reads anew at each call, so a method that needs one consistent picture keeps the result in a
// local.
FestivalScreenFacts Facts() { return FestivalScreenFacts::Read(TheFestival()); }

void PlaySound(SoundState sound) {
  if (SoundManager* s = SoundManager::instance()) s->PlaySFX(sound, false);
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  // The comparison spares the engine a call when nothing changes, which matters because the main
  // screen redraws every second.
  if (go && go->activeSelf() != shown) go->SetActive(shown);
}

void SetShown(const std::vector<engine::Ref<engine::GameObject>>& list, bool shown) {
  for (const engine::Ref<engine::GameObject>& go : list) SetShown(go, shown);
}

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  // As with SetShown, an unchanged text is not written again by the one-second refresh.
  if (label && label->text() != text) label->set_text(text);
}

void Listen(const engine::Ref<engine::ui::Button>& button, engine::Delegate<> handler) {
  if (!button) return;
  // Removing before adding keeps a single registration even if the view is enabled twice, so one
  // tap never runs the handler twice.
  button->onClick.RemoveListener(handler);
  button->onClick.AddListener(handler);
}

void Unlisten(const engine::Ref<engine::ui::Button>& button, engine::Delegate<> handler) {
  if (button) button->onClick.RemoveListener(handler);
}

void BackToCityMap() {
  // The flag goes up before the transition so that whatever the transition runs already finds it
  // set.
  Global::loadCitySelectionState = true;
  if (MenuSystem* host = MenuSystem::instance()) host->CloudStateTransition(0);
}

// What every festival button does with its decision's answer; the actions
// that need a screen of their own (the level map, the objective popup, the
// main screen's own close) are the caller's.
void Act(const ScreenTap& tap) {
  // A refusal plays the disabled sound whatever tapSound says, and nothing further happens.
  if (tap.action == ScreenAction::Refuse) {
    PlaySound(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  if (tap.tapSound) PlaySound(SoundState::SFX_BUTTON_TAP);
  switch (tap.action) {
    case ScreenAction::Back:
      Views().OnBack();
      break;
    case ScreenAction::OpenGoldenKeyPurchase:
      Views().OpenGoldenKeyPurchaseScreenPopup();
      break;
    case ScreenAction::BackToCityMap:
      BackToCityMap();
      break;
    case ScreenAction::NoInternet:
      // The timings are checked again; the player is told, and the popup's
      // close goes back to the city map.
      TheFestival().CheckEventTimings();
      // The callback captures nothing of the calling screen, so it still works if that screen is
      // gone when the player closes the popup.
      Views().OpenNoInternetPopup([] {
        PlaySound(SoundState::SFX_BUTTON_TAP);
        BackToCityMap();
      });
      break;
    // An action without a case here plays at most the tap sound, with no error logged, so a caller
    // must handle its own actions before it comes to Act.
    default:
      break;
  }
}

// What a claim paid, in the festival reward popup, whose collect redraws the map.
void ShowClaimed(const events::festival::RewardClaim& claim, std::function<void()> onCollect) {
  Views().OpenRVFRewardScreen(events::festival::FestivalClaims::ForTheViews(claim.rewards), std::move(onCollect));
}

// The festival reward popup a card's claim opened, by the sources of what it shows.
void ReportClaimPopup(const events::festival::RewardClaim& claim, int levelNumber, int phaseNumber) {
  // The contract may be served by another implementation; the popup is then simply not reported.
  auto* service = dynamic_cast<events::festival::FestivalService*>(&TheFestival());
  if (!service) return;
  using events::festival::PopupType;
  // A popupType other than claim_total or claim_free is reported as claim_golden.
  const PopupType type = claim.popupType == "claim_total"  ? PopupType::claim_total
                         : claim.popupType == "claim_free" ? PopupType::claim_free
                                                           : PopupType::claim_golden;
  service->Analytics().TrackPopupOpened(type, levelNumber, phaseNumber);
}

engine::Event<>& RewardEffectEvent() {
  // One event is shared by all reward cards and created on first use. Raising it reaches every
  // card enabled at that moment, whichever screen it belongs to.
  static engine::Event<> event;
  return event;
}

}  // namespace

// --- RewardCard ---

void RewardCard::OnEnable() {
  RewardEffectEvent().Add(engine::Delegate<>::Bind(this, &RewardCard::ShowingRewardEffect));
  // Cards are reused, so effects left on by an earlier showing are switched off before the card is
  // seen again.
  DisableRewardEffects();
  Init();
}

void RewardCard::OnDisable() {
  RewardEffectEvent().Remove(engine::Delegate<>::Bind(this, &RewardCard::ShowingRewardEffect));
}

void RewardCard::Init() {
  // References already set are kept and only missing ones are searched for. SetReward calls this
  // too, so a card can be filled before its first OnEnable.
  if (!imgRewardType) imgRewardType = gameObject()->GetComponentInChildren<engine::ui::Image>(true);
  if (!txtRewardQuantity) txtRewardQuantity = gameObject()->GetComponentInChildren<engine::ui::Text>(true);
}

std::string RewardCard::SpriteOf(contracts::RewardDataType type) {
  // A kind with no picture of its own shows as coins, as the card always drew it.
  std::string sprite = events::kit::RewardSpriteName(type);
  return sprite.empty() ? "Icon_Coin" : sprite;
}

void RewardCard::SetReward(int type, const std::string& value) {
  Init();
  // The kind is kept because ShowingRewardEffect later chooses the effect by it.
  rewardType = static_cast<contracts::RewardDataType>(type);
  if (imgRewardType) imgRewardType->set_sprite(engine::Sprites::Get(SpriteOf(rewardType)));
  SetText(txtRewardQuantity, value);
}

void RewardCard::ShowingRewardEffect() {
  if (rewardEffect.empty() || !events::festival::FestivalRewardScreenModel::PlaysEffect(rewardType)) return;
  // The kind's numeric value is the index into rewardEffect, so the list must follow the enum's
  // order. With five effects, a kind of value 6 shows none.
  const size_t index = static_cast<size_t>(rewardType);
  if (index < rewardEffect.size()) SetShown(rewardEffect[index], true);
}

void RewardCard::DisableRewardEffects() { SetShown(rewardEffect, false); }

void RewardCard::TryShowingRewardEffect() { RewardEffectEvent().Invoke(); }

// --- EventPhase ---

void EventPhase::OnEnable() {
  for (const engine::Ref<engine::ui::Button>& b : playButtons)
    Listen(b, engine::Delegate<>::Bind(this, &EventPhase::OnClickPlay));
  Listen(lockedGetKeyButton, engine::Delegate<>::Bind(this, &EventPhase::OnLockedGetKeyTapped));
  Listen(completedGetKeyButton, engine::Delegate<>::Bind(this, &EventPhase::OnCompletedGetKeyTapped));
}

void EventPhase::OnDisable() {
  // Mirrors OnEnable button by button; a button added there needs its Unlisten here.
  for (const engine::Ref<engine::ui::Button>& b : playButtons)
    Unlisten(b, engine::Delegate<>::Bind(this, &EventPhase::OnClickPlay));
  Unlisten(lockedGetKeyButton, engine::Delegate<>::Bind(this, &EventPhase::OnLockedGetKeyTapped));
  Unlisten(completedGetKeyButton, engine::Delegate<>::Bind(this, &EventPhase::OnCompletedGetKeyTapped));
}

void EventPhase::SetUi(const events::festival::PhaseCardView& card) {
  // Phases count from 0 inside the code and from 1 on screen: phase 0 replaces the [N] of the
  // title with 1. A translation without the marker is shown as it stands.
  PhaseID = card.phase;
  std::string title = Localization::GetWithArabicFix("RVF_MainMenu_Phase");
  if (const size_t at = title.find("[N]"); at != std::string::npos)
    title.replace(at, 3, std::to_string(card.phase + 1));
  SetText(txtTitle, title);
  // A card without a state leaves current_ at the last known one.
  if (card.state) current_ = *card.state;
  // An empty optional is unequal to every state, so a card without a state hides all five groups,
  // and the return below keeps it from being dereferenced.
  SetShown(unlockedState, card.state == PhaseCardState::Unlocked);
  SetShown(lockedState, card.state == PhaseCardState::Locked);
  SetShown(coolDownState, card.state == PhaseCardState::Cooldown);
  SetShown(comingSoonState, card.state == PhaseCardState::ComingSoon);
  SetShown(completedState, card.state == PhaseCardState::Completed);
  if (!card.state) return;
  // Only the visible group's labels are written; the hidden groups keep their old text until their
  // state comes round.
  switch (*card.state) {
    case PhaseCardState::Unlocked:
      SetText(unlockedTimer, card.timer);
      SetText(unlockedProgress, card.progress);
      break;
    case PhaseCardState::Locked:
      SetText(lockedProgress, card.progress);
      SetShown(lockedWithoutGoldenKey, card.withoutGoldenKey);
      SetShown(lockedWithGoldenKey, card.withGoldenKey);
      break;
    case PhaseCardState::Cooldown:
      SetText(coolDownTimer, card.timer);
      break;
    case PhaseCardState::ComingSoon:
      break;
    case PhaseCardState::Completed:
      // The label has three outcomes: the countdown, the collect prompt, or an empty text that
      // wipes what an earlier refresh left there.
      SetText(completedTimer, card.completedLabel == events::festival::CompletedLabel::PhaseTime ? card.timer
                              : card.completedLabel == events::festival::CompletedLabel::Collect
                                  ? Localization::GetWithArabicFix(FestivalMainScreenModel::kCollectKey)
                                  : std::string());
      SetShown(completedWithoutGoldenKey, card.withoutGoldenKey);
      SetShown(completedWithGoldenKeyAndNotClaimed, card.withGoldenKeyNotClaimed);
      SetShown(completedWithGoldenKeyAndClaimed, card.withGoldenKeyClaimed);
      break;
  }
}

namespace {

// The welcome's step of that id shows over the main screen.
bool WelcomeStepShows(contracts::Tutorial& tutorial, InGameBoardingIDs id) {
  return tutorial.currentBoardingID() == id && tutorial.IsStepObjectShown(id);
}

}  // namespace

void EventPhase::OnClickPlay() {
  // The welcome's last step points at Play: the tap ends it.
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  // The step is ended before the facts are read and whatever the tap then leads to, even a
  // refusal.
  if (WelcomeStepShows(tutorial, InGameBoardingIDs::caribbeanTapOnPlay)) tutorial.TappedOnPlayBtn();
  const FestivalScreenFacts facts = Facts();
  const ScreenTap tap = FestivalMainScreenModel::PlayTapped(facts, PhaseID, contracts::kFestivalStreet);
  // Act has no case for the level map, so that answer is handled here, together with its tap
  // sound; tap.value is the phase to open.
  if (tap.action != ScreenAction::OpenLevelMap) {
    Act(tap);
    return;
  }
  PlaySound(SoundState::SFX_BUTTON_TAP);
  FestivalScreenHost::OpenLevelMap(tap.value);
}

void EventPhase::OnLockedGetKeyTapped() {
  // The state passed is that of the button's own group, not current_; this and the completed
  // button below differ only in it.
  Act(FestivalMainScreenModel::CardGetKeyTapped(Facts(), PhaseCardState::Locked));
}

void EventPhase::OnCompletedGetKeyTapped() {
  Act(FestivalMainScreenModel::CardGetKeyTapped(Facts(), PhaseCardState::Completed));
}

// --- MainScreen ---

void MainScreen::Awake() {
  // Cards assigned beforehand are kept. Their order matters, because RefreshTimers pairs the card
  // at index i with the model's card i.
  if (eventPhases.empty())
    for (EventPhase* card : gameObject()->GetComponentsInChildren<EventPhase>(true)) eventPhases.emplace_back(card);
}

void MainScreen::OnEnable() {
  Listen(closeButton, engine::Delegate<>::Bind(this, &MainScreen::OnCloseButtonTap));
  Listen(getKeyButton, engine::Delegate<>::Bind(this, &MainScreen::OnGetKeyButtonTap));
  Listen(keyInfoButton, engine::Delegate<>::Bind(this, &MainScreen::OnKeyInfoButtonTap));
  Listen(fridgeInfoButton, engine::Delegate<>::Bind(this, &MainScreen::OnFridgeInfoButtonTap));
  // Reset on each opening, so the row is moved to the last phase once per showing.
  scrolledToLastPhase_ = false;
  if (events::festival::FestivalService* festival = ServedFestival())
    festival->clock().phaseUpdated.Add(engine::Delegate<>::Bind(this, &MainScreen::OnPhaseUpdated));
  // Draws straight away; the timer routine waits a full second before its first refresh.
  SetPhases();
  StartCoroutine(TimerRoutine(engine::Ref<MainScreen>(this)));
}

engine::Routine MainScreen::TimerRoutine(engine::Ref<MainScreen> self) {
  // The routine holds a Ref and tests it again after the wait, because the screen can be destroyed
  // during that second.
  while (self) {
    co_yield engine::WaitForSeconds(1.0f);
    if (self) self->RefreshTimers();
  }
}

void MainScreen::OnDisable() {
  Unlisten(closeButton, engine::Delegate<>::Bind(this, &MainScreen::OnCloseButtonTap));
  Unlisten(getKeyButton, engine::Delegate<>::Bind(this, &MainScreen::OnGetKeyButtonTap));
  Unlisten(keyInfoButton, engine::Delegate<>::Bind(this, &MainScreen::OnKeyInfoButtonTap));
  Unlisten(fridgeInfoButton, engine::Delegate<>::Bind(this, &MainScreen::OnFridgeInfoButtonTap));
  if (events::festival::FestivalService* festival = ServedFestival())
    festival->clock().phaseUpdated.Remove(engine::Delegate<>::Bind(this, &MainScreen::OnPhaseUpdated));
  // Closed under the welcome's later steps (the back key, the event's end):
  // the step goes with it, the welcome not done, so it comes again.
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  // Only the step that is current and visible is hidden; a step of another screen is left alone.
  for (InGameBoardingIDs step :
       {InGameBoardingIDs::caribbeanGoldenKeyAndUnlockedFridge, InGameBoardingIDs::caribbeanTapOnPlay})
    if (WelcomeStepShows(tutorial, step)) tutorial.HideInGameOnBoarding(step);
}

void MainScreen::SetPhases() {
  engine::Log::Info("RVF:: currentPhase  : " + std::to_string(Facts().CurrentPhase()));
  RefreshTimers();
}

void MainScreen::RefreshTimers() {
  // Every second while shown: the countdowns move, and a phase may have
  // opened or ended; what did not change is left as it is.
  const FestivalScreenFacts facts = Facts();
  // One reading of the facts feeds the whole redraw, so the timer, the key button and the cards
  // agree with one another.
  const events::festival::MainScreenView view = FestivalMainScreenModel::View(facts);
  SetText(txtTimer, Localization::GetWithArabicFix(FestivalMainScreenModel::kTimerKey) + " " + view.timer);
  SetShown(getKeyObjs, view.showGetKey);
  // The row is moved once per opening. Without the flag, each refresh would pull it back while the
  // player scrolls.
  if (view.scrollToLastPhase && rvfScrollRect && !scrolledToLastPhase_) {
    rvfScrollRect->set_horizontalNormalizedPosition(FestivalMainScreenModel::kLastPhaseScroll);
    scrolledToLastPhase_ = true;
  }
  // The loop stops at the shorter list, so spare card objects keep their look and spare model
  // cards are not drawn.
  for (size_t i = 0; i < eventPhases.size() && i < view.cards.size(); ++i)
    if (eventPhases[i]) eventPhases[i]->SetUi(view.cards[i]);
}

void MainScreen::ScrollBasedOnEvent() {
  // Unlike the refresh, this neither reads nor sets scrolledToLastPhase_, so each call moves the
  // row: a current phase of 3 does, 2 does not.
  if (Facts().CurrentPhase() > 2 && rvfScrollRect)
    rvfScrollRect->set_horizontalNormalizedPosition(FestivalMainScreenModel::kLastPhaseScroll);
}

void MainScreen::OnGetKeyButtonTap() {
  const ScreenTap tap = FestivalMainScreenModel::GetKeyTapped(Facts());
  // Close has no case in Act. It takes the close button's own path, so the mainMenuClosed
  // listeners are told here as well.
  if (tap.action == ScreenAction::Close) {
    OnCloseButtonTap();
    return;
  }
  Act(tap);
}

void MainScreen::OnCloseButtonTap() {
  // The listeners run last, when the street is already reset and the screen has been told to
  // close. The event may be null.
  Global::cityID = 0;
  CloseWithTap();
  if (engine::Event<>* closed = TheFestival().mainMenuClosed()) closed->Invoke();
}

void MainScreen::OnKeyInfoButtonTap() {
  PlaySound(SoundState::SFX_BUTTON_TAP);
  FestivalScreenHost::OpenKeyInfo();
}

void MainScreen::OnFridgeInfoButtonTap() {
  PlaySound(SoundState::SFX_BUTTON_TAP);
  FestivalScreenHost::OpenFridgeInfo();
}

// --- LevelCard ---

void LevelCard::OnEnable() {
  Listen(levelBtn, engine::Delegate<>::Bind(this, &LevelCard::OnLevelBtnTap));
  Listen(claimBtn, engine::Delegate<>::Bind(this, &LevelCard::ClaimReward));
}

void LevelCard::OnDisable() {
  Unlisten(levelBtn, engine::Delegate<>::Bind(this, &LevelCard::OnLevelBtnTap));
  Unlisten(claimBtn, engine::Delegate<>::Bind(this, &LevelCard::ClaimReward));
}

void LevelCard::SetRewardData(const std::vector<RewardData>& rewards,
                              const std::vector<engine::Ref<RewardCard>>& cards) {
  // All tiles are hidden first, so a level with fewer rewards than the last drawing shows no
  // leftovers.
  for (const engine::Ref<RewardCard>& card : cards)
    if (card) SetShown(engine::Ref<engine::GameObject>(card->gameObject()), false);
  size_t slot = 0;
  for (const RewardData& reward : rewards) {
    while (slot < cards.size() && !cards[slot]) ++slot;
    // Empty references were skipped above, so tiles {A, empty, B} show two rewards in A and B; a
    // third reward finds no tile and is dropped.
    if (slot >= cards.size()) break;
    RewardCard* card = cards[slot++].get();
    // Activated before it is filled, so the OnEnable this triggers has cleared old effects by the
    // time the new reward is drawn.
    card->gameObject()->SetActive(true);
    card->SetReward(static_cast<int>(reward.rewardType), std::to_string(reward.value));
  }
}

void LevelCard::SetUi(const events::festival::LevelCardView& card, const std::vector<engine::SpritePtr>& sprites) {
  // Levels count from 1 in the view and from 0 in levelId: level 1 is id 0, and it is the id that
  // the tap handlers pass to the map.
  levelId = card.levelNo - 1;
  SetText(txtLevelNo, std::to_string(card.levelNo));
  SetShown(blueReward, !card.blue.empty());
  SetShown(goldenReward, !card.golden.empty());
  SetRewardData(card.blue, blueRewardCards);
  SetRewardData(card.golden, goldenRewardCards);
  SetShown(goldenKeyLockBtn, card.goldenLock);
  if (claimBtn) SetShown(engine::Ref<engine::GameObject>(claimBtn->gameObject()), card.claimButton);
  SetShown(claimedObj, card.claimed);
  SetShown(completedTickMark, card.completedTick);
  SetShown(levelGlowObj, card.glow);
  // Every redraw takes the truck off every card it draws; PlaceTruck then puts it on one, so it
  // must run after the cards are drawn.
  SetTruckIcon(false);
  // The model's sprite value is an index into the map's sprite list. An index past the end, or an
  // empty entry, leaves the icon as it was.
  const size_t sprite = static_cast<size_t>(card.sprite);
  if (levelBtnIcon && sprite < sprites.size() && sprites[sprite]) levelBtnIcon->set_sprite(sprites[sprite]);
}

void LevelCard::SetTruckIcon(bool shown) { SetShown(truckIcon, shown); }

namespace {

LevelSelectionScreen* MapOf(const engine::Component* card) {
  // Climbs from the card itself towards the root and takes the nearest map. A card that is under
  // no map gets null, and its taps do nothing.
  for (engine::Transform* t = card->transform(); t; t = t->parent())
    if (auto* map = t->gameObject()->GetComponent<LevelSelectionScreen>()) return map;
  return nullptr;
}

}  // namespace

void LevelCard::OnLevelBtnTap() {
  if (LevelSelectionScreen* map = MapOf(this)) map->OnLevelBtnTap(levelId);
}

void LevelCard::ClaimReward() {
  if (LevelSelectionScreen* map = MapOf(this)) map->ClaimLevel(levelId);
}

// --- LevelSelectionScreen ---

void LevelSelectionScreen::OnEnable() {
  Listen(closeButton, engine::Delegate<>::Bind(this, &LevelSelectionScreen::OnCloseBtnTapped));
  // This button and the two below are held as game objects, because the redraw shows and hides
  // them whole; the Button is looked up on the object and may be absent.
  if (quickPlayBtn)
    if (auto* b = quickPlayBtn->GetComponent<engine::ui::Button>())
      Listen(engine::Ref<engine::ui::Button>(b),
             engine::Delegate<>::Bind(this, &LevelSelectionScreen::OnPlayBtnTapped));
  if (claimAllBtn)
    if (auto* b = claimAllBtn->GetComponent<engine::ui::Button>())
      Listen(engine::Ref<engine::ui::Button>(b), engine::Delegate<>::Bind(this, &LevelSelectionScreen::ClaimAllReward));
  if (getKeyBtn)
    if (auto* b = getKeyBtn->GetComponent<engine::ui::Button>())
      Listen(engine::Ref<engine::ui::Button>(b), engine::Delegate<>::Bind(this, &LevelSelectionScreen::OnGetKeyTapped));
  // Collecting a claim popup raises rewardUpdated, which is how the map redraws once the player
  // has seen the reward.
  Views().rewardUpdated.Add(engine::Delegate<>::Bind(this, &LevelSelectionScreen::InitLevelData));
  // The back key takes the same path as the close button, with its tap sound.
  Views().onBackPressed.Add(engine::Delegate<>::Bind(this, &LevelSelectionScreen::OnCloseBtnTapped));
  InitLevelData();
  CheckForPopUp();
}

void LevelSelectionScreen::CheckForPopUp() {
  if (!TheFestival().IsRVFEnabled()) {
    engine::Log::Error("RVF: Feature is disabled");
    return;
  }
  const int phase = TheFestival().CurrentSeletedPhase();
  const events::festival::RvfGameData game = events::festival::FestivalProgress::GameData();
  // Both flags are written whether true or false, so one left from an earlier visit or another
  // phase is cleared.
  PopUpManager::SetEnabledForUser(PopupItemList::RVFRewards, game.hasUnclaimedBlueRewards(phase));
  PopUpManager::SetEnabledForUser(PopupItemList::RVFEventCompleted,
                                  game.IsPhaseCompleted(phase) && !game.IsPhaseCompletedShown(phase));
  // The queue is told to read only after both flags are set, so it sees this phase's values.
  if (PopUpManager* queue = PopUpManager::Instance()) queue->ReadDetailsForcefully();
}

void LevelSelectionScreen::OnDisable() {
  Unlisten(closeButton, engine::Delegate<>::Bind(this, &LevelSelectionScreen::OnCloseBtnTapped));
  Views().rewardUpdated.Remove(engine::Delegate<>::Bind(this, &LevelSelectionScreen::InitLevelData));
  Views().onBackPressed.Remove(engine::Delegate<>::Bind(this, &LevelSelectionScreen::OnCloseBtnTapped));
}

void LevelSelectionScreen::InitLevelData() {
  // This runs on enabling, on rewardUpdated and right after a claim, and takes everything from the
  // present progress, so it can be called again at any time while the map shows.
  const FestivalScreenFacts facts = Facts();
  const int phase = TheFestival().CurrentSeletedPhase();
  const events::festival::LevelMapView view =
      FestivalLevelMapModel::View(facts, FestivalScreenHost::RewardTable(), phase);
  std::string title = Localization::GetWithArabicFix("RVF_MainMenu_Phase");
  if (const size_t at = title.find("[N]"); at != std::string::npos) title.replace(at, 3, std::to_string(phase + 1));
  SetText(txtPhase, title);
  SetShown(claimAllBtn, view.claimAll);
  SetShown(getKeyBtn, view.getKey);
  SetShown(quickPlayBtn, view.quickPlay);
  SetText(quickPlayLevelText, view.quickPlayText);
  SetText(levelCounter, view.levelCounter);
  if (goldenFridgeFilled) goldenFridgeFilled->set_fillAmount(static_cast<float>(view.fridgeTarget));
  for (size_t i = 0; i < levelCards.size() && i < view.cards.size(); ++i)
    if (levelCards[i]) levelCards[i]->SetUi(view.cards[i], levelBtnSprites);
  // Each redraw snaps the row again, so a claim can move it too; a negative card index leaves it
  // where it is.
  SnapScrollToCard(view.snapCard);
  PlaceTruck(view.truck);
}

void LevelSelectionScreen::SnapScrollToCard(int card) {
  // An index outside the list or an empty card reference is ignored rather than clamped to the
  // nearest card.
  if (!levelScrollRect || card < 0 || card >= static_cast<int>(levelCards.size()) || !levelCards[card]) return;
  engine::ui::RectTransform* item = engine::ui::RectTransform::Of(levelCards[card]->gameObject());
  engine::ui::RectTransform* view = levelScrollRect->viewRect();
  engine::ui::RectTransform* content = levelScrollRect->content.get();
  if (!item || !view || !content) return;
  // The row's place that brings the card's middle to the view's middle,
  // held at the row's ends: measured along the row, so it holds for any
  // pivots the template gives the row and its cards.
  const float range = content->rect().width - view->rect().width;
  // A row no wider than its view has nowhere to scroll, and the division below would be by zero or
  // a negative number.
  if (range <= 0) return;
  // Gives the card's left edge measured from the row's left edge. With x 900, card pivot 0.5 and
  // width 200, and a row pivot of 0, it is 900 - 100 + 0 = 800, and the middle is 900.
  const float left = item->transform()->localPosition().x - item->pivot().x * item->rect().width +
                     content->pivot().x * content->rect().width;
  const float middle = left + item->rect().width / 2;
  // Continuing those numbers with a row of 2000 and a view of 1000, the position is (900 - 500) /
  // 1000 = 0.4. A card whose middle is at 100 would give -0.4 and is held at 0.
  levelScrollRect->set_horizontalNormalizedPosition(std::clamp((middle - view->rect().width / 2) / range, 0.0f, 1.0f));
}

void LevelSelectionScreen::PlaceTruck(const events::festival::TruckPlacement& truck) {
  using Move = events::festival::TruckPlacement::Move;
  // The card redraw has already cleared the icons, so no move means that no card shows the truck.
  if (truck.move == Move::None) return;
  // A teleport shows the truck at its destination at once; any other move shows it on the card it
  // starts from.
  const int at = truck.move == Move::Teleport ? truck.to : truck.from;
  if (at >= 0 && at < static_cast<int>(levelCards.size()) && levelCards[at]) levelCards[at]->SetTruckIcon(true);
  if (truck.move == Move::Teleport) {
    // The truck has caught up with the next level: its place is saved.
    events::festival::RvfGameData game = events::festival::FestivalProgress::GameData();
    // The progress is changed in a local object, so the truck's new place counts only once
    // SetGameData has written it back.
    game.SetTruckLastLevel(TheFestival().CurrentSeletedPhase(), truck.to);
    events::festival::FestivalProgress::SetGameData(game);
  }
}

void LevelSelectionScreen::OnPlayBtnTapped() {
  const ScreenTap tap = FestivalLevelMapModel::QuickPlayTapped(Facts(), TheFestival().CurrentSeletedPhase());
  // The objective popup is opened here because Act has no case for it; tap.value is passed on as
  // the level number.
  if (tap.action == ScreenAction::OpenLevelObjective) {
    PlaySound(SoundState::SFX_BUTTON_TAP);
    FestivalScreenHost::OpenLevelObjective(TheFestival().CurrentSeletedPhase(), tap.value);
    return;
  }
  Act(tap);
}

void LevelSelectionScreen::OnLevelBtnTap(int level) {
  // The tapped level counts from 0, while the level to open is taken from the answer's value and
  // not from the argument.
  const ScreenTap tap = FestivalLevelMapModel::LevelTapped(Facts(), TheFestival().CurrentSeletedPhase(), level);
  if (tap.action == ScreenAction::OpenLevelObjective) {
    PlaySound(SoundState::SFX_BUTTON_TAP);
    FestivalScreenHost::OpenLevelObjective(TheFestival().CurrentSeletedPhase(), tap.value);
    return;
  }
  Act(tap);
}

void LevelSelectionScreen::ClaimLevel(int level) {
  const int phase = TheFestival().CurrentSeletedPhase();
  // The model calls the lambda with what the claim paid. Level and phase are captured by value, so
  // the report names the level tapped whatever is selected by then.
  const ScreenTap tap = FestivalLevelMapModel::ClaimLevel(Facts(), FestivalScreenHost::RewardTable(), phase, level,
                                                          [level, phase](const events::festival::RewardClaim& claim) {
                                                            ShowClaimed(claim, [] { Views().rewardUpdated.Invoke(); });
                                                            // Analytics counts from 1, so level 0 of phase 0 is
                                                            // reported as level 1 of phase 1.
                                                            ReportClaimPopup(claim, level + 1, phase + 1);
                                                          });
  // Both answers end in a redraw at once, without waiting for the popup's collect, so the card's
  // claim button follows the new progress. Other answers, such as a refusal, go to Act.
  if (tap.action == ScreenAction::OpenRewardScreen || tap.action == ScreenAction::None) {
    PlaySound(SoundState::SFX_BUTTON_TAP);
    InitLevelData();
    return;
  }
  Act(tap);
}

void LevelSelectionScreen::ClaimAllReward() {
  const ScreenTap tap = FestivalLevelMapModel::ClaimAll(
      Facts(), FestivalScreenHost::RewardTable(), TheFestival().CurrentSeletedPhase(),
      [](const events::festival::RewardClaim& claim) { ShowClaimed(claim, [] { Views().rewardUpdated.Invoke(); }); });
  if (tap.action == ScreenAction::OpenRewardScreen || tap.action == ScreenAction::None) {
    PlaySound(SoundState::SFX_BUTTON_TAP);
    InitLevelData();
    return;
  }
  Act(tap);
}

void LevelSelectionScreen::OnGetKeyTapped() { Act(FestivalLevelMapModel::GetKeyTapped(Facts())); }

void LevelSelectionScreen::OnCloseBtnTapped() {
  PlaySound(SoundState::SFX_BUTTON_TAP);
  BackToCityMap();
}

void LevelSelectionScreen::GoToEndLevelMap(int e) { SnapScrollToCard(FestivalLevelMapModel::EndOfMapCard(e)); }

// --- FestivalLevelMapHost ---

void FestivalLevelMapHost::OnEnable() {
  // The host listens to the menu's states for as long as it is enabled and creates the map only
  // when it is first needed.
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &FestivalLevelMapHost::OnStateChanged));
}

void FestivalLevelMapHost::OnDisable() {
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &FestivalLevelMapHost::OnStateChanged));
}

void FestivalLevelMapHost::OnStateChanged(StateID state) {
  // The state alone is not enough, as it serves other streets too. Global::cityID must therefore
  // hold the festival street before the state changes.
  const bool festival = state == StateID::LevelSelectionState && Global::cityID == contracts::kFestivalStreet;
  if (festival && !levelMap) {
    // Made on the first entry and kept for later ones. If it cannot be made, levelMap stays empty
    // and the next entry tries again.
    levelMap = engine::Instantiate(kTemplate);
    if (!levelMap) engine::Log::Error("[Festival] no template \"" + std::string(kTemplate) + "\" for the level map");
  }
  if (!levelMap) return;
  // Shown again on each entry, so it redraws from the progress as it is now.
  if (festival && levelMap->activeSelf()) levelMap->SetActive(false);
  // Any other state, or the same state for another street, hides the map.
  levelMap->SetActive(festival);
}

// --- RewardScreen ---

void RewardScreen::OnEnable() {
  // The screen object is reused, so a close that ran in an earlier showing must not block this
  // one.
  isClosing = false;
  filled_ = false;
  Listen(collectButton, engine::Delegate<>::Bind(this, &RewardScreen::OnCollectButtonTap));
  Listen(closeButton, engine::Delegate<>::Bind(this, &RewardScreen::OnCloseButtonTap));
  StartCoroutine(FillRoutine(engine::Ref<RewardScreen>(this)));
}

engine::Routine RewardScreen::FillRoutine(engine::Ref<RewardScreen> self) {
  // A frame later: the opener has handed its collect action (and maybe the rewards).
  co_yield nullptr;
  // An opener that has called SetRewardData by now has set filled_, and its rewards stand.
  // Otherwise the fridge rewards are shown, with the view's onClose as the collect action.
  if (self && !self->filled_)
    self->SetRewardData(FestivalScreenHost::RewardTable().goldenFridgeRewards, std::move(self->onClose));
}

void RewardScreen::OnDisable() {
  // The callback belongs to one showing; dropping it also frees whatever the opener captured in
  // it.
  onCollectCallBack = nullptr;
  DisableRewards();
  Unlisten(collectButton, engine::Delegate<>::Bind(this, &RewardScreen::OnCollectButtonTap));
  Unlisten(closeButton, engine::Delegate<>::Bind(this, &RewardScreen::OnCloseButtonTap));
}

void RewardScreen::SetRewardData(const std::vector<RewardData>& rewards, std::function<void()> onCollect) {
  // The festival's fridge claim: a pass holder's, once, after the event.
  contracts::Festival& festival = TheFestival();
  // Filling the screen is what makes the claim. The collect button later only runs the callback
  // and refreshes the HUD.
  events::festival::FestivalClaims::ClaimGoldenFridge(FestivalScreenHost::RewardTable(),
                                                      festival.IsGoldenKeyPurchased(), festival.IsEventEnded());
  filled_ = true;
  onCollectCallBack = std::move(onCollect);
  availableRewards = rewards;
  isRewardClaimed = false;
  // The cards of an earlier filling go back to the pool before new ones are taken.
  DisableRewards();
  for (const RewardData& reward : rewards) {
    RewardCard* card = GetUnUsedRewardcard();
    if (!card) break;
    // Being active is what marks a pooled card as taken. Left inactive, the same card would be
    // handed out again for the next reward.
    card->gameObject()->SetActive(true);
    card->SetReward(static_cast<int>(reward.rewardType), std::to_string(reward.value));
    lstRewardCards.emplace_back(card);
  }
}

RewardCard* UnusedRewardCard(std::vector<engine::Ref<RewardCard>>& pool, RewardCard* cardTemplate,
                             engine::Transform* holder) {
  // Idle cards are used before a new one is made: with three pooled and two active, the third is
  // returned, and only a further request clones the template.
  for (const engine::Ref<RewardCard>& card : pool)
    if (card && !card->gameObject()->activeSelf()) return card.get();
  if (!cardTemplate || !holder) return nullptr;
  RewardCard* made = engine::Instantiate(cardTemplate, holder);
  if (!made) return nullptr;
  // A new card starts inactive like any idle one, so the caller's activation takes it in the same
  // way.
  made->gameObject()->SetActive(false);
  pool.emplace_back(made);
  return made;
}

void HideRewardCards(std::vector<engine::Ref<RewardCard>>& shown) {
  for (const engine::Ref<RewardCard>& card : shown)
    if (card) card->gameObject()->SetActive(false);
  // Only the list of shown cards is emptied; the cards themselves stay in the pool for the next
  // filling.
  shown.clear();
}

RewardCard* RewardScreen::GetUnUsedRewardcard() {
  return UnusedRewardCard(availableRewardCards, rewardCardTemplate.get(), holder.get());
}

void RewardScreen::DisableRewards() { HideRewardCards(lstRewardCards); }

void RewardScreen::OnCollectButtonTap() {
  // Stops a second tap on collect, while isClosing in OnClose stops a close tap that follows it
  // during the wait.
  if (isRewardClaimed) return;
  isRewardClaimed = true;
  OnClose();
}

void RewardScreen::OnCloseButtonTap() { OnClose(); }

void RewardScreen::OnClose() {
  if (isClosing) return;
  isClosing = true;
  // The effects start while the cards are still visible; CloseRoutine gives them time before it
  // hides them.
  RewardCard::TryShowingRewardEffect();
  PlaySound(SoundState::SFX_BUTTON_TAP);
  // Runs a copy, so the function stays alive even if what it does disables this screen and clears
  // the member.
  if (std::function<void()> collect = onCollectCallBack) collect();
  if (MainMenuState* menu = MainMenuState::instance()) {
    // The hold is lifted before the update, so that the counters are free to change when it comes.
    menu->dontUpdateHUD = false;
    menu->UpdateTreasury();
  }
  StartCoroutine(CloseRoutine(engine::Ref<RewardScreen>(this)));
}

engine::Routine RewardScreen::CloseRoutine(engine::Ref<RewardScreen> self) {
  // The effects play a moment before the screen goes.
  co_yield engine::WaitForSeconds(1.4f);
  // The screen may have been destroyed during the wait, so the Ref is tested before it is used.
  if (!self) co_return;
  self->DisableRewards();
  self->Hide();
}

// --- RvfRewardScreen ---

namespace {

bool OnTheLevelMap() {
  MenuSystem* host = MenuSystem::instance();
  return host && host->CurrentStateID() == StateID::LevelSelectionState;
}

// The claim held the HUD's old balances until the popup is collected: the
// counters now follow the wallet again and show it as it is.
void ReleaseHud() {
  contracts::MainMenu& menu = contracts::Get<contracts::MainMenu>();
  menu.set_dontUpdateHUD(false);
  menu.UpdateTreasury();
}

}  // namespace

void RvfRewardScreen::OnEnable() {
  // This flag also tells OnDisable whether a close has already released the HUD.
  isClosing = false;
  Listen(collectButton, engine::Delegate<>::Bind(this, &RvfRewardScreen::OnCollectButtonTap));
  Listen(closeButton, engine::Delegate<>::Bind(this, &RvfRewardScreen::OnCloseButtonTap));
  // The menu HUD sits under the popup's dimmer on the level map.
  raisedHud_ = OnTheLevelMap();
  // raisedHud_ remembers what this opening did, so OnDisable lowers the HUD only if it was raised
  // here, even if the menu state has changed since.
  if (raisedHud_) RaiseFestivalHud(true);
}

void RvfRewardScreen::OnDisable() {
  onCollectCallBack = nullptr;
  // Hidden without a collect (its scene going): the HUD is not left holding.
  if (!isClosing) ReleaseHud();
  Unlisten(collectButton, engine::Delegate<>::Bind(this, &RvfRewardScreen::OnCollectButtonTap));
  Unlisten(closeButton, engine::Delegate<>::Bind(this, &RvfRewardScreen::OnCloseButtonTap));
  if (raisedHud_) RaiseFestivalHud(false);
  raisedHud_ = false;
}

void RvfRewardScreen::SetRewardData(const std::vector<contracts::RewardData>& rewards,
                                    std::function<void()> onCollect) {
  // Stored at once rather than with the delayed filling, so a tap in the frame before the cards
  // appear still runs the opener's action.
  onCollectCallBack = std::move(onCollect);
  // Shown first by its opener; a view not shown fills at once.
  if (IsOpen())
    StartCoroutine(FillRoutine(engine::Ref<RvfRewardScreen>(this), rewards));
  else
    Fill(rewards);
}

// The rewards are taken by value because the routine resumes a frame later, when the caller's
// vector may be gone.
engine::Routine RvfRewardScreen::FillRoutine(engine::Ref<RvfRewardScreen> self,
                                             std::vector<contracts::RewardData> rewards) {
  co_yield nullptr;
  if (self) self->Fill(rewards);
}

void RvfRewardScreen::Fill(const std::vector<contracts::RewardData>& rewards) {
  HideCards();
  size_t next = 0;
  for (const contracts::RewardData& reward : rewards) {
    while (next < lstRewardCards.size() && !lstRewardCards[next]) ++next;
    // This popup has a fixed set of cards and makes no new ones, so rewards beyond them are not
    // shown.
    if (next >= lstRewardCards.size()) break;
    RewardCard* card = lstRewardCards[next++].get();
    card->gameObject()->SetActive(true);
    card->SetReward(static_cast<int>(reward.rewardType), std::to_string(reward.value));
  }
}

void RvfRewardScreen::HideCards() {
  for (const engine::Ref<RewardCard>& card : lstRewardCards)
    if (card) SetShown(engine::Ref<engine::GameObject>(card->gameObject()), false);
}

void RvfRewardScreen::OnClose() {
  if (isClosing) return;
  isClosing = true;
  RewardCard::TryShowingRewardEffect();
  PlaySound(SoundState::SFX_BUTTON_TAP);
  // The member is emptied before the callback runs, so nothing the callback sets off can run it a
  // second time.
  if (std::function<void()> collect = std::exchange(onCollectCallBack, nullptr)) collect();
  // Released after the collect action, so the counters show the balances as that action left them.
  ReleaseHud();
  StartCoroutine(CloseRoutine(engine::Ref<RvfRewardScreen>(this)));
}

engine::Routine RvfRewardScreen::CloseRoutine(engine::Ref<RvfRewardScreen> self) {
  // The effects play a moment before the popup goes.
  co_yield engine::WaitForSeconds(1.4f);
  if (!self) co_return;
  // The cards are hidden along with the popup, so the next opening does not flash the old rewards
  // during the frame before it is filled.
  self->HideCards();
  self->Hide();
}

}  // namespace Corvane::Tarvello::RuvaneFestival::Ui

// --- FestivalScreenHost ---

namespace Corvane::Tarvello::RuvaneFestival::Ui {

namespace {

events::festival::FestivalService* Service() {
  // Null when the contract is served by something other than FestivalService; the openers below
  // then skip the selection but still open their screen.
  return dynamic_cast<events::festival::FestivalService*>(&TheFestival());
}

}  // namespace

void FestivalScreenHost::OpenLevelMap(int phase) {
  // The phase is selected, at its level 1, before the map opens, because the map reads the
  // selected phase when it is enabled.
  if (events::festival::FestivalService* service = Service()) service->SelectLevel(phase, 1);
  // As a street tapped on the city map: the menu scene that opens the
  // street's level selection takes the street from the saved choice.
  Global::cityID = contracts::kFestivalStreet;
  // Both street values are set before the street is opened; FestivalLevelMapHost shows its map
  // only while cityID is the festival street.
  Global::set_TempCityID(contracts::kFestivalStreet);
  // The truck's art is read first (fetched when not on the device yet).
  if (CitySelectionState* city = CitySelectionState::instance())
    city->OpenStreetOnceItsArtIsIn(contracts::kFestivalStreet);
}

void FestivalScreenHost::OpenLevelObjective(int phase, int levelNumber) {
  // The popup is opened without arguments, so the phase and level must be selected first.
  if (events::festival::FestivalService* service = Service()) service->SelectLevel(phase, levelNumber);
  Views().OpenLevelObjectivePopup();
}

void FestivalScreenHost::OpenKeyInfo() { Views().OpenKeyInfoPopup(); }

void FestivalScreenHost::OpenFridgeInfo() { Views().OpenGoldenFridgeInfoPopup(); }

namespace {

std::optional<events::festival::RvfPhaseRewardData>& KeptTable() {
  // Holds a table put in place by SetRewardTable; while it is empty, the festival's own table is
  // used.
  static std::optional<events::festival::RvfPhaseRewardData> table;
  return table;
}

}  // namespace

const events::festival::RvfPhaseRewardData& FestivalScreenHost::RewardTable() {
  // The festival's one reader of the table (empty, logged, while it cannot be used).
  const std::optional<events::festival::RvfPhaseRewardData>& kept = KeptTable();
  // The result is a reference, and one into the kept table does not outlast the next
  // SetRewardTable, so callers should use it at once rather than store it.
  return kept ? *kept : events::festival::FestivalRewardData::Table();
}

void FestivalScreenHost::SetRewardTable(std::optional<events::festival::RvfPhaseRewardData> table) {
  // Passing nullopt removes the replacement, and the festival's own table is read again.
  KeptTable() = std::move(table);
}

}  // namespace Corvane::Tarvello::RuvaneFestival::Ui
