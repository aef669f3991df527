#include "platform/sdk/browser.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "platform/core/log.h"

namespace by {
namespace {

struct BrowserState {
  bool headless = true;
  std::string command = "xdg-open";
};
BrowserState& BrowserShared() {
  static BrowserState s;
  return s;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char p, char t) { return p == std::tolower(static_cast<unsigned char>(t)); });
}

// A leading "-" could pass for an option of the command; control characters have no place in an address.
bool IsWebAddress(const std::string& url) {
  bool web = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://");
  return web && std::none_of(url.begin(), url.end(), [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); });
}

#ifdef __EMSCRIPTEN__
bool Launch(const std::string& url) {
  EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
  return true;
}
#else
// Runs the command in a grandchild so that no child is left to reap; a pipe closed on exec tells
// whether the command started (an errno comes through it when exec failed).
[[noreturn]] void RunDetached(char* const argv[], int reportFd) {
  pid_t grandchild = fork();
  if (grandchild == 0) {
    setsid();
    execvp(argv[0], argv);
    int err = errno;
    ssize_t unused = write(reportFd, &err, sizeof err);
    (void)unused;
    _exit(127);
  }
  if (grandchild < 0) {
    int err = errno;
    ssize_t unused = write(reportFd, &err, sizeof err);
    (void)unused;
  }
  _exit(0);
}

bool Launch(const std::string& url) {
  std::string program = BrowserShared().command, address = url;
  char* const argv[] = {program.data(), address.data(), nullptr};
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  pid_t child = fork();
  if (child == 0) RunDetached(argv, fds[1]);
  close(fds[1]);
  int err = child < 0 ? errno : 0;
  if (child > 0) {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {}
    while (read(fds[0], &err, sizeof err) < 0 && errno == EINTR) {}
  }
  close(fds[0]);
  if (err != 0) Log::Error("The browser could not be started: " + program + " (" + std::strerror(err) + ")");
  return err == 0;
}
#endif

}  // namespace

bool OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Error("Only http and https addresses are opened: " + url);
    return false;
  }
  if (BrowserShared().headless) {
    Log::Info("Open URL: " + url);
    return true;
  }
  return Launch(url);
}

void SetBrowserHeadless(bool headless) { BrowserShared().headless = headless; }
void SetBrowserCommand(const std::string& program) { BrowserShared().command = program; }

}  // namespace by
