/*
 * Keeps one waiting answer function and shows the dialog for it; both buttons and a second Show
 * end in Answer, which hides the dialog and passes the choice on.
 */
#include "services/analytics/consent/ConsentDialog.h"

#include <utility>

#include "engine/core/Log.h"

void ConsentDialog::Show(std::function<void(bool accepted)> answer) {
  if (answer_) {
    engine::Log::Warning(
        "[Google Consent] - a second consent form over one still waiting: the first counts as declined");
    Answer(false);
  }
  answer_ = std::move(answer);
  if (dialogRoot) dialogRoot->SetActive(true);
}

bool ConsentDialog::showing() const { return static_cast<bool>(answer_) && dialogRoot && dialogRoot->activeSelf(); }

void ConsentDialog::Dismiss() {
  answer_ = nullptr;
  if (dialogRoot) dialogRoot->SetActive(false);
}

void ConsentDialog::OnAcceptButtonTap() { Answer(true); }

void ConsentDialog::OnDeclineButtonTap() { Answer(false); }

void ConsentDialog::Answer(bool accepted) {
  // Hidden before the answer runs, so a form shown again from inside the answer stays visible.
  if (dialogRoot) dialogRoot->SetActive(false);
  // Taken out first: the answer may show the form again.
  std::function<void(bool)> answer = std::move(answer_);
  // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
  answer_ = nullptr;
  if (!answer) return;
  engine::Log::Info(std::string("[Google Consent] - the player ") + (accepted ? "accepted" : "declined"));
  answer(accepted);
}

// At the end of the run nobody is left to answer to.
void ConsentDialog::OnDestroy() { answer_ = nullptr; }
