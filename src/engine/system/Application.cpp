/*
 * Answers the program's questions about its surroundings: platform, language, device, operating
 * system, network state, web addresses and the clipboard. Application, SystemInfo and GUIUtility
 * are static fronts over three function-local statics, one each, built at first use and kept until
 * exit. A value set by the program wins; otherwise a getter falls back to the build target, the
 * environment variables, a system query or a fixed default. Network state, version strings and
 * frame rate are only stored here, so they read as defaults until something sets them. Each front
 * has its own ResetForTests, and resetting one leaves the other two as they were.
 */
#include "engine/system/Application.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <utility>

#if __has_include(<sys/utsname.h>)
#include <sys/utsname.h>
#endif

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr RuntimePlatform kBuildPlatform =
#if defined(_WIN32)
    RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    RuntimePlatform::OSXPlayer;
#else
    RuntimePlatform::LinuxPlayer;
#endif

struct AppState {
  // An empty optional means "not overridden": platform() then gives the build's platform and
  // systemLanguage() reads the environment on each call.
  std::optional<RuntimePlatform> platform;
  std::optional<SystemLanguage> language;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string version;
  std::string identifier;
  std::string productName;
  int targetFrameRate = -1;
  std::shared_ptr<UrlOpener> opener;
};
AppState& App() {
  static AppState s;
  return s;
}

struct InfoState {
  // Both texts are filled by the first getter call that finds them empty and then kept, so
  // detection runs once unless the state is reset.
  std::optional<std::string> deviceModel;
  std::optional<std::string> operatingSystem;
  std::function<std::string()> idProvider;
};
InfoState& Info() {
  static InfoState s;
  return s;
}

std::shared_ptr<ClipboardProvider>& Clip() {
  static std::shared_ptr<ClipboardProvider> c = std::make_shared<MemoryClipboard>();
  return c;
}

// Indexed by the numeric value of SystemLanguage, so the order must match the enum: English is 10,
// Unknown 42, Hindi 43. A name put in the middle shifts every later one, in ToString and
// ParseSystemLanguage alike. The array size must grow with the list, since a slot without a name
// would be a null pointer.
constexpr std::array<const char*, 44> kLanguageNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",    "Hindi"};

struct LanguageCode {
  const char* code;
  SystemLanguage language;
};
// Codes must be lower case, because they are compared with lowered text. Several codes may lead to
// one language, such as "he" and "iw" for Hebrew. Chinese has no row, since its script depends on
// the parts after "zh" and SystemLanguageFromLocale settles it before this table is searched.
constexpr LanguageCode kLanguageCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
};

// Lowers A to Z only and leaves other bytes alone, so the result doesn't change with the process
// locale, as tolower's could.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The path is where Linux shows the machine's product name. Where it can't be opened, or the line
// is empty after trailing blanks are cut, the answer is "PC".
std::string DefaultDeviceModel() {
  std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
  std::string name;
  if (in && std::getline(in, name)) {
    while (!name.empty() && (name.back() == ' ' || name.back() == '\r')) name.pop_back();
    if (!name.empty()) return name;
  }
  return "PC";
}

std::string DefaultOperatingSystem() {
#if __has_include(<sys/utsname.h>)
  utsname u{};
  // Gives texts like "Linux 6.1.0 64bit". The suffix comes from this program's pointer size, so a
  // 32-bit build on a 64-bit system has none.
  if (uname(&u) == 0) return std::string(u.sysname) + " " + u.release + (sizeof(void*) == 8 ? " 64bit" : "");
#endif
  return ToString(kBuildPlatform);
}

}  // namespace

