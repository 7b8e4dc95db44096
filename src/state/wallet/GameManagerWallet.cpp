#include "state/wallet/GameManagerWallet.h"

#include <algorithm>

#include "engine/storage/PlayerPrefs.h"
#include "state/global/Global.h"

namespace {

int32_t ReadBalance(std::string_view key) { return std::max<int32_t>(0, Global::GetSecureInt(key, 0)); }

void StoreBalance(std::string_view key, int32_t value) { engine::PlayerPrefs::SetInt(key, Global::Shuffle(value)); }

// Coins and gems travel with the global data and the street record in the
// cloud copy, so a change puts both on the list of records to push.
void WriteCloudBalance(std::string_view key, int32_t value) {
  if (value != ReadBalance(key)) {
    Global::AddToCloudSaveList(-1);
    Global::AddToCloudSaveList(Global::cityID);
    Global::SaveCloudSaveList();
  }
  StoreBalance(key, value);
}

}  // namespace

int32_t GameManagerWallet::TC() { return ReadBalance(kCoinsKey); }
int32_t GameManagerWallet::TG() { return ReadBalance(kGemsKey); }
int32_t GameManagerWallet::TB() { return ReadBalance(kBoostersKey); }

void GameManagerWallet::set_TC(int32_t value) { WriteCloudBalance(kCoinsKey, value); }
void GameManagerWallet::set_TG(int32_t value) { WriteCloudBalance(kGemsKey, value); }
void GameManagerWallet::set_TB(int32_t value) { StoreBalance(kBoostersKey, value); }
