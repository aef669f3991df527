#pragma once
// Opening a web page in the system browser (the privacy-policy page).
#include <string>

namespace by {

// Only http and https addresses are opened; others are logged as errors. Desktop: starts the browser
// command with the address as its only argument, detached, never through a shell. Browser build: a new
// tab. Headless (the default until the app says otherwise): only logs "Open URL: <address>".
// False when the address was refused or the command could not be started.
bool OpenUrl(const std::string& url);

void SetBrowserHeadless(bool headless);
// The desktop command, "xdg-open" unless changed (tests).
void SetBrowserCommand(const std::string& program);

}  // namespace by
