#include "events/slotmachine/SlotMachine.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/localisation/Localization.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace slotmachine {

namespace {

constexpr const char* kFreeSpinSink = "SlotMachine_AD";
constexpr const char* kBetSinks[] = {"SlotMachine_100Bet", "SlotMachine_200Bet", "SlotMachine_500Bet"};

void Play(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

// A reel's hum, from its start to its stop.
engine::AudioSource* ReelSound(int reel) {
  SoundManager* sound = SoundManager::instance();
  if (!sound || reel < 0 || reel >= static_cast<int>(sound->slotMachineSlots.size())) return nullptr;
  return sound->slotMachineSlots[static_cast<size_t>(reel)].get();
}

void StartReelSound(int reel) {
  if (!Global::isSfxOn()) return;
  if (engine::AudioSource* source = ReelSound(reel)) source->Play();
}

void StopReelSound(int reel) {
  if (engine::AudioSource* source = ReelSound(reel)) source->Stop();
}

bool IsWin(contracts::ComboType combo) {
  return combo != contracts::ComboType::NoCombo && combo != contracts::ComboType::Default;
}

}  // namespace

std::string SymbolSprite(const std::string& symbol) {
  if (symbol.size() != 2) return {};
  return std::string(symbol[1] == 'G' ? "Store_GemPack_" : "Store_CoinPack_") + symbol[0];
}

void SlotMachine::Awake() {
  set_enabled(false);
  if (auto self = std::dynamic_pointer_cast<SlotMachine>(shared_from_this()))
    own_.installed.Install<contracts::SlotMachine>(self);
  ShowReels();
  SetLocalizationOnCasino();
}

void SlotMachine::OnDestroy() {
  // A scene that goes away mid-spin still pays the spin's win, and its reels fall silent.
  for (int k = 0; k < kReels; ++k) StopReelSound(k);
  CreditWin();
  own_.installed.RemoveAll();
}

void SlotMachine::set_slotMachineButtonIndex(int index) {
  betButton_ = index;
  betSpin_ = true;
}

void SlotMachine::SetComboType(float range) {
  comboType_ = DrawCombo(ranges_, range, comboType_);
  SetReward(comboType_);
}

void SlotMachine::SetReward(contracts::ComboType combo) {
  coinsToReward_ = gemsToReward_ = 0;
  if (combo == contracts::ComboType::NoCombo) {
    ++noOfNoCombos_;
    SetDropType();
  }
  const Payout payout = PayoutOf(combo, betButton_);
  coinsToReward_ = payout.coins;
  gemsToReward_ = payout.gems;
}

void SlotMachine::SetDropType() { ranges_ = RangesOf(dropType_); }

void SlotMachine::SetTitle(const char* key, engine::Color color) {
  if (auto* title = slotMachineTitleText.get()) {
    title->set_text(Localization::GetWithArabicFix(key));
    title->set_color(color);
  }
}

void SlotMachine::SetLocalizationOnCasino() { SetTitle("spin", defaultTitleTextColor); }

void SlotMachine::SetButtons(bool on) {
  for (auto& button : betButtons)
    if (auto* b = button.get()) b->set_interactable(on);
}

void SlotMachine::ShowReels() {
  for (int k = 0; k < kReels; ++k)
    for (int row = 0; row < 3; ++row)
      if (auto* image = cells[k][row].get())
        image->set_sprite(engine::Sprites::Get(SymbolSprite(reels_[k].symbols()[row + 1])));
}

void SlotMachine::Schedule(float at, std::function<void()> run) { steps_.push_back({at, std::move(run)}); }

void SlotMachine::DoRoll() {
  // A win whose credit had not come yet is paid before its steps are dropped.
  CreditWin();
  steps_.clear();
  elapsed_ = 0;
  Play(SoundState::FORTUNE_WHEEL_SPIN);
  engine::SetShown(rewardAnimation.get(), false);
  SetTitle("hereWeGo", defaultTitleTextColor);
  isInput_ = false;
  engine::SetShown(slotMachineTitleLight.get(), true);
  Schedule(0.5f, [this] { engine::SetShown(slotMachineTitleLight.get(), false); });
  SetButtons(false);

  const contracts::ComboType combo = comboType_;
  if (IsWin(combo)) {
    winPending_ = true;
    pending_ = {coinsToReward_, gemsToReward_};
    const bool bet = betSpin_ && betButton_ >= 0 && betButton_ < 3;
    pendingSink_ = bet ? kBetSinks[betButton_] : kFreeSpinSink;
  }
  // The next spin is the free spin, on the 100-coin tables, unless a bet names its button.
  betSpin_ = false;
  betButton_ = 0;
  for (int k = 0; k < kReels; ++k) {
    StartReelSound(k);
    reels_[k].SetCombo(combo);
    const int steps = StepsOf(k);
    for (int i = 0; i < steps - 1; ++i)
      Schedule(i * kStepSeconds, [this, k] {
        reels_[k].RollCells(true);
        ShowReels();
      });
    Schedule((steps - 2) * kStepSeconds, [k] {
      Play(SoundState::FORTUNE_WHEEL_ROLL_STOP);
      StopReelSound(k);
    });
    Schedule((steps - 1) * kStepSeconds, [this, k] {
      reels_[k].RollCells(false);
      ShowReels();
    });
  }
  Schedule(kResultSeconds, [this] { ShowResult(); });
  set_enabled(true);
}

void SlotMachine::ShowResult() {
  SetButtons(true);
  if (!winPending_) {
    Play(SoundState::FORTUNE_WHEEL_LOST);
    SetTitle("tryAgain", defaultTitleTextColor);
    isInput_ = true;
    Schedule(kResultSeconds + kTitleResetSeconds, [this] { SetLocalizationOnCasino(); });
    return;
  }
  const bool coins = pending_.coins > 0;
  if (auto* amount = rewardAmount.get()) amount->set_text(std::to_string(coins ? pending_.coins : pending_.gems));
  if (auto* icon = rewardIcon.get()) icon->set_sprite(engine::Sprites::Get(coins ? "Icon_Coin" : "Icon_Gem"));
  Play(SoundState::FORTUNE_WHEEL_WIN);
  SetTitle("winner", winnerTitleTextColor);
  engine::SetShown(rewardAnimation.get(), true);
  engine::SetShown(slotMachineTitleLight.get(), true);
  if (!Global::isFirstSpinDone()) {
    Global::set_isFirstSpinDone(true);
    Global::set_isFirstSpinDoneThenResetForAd(true);
    SetDropType();
  }
  const float flight = kResultSeconds + kRewardFlightSeconds;
  Schedule(flight + kCreditSeconds, [this] { CreditWin(); });
  Schedule(flight + kTitleResetSeconds, [this] { SetLocalizationOnCasino(); });
}

void SlotMachine::CreditWin() {
  if (!winPending_) return;
  winPending_ = false;
  const Payout payout = pending_;
  pending_ = {};
  const contracts::CurrencySource source{pendingSink_, "slotresult"};
  if (payout.coins > 0) GameManagerWallet::Add(contracts::Currency::Coins, payout.coins, source);
  if (payout.gems > 0) GameManagerWallet::Add(contracts::Currency::Gems, payout.gems, source);
  GameManagerWallet::ReportSourced(payout.coins, payout.gems, source);
  Global::casino_reward_type = std::string(payout.coins > 0 ? "Coins" : "Gems");
  Global::citymap_event_gems_recieved = payout.coins > 0 ? payout.coins : payout.gems;
  contracts::Get<contracts::Analytics>().SendFirebaseEvent(contracts::AnalyticsEventName::n_casino);
  PlayerExperience::IncreaseXPForSourceAndSync();
  engine::Log::Info("[Casino] The slot machine pays " + std::to_string(payout.coins) + " coins and " +
                    std::to_string(payout.gems) + " gems");
  engine::SetShown(rewardAnimation.get(), false);
  engine::SetShown(slotMachineTitleLight.get(), false);
  if (updateHUD) updateHUD();
  isInput_ = true;
}

void SlotMachine::Update() {
  elapsed_ += engine::Time::deltaTime();
  while (!steps_.empty()) {
    auto next =
        std::min_element(steps_.begin(), steps_.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
    if (next->at > elapsed_) break;
    std::function<void()> run = std::move(next->run);
    steps_.erase(next);
    run();
  }
  if (steps_.empty()) set_enabled(false);
}

}  // namespace slotmachine
