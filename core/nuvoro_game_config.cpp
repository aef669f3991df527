#include "core/nuvoro_game_config.h"

#include <type_traits>

#include "platform/core/log.h"
#include "platform/sdk/sdk.h"

namespace by {
namespace {

struct LenientReader {
  NuvoroGameConfig& record;
  const json& doc;
  ReadContext ctx;

  template <class C, class M>
  LenientReader& operator()(const char* name, M C::*member) {
    auto it = doc.find(name);
    if (it == doc.end() || it->is_null()) return *this;
    try {
      if constexpr (std::is_same_v<M, std::string>) {
        if (it->is_structured()) {
          record.*member = it->dump();
          return *this;
        }
      }
      Codec<M>::Read(*it, record.*member, ctx);
    } catch (const std::exception&) {
      Log::Error(std::string("Remote config field has a value of the wrong kind: ") + name);
    }
    return *this;
  }
};

}  // namespace

NuvoroGameConfig NuvoroGameConfig::FromDocument(const json& doc) {
  NuvoroGameConfig record;
  if (!doc.is_object()) return record;
  LenientReader reader{record, doc, {}};
  Describe(reader);
  return record;
}

const NuvoroGameConfig& NuvoroGameConfig::Remote() {
  static NuvoroGameConfig record;
  static bool decoded = false;
  static uint64_t revision = 0;
  if (!decoded || revision != Sdk::remoteConfigRevision()) {
    const json& doc = Sdk::RemoteConfig();
    record = FromDocument(doc);
    revision = Sdk::remoteConfigRevision();
    decoded = true;
  }
  return record;
}

}  // namespace by
