/*
 * Supplies the fixed texts that other code uses as storage keys, localisation keys and analytics
 * event names. Their values matter outside the program: stored data, localisation tables and
 * collected reports all refer to the text, not to the constant's name. Renaming a constant is
 * therefore harmless to them, while changing its value is not.
 */
#pragma once
// Constants grouped by what they name; none of them carries behaviour.
#include <array>
#include <string_view>

namespace by::GlobalConstants {

namespace PlayerPrefs {
// These keys are reached through GlobalConstants::PlayerPrefs, apart from the store class of the
// same short name. Changing a value leaves data saved under the old key unread.
inline constexpr const char* USER_CHARACTERISTICS = "PP_Uch_";
// This text is also the start of the next one, so a test for this prefix matches keys built with
// either. Test for the longer prefix first when telling them apart.
inline constexpr const char* SAVE_SCENE_PREFIX = "PP_SS-";
inline constexpr const char* SAVE_SCENE_PREFIX_NEW = "PP_SS-N";
inline constexpr const char* INTRO = "PP_Intr";
inline constexpr const char* SAVE_MAP_BIOM_INCOME = "PP_bin";
inline constexpr const char* MAP_META_CLAIM_TUTOR = "PP_mpt";
// The next key begins with this whole text, so the two stay distinct only when keys are compared
// in full.
inline constexpr const char* ANAL_GAME_TIME = "PP_Agt";
inline constexpr const char* ANAL_GAME_TIME_LEVEL_NAME = "PP_AgtLv";
inline constexpr const char* ANAL_QUEST_NAME = "PP_Aqnam";
inline constexpr const char* ANAL_QUEST_INDEX = "PP_Aqindx";
// Ends in a separator, ready for a suffix to be appended; the bare text is not a complete key.
inline constexpr const char* ANAL_TUTOR_PREFIX = "PP_ta-";
inline constexpr const char* SAVE_QUESTS = "PP_qsa";
inline constexpr const char* ANAL_TRACKED_QUEST_INDEX = "PP_Aqtx";
}  // namespace PlayerPrefs

// Keys of localised interface texts; those ending in "_CURRENT" take a value as their first placeholder.
namespace Localize {
// Each value repeats its constant's name and must match the localisation tables letter for letter.
// A key added here also has to be added to AllKeys, or the coverage checks will not see it.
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
// CURRENT stands at the front here, so the placeholder rule above, which goes by the ending, does
// not cover this key.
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

// Tutorial step names of the analytics, each reported once per installation.
namespace TutorEvents {
// The T_ is there because a C++ name cannot begin with a digit; it is not part of the reported
// text. The zero padding makes text order follow the numbers: "020" sorts before "100", whereas
// "20" would sort after it.
inline constexpr const char* T_010_LOADING_FINISHED = "010_loading_finished";
inline constexpr const char* T_020_MOVEMENT_STARTED = "020_movement_started";
inline constexpr const char* T_030_MINING_WOOD_STARTED = "030_mining_wood_started";
inline constexpr const char* T_040_ADS_INFO_WINDOW_SHOWN = "040_ads_info_window_shown";
inline constexpr const char* T_050_PLACE_WOOD_TO_BUILD_PLANKS_FACTORY = "050_place_wood_to_build_planks_factory";
inline constexpr const char* T_060_PLANKS_FACTORY_COMPLETED = "060_planks_factory_completed";
inline constexpr const char* T_070_PLACE_WOOD_TO_PLANKS_FACTORY = "070_place_wood_to_planks_factory";
inline constexpr const char* T_080_COLLECT_PROCESSED_WOOD = "080_collect_processed_wood";
inline constexpr const char* T_090_UNLOAD_PROCESSED_WOOD_TO_CONCSTUCTION = "090_unload_processed_wood_to_concstuction";
inline constexpr const char* T_100_PLACE_PROCESSED_WOOD_TO_BUILD_STAIRS_FACTORY = "100_place_processed_wood_to_build_stairs_factory";
inline constexpr const char* T_110_STAIR_FACTORY_COMPLETED = "110_stair_factory_completed";
inline constexpr const char* T_120_PLACE_PROCESSED_WOOD_TO_STAIRS_FACTORY = "120_place_processed_wood_to_stairs_factory";
inline constexpr const char* T_130_COLLECT_STAIRS = "130_collect_stairs";
inline constexpr const char* T_140_UNLOAD_STAIRS_TO_CONSTRUCTION = "140_unload_stairs_to_construction";
inline constexpr const char* T_150_PLACE_WOOD_TO_BUILD_WOOD_FARM = "150_place_wood_to_build_wood_farm";
inline constexpr const char* T_160_PLACE_PROCESSED_WOOD_TO_BUILD_WOOD_FARM = "160_place_processed_wood_to_build_wood_farm";
inline constexpr const char* T_170_PLACE_STAIRS_TO_BUILD_WOOD_FARM = "170_place_stairs_to_build_wood_farm";
inline constexpr const char* T_180_WOOD_FARM_COMPLETED = "180_wood_farm_completed";
inline constexpr const char* T_190_WOOD_FROM_FARM_COLLECTED = "190_wood_from_farm_collected";
inline constexpr const char* T_200_WOOL_COLLECTED = "200_wool_collected";
// The numbers 210 and 220 each occur twice in this list, so a number alone does not identify a
// step. Compare the whole text: "210_stairs_factory_upgrade" and "210_exchange_resource" are
// different events.
inline constexpr const char* T_210_STAIRS_FACTORY_UPGRADE = "210_stairs_factory_upgrade";
inline constexpr const char* T_220_ADS_RESOURCE_PACK_WAS_TAKEN = "220_ads_resource_pack_was_taken";
inline constexpr const char* T_210_EXCHANGE_RESOURCE = "210_exchange_resource";
inline constexpr const char* T_220_UPGRADE_PLAYER_LEVEL = "220_upgrade_player_level";
inline constexpr const char* T_230_UPGRADE_TOOL_LEVEL = "230_upgrade_tool_level";
inline constexpr const char* T_240_UPRGADE_BACKPACK_LEVEL = "240_uprgade_backpack_level";
}  // namespace TutorEvents

}  // namespace by::GlobalConstants
