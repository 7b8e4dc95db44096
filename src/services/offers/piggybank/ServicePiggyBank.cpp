// The piggy bank: the Offers contract's members this family answers.
#include <utility>

#include "services/offers/OffersService.h"

namespace offers {

void OffersService::OnStartCustom(bool showAutoPopup, bool letIconDisappear) {
  contracts::Offers::OnStartCustom(showAutoPopup, letIconDisappear);
}
void OffersService::set_PiggyGemsAdded(bool value) { contracts::Offers::set_PiggyGemsAdded(value); }
bool OffersService::IsPiggyBankInfoPopUpShown() { return contracts::Offers::IsPiggyBankInfoPopUpShown(); }
void OffersService::ClosePiggyBankInfoPopUp() { contracts::Offers::ClosePiggyBankInfoPopUp(); }
bool OffersService::IsPiggyBankPopUpShown() { return contracts::Offers::IsPiggyBankPopUpShown(); }
void OffersService::ClosePiggyBankPopUp() { contracts::Offers::ClosePiggyBankPopUp(); }
void OffersService::AddGemsToPiggyBank(float seconds) { contracts::Offers::AddGemsToPiggyBank(seconds); }
void OffersService::ShowPiggyBankAutoPopUp() { contracts::Offers::ShowPiggyBankAutoPopUp(); }
void OffersService::ResetPiggyBank() { contracts::Offers::ResetPiggyBank(); }
void OffersService::set_IsPayerPiggyBankActive(bool value) { contracts::Offers::set_IsPayerPiggyBankActive(value); }
void OffersService::UpdateDataAndUI() { contracts::Offers::UpdateDataAndUI(); }
void OffersService::OnTapCheat() { contracts::Offers::OnTapCheat(); }
void OffersService::StartPiggyBank() { contracts::Offers::StartPiggyBank(); }
std::optional<contracts::PiggyBankProgress> OffersService::piggyBankProgress() {
  return contracts::Offers::piggyBankProgress();
}
void OffersService::set_piggyBankProgress(const contracts::PiggyBankProgress& progress) {
  contracts::Offers::set_piggyBankProgress(progress);
}

}  // namespace offers
