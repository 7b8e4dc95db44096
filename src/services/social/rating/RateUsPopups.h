#pragma once
// The main screens' rate-us popup (its rate-now, later and close buttons),
// the feedback form that its close button opens, and the holder that routes
// the back key to them. Rate now opens the store page and ends the offers for
// good; later only closes; close opens the form, whose text goes to the
// feedback database under the player's own id.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/InputField.h"

namespace social::rating {

// The feedback text is cut to this many bytes (on a character's boundary)
// before it leaves the device; the back end refuses longer ones.
inline constexpr std::size_t kFeedbackTextLimit = 1000;
// text cut to at most `limit` bytes without splitting a UTF-8 character.
std::string BoundedFeedbackText(const std::string& text, std::size_t limit = kFeedbackTextLimit);

class RateUsState : public engine::Behaviour {
  TRV_COMPONENT(RateUsState, "RateUsState")

 public:
  // The store link last opened.
  std::string gameLink;
  engine::Ref<engine::GameObject> feedBackPopUp;

  // Each button plays the tap, then answers once the tap is heard out.
  void Rateus_btn();
  void MaybeLater_btn();
  // The close cross and the back key: the form follows.
  void OnCloseButtonClicked();

 private:
  engine::Routine RateUs(std::string link);
  engine::Routine MaybeLater();
  engine::Routine OnClickCloseButton();
  void Run(engine::Routine routine);
  bool waiting_ = false;
};

class FeedbackPopUpHandler : public engine::Behaviour {
  TRV_COMPONENT(FeedbackPopUpHandler, "FeedbackPopUpHandler")

 public:
  engine::Ref<engine::ui::InputField> feedBackInputField;

  void OnEnable() override { ResolveFeedbackInput(); }
  void OnFeedbackSubmitButtonClicked();
  // The close cross and the back key.
  void OnFeedbackCloseButtonClicked();
  std::string GetFeedbackText();
  void DisableFeedBackPopup();

 private:
  void ResolveFeedbackInput();
  // Without a sound manager the form answers on the next frame.
  engine::Routine OnSubmitFeedbackButton();
  engine::Routine OnClickCloseButton();
  void Run(engine::Routine routine);
  bool waiting_ = false;
};

// Where the two popups are, for the back key (RateUsPersistent).
class RateUsPersistent {
 public:
  static RateUsPersistent& Me();
  engine::Ref<engine::GameObject> rateUsPopUp;
  engine::Ref<engine::GameObject> feedbackPopUp;
  // The window's placeholder review sheet, which the back key leaves first
  // (as a phone's sheet takes the key); true when it was shown.
  std::function<bool()> reviewSheetBack;

  bool IsRateUsPopUpActive() const;
  bool IsFeedbackPopUpActive() const;
  // True when it closed one of them; never while input is blocked.
  bool OnBack();
};

}  // namespace social::rating
