#include "services/store/screen/StoreMenuState.h"

namespace store::screen {

StoreMenuState* StoreMenuState::instance() { return nullptr; }

void StoreMenuState::OnEnter() {}
void StoreMenuState::OnExit() {}
void StoreMenuState::OnBack() {}
void StoreMenuState::OnStoreClose() {}

}  // namespace store::screen
