#pragma once
// The GameStateLabs events: the enumeration the game raises them by, and
// their names, read as data from "Analytics/VIZEventNames" (a JSON object
// whose "events" lists the 43 names in value order). A list that cannot be
// read (missing, not JSON, not 43 distinct non-empty names) is logged once and
// the game's built-in names answer instead, so no event goes out unnamed.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tarvello::VIZ_Scripts {

enum class VIZEventNames {
  first_session = 0,
  avatar_selected = 1,
  username_updated = 2,
  level_attempt = 3,
  level_complete = 4,
  level_retry = 5,
  ftue_event = 6,
  currency_sunk = 7,
  currency_sourced = 8,
  exterior_upgrade = 9,
  ingredient_upgrade = 10,
  kitchen_upgrade = 11,
  buy_iap = 12,
  street_unlock = 13,
  life_spent = 14,
  life_earned = 15,
  ad_rewarded = 16,
  ad_watched = 17,
  custom_ad_impression = 18,
  party_bus_screen_shown = 19,
  party_bus_reward_claimed = 20,
  piggyBank_open = 21,
  store_screen_shown = 22,
  streak_entry_or_exit = 23,
  exp_register_player = 24,
  iap_transaction_initiated = 25,
  iap_transaction_failed = 26,
  n_piggy_bank = 27,
  pop_up = 28,
  race_finished = 29,
  race_start = 30,
  restaurant_unlock_bought = 31,
  streak = 32,
  tof_ftue_main = 33,
  tof_level_attempt = 34,
  tower_of_fortune = 35,
  golden_skillet = 36,
  vored_order = 37,
  rolling_offer = 38,
  ad_requested_by_game = 39,
  ad_loaded_by_game = 40,
  ad_requested_by_user = 41,
  n_ui_button_click = 42,
};

inline constexpr int kVIZEventCount = 43;

class VIZEventCatalogue {
 public:
  static constexpr const char* kResource = "Analytics/VIZEventNames";

  // The built-in names, in value order.
  static const std::array<std::string_view, kVIZEventCount>& BuiltInNames();

  // The names read from the resource, or the built-in ones.
  static VIZEventCatalogue Load();
  // The names of a list's text; the built-in ones (with a log line naming
  // why) when it is not a good list.
  static VIZEventCatalogue FromText(std::string_view text);

  // The event's name as sent.
  const std::string& Name(VIZEventNames event) const;
  const std::vector<std::string>& names() const { return names_; }
  bool fromData() const { return fromData_; }

 private:
  std::vector<std::string> names_;
  bool fromData_ = false;
};

// The run's catalogue, loaded on first use.
const VIZEventCatalogue& VIZEvents();
// The event's name as the run's catalogue gives it.
inline const std::string& NameOf(VIZEventNames event) { return VIZEvents().Name(event); }

}  // namespace Corvane::Tarvello::VIZ_Scripts
