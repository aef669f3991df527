#ifdef __EMSCRIPTEN__
#include "app/blockyard/web_run.h"

#include <emscripten.h>
#include <emscripten/console.h>

#include <string>

#include "app/blockyard/runner.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/player_prefs.h"

// The data folder is an IDBFS mount: files live in memory and FS.syncfs copies them to and from IndexedDB.
EM_JS(void, by_web_mount_data, (const char* dir), {
  var path = UTF8ToString(dir);
  FS.mkdirTree(path);
  FS.mount(IDBFS, {}, path);
  FS.syncfs(true, function(err) { _by_web_data_loaded(err ? 0 : 1); });
});

// A store asked for while one runs is made once more when that one ends: the last change always reaches
// IndexedDB and two stores never overlap.
EM_JS(void, by_web_store_data, (), {
  var s = Module.byStore || (Module.byStore = {running: false, again: false});
  if (s.running) {
    s.again = true;
    return;
  }
  s.running = true;
  FS.syncfs(false, function done(err) {
    if (s.again && !err) {
      s.again = false;
      FS.syncfs(false, done);
      return;
    }
    s.running = s.again = false;
    _by_web_data_stored(err ? 0 : 1);
  });
});

// A page that goes to the background may never come back (phones close it unasked): what a quit would
// save is saved now.
EM_JS(void, by_web_save_when_hidden, (), {
  document.addEventListener('visibilitychange', function() {
    if (document.visibilityState === 'hidden') _by_web_page_hidden();
  });
});

namespace {

by::RunOptions& Pending() {
  static by::RunOptions options;
  return options;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void by_web_data_loaded(int ok) {
  // Without IndexedDB (some private windows) the game still runs; its progress lasts until the page goes.
  if (ok) by::DataFolder::SetSyncHook([](const std::string&) { by_web_store_data(); });
  else by::Log::Error("The browser's stored data could not be read; progress is not kept");
  by_web_save_when_hidden();  // only now: an earlier save would write defaults over the stored preferences
  by::Run(Pending());
}

EMSCRIPTEN_KEEPALIVE void by_web_page_hidden() { by::PlayerPrefs::Save(); }

EMSCRIPTEN_KEEPALIVE void by_web_data_stored(int ok) {
  if (ok) by::Trace::Event("data_stored");
  else by::Log::Error("The data folder could not be stored in the browser");
}

}  // extern "C"

namespace by {

int RunInBrowser(const RunOptions& options) {
  Pending() = options;
  Trace::SetListener([](const std::string& line) { emscripten_console_log(("[trace] " + line).c_str()); });
  DataFolder::SetPath(options.dataDir);
  by_web_mount_data(DataFolder::Path().c_str());
  return 0;
}

}  // namespace by
#endif
