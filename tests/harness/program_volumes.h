#pragma once
// The mixer's volumes the game program applied first in a short headless run on a data folder, from its
// trace; null when it traced none. Header-only: BLOCKYARD_APP is defined for each test program.
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace by::test {

inline nlohmann::json VolumesOfARun(const std::string& dataDir) {
  const std::string trace = dataDir + "/volumes-trace.jsonl";
  const std::string cmd = std::string("'") + BLOCKYARD_APP + "' --headless --seconds 1 --data-dir '" + dataDir +
                          "' --trace '" + trace + "' > /dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream f(trace);
  for (std::string line; std::getline(f, line);) {
    auto e = nlohmann::json::parse(line);
    if (e["event"] == "audio_volumes") return e;
  }
  return {};
}

}  // namespace by::test