const char* ToString(RuntimePlatform p) {
  switch (p) {
    case RuntimePlatform::OSXEditor:
      return "OSXEditor";
    case RuntimePlatform::OSXPlayer:
      return "OSXPlayer";
    case RuntimePlatform::WindowsPlayer:
      return "WindowsPlayer";
    case RuntimePlatform::WindowsEditor:
      return "WindowsEditor";
    case RuntimePlatform::IPhonePlayer:
      return "IPhonePlayer";
    case RuntimePlatform::Android:
      return "Android";
    case RuntimePlatform::LinuxPlayer:
      return "LinuxPlayer";
    case RuntimePlatform::LinuxEditor:
      return "LinuxEditor";
    case RuntimePlatform::WebGLPlayer:
      return "WebGLPlayer";
    case RuntimePlatform::WSAPlayerX86:
      return "WSAPlayerX86";
    case RuntimePlatform::WSAPlayerX64:
      return "WSAPlayerX64";
    case RuntimePlatform::WSAPlayerARM:
      return "WSAPlayerARM";
    case RuntimePlatform::PS4:
      return "PS4";
    case RuntimePlatform::XboxOne:
      return "XboxOne";
    case RuntimePlatform::tvOS:
      return "tvOS";
    case RuntimePlatform::Switch:
      return "Switch";
  }
  // Reached only by a value that matches no case; callers get an empty text, never null.
  return "";
}

const char* ToString(SystemLanguage l) {
  // A negative value turns into a huge size_t here, so the single upper bound check covers both
  // ends.
  const auto i = static_cast<size_t>(l);
  return i < kLanguageNames.size() ? kLanguageNames[i] : "";
}

// The match is exact, including case. "Unknown" is a name in the table and parses to that
// language; only a text outside the table gives nullopt.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
  for (size_t i = 0; i < kLanguageNames.size(); ++i)
    if (name == kLanguageNames[i]) return static_cast<SystemLanguage>(i);
  return std::nullopt;
}

// Takes the language from the first part and looks at later parts only for Chinese. "pt_BR.UTF-8"
// is cut to "pt_BR", lowered and split into "pt" and "br", and gives Portuguese. An empty locale
// splits into one empty part and gives Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier], or the hyphenated tag form.
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::string l = Lower(locale);
  // The codeset is already gone, so "C.UTF-8" arrives here as "c" too.
  if (l == "c" || l == "posix") return SystemLanguage::English;
  std::vector<std::string> parts;
  size_t start = 0;
  // The index runs one past the last character so that the final part, which no separator follows,
  // is pushed as well.
  for (size_t i = 0; i <= l.size(); ++i)
    if (i == l.size() || l[i] == '_' || l[i] == '-') {
      parts.push_back(l.substr(start, i - start));
      start = i + 1;
    }
  if (parts.empty() || parts[0].empty()) return SystemLanguage::Unknown;
  if (parts[0] == "zh") {
    // Any later part may decide, as the script or territory can stand in different places: "zh_TW"
    // and "zh-Hant-TW" both give Traditional, while "zh" or "zh_CN" falls through to Simplified.
    for (size_t i = 1; i < parts.size(); ++i) {
      const std::string& p = parts[i];
      if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::ChineseSimplified;
  }
  for (const LanguageCode& c : kLanguageCodes)
    if (parts[0] == c.code) return c.language;
  return SystemLanguage::Unknown;
}

RuntimePlatform Application::platform() { return App().platform.value_or(kBuildPlatform); }

// The build's own platform is always one of the three desktop players, so this and
// isMobilePlatform can be true only after SetPlatformForTests.
bool Application::isEditor() {
  const RuntimePlatform p = platform();
  return p == RuntimePlatform::OSXEditor || p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::LinuxEditor;
}

bool Application::isMobilePlatform() {
  const RuntimePlatform p = platform();
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

void Application::SetPlatformForTests(RuntimePlatform p) { App().platform = p; }

SystemLanguage Application::systemLanguage() {
  if (App().language) return *App().language;
  // This is the POSIX order of precedence. The first variable that isn't empty decides alone: if
  // LC_ALL holds a language the table lacks, the result is Unknown and LANG isn't consulted.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return SystemLanguageFromLocale(v);
  }
  return SystemLanguage::Unknown;
}

void Application::set_systemLanguageOverride(std::optional<SystemLanguage> language) { App().language = language; }

NetworkReachability Application::internetReachability() { return App().reachability; }
void Application::set_internetReachability(NetworkReachability r) { App().reachability = r; }

