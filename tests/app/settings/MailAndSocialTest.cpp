// The settings screen's social buttons and its contact-support mail.

#include "SettingsTestSupport.h"
#include "engine/core/Log.h"

namespace settings_test {
namespace {

// The parts of a mail link: "mailto:" address "?subject=" subject "&body=" body.
struct MailParts {
  // All three stay empty when Split refuses a link, so a malformed link fails the address check.
  std::string address, subject, body;
};

// Cuts a link at its two marks; 7, 9 and 6 are the lengths of "mailto:", "?subject=" and "&body=".
// In "mailto:a@b?subject=Hi&body=Yo" the marks are at 10 and 21, which gives "a@b", two characters
// from 19 ("Hi") and the rest from 27 ("Yo"). The subject has to come before the body, and the
// parts are returned still encoded.
MailParts Split(const std::string& url) {
  const size_t subject = url.find("?subject=");
  const size_t body = url.find("&body=");
  if (url.rfind("mailto:", 0) != 0 || subject == std::string::npos || body == std::string::npos) return {};
  return {url.substr(7, subject - 7), url.substr(subject + 9, body - subject - 9), url.substr(body + 6)};
}

TEST_F(SettingsTest, TheSupportMailCarriesItsTextsInsideTheSubjectAndTheBody) {
  facebook->id = "fb-1";
  // The texts hold an ampersand, line breaks and the name of a placeholder, so copying them raw
  // into the link would upset the counts and comparisons below.
  screen->mailSubject = "Help & more\r\nCc: someone@example.com";
  engine::SystemInfo::set_deviceModel("Pixel ReplaceUserID\r\nBcc: evil@example.com");
  engine::SystemInfo::set_operatingSystem("Android 14");
  Open();
  screen->SocialButtonClick(2);
  // The two steps fall on either side of the half second: 0.3 is too early, 0.6 is past it.
  StepSeconds(0.3f);
  EXPECT_TRUE(opener->opened.empty()) << "the button acts after half a second";
  StepSeconds(0.3f);
  ASSERT_EQ(opener->opened.size(), 1u);
  const std::string& url = opener->opened[0];

  // One subject, one body, no line breaks: nothing in a text starts a header or a parameter.
  EXPECT_EQ(url.find_first_of("\r\n "), std::string::npos) << url;
  // Counted before decoding, because the decoded subject has an ampersand of its own.
  EXPECT_EQ(std::count(url.begin(), url.end(), '?'), 1);
  EXPECT_EQ(std::count(url.begin(), url.end(), '&'), 1);
  const MailParts parts = Split(url);
  EXPECT_EQ(parts.address, "support@example.com");
  EXPECT_EQ(Decode(parts.subject), screen->mailSubject);
  const std::string body = Decode(parts.body);

  EXPECT_NE(body.find("Game version: 1.0.0(1)\n"), std::string::npos) << body;
  EXPECT_NE(body.find("Platform: Android 14\n"), std::string::npos);
  // Filling in the placeholders one after another over the growing text would turn this device
  // name into "Pixel PF-9".
  EXPECT_NE(body.find("Device: Pixel ReplaceUserID\r\nBcc: evil@example.com\n"), std::string::npos)
      << "a value is never read as a placeholder";
  // The player is named by the back end's id alone.
  EXPECT_NE(body.find("User ID: PF-9\n"), std::string::npos);
  for (const char* id : {"12345678", "g-7", "fcm-1", "fb-1"}) EXPECT_EQ(body.find(id), std::string::npos) << id;
  EXPECT_NE(body.find("Best contact time (weekday): \n"), std::string::npos) << "no session handler: empty";
  EXPECT_EQ(body.find("ReplaceTime"), std::string::npos);
  EXPECT_EQ(Global::invokedFromState, "SettingsScreen");
}

// The mail is asked for directly here, not through the delayed button, so the result can be
// checked without stepping.
TEST_F(SettingsTest, WithoutASupportAddressNoMailIsOpened) {
  engine::LogCapture log;
  screen->sendMailTo.clear();
  screen->SendSupportMail();
  EXPECT_TRUE(opener->opened.empty());
  EXPECT_TRUE(log.Contains("No support address"));
}

TEST_F(SettingsTest, ScreensTakeTheProductsAddressesWhenCreated) {
  // The static addresses must be set before AddComponent, since a new screen takes its own from
  // them as it is created. The fixture's screen already exists, hence the second one.
  SettingScript::supportMailAddress = "help@example.com";
  SettingScript::privacyMailAddress = "gdpr@example.com";
  auto* other = GameObject::Create("OtherHost")->AddComponent<SettingScript>();
  EXPECT_EQ(other->sendMailTo, "help@example.com");
  EXPECT_EQ(other->sendMailForGDPR, "gdpr@example.com");
  EXPECT_FALSE(other->enabled());
}

TEST_F(SettingsTest, TheGooglePlayButtonWarnsSignsInOrReportsNoInternet) {
  struct Row {
    const char* name;
    bool signedIn;
    bool online;
    bool warning;
    bool loggedIn;
    bool noInternet;
  };
  for (const Row& row :
       {Row{"signed in", true, true, true, false, false}, Row{"signed out, online", false, true, false, true, false},
        Row{"signed out, offline", false, false, false, false, true}}) {
    SCOPED_TRACE(row.name);
    // One fixture serves all three rows, so whatever a row leaves behind is cleared before the
    // next.
    journal.clear();
    screen->gPlayWarningPopup->SetActive(false);
    menu->notificationPopUp->SetActive(false);
    Global::set_googleAutoLogin(false);
    googlePlay->signedIn = row.signedIn;
    SetOnline(row.online);
    Open();
    screen->SocialButtonClick(0);
    StepSeconds(0.6f);
    EXPECT_EQ(screen->gPlayWarningPopup->activeSelf(), row.warning);
    EXPECT_EQ(Journaled("gp login"), row.loggedIn);
    EXPECT_EQ(Global::googleAutoLogin(), row.loggedIn);
    EXPECT_EQ(menu->notificationPopUp->activeSelf(), row.noInternet);
    screen->set_enabled(false);
  }
}

TEST_F(SettingsTest, TheFacebookButtonLogsOutOrStartsTheLogIn) {
  SoundManager* sound = SoundManager::instance();
  const std::string menuMusic(SoundClipName(SoundStateInfoOf(SoundState::BG_MUSIC_MAIN).slot));
  struct Row {
    const char* name;
    bool loggedIn;
    bool online;
  };
  for (const Row& row : {Row{"logged in", true, true}, Row{"logged out, online", false, true},
                         Row{"logged out, offline", false, false}}) {
    SCOPED_TRACE(row.name);
    journal.clear();
    facebook->loggedIn = row.loggedIn;
    SetOnline(row.online);
    // The online log-in of the second row stops the music, so each row starts it again; the
    // offline row needs it playing.
    sound->PlayBGSound(SoundState::BG_MUSIC_MAIN);
    ClearSounds();
    Open();
    screen->SocialButtonClick(1);
    StepSeconds(0.6f);
    EXPECT_EQ(Journaled("fb logout"), row.loggedIn);
    // The log-in is started offline too, unlike the Google Play button, which then only shows the
    // notification.
    EXPECT_EQ(Journaled("fb login 0"), !row.loggedIn);
    EXPECT_EQ(Journaled("fetchDataCalledFromFBLogout false"), !row.loggedIn);
    if (!row.loggedIn) {
      // The log-in page takes over: the music stops; offline the menu music plays on.
      EXPECT_EQ(sound->bgMusicSource->isPlaying(), !row.online);
    }
    // Open enables the component, so it has to be disabled for the next row to open it afresh.
    screen->set_enabled(false);
  }
}

}  // namespace
}  // namespace settings_test
