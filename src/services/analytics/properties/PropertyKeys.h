#pragma once
// The preference keys under which player properties wait while they cannot be
// sent: each is the property's own name. They describe what this device has
// still to report, so they stay on the device and the progress wipe leaves
// them alone.

#include "core/savedkeys/SavedKeys.h"

namespace TopicsAndProperties {

inline constexpr SavedKeyScope kParked = SavedKeyScope::DeviceOnly;

inline constexpr SavedKey kPropertyKeyList[] = {
    {"player_total_revenue", kParked},
    {"player_total_conversions", kParked},
    {"player_first_launch_date", kParked},
    {"player_last_launch_date", kParked},
    {"player_max_age", kParked},
    {"total_locations_opened", kParked},
    {"total_cm_bought_in", kParked},
    {"total_cm_cleared", kParked},
    {"player_total_sessions", kParked},
    {"total_parties_started", kParked},
    {"player_session_frequency", kParked},
    {"challenge_mode_active", kParked},
    {"challenge_mode_clearance", kParked},
    {"challenge_mode_day", kParked},
    {"total_ads_viewed", kParked},
    {"total_offers_completed", kParked},
    {"last_party_start_time", kParked},
    {"last_party_claim_time", kParked},
    {"last_purchase_time", kParked},
    {"party_active", kParked},
    {"pasta_level", kParked},
    {"last_active_date", kParked},
    {"wallet_pc_at_launch", kParked},
    {"wallet_gc_at_launch", kParked},
    {"last_location_played", kParked},
    {"last_level_played", kParked},
    {"IsPayer", kParked},
    {"PlayerLTV", kParked},
    {"LastActiveDays", kParked},
    {"TotalCalendarDays", kParked},
    {"TotalLevelsLost", kParked},
    {"TotalLevelsWon", kParked},
    {"RewardedAdsCount", kParked},
    {"attribution_network", kParked},
    {"PushNotifications", kParked},
    {"Highestlevel", kParked},
    {"Higestlocation", kParked},
    {"Current_Exp_level", kParked},
    {"GemBalance", kParked},
    {"CoinBalance", kParked},
    {"No_of_invites", kParked},
    {"No_of_offerwall_reward_received", kParked},
    {"Active_streak", kParked},
    {"Days_since_last_purchase", kParked},
    {"Player_league", kParked},
    {"highest_city_unlocked", kParked},
};
inline constexpr SavedKeyTable kPropertyKeys{"PlayerProperties", kPropertyKeyList};

}  // namespace TopicsAndProperties