// The reference points into the shared state, so a later set_version changes what its holder sees.
// Copy the string to keep the old value; identifier and productName work the same way.
const std::string& Application::version() { return App().version; }
void Application::set_version(std::string v) { App().version = std::move(v); }
const std::string& Application::identifier() { return App().identifier; }
void Application::set_identifier(std::string id) { App().identifier = std::move(id); }
const std::string& Application::productName() { return App().productName; }
void Application::set_productName(std::string name) { App().productName = std::move(name); }

int Application::targetFrameRate() { return App().targetFrameRate; }
void Application::set_targetFrameRate(int fps) { App().targetFrameRate = fps; }

bool Application::IsOpenableUrl(std::string_view url) {
  // Refuses spaces, control characters and DEL anywhere in the address. The cast matters where
  // char is signed: without it, UTF-8 bytes above 0x7F would be negative and be refused too.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
  const std::string lower = Lower(url.substr(0, 8));
  const auto hasHost = [&](size_t prefix) { return url.size() > prefix && url[prefix] != '/'; };
  if (lower.rfind("https://", 0) == 0) return hasHost(8);
  if (lower.rfind("http://", 0) == 0) return hasHost(7);
  if (lower.rfind("mailto:", 0) == 0) return url.size() > 7;
  return false;
}

bool Application::OpenURL(const std::string& url) {
  // Addresses may carry access tokens: the log names the scheme only.
  if (!IsOpenableUrl(url)) {
    const size_t colon = url.find(':');
    // With no colon in the first 17 characters the text is logged as "?", since it might not be a
    // scheme at all. Otherwise characters that can't occur in a scheme are masked below, so "java
    // script:x" is logged as "java?script".
    std::string scheme = colon == std::string::npos || colon > 16 ? "?" : url.substr(0, colon);
    for (char& c : scheme)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') c = '?';
    Log::Warning("OpenURL refused an address that is not http, https or mailto (scheme \"" + scheme + "\")");
    return false;
  }
  if (!App().opener) {
    Log::Warning("OpenURL has no opener installed");
    return false;
  }
  // True means the address was handed to the opener; whether anything opened isn't reported back.
  App().opener->Open(url);
  return true;
}

// A null opener uninstalls the current one, after which OpenURL warns and returns false.
void Application::SetUrlOpener(std::shared_ptr<UrlOpener> opener) { App().opener = std::move(opener); }

void Application::ResetForTests() { App() = AppState{}; }

std::string SystemInfo::deviceModel() {
  if (!Info().deviceModel) Info().deviceModel = DefaultDeviceModel();
  return *Info().deviceModel;
}
void SystemInfo::set_deviceModel(std::string model) { Info().deviceModel = std::move(model); }

std::string SystemInfo::operatingSystem() {
  if (!Info().operatingSystem) Info().operatingSystem = DefaultOperatingSystem();
  return *Info().operatingSystem;
}
void SystemInfo::set_operatingSystem(std::string os) { Info().operatingSystem = std::move(os); }

// The provider is asked on every call and its answer isn't kept. No provider, or an empty id from
// it, gives unsupportedIdentifier, so callers should compare with that and not with an empty
// string.
std::string SystemInfo::deviceUniqueIdentifier() {
  if (!Info().idProvider) return unsupportedIdentifier;
  std::string id = Info().idProvider();
  return id.empty() ? std::string(unsupportedIdentifier) : id;
}
void SystemInfo::SetDeviceUniqueIdentifierProvider(std::function<std::string()> provider) {
  Info().idProvider = std::move(provider);
}

void SystemInfo::ResetForTests() { Info() = InfoState{}; }

std::string GUIUtility::systemCopyBuffer() { return Clip()->GetText(); }
void GUIUtility::set_systemCopyBuffer(const std::string& text) { Clip()->SetText(text); }
void GUIUtility::SetClipboardProvider(std::shared_ptr<ClipboardProvider> provider) {
  // Null brings back a fresh in-memory clipboard, so Clip() never holds null and the two
  // systemCopyBuffer calls can use it unchecked.
  Clip() = provider ? std::move(provider) : std::make_shared<MemoryClipboard>();
}
void GUIUtility::ResetForTests() { Clip() = std::make_shared<MemoryClipboard>(); }

}  // namespace engine
