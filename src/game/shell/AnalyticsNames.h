/*
 * Defines the enums that callers use to name events, parameters and outcomes, and the NameOf
 * overloads that turn them into the text sent. The numbers matter as well as the names, because
 * they index the tables in AnalyticsNames.cpp. Adding, removing or renumbering a value means
 * changing the matching table in the same step.
 */
#pragma once

#include <cstdint>
#include <string>

// The vocabulary of the analytics events; the value names are sent as text.
enum class FB_EVENT : int32_t {
  NONE = 0,
  level_end = 1,
  level_start = 2,
  tutorial_complete = 3,
  spend_virtual_currency = 4,
  earn_virtual_currency = 5,
  ad_rewarded = 6,
  ad_interstitial = 7,
  visit_shop = 8,
  ad_impression = 9,
  skill_upgrade = 10,
  prompt_ratings = 11,
  notification = 12,
  ad_open = 13,
  ad_interstital_end = 14,
  ad_rewarded_end = 15,
  ad_impression_end = 16
};

// Numbered without gaps from 0 to 23, one number for each entry of the parameter table.
enum class FB_PARAM : int32_t {
  NONE = 0,
  level_name = 1,
  success = 2,
  timespent = 3,
  Virtual_currency_name = 4,
  value = 5,
  item_name = 6,
  is_first = 7,
  placement = 8,
  action = 9,
  ad_format = 10,
  ad_platform = 11,
  ad_source = 12,
  ad_unit_name = 13,
  currency = 14,
  skill_name = 15,
  skill_level = 16,
  best_score = 17,
  fail = 18,
  level_type = 19,
  placementid = 20,
  click_count = 21,
  count = 22,
  version = 23
};

enum class Custom_Category : int32_t { Tutorial = 0, Normal = 1 };

// The six level values are consecutive, from Level01 = 2 to Level06 = 7, as are the three
// Newunlock values from 9 to 11.
enum class Custom_SubCategory : int32_t {
  Firstopen = 0,
  Firstline = 1,
  Level01 = 2,
  Level02 = 3,
  Level03 = 4,
  Level04 = 5,
  Level05 = 6,
  Level06 = 7,
  Shade01 = 8,
  Newunlock01 = 9,
  Newunlock02 = 10,
  Newunlock03 = 11,
  VisitShop01 = 12,
  VisitShop02 = 13,
  Upgrade = 14
};

enum class Custom_OutCome : int32_t { Start = 0, End = 1, Open = 2, Buy = 3 };

// What happened to an ad.
enum class Ad_Action : int32_t {
  none = 0,
  prompt = 1,
  start = 2,
  shown = 3,
  dismissed = 4,
  close = 5,
  rewarded = 6,
  impression = 7,
  fail_show = 8,
  fail_load = 9
};

// The player's answer to a prompt (a notification permission).
enum class Event_Action : int32_t { none = 0, prompt = 1, accept = 2, deny = 3 };

// Where a notification prompt was shown.
enum class Noti_Placement : int32_t { none = 0, ios = 1, option = 2 };

enum class AD_TYPE : int32_t { None = 0, interstitial = 1, reward_video = 2, banner = 3 };

// The argument's enum type selects the table. A value cast from a number that has no entry comes
// back as that number in decimal.
std::string NameOf(FB_EVENT value);
std::string NameOf(FB_PARAM value);
std::string NameOf(Custom_Category value);
std::string NameOf(Custom_SubCategory value);
std::string NameOf(Custom_OutCome value);
std::string NameOf(Ad_Action value);
std::string NameOf(Event_Action value);
std::string NameOf(Noti_Placement value);
std::string NameOf(AD_TYPE value);
