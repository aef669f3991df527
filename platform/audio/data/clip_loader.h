#pragma once
// Clips from Ogg Vorbis files below assets/: "Audio/Coin" is assets/Audio/Coin.ogg.
#include <string>

#include "platform/audio/data/audio_clip.h"
#include "platform/core/serialize.h"

namespace by {

// Decodes an Ogg Vorbis file held in memory; false, with the reason in `why`, when it is empty or not Vorbis.
bool DecodeVorbis(const std::string& bytes, AudioClip& out, std::string& why);

// The clip at a path below assets/ (without ".ogg"), decoded once and kept for the run. None, with the
// reason in `why`, when the file is missing, empty or not Vorbis; the failure is kept too.
ClipRef LoadClip(const std::string& path, std::string* why = nullptr);
// Tests: forget the decoded clips (after overlaying files).
void ClearClipCache();

// Clip references in files are paths; one that does not load is an error of the file that names it, and
// the reference stays none (the sound is silent).
template <>
struct Codec<ClipRef> {
  static void Read(const json& j, ClipRef& v, ReadContext& ctx);
  static json Write(const ClipRef& v) { return v ? json(v->name) : json(); }
};

}  // namespace by
