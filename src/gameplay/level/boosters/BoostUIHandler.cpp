/*
 * Runs the offer of extra level time: opening it freezes the game, and the player then spends a
 * booster, pays gems or declines. The service class forwards the shared Boosters contract to the
 * registered handler, while the popup's own component fills in the buttons and swaps the HUDs
 * whenever it is enabled or disabled. Each way of accepting goes through StartClosing into the
 * Close coroutine, which waits, checks that the level is still out of time, charges, and only then
 * adds the time. Declining stops that coroutine and moves on to the result screen. Balances live
 * in GameManager, so the button texts are rebuilt from there instead of being kept here.
 */
#include "gameplay/level/boosters/BoostUIHandler.h"

#include <string>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "contracts/Analytics.h"
#include "contracts/Boosters.h"
#include "contracts/CityMapLive.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "contracts/LevelScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/level/boosters/BoostersCommon.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/handover/HandOverLinks.h"
#include "gameplay/level/session/GameManager.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "ui/rewards/GenerateCollectableCoins.h"

// What the level session, the level screen and the customers ask of the
// offer, served while the handler is registered.
class BoostUIHandlerService final : public contracts::Boosters {
 public:
  explicit BoostUIHandlerService(BoostUIHandler* owner) : owner_(owner) {}
  bool HasHandler() override { return static_cast<bool>(owner_); }
  void EnableBoostPopUp() override {
    if (owner_) owner_->EnableBoostPopUp();
  }
  engine::GameObject* BoostPopUp() override { return owner_ ? owner_->BoostPopUp.get() : nullptr; }
  void DisableBoostPopUp() override {
    if (owner_) owner_->DisableBoostPopUp();
  }

 private:
  // Tested before each use, so a call without a live handler does nothing or returns null.
  engine::Ref<BoostUIHandler> owner_;
};

namespace {

using boosters::SetShown;
using boosters::SetText;

bool IsPlayButtonClicked() { return contracts::Get<contracts::CityMapStatics>().isPlayButtonClicked(); }

// The gems fly in the level's world, under its camera, while the counter and
// the buttons sit on the offer's canvas, whose positions there lie far outside
// the view: a flight point is the world point where the object shows.
engine::Vector3 WhereShown(const engine::GameObject& shown) {
  const engine::Camera* camera = engine::Camera::main();
  const engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(&shown);
  // Without a camera or a rect there is nothing to convert, so the object's own world position has
  // to do.
  if (!camera || !rect) return shown.transform()->position();
  const engine::Rect bounds = engine::ui::RectTransformUtility::ScreenBounds(rect, nullptr);
  // The centre of the screen bounds: x 100 with width 40 gives 120.
  return camera->ScreenToWorldPoint({bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f, 0.0f});
}

// A missing flight source or end point only skips the animation; the purchase around it goes on.
void FlyGems(const engine::Ref<engine::GameObject>& from, const engine::Ref<engine::GameObject>& to) {
  GenerateCollectableCoins* flights = GenerateCollectableCoins::instance();
  if (!flights || !from || !to) return;
  flights->GenerateGolds(BoostUIHandler::kGemFlightSize, WhereShown(*from), WhereShown(*to));
}

}  // namespace

// ------------------------------------------------------------------ registration

BoostUIHandler* BoostUIHandler::instance(const engine::SourceLocation& caller) {
  // Covers a call that comes before Awake has registered the handler; the object found is kept for
  // later calls.
  if (!_instance) _instance = engine::FindObjectOfType<BoostUIHandler>();
  return engine::NoteIfMissing<BoostUIHandler>(_instance.get(), "BoostUIHandler::instance", caller);
}

void BoostUIHandler::ResetForTests() { _instance = nullptr; }

bool BoostUIHandler::isBoosterInfoTextShown() { return Global::isBoosterInfoTextShown(); }

void BoostUIHandler::set_isBoosterInfoTextShown(bool value) { Global::set_isBoosterInfoTextShown(value); }

void BoostUIHandler::Awake() {
  // A second handler removes itself before installing a service, so the first one stays in charge.
  // The comparison with this lets a handler that instance() found before its Awake still register.
  if (_instance && _instance.get() != this) {
    engine::Destroy(this);
    return;
  }
  _instance = this;
  service_.service = std::make_shared<BoostUIHandlerService>(this);
  service_.installed.Install<contracts::Boosters>(service_.service);
}

void BoostUIHandler::OnDestroy() {
  service_.installed.RemoveAll();
  service_.service.reset();
  // A duplicate being destroyed must not clear the registration of the handler that is still in
  // use.
  if (_instance.get() == this) _instance = nullptr;
}

void BoostUIHandler::OnApplicationQuit() { _instance = nullptr; }

// ------------------------------------------------------------------ the offer

