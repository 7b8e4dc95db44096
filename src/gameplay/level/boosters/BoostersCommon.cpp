/*
 * Carries out the small steps the level-end offers share, working on the current sound manager,
 * screen host, store and level map. It keeps no state of its own, so a caller that mutes the
 * effects or shows the map HUD must make the opposite call itself.
 */
#include "gameplay/level/boosters/BoostersCommon.h"

#include "app/mainmenu/MainMenuLinks.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/LevelMapStatics.h"
#include "contracts/Store.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace boosters {

void SetSoundEffectsEnabled(bool enabled) {
  if (!Global::isSfxOn()) return;
  SoundManager* sound = SoundManager::instance();
  if (!sound) return;
  for (engine::AudioSource* source : sound->GetSFXAudioSources()) source->set_enabled(enabled);
}

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (label) label->set_text(text);
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

void SetShownWithParent(engine::GameObject* go, bool shown) {
  if (!engine::IsAlive(go)) return;
  go->SetActive(shown);
  // The parent follows in both directions, because an active child under an inactive parent is
  // still not displayed. An object at the root has no parent and changes alone.
  if (engine::Transform* parent = go->transform()->parent()) parent->gameObject()->SetActive(shown);
}

void SetLevelMapHudShown(bool shown) {
  engine::GameObject* hud = contracts::Get<contracts::LevelMapStatics>().menuHUD();
  if (!engine::IsAlive(hud)) return;
  SetShownWithParent(hud, shown);
  // GetChild(0) needs a child to exist, hence the count test.
  if (hud->transform()->childCount() > 0) hud->transform()->GetChild(0)->gameObject()->SetActive(shown);
}

bool IsFestivalStreet() { return Global::cityID > GameManager::kLastNormalStreet; }

bool InGameScreenIsCurrent() {
  MenuSystem* host = MenuSystem::instance();
  return host && host->currentStateID == StateID::InGameState;
}

void OpenGemStore(int price, bool allowMiniStore) {
  if (allowMiniStore) {
    // Noted before either store opens. With a price of 45 and 12 gems held, amountNeeded becomes
    // 33.
    Global::packType = PackType::GemsPack;
    Global::amountNeeded = price - GameManagerWallet::TG();
    if (contracts::Store& store = contracts::Get<contracts::Store>(); store.IsMiniStoreEnabled()) {
      store.DisplayMiniStore();
      return;
    }
  }
  // Reached when the mini store is not allowed or is switched off; the screen changes first, then
  // the in-app page is chosen.
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::StoreMenuState, true);
  contracts::Get<contracts::Store>().OnClickChooseInApp(1);
}

void PlayButtonTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

}  // namespace boosters
