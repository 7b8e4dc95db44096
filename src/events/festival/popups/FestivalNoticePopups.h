#pragma once
// The festival's four notice popups as their views use them. Each takes
// from its view what a view does (the tap sound, hiding itself) and keeps
// the close callback its opener gave, for that opening only.
//
//   Announcement   how the festival opens while it is locked: its close plays
//                  the tap and hides.
//   EventComplete  the selected phase is complete; EventOver, a phase is
//                  over (its title names the phase): their close and
//                  continue run the callback first, then the tap, then hide.
//   EventEnded     the whole event ended: the tap first, then the callback,
//                  then hide; hidden, it asks an open festival screen to
//                  redraw its phase.
//
// Main thread only.

#include <functional>
#include <string>

namespace events::festival {

// What a popup's view does for its logic.
struct FestivalPopupView {
  std::function<void()> playTap;
  std::function<void()> hide;
};

class Announcement {
 public:
  explicit Announcement(FestivalPopupView view) : view_(std::move(view)) {}
  void OnCloseButtonTap();

 private:
  FestivalPopupView view_;
};

// EventComplete and EventOver: the callback, the tap, hide.
class FestivalPhaseNotice {
 public:
  explicit FestivalPhaseNotice(FestivalPopupView view) : view_(std::move(view)) {}
  void SetCloseCallBack(std::function<void()> onCollect) { onCloseCallBack_ = std::move(onCollect); }
  void OnCloseButtonTap() { Close(); }
  void OnContinueButtonTap() { Close(); }
  // Its view was hidden: the callback served its opening.
  void OnHidden() { onCloseCallBack_ = nullptr; }
  bool HasCloseCallBack() const { return static_cast<bool>(onCloseCallBack_); }

 private:
  void Close();
  FestivalPopupView view_;
  std::function<void()> onCloseCallBack_;
};

class EventComplete : public FestivalPhaseNotice {
 public:
  using FestivalPhaseNotice::FestivalPhaseNotice;
};

class EventOver : public FestivalPhaseNotice {
 public:
  static constexpr const char* kTitleKey = "RVF_PhseEnd_Title";
  using FestivalPhaseNotice::FestivalPhaseNotice;

  // phaseID counted from 0: the title's "[N]" becomes phaseID + 1, in
  // capitals.
  void SetPhaseNum(int phaseID);
  int eventOverPhaseNum() const { return eventOverPhaseNum_; }
  const std::string& title() const { return title_; }

 private:
  std::string txtTitleKey_ = kTitleKey;
  int eventOverPhaseNum_ = 0;
  std::string title_;
};

class EventEnded {
 public:
  // phaseUpdated: the manager's hook an open festival screen listens to;
  // empty when nobody listens.
  EventEnded(FestivalPopupView view, std::function<void()> phaseUpdated)
      : view_(std::move(view)), phaseUpdated_(std::move(phaseUpdated)) {}
  void Init(std::function<void()> onClose) { onCloseCallBack_ = std::move(onClose); }
  void OnClose() { Close(); }
  void OnCloseButtonTap() { Close(); }
  void OnOkayButtonTap() { Close(); }
  void OnHidden();
  bool HasCloseCallBack() const { return static_cast<bool>(onCloseCallBack_); }

 private:
  void Close();
  FestivalPopupView view_;
  std::function<void()> phaseUpdated_;
  std::function<void()> onCloseCallBack_;
};

}  // namespace events::festival
