/*
 * Turns a path into a shared decoded clip. LoadClip looks in a process-wide cache first; on a miss
 * it reads and decodes the .ogg file and stores the outcome. The JSON codec goes through the same
 * cache and reports a failed load to its reading context.
 */
#include "platform/audio/data/clip_loader.h"

#include <cstdlib>
#include <map>

#include "platform/core/resources.h"

// The decoder's own header, declarations only; its code is compiled once in stb_vorbis_impl.cpp.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace by {
namespace {

std::map<std::string, std::pair<ClipRef, std::string>>& Cache() {
  static std::map<std::string, std::pair<ClipRef, std::string>> cache;
  return cache;
}

}  // namespace

bool DecodeVorbis(const std::string& bytes, AudioClip& out, std::string& why) {
  if (bytes.empty()) {
    why = "the file is empty";
    return false;
  }
  int channels = 0, rate = 0;
  short* data = nullptr;
  int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()), &channels, &rate, &data);
  // A negative count is the decoder's error result. Freeing a null pointer does nothing, so one
  // branch serves each kind of failure.
  if (frames < 0 || !data || channels <= 0 || rate <= 0) {
    free(data);
    why = "not an Ogg Vorbis file";
    return false;
  }
  out.channels = channels;
  out.sampleRate = rate;
  // The count is per channel: 1000 stereo frames are 2000 interleaved samples.
  out.samples.assign(data, data + static_cast<size_t>(frames) * channels);
  free(data);
  return true;
}

ClipRef LoadClip(const std::string& path, std::string* why) {
  auto& cache = Cache();
  auto it = cache.find(path);
  if (it == cache.end()) {
    std::pair<ClipRef, std::string> entry;
    auto bytes = Resources::ReadFile(path + ".ogg");
    auto clip = std::make_shared<AudioClip>();
    clip->name = path;
    if (!bytes)
      entry.second = "no file " + path + ".ogg";
    else if (DecodeVorbis(*bytes, *clip, entry.second))
      entry.first = clip;
    // A failure is stored too, as a null clip with its reason, so asking again does not read the
    // file until the cache is cleared.
    it = cache.emplace(path, std::move(entry)).first;
  }
  if (why) *why = it->second.second;
  return it->second.first;
}

void ClearClipCache() { Cache().clear(); }

void Codec<ClipRef>::Read(const json& j, ClipRef& v, ReadContext& ctx) {
  v = nullptr;
  if (j.is_null()) return;
  // A value of the wrong type throws, while a path that fails to load is only reported and leaves
  // the reference null.
  if (!j.is_string()) throw FieldError("expected an audio clip path");
  const std::string path = j.get<std::string>();
  if (path.empty()) return;
  std::string why;
  v = LoadClip(path, &why);
  if (!v) ctx.Error("audio clip \"" + path + "\" plays silent: " + why);
}

}  // namespace by
