#pragma once
// The party bus (the coin-to-gem converter): a rewarded ad sends the bus on a
// trip that lasts the configured hours on the server clock; once it is back
// the player claims its gems. While the wallet holds the cap of gems or more
// the bus takes no new trip.
//
// The bus's state lives in its saved keys (PartyBusState below), so every
// question about it is answered with or without the component; the
// component runs the two faces: the bus on the city map (its truck, the
// countdown while away, the gem sparkle when the gems wait) and the bus
// screen (screen state 11: the bus, its wheels, the host and his callouts,
// the send, ad and claim buttons, the trip countdown).
//
// States (the saved flags decide):
//   at the stop  cool-down off, no reward   converter page: send and ad buttons, or the cap message
//   away         cool-down on,  no reward   converting page: the trip at sea and its countdown
//   back         cool-down off, reward      converted page: the host and the claim button
//
// A trip is paid by a rewarded ad only: the bus leaves when the ads flow
// answers that the back end recorded the ad's reward for that showing, once
// per showing; it costs no coins whatever the sheet's coinCost says. The
// bus's moves have no animation: the departure and the arrival finish at once.
//
// Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace offers::partybus {

// The saved state of the bus; each property reads and writes its key at once.
struct PartyBusState {
  static bool IsCoolDownPeriodOn();
  static void set_IsCoolDownPeriodOn(bool value);
  static bool CanClaimConvertedReward();
  static void set_CanClaimConvertedReward(bool value);
  // The two instants as date ticks; nothing for the empty (zero) date.
  static std::optional<std::int64_t> ConverterTimerStaredTime();
  static void set_ConverterTimerStaredTime(std::optional<std::int64_t> ticks);
  static std::optional<std::int64_t> ConverterTimerEndTime();
  static void set_ConverterTimerEndTime(std::optional<std::int64_t> ticks);
  static bool SeenAnimationOnClaim();
  static void set_SeenAnimationOnClaim(bool value);
  static bool SeenBanner();
  static void set_SeenBanner(bool value);
  static bool IsVariantRewardRecieved();
  static void set_IsVariantRewardRecieved(bool value);
  // The city map owes the open trip its fixed reward (the casino took the bus's place).
  static bool OwesVariantReward();
  // Clears both flags and marks the open trip settled.
  static void SettleVariantReward();
};

// The trip values read from the party-bus configuration's first entry.
struct TripValues {
  int gemsOffered = 0;
  float cooldownDurationInHrs = 4.0f;
  // Set only when the entry's maxLimit is above 0.
  std::optional<int> capLimit;
};
// The first trip of the configuration, or nothing when there is none.
std::optional<TripValues> ReadTripValues();

// The host's text at the cap: "[X]" becomes the cap and "[X-1]" the cap less
// one. An Arabic text has been shaped already, which turns the markers into
// "][X-1" and "][X"; those are replaced, the longer first.
std::string CapMessage(std::string_view text, int cap, bool arabic);
// The bus screen's countdown: the hour (0 to 23), minute and second of the
// span, two digits each: "02H:00M:00S".
std::string CountdownText(engine::TimeSpan left);

class CoinToGemConverter : public engine::Behaviour {
  TRV_COMPONENT(CoinToGemConverter, "CoinToGemConverter")

  // The gem cap (used when the cap is on) and its switch.
  static constexpr int kDefaultCapLimit = 40;
  static inline int capLimit = kDefaultCapLimit;
  static inline bool partyBusCapEnabled = true;
  // Minutes the last claimed trip took, for analytics.
  static inline double timeInMinForAnalytic = 0;
  // The error popup's sorting while it shows.
  static constexpr int kErrorPopUpOrder = 75;
  // The localisation keys of the host's callouts.
  static constexpr const char* kDefaultNPCText = "partyBusHostHello";
  static constexpr const char* kIntractionOff = "partyBusHostCap";
  static constexpr const char* kNpcCalloutTextAtTrip = "partyBusHostAtTrip";
  static constexpr const char* kNpcCalloutTextAtClaim = "partyBusHostAtClaim";

  // The run's converter; null while there is none.
  static CoinToGemConverter* instance();

