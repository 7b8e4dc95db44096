/*
 * Offers a back press to the scene's hooks in a fixed order and returns who took it; the first
 * taker ends the search, and the pause dialog is the last resort.
 */
#include "events/merge/port/MergeEventBackButtonHandler.h"

#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "events/merge/port/ViewSignals.h"

namespace Corvane::Modules::MergeEvent {

namespace {
// An unset hook counts as not taking the press.
bool Asked(const std::function<bool()>& hook) { return hook && hook(); }
}  // namespace

MergeEventBackButtonHandler::Taken MergeEventBackButtonHandler::OnBackKey() const {
  if (Asked(tutorialStepShown)) return Taken::TutorialStep;
  if (Asked(isLoaderActive)) return Taken::Loader;
  // A set backButtonHandler replaces the offers' query; the two are not both asked.
  if (backButtonHandler ? backButtonHandler() : contracts::Get<contracts::Offers>().NoAdsOnBack()) return Taken::NoAds;
  if (Asked(isBackButtonDisabled)) return Taken::Locked;
  if (Asked(onBackButtonPress)) return Taken::TopScreen;
  if (openPause)
    openPause();
  else
    View::Signals::FireScreenChange(EventScreen::Pause, ScreenOption::ShowAsDialog);
  return Taken::Pause;
}

}  // namespace Corvane::Modules::MergeEvent
