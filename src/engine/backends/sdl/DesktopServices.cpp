#include "engine/backends/sdl/DesktopServices.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

std::string SdlClipboard::GetText() {
  char* text = SDL_GetClipboardText();
  if (!text) return {};
  std::string out(text);
  SDL_free(text);
  return out;
}

void SdlClipboard::SetText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0)
    Log::Warning(std::string("The clipboard could not be set: ") + SDL_GetError());
}

XdgUrlOpener::XdgUrlOpener() : XdgUrlOpener(&XdgUrlOpener::SpawnDetached) {}
XdgUrlOpener::XdgUrlOpener(Spawn spawn) : spawn_(std::move(spawn)) {}

void XdgUrlOpener::Open(const std::string& url) { TryOpen(url); }

bool XdgUrlOpener::TryOpen(const std::string& url) {
  // The scheme check already rules out a leading '-'; it is spelled out
  // because an option injected into the opener is the one harm done here.
  if (url.empty() || url[0] == '-' || !Application::IsOpenableUrl(url)) {
    Log::Warning("Refused to open an address that is not a plain http, https or mailto link");
    return false;
  }
  if (!spawn_ || !spawn_({"xdg-open", url})) {
    Log::Warning("The link could not be handed to xdg-open");
    return false;
  }
  return true;
}

bool XdgUrlOpener::SpawnDetached(const std::vector<std::string>& args) {
  if (args.empty()) return false;
  // Everything the child needs is prepared before fork: after it, only
  // async-signal-safe calls are allowed in a threaded program.
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  // The grandchild reports a failed exec through this pipe; a successful
  // exec closes it (close-on-exec) without a word.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return false;

  pid_t child = fork();
  if (child < 0) {
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (child == 0) {
    // The middle process exits at once; the grandchild is adopted by init and
    // reaped there, so the game never has to wait for the browser.
    pid_t grandchild = fork();
    if (grandchild != 0) _exit(grandchild < 0 ? 1 : 0);
    setsid();
    int devnull = open("/dev/null", O_RDONLY);
    if (devnull >= 0) {
      dup2(devnull, STDIN_FILENO);
      if (devnull != STDIN_FILENO) close(devnull);
    }
    // Keep only stdio and the report pipe (moved to 3): the opener must not
    // inherit the preference database or network sockets.
    if (report[1] != 3) dup2(report[1], 3);
    fcntl(3, F_SETFD, FD_CLOEXEC);
#ifdef SYS_close_range
    syscall(SYS_close_range, 4u, UINT_MAX, 0u);
#else
    for (int fd = 4; fd < 1024; ++fd) close(fd);
#endif
    execvp(argv[0], argv.data());
    int error = errno;
    ssize_t ignored = write(3, &error, sizeof error);
    (void)ignored;
    _exit(127);
  }
  close(report[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t got;
  while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

}  // namespace engine
