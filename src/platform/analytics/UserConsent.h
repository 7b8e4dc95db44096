#pragma once
// Stand-in of the user-consent service (Google's consent SDK): the
// consent-information update, the consent form when one is required, the
// consent status, whether ads may be requested, the IAB additional-consent
// string and a reset.
//
// As the real service does, it reports the status Obtained once the player has
// answered the form, whichever way: only canRequestAds() tells an Accept from
// a Decline. A region where no consent is needed (formRequired false) reports
// NotRequired and allows ads.
//
// The form: with a presenter set (the game's consent dialog), showing the form
// hands the presenter a function to call with the player's answer; without
// one, a scripted choice (Accept, Decline) answers, or with Ask the form waits
// until Choose is called. Scripts: update() for the information update (Failing:
// the update's error), form() for the form (Failing: a form error); a Silent
// one never answers.
//
// The player's answer lasts, as the service keeps it on the device: in the
// file "consent" of the folder given (the service log's), until Reset. A file
// that does not read as an answer is taken as none (a warning says so).

#include <functional>
#include <optional>
#include <string>

#include "platform/analytics/StandIn.h"

namespace platform::analytics {

// The consent SDK's status (its numbers).
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
const char* ToString(ConsentStatus status);

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

struct FormError {
  int errorCode = 0;
  std::string message;
};
using ConsentDone = std::function<void(const std::optional<FormError>& error)>;

enum class FormChoice { Ask, Accept, Decline };

class UserConsentService : public StandIn {
 public:
  // What the game's dialog is given: call it once with the player's answer.
  using FormPresenter = std::function<void(std::function<void(bool accepted)> answer)>;

  static constexpr const char* kFileName = "consent";

  // `folder` empty: the answer lasts for the run only.
  UserConsentService(ServiceLog& log, AnswerQueue& answers, std::string folder = {});

  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentDone done);
  void LoadAndShowConsentFormIfRequired(ConsentDone done);
  // The status as the service reports it (reportedStatus() when set).
  int consentStatusValue() const;
  ConsentStatus consentStatus() const { return static_cast<ConsentStatus>(consentStatusValue()); }
  bool CanRequestAds() const;
  // The "IABTCF_AddtlConsent" value the service keeps ("" before any answer).
  const std::string& additionalConsentString() const { return additionalConsent_; }
  // Forgets the answer: Unknown again, the form is required again.
  void Reset();

  // Scripting.
  ServiceScript& update() { return update_; }
  ServiceScript& form() { return form_; }
  void set_formRequired(bool required) { formRequired_ = required; }
  void set_choice(FormChoice choice) { choice_ = choice; }
  void SetFormPresenter(FormPresenter presenter) { presenter_ = std::move(presenter); }
  // A status value the service reports whatever happened (an unexpected one
  // too); nullopt: the real one.
  void set_reportedStatus(std::optional<int> value) { reported_ = value; }
  // The form is on the screen, waiting for an answer.
  bool formShowing() const { return static_cast<bool>(formAnswer_); }
  // Answers the form on the screen; false when none is.
  bool Choose(bool accepted);
  bool lastUnderAgeTag() const { return underAge_; }

 private:
  void Answered(bool accepted);
  void Keep();
  std::string file_;
  ServiceScript update_;
  ServiceScript form_;
  bool formRequired_ = true;
  FormChoice choice_ = FormChoice::Ask;
  FormPresenter presenter_;
  std::optional<int> reported_;
  ConsentStatus status_ = ConsentStatus::Unknown;
  bool updated_ = false;
  std::optional<bool> accepted_;
  std::string additionalConsent_;
  std::function<void(bool)> formAnswer_;
  bool underAge_ = false;
};

}  // namespace platform::analytics
