/*
 * Makes, shows and closes the festival's views, each held in a numbered slot. Opening goes through
 * Make, which builds a view from its template the first time and keeps it hidden in its slot, and
 * then through Show; data and callbacks are mostly handed over once the view is up. The back key
 * walks the same slots in a separate front-to-back order. At the end, the manager is registered
 * once for the run, and the hooks that the level and lives popups call are tied to the festival
 * service, which is looked up again at every call because it may be absent.
 */
#include "events/festival/ui/RvfUiManager.h"

#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "app/connectivity/NoInternetPopUp.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/MainMenu.h"
#include "contracts/Offers.h"
#include "contracts/Store.h"
#include "contracts/Tutorial.h"
#include "core/registry/VessikDependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "events/festival/FestivalAnalytics.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/FestivalService.h"
#include "events/festival/ui/BoosterPurchaseView.h"
#include "events/festival/ui/FestivalBoosterTab.h"
#include "events/festival/ui/LevelPopups.h"
#include "events/festival/ui/LivesViews.h"
#include "events/kit/EventPopups.h"
#include "state/global/Global.h"

namespace Corvane::Tarvello::RuvaneFestival::Ui {

namespace {

using S = FestivalViewSlot;

// Each row repeats its own slot only so that the order can be checked at compile time. The views
// point at string literals, so they stay valid for the whole run.
struct SlotRow {
  S slot;
  std::string_view name;
  std::string_view templatePath;
};

// In the slots' order.
constexpr SlotRow kSlots[kFestivalViewSlots] = {
    {S::mainScreen, "mainScreen", "Prefabs/RuvaneFestival/RuvaneFestival_MainMenu"},
    {S::keyInfoScreen, "keyInfoScreen", "Prefabs/RuvaneFestival/RVFGoldenKeyInfoPopUp_1"},
    {S::goldenFridgeInfoScreen, "goldenFridgeInfoScreen", "Prefabs/RuvaneFestival/RVFGoldenKeyInfoPopUp_2"},
    {S::levelObjective, "levelObjective", "Prefabs/RuvaneFestival/ObjectivePopup"},
    {S::boosterPurchase, "boosterPurchase", "Prefabs/RuvaneFestival/BoosterPurchasePopup"},
    {S::levelResult, "levelResult", "Prefabs/RuvaneFestival/RVFResultScreen"},
    {S::levelExit, "levelExit", "Prefabs/RuvaneFestival/RVF_ExitPopUP"},
    {S::eventEnded, "eventEnded", "Prefabs/RuvaneFestival/RuvaneFestivalEndPopUp"},
    {S::announcement, "announcement", "Prefabs/RuvaneFestival/RuvaneFestival_PopUp"},
    {S::goldenKeyPurchase, "goldenKeyPurchase", "Prefabs/RuvaneFestival/RuvaneFestival_GoldenKey"},
    {S::outOfEnergy, "outOfEnergy", "Prefabs/RuvaneFestival/RVF_OutOfEnergyPopUP"},
    {S::eventComplete, "eventComplete", "Prefabs/RuvaneFestival/RuvaneFestivalComplete"},
    {S::eventOver, "eventOver", "Prefabs/RuvaneFestival/RuvaneFestivalOverPopUp"},
    {S::restartLevel, "restartLevel", "Prefabs/RuvaneFestival/RVF_ReplayPopUP"},
    {S::rewardScreen, "rewardScreen", "Prefabs/RuvaneFestival/RVFRewardScreen"},
    {S::rvfRewardScreen, "rvfRewardScreen", "Prefabs/RuvaneFestival/RuvaneFestivalRewardEarned"},
    {S::rvfUnclaimedRewardScreen, "rvfUnclaimedRewardScreen", "Prefabs/RuvaneFestival/RVF_UnclaimedReward"},
    {S::noInternetPopUp, "noInternetPopUp", "Prefabs/RuvaneFestival/NoInternetPopup"},
};

constexpr size_t Index(S slot) { return static_cast<size_t>(slot); }

// The rows stand in the enum's order, so a slot's row is at its number.
constexpr bool RowsInOrder() {
  for (size_t i = 0; i < kFestivalViewSlots; ++i)
    if (Index(kSlots[i].slot) != i) return false;
  return true;
}
// TemplateOf and NameOf index the table by the slot's number without searching, so a misplaced row
// would open the wrong template. It stops the build instead. A forgotten last row is caught too:
// it would be filled with slot 0 while standing at index 17.
static_assert(RowsInOrder());

void PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

// Without a menu system the store counts as not shown, and the back key goes on to the festival's
// views.
bool StoreScreenIsCurrent() {
  MenuSystem* host = MenuSystem::instance();
  return host != nullptr && host->currentStateID == StateID::StoreMenuState;
}

}  // namespace

std::string_view TemplateOf(FestivalViewSlot slot) { return kSlots[Index(slot)].templatePath; }
std::string_view NameOf(FestivalViewSlot slot) { return kSlots[Index(slot)].name; }

// Looks without making anything: null means that the slot holds no view at present, so callers
// must test it.
FestivalView* RvfUiManager::View(FestivalViewSlot slot) const { return slots_[Index(slot)].get(); }

bool RvfUiManager::IsOpen(FestivalViewSlot slot) const {
  const FestivalView* view = View(slot);
  return view != nullptr && view->IsOpen();
}

// Gives the slot's view, building it only if the slot is empty. The result is not shown yet, which
// lets a caller set things up before Show. On failure the slot stays empty, so the next call tries
// the template again.
FestivalView* RvfUiManager::Make(FestivalViewSlot slot) {
  engine::Ref<FestivalView>& held = slots_[Index(slot)];
  if (!held.get()) {
    const std::string path(TemplateOf(slot));
    engine::GameObject* go = engine::Instantiate(path);
    if (!go) {
      engine::Log::Error("[Festival] no view template \"" + path + "\"; " + std::string(NameOf(slot)) + " cannot open");
      return nullptr;
    }
    FestivalView* view = go->GetComponent<FestivalView>();
    if (!view) {
      engine::Log::Error("[Festival] the view template \"" + path + "\" has no festival view on its root");
      // The instance already exists at this point; without this it would stay in the scene with no
      // slot holding it.
      engine::Destroy(go);
      return nullptr;
    }
    // Hidden until shown, whatever the template's root was: its "when
    // shown" runs only when the view is shown.
    go->SetActive(false);
    held = view;
  }
  return held.get();
}

// Null when the view could not be made, with the reason already logged by Make. The view's
// OnEnable has run by the time this returns, so what a caller sets afterwards cannot be read
// there.
FestivalView* RvfUiManager::Open(FestivalViewSlot slot) {
  FestivalView* view = Make(slot);
  if (view) view->Show();
  return view;
}

// --- Opening the views ---

namespace {

// The festival's own reports, while the festival serves the run.
events::festival::FestivalAnalytics* Reports() {
  // Null while no festival is served, so every caller tests it and the views still open without
  // reports.
  events::festival::FestivalService* festival = ServedFestival();
  return festival ? &festival->Analytics() : nullptr;
}

int CompletedPhases(const events::festival::RvfGameData& game) {
  int completed = 0;
  for (const events::festival::RvfPhaseData& phase : game.allPhaseData)
    if (phase.IsPhaseCompleted()) ++completed;
  return completed;
}

}  // namespace

// A view that fails to open starts no tour and sends no report. While the general onboarding is
// playing, the festival's own tour is left alone, and only the opening is reported.
void RvfUiManager::OpenMainScreen() {
  if (!Open(S::mainScreen)) return;
  events::festival::FestivalAnalytics* reports = Reports();
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  if (!tutorial.onBoardingPlaying()) {
    // The saved record goes first: a tour finished there sets the global flag to match, so it is
    // not played again. Only when neither says it is done does the tour start, with its start
    // reported before the popup's opening.
    if (events::festival::FestivalProgress::UserData().CompletedRVFEventOnboarding) {
      Global::set_CaribbeanWelcomeRuvaneOnboardingDone(true);
    } else if (!Global::CaribbeanWelcomeRuvaneOnboardingDone()) {
      tutorial.DisplayInGameOnBoarding(InGameBoardingIDs::caribbeanWelcomeRuvane);
      if (reports) reports->TrackFtueStart(contracts::AnalyticsEventName::rvf_ftue_main);
    }
  }
  if (reports) reports->TrackPopupOpened(events::festival::PopupType::rvf_unlocked);
}

void RvfUiManager::OpenNoInternetPopup(std::function<void()> onClose) {
  // The slot filled, the callback set (replacing an earlier one), then shown.
  FestivalView* view = Make(S::noInternetPopUp);
  if (!view) return;
  if (NoInternetPopUp* popup = view->GetComponent<NoInternetPopUp>()) {
    popup->Init(std::move(onClose));
  } else {
    // A template whose root lacks the NoInternetPopUp component still gets the callback, through
    // the view's own closing. The callback is moved, so exactly one of the two branches may take
    // it.
    view->onClose = std::move(onClose);
  }
  view->Show();
}

void RvfUiManager::OpenKeyInfoPopup() { Open(S::keyInfoScreen); }
void RvfUiManager::OpenGoldenFridgeInfoPopup() { Open(S::goldenFridgeInfoScreen); }
void RvfUiManager::OpenLevelObjectivePopup() { Open(S::levelObjective); }

void RvfUiManager::OpenBoosterPurchasePopup(contracts::BoosterType boosterType) {
  if (BoosterPurchase* view = OpenAs<BoosterPurchase>(S::boosterPurchase)) view->SetBoosterPurchaseType(boosterType);
}

// The coins arrive after the result view has been shown, so its OnEnable cannot count on them;
// SetData fills in what depends on the amount.
void RvfUiManager::OpenResultScreenPopup(int coinsCollected) {
  if (LevelResult* result = OpenAs<LevelResult>(S::levelResult)) result->SetData(coinsCollected);
}

void RvfUiManager::OpenLevelExitScreenPopup(bool fromETBooster) {
  if (LevelExit* exit = OpenAs<LevelExit>(S::levelExit)) exit->SetLevelExitData(fromETBooster);
}

// The callback travels with the view: if the view cannot be made, this returns without calling it.
void RvfUiManager::OpenEventEndScreenPopup(std::function<void()> onClose) {
  FestivalView* view = Open(S::eventEnded);
  if (!view) return;
  view->onClose = std::move(onClose);
  events::festival::FestivalService* festival = ServedFestival();
  // The popup is already up here, so without a served festival the player still sees it and only
  // the two reports are left out.
  if (!festival) return;
  // The event's levels completed, all phases together, and its phases completed.
  const events::festival::RvfGameData game = events::festival::FestivalProgress::GameData();
  // With 5 levels done in a finished phase and 2 in an unfinished one, the popup report carries 7
  // levels and 1 phase; the event's end report takes the 7 and the player type.
  const int milestones = game.GetAllPhaseCompletedLevels();
  festival->Analytics().TrackEventEnd(milestones, festival->PlayerTypeForAnalytics());
  festival->Analytics().TrackPopupOpened(events::festival::PopupType::rvf_completed, milestones, CompletedPhases(game));
}

void RvfUiManager::OpenAnnouncementScreenPopup() {
  if (!Open(S::announcement)) return;
  if (events::festival::FestivalAnalytics* reports = Reports())
    reports->TrackPopupOpened(events::festival::PopupType::rvf_unlock_condition);
}
void RvfUiManager::OpenGoldenKeyPurchaseScreenPopup() { Open(S::goldenKeyPurchase); }
void RvfUiManager::OpenOutOfEnergyScreen() { Open(S::outOfEnergy); }

void RvfUiManager::OpenEventCompletedScreen(std::function<void()> onClose) {
  if (FestivalView* view = Open(S::eventComplete)) view->onClose = std::move(onClose);
}

void RvfUiManager::OpenEventOverScreen(int phaseId, std::function<void()> onClose) {
  // The phase-over view titles itself by this phase when it is shown.
  eventOverPhase_ = phaseId;
  // A view made earlier gets the new callback before it is shown, so a close during Show cannot
  // run the one from the previous opening. This is a copy, because the assignment after Open,
  // which also serves a view made just then, still needs the function.
  if (FestivalView* made = View(S::eventOver)) made->onClose = onClose;
  if (FestivalView* view = Open(S::eventOver)) {
    view->onClose = std::move(onClose);
    // The queue's entry is switched off only once the view has really opened; after a failure it
    // keeps its state.
    PopUpManager::SetEnabledForUser(PopupItemList::RVFPhaseOver, false);
  }
}

void RvfUiManager::OpenRestartLevelScreenPopup() { Open(S::restartLevel); }

// The collect callback is stored as the view's closing callback, so it runs through the close and
// takes no reward list.
void RvfUiManager::OpenGoldenFridgeRewardScreen(std::function<void()> onCollect) {
  FestivalView* view = Open(S::rewardScreen);
  if (!view) return;
  view->onClose = std::move(onCollect);
  if (events::festival::FestivalAnalytics* reports = Reports()) {
    const events::festival::RvfGameData game = events::festival::FestivalProgress::GameData();
    reports->TrackPopupOpened(events::festival::PopupType::claim_golden_fridge, game.GetAllPhaseCompletedLevels(),
                              CompletedPhases(game));
  }
}

// Shared by both reward screens. The rewards and the callback go to the view together, after it is
// shown. Unlike the other openers, this one also settles matters when no view can be made, since a
// claim is waiting on the collect.
void RvfUiManager::OpenRewards(FestivalViewSlot slot, const std::vector<contracts::RewardData>& rewards,
                               std::function<void()> onCollect) {
  FestivalView* view = Open(slot);
  if (!view) {
    // The claim held the HUD's balances for the popup's collect, which will
    // not come: the HUD shows the wallet as it is now.
    contracts::Get<contracts::MainMenu>().set_dontUpdateHUD(false);
    // Called at once, so that whatever the caller does after the collect still happens without a
    // popup.
    if (onCollect) onCollect();
    return;
  }
  // The slot is typed only as a festival view. One that is not a rewards view cannot list the
  // rewards, but its close still runs the callback.
  if (auto* shown = dynamic_cast<FestivalRewardsView*>(view))
    shown->SetRewardData(rewards, std::move(onCollect));
  else
    view->onClose = std::move(onCollect);
}

void RvfUiManager::OpenRVFRewardScreen(const std::vector<contracts::RewardData>& rewards,
                                       std::function<void()> onCollect) {
  OpenRewards(S::rvfRewardScreen, rewards, std::move(onCollect));
}

void RvfUiManager::OpenRVFUnclaimedRewardScreen(const std::vector<contracts::RewardData>& rewards,
                                                std::function<void()> onCollect) {
  OpenRewards(S::rvfUnclaimedRewardScreen, rewards, std::move(onCollect));
}

void RvfUiManager::RewardsUpdated() {
  if (!rewardUpdated.empty()) rewardUpdated.Invoke();
}

// These two only show the view: unlike OpenRVFRewardScreen and OpenRVFUnclaimedRewardScreen, they
// pass no rewards and no callback, so whatever the view already holds stays in place.
void RvfUiManager::DisplayRewardScreen() { Open(S::rvfRewardScreen); }
void RvfUiManager::DisplayUnclaimedRewardScreen() { Open(S::rvfUnclaimedRewardScreen); }

// --- The popup queue, the pause menu and the back key ---

void RvfUiManager::LoadRVFAutoPopPrefabsToScene() {
  // Builds these views ahead of time, so a later Open only has to show them; one that was already
  // open is closed. Running it again makes no duplicates: Make returns the view it holds, and the
  // second loop adds a queue entry only where the view has none.
  for (S slot : {S::rvfRewardScreen, S::rewardScreen, S::eventComplete, S::eventEnded, S::mainScreen,
                 S::rvfUnclaimedRewardScreen, S::eventOver}) {
    // A view that cannot be made (its template failing, as the golden
    // fridge's reward screen may) is logged and the others are still made.
    if (FestivalView* view = Make(slot)) view->Hide();
  }
  // The two reward views with their entries in the popup queue, which
  // gathers the scene's entries right after this: without one the queue
  // never took their turn, and a won level's free reward, handed out only
  // there, was never paid.
  for (const auto& [slot, kind] : {std::pair{S::rvfRewardScreen, PopupItemList::RVFRewards},
                                   std::pair{S::rvfUnclaimedRewardScreen, PopupItemList::RVFUnclaimedRewards}})
    if (FestivalView* view = View(slot); view && !view->GetComponent<PopUp>()) PopUp::AddTo(view->gameObject(), kind);
}

// A slot whose view was never made counts as closed, so this can be asked before any popup has
// been opened.
bool RvfUiManager::IsPauseMenuRVFPopUpActive() const {
  return IsOpen(S::outOfEnergy) || IsOpen(S::levelExit) || IsOpen(S::restartLevel);
}

// Front to back as the back key sees the views, which is not the enum's order: the no-internet
// popup comes first and the main screen under everything last. A new slot needs an entry here and
// a larger size, or OnBack never reaches it. A size raised without an entry would be filled with
// slot 0, a second mainScreen.
const std::array<FestivalViewSlot, 18>& RvfUiManager::BackOrder() {
  static const std::array<FestivalViewSlot, 18> order = {S::noInternetPopUp,
                                                         S::outOfEnergy,
                                                         S::goldenKeyPurchase,
                                                         S::boosterPurchase,
                                                         S::levelObjective,
                                                         S::keyInfoScreen,
                                                         S::goldenFridgeInfoScreen,
                                                         S::levelResult,
                                                         S::levelExit,
                                                         S::eventEnded,
                                                         S::announcement,
                                                         S::eventComplete,
                                                         S::eventOver,
                                                         S::restartLevel,
                                                         S::rewardScreen,
                                                         S::rvfRewardScreen,
                                                         S::rvfUnclaimedRewardScreen,
                                                         S::mainScreen};
  return order;
}

bool RvfUiManager::CloseBoosterTab() { return FestivalBoosterTab::CloseOpenTab(); }

// True means that the press was used up here. One press closes at most one thing, so each branch
// returns as soon as it has acted: first the piggy bank, then the views in BackOrder with the mini
// store among them.
bool RvfUiManager::OnBack() {
  // In both cases the press goes back unused, and the onBackPressed listeners are not told either.
  if (MenuSystem::isBackDisabled || StoreScreenIsCurrent()) return false;

  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  // The bank drawn under another popup leaves the key to the one on top.
  const bool bankCovered = events::kit::UnderAnotherPopup(offers.ShownPiggyBankPopUp());
  // The info popup is tested before the bank itself, so with both shown the first press closes the
  // info and the second the bank.
  if (!bankCovered && offers.IsPiggyBankInfoPopUpShown()) {
    offers.ClosePiggyBankInfoPopUp();
    return true;
  }
  if (!bankCovered && offers.IsPiggyBankPopUpShown()) {
    offers.ClosePiggyBankPopUp();
    return true;
  }

  for (S slot : BackOrder()) {
    // The mini store has no slot, so its place in the order is kept by testing it just before this
    // one. An uncovered no-internet popup has already taken the press by then.
    if (slot == S::outOfEnergy) {
      // The mini store sits over the festival's popups but under its no-internet popup.
      contracts::Store& store = contracts::Get<contracts::Store>();
      if (store.MiniStoreExists() && store.IsMiniStoreShown()) {
        PlayTap();
        store.DisableMiniStore(true);
        return true;
      }
    }
    // A view covered by another popup is passed over, not closed, and the search goes on to the
    // next slot.
    if (FestivalView* view = View(slot);
        view && view->IsOpen() && !events::kit::UnderAnotherPopup(view->gameObject())) {
      // The view decides what back means, which need not be a plain close: the level result treats
      // it as Next, and the exit question as No.
      view->BackAction();
      return true;
    }
  }
  // Reached only when nothing above took the press. The listeners are told, but the answer is
  // still false, so the caller may go on to handle the key itself.
  if (!onBackPressed.empty()) onBackPressed.Invoke();
  return false;
}

// --- The registry ---

namespace {
using Registry = ::Vessik::Core::Dependency::DependencyResolver;
using Manager = ::Corvane::Tarvello::RuvaneFestival::Ui::RvfUiManager;
// The registry is keyed by type, so this asks whether a manager is there without resolving one.
bool Registered() { return Registry::types().count(std::type_index(typeid(Manager))) != 0; }
}  // namespace

void RvfDependencies::Initialize() {
  // Once: a second registration would replace the run's manager and its slots.
  if (!Registered()) Registry::Register<Manager>();
}

// Run this before the popups are used, since until then their hooks are empty. Calling it again
// simply replaces the hooks. The port is given a function, not a pointer, so the manager is
// resolved when asked for and need not exist yet.
void RvfDependencies::InstallForRun() {
  events::festival::FestivalViewsPort::Install(
      []() -> events::festival::FestivalViewsPort* { return &RvfUiManager(); });
  // What the popups hand to the festival's lives and level progress.
  LevelHooks().levelWon = [] {
    if (events::festival::FestivalService* festival = ServedFestival()) festival->LevelWon();
  };
  LifeHooks().buyAllLives = [](int /*gemPrice*/) {
    // The lives take the remote record's price themselves, the one the popup shows.
    events::festival::FestivalService* festival = ServedFestival();
    // With no festival served the answer is false, which the out-of-energy popup treats like
    // missing gems by opening the store.
    return festival != nullptr && festival->BuyAllLifeEnergy();
  };
  LifeHooks().watchAdForLife = [](std::function<void(bool)> done) {
    if (events::festival::FestivalService* festival = ServedFestival()) {
      festival->Lives().WatchAdForLife(std::move(done));
    } else if (done) {
      // The caller is answered even when no ad can run, so it is not left waiting for a result.
      done(false);
    }
  };
  LifeHooks().nextLife = [] {
    events::festival::FestivalService* festival = ServedFestival();
    // Zero without a service, so a recharge still marked in the saved record then reads "00m:00s".
    return festival ? festival->Lives().GetEventRemainingLifeEnergyTime() : engine::TimeSpan{};
  };
}

// Registers first if need be, so it can be called before or after InstallForRun and the resolve
// finds a registration. Inside this class the name RvfUiManager means this function, which is why
// the type is written as Manager.
Manager& RvfDependencies::RvfUiManager() {
  Initialize();
  return *Registry::Resolve<Manager>();
}

}  // namespace Corvane::Tarvello::RuvaneFestival::Ui
