/*
 * Checks the process-wide answers the engine gives about its surroundings: platform, language,
 * network, device facts, web addresses and the clipboard. They are held as static state, so the
 * fixture resets the three classes and the log on both sides of each test. A test sets an
 * override, an environment variable or a provider, then reads the result back through the same
 * static calls. Environment variables belong to the process as well, so the language test puts
 * them back itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/system/Application.h"

namespace {

using engine::Application;
using engine::SystemLanguage;

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::ResetForTests();
    engine::Log::SetEcho(false);
    Reset();
  }
  void TearDown() override {
    Reset();
    engine::Log::ResetForTests();
  }
  static void Reset() {
    Application::ResetForTests();
    engine::SystemInfo::ResetForTests();
    engine::GUIUtility::ResetForTests();
  }
};

TEST_F(ApplicationTest, DesktopPlayerReportsItsPlayerCodeNeverAnEditor) {
  EXPECT_EQ(static_cast<int>(Application::platform()), 13);  // LinuxPlayer; 0 would open the developer panel
  EXPECT_FALSE(Application::isEditor());
  EXPECT_FALSE(Application::isMobilePlatform());

  Application::SetPlatformForTests(engine::RuntimePlatform::Android);
  EXPECT_EQ(static_cast<int>(Application::platform()), 11);
  EXPECT_TRUE(Application::isMobilePlatform());
  Application::SetPlatformForTests(engine::RuntimePlatform::OSXEditor);
  EXPECT_TRUE(Application::isEditor());
  // Dropping the override must bring back the player's own platform, or the OSXEditor value would
  // leak into later tests.
  Application::ResetForTests();
  EXPECT_EQ(Application::platform(), engine::RuntimePlatform::LinuxPlayer);
}

TEST_F(ApplicationTest, LanguageFromLocaleNames) {
  struct Case {
    const char* locale;
    SystemLanguage expected;
  };
  // For Chinese the region picks the script: CN, SG and a bare zh are Simplified, TW and HK
  // Traditional. A script tag outranks the region, so zh-Hant-CN is Traditional. The rows also
  // show that dash and underscore both separate, that encoding and @ suffixes are ignored, and
  // that ID_id matches whatever its case. C and POSIX count as English, while an unlisted language
  // such as xx gives Unknown.
  const Case cases[] = {
      {"en_US.UTF-8", SystemLanguage::English},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh", SystemLanguage::ChineseSimplified},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
      {"ar_EG.UTF-8", SystemLanguage::Arabic},
      {"hi_IN", SystemLanguage::Hindi},
      {"pt_BR", SystemLanguage::Portuguese},
      {"nb_NO.UTF-8", SystemLanguage::Norwegian},
      {"de_DE@euro", SystemLanguage::German},
      {"ID_id", SystemLanguage::Indonesian},
      {"C", SystemLanguage::English},
      {"C.UTF-8", SystemLanguage::English},
      {"POSIX", SystemLanguage::English},
      {"", SystemLanguage::Unknown},
      {"xx_YY", SystemLanguage::Unknown},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::SystemLanguageFromLocale(c.locale), c.expected) << c.locale;

  // Names as the game reads them, and back.
  EXPECT_STREQ(engine::ToString(SystemLanguage::ChineseSimplified), "ChineseSimplified");
  // The number is pinned beside the name, so reordering the enumeration fails here.
  EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseSimplified), 40);
  // Walks the values by number from 0 to Hindi, so it needs them to be contiguous and each to have
  // its own name: two values sharing a name could not both parse back to themselves.
  for (int i = 0; i <= static_cast<int>(SystemLanguage::Hindi); ++i) {
    const auto l = static_cast<SystemLanguage>(i);
    EXPECT_EQ(engine::ParseSystemLanguage(engine::ToString(l)), l) << i;
  }
  // Unlike locale names, these names are matched with their exact case.
  EXPECT_FALSE(engine::ParseSystemLanguage("english"));
}

TEST_F(ApplicationTest, SystemLanguageComesFromTheEnvironmentUnlessOverridden) {
  // The value is copied because a later setenv may invalidate the pointer getenv returned. nullopt
  // keeps an unset variable apart from one set to an empty text, so each can be restored as it
  // was.
  const auto saved = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const auto all = saved("LC_ALL"), messages = saved("LC_MESSAGES"), lang = saved("LANG");
  // LC_ALL names no language yet and LC_MESSAGES is gone, so LANG decides and gives French. Once
  // LC_ALL says Japanese it outranks LANG, which still says French.
  setenv("LC_ALL", "", 1);
  unsetenv("LC_MESSAGES");
  setenv("LANG", "fr_FR.UTF-8", 1);
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::French);
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese);
  Application::set_systemLanguageOverride(SystemLanguage::Arabic);
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Arabic);

  // The checks above are EXPECT, which do not end the test, so the variables are restored even
  // after a mismatch.
  const auto restore = [](const char* name, const std::optional<std::string>& v) {
    if (v)
      setenv(name, v->c_str(), 1);
    else
      unsetenv(name);
  };
  restore("LC_ALL", all);
  restore("LC_MESSAGES", messages);
  restore("LANG", lang);
}

TEST_F(ApplicationTest, OpenUrlHandsOnlyWebAndMailAddressesToTheOpener) {
  engine::LogCapture log;
  EXPECT_FALSE(Application::OpenURL("https://example.com/?token=secret")) << "no opener installed yet";
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no opener"));
  // The warning must leave the address out, since a query string can carry a token.
  EXPECT_FALSE(log.Contains("secret"));

  auto opener = std::make_shared<engine::RecordingUrlOpener>();
  Application::SetUrlOpener(opener);
  const char* allowed[] = {"https://example.com/page?x=1", "HTTP://example.com",
                           "mailto:support@example.com?subject=Hi%20there"};
  // Covers schemes other than http, https and mailto, a missing host or recipient, a space or line
  // break inside the address, and a leading space or dash.
  const char* refused[] = {
      "file:///etc/passwd", "javascript:alert(1)", "",           "http://", "https:///path", "http://a b",
      "https://x\n--help",  " https://x",          "-https://x", "ftp://x", "mailto:",       "intent://x#Intent;end"};
  for (const char* url : allowed) EXPECT_TRUE(Application::OpenURL(url)) << url;
  for (const char* url : refused) EXPECT_FALSE(Application::OpenURL(url)) << url;
  // One comparison shows that each allowed address arrived once, unchanged and in order, and that
  // no refused one got through.
  EXPECT_EQ(opener->opened, (std::vector<std::string>(std::begin(allowed), std::end(allowed))));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "scheme \"file\""));
  for (const auto& m : log.messages())
    EXPECT_EQ(m.text.find("etc/passwd"), std::string::npos) << "no address in the log";
}

TEST_F(ApplicationTest, DeviceFactsHaveDefaultsAndSetters) {
  using engine::NetworkReachability;
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  Application::set_internetReachability(NetworkReachability::NotReachable);
  EXPECT_EQ(static_cast<int>(Application::internetReachability()), 0);
  EXPECT_EQ(Application::targetFrameRate(), -1);

  EXPECT_FALSE(engine::SystemInfo::deviceModel().empty());
  EXPECT_FALSE(engine::SystemInfo::operatingSystem().empty());
  engine::SystemInfo::set_deviceModel("Test Board");
  EXPECT_EQ(engine::SystemInfo::deviceModel(), "Test Board");

  // The identifier is a fixed text until a provider is installed; from then on the provider's
  // answer is returned.
  EXPECT_EQ(engine::SystemInfo::deviceUniqueIdentifier(), "n/a");
  engine::SystemInfo::SetDeviceUniqueIdentifierProvider([] { return std::string("3f2a9c"); });
  EXPECT_EQ(engine::SystemInfo::deviceUniqueIdentifier(), "3f2a9c");

  Application::ResetForTests();
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(ApplicationTest, ClipboardGoesThroughTheInstalledProvider) {
  // Without a provider the buffer still keeps what was set, so copying works inside the program.
  // Once one is installed, writes go to it.
  engine::GUIUtility::set_systemCopyBuffer("PlayFabID: 42");
  EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "PlayFabID: 42");
  auto board = std::make_shared<engine::MemoryClipboard>();
  engine::GUIUtility::SetClipboardProvider(board);
  engine::GUIUtility::set_systemCopyBuffer("copied");
  EXPECT_EQ(board->text, "copied");
  engine::GUIUtility::SetClipboardProvider(nullptr);
  EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "");
}

}  // namespace
