#pragma once
// Pictures of an event's screens as a player meets them, at the three window
// sizes and languages the event tests look at, kept as
// <event>-<view>_<size>_<language>.png in $TARVELLO_SCREENSHOT_DIR when set
// (else beside the test's profile). Each picture is checked to be the
// window's size.
//
//   class RaceViewsShot : public programtest::EventViewsShot<RaceWiringTest> {
//    protected:
//     RaceViewsShot() : EventViewsShot("race") {}
//   };
//   INSTANTIATE_TEST_SUITE_P(Screens, RaceViewsShot, programtest::kEventShotSizes, programtest::EventShotName);

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "app/localisation/Localization.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiModule.h"
#include "state/global/Global.h"

namespace programtest {

struct EventShot {
  int width;
  int height;
  const char* size;
  const char* language;
};

inline std::string EventShotName(const ::testing::TestParamInfo<EventShot>& p) {
  return std::string(p.param.size) + "_" + p.param.language;
}

inline const auto kEventShotSizes =
    ::testing::Values(EventShot{1280, 720, "1280x720", "English"}, EventShot{600, 800, "600x800", "English"},
                      EventShot{1280, 720, "1280x720", "Arabic"});

template <class Base>
class EventViewsShot : public Base, public ::testing::WithParamInterface<EventShot> {
 protected:
  explicit EventViewsShot(std::string event) : event_(std::move(event)) {}
  void SetUp() override {
    Base::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    folder_ = keep && *keep ? keep : this->data_.path() + "/shots";
    std::filesystem::create_directories(folder_);
    Global::set_oldLanguageSelected(GetParam().language);
    Localization::set_language(GetParam().language);
  }
  void TearDown() override {
    Base::TearDown();
    Localization::set_language("English");
  }
  // The picture of the screen as it is now.
  void Shoot(const std::string& view) {
    for (int i = 0; i < 3; ++i) this->engine_.Step(1.0f / 60.0f);
    engine::ui::UiModule::UpdateLayout();
    const std::string path =
        folder_ + "/" + event_ + "-" + view + "_" + GetParam().size + "_" + GetParam().language + ".png";
    ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
    engine::Image shot;
    ASSERT_TRUE(engine::Image::LoadPng(path, shot)) << path;
    EXPECT_EQ(shot.width(), GetParam().width);
    EXPECT_EQ(shot.height(), GetParam().height);
  }

 private:
  std::string event_;
  std::string folder_;
};

}  // namespace programtest
