#pragma once
// The delivery event's one local reminder, scheduled when the player leaves
// the game (the game's notification manager asks for it last, after its own):
// for the order step in force, the next moment that needs the player - the
// next order arriving, the prepared order being ready, or the ready order's
// delivery window about to close. The game cancels every reminder when it
// comes back, so this never cancels its own; the fixed ids make a second
// schedule of a kind update the pending one.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "events/vored/VoredConfig.h"

namespace events::vored {

class VoredManager;

// One kind of reminder: the step it serves, its id, its texts in the remote
// record, and how long before the step's end it fires.
struct VoredNotificationKind {
  VoredGamePlayState step;
  int id;
  VoredEventNotificationData VoredEventFirebaseData::*texts;
  int64_t secondsBeforeEnd;
};
// The order's wait, its preparation and its delivery window; the other steps
// have no reminder.
const std::vector<VoredNotificationKind>& VoredNotificationKinds();

class VoredEventNotificationManager {
 public:
  // Schedules one reminder `seconds` from now (title and message are text
  // keys); the phone's bridge by default.
  using Send = std::function<void(int id, const std::string& title, const std::string& message, int seconds)>;
  static Send PhoneBridge();

  // Listens to the phone's notification-received event for as long as it
  // lives, logging the id of each notification that arrives while the game runs.
  explicit VoredEventNotificationManager(const VoredManager& manager, Send send = PhoneBridge());
  ~VoredEventNotificationManager();
  VoredEventNotificationManager(const VoredEventNotificationManager&) = delete;
  VoredEventNotificationManager& operator=(const VoredEventNotificationManager&) = delete;

  // The step in force's reminder, when the remote record allows reminders,
  // the day runs and the reminder's moment is still ahead; nothing otherwise.
  void SetVoredNotification();

 private:
  const VoredManager& manager_;
  Send send_;
  int receivedKey_ = 0;
};

}  // namespace events::vored
