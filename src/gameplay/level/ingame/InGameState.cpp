/*
 * Runs a cooking level's screen from wake-up to removal: it readies the HUD and layout on entry,
 * answers the back, pause and mission controls, and puts the HUDs away on exit. The component
 * wakes disabled; entering enables it, which lets the per-frame back-key check run, and exiting
 * disables it again. The back key passes through a chain of popups and reaches the pause last.
 * Mode and progress come from shared Global flags, other features are reached through contracts
 * looked up at the call, and an adapter offers this screen's own objects to them. Entry can happen
 * repeatedly on one instance, so its steps must bear repeating.
 */
#include "gameplay/level/ingame/InGameState.h"

#include <map>
#include <string>

#include "app/mainmenu/MainMenuLinks.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Achievements.h"
#include "contracts/Boosters.h"
#include "contracts/CityMapLive.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/ExtraTimeBooster.h"
#include "contracts/Leagues.h"
#include "contracts/LevelMapStatics.h"
#include "contracts/LevelResult.h"
#include "contracts/LevelScreen.h"
#include "contracts/Offers.h"
#include "contracts/Partners.h"
#include "contracts/Store.h"
#include "contracts/StreetIds.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/SuperChef.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "core/net/NetworkSignals.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/ingame/InGameStateDetail.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/sprites/StreetSpriteBinder.h"
#include "ui/rewards/GenerateCollectableCoins.h"

using engine::GameObject;
using namespace ingame_detail;

namespace {

// The parent of the level's reward flights; null without a spawner or parent.
GameObject* FlightsParent() {
  GenerateCollectableCoins* flights = GenerateCollectableCoins::instance();
  engine::Transform* parent = flights ? flights->parentObj.get() : nullptr;
  return engine::IsAlive(parent) ? parent->gameObject() : nullptr;
}

}  // namespace

// What other layers ask of the level screen, served while it is the scene's one.
class InGameHostLinks final : public contracts::LevelScreen {
 public:
  // Keeps a reference to the screen, and each accessor answers null once that is empty, so callers
  // must test what they get. OnClickPauseButton then does nothing.
  explicit InGameHostLinks(InGameState* screen) : screen_(screen) {}
  GameObject* inGameHUD() override { return screen_ ? screen_->inGameHUD.get() : nullptr; }
  GameObject* bgOverlay() override { return screen_ ? screen_->bgOverlay.get() : nullptr; }
  void OnClickPauseButton() override {
    if (screen_) screen_->OnClickPauseButton();
  }
  GameObject* gamePlay() override { return screen_ ? screen_->gamePlay.get() : nullptr; }
  GameObject* superChefInGameHUD() override { return screen_ ? screen_->superChefInGameHUD.get() : nullptr; }
  GameObject* inGameGameplayHUD() override { return screen_ ? screen_->inGameGameplayHUD.get() : nullptr; }
  GameObject* goldTicketEnable() override { return screen_ ? screen_->goldTicketEnable.get() : nullptr; }
  engine::ui::Selectable* pauseButton() override {
    // Two steps can fail here, the screen reference and the button object, and both end in null
    // before a component is looked up.
    GameObject* button = screen_ ? screen_->pauseBtn.get() : nullptr;
    return engine::IsAlive(button) ? button->GetComponent<engine::ui::Button>() : nullptr;
  }
  GameObject* missionButton() override { return screen_ ? screen_->missionButton.get() : nullptr; }
  GameObject* parentObj() override { return FlightsParent(); }
  GameObject* refillPopup() override { return screen_ ? screen_->refillPopup.get() : nullptr; }

 private:
  engine::Ref<InGameState> screen_;
};

namespace ingame_detail {

// True as soon as a lesson is marked as playing, even when none of its steps is on screen. Use
// LessonStepShown to decide whether input must be held back.
bool TutorialPlaying() { return contracts::Get<contracts::Tutorial>().onBoardingPlaying(); }

// A lesson is playing and one of its steps is the current one (hiding the
// current step makes none current).
bool LessonStepShown() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  return tutorial.onBoardingPlaying() && tutorial.currentBoardingID() != InGameBoardingIDs::defaultID;
}

