/*
 * Runs the star rating from the gate to the store page or the feedback mail. OpenRateUsPopup asks
 * MayOpen, stamps the time and shows the stars; SelectStars lights them, and OnSubmitButtonTap
 * counts the lit ones to choose the next popup. Closing goes through CloseAll, which also brings
 * the menu HUD back, so a popup opened after a close has to hide the HUD again. What must outlast
 * the popup is kept outside the manager: the skip count and the submitted flag in Global, the last
 * opening under a saved key.
 */
#include "services/social/rating/ResultRateUs.h"

#include <functional>
#include <string>

#include "app/localisation/Localization.h"
#include "app/settings/SettingScript.h"
#include "app/wipe/MailTo.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "contracts/TextTable.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "services/social/SocialKeys.h"
#include "services/social/SocialSettings.h"
#include "services/social/TapSound.h"
#include "state/global/Global.h"

namespace social::rating {
namespace {

// Used both to save and to read the time of the last opening. If it changes, times saved before no
// longer parse, and MayOpen then lets the popup open.
constexpr std::string_view kTimeFormat = "yyyy-MM-dd HH:mm:ss";
constexpr std::string_view kMailSubject = "Tarvello Feedback";
constexpr float kStarStepSeconds = 0.1f;

engine::Ref<RateusManager>& Registered() {
  static engine::Ref<RateusManager> manager;
  return manager;
}

bool IsUp(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
void ShowOrHide(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

// The search goes on behind the inserted text, so a replacement that contains the token is not
// replaced again. In "Get [N]" with "50" the token is found at 4 and the next search starts at 6.
// The token must not be empty, or the loop would not end.
std::string ReplacedAll(std::string text, std::string_view what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

}  // namespace

// --- The gates ---------------------------------------------------------------------------------

bool ResultRateUs::MayOpen(engine::DateTime now) {
  // A skip count of 0 or 1 still lets it open; the second skip makes it 2 and shuts the gate.
  if (Global::IsUpdatedRateUsSelectedStarOnce() || Global::RateUsSkipButtonClicked() > 1) return false;
  const std::string saved = kUpdatedRateUsPopupShownTime.GetString();
  if (saved.empty()) return true;
  engine::DateTime last;
  if (!engine::DateTime::TryParseExact(saved, kTimeFormat, last)) {
    engine::Log::Warning("[Rate Us] the saved time of the last result popup does not read; it may open");
    return true;
  }
  // Counts elapsed time, not calendar days: after an opening at 20:00, 19:00 the next day gives
  // about 0.96 and stays shut, while 20:00 gives 1.0 and opens. A now earlier than the saved time
  // gives a negative number and also stays shut.
  return (now - last).TotalDays() >= 1.0;
}

void ResultRateUs::MarkOpened(engine::DateTime now) {
  kUpdatedRateUsPopupShownTime.SetString(now.ToString(kTimeFormat));
}

// --- The manager -------------------------------------------------------------------------------

RateusManager* RateusManager::Instance() { return Registered().get(); }

void RateusManager::Awake() {
  // The first manager to wake keeps the place. A later one removes itself without registering, and
  // the check in OnDestroy keeps its removal from clearing the first one's entry.
  if (Registered() && Registered().get() != this) {
    engine::Destroy(this);
    return;
  }
  Registered() = this;
}

void RateusManager::OnDestroy() {
  if (Registered().get() == this) Registered() = nullptr;
}

bool RateusManager::IsAnyPopupShown() const {
  return IsUp(rateUsPopup) || IsUp(rateUsRewardPopup) || IsUp(rateUsEmailpopup);
}

// The rating is not stored as a number; it is read back from which star objects are switched on,
// so whatever changes those objects changes the rating.
int RateusManager::StarsShown() const {
  int lit = 0;
  for (const engine::Ref<engine::GameObject>& star : selectedStarsImageList)
    if (star && star->activeSelf()) ++lit;
  return lit;
}

void RateusManager::ShowMenuHud(bool show) {
  if (!menuHUD) return;
  if (engine::Transform* parent = menuHUD->transform()->parent()) parent->gameObject()->SetActive(show);
  menuHUD->SetActive(show);
}

void RateusManager::OpenRateUsPopup() {
  // Read once, so the time that passes the gate is the same one that is saved.
  const engine::DateTime now = contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp();
  if (!ResultRateUs::MayOpen(now)) return;
  ResultRateUs::MarkOpened(now);
  ShowMenuHud(false);
  // The stars keep their state when the popup closes, so an earlier choice has to be cleared here,
  // and the greyed button put back with it.
  for (const engine::Ref<engine::GameObject>& star : selectedStarsImageList) ShowOrHide(star, false);
  ShowOrHide(btnSubmitDisabled, true);
  ShowOrHide(rateUsPopup, true);
  ShowOrHide(rateUsRewardPopup, false);
  ShowOrHide(rateUsEmailpopup, false);
  engine::Log::Info("[Rate Us] the result screen's stars popup opens");
}

void RateusManager::SelectStars(int starsSelected) {
  // Stops a choice still waiting for its tap sound, so with two quick taps only the later one sets
  // the stars.
  if (selectStarsCoroutine) StopCoroutine(selectStarsCoroutine);
  selectStarsCoroutine = StartCoroutine(SelectStarsOneByOne(starsSelected));
}

engine::Routine RateusManager::SelectStarsOneByOne(int starsSelected) {
  co_yield TapSoundHeard();
  // Index 2 lights stars 0, 1 and 2 and switches 3 and 4 off, so StarsShown then gives 3. Choosing
  // a lower star therefore lowers the rating.
  for (std::size_t i = 0; i < selectedStarsImageList.size(); ++i)
    ShowOrHide(selectedStarsImageList[i], static_cast<int>(i) <= starsSelected);
  ShowOrHide(btnSubmitDisabled, false);
  co_yield engine::WaitForSeconds(kStarStepSeconds);
}

void RateusManager::CloseAll(bool hideFirst) {
  // Must come before the popup is hidden, because the skip is recognised by the stars popup still
  // being up. Closing the thank-you or mail popup adds nothing.
  if (IsUp(rateUsPopup)) Global::set_RateUsSkipButtonClicked(Global::RateUsSkipButtonClicked() + 1);
  if (!hideFirst) ShowMenuHud(true);
  ShowOrHide(rateUsPopup, false);
  ShowOrHide(rateUsRewardPopup, false);
  ShowOrHide(rateUsEmailpopup, false);
  if (hideFirst) ShowMenuHud(true);
}

void RateusManager::OnCloseButtonTap() {
  PlayTapSound();
  CloseAll(/*hideFirst=*/false);
}

void RateusManager::OnSkipButtonTap() {
  PlayTapSound();
  CloseAll(/*hideFirst=*/true);
}

void RateusManager::OnSubmitButtonTap() {
  // The greyed button covers the real one until a star is lit; a call
  // before that (the bot, a key) submits nothing.
  const int stars = StarsShown();
  if (stars == 0) return;
  PlayTapSound();
  // Set before the close, which counts a skip here as well; that no longer matters, since this
  // flag alone keeps MayOpen false.
  Global::set_IsUpdatedRateUsSelectedStarOnce(true);
  OnCloseButtonTap();
  Global::starsGiven = stars;
  contracts::Get<contracts::Analytics>().SendFirebaseEvent(contracts::AnalyticsEventName::rateus_popup);
  if (stars < 5) {
    OpenEmailPopup();
  } else {
    OpenRewardPopup();
  }
}

void RateusManager::OpenRewardPopup() {
  ShowMenuHud(false);
  ShowOrHide(rateUsPopup, false);
  ShowOrHide(rateUsEmailpopup, false);
  ShowOrHide(rateUsRewardPopup, true);
  std::string text;
  const bool arabic = Global::oldLanguageSelected() == "Arabic";
  // The amount goes in after ArabicFix, so its digits are not run through the fix; the token is
  // then looked for as "[]N" instead of "[N]".
  auto described = [&](const char* key, int amount) {
    std::string localised = contracts::Get<contracts::TextTable>().Get(key);
    if (arabic) localised = Localization::ArabicFix(localised, false);
    return ReplacedAll(std::move(localised), arabic ? "[]N" : "[N]", std::to_string(amount));
  };
  // Gems take precedence over coins. With both at 0 the text stays empty and still overwrites
  // whatever the label held.
  if (GemRewardOnRate != 0) {
    text = described("rateUsRewardDesc", GemRewardOnRate);
  } else if (CoinRewardOnRate != 0) {
    text = described("rateUsRewardDescCoin", CoinRewardOnRate);
  }
  if (txtRewardDesc) txtRewardDesc->set_text(text);
  AddGemAfterSomeDelay();
}

void RateusManager::OpenEmailPopup() {
  ShowMenuHud(false);
  ShowOrHide(rateUsPopup, false);
  ShowOrHide(rateUsRewardPopup, false);
  ShowOrHide(rateUsEmailpopup, true);
}

void RateusManager::AddGemAfterSomeDelay() {
  if (GemRewardOnRate <= 0) return;
  // An amount could only come from a build that assigns one; the back end
  // keeps no record of a rating, so nothing is credited on the device's word.
  engine::Log::Warning("[Rate Us] a rating reward has no record on the back end; it is not paid");
}

void RateusManager::OnRateButtonTap() {
  OnCloseButtonTap();
  StartCoroutine(RedirectOnStore());
}

engine::Routine RateusManager::RedirectOnStore() {
  co_yield TapSoundHeard();
  ShowMenuHud(true);
  const std::string& link = PackagedLinks().storePageUrl;
  // An empty link is never passed to OpenURL; both cases end in the same warning.
  if (link.empty() || !engine::Application::OpenURL(link))
    engine::Log::Warning("[Rate Us] the store page could not be opened");
}

// The popup closes whether or not a mail could be opened.
void RateusManager::SendFeedBack() {
  OpenMailForSendFeedback();
  OnCloseButtonTap();
}

void RateusManager::OpenMailForSendFeedback() {
  const std::string& address = SettingScript::supportMailAddress;
  if (address.empty()) {
    engine::Log::Warning("[Rate Us] no support address is set; the feedback mail is not opened");
    return;
  }
  const std::string body = SettingScript::SupportMailBody(SettingScript::MailIds::PlayerIdOnly);
  if (!engine::Application::OpenURL(MailTo::Build(address, kMailSubject, body)))
    engine::Log::Warning("[Rate Us] the mail program could not be opened");
}

}  // namespace social::rating
