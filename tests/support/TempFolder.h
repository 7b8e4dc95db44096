#pragma once
// A private folder under $TMPDIR (or /tmp) for one test, removed with all it
// holds when the object goes. The label names the binary that made it
// ("tarvello-render-Ab12Cd"), so a folder left by a crash says whose it is.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace testing_support {

// A test's name as one folder name: a parameterised case's "Name/2" (or a
// suite's "Prefix/Suite") would otherwise make a folder inside a folder,
// and removing the inner one would leave the outer one behind.
inline std::string FolderSafe(std::string_view name) {
  std::string safe(name);
  for (char& c : safe)
    if (c == '/' || c == '\\') c = '_';
  return safe;
}

class TempFolder {
 public:
  explicit TempFolder(std::string_view label) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tarvello-" + std::string(label) + "-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace testing_support