// Sets the mark without choosing a step. While the current step is still defaultID,
// LessonStepShown stays false and the pause remains reachable.
void MarkTutorialPlaying() { contracts::Get<contracts::Tutorial>().set_onBoardingPlaying(true); }

void ShowTutorialStep(InGameBoardingIDs id) { contracts::Get<contracts::Tutorial>().DisplayInGameOnBoarding(id); }

// The clicked value is a number and 1 alone selects the mode. This is separate from whether the
// event is running, which IsSeasonalEventRunning answers.
bool SeasonalMode() {
  contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
  return seasonal.IsSeasonalEventClicked() == 1;
}

bool IsSeasonalEventRunning() {
  contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
  return seasonal.isSeasonalEventRunning();
}

bool IsDemoLevel() { return ServerDataHandler::OpenDemoLevel(); }

}  // namespace ingame_detail

namespace {

using Hub = Vessik::Core::SignalSystem::SignalManager;

// These numbers are compared with Street() and with the keys of StreetDesserts, so they must stay
// in step with the street numbering.
constexpr int kPastaStreet = 0;
constexpr int kBarbecueStreet = 6;
constexpr int kWaffleStreet = 8;
constexpr int kRamenStreet = 15;
// Streets whose kitchen has a dust bin that the refill popup switches back on.
constexpr int kLastStreetWithDustBin = 20;

GameObject* ExtraTimePopup() { return contracts::Get<contracts::ExtraTimeBooster>().boosterMainPopUp(); }
bool ExtraTimePopupShown() { return ShownSelf(ExtraTimePopup()); }

bool BoostPopupShown() { return ShownSelf(contracts::Get<contracts::Boosters>().BoostPopUp()); }

bool LeagueExtraTimePopupShown() { return ShownSelf(contracts::Get<contracts::Leagues>().ExtraTimeboosterPopup()); }
bool LeagueQuitPopupShown() { return ShownSelf(contracts::Get<contracts::Leagues>().QuitPopup()); }

// The chef events refuse the pause while one of their popups has just closed.
// Only the masters present take part; without any the pause is allowed.
bool ChefEventsRefusePause() {
  contracts::SuperChef& superChef = contracts::Get<contracts::SuperChef>();
  contracts::PelbinEvent& pelbin = contracts::Get<contracts::PelbinEvent>();
  if (!superChef.HasMaster() && !pelbin.HasMaster()) return false;
  // One consenting master is enough. With both present, super-chef refusing and Pelbin allowing,
  // allowed is true and the pause goes ahead. HasMaster comes first in each pair so that an absent
  // master is not asked.
  const bool allowed =
      (superChef.HasMaster() && superChef.shoudShowPause()) || (pelbin.HasMaster() && pelbin.shoudShowPause());
  return !allowed;
}

// Each street's refillable dessert: its stock and, where the dessert must be
// unlocked first, whether it is (the breakfast street's counts only when
// saved as 1, the others' when saved as anything but 0).
struct StreetDessert {
  // Functions rather than stored numbers, so each check reads the current save value although the
  // table itself is built once.
  int (*stock)();
  bool (*unlocked)() = nullptr;  // none: the dessert is always on the street
};

const std::map<int, StreetDessert>& StreetDesserts() {
  // Built on the first call and kept for the run. Streets 8, 18 and 19 have no row, nor does any
  // street above 20, so DessertRunOut answers false for them.
  static const std::map<int, StreetDessert> desserts = {
      {0, {[] { return Global::SI_2_Count(); }}},
      {1, {[] { return Global::ChocolateTruffleCount(); }}},
      {2, {[] { return Global::ChurrosCount(); }}},
      {3, {[] { return Global::DonutCount(); }}},
      {4, {[] { return Global::CookiesCount(); }}},
      {5, {[] { return Global::AsianPuddingCount(); }}},
      {6, {[] { return Global::BBQKeyLimePieCount(); }}},
      {7,
       {[] { return Global::BreakfastDanishPastryCount(); },
        [] { return Global::BreakfastDanishPastryUnlock() == 1; }}},
      {9, {[] { return Global::CakePopCount(); }, [] { return Global::CakePopUnlock() != 0; }}},
      {10,
       {[] { return Global::BubbleTeaFortuneCookiesCount(); },
        [] { return Global::BubbleTeaFortuneCookiesUnlock() != 0; }}},
      {11,
       {[] { return Global::FishAndChipsCherryTratCount(); },
        [] { return Global::FishAndChipsCherryTratUnlock() != 0; }}},
      {12,
       {[] { return Global::AlpineBlackForestCakeCount(); },
        [] { return Global::AlpineBlackForestCakeUnlocked() != 0; }}},
      {13,
       {[] { return Global::TapasTresLechesCakeCount(); }, [] { return Global::IsTapasTresLechesCakeUnlock() != 0; }}},
      {14, {[] { return Global::TessaractChurrosCount(); }, [] { return Global::TessaractChurrosUnlocked() != 0; }}},
      {15, {[] { return Global::RamenMochiCount(); }, [] { return Global::RamenMochiUnlock() != 0; }}},
      {16, {[] { return Global::TacoFlanCount(); }}},
      {17, {[] { return Global::TandoorHalwaCount(); }}},
      {20,
       {[] { return Global::DonutStCheesecakeBarsCount(); },
        [] { return Global::DonutStCheesecakeBarsUnlock() != 0; }}},
  };
  return desserts;
}

// A dessert stock that has run out: the street's dessert is unlocked and its
// count is below 1. Nothing for a street without a refillable dessert.
bool DessertRunOut(int street) {
  auto found = StreetDesserts().find(street);
  if (found == StreetDesserts().end()) return false;
  const StreetDessert& dessert = found->second;
  // The null test must come before the call, since rows without an unlock condition leave the
  // pointer empty. Street 9 with unlock 2 and count 0 has run out; street 7 with the same numbers
  // has not, because its unlock must equal 1.
  return (!dessert.unlocked || dessert.unlocked()) && dessert.stock() < 1;
}

void UnmuteEffectsWhenOn() {
  // The player's sound setting wins: with effects switched off, closing a popup or entering the
  // level must not bring them back.
  if (!Global::isSfxOn()) return;
  if (SoundManager* sound = SoundManager::instance()) sound->MuteAllSFXFromList(false);
}

}  // namespace

