#include "services/social/rating/RateUsPopups.h"

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "services/analytics/firebase/FirebaseHandlers.h"
#include "services/social/rating/RateUsConfig.h"
#include "state/global/Global.h"

namespace social::rating {
namespace {

void PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

void SendRateUsAnalytics(const std::string& name, const std::string& value) {
  contracts::Get<contracts::Analytics>().SendFirebaseEvent(contracts::AnalyticsEventName::RateUs, 0, 0, {},
                                                           {name, value});
}

bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

}  // namespace

std::string BoundedFeedbackText(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  // Back off continuation bytes so the cut falls between characters.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

// --- The popup -------------------------------------------------------------------------------

void RateUsState::Rateus_btn() {
  PlayTap();
  SendRateUsAnalytics("RateUs_Submit", "Yes");
  const std::shared_ptr<RateUsFirebaseDataHandler> config = RateUsFirebaseDataHandler::Current();
  gameLink = config ? config->StoreLink() : std::string();
  if (MainMenuState* menu = MainMenuState::instance()) menu->DisableRateUsPopup();
  if (gameLink.empty()) {
    // The offers end only once the player reached a store page.
    engine::Log::Warning("[Rate Us] the record names no store page for this store; nothing is opened");
    return;
  }
  if (!engine::Application::OpenURL(gameLink)) {
    engine::Log::Warning("[Rate Us] the store page could not be opened");
    return;
  }
  Global::set_IsNewRatingPopUpShown(true);
}

void RateUsState::MaybeLater_btn() {
  PlayTap();
  if (MainMenuState* menu = MainMenuState::instance()) menu->DisableRateUsPopup();
}

void RateUsState::OnCloseButtonClicked() {
  PlayTap();
  SendRateUsAnalytics("RateUs_Submit", "No");
  MainMenuState* menu = MainMenuState::instance();
  if (!menu) return;
  menu->DisableRateUsPopupAlone();
  if (feedBackPopUp) feedBackPopUp->SetActive(true);
}

// --- The feedback form ----------------------------------------------------------------------------

void FeedbackPopUpHandler::ResolveFeedbackInput() {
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
  PlayTap();
  SendRateUsAnalytics("Feedback_Submit", "Yes");
  RateUsFeedbackData record;
  record.playFabID = contracts::Get<contracts::CloudSave>().PlayfabID();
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
  PlayTap();
  SendRateUsAnalytics("Feedback_Submit", "No");
  DisableFeedBackPopup();
}

void FeedbackPopUpHandler::DisableFeedBackPopup() {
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

bool RateUsPersistent::OnBack() {
  if (MenuSystem::isBackDisabled) return false;
  if (reviewSheetBack && reviewSheetBack()) return true;
  if (IsRateUsPopUpActive()) {
    if (auto* state = rateUsPopUp->GetComponent<RateUsState>()) state->OnCloseButtonClicked();
    return true;
  }
  if (IsFeedbackPopUpActive()) {
    if (auto* form = feedbackPopUp->GetComponent<FeedbackPopUpHandler>()) form->OnFeedbackCloseButtonClicked();
    return true;
  }
  return false;
}

}  // namespace social::rating
