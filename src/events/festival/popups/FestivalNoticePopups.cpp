/*
 * Runs the close sequences of the notice popups through functions their views supply; an empty
 * function is skipped, so a popup works without it.
 */
#include "events/festival/popups/FestivalNoticePopups.h"

#include <string>
#include <utility>

#include "app/localisation/Localization.h"
#include "engine/ui/Utf8.h"

namespace events::festival {

namespace {

void Run(const std::function<void()>& f) {
  if (f) f();
}

}  // namespace

void Announcement::OnCloseButtonTap() {
  Run(view_.playTap);
  Run(view_.hide);
}

void FestivalPhaseNotice::Close() {
  // The callback may open the next screen: it runs while this popup still shows.
  if (onCloseCallBack_) {
    // Calls a copy: the callback may replace or clear onCloseCallBack_, which would otherwise
    // destroy the function while it runs.
    const std::function<void()> callback = onCloseCallBack_;
    callback();
  }
  Run(view_.playTap);
  Run(view_.hide);
}

void EventOver::SetPhaseNum(int phaseID) {
  eventOverPhaseNum_ = phaseID + 1;
  std::string title = Localization::ReplaceLocalize(txtTitleKey_, "[N]", std::to_string(eventOverPhaseNum_));
  if (Localization::IsArabicSelected()) title = Localization::ArabicForLabel(title, false);
  title_ = engine::ui::utf8::ToUpper(title);
}

void EventEnded::Close() {
  Run(view_.playTap);
  if (onCloseCallBack_) {
    const std::function<void()> callback = onCloseCallBack_;
    callback();
  }
  Run(view_.hide);
}

void EventEnded::OnHidden() {
  // Cleared before phaseUpdated_ runs, so a listener that opens the popup again keeps its new
  // callback.
  onCloseCallBack_ = nullptr;
  Run(phaseUpdated_);
}

}  // namespace events::festival