// ------------------------------------------------------------------ registration

void RegisterInGameStateMethods() {
  using engine::MethodRegistry;
  // The quoted names are the keys that by-name calls look up. Renaming a method here must leave
  // its string alone, or every place that uses the string must change with it.
  MethodRegistry::Register<InGameState>("SceneDisplay", &InGameState::SceneDisplay);
  MethodRegistry::Register<InGameState>("OnClickPauseButton", &InGameState::OnClickPauseButton);
  MethodRegistry::Register<InGameState>("OnClickMissionButton", &InGameState::OnClickMissionButton);
  MethodRegistry::Register<InGameState>("EnableRefillPlusButton", &InGameState::EnableRefillPlusButton);
  MethodRegistry::Register<InGameState>("DisableRefillPopupNotPurchased", &InGameState::DisableRefillPopupNotPurchased);
  MethodRegistry::Register<InGameState>("ChangeCanvasPosition", &InGameState::ChangeCanvasPosition);
  MethodRegistry::Register<InGameState>("ComputeSize", &InGameState::ComputeSize);
  MethodRegistry::Register<InGameState>("CopyToClipboard", &InGameState::CopyToClipboard);
  MethodRegistry::Register<InGameState>("OnBack", &InGameState::OnBack);
}

InGameState* InGameState::instance(const engine::SourceLocation& caller) {
  // The search result is cached, so the scenes are searched again only after the reference has
  // emptied. A screen found this way before it wakes passes the duplicate test in Awake, because
  // the cached object is itself.
  if (!_instance) _instance = engine::FindObjectOfType<InGameState>(true);
  return engine::NoteIfMissing<InGameState>(_instance.get(), "InGameState::instance", caller);
}

// Resets the statics of this class alone; the Global flags that OnEnter writes keep their values.
void InGameState::ResetForTests() {
  isPlayerPlaying = false;
  isFromGamePlay = false;
  _instance = nullptr;
}

InGameState::InGameState() { stateID = StateID::InGameState; }

// ------------------------------------------------------------------ life cycle

