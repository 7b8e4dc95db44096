#pragma once
// The partner wallet's screens, laid over the city map and the level map:
// the popup manager (RidoveUIManager) that makes each screen once from the
// view table "Ridove/RidovePrefabNameSO" (a screen type to a template name),
// shows it and keeps the shown ones for the back key; the screens' base view
// (RidoveUIView: its cross and the back key close it, after its "Out"
// animation when it has an animator, with the back key held meanwhile); and
// the screens: the wallet (the D-Ized earned, the login panel or, once a
// phone is linked, the partner's balance and the withdrawal), the
// withdrawal's congratulation, the transactions, the phone login and its
// one-time code, the announcement, the info and the no-internet screens.
//
// Every call goes through the wallet's main handler (WalletService.h); what a
// screen shows of balances, withdrawals and transactions is what the
// partner's back end answered.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace partners::wallet {
class RidoveMainHandler;
// The run's wallet: the one object answering the partner contract; null
// while another object answers it.
RidoveMainHandler* MainHandler();
}  // namespace partners::wallet

namespace Corvane::Tarvello::RidoVE::Ui {

// The screens; the numbers are the view table's.
enum class RidovePopup : int {
  infoScreen = 0,
  announcementScreen = 1,
  walletScreen = 2,
  congratulationScreen = 3,
  loginScreen = 4,
  verifyOtpScreen = 5,
  TransactionScreen = 6,
  NoInternetScreen = 7,
};
const char* NameOf(RidovePopup popup);

// The view table's resource and its reading: the template name of each
// screen (the first entry of a type wins); empty when the table has none.
inline constexpr std::string_view kRidoveSOPath = "Ridove/RidovePrefabNameSO";
std::string TemplateNameOf(RidovePopup popup);

// The base of every wallet screen; the info and no-internet screens are this
// view alone.
class RidoveUIView : public engine::Behaviour {
  TRV_COMPONENT(RidoveUIView, "Corvane.Tarvello.RidoVE.Ui.View.RidoveUIView")
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ui::Button> closeBtn;
  engine::Ref<engine::ui::Canvas> canvas;

  void OnEnable() override;
  void OnDisable() override;
  virtual void Subscribe();
  virtual void Unsubscribe();
  bool IsSceneObjectActive() const;
  // Keeps onDone (run once when this showing ends) and shows the screen.
  void ShowPopup(std::function<void()> onDone);
  // Leaves the shown list, hides the screen and runs onDone.
  void DisablePopup();
  // False while hidden or while the back key is held; else the screen closes
  // (after its "Out" animation when it has an animator).
  virtual bool OnBack();
  void OnPressedCloseBtn();

 protected:
  static void PlayTap();
  static void PlayTapDisabled();
  // No connection: the no-internet screen and the disabled tap; true then.
  static bool ShowNoInternetIfOffline();

 private:
  static engine::Routine PlayExitAnimation(engine::Ref<RidoveUIView> self);
  std::function<void()> onClosePopUp_;
  bool subscribed_ = false;
};

class RidoveUIManager : public engine::Behaviour {
  TRV_COMPONENT(RidoveUIManager, "Corvane.Tarvello.RidoVE.Ui.Manager.RidoveUIManager")
 public:
  // The manager of the loaded scenes (null when none).
  static RidoveUIManager* Instance();

  std::vector<RidovePopup> autoPopups = {RidovePopup::announcementScreen};
  std::vector<engine::Ref<RidoveUIView>> shownRidovePopups;
  std::map<RidovePopup, engine::Ref<RidoveUIView>> dictRidoveEventPopup;

  void Awake() override;
  void OnDestroy() override;

