// The no-internet popup: its localised message, the Arabic line spacing and
// the close callback, which is forgotten whenever the popup is hidden.

#include <gtest/gtest.h>

#include "app/connectivity/NoInternetPopUp.h"
#include "app/localisation/Localization.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

// Language and preferences are static state, so both are reset around each test; the Arabic chosen
// in one test would otherwise change the text expected in another.
class NoInternetPopUpTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::ResetForTests();
    Localization::ResetForTests();
  }
  void TearDown() override {
    Localization::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }

  // Built hidden, as the festival screens create it.
  NoInternetPopUp* MakePopup() {
    // The object is switched off while the scope is still open, so its components do not wake here
    // but on the first showing, when the message label is already wired.
    engine::ConstructionScope scope;
    auto* go = engine::GameObject::Create("NoInternetPopup");
    go->AddComponent<engine::ui::Canvas>();
    auto* popup = go->AddComponent<NoInternetPopUp>();
    auto* label = engine::GameObject::Create("Message");
    label->transform()->SetParent(go->transform());
    popup->message = label->AddComponent<engine::ui::Text>();
    go->SetActive(false);
    return popup;
  }
};

TEST_F(NoInternetPopUpTest, ShowingWritesTheLocalisedMessage) {
  auto* popup = MakePopup();
  popup->gameObject()->SetActive(true);
  EXPECT_EQ(popup->message->text(), "No internet connection");
  EXPECT_FLOAT_EQ(popup->message->lineSpacing(), 0.9f);

  // The message is written on showing, so the popup is hidden and shown again around the language
  // change to pick up the new text.
  popup->gameObject()->SetActive(false);
  Localization::set_language("Arabic");
  popup->gameObject()->SetActive(true);
  const std::string arabic = Localization::Get("noInternetConnection");
  EXPECT_EQ(popup->message->text(), Localization::ArabicFix(arabic, false));
  // This guards the check above it: if ArabicFix returned its input unchanged, a popup that
  // skipped the fix would pass as well.
  EXPECT_NE(popup->message->text(), arabic);
  // Arabic gets its own spacing, -1.0 in place of the 0.9 seen for English, so a change to either
  // value has to be made per language.
  EXPECT_FLOAT_EQ(popup->message->lineSpacing(), -1.0f);

  // Without a message label the popup still opens.
  popup->message = nullptr;
  popup->gameObject()->SetActive(false);
  EXPECT_NO_THROW(popup->gameObject()->SetActive(true));
}

TEST_F(NoInternetPopUpTest, CloseRunsTheCallbackOnceAndHidesThePopup) {
  auto* popup = MakePopup();
  int closed = 0;
  popup->gameObject()->SetActive(true);
  // Init has to follow the showing and not precede a hide, since hiding drops the callback.
  popup->Init([&] { ++closed; });
  popup->ClosePopUp();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(popup->gameObject()->activeSelf());

  // Hiding forgot the callback: the next close only hides.
  popup->gameObject()->SetActive(true);
  popup->ClosePopUp();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(NoInternetPopUpTest, CloseWithoutCallbackOnlyHides) {
  auto* popup = MakePopup();
  popup->gameObject()->SetActive(true);
  EXPECT_NO_THROW(popup->ClosePopUp());
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(NoInternetPopUpTest, ItsCanvasDrawsWithTheMainCamera) {
  // The camera must exist and carry its tag before the popup is first shown, as that is when the
  // canvas is given its world camera.
  auto* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->set_tag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  auto* popup = MakePopup();
  popup->gameObject()->SetActive(true);  // wakes on its first showing
  EXPECT_EQ(popup->GetComponent<engine::ui::Canvas>()->worldCamera(), camera);
}

TEST(LocalizationTable, ConnectivityTextsExistInEveryLanguage) {
  // This test has no fixture, so it does the resets itself at both ends.
  engine::PlayerPrefs::ResetForTests();
  Localization::ResetForTests();
  for (const char* key : {"noInternetConnection", "removeInterstitialAds"}) {
    ASSERT_TRUE(Localization::Exists(key)) << key;
    // The comma expression switches to English before the lookup, which makes the reference text
    // independent of the language the previous key's loop ended on.
    const std::string english = (Localization::set_language("English"), Localization::Get(key));
    for (const std::string& language : Localization::knownLanguages()) {
      SCOPED_TRACE(std::string(key) + " " + language);
      Localization::set_language(language);
      const std::string text = Localization::Get(key);
      EXPECT_FALSE(text.empty());
      // English is left out of the comparison because it would be compared with itself. For the
      // others, equality would mean that the English text was copied or used as a fallback.
      if (language != "English") {
        EXPECT_NE(text, english) << "a translation of its own";
      }
    }
  }
  Localization::ResetForTests();
  engine::PlayerPrefs::ResetForTests();
}

}  // namespace