void InGameState::Awake() {
  // A second screen leaves before it registers anything or installs links, so the first one's
  // service stays in place.
  if (_instance && _instance.get() != this) {
    engine::Destroy(this);
    return;
  }
  _instance = this;
  RegisterInGameStateMethods();
  // Its back-key check and the level preparation wait for OnEnter.
  set_enabled(false);
  stateID = StateID::InGameState;
  SetShown(customerHandler.get(), false);
  SetShown(gameManager.get(), false);
  // Taken once per instance. HandleDailyChallengeAPICall tests this held record on each entry
  // instead of asking for it again.
  dailyChallengeLiveOpsData = contracts::Get<contracts::DailyChallenge>().LiveOpsData();
  InstallLinks();
}

void InGameState::Update() {
  // Reached only while the component is enabled, that is between OnEnter and OnExit, so the key
  // does nothing here under the pause screen.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBack();
}

void InGameState::OnDestroy() {
  // The resize subscription made in OnEnter ends here and not in OnExit, so a window resized while
  // another screen is current still refits the kitchen.
  engine::Screen::resized() -= engine::Delegate<>::Bind(this, &InGameState::OnScreenResized);
  RemoveLinks();
  // Clears the registration only when it is this object's own. A destroyed duplicate would
  // otherwise unregister the screen that is in use.
  if (_instance.get() == this) _instance = nullptr;
}

void InGameState::OnApplicationQuit() { _instance = nullptr; }

void InGameState::InstallLinks() {
  // The slot shares ownership of the adapter and records what was installed, so that RemoveLinks
  // can withdraw exactly that.
  links_.links = std::make_shared<InGameHostLinks>(this);
  links_.installed.Install<contracts::LevelScreen>(links_.links);
}

void InGameState::RemoveLinks() {
  // The service is withdrawn before the slot lets go of the adapter, so lookups stop first. A
  // duplicate that installed nothing has an empty set and passes through unchanged.
  links_.installed.RemoveAll();
  links_.links.reset();
}

// ------------------------------------------------------------------ entry

void InGameState::OnEnter() {
  // Cleared on every entry, including a return from another screen, and not set again in this
  // method.
  if (GameManager* session = GameManager::instance()) session->canEndLevel = false;
  Hub::Me().Fire(OnPauseNetworkCheckSignal{true});
  // Holds for the whole stay on the screen; OnExit turns multi-touch back on, so the two must stay
  // paired.
  engine::Input::set_multiTouchEnabled(false);

  const int street = Street();
  // Burn time starts from the super-chef or the normal value. The Pelbin test further down assigns
  // last, so its value wins if both flags are set.
  Global::dishBurnTime = Global::isSuperChefGameMode ? Global::superChefModeBurnTime : Global::normalModeBurnTime;
  // Festival numbers start at kFestivalStreet and are not city streets, so playing there leaves
  // the last played city as it was.
  if (street < contracts::kFestivalStreet) {
    contracts::Get<contracts::CityMapStatics>().set_LastPlayedCityID(street);
  }
  if (Global::isPelbinEventGameMode) Global::dishBurnTime = Global::pelbinEventModeBurnTime;

  isPlayerPlaying = true;
  MenuSystem::isLevelClicked = false;

  // Comes before the fit because on the pasta street the layout depends on the plus button, which
  // this call may show.
  EnableRefillPlusButton();
  FitToTheKitchenAsShown();
  // A desktop window resized during the level keeps the whole kitchen in view.
  const auto refit = engine::Delegate<>::Bind(this, &InGameState::OnScreenResized);
  // Removing first keeps one subscription however often the screen is entered; without it each
  // re-entry would add another refit per resize. Removing on the first entry finds nothing.
  engine::Screen::resized() -= refit;
  engine::Screen::resized() += refit;
  Global::isGrillEmptyFor5Sec = false;

  ShowTicketDisplay();

  // Any one of the three conditions hides the button: a normal level shows it only after both the
  // mission and the achievement lessons are done.
  if (ChefMode() || !Global::isMissionOnBoardingDone() || !Global::isAchievementOnBoardingDone()) {
    SetShown(missionButton.get(), false);
    if (street == kWaffleStreet && SuperChefNoBurnIndicatorIMG) SuperChefNoBurnIndicatorIMG->set_enabled(false);
  }

  set_enabled(true);
  Global::isGamePlayState = true;
  SetShown(gamePlay.get(), true);

  HandleDailyChallengeAPICall();
  PrepareHud();

  // Reward flights the pause screen hid come back.
  if (GameObject* flights = FlightsParent();
      engine::IsAlive(flights) && flights->transform()->childCount() > 0 && !flights->activeSelf())
    flights->SetActive(true);
  UnmuteEffectsWhenOn();

  if (!ChefMode()) {
    // Needs both lessons undone; finishing either one is enough to leave the mark alone.
    if (!Global::isPastaOnBoardingDone() && !Global::isCoffeeOnBoardingDone()) MarkTutorialPlaying();
    DecideStreetTutorial();
    if (street < contracts::kFestivalStreet) {
      contracts::Achievements& missions = contracts::Get<contracts::Achievements>();
      missions.UpdateUI();
      missions.SetQuestUI();
    }
    // Both values restart from the running total on every entry outside the chef modes, so
    // re-entering moves this baseline as well.
    Global::earnedXP = Global::totalXPEarned();
    Global::totalXPAtLevelStart = Global::totalXPEarned();
    // The demo level offers no way out through the HUD. PauseRefused closes the same route for the
    // back key, so the two should change together.
    if (IsDemoLevel()) {
      SetShown(pauseBtn.get(), false);
      SetShown(missionButton.get(), false);
    }
  }

  // The event is played on the bakery street alone; its lessons hold play there.
  if (Global::isPelbinEventGameMode && street == 3) {
    if (!Global::PelbinEventHeartLossBoardingDone()) MarkTutorialPlaying();
    // The second-order lesson belongs to event level 2; on other levels an unfinished mark has no
    // effect here.
    if (Global::PelbinEventLevelNo() == 2 && !Global::isPelbinSecondOrderOnBoardingDone()) MarkTutorialPlaying();
  }

  // Must follow PrepareHud, which has just shown the in-level HUD: when an extra-time popup is
  // open, this call swaps that HUD away and stops time.
  HandleExtraTimePopupsOnEntry();
}

