// The self-hiding element: hidden whenever shown and on the no-ads and
// purchase signals, with the remove-ads caption while interstitials may show.

#include <gtest/gtest.h>

#include <memory>

#include "app/connectivity/ConnectivityLinks.h"
#include "app/connectivity/DisableThisObject.h"
#include "app/localisation/Localization.h"
#include "contracts/Ads.h"
#include "contracts/Offers.h"
#include "contracts/Store.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// Both answers start as yes, so the caption is written unless a test switches one of them off.
class FakeInterstitials : public contracts::Ads {
 public:
  bool feature = true;
  bool mayShow = true;
  bool IsCustomizedInterstitialEnabled() override { return feature; }
  bool ShallDisplayInterstitial() override { return mayShow; }
};

class DisableThisObjectTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::ResetForTests();
    Localization::ResetForTests();
    Hub::ResetForTests();
    // Loaded after `Localization::ResetForTests`, which would discard it. Only the English, German
    // and Arabic columns of the row are filled.
    Localization::LoadCsv(
        "KEY,English,Chinese,German,Spanish,French,Indonesian,Italian,Japanese,Korean,Portuguese,Russian,Arabic,Hindi\n"
        "removeInterstitialAds,Remove ads,,Werbung entfernen,,,,,,,,,إزالة الإعلانات,\n");
    interstitials = std::make_shared<FakeInterstitials>();
    engine().SetService<contracts::Ads>(interstitials);
  }
  // The engine ends before the hub is reset, so elements that go with it still find the hub they
  // subscribed to.
  void TearDown() override {
    EngineTest::TearDown();
    Hub::ResetForTests();
    Localization::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
  }

  // The element with a caption child; the component starts disabled when asked,
  // so the object can be seen before the component acts.
  DisableThisObject* MakeElement(bool withCaption = true, bool enabled = true) {
    // The caption and the enabled state are set after `AddComponent`, yet the component must not
    // act before they are in place. The scope holds its start-up back until this function returns.
    engine::ConstructionScope scope;
    auto* go = engine::GameObject::Create("NoAdsBadge");
    auto* element = go->AddComponent<DisableThisObject>();
    element->set_enabled(enabled);
    if (withCaption) {
      auto* label = engine::GameObject::Create("Caption");
      label->transform()->SetParent(go->transform());
      caption = label->AddComponent<engine::ui::Text>();
      // Any text the table does not contain will do: if it is still there afterwards, the
      // component wrote nothing.
      caption->set_text("placeholder");
      element->interstitalAdCustomText = caption;
    }
    return element;
  }

  std::shared_ptr<FakeInterstitials> interstitials;
  engine::ui::Text* caption = nullptr;
};

TEST_F(DisableThisObjectTest, TheElementNeverStaysVisible) {
  auto* element = MakeElement();
  EXPECT_FALSE(element->gameObject()->activeSelf()) << "hidden as soon as it is created";
  // The object is hidden again before `SetActive` returns, so no frame is needed between this line
  // and the check.
  element->gameObject()->SetActive(true);
  EXPECT_FALSE(element->gameObject()->activeSelf());
  Step();
  EXPECT_FALSE(element->gameObject()->activeSelf());
}

TEST_F(DisableThisObjectTest, NoAdsAndPurchaseSignalsHideTheElement) {
  // Built disabled, because an enabled component would hide the object at once and the signals
  // could not be seen to do it. It hears them even while disabled.
  auto* element = MakeElement(false, false);
  auto* go = element->gameObject();
  ASSERT_TRUE(go->activeSelf());
  Hub::Me().Fire(contracts::SetHUDIconState{});
  EXPECT_FALSE(go->activeSelf());

  // Shown again so that the second signal has something to hide; the disabled component does not
  // interfere.
  go->SetActive(true);
  Hub::Me().Fire(contracts::IapSuccessfulSignal{"com.corvane.noads"});
  EXPECT_FALSE(go->activeSelf());

  // Gone with its object: no handler is left behind.
  engine::Destroy(go);
  // Destruction takes effect with the step, so the subscribers are counted only after it.
  Step();
  EXPECT_EQ(Hub::Me().SubscriberCount<contracts::SetHUDIconState>(), 0u);
  EXPECT_EQ(Hub::Me().SubscriberCount<contracts::IapSuccessfulSignal>(), 0u);
  EXPECT_NO_THROW(Hub::Me().Fire(contracts::SetHUDIconState{}));
}

TEST_F(DisableThisObjectTest, CaptionOffersToRemoveInterstitialsOnlyWhileTheyMayShow) {
  struct Case {
    bool installed, feature, mayShow;
    const char* expected;
  } cases[] = {
      {true, true, true, "Remove ads"},
      {true, false, true, "placeholder"},
      {true, true, false, "placeholder"},
      {false, true, true, "placeholder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.installed << c.feature << c.mayShow);
    interstitials->feature = c.feature;
    interstitials->mayShow = c.mayShow;
    // The service is not put back inside the loop, so a row with `installed` false has to come
    // last, as it does.
    if (!c.installed) engine().RemoveService<contracts::Ads>();
    MakeElement();
    EXPECT_EQ(caption->text(), c.expected);
  }

  // The decision is the one installed when the element is shown, also when it
  // came after the element.
  engine().SetService<contracts::Ads>(interstitials);
  // The first service now says no and the later one says yes. The caption can change only if the
  // component asks the service present when it is enabled, not the one present at its creation.
  interstitials->feature = false;
  auto* element = MakeElement(true, false);
  auto later = std::make_shared<FakeInterstitials>();
  engine().SetService<contracts::Ads>(later);
  element->set_enabled(true);
  EXPECT_EQ(caption->text(), "Remove ads");

  // Without a caption nothing is written and nothing fails.
  interstitials->feature = true;
  EXPECT_NO_THROW(MakeElement(false));
}

TEST_F(DisableThisObjectTest, ArabicCaptionIsShaped) {
  // Chosen before the element exists, because the caption is written as the element is shown.
  Localization::set_language("Arabic");
  MakeElement();
  EXPECT_EQ(caption->text(), Localization::ArabicFix("إزالة الإعلانات", false));
  // Guards the line above: if shaping returned its input unchanged, that comparison would pass
  // without proving anything.
  EXPECT_NE(caption->text(), "إزالة الإعلانات");
}

}  // namespace