  void ShowPopup(RidovePopup popupType, std::function<void()> onDone = {});
  void LoadPopup(RidovePopup popupType);
  bool HasPopupLoaded(RidovePopup popupType) const;
  RidoveUIView* GetPopUp(RidovePopup popupType) const;
  // Offers the back key to the top screen; true when a wallet screen took it.
  bool OnBack();
  void RemovePopupFromShown(RidoveUIView* view);
  // A wallet screen is shown.
  bool IsAnyShown() const;
};

// The wallet screen: the login panel while no phone is linked, else the
// withdrawal panel and the history button.
class RidoveWalletScreenView : public RidoveUIView {
  TRV_COMPONENT(RidoveWalletScreenView, "Corvane.Tarvello.RidoVE.Ui.View.RidoveWalletScreenView")
 public:
  engine::Ref<engine::GameObject> loginPanel;
  engine::Ref<engine::GameObject> withdrawPanel;
  engine::Ref<engine::ui::Button> visitStoreBtn;
  engine::Ref<engine::ui::Button> infoBtn;
  engine::Ref<engine::ui::Button> transactionHistoryBtn;
  // The login panel: its content while the record allows login, or the note
  // that it does not; the D-Ized earned; the login button.
  engine::Ref<engine::GameObject> KCashActivePanel;
  engine::Ref<engine::GameObject> KCashInActivePanel;
  engine::Ref<engine::ui::Text> loginLocalBalanceTxt;
  engine::Ref<engine::ui::Button> loginBtn;
  // The withdrawal panel.
  engine::Ref<engine::ui::Text> kCashWalletBalanceTxt;
  engine::Ref<engine::ui::Text> kCashLocalBalanceTxt;
  engine::Ref<engine::ui::Text> kCashMinWithdrawAmtTxt;
  engine::Ref<engine::ui::Text> kCashPhoneNumTxt;
  engine::Ref<engine::ui::Text> invalidText;
  engine::Ref<engine::ui::Button> withdrawBtn;
  std::string keyForWithdrawDescription = "ridoVEWithdrawTo";
  std::string locKeyForPhoneReplaceText = "X";

  void Subscribe() override;
  void Unsubscribe() override;
  void CheckAndEnableUI();
  void SetUI();
  void OnClickInfoBtn();
  void OnVisitStore();
  void OnTransactionHistoryBtn();
  void OnClickLoginBtn();
  void OnWithdrawBtnClicked();
  bool IsWithdrawOpen() const { return withdrawOpen_; }

 private:
  void OnWalletChanged();
  bool withdrawOpen_ = false;
};

// After a withdrawal: the amount withdrawn and the partner's store.
class RidoveCongratulationScreenView : public RidoveUIView {
  TRV_COMPONENT(RidoveCongratulationScreenView, "Corvane.Tarvello.RidoVE.Ui.View.RidoveCongratulationScreenView")
 public:
  engine::Ref<engine::ui::Button> goToStore;
  engine::Ref<engine::ui::Text> withdrawnAmtTxt;

  void Subscribe() override;
  void Unsubscribe() override;
  void OnClickGoToStore();
};

// One row of the transactions: its event, its time and its signed amount.
class RidoveTransactionDataHandler : public engine::Behaviour {
  TRV_COMPONENT(RidoveTransactionDataHandler, "Corvane.Tarvello.RidoVE.Ui.View.RidoveTransactionDataHandler")
 public:
  engine::Ref<engine::ui::Text> eventName;
  engine::Ref<engine::ui::Text> dateTime;
  engine::Ref<engine::ui::Text> kcashAmount;
  engine::Color greenColor{0.30f, 0.80f, 0.35f, 1.0f};
  engine::Color redColor{0.95f, 0.33f, 0.30f, 1.0f};

  // amount: "+25" for a credit, "-100" for a "DEBIT".
  void SetData(const std::string& event, const std::string& isoTime, std::int32_t amount, const std::string& type);
};

// A row's title: the game's reward events and the withdrawal in the
// player's language ("Streak#3": the streak's third milestone); any other
// name as the partner wrote it.
std::string TransactionTitleOf(const std::string& eventName);

// The "07:05 PM, 3 Mar 2024" of an ISO-8601 time; empty when it does not read.
std::string RowTimeOf(const std::string& isoTime);

// The last transactions, newest first, at most the record's
// maxTransactionInUI; filled when the transactions answer.
class RidoveTransactionScreenView : public RidoveUIView {
  TRV_COMPONENT(RidoveTransactionScreenView, "Corvane.Tarvello.RidoVE.Ui.View.RidoveTransactionScreenView")
 public:
  engine::Ref<engine::ui::Button> infoBtn;
  engine::Ref<engine::GameObject> parentContent;
  engine::Ref<RidoveTransactionDataHandler> contentTabs;
  engine::Ref<engine::GameObject> loader;
  std::string locaKeyFornoTransactions = "ridoVENoTransactions";
  std::string locaKeyForFirebaseDisabledTransaction = "ridoVEHistoryOff";
  engine::Ref<engine::ui::Text> noTransactionsText;
  std::vector<engine::Ref<engine::GameObject>> contentTabsInstance;