void InGameState::ShowTicketDisplay() {
  // The picture to show is the first child, so the child order in the scene matters. With no child
  // the pointer is null.
  GameObject* ticket = engine::IsAlive(TicketHUD.get()) && TicketHUD->transform()->childCount() > 0
                           ? TicketHUD->transform()->GetChild(0)->gameObject()
                           : nullptr;
  // Hides the star display's children and not the display itself, then shows the ticket in their
  // place. Nothing here shows the stars again.
  auto swapToTicket = [&] {
    if (engine::IsAlive(StarHUD.get())) {
      for (int i = 0; i < StarHUD->transform()->childCount(); ++i)
        StarHUD->transform()->GetChild(i)->gameObject()->SetActive(false);
    }
    SetShown(ticket, true);
  };

  if (LevelData::IsChallengeEnabled()) {
    swapToTicket();
  } else if (ShownSelf(ticket)) {
    ticket->SetActive(false);
  }

  // Runs after the challenge test on purpose: in a seasonal level without a challenge the branch
  // above hides a ticket that was showing, and this one brings it back.
  if (SeasonalMode()) {
    swapToTicket();
    contracts::SeasonalEvent& sprites = contracts::Get<contracts::SeasonalEvent>();
    auto setTicket = [&](const engine::Ref<GameObject>& target, const std::string& name) {
      if (!engine::IsAlive(target.get())) return;
      // Without the event's art the ticket keeps its own picture.
      engine::SpritePtr sprite = sprites.spriteDictForEvent(name);
      if (auto* image = target->GetComponent<engine::ui::Image>(); image && sprite) image->set_sprite(sprite);
    };
    setTicket(goldTicketDisable, SeasonalEventTicketGreyName);
    setTicket(goldTicketEnable, SeasonalEventTicketName);
  }
}

