#pragma once
// Code ahead of content: game components and asset types that are registered but that no shipped scene,
// template or asset uses, and shipped files that nothing reaches. Warnings, not problems: a behaviour may
// land before the content that uses it, but it should show.
#include <string>
#include <vector>

namespace by::check {

// `root` is the assets folder, `sourceRoot` the folder the registering source files are named from (their
// paths are shown relative to it; those under its platform/ are the engine's and are left out). Components
// the game adds itself are left out too.
std::vector<std::string> CodeAheadOfContent(const std::string& root, const std::string& sourceRoot);

}  // namespace by::check
