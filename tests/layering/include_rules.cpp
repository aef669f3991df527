/*
 * Finds #include lines that break the layering rules by reading source text. CheckIncludes gathers
 * the top-level code folders, keeps platform and the game folders, and hands their sorted files to
 * CheckFile, which matches line by line, works out the folder an include lands in and records the
 * first rule it breaks. No preprocessor runs, so an include inside a disabled #if block counts
 * too.
 */
#include "include_rules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <set>

namespace by::layering {
namespace fs = std::filesystem;

namespace {

constexpr std::array kNonGameFolders{"platform", "app", "tests", "bench", "fuzz", "tools",
                                     "scripts",  "web", "assets", "docs"};
// First path component of the headers that only platform/ and app/ may include.
constexpr std::array kDeviceHeaders{"GL", "GLES", "GLES2", "GLES3", "EGL", "KHR", "GLFW", "AL", "emscripten"};

// The GL renderer draws the frame's plain draw list and knows no scene type.
constexpr std::array kRendererMayInclude{"platform/render/gl/", "platform/render/data/draw_list.h",
                                         "platform/render/data/ui_mesh.h", "platform/core/math.h",
                                         "platform/core/log.h"};

bool RendererMayInclude(const std::string& include) {
  // Paths not written from the root as platform/... pass here and are left to the other rules.
  // Allowed entries match as prefixes, so platform/render/gl/ admits its whole folder.
  if (include.rfind("platform/", 0) != 0) return true;
  return std::any_of(kRendererMayInclude.begin(), kRendererMayInclude.end(),
                     [&](const char* allowed) { return include.rfind(allowed, 0) == 0; });
}

bool IsSource(const fs::path& p) {
  static const std::set<std::string> kExtensions{".h", ".hpp", ".cpp", ".cc", ".inl"};
  return kExtensions.count(p.extension().string()) > 0;
}

// Build trees (a CMake cache at their top) and hidden folders hold no code of ours.
bool IsCodeFolder(const fs::directory_entry& e) {
  const std::string name = e.path().filename().string();
  return e.is_directory() && name[0] != '.' && !fs::exists(e.path() / "CMakeCache.txt");
}

std::string FirstComponent(const std::string& include) {
  const size_t slash = include.find('/');
  return slash == std::string::npos ? include : include.substr(0, slash);
}

bool IsDeviceHeader(const std::string& include) {
  const std::string first = FirstComponent(include);
  // Catches device headers that sit in no folder: emscripten.h gives the stem emscripten, which is
  // in the list. Without a dot, find returns npos and substr keeps the whole name.
  const std::string stem = first.substr(0, first.find('.'));  // <emscripten.h>
  return std::find(kDeviceHeaders.begin(), kDeviceHeaders.end(), first) != kDeviceHeaders.end() ||
         std::find(kDeviceHeaders.begin(), kDeviceHeaders.end(), stem) != kDeviceHeaders.end();
}

// The top-level folder an include of ours lands in: the first component of a path written from the root,
// else the including file's own folder for a path relative to it; empty for anything else.
std::string TargetFolder(const fs::path& root, const fs::path& file, const std::string& include,
                         const std::set<std::string>& folders) {
  const std::string first = FirstComponent(include);
  // The slash is required because an extensionless header whose bare name equals a folder's would
  // otherwise count as landing in that folder.
  if (include.find('/') != std::string::npos && folders.count(first)) return first;
  if (fs::exists(file.parent_path() / include)) {
    const fs::path relative = fs::relative(fs::weakly_canonical(file.parent_path() / include), root);
    return FirstComponent(relative.generic_string());
  }
  return {};
}

void CheckFile(const fs::path& root, const fs::path& file, const std::string& folder,
               const std::set<std::string>& folders, std::vector<Violation>& out) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  const bool isGame = !IsNonGameFolder(folder);
  std::ifstream in(file);
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    std::smatch m;
    if (!std::regex_search(text, m, kInclude)) continue;
    const std::string include = m[2];
    const bool angled = m[1] == "<";
    const std::string target = TargetFolder(root, file, include, folders);
    // An empty target, as for a system header, has to be ruled out first: IsNonGameFolder is false
    // for an empty name, which would make it a game folder.
    const bool targetIsGame = !target.empty() && !IsNonGameFolder(target);
    std::string rule;
    const bool inRenderer = fs::relative(file, root).generic_string().rfind("platform/render/gl/", 0) == 0;
    // The first matching branch wins, so a line yields at most one violation. Renderer files also
    // lie in platform/, so their stricter rule is tried first; a game header such as core/game.h
    // passes it and is caught by the next branch.
    if (inRenderer && !RendererMayInclude(include)) {
      rule = "the GL renderer includes a scene module";
    } else if (folder == "platform" && targetIsGame) {
      rule = "platform/ includes the game folder " + target + "/";
    } else if (isGame && IsDeviceHeader(include)) {
      rule = "a game folder includes a device header";
    } else if (folder == "core" && targetIsGame && target != "core") {
      rule = "core/ includes the game folder " + target + "/";
    }
    if (rule.empty()) continue;
    const std::string written = angled ? "<" + include + ">" : "\"" + include + "\"";
    out.push_back({fs::relative(file, root).generic_string(), line, written, rule});
  }
}

}  // namespace

std::string Violation::ToString() const {
  return file + ":" + std::to_string(line) + ": #include " + include + ": " + rule;
}

bool IsNonGameFolder(const std::string& name) {
  return std::find(kNonGameFolders.begin(), kNonGameFolders.end(), name) != kNonGameFolders.end();
}

std::vector<Violation> CheckIncludes(const fs::path& root) {
  // Holds the non-game folders as well, because TargetFolder needs them to recognise includes such
  // as platform/core/log.h. Being a set, it also puts the report in folder order.
  std::set<std::string> folders;
  for (const auto& e : fs::directory_iterator(root))
    if (IsCodeFolder(e)) folders.insert(e.path().filename().string());
  std::vector<Violation> out;
  for (const std::string& folder : folders) {
    // Only platform/ and the game folders have rules; programs, tests and tools may include anything.
    if (folder != "platform" && IsNonGameFolder(folder)) continue;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(root / folder))
      if (e.is_regular_file() && IsSource(e.path())) files.push_back(e.path());
    // Directory iteration has no guaranteed order; sorting keeps the report stable for tests that
    // compare it entry by entry.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) CheckFile(root, f, folder, folders, out);
  }
  return out;
}

}  // namespace by::layering
