/*
 * Turns a purchase the wallet cannot cover into an offer of the missing currency. Both refusals
 * record the pack type and the amount short in Global, open a popup or a store, then set the map's
 * store page and the source tag. GemShortage handles gem prices and freezes a running level first,
 * while StoreHandOver weighs coins and gems together. After a freeze, LevelPauseGuard checks on
 * each update whether the level can resume.
 */
#include "progression/upgrades/refills/UpgradeShortage.h"

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "contracts/Store.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/upgrades/refills/RefillsDetail.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using refills_detail::InLevel;

bool TextPopupShown() {
  MainMenuState* menu = MainMenuState::instance();
  return menu && engine::ShownInHierarchy(menu->textPopUp.get());
}

// A street's level has no main menu, and so no text popup to tell the
// shortage in: the mini store sells there where the game offers it, else the
// level's store screen opens on its gem page headed by what is short. A tap
// with neither there is left with the refused sound alone, and logged.
void TellGemsShortWithoutMenu() {
  contracts::Store& store = contracts::Get<contracts::Store>();
  if (contracts::Get<contracts::Session>().isMiniStoreEnabled() && store.IsMiniStoreEnabled()) {
    store.DisplayMiniStore();
    return;
  }
  MenuSystem* host = MenuSystem::instance();
  if (!host || !host->HasState(StateID::StoreMenuState)) {
    engine::Log::Warning("Short of gems with no mini store, store screen or text popup to say so");
    return;
  }
  host->changeState(StateID::StoreMenuState, true);
  store.OnClickChooseInApp(1);
  store.HeadStoreWith("notEnoughGems");
}

}  // namespace

// The balance is not checked here, so call this only once the gems are known to be short. A price
// of 6 with 4 gems held records an amount of 2.
void GemShortage::Refuse(int price, const std::string& ctaSource) {
  if (InLevel()) PauseLevel();
  Global::packType = PackType::GemsPack;
  Global::amountNeeded = price - GameManagerWallet::TG();
  if (MainMenuState* menu = MainMenuState::instance()) {
    menu->xForLooping = false;
    menu->DisplayTextPopUp(true, Localization::GetWithArabicFix("notEnoughGems"), true, 0);
  } else {
    TellGemsShortWithoutMenu();
  }
  if (CitySelectionState* map = CitySelectionState::instance()) map->storeID = 1;
  // After the popup, which clears the tag when it opens.
  Global::ctaSource = ctaSource;
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE, false);
}

bool StoreHandOver::Refused(const UpgradePrice& price, engine::GameObject* storeOkButton) {
  // The comparison is strict, so a balance equal to the price passes. False means nothing was
  // short and no state was touched, and the caller may go on to charge.
  const bool coinsShort = GameManagerWallet::TC() < price.coins;
  const bool gemsShort = GameManagerWallet::TG() < price.gems;
  if (!coinsShort && !gemsShort) return false;
  MainMenuState* menu = MainMenuState::instance();
  if (menu) menu->xForLooping = false;
  int page = 0;
  if (coinsShort && gemsShort && price.comboWhenBothShort) {
    Global::packType = PackType::Combo;
    Global::amountNeeded = 0;
    page = price.comboStorePage;
    contracts::Store& store = contracts::Get<contracts::Store>();
    if (store.IsMiniStoreEnabled()) {
      store.DisplayMiniStore();
    } else {
      if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::StoreMenuState, true);
      store.OnClickChooseInApp(1);
    }
  } else {
    // Coins come first when both are short without a combo. A price of 100 coins and 5 gems
    // against 40 and 2 records 60 coins and page 0; the 3 missing gems are reported only on a
    // later try with enough coins.
    Global::packType = coinsShort ? PackType::CoinsPack : PackType::GemsPack;
    Global::amountNeeded = coinsShort ? price.coins - GameManagerWallet::TC() : price.gems - GameManagerWallet::TG();
    page = coinsShort ? 0 : 1;
    if (menu)
      menu->DisplayTextPopUp(true, Localization::GetWithArabicFix(coinsShort ? "notEnoughCoins" : "notEnoughGems"),
                             true, 0);
  }
  engine::SetShown(storeOkButton, true);
  if (CitySelectionState* map = CitySelectionState::instance()) map->storeID = page;
  // After the popup, which clears the tag when it opens.
  if (!price.ctaSource.empty()) Global::ctaSource = price.ctaSource;
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE, false);
  return true;
}

void GemShortage::PauseLevel() {
  engine::Time::set_timeScale(0);
  if (SoundManager* sound = SoundManager::instance()) sound->MuteAllSFXFromList(true);
  LevelPauseGuard::Arm();
}

void LevelPauseGuard::Arm() {
  // A second refusal during the same pause keeps the guard already waiting.
  if (_instance) return;
  auto* guard = engine::GameObject::Create("LevelPauseGuard")->AddComponent<LevelPauseGuard>();
  _instance = engine::Ref<LevelPauseGuard>(guard);
}

bool LevelPauseGuard::Armed() { return static_cast<bool>(_instance); }

void LevelPauseGuard::Update() {
  // A tutorial step that holds the level gives it back itself.
  if (contracts::Get<contracts::Tutorial>().onBoardingPlaying()) return;
  // Being outside the level also keeps the guard waiting, so time does not restart behind another
  // screen.
  if (!InLevel() || TextPopupShown() || contracts::Get<contracts::Store>().IsMiniStoreShown()) return;
  // If something else has already restarted time, its scale and the sound are left alone and the
  // guard just goes away. The player's sound setting decides whether effects are unmuted.
  if (engine::Time::timeScale() == 0) {
    engine::Time::set_timeScale(1.0f);
    if (Global::isSfxOn())
      if (SoundManager* sound = SoundManager::instance()) sound->MuteAllSFXFromList(false);
  }
  engine::Destroy(gameObject());
  // Cleared at once so that a new shortage can arm a fresh guard.
  _instance = {};
}

void LevelPauseGuard::OnDestroy() {
  // Only the current guard clears the reference; an old one destroyed late must not drop its
  // successor.
  if (_instance.get() == this) _instance = {};
}

void LevelPauseGuard::ResetForTests() { _instance = {}; }
