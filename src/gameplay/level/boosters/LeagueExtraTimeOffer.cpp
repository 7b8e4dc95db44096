/*
 * Moves a held league level between two views, the offer and the quit confirmation, until the
 * player buys or quits. Starcount carries the stars from the opening to both views, and the time
 * scale stays at 0 while the player switches between them. A purchase resumes the level through
 * the ordinary ExtraTimeBooster; quitting resumes time here and goes to the result.
 */
#include "gameplay/level/boosters/LeagueExtraTimeOffer.h"

#include <string>

#include "app/menusystem/MenuSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/level/boosters/BoostersCommon.h"
#include "gameplay/level/boosters/ExtraTimeBooster.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "state/experience/PlayerExperience.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

// Marks with an index below the star count are shown and the rest hidden: 2 stars over three marks
// show 0 and 1 and hide 2. Empty entries are skipped.
void ShowMarks(const std::vector<engine::Ref<engine::GameObject>>& marks, int shown) {
  for (size_t i = 0; i < marks.size(); ++i)
    if (engine::GameObject* mark = marks[i].get()) mark->SetActive(static_cast<int>(i) < shown);
}

std::string CoinsCollected() { return std::to_string(LevelEarnings::OfThisRun().coins()); }

}  // namespace

LeagueExtraTimeOffer* LeagueExtraTimeOffer::InScene() { return scenes_.get(); }

void LeagueExtraTimeOffer::Awake() {
  // The first offer to wake is kept, and OnDestroy clears the reference only for that one.
  if (!scenes_) scenes_ = this;
}

void LeagueExtraTimeOffer::OnDestroy() {
  if (scenes_.get() == this) scenes_ = nullptr;
}

void LeagueExtraTimeOffer::EnableExtratimeBooster(int stars) {
  LBgemCost = EtbFirebaseData::Saved().leaderboardGemCost;
  engine::Time::set_timeScale(0.0f);
  // Kept because the confirmation and its continue button take no star count of their own.
  Starcount = stars;
  boosters::SetText(CoinTextExtratime, CoinsCollected());
  boosters::SetText(Gemvalue, std::to_string(LBgemCost));
  ShowMarks(GoldStarExtratime, stars);
  boosters::SetShown(ExtraTimeboosterPopup, true);
}

void LeagueExtraTimeOffer::DisableExtratimeBooster() {
  boosters::SetShown(ExtraTimeboosterPopup, false);
  EnableQuitePopup();
}

void LeagueExtraTimeOffer::EnableQuitePopup() {
  boosters::SetText(CoinTextQuit, CoinsCollected());
  ShowMarks(GoldStarQuit, Starcount);
  boosters::SetShown(QuitPopup, true);
}

void LeagueExtraTimeOffer::ContinueQuitePopup() {
  boosters::SetShown(QuitPopup, false);
  EnableExtratimeBooster(Starcount);
}

void LeagueExtraTimeOffer::DisableQuitePopup() {
  boosters::SetShown(QuitPopup, false);
  boosters::PlayButtonTap();
  // Time must run again here, since the opening stopped it and no purchase will restart it.
  engine::Time::set_timeScale(1.0f);
  if (MenuSystem* host = MenuSystem::instance()) host->DisplayInGameHUDAndDisableMenuHUD();
  if (GameManager* manager = GameManager::instance()) manager->ShowResultSreen(manager->customersWentForShowResult);
}

void LeagueExtraTimeOffer::UseLBextratimebooster() {
  boosters::PlayButtonTap();
  engine::GameObject* offer = ExtraTimeboosterPopup.get();
  if (!offer || !offer->activeSelf()) {
    engine::Log::Info("[Leagues] The extra-time offer is not open; nothing is bought");
    return;
  }
  if (GameManagerWallet::TG() < LBgemCost) {
    // The offer stays under the store.
    boosters::OpenGemStore(LBgemCost, true);
    return;
  }
  ExtraTimeBooster* booster = ExtraTimeBooster::Instance.get();
  if (!booster) {
    engine::Log::Error("[Leagues] The level has no extra-time booster; nothing is bought");
    return;
  }
  GameManagerWallet::Spend(contracts::Currency::Gems, LBgemCost, {"Leaderboard Extra Time Booster"});
  PlayerExperience::IncreaseXPForSourceAndSync();
  // AddCustomerAndTime hides only the ordinary offer's popup, so this one is hidden here; left
  // active, it would accept another purchase.
  boosters::SetShown(ExtraTimeboosterPopup, false);
  booster->AddCustomerAndTime();
  GameManager::canGoInside = true;
}
