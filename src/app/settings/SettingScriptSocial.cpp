// The settings screen's social buttons and the contact-support mail.

#include <string>
#include <utility>
#include <vector>

#include "app/localisation/ScriptLocalize.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/settings/SettingScript.h"
#include "app/settings/SettingScriptDetail.h"
#include "app/wipe/MailTo.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "contracts/Social.h"
#include "core/app/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "engine/system/Application.h"
#include "engine/text/DateTime.h"
#include "engine/text/Number.h"
#include "state/global/Global.h"

using namespace settings_detail;

namespace {

struct Placeholder {
  std::string_view name;
  std::string value;
};

// Every placeholder of the text replaced by its value in one pass: a value
// that happens to hold a placeholder's name (a device model, a user id) is
// put in as it is. Where names overlap, the longest wins.
std::string Fill(std::string_view text, const std::vector<Placeholder>& placeholders) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const Placeholder* match = nullptr;
    for (const Placeholder& p : placeholders) {
      if (text.compare(i, p.name.size(), p.name) == 0 && (!match || p.name.size() > match->name.size())) match = &p;
    }
    if (match) {
      out += match->value;
      i += match->name.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

// The analytics tracker id: its four parts as decimal numbers, one after another.
std::string TrackerId() {
  contracts::Get<contracts::Analytics>().CalculateTrackerID();
  return engine::ToString(Global::udidForAmazonaPart1) + engine::ToString(Global::udidForAmazonaPart2) +
         engine::ToString(Global::udidForAmazonaPart3) + engine::ToString(Global::udidForAmazonaPart4);
}

}  // namespace

void SettingScript::SocialButtonClick(int index) {
  PlayTap();
  StartCoroutine(SocialButtonAfterDelay(index));
}

engine::Routine SettingScript::SocialButtonAfterDelay(int index) {
  co_yield engine::WaitForSecondsRealtime(kSocialButtonDelaySeconds);
  Global::invokedFromState = "SettingsScreen";
  switch (index) {
    case 0: {
      contracts::CloudSave& games = contracts::Get<contracts::CloudSave>();
      if (games.IsSignedIn()) {
        SetShown(gPlayWarningPopup, true);
      } else if (MenuSystem::CheckInternetConnection()) {
        games.LogIn();
        engine::Log::Info("GPLogin 4");
        Global::set_googleAutoLogin(true);
      } else if (MainMenuState* menu = MainMenuState::instance()) {
        menu->ShowNoInternetPopup();
      }
      break;
    }
    case 1: {
      contracts::Social& facebook = contracts::Get<contracts::Social>();
      if (facebook.IsLoggedIn()) {
        facebook.Logout();
        break;
      }
      facebook.set_fetchDataCalledFromFBLogout(false);
      engine::Log::Warning("OnEnter -> FACEBOOK--");
      facebook.CallFBLogin(0);
      CorrectFacebookIcon();
      // The log-in page takes over the screen; offline the menu keeps its music.
      if (SoundManager* sound = SoundManager::instance()) {
        if (MenuSystem::CheckInternetConnection()) {
          sound->StopBGSound();
        } else {
          sound->PlayBGSound(SoundState::BG_MUSIC_MAIN);
        }
      }
      break;
    }
    case 2:
      SendSupportMail();
      break;
    default:
      break;
  }
  CorrectFacebookIcon();
}

std::string SettingScript::SupportMailBody(MailIds ids) {
  std::optional<std::string> text = engine::Resources::LoadText(MailText);
  if (!text) {
    engine::Log::Warning("The support mail's text \"MailText\" is missing; the mail goes without a body");
    return {};
  }
  const engine::DateTime now = engine::DateTime::Now();
  std::string gameVersion;
  if (std::optional<BuildInfo> build = BuildInfo::Load())
    gameVersion = build->appVersion + "(" + std::to_string(build->versionCode) + ")";
  contracts::Social& facebook = contracts::Get<contracts::Social>();
  contracts::CloudSave& accounts = contracts::Get<contracts::CloudSave>();

  const bool allIds = ids == MailIds::All;
  std::vector<Placeholder> placeholders = {
      {"ReplaceTime", now.ToString()},
      {"ReplaceGameVersion", gameVersion},
      {"ReplacePlatform", engine::SystemInfo::operatingSystem()},
      {"ReplaceDevice", engine::SystemInfo::deviceModel()},
      {"ReplaceUIID", allIds ? TrackerId() : std::string()},
      {"ReplaceFBID", allIds ? facebook.userId() : std::string()},
      {"ReplaceGoogleID", allIds ? accounts.localUserId() : std::string()},
      {"ReplaceFCMRegisterationID", allIds ? contracts::Get<contracts::Analytics>().pushMessageToken() : std::string()},
      {"ReplaceUserID", accounts.PlayfabID()},
  };
  // The best contact times count from the session records saved just now.
  std::string weekDay;
  std::string weekend;
  contracts::Session& session = contracts::Get<contracts::Session>();
  session.SaveSessionData();
  if (const auto times = session.ContactTimes()) {
    weekDay = now.AddSeconds(times->weekDayTime).ToString();
    weekend = now.AddSeconds(times->weekendTime).ToString();
  }
  placeholders.push_back({"ReplaceOptimalTime", std::move(weekDay)});
  placeholders.push_back({"ReplaceOptimalWTime", std::move(weekend)});
  return Fill(*text, placeholders);
}

void SettingScript::SendSupportMail() {
  // Support finds the player by the back end's id alone: no tracker, push
  // or other service's id leaves the device in a mail.
  const std::string body = SupportMailBody(MailIds::PlayerIdOnly);
  if (sendMailTo.empty()) {
    engine::Log::Warning("No support address is set; the support mail is not opened");
    return;
  }
  engine::Application::OpenURL(MailTo::Build(sendMailTo, mailSubject, body));
}
