#pragma once
// A fresh, empty data folder for one test, removed afterwards, with the preference store forgotten on
// both ends so nothing leaks between tests or into the real data folder.
#include <string>
#include <vector>

namespace by::test {

class TempDataFolder {
 public:
  TempDataFolder();
  ~TempDataFolder();
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // A new run of the program: the in-memory preference store is dropped and read again from the folder.
  void Restart();

  // Plain file helpers that bypass the code under test.
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  // Every entry of the folder, hidden ones included, sorted.
  std::vector<std::string> Entries() const;

 private:
  std::string path_;
};

}  // namespace by::test
