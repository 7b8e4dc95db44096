/*
 * Drives the key purchase popup through the functions in links_, and builds the data for fridge
 * cards and the key benefits panel. OnShown notes whether the welcome tutorial was under way, and
 * both ways of closing use that note to pick the next tutorial step.
 */
#include "events/festival/popups/FestivalPassPopups.h"

#include <algorithm>
#include <string>
#include <utility>

namespace events::festival {

namespace {

void Call(const std::function<void()>& f) {
  if (f) f();
}

}  // namespace

FestivalTutorialFacts GoldenKeyPurchase::Facts() const {
  return links_.facts ? links_.facts() : FestivalTutorialFacts{};
}

void GoldenKeyPurchase::OnShown() {
  const FestivalTutorialFacts facts = Facts();
  // Only ever set here, never cleared: the note has to outlast the step that was playing, since
  // the facts are read again on closing.
  if (facts.stepPlaying && !facts.welcomeDone) isWelcomeOnboardingRunning_ = true;
  if (links_.trackPopupOpened) links_.trackPopupOpened(kPopupType);
}

void GoldenKeyPurchase::OnBuyButtonClick() {
  Call(links_.view.playTap);
  Call(links_.buyBattlePass);
  Call(links_.view.hide);
  // Follows the hide, so the facts it reads are those after the popup was told to go.
  TutorialFollowUp();
}

void GoldenKeyPurchase::OnCloseButtonClick() {
  Call(links_.view.playTap);
  Call(links_.view.hide);
  TutorialFollowUp();
  Call(links_.trackPurchaseCancelled);
}

void GoldenKeyPurchase::TutorialFollowUp() {
  if (isWelcomeOnboardingRunning_)
    ShowPlayGameOnboarding();
  else
    ShowEarnKeyRewardsOnboarding();
}

void GoldenKeyPurchase::ShowPlayGameOnboarding() {
  const FestivalTutorialFacts facts = Facts();
  // Returning here leaves the flag set; it is cleared only after the tests pass.
  if (facts.stepPlaying || facts.welcomeDone) return;
  if (links_.showTutorialStep) links_.showTutorialStep(InGameBoardingIDs::caribbeanTapOnPlay);
  isWelcomeOnboardingRunning_ = false;
}

void GoldenKeyPurchase::ShowEarnKeyRewardsOnboarding() {
  const FestivalTutorialFacts facts = Facts();
  if (facts.screen == StateID::CitySelectionState || facts.cityID < contracts::kFestivalStreet) return;
  if (facts.stepPlaying || facts.rewardToGetStartDone) return;
  if (links_.showTutorialStep) links_.showTutorialStep(InGameBoardingIDs::caribbeanRewardToGetStart);
}

void FestivalInfoPopup::OnTapToContinueButtonTap() {
  Call(view_.playTap);
  Call(view_.hide);
}

std::vector<FestivalFridgeCard> FridgeCards(const std::vector<contracts::RewardData>& rewards, size_t cards) {
  std::vector<FestivalFridgeCard> shown;
  // The shorter side limits the result: 3 cards and 5 rewards give the first 3 rewards, 3 cards
  // and 2 rewards give 2 entries.
  const size_t count = std::min(cards, rewards.size());
  for (size_t i = 0; i < count; ++i) shown.push_back({rewards[i].rewardType, std::to_string(rewards[i].value)});
  return shown;
}

FestivalKeyBenefits FestivalKeyBenefits::Of(bool enableInstantExteriorUpgrade, bool hasBonusText) {
  FestivalKeyBenefits panel;
  panel.showExteriorUpgradeInfo = enableInstantExteriorUpgrade;
  // Without a bonus text, bonusTextKey keeps its default.
  if (hasBonusText) panel.bonusTextKey = enableInstantExteriorUpgrade ? kWithInstantUpgrade : kWithoutInstantUpgrade;
  return panel;
}

}  // namespace events::festival