void InGameState::PrepareHud() {
  contracts::CityMapLive& cityMap = contracts::Get<contracts::CityMapLive>();
  // With the boost popup open the city map's menu HUD is shown and the level's HUDs are left as
  // they are; otherwise the level's HUD replaces the menu's.
  if (!BoostPopupShown()) {
    SetShownWithParent(inGameHUD.get(), true);
    if (ChefMode()) {
      // The chef modes' HUD has its own clock and likes in place of the
      // normal one's clock, coins and customers left.
      SetShown(inGameGameplayHUD.get(), false);
      SetShownWithParent(superChefInGameHUD.get(), true);
      if (SuperChefNoBurnIndicatorIMG) {
        // Either mode's booster flag lights the indicator, since super-chef and Pelbin share this
        // HUD.
        const bool on = Global::isNoBurnBoosterOn || Global::isNoBurnBoosterOnForPelbin;
        SuperChefNoBurnIndicatorIMG->set_sprite(on ? SuperChefNoBurnOnIndicator : SuperChefNoBurnOffIndicator);
      }
    } else {
      SetShownWithParent(inGameGameplayHUD.get(), true);
    }
    SetShownWithParent(cityMap.menuHUD(), false);
  } else {
    SetShownWithParent(cityMap.menuHUD(), true);
  }
}

void InGameState::HandleExtraTimePopupsOnEntry() {
  // With neither popup open, time keeps running and the HUD that PrepareHud chose stays.
  if (!ExtraTimePopupShown() && !LeagueExtraTimePopupShown()) return;
  MenuSystem* host = MenuSystem::instance();
  if (Street() >= contracts::kFestivalStreet && host && host->currentStateID == StateID::InGameState) {
    GameObject* hud = contracts::Get<contracts::LevelMapStatics>().menuHUD();
    SetShownWithParent(hud, true);
    if (engine::IsAlive(hud) && hud->transform()->childCount() > 0)
      hud->transform()->GetChild(0)->gameObject()->SetActive(true);
  }
  if (host) host->DisplayMenuHUDAndDisableInGameHUD();
  // Waits counted in game time, such as the 0.5 s before the goals appear, do not advance until
  // the scale is raised again.
  engine::Time::set_timeScale(0.0f);
}

// ------------------------------------------------------------------ exit

void InGameState::OnExit() {
  engine::Input::set_multiTouchEnabled(true);
  set_enabled(false);
  Global::isGamePlayState = false;
  SetShownWithParent(inGameHUD.get(), false);
  // The HUD is chosen by the mode flags as they are now. They must still match those at entry, or
  // the wrong HUD is hidden and the other one stays up.
  SetShownWithParent(ChefMode() ? superChefInGameHUD.get() : inGameGameplayHUD.get(), false);
}

// ------------------------------------------------------------------ back key

