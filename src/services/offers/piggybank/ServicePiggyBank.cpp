// The piggy bank: the Offers contract's members this family answers.
#include <utility>

#include "app/popups/PopUpManager.h"
#include "contracts/Analytics.h"
#include "engine/core/Log.h"
#include "services/offers/OffersService.h"
#include "services/offers/piggybank/PiggyBank.h"
#include "services/offers/piggybank/PiggyBankScreens.h"
#include "state/global/Global.h"

namespace offers {

namespace {

// Rules and saved state are reached through here, the screens through PiggyBankUI. Queries and
// closes below use instanceIfMade(), so that asking never builds the screens; instance() is kept
// for the members that are about to show something.
piggybank::PiggyBankMaster& Bank() { return piggybank::PiggyBankMaster::Run(); }

// The bank's first showing sends its analytics once, until the next payout.
void NoteTriggered() {
  // The status text is the once-only guard: it is filled right after this test, so later starts
  // return here and leave the count and the variant alone until the status is empty again.
  if (!Global::Piggy_Bank_Status().empty()) return;
  Global::set_Piggy_Bank_Status("Triggered");
  Global::piggy_bank_gemsCount = 0;
  Global::piggy_variant = Global::Piggy_Bank_Varient_for_FirebaseAnalytics();
  contracts::Get<contracts::Analytics>().SendFirebaseEvent(contracts::AnalyticsEventName::n_piggy_bank);
}

}  // namespace

// While the bank is not live, only a view that already exists is told, with its icon allowed to
// disappear; timer, popup flag, queue entry and analytics are all skipped. The first parameter is
// ignored.
void OffersService::OnStartCustom(bool /*showAutoPopup*/, bool letIconDisappear) {
  piggybank::PiggyBankMaster& bank = Bank();
  const bool unlocked = bank.IsLive();
  engine::Log::Info(std::string("[Piggy Bank] Is Unlocked - ") + (unlocked ? "True" : "False"));
  if (!unlocked) {
    if (piggybank::PiggyBankUI* ui = piggybank::PiggyBankUI::instanceIfMade()) ui->ShowPiggyBankIcon(true);
    return;
  }
  bank.SetTimer();
  PopUpManager::set_IsPiggyBankEnabledForUser(true);
  if (piggybank::PiggyBankUI* ui = piggybank::PiggyBankUI::instance()) {
    // Cleared before the icon is shown, so that a restarted bank does not begin with its earlier
    // countdown still marked as ended.
    ui->piggyBankTimerEnded = false;
    ui->ShowPiggyBankIcon(letIconDisappear);
    // The queue takes the bank's daily popup from here (its details say where).
    ui->RegisterWithPopupQueue();
  }
  // Stands outside the view test, so the first start is noted even in a scene that has no view.
  NoteTriggered();
}
void OffersService::set_PiggyGemsAdded(bool value) { Bank().PiggyGemsAdded = value; }
bool OffersService::IsPiggyBankInfoPopUpShown() {
  piggybank::PiggyBankUI* ui = piggybank::PiggyBankUI::instanceIfMade();
  return ui && ui->IsInfoPopUpShown();
}
void OffersService::ClosePiggyBankInfoPopUp() {
  if (piggybank::PiggyBankUI* ui = piggybank::PiggyBankUI::instanceIfMade()) ui->ClosePiggyBankInfoPopUp();
}
bool OffersService::IsPiggyBankPopUpShown() {
  piggybank::PiggyBankUI* ui = piggybank::PiggyBankUI::instanceIfMade();
  return ui && ui->IsPopUpShown();
}
void OffersService::ClosePiggyBankPopUp() {
  if (piggybank::PiggyBankUI* ui = piggybank::PiggyBankUI::instanceIfMade()) ui->ClosePiggyBankPopUp();
}
// The info panel is tested first, so it is the one returned when both are open. Null means that no
// view was made or neither popup is shown.
engine::GameObject* OffersService::ShownPiggyBankPopUp() {
  piggybank::PiggyBankUI* ui = piggybank::PiggyBankUI::instanceIfMade();
  if (!ui) return nullptr;
  if (ui->IsInfoPopUpShown()) return ui->piggyBankInfoPopUp.get();
  return ui->IsPopUpShown() ? ui->piggyBankMainPopUp.get() : nullptr;
}
void OffersService::AddGemsToPiggyBank(float seconds) {
  // The view shows the drop: made now when the bank is live and has none yet.
  if (Bank().IsLive()) piggybank::PiggyBankUI::instance();
  // Runs whether or not the bank is live; the test above only governs building the view, which has
  // to exist before the gems are added.
  Bank().AddGemsToPiggyBank(seconds);
}
void OffersService::ShowPiggyBankAutoPopUp() {
  if (!Bank().IsLive()) return;
  if (piggybank::PiggyBankUI* ui = piggybank::PiggyBankUI::instance()) ui->OpenPiggyBankPopUp();
}
void OffersService::ResetPiggyBank() { Bank().ResetPiggyBank(); }
void OffersService::set_IsPayerPiggyBankActive(bool value) { Bank().IsPayerPiggyBankActive = value; }
void OffersService::UpdateDataAndUI() {
  piggybank::PiggyBankUI* ui = piggybank::PiggyBankUI::instanceIfMade();
  if (!ui) return;
  ui->SetPiggyBankIconUI();
  Bank().SetValuesAccordingToRemoteConfig();
}
void OffersService::OnTapCheat() { Bank().OnTapCheat(); }
void OffersService::StartPiggyBank() { OnStartCustom(false, false); }
// Can be empty, while the setter below takes a plain value, so a caller has to test the result
// before handing it back.
std::optional<contracts::PiggyBankProgress> OffersService::piggyBankProgress() { return Bank().Progress(); }
void OffersService::set_piggyBankProgress(const contracts::PiggyBankProgress& progress) { Bank().Restore(progress); }

}  // namespace offers
