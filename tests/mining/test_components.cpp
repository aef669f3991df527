/*
 * Registers both test components so that scene text can name them.
 */
#include "test_components.h"

#include "platform/core/registry.h"

namespace by::test {

BY_COMPONENT(RecordingZone);
BY_COMPONENT(SoundRecorder);

}  // namespace by::test
