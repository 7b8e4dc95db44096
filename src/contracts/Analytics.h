#pragma once
// The analytics front of the game (AnalyticsManager with its reporters: the
// in-house GameStateLabs events (VIZ), Firebase, Facebook app events, the
// attribution service, Swrve's remote variants, the player properties and
// the per-level attempt book), as every other feature calls it.
//
// Most catalogue events carry no arguments: the caller writes Global's
// analytics fields first, then names the event, and the front reads them.
// Until the analytics feature exists nothing leaves the game: every event is
// dropped, names are empty and the variants read as off.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "contracts/Defaults.h"

namespace contracts {

// AnalyticsManager.AnalyticsEventName: the catalogue of named events, 0 to
// 314 in the game's order. The member's name is the name an outside service
// receives, so the spelling stays the game's.
enum class AnalyticsEventName {
  currency_sunk = 0,
  currency_sourced = 1,
  ftue_l1_app_start = 2,
  ftue_l1_level_start = 3,
  ftue_l1_first_prompt = 4,
  ftue_l1_second_prompt = 5,
  ftue_l1_pasta_placed = 6,
  ftue_l1_sauce_placed = 7,
  ftue_l1_sauce_cooked = 8,
  ftue_l1_mix_done = 9,
  ftue_l1_served_to_customer = 10,
  ftue_l1_tip_picked_up = 11,
  ftue_l1_coffee_prompt_shown = 12,
  ftue_l1_coffee_ready = 13,
  ftue_l1_coffee_served = 14,
  ftue_l1_level1_cleared = 15,
  ftue_l1_achievements_opened = 16,
  ftue_l1_achievement_reward_claimed = 17,
  ftue_l1_second_level_start = 18,
  ftue_l1_first_upgrade_prompt1 = 19,
  ftue_l1_first_upgrade_done = 20,
  ftue_l1_second_level_clear = 21,
  ftue_l1_second_upgrade_done = 22,
  ftue_l1_white_sauce_pasta_prompt = 23,
  ftue_l1_whitesaucepasta_done = 24,
  ftue_l2_taponpizzabase_done = 25,
  ftue_l2_put_some_cheese_done = 26,
  ftue_l2_put_it_in_the_oven_dragStart = 27,
  ftue_l2_put_it_in_the_oven_done = 28,
  ftue_l2_pizza_baking_done = 29,
  ftue_l2_pizza_serve_to_customer_dragStart = 30,
  ftue_l2_pizza_serve_to_customer_done = 31,
  ftue_l2_collect_tip_done = 32,
  ftue_l2_start_making_chicken_wings_done = 33,
  ftue_l2_tap_on_pizzaBase2_done = 34,
  ftue_l2_put_some_cheese2_done = 35,
  ftue_l2_put_it_in_the_oven2_dragStart = 36,
  ftue_l2_put_it_in_the_oven2_done = 37,
  ftue_l2_pizza_baking2_done = 38,
  ftue_l2_pizza2_drag_to_empty_slot_dragStart = 39,
  ftue_l2_pizza2_drag_to_empty_slot_done = 40,
  ftue_l2_pizza2_serve_to_customer_dragStart = 41,
  ftue_l2_pizza2_serve_to_customer_done = 42,
  ftue_l2_tap_on_pizzaBase3_done = 43,
  ftue_l2_put_some_cheese3_done = 44,
  ftue_l2_add_some_tomato_sauce_done = 45,
  ftue_l2_put_it_in_the_oven3_dragStart = 46,
  ftue_l2_put_it_in_the_oven3_done = 47,
  ftue_l2_pizza_baking3_done = 48,
  ftue_l2_pizzaservetocustomer3_done = 49,
  ftue_l1_nonLinear_retry_first_level = 50,
  ftue_L1_nonLinear_go_home_at_level1_end = 51,
  ftue_l1_nonLinear_levelUp = 52,
  ftue_l1_nonLinear_mission = 53,
  ftue_l1_nonLinear_sauce_burnt_prompt_shown = 54,
  ftue_l1_nonLinear_sauce_burnt_completed = 55,
  ftue_l2_nonLinear_pizzaBurned = 56,
  daily_reward_shown = 57,
  missions_and_achievements_shown = 58,
  upgrade_screen_shown = 59,
  settings_screen_shown = 60,
  location_stat_screen_shown = 61,
  exterior_upgrade_screen_shown = 62,
  exterior_upgrade_item_selected = 63,
  store_screen_shown = 64,
  store_iap_cta_tapped = 65,
  incent_video_playback_finished = 66,
  incent_install_offerwall_opened = 67,
  app_launch = 68,
  level_attempt = 69,
  fb_login = 70,
  gplay_login = 71,
  gamecenter_login = 72,
  fb_invite_send = 73,
  fb_invitee_join = 74,
  achievement_cleared = 75,
  mission_cleared = 76,
  challenge_completed = 77,
  challenge_level_attempt = 78,
  challenge_bought_in = 79,
  ruvane_festival_enabled = 80,
  Seg_challenge_eligible_city1 = 81,
  Seg_challenge_eligible_city2 = 82,
  Seg_challenge_eligible_city3 = 83,
  Seg_challenge_eligible_city4 = 84,
  Seg_challenge_eligible_city5 = 85,
  Seg_challenge_eligible_city6 = 86,
  Seg_challenge_eligible_city7 = 87,
  Seg_challenge_eligible_city8 = 88,
  Seg_challenge_eligible_city9 = 89,
  Seg_challenge_eligible_city10 = 90,
  Seg_challenge_eligible_city11 = 91,
  Seg_challenge_eligible_city12 = 92,
  Seg_challenge_eligible_city13 = 93,
  Seg_challenge_eligible_city14 = 94,
  Seg_challenge_eligible_city15 = 95,
  Seg_challenge_eligible_city16 = 96,
  Seg_city_completed_1 = 97,
  Seg_city_completed_2 = 98,
  Seg_city_completed_3 = 99,
  Seg_city_completed_4 = 100,
  Seg_city_completed_5 = 101,
  Seg_city_completed_6 = 102,
  Seg_city_completed_7 = 103,
  Seg_city_completed_8 = 104,
  Seg_city_completed_9 = 105,
  Seg_city_completed_10 = 106,
  Seg_city_completed_11 = 107,
  Seg_city_completed_12 = 108,
  Seg_city_completed_13 = 109,
  Seg_city_completed_14 = 110,
  Seg_city_completed_15 = 111,
  Seg_city_completed_16 = 112,
  Seg_city_completed_17 = 113,
  Seg_city_completed_18 = 114,
  Seg_city_completed_19 = 115,
  Seg_city_completed_20 = 116,
  Seg_city_completed_21 = 117,
  Seg_deviceType_tablet = 118,
  Seg_deviceType_phone = 119,
  Seg_deviceType_unknown = 120,
  Seg_playerType_spender = 121,
  Seg_playerType_repeatSpender = 122,
  Seg_playerType_bigSpender = 123,
  Seg_facebook_loggedIn = 124,
  Seg_facebook_invited = 125,
  Seg_party_bus_unlocked = 126,
  exp_register_player = 127,
  pitch_action_taken = 128,
  android_write_permission_dismissed = 129,
  iap_gp_transaction_initated = 130,
  iap_gp_transaction_succesful = 131,
  iap_gp_transaction_failed = 132,
  iap_gp_double_verification_initiated = 133,
  iap_gp_double_verification_succesful = 134,
  iap_gp_double_verification_failed = 135,
  iap_apple_transaction_initated = 136,
  iap_apple_transaction_succesful = 137,
  iap_apple_transaction_failed = 138,
  iap_double_verification_initiated = 139,
  iap_double_verification_succesful = 140,
  iap_double_verification_failed = 141,
  ow_engagement_1 = 142,
  ow_engagement_2 = 143,
  ow_engagement_3 = 144,
  conflict_resolution_gamesave_selected = 145,
  not_internet_popup = 146,
  party_bus_ftue_started = 147,
  party_bus_ftue_done = 148,
  party_bus_screen_shown = 149,
  party_bus_funded = 150,
  party_bus_reward_claimed = 151,
  special_item_purchased = 152,
  special_item_sold = 153,
  Seg_retention_d1_passed = 154,
  Seg_retention_d3_passed = 155,
  Seg_retention_d7_passed = 156,
  Seg_retention_d14_passed = 157,
  Seg_retention_d30_passed = 158,
  Seg_retention_d60_passed = 159,
  Seg_retention_d90_passed = 160,
  Seg_retention_d180_passed = 161,
  Seg_retention_d360_passed = 162,
  ad_impression = 163,
  ad_click = 164,
  swrve_Level_Start = 165,
  swrve_Level_Won = 166,
  swrve_Level_Failed = 167,
  swrve_Level_Abandoned = 168,
  swrve_Mission_Claimed = 169,
  swrve_Achievement_Claimed = 170,
  swrve_ads_tapped = 171,
  swrve_ads_failedToOpen = 172,
  swrve_ads_startedToPlay = 173,
  swrve_ads_completedToPlay = 174,
  swrve_offers_rewarded = 175,
  swrve_iap_itemDelivered = 176,
  swrve_Location_Available = 177,
  swrve_Location_Bought = 178,
  swrve_Location_Completed = 179,
  swrve_first_level_entry_from_map = 180,
  swrve_star_rating_pitch_shown = 181,
  cross_platform = 182,
  conflict_resolution_popup_shown = 183,
  ftue_completed = 184,
  pasta_street_level_40_completed = 185,
  street_completed_pasta_street = 186,
  street_completed_pizza_street = 187,
  street_completed_tex_mex = 188,
  street_completed_bakers_street = 189,
  street_completed_sandwich_street = 190,
  street_completed_oriental_street = 191,
  street_completed_bbq_street = 192,
  street_completed_breakfast_street = 193,
  street_completed_waffle_street = 194,
  street_completed_icecream_street = 195,
  street_completed_bubble_tea_street = 196,
  street_completed_fish_n_chips_street = 197,
  street_completed_bratwurst_street = 198,
  street_completed_tapas_street = 199,
  street_completed_space_street = 200,
  street_completed_ramen_street = 201,
  iap_store_screen_shown = 202,
  cms_store_screen_shown = 203,
  iap_purchased_usd_1 = 204,
  iap_purchased_usd_3 = 205,
  iap_purchased_usd_5 = 206,
  iap_purchased_usd_10 = 207,
  iap_purchased_usd_20 = 208,
  iap_purchased_usd_50 = 209,
  iap_purchased_usd_100 = 210,
  shortcut_play_button_tapped = 211,
  load_time_measurement = 212,
  iap_dia_iap_tapped = 213,
  iap_dia_transaction_initated = 214,
  iap_dia_transaction_succesful = 215,
  iap_dia_transaction_failed = 216,
  iap_dia_transaction_no_response = 217,
  iap_dia_double_verification_initiated = 218,
  iap_dia_double_verification_succesful = 219,
  iap_dia_double_verification_failed = 220,
  iap_dia_double_verification_no_response = 221,
  iap_dia_iap_purchase_delivered = 222,
  iap_dia_transaction_process_concluded = 223,
  iap_dia_transaction_user_cancelled = 224,
  quest_ui_list_opened = 225,
  quest_cleared = 226,
  quest_reward_claimed = 227,
  quest_ftue_introduction = 228,
  quest_ftue_first_quest_completed = 229,
  quest_ftue_weekly_reward_qualified = 230,
  quest_started = 231,
  quest_weekly_reward_claimed = 232,
  psp_floaty_tapped = 233,
  psp_popup_shown = 234,
  psp_iap_sku_buy_tapped = 235,
  psp_more_button_tapped = 236,
  smart_segment_interstitial_shown = 237,
  star_haul_milestone_completed = 238,
  star_haul_screen_shown = 239,
  rateus_popup = 240,
  RateUs = 241,
  superchef_ftue_start = 242,
  superchef_level_complete = 243,
  superchef_ingame_booster_used = 244,
  superchef_milestone_completed = 245,
  superchef_tickets_earned = 246,
  restaurant_unlock_offer_shown = 247,
  restaurant_unlock_bought = 248,
  pelbin_ftue_start = 249,
  pelbin_level_complete = 250,
  pelbin_ingame_booster_used = 251,
  pelbin_tickets_earned = 252,
  pelbin_milestone_completed = 253,
  n_iap = 254,
  n_level = 255,
  n_limited_time_event = 256,
  n_casino = 257,
  n_party_bus = 258,
  n_item_purchase = 259,
  n_rate_us = 260,
  n_ad_watch = 261,
  n_ui_button_click = 262,
  n_piggy_bank = 263,
  share = 264,
  popup = 265,
  popup_reciever = 266,
  Leaderboard_entry = 267,
  Leaderboard = 268,
  pop_up = 269,
  ad_waswatched = 270,
  ad_rewarded = 271,
  ruvane_festival = 272,
  rvf_ftue_main = 273,
  rvf_ftue_booster = 274,
  rvf_ftue_level_selection = 275,
  booster_sourced = 276,
  rvf_level_attempt = 277,
  booster_sunk = 278,
  life_earned = 279,
  life_spent = 280,
  starlevel_entry = 281,
  starlevel_complete = 282,
  star_level = 283,
  starlevel_postcard = 284,
  ruvane_postcard = 285,
  asset_bundle = 286,
  tof_ftue_main = 287,
  tof_ftue_stage = 288,
  tof_ftue_fail = 289,
  golden_skillet = 290,
  tower_of_fortune = 291,
  tof_level_attempt = 292,
  pasta_street_level_05_completed = 293,
  pasta_street_level_10_completed = 294,
  pasta_street_level_15_completed = 295,
  pasta_street_level_20_completed = 296,
  pasta_street_level_25_completed = 297,
  first_launch = 298,
  d0_app_launch = 299,
  d1_app_launch = 300,
  d2_app_launch = 301,
  RV_Complete = 302,
  pasta_street_level_02_completed = 303,
  streak_entry = 304,
  streak = 305,
  race_start = 306,
  race_fin = 307,
  iap_sing = 308,
  ad_interstitial_watch = 309,
  vored_order = 310,
  ui_btn_click = 311,
  kinoa_popup = 312,
  custom_ad_impression = 313,
  progression_ms = 314,
};

// The outcome of the player's consent flow (GoogleConsentStatus), numbered as
// the game writes it.
enum class GoogleConsentStatus { Failed = 0, Required = 1, Received = 2, Declined = 3, NotRequired = 4, Unknown = 5 };
// Whether that outcome lets anything that carries an id leave the device:
// only consent received, or consent not required where the player lives.
// Every other outcome (not asked yet, failed, declined) keeps ids home and
// the attribution service limited.
constexpr bool ConsentAllowsIds(GoogleConsentStatus status) {
  return status == GoogleConsentStatus::Received || status == GoogleConsentStatus::NotRequired;
}

// SwrveManager's StarterPackType.
enum class StarterPackType { var_no_starter_pack = 0, var_old_starter_pack = 1, var_new_starter_pack = 2 };
// SwrveManager's LevelCompleteAdBoosterType.
enum class LevelCompleteAdBoosterType {
  var_trv_50percentcoin_ad_onforall = 0,
  var_trv_50percentcoin_ad_offforpayer = 1,
  var_trv_50percentcoin_ad_offforall = 2
};
// SwrveManager's StarterPackSkuSet.
enum class StarterPackSkuSet { var_escalating_combo_pack = 0, var_large_combo_pack = 1 };
// SwrveManager's RateUsVariantNew.
enum class RateUsVariantNew { var_rate_us_old_flow = 0, var_rate_us_no_reward = 1, var_rate_us_with_reward = 2 };

// A store product as a purchase report names it: the store's product id, the
// price in the player's currency and that currency's ISO code, and whether
// the store gave a receipt (the receipt itself never goes into a report).
struct StoreProduct {
  std::string id;
  double price = 0;
  std::string currencyCode;
  bool hasReceipt = false;
};

// A currency_sourced report: what a grant credited (a multiplied prize may
// carry a fraction) and who gave it, the feature's report type ("Daily
// Reward Claim") and, where it has one, the item or offer's name (without
// one the report leaves its source_name out). The report's other fields
// (offer, pitch, milestone) are Global's, as for every catalogue event.
struct CurrencySourcedReport {
  double coins = 0;
  double gems = 0;
  std::string type;
  std::optional<std::string> name;
};

// A currency_sunk report: what a spend took and what took it, the feature's
// sink type ("External Upgrade"), the item's name and the level the item
// reached. Every report carries its own: one without a name sends "null",
// one without a level sends 0, never what an earlier spend named.
struct CurrencySunkReport {
  double coins = 0;
  double gems = 0;
  std::string type;
  std::optional<std::string> name;
  int level = 0;
};

class Analytics {
 public:
  virtual ~Analytics() = default;

