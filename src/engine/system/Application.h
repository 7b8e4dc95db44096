#pragma once
// Facts about the app and the device, read the way game code expects
// them (Application, SystemInfo, the clipboard). Enumeration values are
// fixed: code compares and stores them as numbers.
//
// The desktop player reports LinuxPlayer (WindowsPlayer, OSXPlayer on those
// systems), never an editor value: platform 0 would open the developer panel.
// Every fact the program or a test needs to steer has a setter; ResetForTests
// restores the defaults.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class RuntimePlatform {
  OSXEditor = 0,
  OSXPlayer = 1,
  WindowsPlayer = 2,
  WindowsEditor = 7,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  LinuxEditor = 16,
  WebGLPlayer = 17,
  WSAPlayerX86 = 18,
  WSAPlayerX64 = 19,
  WSAPlayerARM = 20,
  PS4 = 25,
  XboxOne = 27,
  tvOS = 31,
  Switch = 32,
};
const char* ToString(RuntimePlatform p);

enum class SystemLanguage {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
  Hindi = 43,
};
// The member's name ("ChineseSimplified"), as the game reads it.
const char* ToString(SystemLanguage l);
// By exact name; nothing for an unknown name.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);
// The language of a POSIX locale name ("zh_TW.UTF-8", "pt_BR", "C"): by the
// language code, with Chinese split into Simplified and Traditional by region
// or script; "C" and "POSIX" count as English; anything else is Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

// Hands an address to the system (a browser, the mail program). The desktop
// back end launches the system opener; tests record.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void Open(const std::string& url) = 0;
};

class RecordingUrlOpener final : public UrlOpener {
 public:
  void Open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

// The system clipboard. The default keeps the text in memory (headless).
class ClipboardProvider {
 public:
  virtual ~ClipboardProvider() = default;
  virtual std::string GetText() = 0;
  virtual void SetText(const std::string& text) = 0;
};

class MemoryClipboard final : public ClipboardProvider {
 public:
  std::string GetText() override { return text; }
  void SetText(const std::string& t) override { text = t; }
  std::string text;
};

class Application {
 public:
  static RuntimePlatform platform();
  // True only for the editor values, which the player never reports.
  static bool isEditor();
  // Android and iPhone.
  static bool isMobilePlatform();
  // For tests of platform branches (an Android-only path, the editor's panel).
  static void SetPlatformForTests(RuntimePlatform p);

  // The device language: the setting override when set, else the locale of
  // LC_ALL, LC_MESSAGES or LANG (the first that is set and not empty).
  static SystemLanguage systemLanguage();
  static void set_systemLanguageOverride(std::optional<SystemLanguage> language);

  // Desktop: a settable value, local network by default.
  static NetworkReachability internetReachability();
  static void set_internetReachability(NetworkReachability r);

  // The build's version text and store identifier, set by the program from
  // its build information.
  static const std::string& version();
  static void set_version(std::string v);
  static const std::string& identifier();
  static void set_identifier(std::string id);
  static const std::string& productName();
  static void set_productName(std::string name);

  // Frames per second the main loop aims for; -1 is the platform's default.
  static int targetFrameRate();
  static void set_targetFrameRate(int fps);

  // Only http:, https: and mailto: addresses without blanks or control
  // characters reach the opener; anything else is refused with a warning in
  // the log. True when handed on.
  static bool OpenURL(const std::string& url);
  static bool IsOpenableUrl(std::string_view url);
  // Null: addresses are refused (logged) until the program installs one.
  static void SetUrlOpener(std::shared_ptr<UrlOpener> opener);

  static void ResetForTests();
};

class SystemInfo {
 public:
  // Defaults made from the system (uname, the board's product name where
  // readable); the program or a test may set them.
  static std::string deviceModel();
  static void set_deviceModel(std::string model);
  static std::string operatingSystem();
  static void set_operatingSystem(std::string os);
  // A stable id of this install. The storage layer provides it (made once and
  // kept in the persistent folder); until then unsupportedIdentifier.
  static std::string deviceUniqueIdentifier();
  static void SetDeviceUniqueIdentifierProvider(std::function<std::string()> provider);
  static constexpr const char* unsupportedIdentifier = "n/a";

  static void ResetForTests();
};

// Clipboard access.
class GUIUtility {
 public:
  static std::string systemCopyBuffer();
  static void set_systemCopyBuffer(const std::string& text);
  // Null restores the in-memory clipboard.
  static void SetClipboardProvider(std::shared_ptr<ClipboardProvider> provider);
  static void ResetForTests();
};

}  // namespace engine
