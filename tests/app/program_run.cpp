/*
 * Starts the game program as a child process through the shell and turns what it leaves in the
 * run's folder into values a test can check. RunFolder comes first, as RunProgram writes its
 * output files into an existing folder. StoredValues reads the preferences afterwards, so the
 * folder must still be there.
 */
#include "program_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace by::test {

namespace fs = std::filesystem;

namespace {

bool IsLogLine(const std::string& line) {
  for (const char* prefix : {"error: ", "warning: ", "blockyard: "})
    if (line.rfind(prefix, 0) == 0) return true;
  return false;
}

}  // namespace

fs::path RunFolder(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("blockyard-app-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

ProgramRun RunProgram(const std::string& args, const fs::path& dir, int timeoutSeconds) {
  fs::path trace = dir / "t.jsonl", err = dir / "err.txt";
  std::string cmd = "timeout " + std::to_string(timeoutSeconds) + " '" + BLOCKYARD_APP + "' --headless --trace '" +
                    trace.string() + "' --data-dir '" + (dir / "data").string() + "' " + args + " > '" +
                    (dir / "out.txt").string() + "' 2> '" + err.string() + "'";
  ProgramRun r;
  int status = std::system(cmd.c_str());
  // An exit code is kept as it is, and an end by a signal becomes 128 plus its number, as shells
  // report it.
  r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream e(err);
  for (std::string line; std::getline(e, line);)
    if (IsLogLine(line)) r.log.push_back(line);
  std::ifstream t(trace);
  for (std::string line; std::getline(t, line);) r.trace.push_back(nlohmann::json::parse(line));
  return r;
}

nlohmann::json StoredValues(const fs::path& dir) {
  std::ifstream f(dir / "data" / "prefs.json");
  if (!f) return nullptr;
  nlohmann::json doc = nlohmann::json::parse(f), values = nlohmann::json::object();
  // Each value sits alone inside its type tag, so {"PP_CLDNX": {"int": 1}} becomes {"PP_CLDNX":
  // 1}.
  for (auto& [key, typed] : doc["values"].items()) values[key] = typed.begin().value();
  return values;
}

}  // namespace by::test
