// The bot's answer to the placeholder ad screen: watched, its close waits
// for the countdown to reach nothing; skipped, it is closed at once; a close
// that did not take is tapped again a second later, and each screen that
// goes counts once.

#include <gtest/gtest.h>

#include <string>

#include "autoplay/AdBreaks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using autoplay::AdAnswer;
using autoplay::AdSheetAnswerer;
using engine::GameObject;

class AdBreaksTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sheet_ = GameObject::Create("AdSheet");
    timer_ = GameObject::Create("AdSheetTimer", sheet_->transform())->AddComponent<engine::ui::Text>();
    close_ = GameObject::Create("AdSheetClose", sheet_->transform());
    Countdown("5");
    shownSheet = sheet_;
    autoplay::SetAdSheetSourceForTests([] { return shownSheet; });
  }
  void TearDown() override {
    autoplay::SetAdSheetSourceForTests(nullptr);
    shownSheet = nullptr;
    EngineTest::TearDown();
  }
  // The sheet the ad module would hand out while this fixture's ad is up.
  static inline GameObject* shownSheet = nullptr;
  void Countdown(const std::string& text) { timer_->set_text(text); }

  GameObject* sheet_ = nullptr;
  engine::ui::Text* timer_ = nullptr;
  GameObject* close_ = nullptr;
};

TEST_F(AdBreaksTest, CountdownIsOverOnlyWhenItShowsNothingLeft) {
  struct Case {
    const char* text;
    bool over;
  };
  for (const Case& c : {Case{"5", false}, Case{"0:03", false}, Case{"Reward in 1 s", false}, Case{"10", false},
                        Case{"0", true}, Case{"00:00", true}, Case{"", true}}) {
    Countdown(c.text);
    EXPECT_EQ(autoplay::AdCountdownOver(), c.over) << "'" << c.text << "'";
  }
  Countdown("5");
  timer_->gameObject()->SetActive(false);
  EXPECT_TRUE(autoplay::AdCountdownOver()) << "a hidden timer counts nothing down";
}

TEST_F(AdBreaksTest, WatchedAdIsClosedOnceItsCountdownEnds) {
  AdSheetAnswerer watch(AdAnswer::Watch);
  EXPECT_EQ(watch.CloseToTap(0.0f), nullptr);
  Countdown("1");
  EXPECT_EQ(watch.CloseToTap(4.0f), nullptr);
  Countdown("0");
  EXPECT_EQ(watch.CloseToTap(5.0f), close_);
  // The close did not take: not again at once, again after a second.
  EXPECT_EQ(watch.CloseToTap(5.5f), nullptr);
  EXPECT_EQ(watch.CloseToTap(6.1f), close_);
  EXPECT_EQ(watch.closed(), 0);
  sheet_->SetActive(false);
  EXPECT_EQ(watch.CloseToTap(6.2f), nullptr);
  EXPECT_EQ(watch.CloseToTap(6.3f), nullptr);
  EXPECT_EQ(watch.closed(), 1) << "a screen that went counts once";
}

TEST_F(AdBreaksTest, SkippedAdIsClosedAtOnce) {
  AdSheetAnswerer skip(AdAnswer::Skip);
  EXPECT_EQ(skip.CloseToTap(0.0f), close_);
  sheet_->SetActive(false);
  EXPECT_FALSE(autoplay::AdSheetUp());
  EXPECT_EQ(skip.CloseToTap(0.1f), nullptr);
  // The next ad screen is a new one: closed at once again.
  sheet_->SetActive(true);
  EXPECT_EQ(skip.CloseToTap(0.2f), close_);
  EXPECT_EQ(skip.closed(), 1);
}

}  // namespace
