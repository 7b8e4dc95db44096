#pragma once
// The cloud save's questions a player on two devices meets, answered as the
// journey's options say, whichever scene shows them:
//
//   other device   another device saved moments ago: the loading scene's
//                  "MultipleDeviceOnlinePopUp" (its YesButton or NoButton),
//                  or the generic question "Another device is logged in. Do
//                  you want to continue on this device?" on the menus. Yes
//                  goes on here ("other device: continue here (<scene>, <s>)"),
//                  No starts the loading over ("other device: restart the
//                  loading (...)"). With OtherDevice::NoThenYes the first
//                  question is answered No and the later ones Yes.
//   sync choice    the copies differ in what the player owns: the screen
//                  host's "ResetSyncPopUp". The side asked for ("MobileData",
//                  the device's, or "CloudData") is picked, "ConfirmButton"
//                  tapped, and the confirmation's "YesButton" where it asks
//                  once more; "sync choice: device coins A gems B, cloud coins
//                  C gems D -> device" is printed as the side is picked.
//
// While a question is up Look answers true and the journey taps nothing else.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace autoplay {

struct Tappable;

enum class OtherDevice { Yes, No, NoThenYes };
enum class SyncChoice { Device, Cloud };
// "yes", "no" or "no-then-yes"; "device" or "cloud"; nothing for any other text.
std::optional<OtherDevice> ParseOtherDevice(std::string_view text);
std::optional<SyncChoice> ParseSyncChoice(std::string_view text);

class CloudQuestions {
 public:
  // Game seconds a tap may take before it is tapped again.
  static constexpr float kRetapSeconds = 2.0f;

  using Tap = std::function<void(const Tappable&)>;
  using Print = std::function<void(const std::string&)>;
  CloudQuestions(OtherDevice otherDevice, SyncChoice syncChoice) : otherDevice_(otherDevice), sync_(syncChoice) {}

  bool Look(const std::vector<Tappable>& shown, float now, const Tap& tap, const Print& print);

  int otherDeviceAsked() const { return otherDeviceAsked_; }
  int syncChoices() const { return syncChoices_; }

 private:
  bool Tapped(const Tappable& t, float now, const Tap& tap);

  OtherDevice otherDevice_;
  SyncChoice sync_;
  int otherDeviceAsked_ = 0;
  int syncChoices_ = 0;
  bool sidePicked_ = false;
  std::string lastTapped_;
  float lastTappedAt_ = -100;
};

}  // namespace autoplay
