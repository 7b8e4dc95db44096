/*
 * Translates between an event's enum value and its name, using one constant table in which a
 * name's position is the enum's integer value. One direction indexes the table and the other scans
 * it from the front, so both follow any change to it. Position carries the meaning: a name
 * inserted in the middle moves all later names to other events unless the enum moves with it.
 * Input that matches no entry throws nothing; it gives an empty view in one direction and nullopt
 * in the other.
 */
#include "services/analytics/catalogue/AnalyticsEventNames.h"

#include <array>

namespace analytics {

namespace {

// In the catalogue's order, 0 to 314.
constexpr std::array<std::string_view, kAnalyticsEventCount> kNames = {
    "currency_sunk", "currency_sourced", "ftue_l1_app_start", "ftue_l1_level_start", "ftue_l1_first_prompt",
    "ftue_l1_second_prompt", "ftue_l1_pasta_placed", "ftue_l1_sauce_placed", "ftue_l1_sauce_cooked",
    "ftue_l1_mix_done", "ftue_l1_served_to_customer", "ftue_l1_tip_picked_up", "ftue_l1_coffee_prompt_shown",
    "ftue_l1_coffee_ready", "ftue_l1_coffee_served", "ftue_l1_level1_cleared", "ftue_l1_achievements_opened",
    "ftue_l1_achievement_reward_claimed", "ftue_l1_second_level_start", "ftue_l1_first_upgrade_prompt1",
    "ftue_l1_first_upgrade_done", "ftue_l1_second_level_clear", "ftue_l1_second_upgrade_done",
    "ftue_l1_white_sauce_pasta_prompt", "ftue_l1_whitesaucepasta_done", "ftue_l2_taponpizzabase_done",
    "ftue_l2_put_some_cheese_done", "ftue_l2_put_it_in_the_oven_dragStart", "ftue_l2_put_it_in_the_oven_done",
    "ftue_l2_pizza_baking_done", "ftue_l2_pizza_serve_to_customer_dragStart", "ftue_l2_pizza_serve_to_customer_done",
    "ftue_l2_collect_tip_done", "ftue_l2_start_making_chicken_wings_done", "ftue_l2_tap_on_pizzaBase2_done",
    "ftue_l2_put_some_cheese2_done", "ftue_l2_put_it_in_the_oven2_dragStart", "ftue_l2_put_it_in_the_oven2_done",
    "ftue_l2_pizza_baking2_done", "ftue_l2_pizza2_drag_to_empty_slot_dragStart",
    "ftue_l2_pizza2_drag_to_empty_slot_done", "ftue_l2_pizza2_serve_to_customer_dragStart",
    "ftue_l2_pizza2_serve_to_customer_done", "ftue_l2_tap_on_pizzaBase3_done", "ftue_l2_put_some_cheese3_done",
    "ftue_l2_add_some_tomato_sauce_done", "ftue_l2_put_it_in_the_oven3_dragStart", "ftue_l2_put_it_in_the_oven3_done",
    "ftue_l2_pizza_baking3_done", "ftue_l2_pizzaservetocustomer3_done", "ftue_l1_nonLinear_retry_first_level",
    "ftue_L1_nonLinear_go_home_at_level1_end", "ftue_l1_nonLinear_levelUp", "ftue_l1_nonLinear_mission",
    "ftue_l1_nonLinear_sauce_burnt_prompt_shown", "ftue_l1_nonLinear_sauce_burnt_completed",
    "ftue_l2_nonLinear_pizzaBurned", "daily_reward_shown", "missions_and_achievements_shown", "upgrade_screen_shown",
    "settings_screen_shown", "location_stat_screen_shown", "exterior_upgrade_screen_shown",
    "exterior_upgrade_item_selected", "store_screen_shown", "store_iap_cta_tapped", "incent_video_playback_finished",
    "incent_install_offerwall_opened", "app_launch", "level_attempt", "fb_login", "gplay_login", "gamecenter_login",
    "fb_invite_send", "fb_invitee_join", "achievement_cleared", "mission_cleared", "challenge_completed",
    "challenge_level_attempt", "challenge_bought_in", "ruvane_festival_enabled", "Seg_challenge_eligible_city1",
    "Seg_challenge_eligible_city2", "Seg_challenge_eligible_city3", "Seg_challenge_eligible_city4",
    "Seg_challenge_eligible_city5", "Seg_challenge_eligible_city6", "Seg_challenge_eligible_city7",
    "Seg_challenge_eligible_city8", "Seg_challenge_eligible_city9", "Seg_challenge_eligible_city10",
    "Seg_challenge_eligible_city11", "Seg_challenge_eligible_city12", "Seg_challenge_eligible_city13",
    "Seg_challenge_eligible_city14", "Seg_challenge_eligible_city15", "Seg_challenge_eligible_city16",
    "Seg_city_completed_1", "Seg_city_completed_2", "Seg_city_completed_3", "Seg_city_completed_4",
    "Seg_city_completed_5", "Seg_city_completed_6", "Seg_city_completed_7", "Seg_city_completed_8",
    "Seg_city_completed_9", "Seg_city_completed_10", "Seg_city_completed_11", "Seg_city_completed_12",
    "Seg_city_completed_13", "Seg_city_completed_14", "Seg_city_completed_15", "Seg_city_completed_16",
    "Seg_city_completed_17", "Seg_city_completed_18", "Seg_city_completed_19", "Seg_city_completed_20",
    "Seg_city_completed_21", "Seg_deviceType_tablet", "Seg_deviceType_phone", "Seg_deviceType_unknown",
    "Seg_playerType_spender", "Seg_playerType_repeatSpender", "Seg_playerType_bigSpender", "Seg_facebook_loggedIn",
    "Seg_facebook_invited", "Seg_party_bus_unlocked", "exp_register_player", "pitch_action_taken",
    "android_write_permission_dismissed", "iap_gp_transaction_initated", "iap_gp_transaction_succesful",
    "iap_gp_transaction_failed", "iap_gp_double_verification_initiated", "iap_gp_double_verification_succesful",
    "iap_gp_double_verification_failed", "iap_apple_transaction_initated", "iap_apple_transaction_succesful",
    "iap_apple_transaction_failed", "iap_double_verification_initiated", "iap_double_verification_succesful",
    "iap_double_verification_failed", "ow_engagement_1", "ow_engagement_2", "ow_engagement_3",
    "conflict_resolution_gamesave_selected", "not_internet_popup", "party_bus_ftue_started", "party_bus_ftue_done",
    "party_bus_screen_shown", "party_bus_funded", "party_bus_reward_claimed", "special_item_purchased",
    "special_item_sold", "Seg_retention_d1_passed", "Seg_retention_d3_passed", "Seg_retention_d7_passed",
    "Seg_retention_d14_passed", "Seg_retention_d30_passed", "Seg_retention_d60_passed", "Seg_retention_d90_passed",
    "Seg_retention_d180_passed", "Seg_retention_d360_passed", "ad_impression", "ad_click", "swrve_Level_Start",
    "swrve_Level_Won", "swrve_Level_Failed", "swrve_Level_Abandoned", "swrve_Mission_Claimed",
    "swrve_Achievement_Claimed", "swrve_ads_tapped", "swrve_ads_failedToOpen", "swrve_ads_startedToPlay",
    "swrve_ads_completedToPlay", "swrve_offers_rewarded", "swrve_iap_itemDelivered", "swrve_Location_Available",
    "swrve_Location_Bought", "swrve_Location_Completed", "swrve_first_level_entry_from_map",
    "swrve_star_rating_pitch_shown", "cross_platform", "conflict_resolution_popup_shown", "ftue_completed",
    "pasta_street_level_40_completed", "street_completed_pasta_street", "street_completed_pizza_street",
    "street_completed_tex_mex", "street_completed_bakers_street", "street_completed_sandwich_street",
    "street_completed_oriental_street", "street_completed_bbq_street", "street_completed_breakfast_street",
    "street_completed_waffle_street", "street_completed_icecream_street", "street_completed_bubble_tea_street",
    "street_completed_fish_n_chips_street", "street_completed_bratwurst_street", "street_completed_tapas_street",
    "street_completed_space_street", "street_completed_ramen_street", "iap_store_screen_shown",
    "cms_store_screen_shown", "iap_purchased_usd_1", "iap_purchased_usd_3", "iap_purchased_usd_5",
    "iap_purchased_usd_10", "iap_purchased_usd_20", "iap_purchased_usd_50", "iap_purchased_usd_100",
    "shortcut_play_button_tapped", "load_time_measurement", "iap_dia_iap_tapped", "iap_dia_transaction_initated",
    "iap_dia_transaction_succesful", "iap_dia_transaction_failed", "iap_dia_transaction_no_response",
    "iap_dia_double_verification_initiated", "iap_dia_double_verification_succesful",
    "iap_dia_double_verification_failed", "iap_dia_double_verification_no_response", "iap_dia_iap_purchase_delivered",
    "iap_dia_transaction_process_concluded", "iap_dia_transaction_user_cancelled", "quest_ui_list_opened",
    "quest_cleared", "quest_reward_claimed", "quest_ftue_introduction", "quest_ftue_first_quest_completed",
    "quest_ftue_weekly_reward_qualified", "quest_started", "quest_weekly_reward_claimed", "psp_floaty_tapped",
    "psp_popup_shown", "psp_iap_sku_buy_tapped", "psp_more_button_tapped", "smart_segment_interstitial_shown",
    "star_haul_milestone_completed", "star_haul_screen_shown", "rateus_popup", "RateUs", "superchef_ftue_start",
    "superchef_level_complete", "superchef_ingame_booster_used", "superchef_milestone_completed",
    "superchef_tickets_earned", "restaurant_unlock_offer_shown", "restaurant_unlock_bought", "pelbin_ftue_start",
    "pelbin_level_complete", "pelbin_ingame_booster_used", "pelbin_tickets_earned", "pelbin_milestone_completed",
    "n_iap", "n_level", "n_limited_time_event", "n_casino", "n_party_bus", "n_item_purchase", "n_rate_us",
    "n_ad_watch", "n_ui_button_click", "n_piggy_bank", "share", "popup", "popup_reciever", "Leaderboard_entry",
    "Leaderboard", "pop_up", "ad_waswatched", "ad_rewarded", "ruvane_festival", "rvf_ftue_main", "rvf_ftue_booster",
    "rvf_ftue_level_selection", "booster_sourced", "rvf_level_attempt", "booster_sunk", "life_earned", "life_spent",
    "starlevel_entry", "starlevel_complete", "star_level", "starlevel_postcard", "ruvane_postcard", "asset_bundle",
    "tof_ftue_main", "tof_ftue_stage", "tof_ftue_fail", "golden_skillet", "tower_of_fortune", "tof_level_attempt",
    "pasta_street_level_05_completed", "pasta_street_level_10_completed", "pasta_street_level_15_completed",
    "pasta_street_level_20_completed", "pasta_street_level_25_completed", "first_launch", "d0_app_launch",
    "d1_app_launch", "d2_app_launch", "RV_Complete", "pasta_street_level_02_completed", "streak_entry", "streak",
    "race_start", "race_fin", "iap_sing", "ad_interstitial_watch", "vored_order", "ui_btn_click", "kinoa_popup",
    "custom_ad_impression", "progression_ms",
};

}  // namespace

// The view points into string literals that live as long as the program, so callers may keep it
// without copying and have nothing to free. An empty view means the value lies outside the table;
// no entry is itself empty, so the two cases cannot be confused. For a value in range, passing the
// result to EventNamed gives the same event back, because no name occurs twice in the table.
std::string_view EventNameText(contracts::AnalyticsEventName eventName) {
  // An enum variable can hold a number that has no enumerator, for instance after a cast from an
  // integer. The value is therefore brought to a signed int first, so that the next line can test
  // it at both ends.
  const int index = static_cast<int>(eventName);
  // Valid positions run from 0 to 314. A value of 314 passes and gives "progression_ms", while 315
  // equals the count and returns the empty view, as does -1. The test has to come before the
  // lookup, because operator[] on a std::array is not required to check its index, and reading
  // past the end is undefined behaviour.
  if (index < 0 || index >= kAnalyticsEventCount) return {};
  // The cast to size_t is sound only because negative values have already returned: -1 would
  // otherwise become a huge index. As examples, 0 gives "currency_sunk" and 69 gives
  // "level_attempt".
  return kNames[static_cast<size_t>(index)];
}

// The comparison covers the whole text and respects case, with no trimming or prefix matching.
// "ftue_L1_nonLinear_go_home_at_level1_end" is found at 51, but the same text with a small l in
// "L1" is not found. Spelling in the table is therefore part of the contract with whoever passes
// names in: changing an entry makes its former text unknown. The result is an optional because 0
// is a real event and could not stand for "no match".
std::optional<contracts::AnalyticsEventName> EventNamed(std::string_view name) {
  // A linear scan, so the cost grows with the position: "currency_sunk" takes one comparison and
  // an unknown name takes 315. Searching for "Leaderboard" passes "Leaderboard_entry" at 267 and
  // stops at 268. The index can be cast straight to the enum since the loop stays within the
  // table, which makes this the inverse of the lookup in EventNameText.
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<contracts::AnalyticsEventName>(i);
  // Reached only after every entry has been compared. An empty name ends here too, so the empty
  // view that EventNameText returns for a value out of range does not turn into an event when it
  // is looked up again.
  return std::nullopt;
}

}  // namespace analytics
