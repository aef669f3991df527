// libFuzzer target: the remote-configuration record on arbitrary bytes, as the SDK hands it to the game,
// and the documents the core and the character read from it. Anything taken must be within its field's
// range and survive being written and read again unchanged; anything else must be refused with an
// exception or a log line, never a crash, a hang or gigabytes of memory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/ab_controller.h"
#include "core/character_upgrades_controller.h"
#include "core/gems_math_controller.h"
#include "core/nuvoro_game_config.h"
#include "core/remote_camera_controller.h"
#include "core/remote_document.h"
#include "platform/core/log.h"
#include "platform/sdk/remote_config.h"
#include "things/resources_take_config.h"

namespace {

// Every number of the record within the range its field declares.
struct InRange {
  const by::NuvoroGameConfig& record;
  template <class C, class M>
  InRange& operator()(const char*, M C::*member, by::Range range = {}) {
    try {
      range.Check(record.*member);
    } catch (const by::FieldError&) {
      std::abort();
    }
    return *this;
  }
};

template <class T>
void Document(const std::string& text) {
  std::optional<T> record;
  try {
    record = by::DecodeRemoteDocument<T>(text);
  } catch (const std::exception&) {
    return;
  }
  if (!record) return;
  by::json written = by::ToJson(*record);
  auto again = by::DecodeRemoteDocument<T>(written.dump());
  if (!again || by::ToJson(*again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  by::Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto doc = by::ParseRemoteConfig(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  if (!doc) return 0;
  if (!doc->is_object()) std::abort();
  by::NuvoroGameConfig record = by::NuvoroGameConfig::FromDocument(*doc);
  InRange check{record};
  by::NuvoroGameConfig::Describe(check);
  Document<by::GemsMathRemoteData>(record.gemsData);
  Document<by::ABRemoteData>(record.abInfo);
  Document<by::UpgradesRemoteData>(record.upgradesRemoteData);
  Document<by::RemoteCameraData>(record.cameraData);
  Document<by::ResourcesTakeRemoteData>(record.resourcesTakeInfo);
  return 0;
}
