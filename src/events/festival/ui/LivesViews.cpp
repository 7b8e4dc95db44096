/*
 * Shows the saved lives and sells more of them. The counter and the popup both go through
 * ReadLives, which takes the count and the recharge phase from the saved record and the waiting
 * time from the nextLife hook. Each remembers the second it last drew, so a frame on which that
 * second has not moved writes no labels. The popup's ad and refill buttons change no lives here:
 * they call the hooks in LifeHooks, which must be installed beforehand, and close the popup on
 * success.
 */
#include "events/festival/ui/LivesViews.h"

#include <algorithm>
#include <cstdio>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "contracts/events/Festival.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"
#include "events/festival/FestivalConfig.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/ui/LevelPopups.h"
#include "events/festival/ui/RvfUiManager.h"
#include "state/wallet/GameManagerWallet.h"

namespace Corvane::Tarvello::RuvaneFestival::Ui {

namespace {

using events::festival::FestivalProgress;
using events::festival::LifeEnergyData;

// A negative number reads as "00". The padding is a minimum width, so 125 stays "125", and 16
// bytes hold the longest int.
std::string Two(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", std::max(0, n));
  return text;
}

int GemPrice() { return events::festival::RvfFirebaseDataHandler::Current().LifeRefillGemPrice(); }

// The second the time shown stands for, so a view rewrites it only when it changes.
int64_t ShownSecond(const LivesNow& now) {
  // The fraction is dropped, so 425.9 seconds gives 425. The -2 for "not recharging" differs from
  // every real second and from the -1 the views start with, so the end of a recharge counts as a
  // change.
  return now.recharging ? static_cast<int64_t>(now.nextLife.TotalSeconds()) : -2;
}

}  // namespace

// The limits are tested on the whole span and the parts are then cut, not rounded: 59 min 59.9 s
// gives "59m:59s", and exactly 60 min gives "01h:00m".
std::string TwoPartTime(engine::TimeSpan span) {
  if (span.Ticks() < 0) span = engine::TimeSpan{};
  if (span.TotalHours() < 1.0) return Two(span.Minutes()) + "m:" + Two(span.Seconds()) + "s";
  if (span.TotalDays() < 1.0) return Two(span.Hours()) + "h:" + Two(span.Minutes()) + "m";
  return std::to_string(span.Days()) + "d:" + Two(span.Hours()) + "h";
}

LivesHooks& LifeHooks() {
  static LivesHooks hooks;
  return hooks;
}

LivesNow ReadLives() {
  const LifeEnergyData data = FestivalProgress::LifeEnergy();
  LivesNow now;
  now.lives = data.lifeEnergy;
  now.recharging = data.currentPhase == LifeEnergyData::LifeEnergyPhase::Recharging;
  // Without the hook the time stays zero, and a running recharge shows "00m:00s".
  if (now.recharging && LifeHooks().nextLife) now.nextLife = LifeHooks().nextLife();
  return now;
}

// --- The counter ---

void LifeEnergy::Redraw() {
  const LivesNow now = ReadLives();
  shownSecond_ = ShownSecond(now);
  SetLabel(energyTxt, std::to_string(now.lives));
  SetLabel(txtTimer, now.recharging ? TwoPartTime(now.nextLife) : Localization::Get(energyKey));
}

void LifeEnergy::Update() {
  if (ShownSecond(ReadLives()) != shownSecond_) Redraw();
}

// --- The out-of-energy popup ---

void OutOfEnergy::OnEnable() {
  SetLabel(txtGems, std::to_string(GemPrice()));
  const LivesNow now = ReadLives();
  SetLabel(txtEnergyCount, std::to_string(now.lives));
  SetTimer(now);
  std::string caption = Localization::Get(watchAdKey);
  // Only the first "[N]" is filled in, with the one life an ad gives; a caption without it is
  // shown as it is.
  if (const size_t at = caption.find("[N]"); at != std::string::npos) caption.replace(at, 3, "1");
  SetLabel(txtWatchAd, engine::ui::utf8::ToUpper(caption));
  SetAdButton();
  RaiseFestivalHud(true);
}

void OutOfEnergy::OnDisable() { RaiseFestivalHud(false); }

void OutOfEnergy::SetTimer(const LivesNow& now) {
  shownSecond_ = ShownSecond(now);
  SetLabel(txtTimer, now.recharging ? TwoPartTime(now.nextLife) : "MAX");
}

void OutOfEnergy::Update() {
  const LivesNow now = ReadLives();
  if (ShownSecond(now) == shownSecond_) return;
  SetLabel(txtEnergyCount, std::to_string(now.lives));
  SetTimer(now);
}

// Runs when the popup opens and after a tap on the ad button, not on each frame.
void OutOfEnergy::SetAdButton() {
  const bool ready = FestivalOnline() && LifeHooks().watchAdForLife &&
                     contracts::Get<contracts::Ads>().IsRewardedAdAvailable(contracts::AdPlacement::Rvf_Energy_Regain);
  if (engine::ui::Button* button = adBtn.get()) button->set_interactable(ready);
  if (engine::ui::Image* image = adBtnImg.get()) image->set_color(ready ? adBtnActiveColor : adBtnInActiveColor);
}

void OutOfEnergy::OnWatchAdButtonTap() {
  PlayTap();
  if (const auto& watch = LifeHooks().watchAdForLife) {
    // The answer may come once the popup has closed, so the reference and the open state are both
    // tested before closing.
    engine::Ref<OutOfEnergy> self(this);
    watch([self](bool granted) {
      // The life is the lives' to pay; the popup only closes on it.
      if (granted && self && self->IsOpen()) self->OnCloseButtonTap();
    });
  }
  SetAdButton();
}

void OutOfEnergy::OnRestoreButtonTap() {
  if (!FestivalOnline()) {
    NoInternetBackToTheCityMap();
    return;
  }
  PlayTap();
  const int price = GemPrice();
  const auto& buy = LifeHooks().buyAllLives;
  if (GameManagerWallet::TG() < price || !buy) {
    if (!buy) engine::Log::Warning("[Festival] no lives to refill in this build");
    ToTheStore();
    return;
  }
  // The purchase can still refuse after the balance check above; a refusal took no gems, so it
  // leads to the store like a short balance.
  if (!buy(price)) {
    ToTheStore();
    return;
  }
  CloseWithTap();
}

void OutOfEnergy::ToTheStore() {
  // Short of gems: the store, as the back move, so leaving it comes back to
  // the screen under this popup. The popup closes first: the store is drawn
  // under the festival's popups, and the balance bar the popup raised would
  // stay over the menu HUD's counters after the store.
  Hide();
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::StoreMenuState, true);
}

}  // namespace Corvane::Tarvello::RuvaneFestival::Ui
