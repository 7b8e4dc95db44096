/*
 * Gives each game event the name it is sent under, taken from a packaged list or from the table
 * compiled in here. Load reads the resource and hands its text to FromText, which accepts a list
 * as a whole or falls back to the whole built-in table, so the two are never mixed. VIZEvents
 * holds one catalogue for the run, and Name finds an event in it by using the enum value as an
 * index.
 */
#include "services/analytics/gamestatelabs/VIZEventNames.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"

namespace Corvane::Tarvello::VIZ_Scripts {

namespace {

// Position is the only link between a name and its event: entry 3, "level_attempt", answers for
// enum value 3. A name inserted or moved here needs the same change in the enum and in a packaged
// list. One entry too few still compiles and leaves an empty name at the end.
constexpr std::array<std::string_view, kVIZEventCount> kBuiltIn = {
    "first_session",
    "avatar_selected",
    "username_updated",
    "level_attempt",
    "level_complete",
    "level_retry",
    "ftue_event",
    "currency_sunk",
    "currency_sourced",
    "exterior_upgrade",
    "ingredient_upgrade",
    "kitchen_upgrade",
    "buy_iap",
    "street_unlock",
    "life_spent",
    "life_earned",
    "ad_rewarded",
    "ad_watched",
    "custom_ad_impression",
    "party_bus_screen_shown",
    "party_bus_reward_claimed",
    "piggyBank_open",
    "store_screen_shown",
    "streak_entry_or_exit",
    "exp_register_player",
    "iap_transaction_initiated",
    "iap_transaction_failed",
    "n_piggy_bank",
    "pop_up",
    "race_finished",
    "race_start",
    "restaurant_unlock_bought",
    "streak",
    "tof_ftue_main",
    "tof_level_attempt",
    "tower_of_fortune",
    "golden_skillet",
    "vored_order",
    "rolling_offer",
    "ad_requested_by_game",
    "ad_loaded_by_game",
    "ad_requested_by_user",
    "n_ui_button_click",
};

// Empty text takes FromText's fallback without a warning, so a missing resource is logged once, by
// Load.
VIZEventCatalogue BuiltIn() { return VIZEventCatalogue::FromText({}); }

}  // namespace

const std::array<std::string_view, kVIZEventCount>& VIZEventCatalogue::BuiltInNames() { return kBuiltIn; }

VIZEventCatalogue VIZEventCatalogue::FromText(std::string_view text) {
  VIZEventCatalogue catalogue;
  std::string problem;
  engine::JsonNode root;
  if (text.empty()) {
    problem = "no list";
  } else if (!engine::JsonNode::TryParse(text, root) || !root.IsObject()) {
    problem = "not a JSON object";
  } else if (const engine::JsonNode* events = root.Find("events"); !events || !events->IsArray()) {
    problem = "no \"events\" list";
  } else if (events->items().size() != kVIZEventCount) {
    problem = std::to_string(events->items().size()) + " names, not " + std::to_string(kVIZEventCount);
  } else {
    std::set<std::string> seen;
    for (const engine::JsonNode& item : events->items()) {
      if (!item.IsString() || item.text().empty() || !seen.insert(item.text()).second) {
        problem = "a name that is empty, not a text or repeated";
        catalogue.names_.clear();
        break;
      }
      catalogue.names_.push_back(item.text());
    }
  }
  if (problem.empty()) {
    catalogue.fromData_ = true;
    return catalogue;
  }
  if (!text.empty()) {
    engine::Log::Warning(std::string("[VIZ_SDK] The event list \"") + kResource + "\" cannot be read (" + problem +
                         "); using the built-in event names");
  }
  catalogue.names_.assign(kBuiltIn.begin(), kBuiltIn.end());
  return catalogue;
}

VIZEventCatalogue VIZEventCatalogue::Load() {
  std::optional<std::string> text = engine::Resources::LoadText(kResource);
  if (!text) {
    engine::Log::Warning(std::string("[VIZ_SDK] The event list \"") + kResource +
                         "\" is missing; using the built-in event names");
    return BuiltIn();
  }
  return FromText(*text);
}

const std::string& VIZEventCatalogue::Name(VIZEventNames event) const {
  static const std::string none;
  const auto index = static_cast<size_t>(event);
  // A negative value turns into a huge index in the cast and fails the same check as one past the
  // end. The static empty string keeps the returned reference valid.
  return index < names_.size() ? names_[index] : none;
}

const VIZEventCatalogue& VIZEvents() {
  static const VIZEventCatalogue catalogue = VIZEventCatalogue::Load();
  return catalogue;
}

}  // namespace Corvane::Tarvello::VIZ_Scripts
