#pragma once
// The mixer: named groups that sources send to, each with a volume in decibels exposed under a parameter
// name ("MusicVolume"). One for the run; it outlives scenes.
#include <map>
#include <string>

namespace by {

class AudioMixer {
 public:
  static constexpr float kSilentDecibels = -80.0f;  // heard as nothing

  static AudioMixer& Main();

  // A group at 0 dB, its volume exposed as `exposedVolume`. Adding a group again keeps its volume.
  void AddGroup(const std::string& group, const std::string& exposedVolume);
  bool HasGroup(const std::string& group) const { return groups_.count(group) > 0; }
  // False for a name that no group exposes.
  bool SetFloat(const std::string& exposedName, float decibels);
  bool GetFloat(const std::string& exposedName, float& decibels) const;
  // Linear gain of a group; 1 for no group or an unknown one. -80 dB and below is 0.
  float GroupGain(const std::string& group) const;
  // Changes whenever a volume does, so sources know to apply it.
  int version() const { return version_; }

 private:
  std::map<std::string, std::string> groups_;  // group -> exposed name
  std::map<std::string, float> decibels_;     // exposed name -> volume
  int version_ = 0;
};

}  // namespace by
