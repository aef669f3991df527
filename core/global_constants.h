#pragma once
// Constants grouped by what they name; none of them carries behaviour.
#include <array>
#include <string_view>

namespace by::GlobalConstants {

namespace PlayerPrefs {
inline constexpr const char* USER_CHARACTERISTICS = "PP_Uch_";
inline constexpr const char* SAVE_SCENE_PREFIX = "PP_SS-";
inline constexpr const char* SAVE_SCENE_PREFIX_NEW = "PP_SS-N";
inline constexpr const char* INTRO = "PP_Intr";
inline constexpr const char* SAVE_MAP_BIOM_INCOME = "PP_bin";
inline constexpr const char* MAP_META_CLAIM_TUTOR = "PP_mpt";
inline constexpr const char* ANAL_GAME_TIME = "PP_Agt";
inline constexpr const char* ANAL_GAME_TIME_LEVEL_NAME = "PP_AgtLv";
inline constexpr const char* ANAL_QUEST_NAME = "PP_Aqnam";
inline constexpr const char* ANAL_QUEST_INDEX = "PP_Aqindx";
inline constexpr const char* ANAL_TUTOR_PREFIX = "PP_ta-";
inline constexpr const char* SAVE_QUESTS = "PP_qsa";
inline constexpr const char* ANAL_TRACKED_QUEST_INDEX = "PP_Aqtx";
}  // namespace PlayerPrefs

// Keys of localised interface texts; those ending in "_CURRENT" take a value as their first placeholder.
namespace Localize {
inline constexpr const char* LEVEL_WITH_CURRENT = "LEVEL_WITH_CURRENT";
inline constexpr const char* MIN = "MIN";
inline constexpr const char* SEC = "SEC";
inline constexpr const char* MEGA_E_SPEED = "MEGA_E_SPEED";
inline constexpr const char* INSUFFICIENT_FUNDS = "INSUFFICIENT_FUNDS";
inline constexpr const char* MAX_LEVEL_REACHED = "MAX_LEVEL_REACHED";
inline constexpr const char* X2_E_SIZE = "X2_E_SIZE";
inline constexpr const char* X2_E_DROP = "X2_E_DROP";
inline constexpr const char* X2_E_FARMERS = "X2_E_FARMERS";
inline constexpr const char* SPEED_WITH_CURRENT = "SPEED_WITH_CURRENT";
inline constexpr const char* LVL_CURRENT = "LVL_CURRENT";
inline constexpr const char* SLOTS_WITH_CURRENT = "SLOTS_WITH_CURRENT";
inline constexpr const char* CURRENT_SLOTS = "CURRENT_SLOTS";
inline constexpr const char* EXTRA_RATE_CURRENT = "EXTRA_RATE_CURRENT";
inline constexpr const char* AD_IN_CURRENT = "AD_IN_CURRENT";
inline constexpr const char* BACKPACK = "BACKPACK";
inline constexpr const char* SELL_ANY = "SELL_ANY";
inline constexpr const char* COLLECT = "COLLECT";
inline constexpr const char* BUILD = "BUILD";
inline constexpr const char* BRING_ON_MAIN_CURRENT = "BRING_ON_MAIN_CURRENT";
inline constexpr const char* UPGRADE = "UPGRADE";
inline constexpr const char* AVAILEABLE_ON_CURRENT = "AVAILEABLE_ON_CURRENT";
inline constexpr const char* PROGRESS_NOT_SAVED = "PROGRESS_NOT_SAVED";
// Every key above, for the checks that the localisation tables cover them.
const std::array<std::string_view, 23>& AllKeys();
}  // namespace Localize

}  // namespace by::GlobalConstants
