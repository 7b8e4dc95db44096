// Headless screenshots of the announcement popup built from the shipped
// bundle and record, at a landscape and a portrait screen: the street view
// and the generic view. Every button and the close cross lie
// on the screen and inside the panel. The PNG files go to the test's folder,
// or to $TARVELLO_SCREENSHOT_DIR, where they are kept for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "AnnouncementsTestSupport.h"
#include "app/localisation/Localization.h"
#include "engine/json/JsonNode.h"
#include "engine/render/Image.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/FileSystem.h"
#include "engine/system/Application.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "support/ViewTestSupport.h"
#if defined(TARVELLO_HAVE_SDL_FONTS)
#include "engine/backends/sdl/SdlFontRasterizer.h"
#endif

namespace announcements_test {
namespace {

struct Shot {
  int width;
  int height;
  const char* name;
};

// The shipped record of "AnnouncementPopup", its announcements moved inside
// the test's window.
std::optional<an::AnnouncementFirebaseData> ShippedRecord() {
  const std::optional<std::string> text =
      engine::File::TryReadAllText(engine::Paths::assetsPath() + "/content/RemoteConfig/RemoteConfigValues.json");
  engine::JsonNode file, envelope;
  if (!text || !engine::JsonNode::ParseStrict(*text, file) || !file.Find("AnnouncementPopup")) return std::nullopt;
  if (!engine::JsonNode::ParseStrict(file.Find("AnnouncementPopup")->text(), envelope)) return std::nullopt;
  const engine::JsonNode* data = envelope.Find("experimentData");
  if (!data) return std::nullopt;
  std::optional<an::AnnouncementFirebaseData> record = engine::FromJson<an::AnnouncementFirebaseData>(data->Dump());
  if (record)
    for (an::AnnouncementInfo& info : record->announcementInfo) {
      info.startTime = kNow - 3600;
      info.endTime = kNow + 3600;
    }
  return record;
}

class AnnouncementShotTest : public AnnouncementsTest, public ::testing::WithParamInterface<Shot> {
 protected:
  void SetUp() override {
    AnnouncementsTest::SetUp();
    engine::RenderPipeline::ResetForTests();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    engine::ui::UiModule::Install();
    Localization::set_language("English");
#if defined(TARVELLO_HAVE_SDL_FONTS)
    auto fonts = std::make_shared<engine::SdlFontRasterizer>();
    if (!fonts->faces().empty()) engine::Painter::SetFontRasterizer(fonts);
#endif
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    folder_ = keep && *keep ? keep : DataFile("shots");
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    engine::Painter::SetFontRasterizer(nullptr);
    engine::RenderPipeline::ResetForTests();
    AnnouncementsTest::TearDown();
  }

