// A new player's first screens speak the device's language when the game has
// texts for it: the device language as the platform reports it (the locale
// of LC_ALL, as a phone's system language reaches the desktop build), the
// program started as its main starts it, and the consent form and then the
// login choice read in that language. A language the game does not offer
// leaves the game in English.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/i18n/DevanagariText.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "program/ProgramInProcess.h"
#include "program/Scenes.h"
#include "state/global/Global.h"

namespace {

struct DeviceCase {
  const char* locale;        // as the system sets LC_ALL
  const char* language;      // the game's language it leads to
  const char* consentTitle;  // the consent form's title in that language
  const char* guestButton;   // the login choice's guest button
};

const DeviceCase kCases[] = {
    {"en_US.UTF-8", "English", "Your privacy", "Play as Guest"},
    {"zh_CN.UTF-8", "Chinese", "你的隐私", "以游客身份游戏"},
    {"zh_TW.UTF-8", "Chinese", "你的隐私", "以游客身份游戏"},
    {"de_DE.UTF-8", "German", "Deine Privatsphäre", "Als Gast spielen"},
    {"es_ES.UTF-8", "Spanish", "Tu privacidad", "Jugar como invitado"},
    {"fr_FR.UTF-8", "French", "Ta vie privée", "Jouer en invité"},
    {"id_ID.UTF-8", "Indonesian", "Privasimu", "Main sebagai Tamu"},
    {"it_IT.UTF-8", "Italian", "La tua privacy", "Gioca come ospite"},
    {"ja_JP.UTF-8", "Japanese", "プライバシー", "ゲストでプレイ"},
    {"ko_KR.UTF-8", "Korean", "개인정보 보호", "게스트로 플레이"},
    {"pt_BR.UTF-8", "Portuguese", "Sua privacidade", "Jogar como convidado"},
    {"ru_RU.UTF-8", "Russian", "Ваша конфиденциальность", "Играть как гость"},
    {"ar_EG.UTF-8", "Arabic", "خصوصيتك", "العب كضيف"},
    {"hi_IN.UTF-8", "Hindi", "आपकी गोपनीयता", "मेहमान के रूप में खेलें"},
    // Not offered: the game stays in English.
    {"sv_SE.UTF-8", "English", "Your privacy", "Play as Guest"},
};

void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.locale; }

// The label's words as the table holds them: Hindi labels carry the
// Devanagari display fix of every Hindi text.
std::string AsShown(const std::string& language, const char* text) {
  return language == "Hindi" ? engine::DevanagariText::Fix(text) : std::string(text);
}

std::string LabelOf(const char* objectName, const char* childName) {
  engine::GameObject* go = engine::GameObject::Find(objectName);
  if (!go) return "<no " + std::string(objectName) + ">";
  for (engine::ui::Text* label : go->GetComponentsInChildren<engine::ui::Text>(false))
    if (!childName || label->gameObject()->name() == childName) return label->text();
  return "<no label in " + std::string(objectName) + ">";
}

class DeviceLanguageWiringTest : public programtest::ProgramInProcessTest,
                                 public ::testing::WithParamInterface<DeviceCase> {
 protected:
  DeviceLanguageWiringTest() : ProgramInProcessTest("device-language", "DeviceLanguagePassword#1") {}

  void SetUp() override {
    // The device's language as the platform layer reads it, nothing set over it.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) saved_[var] = std::getenv(var) ? std::getenv(var) : "";
    ::setenv("LC_ALL", GetParam().locale, 1);
    engine::Application::set_systemLanguageOverride(std::nullopt);
    ProgramInProcessTest::SetUp();
  }
  void TearDown() override {
    ProgramInProcessTest::TearDown();
    for (const auto& [var, value] : saved_) {
      if (value.empty())
        ::unsetenv(var.c_str());
      else
        ::setenv(var.c_str(), value.c_str(), 1);
    }
  }

  std::map<std::string, std::string> saved_;
};

TEST_P(DeviceLanguageWiringTest, TheFirstScreensSpeakTheDevicesLanguageWhenTheGameOffersIt) {
  const DeviceCase& c = GetParam();
  engine::SceneManager::LoadScene(program::kFirstScene);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("ConsentPopUp"); }, 1200, 1.0f / 30.0f, false))
      << "a new player meets the consent form";
  EXPECT_EQ(LabelOf("ConsentPopUp", "Title"), AsShown(c.language, c.consentTitle));
  EXPECT_EQ(Global::oldLanguageSelected(), c.language);
  // Kept for the next start, in the data folder's own store (English is
  // what an empty key reads).
  engine::PlayerPrefs::Commit();
  EXPECT_EQ(engine::PlayerPrefs::GetString("Language", "English"), c.language);

  ASSERT_TRUE(engine::ui::UiDriver::Tap("ConsentAcceptButton"));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("GuestButton"); }, 2400, 1.0f / 30.0f))
      << "the login choice comes after the consent";
  EXPECT_EQ(LabelOf("GuestButton", nullptr), AsShown(c.language, c.guestButton));
}

INSTANTIATE_TEST_SUITE_P(Devices, DeviceLanguageWiringTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DeviceCase>& p) {
                           std::string name = p.param.locale;
                           name = name.substr(0, name.find('.'));
                           return name;
                         });

}  // namespace