void BoostUIHandler::EnableBoostPopUp() {
  // The info text opens by itself only until the flag is set; the flag sits in Global, so it
  // outlasts this handler.
  if (!isBoosterInfoTextShown()) {
    SetShown(BoostInfoText, true);
    set_isBoosterInfoTextShown(true);
  }
  engine::Time::set_timeScale(0.0f);
  boosters::SetSoundEffectsEnabled(false);
  SetShown(BoostPopUp, true);
}

void BoostUIHandler::UpdateBoostUI() {
  SetText(comboPriceText, std::to_string(comboTimeBoostprice));
  SetText(BoostCCountTxt, Localization::ReplaceLocalize("getBoosts", "[]", std::to_string(comboTimeBoostCount)));
  SetText(BoostOCountTxt, Localization::Get("youHave") + std::to_string(GameManager::TB()));
  if (!BoostOBuyButton) return;
  // This runs on every opening and after a combo purchase, so the old listener has to go first;
  // otherwise one tap would both buy and use. With 0 boosters the button buys; once a combo pack
  // has been added, the same button switches to using one.
  BoostOBuyButton->onClick.RemoveAllListeners();
  if (GameManager::TB() < 1) {
    SetText(boostPriceText, std::to_string(oneTimeBoostPrice));
    SetText(BoostOBuyButtonTxt, Localization::Get("get"));
    SetShown(BoostOCost, true);
    BoostOBuyButton->onClick.AddListener(engine::Delegate<>::Bind(this, &BoostUIHandler::BuyOneTimeBooster));
  } else {
    SetText(BoostOBuyButtonTxt, Localization::Get("use"));
    SetShown(BoostOCost, false);
    BoostOBuyButton->onClick.AddListener(engine::Delegate<>::Bind(this, &BoostUIHandler::UseOneTimeBooster));
  }
}

void BoostUIHandler::UseOneTimeBooster() {
  boosters::PlayButtonTap();
  if (GameManager::TB() < 1) return;
  StartClosing(Payment::Booster);
}

// No gems are taken at the tap: Charge takes them once the wait is over. With a price of 10, 9
// gems open the store and 10 are enough to buy. The closing() test keeps a repeated tap from
// sending the gems flying again.
void BoostUIHandler::BuyOneTimeBooster() {
  if (GameManager::TG() < oneTimeBoostPrice) {
    boosters::OpenGemStore(oneTimeBoostPrice, true);
  } else if (!closing()) {
    FlyGems(gemHUD, useButton);
    StartClosing(Payment::Gems);
  }
  boosters::PlayButtonTap();
}

// Unlike the single booster, the pack is paid for and credited at once and the offer stays open,
// so the player can then use one of the boosters.
void BoostUIHandler::BuyComboTimeBooster() {
  if (GameManager::TG() < comboTimeBoostprice) {
    boosters::OpenGemStore(comboTimeBoostprice, false);
  } else {
    GameManagerWallet::Spend(contracts::Currency::Gems, comboTimeBoostprice, {"Booster"});
    GameManagerWallet::Add(contracts::Currency::Boosters, comboTimeBoostCount, {"Booster"});
    PlayerExperience::IncreaseXPForSourceAndSync();
    RecordSink("booster.combo_time.", comboTimeBoostprice);
    // Has to follow both wallet changes, since it reads the new booster count to choose the
    // button's role.
    UpdateBoostUI();
    FlyGems(gemHUD, getButton);
  }
  boosters::PlayButtonTap();
}

// Applies the extra time with no charge.
void BoostUIHandler::UseBooster() { StartClosing(Payment::None); }

void BoostUIHandler::OnClickInfoText() {
  boosters::PlayButtonTap();
  if (BoostInfoText) BoostInfoText->SetActive(!BoostInfoText->activeSelf());
}

void BoostUIHandler::DisableBoostPopUp() {
  boosters::PlayButtonTap();
  // A booster still waiting to be applied is not: the player chose to end the level.
  if (closing()) StopCoroutine(closing_);
  engine::Time::set_timeScale(1.0f);
  SetShown(BoostPopUp, false);
  if (GameManager* manager = GameManager::instance()) manager->ShowResultSreen(manager->customersWentForShowResult);
}

engine::Routine BoostUIHandler::closeBoosterPopUp() { return Close(Payment::None); }

void BoostUIHandler::StartClosing(Payment payment) {
  if (closing()) {
    engine::Log::Info("[Booster] a booster is already being applied; the tap is ignored");
    return;
  }
  closing_ = StartCoroutine(Close(payment));
}

