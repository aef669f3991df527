/*
 * Registers ScriptedLevelController so that scene text can create it by name.
 */
#include "player_test_kit.h"

#include "platform/core/registry.h"

namespace by::test {
BY_COMPONENT(ScriptedLevelController);
}  // namespace by::test
