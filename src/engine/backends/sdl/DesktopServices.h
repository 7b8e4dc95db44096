#pragma once
// The desktop's clipboard and link opener behind the system library's
// interfaces (GUIUtility::SetClipboardProvider, Application::SetUrlOpener).

#include <functional>
#include <string>
#include <vector>

#include "engine/system/Application.h"

namespace engine {

// The system clipboard through SDL. Needs the SDL video subsystem, so only a
// windowed run installs it; a headless run keeps the in-memory clipboard.
class SdlClipboard final : public ClipboardProvider {
 public:
  std::string GetText() override;
  void SetText(const std::string& text) override;
};

// Opens http, https and mailto addresses with the desktop's opener
// (xdg-open). The address is checked again here, not only in
// Application::OpenURL, because this is the last step before another program
// sees it: anything else, and anything starting with '-' that the opener
// could read as an option, is refused with a warning. The opener runs as its
// own process with the address as one argument; no shell is involved.
class XdgUrlOpener final : public UrlOpener {
 public:
  // Starts argv[0] (looked up in PATH) with the given arguments and does not
  // wait for it; false when it could not be started.
  using Spawn = std::function<bool(const std::vector<std::string>& argv)>;

  XdgUrlOpener();  // spawns with SpawnDetached
  explicit XdgUrlOpener(Spawn spawn);

  void Open(const std::string& url) override;
  // Open, telling whether the opener was started.
  bool TryOpen(const std::string& url);

  // fork/execvp in a grandchild process (so no zombie is left behind) with
  // stdin on /dev/null and no other descriptors of ours inherited.
  static bool SpawnDetached(const std::vector<std::string>& argv);

 private:
  Spawn spawn_;
};

}  // namespace engine