  // --- Trip values --------------------------------------------------------------------
  int coinsRequired = 0;
  int gemsRequired = 0;  // never set; read by analytics
  int coinsOffered = 0;  // never set; read by analytics
  int gemsOffered = 0;
  float cooldownDurationInHrs = 4.0f;
  engine::TimeSpan remaingTime;
  bool isTimerRunning = false;
  bool cameFromConverterPage = true;
  bool shouldFireAnalyticsEvent = true;

  // --- The city map's face ------------------------------------------------------------
  engine::Ref<engine::GameObject> cityMapTruckObject;
  engine::Ref<engine::GameObject> cityMapTimerImage;
  engine::Ref<engine::GameObject> cityMapTimerObj;
  engine::Ref<engine::ui::Text> cityMapTimerText;
  engine::Ref<engine::GameObject> cityMapDDPlayButton;
  engine::Ref<engine::GameObject> cityMapLockButton;
  engine::Ref<engine::GameObject> cityMapCoinGemsAnimation;

  // --- The bus screen -----------------------------------------------------------------
  // The bus's wheels, one pair per bus level.
  struct PartyBusWheel {
    engine::Ref<engine::GameObject> frontWheel;
    engine::Ref<engine::GameObject> backWheel;
  };
  std::vector<PartyBusWheel> partyBusWheel;
  engine::Ref<engine::GameObject> doubleDeckerTruckObject;
  engine::Ref<engine::GameObject> doubleDeckerTripObject;
  engine::Ref<engine::GameObject> doubDeckerNPCCharacter;
  engine::Ref<engine::ui::Text> npcCalloutTextReference;
  engine::Ref<engine::GameObject> participateButton;
  engine::Ref<engine::GameObject> participateButtonParent;
  engine::Ref<engine::GameObject> adButton_Green;
  engine::Ref<engine::GameObject> adButton_Gray;
  engine::Ref<engine::GameObject> claimButton;
  engine::Ref<engine::GameObject> infoButton;
  engine::Ref<engine::ui::Text> gemValue;
  engine::Ref<engine::ui::Text> timerText;
  engine::Ref<engine::GameObject> timerImg;
  engine::Ref<engine::ui::Text> cooldownTimer;
  engine::Ref<engine::GameObject> errorPopUp;
  engine::Ref<engine::GameObject> gemPos;
  engine::Ref<engine::GameObject> backButton;
  // Makes the bus screen's objects the first time the screen is set up and
  // the city map's the first time the map is; each runs once.
  std::function<void(CoinToGemConverter&)> buildScreen;
  std::function<void(CoinToGemConverter&)> buildCityMapFace;

  void Awake() override;
  void OnDestroy() override;

  // Sets the bus up for the current screen (the city map or the bus screen).
  void OnEnableCustom();
  // The send button: asks for the party bus's rewarded ad.
  void ConvertCoinsToGems();
  // Starts a trip; the ad's granted reward calls it.
  void SendPartyBusOut();
  // The claim button.
  void ClaimCovertedGems();
  // The ad button's state; repeated every second while a page offers the ad.
  void CheckAdsBtnStatus();
  void CancelCheckAdsBtnStatus();
  void OpenConverterPage();
  void OpenConvertingPage();
  void OpenConvertedPage();
  void CalculatePartyBusConfigData();
  // A trip may start now: the cap is off, the gems are below it, or the countdown runs.
  bool IsTripAllowed() const;
  // One second of the countdown; true once the trip has ended.
  bool TickConverterTimer();

  // The bus's arrival and departure, which end at once.
  void StartTruckOutGoingAnimation();
  void StartTruckIncomingAnimation();

 private:
  void SetUpCityMap();
  void SetUpBusScreen();
  void SayLocalized(const char* key);
  void SayTripTimeLeft(const std::string& left);
  int GemsPerTrip() const;
  bool screenBuilt_ = false;
  bool cityMapBuilt_ = false;
  // A party-bus ad is on its way: a second tap asks for no second one.
  bool adInFlight_ = false;
};

// The trip countdown for whoever starts it (the converter, the connection
// checker); it runs until the trip ends.
engine::Routine RunConverterTimer();

// Registers the operations the bus's buttons call by name.
void RegisterCoinToGemConverterMethods();

}  // namespace offers::partybus
