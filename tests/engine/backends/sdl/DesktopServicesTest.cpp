/*
 * Checks which addresses XdgUrlOpener agrees to open and what it hands to its launcher. Most tests
 * replace the launcher with a lambda that returns a fixed result, so no program runs and the
 * argument list can be compared. The last test calls the real SpawnDetached with harmless
 * commands.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/DesktopServices.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"

namespace {

using engine::XdgUrlOpener;

class UrlOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  void TearDown() override {
    // One test installs an opener whose lambda holds a pointer to this fixture, so it must not
    // stay in Application after the fixture is gone.
    engine::Application::ResetForTests();
    engine::Log::ResetForTests();
  }

  XdgUrlOpener Recording() {
    // The lambda captures this, so the opener must not outlive the fixture.
    return XdgUrlOpener([this](const std::vector<std::string>& argv) {
      launched.push_back(argv);
      return true;
    });
  }
  std::vector<std::vector<std::string>> launched;
};

TEST_F(UrlOpenerTest, OnlyWebAndMailLinksReachTheOpenerAsOneArgument) {
  struct Case {
    std::string url;
    bool opens;
  };
  // The accepted rows show that the scheme is matched without regard to case. The refused ones
  // cover other schemes, a leading dash, a space or newline inside, a missing host and an empty
  // address.
  for (const Case& c : std::vector<Case>{
           {"https://example.com/shop?item=3&ref=a;b", true},
           {"http://example.org", true},
           {"HTTPS://EXAMPLE.COM/", true},
           {"mailto:chef@example.com?subject=Hi", true},
           {"file:///etc/passwd", false},
           {"javascript:alert(1)", false},
           {"-https://example.com", false},
           {"--help", false},
           {"https://exa mple.com", false},
           {"https://example.com\n--new-window", false},
           {"https:///etc/passwd", false},
           {"ftp://example.com", false},
           {"", false},
       }) {
    SCOPED_TRACE(c.url);
    // All rows share this list, so it is emptied for the size check to count one row's launches.
    launched.clear();
    engine::LogCapture log;
    XdgUrlOpener opener = Recording();
    EXPECT_EQ(opener.TryOpen(c.url), c.opens);
    if (c.opens) {
      ASSERT_EQ(launched.size(), 1u);
      // The address stays a single element even with & and ; in it.
      EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", c.url}));
    } else {
      EXPECT_TRUE(launched.empty());
      EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Refused"));
      // The refused address may carry a token: the log does not repeat it.
      if (!c.url.empty()) {
        EXPECT_FALSE(log.Contains(c.url));
      }
    }
  }
}

TEST_F(UrlOpenerTest, InstalledOpenerServesApplicationOpenUrl) {
  auto opener = std::make_shared<XdgUrlOpener>([this](const std::vector<std::string>& argv) {
    launched.push_back(argv);
    return true;
  });
  engine::Application::SetUrlOpener(opener);
  EXPECT_TRUE(engine::Application::OpenURL("mailto:help@example.com"));
  EXPECT_FALSE(engine::Application::OpenURL("file:///tmp/x"));
  // Two calls but one entry: the file address never got to the launcher.
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0][1], "mailto:help@example.com");
}

TEST_F(UrlOpenerTest, AnOpenerThatCannotStartIsReported) {
  engine::LogCapture log;
  XdgUrlOpener opener([](const std::vector<std::string>&) { return false; });
  EXPECT_FALSE(opener.TryOpen("https://example.com"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "xdg-open"));
}

// The real spawn with harmless programs instead of the opener: a program that
// starts is success whatever it later does; one that cannot be executed is not.
TEST_F(UrlOpenerTest, SpawnReportsWhetherTheProgramStarted) {
  EXPECT_TRUE(XdgUrlOpener::SpawnDetached({"true"}));
  // "false" exits with a failure status, yet it did start, which is all the result tells.
  EXPECT_TRUE(XdgUrlOpener::SpawnDetached({"false", "https://example.com"}));
  EXPECT_FALSE(XdgUrlOpener::SpawnDetached({"/nonexistent/tarvello-opener", "https://example.com"}));
  // An empty list names no program to run.
  EXPECT_FALSE(XdgUrlOpener::SpawnDetached({}));
}

}  // namespace