engine::Routine BoostUIHandler::Close(Payment payment) {
  // The offer stopped time at 0, so the clock has to run again before the wait below.
  engine::Time::set_timeScale(1.0f);
  // The count as it will be after payment, though nothing is taken yet: 1 booster being used gives
  // 0 and the last-booster wait, while 2 give 1 and the ordinary wait.
  const int boostersLeft = GameManager::TB() - (payment == Payment::Booster ? 1 : 0);
  co_yield engine::WaitForSeconds(boostersLeft < 1 ? kCloseWaitLastBooster : kCloseWait);
  GameManager* manager = GameManager::instance();
  // The wait leaves time for the level to change, so the booster applies only while the remaining
  // time is below zero and customers are still to be served.
  if (!manager || manager->timeRemaining >= 0.0f || manager->allCustDone) {
    engine::Log::Info("[Booster] the level is no longer out of time; no booster is applied and nothing is taken");
    co_return;
  }
  // There is no further wait from here on, so stopping the coroutine can never fall between the
  // charge and the added time.
  if (!Charge(payment)) co_return;
  LevelData::levelTimer += boostTime;
  GameManager::canGoInside = true;
  SetShown(BoostPopUp, false);
}

// Checks the balance again because it may have changed since the tap. False means that nothing was
// taken, and the caller then adds no time.
bool BoostUIHandler::Charge(Payment payment) {
  switch (payment) {
    case Payment::None:
      return true;
    case Payment::Booster:
      if (GameManager::TB() < 1) {
        engine::Log::Warning("[Booster] no booster is left to apply");
        return false;
      }
      GameManagerWallet::Spend(contracts::Currency::Boosters, 1, {"Booster"});
      return true;
    case Payment::Gems:
      if (GameManager::TG() < oneTimeBoostPrice) {
        engine::Log::Warning("[Booster] the gems for the booster are no longer there");
        return false;
      }
      GameManagerWallet::Spend(contracts::Currency::Gems, oneTimeBoostPrice, {"Booster"});
      PlayerExperience::IncreaseXPForSourceAndSync();
      RecordSink("booster.one_time.", oneTimeBoostPrice);
      return true;
  }
  return false;
}

void BoostUIHandler::RecordSink(const char* kind, int price) {
  const int street = Global::cityID;
  const std::string cityName = contracts::Get<contracts::CityMapStatics>().cityNamesForAnalytics(street).value_or("");
  // The street number is checked against both lists before it indexes them. A challenge counts
  // only when it is unlocked and enabled for this street and the play button was not what started
  // the level.
  const bool challenge = street >= 0 && street < static_cast<int>(Global::isChallangeUnlocked.size()) &&
                         street < static_cast<int>(Global::isChallengeEnabled.size()) &&
                         Global::isChallangeUnlocked[static_cast<size_t>(street)] &&
                         Global::isChallengeEnabled[static_cast<size_t>(street)] && !IsPlayButtonClicked();
  const int level = challenge ? Global::challangeLevelNumber : Global::levelNumber;
  // The level is padded to two digits, so level 7 ends the name with ".level_07".
  Global::currencySunkNameForSwrve = std::string(kind) +
                                     contracts::Get<contracts::Analytics>().GetCityNameBasedOnID(street) + ".level_" +
                                     engine::Format("{0:00}", level);
  contracts::Get<contracts::Analytics>().SendCurrencySunk(
      {0, static_cast<double>(price), "Booster Purchase", cityName + " Lev" + std::to_string(Global::levelNumber), 0});
}

// ------------------------------------------------------------------ the popup's own component

void BoostPopupEvent::OnEnable() {
  BoostUIHandler* handler = BoostUIHandler::instance();
  if (!handler) return;
  if (handler->BoostCBuyButton) {
    // Looks the handler up at the tap instead of capturing it, so the listener holds no pointer to
    // a handler that may be gone by then.
    handler->BoostCBuyButton->onClick.AddListener([] {
      if (BoostUIHandler* h = BoostUIHandler::instance()) h->BuyComboTimeBooster();
    });
  }
  handler->UpdateBoostUI();
  boosters::SetShownWithParent(contracts::Get<contracts::LevelScreen>().inGameHUD(), false);
  boosters::SetShownWithParent(contracts::Get<contracts::CityMapLive>().menuHUD(), true);
}

// Undoes what opening did to the sound and the HUDs, even when the handler is already gone.
// Removing the listeners matters because OnEnable adds the combo listener without clearing first:
// a leftover one would buy two packs with one tap after reopening.
void BoostPopupEvent::OnDisable() {
  boosters::SetSoundEffectsEnabled(true);
  BoostUIHandler* handler = BoostUIHandler::instance();
  if (handler) {
    SetShown(handler->BoostInfoText, false);
    if (handler->BoostCBuyButton) handler->BoostCBuyButton->onClick.RemoveAllListeners();
    if (handler->BoostOBuyButton) handler->BoostOBuyButton->onClick.RemoveAllListeners();
  }
  boosters::SetShownWithParent(contracts::Get<contracts::LevelScreen>().inGameHUD(), true);
  boosters::SetShownWithParent(contracts::Get<contracts::CityMapLive>().menuHUD(), false);
}
