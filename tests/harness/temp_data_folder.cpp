/*
 * Gives a test its own data folder on disk for as long as the object lives. The constructor points
 * DataFolder at a new directory, and the destructor resets the static storage before deleting it.
 * Restart drops only the preferences in memory and leaves the files.
 */
#include "harness/temp_data_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/storage/data_folder.h"
#include "platform/storage/player_prefs.h"

namespace by::test {

TempDataFolder::TempDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "blockyard-test-XXXXXX").string();
  // mkdtemp writes the unique name over the X's in place.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary data folder");
  path_ = pattern;
  DataFolder::Reset();
  DataFolder::SetPath(path_);
  PlayerPrefs::Reset();
}

TempDataFolder::~TempDataFolder() {
  PlayerPrefs::Reset();
  DataFolder::Reset();
  std::error_code ec;
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

void TempDataFolder::Restart() { PlayerPrefs::Reset(); }

void TempDataFolder::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream(File(name), std::ios::binary) << bytes;
}

std::string TempDataFolder::Read(const std::string& name) const {
  std::ifstream f(File(name), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

std::vector<std::string> TempDataFolder::Entries() const {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename().string());
  // Directory iteration has no fixed order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace by::test