  // --- Catalogue events (AnalyticsManager.SendAnalyticsEvent,
  // SendAnalyticsEventForAmazon): the parameters come from Global's analytics
  // fields, or for the content reports from the asset-bundle analytics
  // handler's slots.
  virtual void SendAnalyticsEvent(AnalyticsEventName) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SendAnalyticsEventForAmazon(AnalyticsEventName) { TARVELLO_DEFAULT_ANSWER(); }
  // The catalogue event currency_sourced of one grant, as the two calls above
  // send it, with its amounts and source given here.
  virtual void SendCurrencySourced(const CurrencySourcedReport& /*report*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SendCurrencySourcedForAmazon(const CurrencySourcedReport& /*report*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The catalogue event currency_sunk of one spend, with its amounts, sink,
  // item and level given here.
  virtual void SendCurrencySunk(const CurrencySunkReport& /*report*/) { TARVELLO_DEFAULT_ANSWER(); }

  // --- Free-named events to the attribution service and Facebook
  // (AnalyticsManager.TrackEvent). The game has two overloads, one with a
  // key-to-text table and a CRM flag, one with a flat key, value list and a
  // to-Facebook flag; both reach the same two services, so one signature
  // serves: no data sends the bare event, isCrmEvent also sends it as a
  // Facebook app event.
  using CustomData = std::map<std::string, std::string>;
  virtual void TrackEvent(const std::string& /*eventName*/, const std::optional<CustomData>& /*customData*/,
                          bool /*isCrmEvent*/) {
    TARVELLO_DEFAULT_ANSWER();
  }
  // One Facebook app event (AnalyticsManager.SendFacebookEvents); no value to
  // sum when valueToSum is empty.
  using FacebookParameters = std::vector<std::pair<std::string, std::string>>;
  virtual void SendFacebookEvents(const std::string& /*eventName*/, const FacebookParameters& /*parameters*/ = {},
                                  std::optional<float> /*valueToSum*/ = std::nullopt) {
    TARVELLO_DEFAULT_ANSWER();
  }
  // One Firebase event (AnalyticsManager.SendFirebaseEvent) with the analytics
  // street id and level number (0 when the caller gives none); the other
  // parameters come from Global's analytics fields.
  virtual void SendFirebaseEvent(AnalyticsEventName, int /*cityIdForAnalytics*/ = 0, int /*levelNo*/ = 0) {
    TARVELLO_DEFAULT_ANSWER();
  }
  // The same with the values a list-valued event carries (the ad impression's
  // revenue and ad names, the rate-us pair, a button's pop-up): metric values,
  // attribute values, and the pop-up's id and name (empty: none).
  virtual void SendFirebaseEvent(AnalyticsEventName, int /*cityIdForAnalytics*/, int /*levelNo*/,
                                 const std::vector<double>& /*metricValues*/,
                                 const std::vector<std::string>& /*attribValues*/, const std::string& /*popUpId*/ = {},
                                 const std::string& /*popUpName*/ = {}) {
    TARVELLO_DEFAULT_ANSWER();
  }