  void Subscribe() override;
  void Unsubscribe() override;
  void PopulateData();
  void DeleteData();
  void OnClickInfoBtn();
};

// The phone login: the number and its country code; the button asks the
// partner for a code.
class RidoveLoginScreenView : public RidoveUIView {
  TRV_COMPONENT(RidoveLoginScreenView, "Corvane.Tarvello.RidoVE.Ui.View.RidoveLoginScreenView")
 public:
  engine::Ref<engine::ui::InputField> phoneNumber;
  engine::Ref<engine::ui::Text> countryCode;
  engine::Ref<engine::ui::Text> invalidText;
  engine::Ref<engine::ui::Button> verifyButton;
  engine::Ref<engine::ui::Button> termsBtn;
  engine::Ref<engine::ui::Button> privacyBtn;

  void Subscribe() override;
  void Unsubscribe() override;
  void UpdateUI(const std::string& text);
  void OnClickButton();
  void OnPressedTerms();
  void OnPressedPrivacy();
  bool IsRequestOpen() const { return requestOpen_; }

 private:
  void ShowInvalid(const std::string& text, bool forAMoment);
  bool requestOpen_ = false;
  int invalidShowing_ = 0;
};

// The code entry: six digits, verify, and the resend with its countdown.
// The code's boxes: each shows its character of the typed code, counting
// from the first; characters past the last box are not shown. Emptied, the
// field too, each time the code entry shows.
class RidoveOTPTextInputHandler : public engine::Behaviour {
  TRV_COMPONENT(RidoveOTPTextInputHandler, "Corvane.Tarvello.RidoVE.Ui.View.RidoveOTPTextInputHandler")
 public:
  std::vector<engine::Ref<engine::ui::Text>> otpTextFields;
  engine::Ref<engine::ui::InputField> currentInputField;

  void OnEnable() override;
  void OnDisable() override;
  void SetTextFieldsEmpty();
  void OnValueChanged(const std::string& value);
};

class RidoveVerifyOtpScreenView : public RidoveUIView {
  TRV_COMPONENT(RidoveVerifyOtpScreenView, "Corvane.Tarvello.RidoVE.Ui.View.RidoveVerifyOtpScreenView")
 public:
  engine::Ref<engine::ui::InputField> otp;
  engine::Ref<engine::ui::Text> phoneNumberText;
  std::string locKeyForOtpSent = "ridoVECodeSentTo";
  std::string locKeyForPhoneReplaceText = "X";
  engine::Ref<engine::ui::Text> invalidOtp;
  engine::Ref<engine::ui::Button> verifyBtn;
  engine::Ref<engine::GameObject> loader;
  // The resend: its button and caption, the countdown.
  engine::Ref<engine::ui::Button> resendButton;
  engine::Ref<engine::ui::Text> resendTxt;
  engine::Ref<engine::GameObject> resendTimer;
  engine::Ref<engine::ui::Text> resendTimerText;
  std::string locaKeyWithTime = "ridoVEResendIn";
  std::string locaKeyNoTime = "ridoVEResend";

  void Subscribe() override;
  void Unsubscribe() override;
  void Update() override;
  void UpdateButtonUI(const std::string& text);
  void OnClickButton();
  void OnClickResend();
  bool IsVerifying() const { return verifying_; }
  // The countdown as shown ("00:59"; "01:59" hours and minutes past an hour).
  static std::string TimeLeftText(std::int64_t seconds);

 private:
  void ChangeButtonState(bool enabled);
  void ShowError(const std::string& text);
  bool verifying_ = false;
  std::int64_t shownSecondsLeft_ = -1;
};

// The first showing from the HUD icon: join (to the wallet), the terms and
// the privacy policy.
class RidoveAnnouncementScreenView : public RidoveUIView {
  TRV_COMPONENT(RidoveAnnouncementScreenView, "Corvane.Tarvello.RidoVE.Ui.View.RidoveAnnouncementScreenView")
 public:
  engine::Ref<engine::ui::Button> joinBtn;
  engine::Ref<engine::ui::Button> termsNConditionBtn;
  engine::Ref<engine::ui::Button> privacyBtn;

  void Subscribe() override;
  void Unsubscribe() override;
  void OnPressedJoinBtn();
  void OnPressedTnCBtn();
  void OnPressedPrivacyBtn();
};

// Opens a live-ops address in the platform's browser; an empty or non-https
// one is logged and not opened.
void OpenPartnerPage(const std::string& url);

}  // namespace Corvane::Tarvello::RidoVE::Ui
