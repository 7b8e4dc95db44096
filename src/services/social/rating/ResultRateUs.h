#pragma once
// The result screen's rate-us flow (the star-rating flow of the A/B variants
// other than the old one): a stars popup over the level result; five stars
// lead to a thank-you popup with a button to the store page, fewer to a
// popup offering a feedback mail. It opens at most once a day by the
// session's server clock, never again once stars were submitted, and never
// after two skips.
//
// RateusManager is a component of the result screen's scene (one per scene:
// a second one removes itself); the result screen decides when it opens and
// hands it the back key while one of its popups shows.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"

namespace social::rating {

class ResultRateUs {
 public:
  // Whether it may open at now (read once by the caller).
  static bool MayOpen(engine::DateTime now);
  // Saves now as the last opening.
  static void MarkOpened(engine::DateTime now);
};

class RateusManager : public engine::Behaviour {
  TRV_COMPONENT(RateusManager, "RateusManager")

 public:
  // The three popups: the stars, the thank-you with the store button, the feedback mail.
  engine::Ref<engine::GameObject> rateUsPopup;
  engine::Ref<engine::GameObject> rateUsRewardPopup;
  engine::Ref<engine::GameObject> rateUsEmailpopup;
  // The five lit stars, in order.
  std::vector<engine::Ref<engine::GameObject>> selectedStarsImageList;
  // The greyed submit shown over the real one until a star is chosen.
  engine::Ref<engine::GameObject> btnSubmitDisabled;
  engine::Ref<engine::ui::Text> txtRewardDesc;
  // The result screen's menu HUD, hidden (with its parent) under the popups;
  // none where the screen has no menu HUD.
  engine::Ref<engine::GameObject> menuHUD;

  // The thank-you popup's amounts. Nothing assigns them: a reward for a
  // rating would need the back end's record of it, and the game keeps none,
  // so the popup thanks without a reward and nothing is paid.
  static inline int GemRewardOnRate = 0;
  static inline int CoinRewardOnRate = 0;

  // The scene's manager; null when there is none.
  static RateusManager* Instance();
  void Awake() override;
  void OnDestroy() override;

  // Opens the stars popup when the gates allow it at the session's server time.
  void OpenRateUsPopup();
  // The star of index 0 to 4: it and the stars before it light up.
  void SelectStars(int starsSelected);
  void OnSubmitButtonTap();
  void OnRateButtonTap();
  // Both close every popup; a close of the stars popup counts as a skip.
  void OnCloseButtonTap();
  void OnSkipButtonTap();
  void SendFeedBack();
  void OpenRewardPopup();
  void OpenEmailPopup();
  void AddGemAfterSomeDelay();
  void OpenMailForSendFeedback();

  // Whether one of the three popups shows (the result screen's back key then belongs to it).
  bool IsAnyPopupShown() const;
  // The stars lit now.
  int StarsShown() const;

 private:
  engine::Routine SelectStarsOneByOne(int starsSelected);
  engine::Routine RedirectOnStore();
  void CloseAll(bool hideFirst);
  void ShowMenuHud(bool show);

  engine::Coroutine selectStarsCoroutine;
};

}  // namespace social::rating
