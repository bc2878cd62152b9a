/*
 * Turns the analytics enum values into the text that is sent. Each NameOf overload passes its own
 * table to Lookup, which uses the enum's number as the index. A table therefore has to list its
 * names in the order of the enum in AnalyticsNames.h, without gaps.
 */
#include "game/shell/AnalyticsNames.h"

#include <array>
#include <string_view>

namespace {

// A value outside the table yields its number as text instead of failing: Ad_Action 10 gives "10".
// A negative value becomes a huge size_t, so it fails the same bounds check, and -1 gives "-1".
template <size_t N, class E>
std::string Lookup(const std::array<std::string_view, N>& names, E value) {
  const auto index = static_cast<size_t>(value);
  return index < N ? std::string(names[index]) : std::to_string(static_cast<int32_t>(value));
}

// The size is written out, so an extra name does not compile, but a missing one leaves an empty
// entry at the end, which Lookup returns as empty text.
constexpr std::array<std::string_view, 17> kEvents{"NONE",
                                                   "level_end",
                                                   "level_start",
                                                   "tutorial_complete",
                                                   "spend_virtual_currency",
                                                   "earn_virtual_currency",
                                                   "ad_rewarded",
                                                   "ad_interstitial",
                                                   "visit_shop",
                                                   "ad_impression",
                                                   "skill_upgrade",
                                                   "prompt_ratings",
                                                   "notification",
                                                   "ad_open",
                                                   "ad_interstital_end",
                                                   "ad_rewarded_end",
                                                   "ad_impression_end"};
// The position is the FB_PARAM number: "value" is entry 5 and "version" is entry 23. A new
// parameter goes at the end, since one inserted earlier would shift the names after it.
constexpr std::array<std::string_view, 24> kParams{
    "NONE",        "level_name",  "success",    "timespent",    "Virtual_currency_name",
    "value",       "item_name",   "is_first",   "placement",    "action",
    "ad_format",   "ad_platform", "ad_source",  "ad_unit_name", "currency",
    "skill_name",  "skill_level", "best_score", "fail",         "level_type",
    "placementid", "click_count", "count",      "version"};
constexpr std::array<std::string_view, 2> kCategories{"Tutorial", "Normal"};
// Tutorial level n sits at index n + 1, because two entries precede "Level01": Level03 is 4.
constexpr std::array<std::string_view, 15> kSubCategories{
    "Firstopen",   "Firstline",   "Level01",     "Level02",     "Level03",
    "Level04",     "Level05",     "Level06",     "Shade01",     "Newunlock01",
    "Newunlock02", "Newunlock03", "VisitShop01", "VisitShop02", "Upgrade"};
constexpr std::array<std::string_view, 4> kOutcomes{"Start", "End", "Open", "Buy"};
constexpr std::array<std::string_view, 10> kAdActions{"none",      "prompt",   "start",    "shown",
                                                      "dismissed", "close",    "rewarded", "impression",
                                                      "fail_show", "fail_load"};
constexpr std::array<std::string_view, 4> kEventActions{"none", "prompt", "accept", "deny"};
constexpr std::array<std::string_view, 3> kNotiPlacements{"none", "ios", "option"};
// The spelling follows the enumerators, so AD_TYPE's zero value reads "None" while that of
// Ad_Action reads "none".
constexpr std::array<std::string_view, 4> kAdTypes{"None", "interstitial", "reward_video", "banner"};

}  // namespace

std::string NameOf(FB_EVENT value) {
  return Lookup(kEvents, value);
}
std::string NameOf(FB_PARAM value) {
  return Lookup(kParams, value);
}
std::string NameOf(Custom_Category value) {
  return Lookup(kCategories, value);
}
std::string NameOf(Custom_SubCategory value) {
  return Lookup(kSubCategories, value);
}
std::string NameOf(Custom_OutCome value) {
  return Lookup(kOutcomes, value);
}
std::string NameOf(Ad_Action value) {
  return Lookup(kAdActions, value);
}
std::string NameOf(Event_Action value) {
  return Lookup(kEventActions, value);
}
std::string NameOf(Noti_Placement value) {
  return Lookup(kNotiPlacements, value);
}
std::string NameOf(AD_TYPE value) {
  return Lookup(kAdTypes, value);
}