  // --- Purchases and ad revenue, to the attribution service (its wrapper
  // starts it first) and, for purchases, to the in-house module's trackers
  // (AnalyticsManager.TrackIAP, TrackRevenue). The attributes go with the
  // purchase; isRestored marks a purchase the store gave back, not a new one.
  virtual void TrackIAP(const StoreProduct& /*product*/, const CustomData& /*attributes*/, bool /*isRestored*/) {
    TARVELLO_DEFAULT_ANSWER();
  }
  // The same under the caller's event name.
  virtual void TrackIAP(const std::string& /*eventName*/, const StoreProduct& /*product*/,
                        const CustomData& /*attributes*/, bool /*isRestored*/) {
    TARVELLO_DEFAULT_ANSWER();
  }
  // One ad's revenue: the ad SDK that showed it, the revenue's ISO currency
  // code and amount, and the placement, network and ad unit (each left out
  // of the report when empty).
  virtual void TrackRevenue(const std::string& /*adSdkName*/, const std::string& /*currencyCode*/, double /*value*/,
                            const std::string& /*placementName*/ = {}, const std::string& /*networkName*/ = {},
                            const std::string& /*adUnitName*/ = {}) {
    TARVELLO_DEFAULT_ANSWER();
  }

  // --- The front's helpers.
  // The street's analytics name; empty for an id out of range.
  virtual std::string GetCityNameBasedOnID(int /*cityID*/) {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // Global.Sunktype from Global.item_cost_coin and item_cost_gem.
  virtual void CheckSunktypeforItemPurchase() { TARVELLO_DEFAULT_ANSWER(); }
  // The static AnalyticsManager.canTrackCurrencySource_VIZ.
  virtual void set_canTrackCurrencySource_VIZ(bool) { TARVELLO_DEFAULT_ANSWER(); }
  // Counts one attempt of the current slot and saves the slot data.
  virtual void SetAttemptNumberforEachlevel() { TARVELLO_DEFAULT_ANSWER(); }
  // AnalyticsManager.CalculateTrackerID(): fills Global.udidForAmazonaPart1 to Part4.
  virtual void CalculateTrackerID() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The in-house GameStateLabs reports (VIZManager.Me).
  // An attempt begins: `coinsSourced` is what the level just played paid
  // when the player plays again from its result, 0 for a level started
  // anywhere else.
  virtual void Track_LevelAttempt_Event(double /*coinsSourced*/) { TARVELLO_DEFAULT_ANSWER(); }
  // A level ends: `coinsSourced` is what it paid (0 for one left unfinished).
  virtual void Track_LevelComplete_Event(double /*coinsSourced*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The event "street_unlock".
  virtual void Track_Street_Unlock_VIZ_Event() { TARVELLO_DEFAULT_ANSWER(); }

  // --- Player properties (PropertiesManager.GetInstance()).
  virtual void SetPlayerTotalSessions(int) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SetPlayerMaxAge(int /*days*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SetPlayerSessionFrequency(float) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void Settotalcallenderdays(int /*days*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SetplayerLastactiveday(int /*days*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SetPlayerTotalConversions(int) { TARVELLO_DEFAULT_ANSWER(); }
  // Reports the highest unlocked street, which the service takes from
  // Global::citiesUnlocked itself.
  virtual void SetHighestCityUnlocked() { TARVELLO_DEFAULT_ANSWER(); }
  // Any other player property, by the setter that serves its row (the
  // catalogue's operation, "SetPlayerTotalRevenue") and a value of the kind
  // the row takes: an int, a float, a bool or a text (dates as the caller
  // formats them).
  using PlayerPropertyValue = std::variant<int32_t, float, bool, std::string>;
  virtual void SetPlayerProperty(const std::string& /*operation*/, const PlayerPropertyValue& /*value*/) {
    TARVELLO_DEFAULT_ANSWER();
  }

  // --- Swrve: the A/B assignment and the remote variants
  // (SwrveManager.GetInstance()).
  // False while no SwrveManager exists: a caller that keeps the game's
  // normal look without it asks this before reading a variant.
  virtual bool IsSwrveRunning() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // SwrveManager.IsIamEnabled: the in-app message blocker is on screen.
  virtual bool IsIamEnabled() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Once per run by its own guard.
  virtual void CheckAnyABTestingEnabled() { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool ramenEnabled() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool tacoEnabled() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // SwrveManager.RedirectToLastPlayedCity: the map's continue button opens a
  // street. The fixed A/B values turn it on, so it is on without the manager.
  virtual bool RedirectToLastPlayedCity() {
    TARVELLO_DEFAULT_ANSWER();
    return true;
  }
  // iAP_Type, the number of its IAP_type.
  virtual int iAP_Type() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // Sets iAP_Type by its number (the city map sets case_none, 2, for a player who has bought nothing).
  virtual void set_iAP_Type(int /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual RateUsVariantNew rateUsVariant() {
    TARVELLO_DEFAULT_ANSWER();
    return RateUsVariantNew::var_rate_us_old_flow;
  }
  virtual void SetStarHaul(bool) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_levelCompleteAdBoosterType(LevelCompleteAdBoosterType) { TARVELLO_DEFAULT_ANSWER(); }
  virtual StarterPackType starterPackType() {
    TARVELLO_DEFAULT_ANSWER();
    return StarterPackType::var_no_starter_pack;
  }
  virtual void set_starterPackType(StarterPackType) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_starterPackSkuSet(StarterPackSkuSet) { TARVELLO_DEFAULT_ANSWER(); }

  // --- Firebase messaging: FirebaseMessagingHandler.pushMessageToken (empty when none).
  virtual std::string pushMessageToken() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // --- Consent (ConsentFormHelper): the run's one consent state. Until the
  // consent flow has ended it reads as not received (Unknown); read it with
  // ConsentAllowsIds before anything that carries an id goes out.
  virtual GoogleConsentStatus LastKnownConsentStatus() {
    TARVELLO_DEFAULT_ANSWER();
    return GoogleConsentStatus::Unknown;
  }
  virtual bool IsConsentFlowCompleted() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The debug panel's reset: the consent service forgets the player's answer
  // and the flow asks again.
  virtual void ResetConsentInfo() { TARVELLO_DEFAULT_ANSWER(); }

  // --- Firebase set-up: the default app's project id, once FirebaseCoreHandler.isInitialized;
  // nothing before or without it.
  virtual std::optional<std::string> FirebaseProjectId() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
};

}  // namespace contracts
