/*
 * Shows the web shop's slot in the store and answers its button. InitXsollaPack checks the record,
 * the current place in the game and the feature before it makes the slot once from the art bundle.
 * Switching the slot on runs its OnEnable, which connects the button and can switch the slot off
 * again if the feature is not active. A tap first ends the tutorial step, then leads to the login
 * screen, a notification or the page. The store is closed only after the page's address has passed
 * its check.
 */
#include "services/store/webshopui/XsollaStoreSlot.h"

#include <algorithm>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "contracts/Tutorial.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/webshopui/WebShopGame.h"
#include "services/store/webshopui/XsollaUIManager.h"
#include "state/global/Global.h"

namespace store::webshopui {

namespace {

constexpr const char* kSlotTag = "[Xsolla] ";
constexpr std::string_view kHttps = "https://";
// Street ids from here on are the festival truck's and the special modes'.
constexpr int kFirstNonStreetId = 24;

// A function-local static, built on the first call, so it does not depend on the order in which
// static objects are set up. It keeps the handler enabled last.
engine::Ref<XsollaIapSlotPackHandler>& SlotCurrent() {
  static engine::Ref<XsollaIapSlotPackHandler> current;
  return current;
}

// The player's tap opened nothing: say so rather than leave it unanswered.
void TellWebShopUnavailable() {
  if (MainMenuState* menu = MainMenuState::instance())
    menu->DisplayNotificationPopUp(true, Localization::Get("oops"), Localization::Get("webShopUnavailable"));
}

}  // namespace

bool IsWebShopPage(const std::string& url) {
  return url.size() > kHttps.size() && url.compare(0, kHttps.size(), kHttps) == 0 &&
         engine::Application::IsOpenableUrl(url);
}

bool OpenWebShopPage(const std::string& url) {
  if (!IsWebShopPage(url)) {
    engine::Log::Warning(std::string(kSlotTag) + "The web shop's page is not an https address; it is not opened");
    return false;
  }
  return engine::Application::OpenURL(url);
}

// --- The slot ---------------------------------------------------------------------------------------------

void XsollaIAPPack::OnEnable() {
  // The flag keeps a repeated enable from adding the listener twice, which would answer one tap
  // two times. It is set before the object may be switched off below, so a following OnDisable
  // knows there is a listener to remove.
  if (claimBtn && !listening_) {
    claimBtn->onClick.AddListener(engine::Delegate<>::Bind(this, &XsollaIAPPack::OnClaimBtnPressed));
    listening_ = true;
  }
  if (!WebShopGame().IsFeatureActive()) gameObject()->SetActive(false);
}

void XsollaIAPPack::OnDisable() {
  if (claimBtn && listening_)
    claimBtn->onClick.RemoveListener(engine::Delegate<>::Bind(this, &XsollaIAPPack::OnClaimBtnPressed));
  listening_ = false;
}

void XsollaIAPPack::OnClaimBtnPressed() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  // The slot's lesson ends on this tap, and is then done for good.
  if (tutorial.onBoardingPlaying() && tutorial.currentBoardingID() == InGameBoardingIDs::xsollaTapOnPack) {
    tutorial.HideInGameOnBoarding(InGameBoardingIDs::xsollaTapOnPack);
    contracts::Get<contracts::Store>().set_isPackIntroDone(true);
  }
  // The tutorial step has ended by now, whichever way the tap goes on: a player who is not logged
  // in does not get the lesson again.
  IWebShopGame& game = WebShopGame();
  if (!game.IsLoggedIn()) {
    if (XsollaUIManager* screens = XsollaUIManager::Instance()) screens->ShowPopup(XsollaPopup::LoginRequiredScreen);
    return;
  }
  const std::string page = game.Record().siteUrl;
  if (!IsWebShopPage(page)) {
    engine::Log::Warning(std::string(kSlotTag) + "The web shop's page is not an https address; the store stays open");
    TellWebShopUnavailable();
    return;
  }
  // Fired only once the address has passed, so a bad one leaves the store open. If the page then
  // fails to open, the store is already closing and the notification is the only answer.
  Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me().Fire(
      catalogue::OnCloseIAPStoreSignal{});
  if (!OpenWebShopPage(page)) {
    engine::Log::Warning(std::string(kSlotTag) + "The web shop's page could not be opened");
    TellWebShopUnavailable();
  }
}

