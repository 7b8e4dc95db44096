#pragma once
// The account's first-login gems as the back end grants them. A sign-in
// reply (a verified code or a password) offers the reward to this device
// with an id; the complete screen that follows earns it (the reward record
// becomes earned) and keeps the offer's id on the device in the same save,
// then reports it to the back end as applied. The back end offers the same
// reward again, at a sign-in or a claim, until that report is answered, so
// a kill anywhere between its reply and the report loses nothing, and an id
// this device kept already earns nothing a second time:
//
//   sign-in reply --NoteOffer--> complete screen --Earn--> record earned,
//   id kept, saved --> "applied" report --answered--> id dropped
//
// Resume, at each signed-in entry of the city map, reports a kept id again,
// or claims an offer the device never kept (a kill before the save). An
// earned reward still waiting for its claim keeps a new offer waiting on the
// back end (it is not reported) until the first has been claimed. The gems
// themselves are paid by the reward screen (RewardScreenView). Main thread
// only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Games::CvLogin {

class FirstLoginReward {
 public:
  // The offer a sign-in reply carries ("firstLoginRewardDue" and
  // "firstLoginRewardId", in the reply or its data record), kept for the
  // complete screen; a reply without one notes none.
  static void NoteOffer(std::string_view replyJson);
  // The noted offer, used up: its id (empty from a back end that names
  // none), or nothing.
  static std::optional<std::string> TakeOffer();
  // Earns the offered reward when the record allows, keeps the id and
  // reports it; true when the record became earned.
  static bool Earn(const std::string& rewardId);
  // A kept id reported again, or the back end asked for an offer.
  static void Resume();
  // The id kept and not yet answered as applied; empty when none.
  static std::string KeptOffer();

  // Run when a reward became earned outside the complete screen (a
  // resumed claim), so the game can offer it at once.
  static inline std::function<void()> onEarned;

  static void ResetForTests();

 private:
  static void Report(const std::string& rewardId);
  static inline std::optional<std::string> noted_;
  // A claim or report under way: another waits for its answer.
  static inline bool asking_ = false;
};

}  // namespace Corvane::Games::CvLogin
