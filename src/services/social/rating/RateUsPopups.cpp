/*
 * Answers the taps on the rate-us popup and the feedback form, and the back key that stands in for
 * their close buttons. A button handler returns at once if waiting_ is set; otherwise it plays the
 * tap and hands a routine to Run, which sets waiting_. The routine lets the sound finish, clears
 * waiting_ and only then acts, through MainMenuState for the popups and the Firebase database for
 * the text. OnBack calls the same close handlers, so a back press sends the same analytics as the
 * button.
 */
#include "services/social/rating/RateUsPopups.h"

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopupStacking.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "services/analytics/firebase/FirebaseHandlers.h"
#include "services/social/TapSound.h"
#include "services/social/rating/RateUsConfig.h"
#include "state/global/Global.h"

namespace social::rating {
namespace {

void SendRateUsAnalytics(const std::string& name, const std::string& value) {
  contracts::Get<contracts::Analytics>().SendFirebaseEvent(contracts::AnalyticsEventName::RateUs, 0, 0, {},
                                                           {name, value});
}

bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

}  // namespace

// When text is over the limit, text[limit] exists and is the first byte to be dropped. With a
// limit of 1000 and a three-byte character at bytes 999 to 1001, text[1000] is a continuation
// byte, so end steps back to 999 and the whole character goes.
std::string BoundedFeedbackText(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  // Back off continuation bytes so the cut falls between characters.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

// --- The popup -------------------------------------------------------------------------------

void RateUsState::Rateus_btn() {
  // Checked before the sound and the event, so an ignored tap is neither heard nor counted.
  if (waiting_) return;
  PlayTapSound();
  SendRateUsAnalytics("RateUs_Submit", "Yes");
  const std::shared_ptr<RateUsFirebaseDataHandler> config = RateUsFirebaseDataHandler::Current();
  gameLink = config ? config->StoreLink() : std::string();
  Run(RateUs(gameLink));
}

// The link is taken by value: the routine suspends at its first line, and a reference could
// outlive the caller's string.
engine::Routine RateUsState::RateUs(std::string link) {
  co_yield TapSoundHeard();
  // Cleared before the early returns below, so none of them can leave the buttons dead the next
  // time the popup shows.
  waiting_ = false;
  if (MainMenuState* menu = MainMenuState::instance()) menu->DisableRateUsPopup();
  if (link.empty()) {
    // The offers end only once the player reached a store page.
    engine::Log::Warning("[Rate Us] the record names no store page for this store; nothing is opened");
    co_return;
  }
  if (!engine::Application::OpenURL(link)) {
    engine::Log::Warning("[Rate Us] the store page could not be opened");
    co_return;
  }
  Global::set_IsNewRatingPopUpShown(true);
}

void RateUsState::MaybeLater_btn() {
  if (waiting_) return;
  PlayTapSound();
  Run(MaybeLater());
}

engine::Routine RateUsState::MaybeLater() {
  co_yield TapSoundHeard();
  waiting_ = false;
  if (MainMenuState* menu = MainMenuState::instance()) menu->DisableRateUsPopup();
}

void RateUsState::OnCloseButtonClicked() {
  if (waiting_) return;
  PlayTapSound();
  SendRateUsAnalytics("RateUs_Submit", "No");
  Run(OnClickCloseButton());
}

engine::Routine RateUsState::OnClickCloseButton() {
  co_yield TapSoundHeard();
  waiting_ = false;
  MainMenuState* menu = MainMenuState::instance();
  if (!menu) co_return;
  // Only the popup goes here; the parent canvas is put away later, by DisableFeedBackPopup when
  // the form closes. Without a menu the form is not opened either.
  menu->DisableRateUsPopupAlone();
  if (feedBackPopUp) feedBackPopUp->SetActive(true);
}

void RateUsState::Run(engine::Routine routine) {
  // One button's answer at a time: a second tap while the first one's sound
  // plays out is not a second answer.
  waiting_ = true;
  StartCoroutine(std::move(routine));
}

// --- The feedback form ----------------------------------------------------------------------------

void FeedbackPopUpHandler::ResolveFeedbackInput() {
  // Runs on enable and again before each read, so a field that is already set is kept and a
  // missing one gets another try.
  if (feedBackInputField) return;
  feedBackInputField = gameObject()->GetComponentInChildren<engine::ui::InputField>(true);
}

std::string FeedbackPopUpHandler::GetFeedbackText() {
  ResolveFeedbackInput();
  if (!feedBackInputField) {
    engine::Log::Warning("[FeedbackPopUp] No input field found; submitting empty feedback.");
    return {};
  }
  return feedBackInputField->text();
}

void FeedbackPopUpHandler::OnFeedbackSubmitButtonClicked() {
  if (waiting_) return;
  PlayTapSound();
  SendRateUsAnalytics("Feedback_Submit", "Yes");
  Run(OnSubmitFeedbackButton());
}

engine::Routine FeedbackPopUpHandler::OnSubmitFeedbackButton() {
  if (SoundManager::instance()) co_yield TapSoundHeard();
  waiting_ = false;
  RateUsFeedbackData record;
  record.playFabID = contracts::Get<contracts::CloudSave>().PlayfabID();
  // Read after the sound has played out, so the text sent is what the field holds then, and it
  // must come before the field is cleared below. A missing field gives an empty text, which is
  // still written.
  record.feedBack = BoundedFeedbackText(GetFeedbackText());
  if (FirebaseRealtimeDatabaseHandler* database = FirebaseRealtimeDatabaseHandler::Me()) {
    database->WriteFeedbackToDatabase(record);
  } else {
    engine::Log::Warning("[FeedbackPopUp] the feedback database is not there; the feedback is not sent");
  }
  if (feedBackInputField) feedBackInputField->set_text({});
  DisableFeedBackPopup();
}

void FeedbackPopUpHandler::OnFeedbackCloseButtonClicked() {
  if (waiting_) return;
  PlayTapSound();
  SendRateUsAnalytics("Feedback_Submit", "No");
  Run(OnClickCloseButton());
}

engine::Routine FeedbackPopUpHandler::OnClickCloseButton() {
  if (SoundManager::instance()) co_yield TapSoundHeard();
  waiting_ = false;
  DisableFeedBackPopup();
}

void FeedbackPopUpHandler::Run(engine::Routine routine) {
  // Set before the start, since the routine is what clears it: if it ran to its end at once,
  // setting it afterwards would block every later tap.
  waiting_ = true;
  StartCoroutine(std::move(routine));
}

void FeedbackPopUpHandler::DisableFeedBackPopup() {
  // A form that is already off leaves the parent canvas alone.
  if (!gameObject()->activeSelf()) return;
  gameObject()->SetActive(false);
  if (MainMenuState* menu = MainMenuState::instance()) menu->DisableRateUsParentCanvas();
}

// --- The back key ----------------------------------------------------------------------------------

RateUsPersistent& RateUsPersistent::Me() {
  static RateUsPersistent holder;
  return holder;
}

bool RateUsPersistent::IsRateUsPopUpActive() const { return Shown(rateUsPopUp); }
bool RateUsPersistent::IsFeedbackPopUpActive() const { return Shown(feedbackPopUp); }

// True means the key is used up, even if the close handler ignored it because an answer is still
// pending. False leaves it to the caller, as when another popup lies on top.
bool RateUsPersistent::OnBack() {
  if (MenuSystem::isBackDisabled) return false;
  if (reviewSheetBack && reviewSheetBack()) return true;
  // A popup opened over one of them takes the key first.
  if (IsRateUsPopUpActive()) {
    if (popups::IsUnderAnotherPopup(rateUsPopUp.get())) return false;
    if (auto* state = rateUsPopUp->GetComponent<RateUsState>()) state->OnCloseButtonClicked();
    return true;
  }
  if (IsFeedbackPopUpActive()) {
    if (popups::IsUnderAnotherPopup(feedbackPopUp.get())) return false;
    if (auto* form = feedbackPopUp->GetComponent<FeedbackPopUpHandler>()) form->OnFeedbackCloseButtonClicked();
    return true;
  }
  return false;
}

}  // namespace social::rating
