/*
 * Sells one of two festival boosters for gems, in a popup that can open inside or outside a level.
 * SetBoosterPurchaseType picks the booster and draws the price and counts; the purchase tap later
 * works from the index it stored. A purchase closes the popup by the same path as the close
 * button, so OnReturnBack fires for both. Showing the popup stops the game clock in a level or
 * raises the balance bar elsewhere, and hiding it undoes whichever was done.
 */
#include "events/festival/ui/BoosterPurchaseView.h"

#include <string>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/MainMenu.h"
#include "contracts/Store.h"
#include "engine/core/Time.h"
#include "engine/ui/Utf8.h"
#include "events/festival/FestivalBoosters.h"
#include "events/festival/FestivalConfig.h"
#include "events/festival/FestivalProgress.h"

namespace Corvane::Tarvello::RuvaneFestival::Ui {

namespace {

// Index 0 gives NoBurn, and 1 or more gives Jukebox.
contracts::BoosterType TypeOf(int index) {
  return index < 1 ? contracts::BoosterType::NoBurn : contracts::BoosterType::Jukebox;
}

int Held(contracts::BoosterType type) {
  return type == contracts::BoosterType::NoBurn ? events::festival::FestivalProgress::NoBurnRemainingUse()
                                                : events::festival::FestivalProgress::JukeBoxRemainingUse();
}

bool InALevel() {
  MenuSystem* host = MenuSystem::instance();
  return host && host->CurrentStateID() == StateID::InGameState;
}

}  // namespace

// One event shared by every instance, created on first use; it carries no arguments, so listeners
// can't tell a purchase from a plain close.
engine::Event<>& BoosterPurchase::OnReturnBack() {
  static engine::Event<> event;
  return event;
}

void BoosterPurchase::SetBoosterPurchaseType(contracts::BoosterType boosterType) {
  const events::festival::RvfFirebaseData config = events::festival::RvfFirebaseDataHandler::Current();
  boosterIndex = static_cast<int>(boosterType);
  if (txtBuyPrice) txtBuyPrice->set_text(std::to_string(config.BoosterGemPrice()));
  if (txtTitle) {
    const char* key = boosterIndex < 1 ? "RVF_NB_Booster_Title" : "RVF_Juke_Booster_Title";
    txtTitle->set_text(engine::ui::utf8::ToUpper(Localization::GetWithArabicFix(key)));
  }
  for (const Booster& b : boosters) {
    // Only the chosen type's object stays shown, but counts are written for hidden entries too; 3
    // uses left reads "x3".
    if (b.boosterParent) b.boosterParent->SetActive(b.boosterType == boosterType);
    if (b.txtBoosterCount) b.txtBoosterCount->set_text("x" + std::to_string(Held(b.boosterType)));
  }
}

void BoosterPurchase::OnPurchaseButtonTap() {
  // Without this check TypeOf would turn a negative index into a NoBurn purchase.
  if (boosterIndex < 0) return;
  using Bought = events::festival::FestivalBoosters::Bought;
  switch (events::festival::FestivalBoosters::BuyWithGems(TypeOf(boosterIndex),
                                                          events::festival::RvfFirebaseDataHandler::Current())) {
    case Bought::Added:
      contracts::Get<contracts::MainMenu>().UpdateTreasury();
      OnCloseButtonTap();
      return;
    case Bought::NotEnoughGems:
      // The gem packs, with the popup left open behind the store.
      PlayTap();
      if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::StoreMenuState, true);
      contracts::Get<contracts::Store>().OnClickChooseInApp(1);
      return;
    case Bought::NoneOffered:
      PlayRefusedTap();
      return;
  }
}

void BoosterPurchase::OnCloseButtonTap() {
  CloseWithTap();
  OnReturnBack().Invoke();
}

void BoosterPurchase::OnEnable() {
  isGamePause = false;
  // A clock already stopped by something else is not claimed here, so OnDisable won't restart it.
  if (InALevel() && engine::Time::timeScale() != 0.0f) {
    engine::Time::set_timeScale(0.0f);
    isGamePause = true;
  }
  // Outside a level the gems it costs show on the festival's balance bar.
  raisedHud = !InALevel();
  if (raisedHud) RaiseFestivalHud(true);
}

void BoosterPurchase::OnDisable() {
  if (isGamePause) {
    MenuSystem* host = MenuSystem::instance();
    // The pause menu keeps the clock stopped.
    if (!host || host->CurrentStateID() != StateID::PauseMenuState) engine::Time::set_timeScale(1.0f);
    isGamePause = false;
  }
  // Goes by the stored flag, not a new InALevel check, because the menu state may have changed
  // since the popup was shown.
  if (raisedHud) RaiseFestivalHud(false);
  raisedHud = false;
}

}  // namespace Corvane::Tarvello::RuvaneFestival::Ui
