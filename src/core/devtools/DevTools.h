#pragma once
// The developer tools' run-time set-up, called by the program of a developer
// build once at start: the log console's capture (one LogManager and its
// sink on the engine log and on the logging front) and the debug panel's
// remote-configuration handler in place of the registry's stand-in.

namespace SimpleLogger {
class LogManager;
}

namespace DevTools {

class DevTools {
 public:
  static void Install();
  // The logging front may be made after Install: this registers the sink on
  // it once it exists (Install does when it already does).
  static void AttachToLoggingFront();
  static void Uninstall();
  static SimpleLogger::LogManager* console();
};

}  // namespace DevTools