void InGameState::OnBack() {
  // Tests run in a fixed order and nearly every match returns, so one key press deals with one
  // popup. A new popup belongs ahead of whatever it can cover.
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  const bool playing = tutorial.onBoardingPlaying();
  // Stands before the isBackDisabled test, so the exit is requested even while the back key is
  // disabled. There is no return: the chain goes on with the value of playing read above.
  if (playing && (tutorial.currentBoardingID() == InGameBoardingIDs::LevelResultHandOnBoarding ||
                  tutorial.currentBoardingID() == InGameBoardingIDs::LevelResultHandOnBoardingRetry)) {
    contracts::Get<contracts::LevelResult>().ExitInGame();
  }
  if (MenuSystem::isBackDisabled) return;

  if (playing && LessonStepShown()) {
    // A skippable step takes the key as a tap. For a step that cannot be skipped the chain
    // continues, and OnClickPauseButton later declines because a step is shown.
    if (tutorial.onBoardingIsSkippable()) {
      Global::isTapped = true;
      return;
    }
  }

  if (MainMenuState* menu = MainMenuState::instance()) {
    if (ShownSelf(menu->notificationPopUp.get())) {
      menu->DisableNotificationPopUp();
      return;
    }
    if (ShownInHierarchy(menu->textPopUp.get())) {
      menu->textPopUp->SetActive(false);
      if (menu->popupText) menu->popupText->set_text("");
      // Time restarts only if the boost popup is not still open underneath; restarting it then
      // would let the level run behind that popup.
      if (!BoostPopupShown()) engine::Time::set_timeScale(1.0f);
      UnmuteEffectsWhenOn();
      return;
    }
  }

  if (contracts::Store& miniStore = contracts::Get<contracts::Store>(); miniStore.MiniStoreExists()) {
    // With the extra-time feature served, the store closes here only if that popup is open too,
    // and time is left alone because the popup remains. Without the feature, closing the store
    // sets the scale back to 1. A store open without the popup in the first case falls through to
    // the tests below.
    if (contracts::Served<contracts::ExtraTimeBooster>()) {
      if (ExtraTimePopupShown() && miniStore.IsMiniStoreShown()) {
        PlayTap();
        miniStore.DisableMiniStore(true);
        return;
      }
    } else if (miniStore.IsMiniStoreShown()) {
      PlayTap();
      miniStore.DisableMiniStore(true);
      engine::Time::set_timeScale(1.0f);
      return;
    }
  }

  if (contracts::Offers& ltd = contracts::Get<contracts::Offers>(); ltd.IsLTDPopupShown()) {
    ltd.DisableLTDPopup();
    return;
  }
  if (BoostPopupShown()) {
    PlayTap();
    contracts::Get<contracts::Boosters>().DisableBoostPopUp();
    return;
  }
  if (ExtraTimePopupShown()) {
    PlayTap();
    contracts::Get<contracts::ExtraTimeBooster>().CloseExtraTimeBoosterPopUp();
    return;
  }
  if (LeagueExtraTimePopupShown()) {
    PlayTap();
    contracts::Get<contracts::Leagues>().DisableExtratimeBooster();
    return;
  }
  if (LeagueQuitPopupShown()) {
    PlayTap();
    contracts::Get<contracts::Leagues>().DisableQuitePopup();
    return;
  }
  if (ShownSelf(refillPopup.get())) {
    DisableRefillPopupNotPurchased();
    return;
  }

  // The pause comes last, after every popup test has failed. OnClickPauseButton still applies its
  // own refusals.
  if (PauseRefused()) return;
  OnClickPauseButton();
}

// The last step of the back key: the reasons not to pause, in the game's
// order (the partner's and the festival's popups take the key when they can).
bool InGameState::PauseRefused() {
  // Call this once per key press: the two OnBack calls may act on the key, not just report.
  // Festival stands last, so it is asked only when nothing else stands against the pause.
  if (IsDemoLevel()) return true;
  if (contracts::Get<contracts::DailyChallenge>().OnBack()) return true;
  if (ShownInHierarchy(bgOverlay.get())) return true;
  // Without a session nothing is interrupted, so a null session does not refuse the pause.
  if (GameManager* session = GameManager::instance(); session && !session->isInterruptable) return true;
  if (ChefEventsRefusePause()) return true;
  if (contracts::Get<contracts::Festival>().OnBack()) return true;
  return false;
}

// ------------------------------------------------------------------ buttons

void InGameState::OnClickPauseButton() {
  if (ShownSelf(contracts::Get<contracts::SuperChef>().ExtraLifePurchasePopUp())) return;
  // The back key has tested the popup already, but the HUD button and the LevelScreen service
  // arrive here directly, so the checks are needed again.
  if (ExtraTimePopupShown() || LessonStepShown()) return;

  const int street = Street();
  // The barbecue and ramen streets share one background sound, which is stopped before the pause
  // screen opens.
  if (street == kBarbecueStreet || street == kRamenStreet) {
    if (SoundManager* sound = SoundManager::instance()) sound->StopBBQBG();
  }
  PlayTap();
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::PauseMenuState, true);
}

void InGameState::OnClickMissionButton() {
  if (LessonStepShown()) {
    const std::string step = InGameBoarding::ToString(contracts::Get<contracts::Tutorial>().currentBoardingID());
    // Both words must occur in the step's name, in lower case. A name holding just one of them
    // counts as another lesson's step, and the tap gets the disabled sound.
    const bool missionStep = step.find("achievement") != std::string::npos && step.find("mission") != std::string::npos;
    if (!missionStep) {
      PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
      return;
    }
  }
  PlayTap();
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::AchievementState, true);
  // Opening the missions from a level records where the player came from and clears the quest's
  // first-time and notification marks.
  if (Global::shouldActivateQuestForPlayer()) {
    Global::questSourceScreen = "InGame";
    Global::questFTUE = false;
    Global::questNotification = false;
  }
}