// --- The slot's handler -----------------------------------------------------------------------------------

XsollaIapSlotPackHandler* XsollaIapSlotPackHandler::Instance() { return SlotCurrent().get(); }

void XsollaIapSlotPackHandler::OnEnable() { SlotCurrent() = engine::Ref<XsollaIapSlotPackHandler>(this); }

void XsollaIapSlotPackHandler::OnDisable() { DisableAllSlots(); }

void XsollaIapSlotPackHandler::OnDestroy() {
  // Another handler may have been enabled since and taken the place; it must stay registered when
  // this one goes.
  if (SlotCurrent().get() == this) SlotCurrent() = nullptr;
}

bool XsollaIapSlotPackHandler::CanEnableXsollaPack() const {
  // Id 23 is still a street and goes on to the next checks; 24 and above get no slot.
  if (Global::cityID >= kFirstNonStreetId) return false;
  const StateID from = MenuSystem::PreviousStateID();
  if (std::find(allowedStates.begin(), allowedStates.end(), from) == allowedStates.end()) return false;
  // Coming from the city map is enough by itself. From another allowed state, such as
  // LevelSelectionState, the play button must also have been clicked.
  if (from != StateID::CitySelectionState && !contracts::Get<contracts::CityMapStatics>().isPlayButtonClicked())
    return false;
  if (PopUpManager* queue = PopUpManager::Instance(); queue && queue->isAnyPopupActive) return false;
  return !Global::isSuperChefGameMode;
}

void XsollaIapSlotPackHandler::InitXsollaPack() {
  IWebShopGame& game = WebShopGame();
  const XsollaScreenRecord record = game.Record();
  if (!record.enableFeature || !CanEnableXsollaPack() || !game.IsFeatureActive()) return;
  // The copy is kept between openings, so later calls only show it again. A failure here leaves
  // xsollaIAPPack_ unset, and the next opening of the store tries anew.
  if (!xsollaIAPPack_) {
    engine::GameObject* asset = XsollaUIManager::LoadAsset(record.iapScreenPopupName);
    if (!asset || !iapStoreContainer) return;
    engine::GameObject* copy = engine::Instantiate(asset, iapStoreContainer->transform());
    XsollaIAPPack* pack = copy ? copy->GetComponent<XsollaIAPPack>() : nullptr;
    if (!pack) {
      engine::Log::Error(std::string(kSlotTag) + "The store slot " + record.iapScreenPopupName +
                         " carries no slot view");
      return;
    }
    copy->set_name("XsollaStoreSlot");
    copy->SetActive(false);
    xsollaIAPPack_ = engine::Ref<XsollaIAPPack>(pack);
  }
  engine::SetShown(iapStoreContainer.get(), true);
  xsollaIAPPack_->gameObject()->SetActive(true);
  if (engine::Transform* row = iapStoreContainer->transform(); row->parent()) row->SetSiblingIndex(0);
}

// Hides the slot without destroying it, so the next InitXsollaPack can reuse the copy.
void XsollaIapSlotPackHandler::DisableAllSlots() {
  if (xsollaIAPPack_) xsollaIAPPack_->gameObject()->SetActive(false);
  engine::SetShown(iapStoreContainer.get(), false);
}

engine::GameObject* XsollaIapSlotPackHandler::GetSlotObj() const {
  return xsollaIAPPack_ ? xsollaIAPPack_->gameObject() : nullptr;
}

}  // namespace store::webshopui
