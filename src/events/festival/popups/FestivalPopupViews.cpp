/*
 * Binds the festival popups on screen to the logic objects that decide what a tap does, giving
 * each logic object one callback for the tap sound and one that hides the view. The notice and
 * information popups build their logic afresh for a call, so what lasts between calls is the
 * view's own onClose, which is moved out before use and dropped when the view is disabled. The
 * golden-key popup keeps one logic object instead, because that object remembers how the popup was
 * opened. Its price label follows the purchase service's price event while the popup is enabled.
 * Steps that need the served festival are skipped when there is none.
 */
#include "events/festival/popups/FestivalPopupViews.h"

#include <functional>
#include <string>
#include <utility>

#include "app/localisation/Localization.h"
#include "app/localisation/UiLocalize.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "core/net/LLServerDateTime.h"
#include "engine/core/Log.h"
#include "events/festival/FestivalClaims.h"
#include "events/festival/FestivalConfig.h"
#include "events/festival/FestivalData.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/FestivalPurchases.h"
#include "events/festival/FestivalService.h"
#include "events/festival/ui/RvfUiManager.h"
#include "services/store/purchasing/Purchaser.h"
#include "state/global/Global.h"

namespace Corvane::Tarvello::RuvaneFestival::Ui {

namespace {

// The view's tap and its own hiding, for its logic.
events::festival::FestivalPopupView ViewOf(FestivalView* view) {
  // The hiding callback holds a Ref and looks the view up when it runs, so it does nothing once
  // the view is gone.
  engine::Ref<FestivalView> ref(view);
  // The two lambdas are matched by position to FestivalPopupView's members: the tap first, then
  // the hiding.
  return {[] {
            if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
          },
          [ref] {
            if (FestivalView* v = ref.get()) v->Hide();
          }};
}

// The callback handed for this opening, taken so it runs once.
std::function<void()> TakeOnClose(FestivalView& view) { return std::exchange(view.onClose, nullptr); }

}  // namespace

// --- The notice popups ---

void Announcement::OnCloseButtonTap() { events::festival::Announcement(ViewOf(this)).OnCloseButtonTap(); }

void EventComplete::OnCloseButtonTap() {
  events::festival::EventComplete logic(ViewOf(this));
  // The callback leaves the view before the close runs, so OnDisable clearing onClose cannot lose
  // it, and a second tap finds nothing left to run.
  logic.SetCloseCallBack(TakeOnClose(*this));
  logic.OnCloseButtonTap();
}

// An opening that ended without its close button still drops its callback here, so it cannot run
// for a later opening.
void EventComplete::OnDisable() { onClose = nullptr; }

void EventOver::SetPhaseNum(int phaseID) {
  // The logic object is a temporary that turns phaseID into title text; the view keeps only the
  // text drawn from it.
  events::festival::EventOver logic(ViewOf(this));
  logic.SetPhaseNum(phaseID);
  if (engine::ui::Text* title = txtTitle.get()) {
    title->set_text(logic.title());
    if (Localization::IsArabicSelected()) AlignForArabic(*title);
  }
}

// The phase is read once, on enabling, so the manager must have its eventOverPhase in place before
// it shows this view.
void EventOver::OnEnable() { SetPhaseNum(RvfDependencies::RvfUiManager().eventOverPhase()); }

void EventOver::OnCloseButtonTap() {
  events::festival::EventOver logic(ViewOf(this));
  logic.SetCloseCallBack(TakeOnClose(*this));
  logic.OnCloseButtonTap();
}

void EventOver::OnDisable() { onClose = nullptr; }

namespace {

// The manager's phaseUpdated, so an open festival screen (the main screen's
// phase cards) redraws once the end notice is gone; nothing outside the
// festival's own serving object.
std::function<void()> RaisePhaseUpdated() {
  // The service is looked up when the event is raised, not captured, so the closure holds no
  // pointer that could go stale.
  return [] {
    if (events::festival::FestivalService* festival = ServedFestival()) festival->clock().phaseUpdated.Invoke();
  };
}

}  // namespace

void EventEnded::OnClose() {
  events::festival::EventEnded logic(ViewOf(this), RaisePhaseUpdated());
  logic.Init(TakeOnClose(*this));
  logic.OnClose();
}

void EventEnded::OnDisable() {
  // Runs for every way of hiding, not just a button. The callback is dropped first, then a fresh
  // logic object is built only to be told that the popup is hidden.
  onClose = nullptr;
  events::festival::EventEnded(ViewOf(this), RaisePhaseUpdated()).OnHidden();
}

// --- The pass popups ---

void KeyInfoScreen::OnTapToContinueButtonTap() {
  events::festival::FestivalInfoPopup(ViewOf(this)).OnTapToContinueButtonTap();
}

void GoldenFridgeInfoScreen::HideCards() {
  for (const FridgeRewardCard& card : lstRewardCards)
    if (engine::GameObject* go = card.card.get()) go->SetActive(false);
}

void GoldenFridgeInfoScreen::SetRewardData(const std::vector<contracts::RewardData>& rewards) {
  // Hiding comes first so that a shorter list leaves no old tiles: with four tiles and two
  // rewards, tiles 0 and 1 are shown and 2 and 3 stay hidden.
  HideCards();
  const std::vector<events::festival::FestivalFridgeCard> shown =
      events::festival::FridgeCards(rewards, lstRewardCards.size());
  // Indexing the tiles with i relies on FridgeCards returning no more entries than the tile count
  // passed to it.
  for (size_t i = 0; i < shown.size(); ++i) {
    if (engine::GameObject* go = lstRewardCards[i].card.get()) go->SetActive(true);
    if (engine::ui::Text* amount = lstRewardCards[i].amount.get()) amount->set_text(shown[i].value);
  }
}

namespace {

// The golden fridge's rewards from the festival's reward table; none while
// the table cannot be used.
std::optional<std::vector<contracts::RewardData>> FridgeRewardsOfTheTable() {
  // A missing table gives nullopt rather than an empty list, which lets OnEnable log the one case
  // and not the other.
  if (events::festival::FestivalRewardData::Fault()) return std::nullopt;
  return events::festival::FestivalClaims::ForTheViews(events::festival::FestivalRewardData::GoldenFridgeRewards());
}

}  // namespace

void GoldenFridgeInfoScreen::OnEnable() {
  // When fridgeRewards is set it replaces the table entirely: a nullopt from it is logged as a
  // missing table, and the table is not tried.
  const std::optional<std::vector<contracts::RewardData>> rewards =
      fridgeRewards ? fridgeRewards() : FridgeRewardsOfTheTable();
  if (!rewards) engine::Log::Warning("[Festival] no reward table yet: the golden fridge's information shows no card");
  // An empty list is still passed on, because SetRewardData is also what hides the tiles.
  SetRewardData(rewards.value_or(std::vector<contracts::RewardData>{}));
  if (events::festival::FestivalService* festival = ServedFestival())
    festival->Analytics().TrackPopupOpened(events::festival::PopupType::golden_fridge);
}

void GoldenFridgeInfoScreen::OnDisable() { HideCards(); }

void GoldenFridgeInfoScreen::OnTapToContinueButtonTap() {
  events::festival::FestivalInfoPopup(ViewOf(this)).OnTapToContinueButtonTap();
}

events::festival::GoldenKeyPurchase& GoldenKeyPurchase::Logic() {
  // Built on first use and then kept, since OnShown and the buttons must reach the same object for
  // the remembered welcome state to count.
  if (!logic_) {
    events::festival::GoldenKeyPurchase::Links links;
    links.view = ViewOf(this);
    // The facts are gathered at each call, not when the links are built, so the logic decides on
    // the present tutorial step and screen.
    links.facts = [] {
      MenuSystem* host = MenuSystem::instance();
      return events::festival::FestivalTutorialFacts{
          .stepPlaying = contracts::Get<contracts::Tutorial>().onBoardingPlaying(),
          .welcomeDone = Global::CaribbeanWelcomeRuvaneOnboardingDone(),
          .rewardToGetStartDone = Global::CaribbeanRewardToGetStartOnboardingDone(),
          .screen = host ? host->CurrentStateID() : StateID::NullStateID,
          .cityID = Global::cityID};
    };
    // The festival's own pass purchase: the id on sale (the discounted one
    // once the player is eligible), the store's category, nothing bought
    // again for a pass already held; the festival's pass receiver pays the
    // validated purchase.
    links.buyBattlePass = [] {
      if (events::festival::FestivalPurchases* purchases = events::festival::FestivalPurchases::Instance())
        purchases->BuyBattlePass();
      else
        engine::Log::Error("[Festival] the festival sells nothing in this run; the golden key is not bought");
    };
    links.showTutorialStep = [](InGameBoardingIDs id) {
      contracts::Get<contracts::Tutorial>().DisplayInGameOnBoarding(id);
    };
    links.trackPopupOpened = [](const std::string& type) {
      // The string only reaches the log; the analytics call names golden_key itself.
      engine::Log::Info("RVF:: popup opened " + type);
      if (events::festival::FestivalService* festival = ServedFestival())
        festival->Analytics().TrackPopupOpened(events::festival::PopupType::golden_key);
    };
    links.trackPurchaseCancelled = [] {
      const std::string sku = events::festival::RvfFirebaseDataHandler::Current().goldenKeyProductId;
      engine::Log::Info("RVF:: purchase cancelled " + sku);
      if (events::festival::FestivalService* festival = ServedFestival())
        festival->Analytics().TrackPurchaseCancelled(sku);
    };
    logic_.emplace(std::move(links));
  }
  return *logic_;
}

void GoldenKeyPurchase::OnEnable() {
  Logic().OnShown();
  ShowBenefits();
  // The price is drawn at once and again on each price change, so a store that prices its products
  // after the popup opens still fills the label.
  ShowPrice();
  if (events::festival::FestivalPurchases* purchases = events::festival::FestivalPurchases::Instance())
    purchases->OnChangeLocalizedPrices.Add(engine::Delegate<>::Bind(this, &GoldenKeyPurchase::ShowPrice));
}

void GoldenKeyPurchase::OnDisable() {
  // The delegate is bound to the same object and method as in OnEnable, which is what lets Remove
  // match it.
  if (events::festival::FestivalPurchases* purchases = events::festival::FestivalPurchases::Instance())
    purchases->OnChangeLocalizedPrices.Remove(engine::Delegate<>::Bind(this, &GoldenKeyPurchase::ShowPrice));
}

void GoldenKeyPurchase::ShowPrice() {
  engine::ui::Text* label = priceText.get();
  if (!label) return;
  // The product the Buy button sells now (the discounted one while its sale runs).
  const std::string product = events::festival::FestivalPurchases::PassProductOnSale(
      events::festival::RvfFirebaseDataHandler::Current(), events::festival::FestivalProgress::EventData(),
      LLUtilities::ServerDateTime::GetUnixStyleTime());
  store::Purchaser* purchaser = store::Purchaser::Instance();
  // Without a purchaser, or before it is initialised, the price is an empty string, and the label
  // is then hidden below instead of showing a blank.
  const std::string price =
      purchaser && purchaser->IsInitialized() ? purchaser->GetLocalizedIapStringValue(product) : std::string();
  label->set_text(price);
  label->gameObject()->SetActive(!price.empty());
}

void GoldenKeyPurchase::ShowBenefits() {
  const bool instant = events::festival::RvfFirebaseDataHandler::Current().enableInstantExteriorUpgrade;
  // The label's present text tells whether the panel has bonus text. A missing label counts as
  // none, and a text set by an earlier opening still counts as some.
  engine::ui::Text* label = bonusText.get();
  const events::festival::FestivalKeyBenefits panel =
      events::festival::FestivalKeyBenefits::Of(instant, label && !label->text().empty());
  if (engine::GameObject* info = exteriorUpgradeInfo.get()) info->SetActive(panel.showExteriorUpgradeInfo);
  if (label && !panel.bonusTextKey.empty()) {
    label->set_text(Localization::GetWithArabicFix(panel.bonusTextKey));
    if (Localization::IsArabicSelected()) AlignForArabic(*label);
  }
}

void GoldenKeyPurchase::OnBuyButtonClick() { Logic().OnBuyButtonClick(); }
void GoldenKeyPurchase::OnCloseButtonClick() { Logic().OnCloseButtonClick(); }

}  // namespace Corvane::Tarvello::RuvaneFestival::Ui
