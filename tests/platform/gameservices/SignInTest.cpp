// The sign-in questions the cloud save forwards to the client: a sign-in
// answers on a later poll through gpsStatusChanged, once, with the log lines
// of each step, and a client that is gone answers nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/gameservices/GameServices.h"

namespace {

using platform::GameServicesScript;

// It keeps a list rather than the last value, so a second answer to one sign-in would show as a
// second entry.
struct Heard {
  std::vector<bool> states;
  void OnStatus(bool ok) { states.push_back(ok); }
};

TEST(GameServicesSignInTest, ASignInAnswersOnceThroughTheStatusEventWithTheLogOfEachStep) {
  struct Case {
    GameServicesScript script;
    bool starts;
    std::vector<bool> heard;
    std::vector<std::string> lines;
  };
  // A sign-in that starts and then fails still returns true from LogIn() and is heard as one
  // false. A signed-out client returns false and raises no event at all, so its heard list is
  // empty.
  const Case cases[] = {
      {GameServicesScript::SignedIn,
       true,
       {true},
       {"[GPGS] Authenticated - LogIn()", "GPS ============ 1", " GPS ============ 3.1",
        "Social.localUser.id => local-player", " GPS ============ 2.2", " GPS ============ 2.3"}},
      {GameServicesScript::Failing,
       true,
       {false},
       {"[GPGS] Authenticated - LogIn()", "GPS ============ 1", " GPS ============ 3.1",
        "Social.localUser.id => local-player", " GPS ============ 2.2", " GPS ============ 2.4"}},
      {GameServicesScript::SignedOut,
       false,
       {},
       {"[GPGS] Not Authenticated - LogIn()", "GPS ============ 1", "GPS ============ 2.1", "Social.localUser.id => "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.script));
    auto client = std::make_shared<platform::LocalGameServices>("", c.script);
    platform::GameServicesSignIn signIn(client);
    Heard heard;
    // The event is reached through the class, not the client, and so is shared by the cases. The
    // listener points at this round's Heard and has to be removed before that object goes out of
    // scope.
    auto listener = engine::Delegate<bool>::Bind(&heard, &Heard::OnStatus);
    platform::GameServices::gpsStatusChanged().Add(listener);
    engine::LogCapture capture;
    EXPECT_EQ(signIn.LogIn(), c.starts);
    EXPECT_TRUE(heard.states.empty()) << "answered inside the call";
    // The 60 polls, from 0 to 29.5, go on after the first answer, so a repeated one would be
    // recorded too.
    for (double now = 0; now < 30; now += 0.5) client->Poll(now);
    EXPECT_EQ(heard.states, c.heard);
    std::vector<std::string> lines;
    for (const auto& message : capture.messages()) lines.push_back(message.text);
    EXPECT_EQ(lines, c.lines);
    platform::GameServices::gpsStatusChanged().Remove(listener);
  }

  // A weak_ptr that never had an owner locks to null, just as one whose client has been destroyed.
  std::weak_ptr<platform::GameServices> gone;
  platform::GameServicesSignIn orphan(gone);
  EXPECT_FALSE(orphan.LogIn());
  EXPECT_FALSE(orphan.IsSignedIn());
  EXPECT_EQ(orphan.localUserId(), "");
}

}  // namespace
