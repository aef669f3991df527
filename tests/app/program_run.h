#pragma once
// Runs the game program as a person would: headless, with its own data folder and trace, and collects
// how it ended, what it logged and what it left behind.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace by::test {

struct ProgramRun {
  int exit = -1;                  // the exit code; 124 when it ran out of time
  std::vector<std::string> log;   // stderr lines of the log and of the program itself ("error: ...", "blockyard: ...")
  std::vector<nlohmann::json> trace;
};

// A fresh folder for one run; its data folder is `dir / "data"`.
std::filesystem::path RunFolder(const std::string& name);

// `args` are added to the command line as shell words, after the run's own data folder and trace. The
// time limit leaves a sanitizer build its first level and stays below the test's own limit.
ProgramRun RunProgram(const std::string& args, const std::filesystem::path& dir, int timeoutSeconds = 100);

// The stored values of prefs.json in the data folder (each as the value inside its type tag); null when
// there is no such file.
nlohmann::json StoredValues(const std::filesystem::path& dir);

}  // namespace by::test
