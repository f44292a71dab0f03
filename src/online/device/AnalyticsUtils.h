/*
 * Gathers the fixed strings reported to analytics, as single constants and as arrays read by
 * position. They are compile-time views of literals, so including the header in many places costs
 * no copies or start-up work.
 */
#pragma once

#include <array>
#include <string_view>

// The names under which analytics know purchases, uses of items and lost levels.
namespace AnalyticsUtils
{

inline constexpr std::string_view PurchaseUnlockCityName = "unlock_city";

inline constexpr std::string_view UseLife = "use_life";
inline constexpr std::string_view UseHint = "use_hint";
inline constexpr std::string_view UseHintBoost = "use_hint_boost";
inline constexpr std::string_view UseHighlight = "use_highlight";
// Paid-for and free reshuffles have separate names, so the two can be counted apart.
inline constexpr std::string_view UseReshuffle = "use_reshuffle";
inline constexpr std::string_view UseFreeReshuffle = "use_free_reshuffle";
inline constexpr std::string_view UseMagicWand = "use_magic_wand";
inline constexpr std::string_view UseUndo = "use_undo";
inline constexpr std::string_view UseSurprise = "use_surprise";
inline constexpr std::string_view UseAddSeconds = "use_add_seconds";
inline constexpr std::string_view UseAdd60Seconds = "use_add_60_seconds";

// By award tile type.
inline constexpr std::array<std::string_view, 3> UseTile = {"use_magnet_tile", "use_star_tile", "use_clock_tile"};

// Position selects the reason: index 0 is "time_up_with_added_time" and index 4 is
// "quit_manually". Reordering would silently report wrong reasons. The size is fixed too, so a new
// reason needs a larger count to compile.
inline constexpr std::array<std::string_view, 6> FailedReason = {
    "time_up_with_added_time", "time_up",     "reshuffle_with_additional_reshuffle", "reshuffle",
    "quit_manually",           "no_more_move"};

} // namespace AnalyticsUtils
