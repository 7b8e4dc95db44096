#pragma once
// The debug panel's delete-profile action: a fresh profile without a
// reinstall. It is the progress wipe's profile deletion (what it keeps,
// restores and resets, ProgressWipe::Wipe(WipeForm::DeleteProfile)) without
// the delete mail, plus what the panel adds: the developer tools' own
// settings survive (the panel's access record and the log console's
// switches, so the panel still opens on the fresh profile), the second
// challenge notification flag is cleared too, and the panel closes.
//
// Never the cloud save: the game-services save may be another device's, and
// nothing here can tell, so only this device's local cloud copy goes. Runs
// only while the device reports a connection; offline nothing changes.

class DebugTool;

class DeveloperProfileReset {
 public:
  // The settings that survive, as the developer tools keep them.
  static constexpr const char* kKeptTextKeys[] = {"DebugToolFirebase"};
  static constexpr const char* kKeptNumberKeys[] = {"__shouldTrackLogs", "__maxLogCount"};

  // True when the reset ran. panel, when given, is closed at the end.
  static bool Run(DebugTool* panel);
};
