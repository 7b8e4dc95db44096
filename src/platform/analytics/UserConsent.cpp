/*
 * Simulates a consent SDK as a small state machine whose answers arrive through the shared queue.
 * An information update comes first and decides whether the form is required, then the form
 * request shows it, and the player's answer goes through Choose to Answered, which sets the status
 * and has Keep write it to disk. The constructor reads that file back, so a kept answer survives a
 * restart. The update and the form each follow their own script, not the one in StandIn.
 */
#include "platform/analytics/UserConsent.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace platform::analytics {
namespace {

// What the service keeps as the IAB additional-consent string after each answer.
constexpr const char* kAcceptedString = "2~1.35.41.101~dv.";
constexpr const char* kDeclinedString = "2~~dv.";

}  // namespace

const char* ToString(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown:
      return "Unknown";
    case ConsentStatus::NotRequired:
      return "NotRequired";
    case ConsentStatus::Required:
      return "Required";
    case ConsentStatus::Obtained:
      return "Obtained";
  }
  return "Unknown";
}

UserConsentService::UserConsentService(ServiceLog& log, AnswerQueue& answers, std::string folder)
    : StandIn("UserConsent", log, answers) {
  if (folder.empty()) return;
  // Set even when no file exists yet, since Keep writes to this path later; an empty file_ means
  // nothing is stored.
  file_ = folder + "/" + kFileName;
  std::ifstream in(file_);
  if (!in) return;
  std::string word;
  std::getline(in, word);
  if (word == "accepted" || word == "declined") {
    accepted_ = word == "accepted";
    status_ = ConsentStatus::Obtained;
    additionalConsent_ = *accepted_ ? kAcceptedString : kDeclinedString;
  } else {
    engine::Log::Warning("[Services] " + file_ + " does not hold a consent answer; the player is asked again");
  }
}

void UserConsentService::Keep() {
  if (file_.empty()) return;
  std::error_code ec;
  if (!accepted_) {
    std::filesystem::remove(file_, ec);
    return;
  }
  // Written beside the real file and renamed over it, so a failed write leaves the previous answer
  // intact.
  const std::string temp = file_ + ".new";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << (*accepted_ ? "accepted" : "declined") << '\n';
    out.flush();
    if (!out) {
      engine::Log::Warning("[Services] The consent answer could not be kept in " + file_);
      return;
    }
  }
  std::filesystem::rename(temp, file_, ec);
  if (ec) engine::Log::Warning("[Services] The consent answer could not be kept in " + file_ + ": " + ec.message());
}

// reported_ changes only this number: CanRequestAds goes by the real status_.
int UserConsentService::consentStatusValue() const { return reported_ ? *reported_ : static_cast<int>(status_); }

bool UserConsentService::CanRequestAds() const {
  if (status_ == ConsentStatus::NotRequired) return true;
  return status_ == ConsentStatus::Obtained && accepted_.value_or(false);
}

void UserConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentDone done) {
  underAge_ = parameters.tagForUnderAgeOfConsent;
  Record("RequestConsentInfoUpdate", LogParams().Add("tagForUnderAgeOfConsent", parameters.tagForUnderAgeOfConsent));
  // Copied at the call, so later changes to the script do not alter this answer; formRequired_ is
  // read when the answer runs.
  const bool fails = update_.fails();
  const std::string failure = update_.failure;
  answers_.As(update_, [this, fails, failure, done = std::move(done)] {
    if (fails) {
      if (done) done(FormError{1, failure});
      return;
    }
    updated_ = true;
    if (!formRequired_) {
      status_ = ConsentStatus::NotRequired;
    } else if (!accepted_) {
      // With an answer already kept, status_ stays as it is, so Obtained is not turned back into
      // Required.
      status_ = ConsentStatus::Required;
    }
    if (done) done(std::nullopt);
  });
}

void UserConsentService::LoadAndShowConsentFormIfRequired(ConsentDone done) {
  Record("LoadAndShowConsentFormIfRequired");
  const bool fails = form_.fails();
  const std::string failure = form_.failure;
  answers_.As(form_, [this, fails, failure, done = std::move(done)]() mutable {
    if (fails) {
      if (done) done(FormError{2, failure});
      return;
    }
    if (!updated_) {
      if (done) done(FormError{3, "The consent information was not updated"});
      return;
    }
    if (status_ != ConsentStatus::Required) {
      if (done) done(std::nullopt);
      return;
    }
    // The form is on the screen until the player answers.
    formAnswer_ = [this, done = std::move(done)](bool accepted) mutable {
      // A moved-from std::function may still look full, so it is emptied explicitly; formShowing
      // and Choose rely on that.
      formAnswer_ = nullptr;
      Answered(accepted);
      answers_.After(1, [done = std::move(done)] {
        if (done) done(std::nullopt);
      });
    };
    if (presenter_) {
      presenter_([this](bool accepted) { Choose(accepted); });
    } else if (choice_ != FormChoice::Ask) {
      Choose(choice_ == FormChoice::Accept);
    }
  });
}

bool UserConsentService::Choose(bool accepted) {
  if (!formAnswer_) return false;
  // Moved out first because the callback clears formAnswer_, which would otherwise destroy the
  // function while it runs.
  auto answer = std::move(formAnswer_);
  answer(accepted);
  return true;
}

void UserConsentService::Answered(bool accepted) {
  accepted_ = accepted;
  status_ = ConsentStatus::Obtained;
  additionalConsent_ = accepted ? kAcceptedString : kDeclinedString;
  Record("FormAnswered", LogParams().Add("accepted", accepted));
  Keep();
}

void UserConsentService::Reset() {
  Record("Reset");
  status_ = ConsentStatus::Unknown;
  updated_ = false;
  accepted_.reset();
  additionalConsent_.clear();
  formAnswer_ = nullptr;
  // accepted_ is empty by now, so Keep deletes the file.
  Keep();
}

}  // namespace platform::analytics