  void ExpectInside(const std::string& name, const engine::Rect& panel) {
    engine::GameObject* go = Shown(name);
    ASSERT_TRUE(go) << name << " does not show";
    const std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    ASSERT_TRUE(r) << name;
    EXPECT_GE(r->xMin(), std::max(0.0f, panel.xMin()) - 1) << name << " leaves the panel or the screen";
    EXPECT_LE(r->xMax(), std::min(static_cast<float>(GetParam().width), panel.xMax()) + 1) << name;
    EXPECT_GE(r->yMin(), std::max(0.0f, panel.yMin()) - 1) << name;
    EXPECT_LE(r->yMax(), std::min(static_cast<float>(GetParam().height), panel.yMax()) + 1) << name;
  }
  void ShootOpenPopup(const std::string& view, const std::string& shownView, std::initializer_list<const char*> parts) {
    ui->EnablePopup();
    Frames(2);
    engine::ui::UiModule::UpdateLayout();
    engine::GameObject* shown = Shown(shownView);
    ASSERT_TRUE(shown) << shownView;
    engine::GameObject* panel = nullptr;
    for (engine::Transform* t : shown->GetComponentsInChildren<engine::Transform>(true))
      if (t->gameObject()->name() == "Panel") panel = t->gameObject();
    ASSERT_TRUE(panel);
    const std::optional<engine::Rect> box = engine::ui::ScreenRectOf(panel);
    ASSERT_TRUE(box);
    for (const char* part : parts) ExpectInside(part, *box);
    // The close cross sits on the panel's corner: on the screen is enough.
    const engine::Rect screen(0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
    ExpectInside("AnnouncementCloseButton", screen);
    // The announcement's title, text and buttons fit their boxes in every
    // language the settings offer.
    if (engine::Painter::fontRasterizer()) {
      int fitted = 0;
      for (engine::ui::Text* label : shown->GetComponentsInChildren<engine::ui::Text>(false))
        for (const char* key : {"announcementStreetTitle", "announcementStreetDesc", "announcementEventTitle",
                                "announcementEventDesc", "announcementCtaPlay", "announcementCtaMore"})
          if (!label->text().empty() && label->text() == Localization::Get(key)) {
            viewtest::ExpectTextFitsInEveryLanguage(*label, key);
            ++fitted;
          }
      EXPECT_GE(fitted, 2) << "the announcement's texts were not found on " << shownView;
    }
    const std::string path = folder_ + "/" + view + "_" + GetParam().name + ".png";
    ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
    engine::Image picture;
    ASSERT_TRUE(engine::Image::LoadPng(path, picture));
    EXPECT_EQ(picture.width(), GetParam().width);
    EXPECT_EQ(picture.height(), GetParam().height);
    ASSERT_TRUE(Press("AnnouncementCloseButton"));
    EXPECT_FALSE(Popup()->activeSelf()) << "the popup can be left";
  }

  std::string folder_;
};

TEST_P(AnnouncementShotTest, TheShippedAnnouncementsShowInsideTheScreenAndClose) {
  const std::optional<an::AnnouncementFirebaseData> record = ShippedRecord();
  ASSERT_TRUE(record && record->announcementInfo.size() >= 2) << "the shipped record has two announcements";
  PutBundleOnDevice(record->bundleVersion);
  Start(*record);
  ASSERT_TRUE(LoadAndOffer());
  ShootOpenPopup("AnnouncementStreet", "StreetView", {"AnnouncementCta1", "TitleImage1", "TitleImage2"});
  // The street announcement shows once; the next opening shows the event,
  // whose one button plays on.
  ShootOpenPopup("AnnouncementEvent", "GenericView", {"AnnouncementCta1", "ImageNDescView"});
}

// A button of a shipped announcement does what its record gives it: a
// second one ("Learn more") only with an address the game opens, and no
// address on a domain kept for examples, which no page answers (the weekend
// cook-off's "Learn more" only closed the popup).
TEST(ShippedAnnouncements, OfferASecondButtonOnlyWithAnAddressThatCanBeOpened) {
  const std::optional<an::AnnouncementFirebaseData> record = ShippedRecord();
  ASSERT_TRUE(record && !record->announcementInfo.empty());
  auto placeholder = [](const std::string& url) {
    const size_t host = url.find("://");
    const std::string rest = host == std::string::npos ? url : url.substr(host + 3);
    const std::string name = rest.substr(0, rest.find('/'));
    for (const char* reserved : {".example", ".test", ".invalid", "example.com", "example.org", "example.net"})
      if (name.size() >= std::string(reserved).size() && name.ends_with(reserved)) return true;
    return false;
  };
  for (const an::AnnouncementInfo& info : record->announcementInfo) {
    SCOPED_TRACE(info.saveId);
    if (info.buttonCount > 1) {
      EXPECT_TRUE(engine::Application::IsOpenableUrl(info.urlToRedirect_2)) << "the second button only closes";
      EXPECT_FALSE(info.ctaKey_2.empty());
    }
    for (const std::string& url : {info.urlToRedirect, info.urlToRedirect_2}) {
      if (!url.empty()) {
        EXPECT_FALSE(placeholder(url)) << url << " answers no player";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, AnnouncementShotTest,
                         ::testing::Values(Shot{1280, 720, "1280x720"}, Shot{600, 800, "600x800"}),
                         [](const ::testing::TestParamInfo<Shot>& shot) { return std::string(shot.param.name); });

}  // namespace
}  // namespace announcements_test
