#pragma once
// The debug panel's delete-profile action: a fresh profile without a
// reinstall. It is the progress wipe's profile deletion (what it keeps,
// restores and resets, ProgressWipe::Wipe(WipeForm::DeleteProfile)) without
// the delete mail, plus what the panel adds: the developer tools' own
// settings survive (the panel's access record and the log console's
// switches, so the panel still opens on the fresh profile), the second
// challenge notification flag is cleared too, and the panel closes.
//
// The cloud save goes only when this device saved it last: the reset asks the
// cloud copy who saved it and deletes it when the answer is this device (a
// copy saved by another device is that device's progress and stays, and so
// does a copy whose saver is unknown). This device's local cloud copy always
// goes. Runs only while the device reports a connection; offline nothing
// changes.

class DebugTool;

class DeveloperProfileReset {
 public:
  // The settings that survive, as the developer tools keep them.
  static constexpr const char* kKeptTextKeys[] = {"DebugToolFirebase"};
  static constexpr const char* kKeptNumberKeys[] = {"__shouldTrackLogs", "__maxLogCount"};

  // True when the reset ran. panel, when given, is closed at the end.
  static bool Run(DebugTool* panel);

 private:
  static void DeleteCloudSaveOfThisDevice();
};