void InGameState::EnableRefillPlusButton() {
  // Shows the button and does not hide it: a dessert that is back in stock leaves the button as it
  // was.
  const int street = Street();
  if (DessertRunOut(street) && engine::IsAlive(refillSpecialItem2.get()) && !refillSpecialItem2->activeSelf())
    refillSpecialItem2->SetActive(true);
  // The pasta street's layout depends on the plus button's place.
  if (street == kPastaStreet) ComputeSize();
}

void InGameState::DisableRefillPopupNotPurchased() {
  SetShown(refillPopup.get(), false);
  // Runs after the popup is hidden. The dessert may still be out of stock, and the player then
  // needs the plus button to open the popup again.
  EnableRefillPlusButton();
  const int street = Street();
  // Covers streets 0 to 20, so street 21 and the festival numbers above do not ask the kitchen for
  // a dust bin.
  if (street >= 0 && street <= kLastStreetWithDustBin) {
    contracts::Get<contracts::StreetKitchen>().EnableDustBinCollider();
  }
}

// ------------------------------------------------------------------ partner daily challenge

void InGameState::HandleDailyChallengeAPICall() {
  // No record means nothing to do and nothing logged; a record that is inactive is logged and also
  // ends the call.
  if (!dailyChallengeLiveOpsData) return;
  if (!dailyChallengeLiveOpsData->isActive) {
    engine::Log::Info("[Daily Challenge] Kill Switch is enabled for Daily Challenge");
    return;
  }
  contracts::DailyChallenge& manager = contracts::Get<contracts::DailyChallenge>();
  // Both flags are read before anything is changed, so the log below reports the state that caused
  // the refusal.
  const bool inProgress = manager.isTransactionInProgress();
  const bool started = manager.isKGenAPIInitiated();
  // All three must hold. After one successful start the second entry finds started true, logs the
  // values and makes no new call.
  if (!inProgress && !started && manager.IsLevelRewardable()) {
    // Set before the call: it is the only guard against a second one.
    manager.set_isKGenAPIInitiated(true);
    // Saved before the partner is called, so the mark is already stored if the challenge is cut
    // short.
    manager.SaveData(true);
    contracts::Get<contracts::Partners>().PerformChallenge();
    return;
  }
  engine::Log::Info(std::string("[Daily Challenge] isKGenAPIInitiated - ") + TrueFalse(started) +
                    "\n isAnyTransactionInProgress - " + TrueFalse(inProgress) + "\n IsLevelRewardable - " +
                    TrueFalse(manager.IsLevelRewardable()));
}

// ------------------------------------------------------------------ small helpers

engine::Routine InGameState::ShowInfoCollectHeartOnboarding() {
  // The wait has to come before time is stopped: it counts game time and would not end at scale 0.
  // The tip then appears over a frozen level.
  co_yield engine::WaitForSeconds(kHeartTipWait);
  engine::Time::set_timeScale(0.0f);
  ShowTutorialStep(kCaribbeanCollectHearts);
}

void InGameState::ChangeCanvasPosition() {
  if (!go_ChristmasDecoration) return;
  // Only y is replaced, with an absolute local value, so calling this twice leaves the decoration
  // in the same place.
  engine::Vector3 p = go_ChristmasDecoration->localPosition();
  p.y = 6.0f;
  go_ChristmasDecoration->set_localPosition(p);
}

void InGameState::SceneDisplay() {
  if (MenuSystem* host = MenuSystem::instance()) host->CloudStateTransition(1);
}

// ------------------------------------------------------------------ street art

engine::Routine InGameState::AssignSprites() { return StreetSpriteBinder::AssignSprites(this, &missingSprites); }

engine::SpritePtr InGameState::GetSpriteFromBundle(int cityId, const std::string& key) {
  // The bounds are checked before the binder is asked: -1 or 24 adds a line and returns null.
  // Lines are appended without a duplicate check, so asking twice for a bad street lists the key
  // twice.
  if (cityId < 0 || cityId > kLastNormalStreet) {
    missingSprites.push_back(StreetSpriteBinder::MissingKeyLine(key));
    return nullptr;
  }
  return StreetSpriteBinder::GetSpriteFromBundle(cityId, key, missingSprites);
}
