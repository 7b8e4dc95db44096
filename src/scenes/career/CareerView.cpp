#include "scenes/career/CareerView.h"

#include <string>

#include "app/menusystem/MenuSystem.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "scenes/viewkit/ViewKit.h"

namespace careerscene {

namespace {

using viewkit::LabelStyle;
namespace palette = viewkit::palette;

constexpr float kCardWidth = 190.0f;
constexpr float kCardGap = 20.0f;
constexpr float kBarWidth = 1120.0f;
// A locked card's look, opaque over the card.
constexpr engine::Color kLockedCard{0.30f, 0.32f, 0.38f, 1.0f};

}  // namespace

namespace {

void BuildCareerView(CareerState* screen) {
  engine::ui::Canvas* canvas = viewkit::RootCanvas(kCareerCanvasName, kCareerSortingOrder);
  engine::ui::RectTransform* ui = viewkit::Fill("careerUI", viewkit::T(canvas));
  viewkit::Panel("Background", viewkit::T(ui), {1280, 720}, {}, palette::kPanel);
  screen->careerUI = ui->gameObject();

  // The card row, scrolled sideways by its x.
  engine::ui::RectTransform* viewport = viewkit::Node("StreetCards", viewkit::T(ui), {1280, 300}, {0, 150});
  engine::ui::RectTransform* grid =
      viewkit::Node("streetCardGrid", viewkit::T(viewport), {kCards * (kCardWidth + kCardGap), 280});
  screen->streetCardGrid = viewkit::T(grid);
  screen->cardGlow =
      viewkit::T(viewkit::Panel("cardGlow", viewkit::T(grid), {kCardWidth + 16, 276}, {}, palette::kLink));
  for (int i = 0; i < kCards; ++i) {
    const float x = -grid->sizeDelta().x / 2 + (kCardWidth + kCardGap) * (i + 0.5f);
    engine::ui::Image* card =
        viewkit::Panel("Card" + std::to_string(i), viewkit::T(grid), {kCardWidth, 260}, {x, 0}, palette::kPanelLight);
    engine::Transform* c = viewkit::T(card);
    CareerCityUI record;
    record.cityCardParent = c;
    viewkit::Picture("Picture", c, std::string(i < 10 ? "Banner_0" : "Banner_") + std::to_string(i), {150, 110},
                     {0, 50});
    record.cityName = viewkit::Label("cityName", c, {180, 36}, {0, -25}, LabelStyle{22});
    record.numberOfStarsEarned = viewkit::Label("numberOfStarsEarned", c, {180, 36}, {0, -65}, LabelStyle{24});
    // The lock covers the whole card, its name too: a locked card shows the
    // street's name once, on the lock.
    engine::ui::Image* lock = viewkit::Panel("lockImage", c, {kCardWidth, 260}, {}, kLockedCard);
    record.lockImage = lock->gameObject();
    viewkit::Picture("Padlock", viewkit::T(lock), "Icon_Lock", {60, 60}, {0, 60});
    record.lockImageCityName = viewkit::Label("lockImageCityName", viewkit::T(lock), {180, 36}, {0, 0}, LabelStyle{22});
    // The lock's second copy of the name is kept for the screen's code and
    // not drawn.
    record.cityLockName = viewkit::Label("cityLockName", viewkit::T(lock), {180, 30}, {0, -40}, LabelStyle{18});
    record.cityLockName->gameObject()->SetActive(false);
    record.xpRequiredToUnlock = viewkit::Label("xpRequiredToUnlock", viewkit::T(lock), {180, 36}, {0, -85},
                                               LabelStyle{26, engine::ui::TextAnchor::MiddleCenter, palette::kLink});
    auto* tap = card->gameObject()->AddComponent<engine::ui::Button>();
    tap->onClick.AddPersistentListener(screen, &CareerState::OnClickCityCard, i);
    screen->careerCityUI.push_back(record);
  }
  for (int d = 0; d < 24; ++d) {
    engine::ui::Image* dot = viewkit::Panel("Dot" + std::to_string(d), viewkit::T(ui), {12, 12},
                                            {-24 * 11.5f + 24.0f * d, -10}, palette::kLink);
    screen->scrollBarDots.emplace_back(dot->gameObject());
  }

  // The progress bar: forty anchors along a track.
  screen->levelProgressBarTitle =
      viewkit::Label("levelProgressBarTitle", viewkit::T(ui), {800, 50}, {0, -70},
                     LabelStyle{34, engine::ui::TextAnchor::MiddleCenter, palette::kText, engine::ui::FontStyle::Bold});
  engine::ui::RectTransform* bar = viewkit::Node("levelProgressGrid", viewkit::T(ui), {kBarWidth, 120}, {0, -180});
  screen->levelProgressGrid = viewkit::T(bar);
  viewkit::Panel("Track", viewkit::T(bar), {kBarWidth, 16}, {}, palette::kTrack);
  for (int i = 0; i < CareerState::kLevelPositions; ++i) {
    const float x = -kBarWidth / 2 + kBarWidth * (i + 0.5f) / CareerState::kLevelPositions;
    engine::ui::RectTransform* anchor =
        viewkit::Node("Level" + std::to_string(i + 1), viewkit::T(bar), {20, 20}, {x, 0});
    viewkit::Panel("Mark", viewkit::T(anchor), {6, 16}, {}, palette::kGrey);
    screen->levelProgressBarPositions.emplace_back(viewkit::T(anchor));
  }
  // The friends' pictures: one per level position, hidden until a friend's
  // picture comes; it then stands above that level's anchor.
  for (int i = 0; i < CareerState::kLevelPositions; ++i) {
    engine::ui::Image* picture = viewkit::Picture("CareerFriendPicture" + std::to_string(i + 1), viewkit::T(bar),
                                                  "Friend_Default", {40, 40}, {0, 0});
    picture->gameObject()->SetActive(false);
    screen->friendPictures.emplace_back(picture);
  }
  engine::ui::Image* truckPicture = viewkit::Picture("truck", viewkit::T(bar), "LevelMap_Truck", {70, 30}, {0, 30});
  screen->truck = viewkit::T(truckPicture);
  screen->ruvaneImage = truckPicture;

  // The Facebook login popup.
  viewkit::Popup login = viewkit::MakePopup("fbLoginPopUp", viewkit::T(ui), {620, 360});
  engine::Transform* lp = viewkit::T(login.panel);
  viewkit::LocalisedLabel("Heading", lp, "fbLoginSaveData", {560, 60}, {0, 120});
  viewkit::Picture("CoinIcon", lp, "CoinIcon", {44, 44}, {-150, 30});
  screen->fbLoginCoins = viewkit::Label("fbLoginCoins", lp, {140, 44}, {-60, 30});
  viewkit::Picture("GemIcon", lp, "GemIcon", {44, 44}, {60, 30});
  screen->fbLoginGems = viewkit::Label("fbLoginGems", lp, {140, 44}, {150, 30});
  screen->fBLoginPopUpGift = viewkit::Picture("fBLoginPopUpGift", lp, "GiftBox", {80, 80}, {220, -110})->gameObject();
  engine::ui::Button* loginButton =
      viewkit::TextButton("LoginButton", lp, "facebook", {260, 70}, {-45, -110}, palette::kBlue);
  screen->fBLoginPopUpLoginButtonPos = viewkit::T(loginButton);
  loginButton->onClick.AddPersistentListener(screen, &CareerState::OnClickFBLogin);
  screen->fbLoginPopUp = login.root;

  // The invite popup and its button.
  engine::ui::Button* invite =
      viewkit::TextButton("InviteButton", viewkit::T(ui), "invite", {220, 60}, {500, -300}, palette::kGreen, 24);
  invite->onClick.AddPersistentListener(screen, &CareerState::OnClickInviteFriends);
  // What inviting earns, under its heading, and the button that sends it.
  viewkit::Popup invitePopup = viewkit::MakePopup("invitePopUp", viewkit::T(ui), {560, 360});
  engine::Transform* ip = viewkit::T(invitePopup.panel);
  viewkit::LocalisedLabel("Title", ip, "InviteFriends", {480, 50}, {0, 130});
  viewkit::LocalisedLabel("Heading", ip, "PopupHeading1", {480, 44}, {0, 75});
  viewkit::Picture("CoinIcon", ip, "CoinIcon", {44, 44}, {-150, 10});
  screen->inviteFriendCoinReward = viewkit::Label("inviteFriendCoinReward", ip, {140, 44}, {-60, 10});
  viewkit::Picture("GemIcon", ip, "GemIcon", {44, 44}, {60, 10});
  screen->inviteFriendGemReward = viewkit::Label("inviteFriendGemReward", ip, {140, 44}, {150, 10});
  engine::ui::Button* send =
      viewkit::TextButton("CareerInviteSend", ip, "invite", {240, 64}, {0, -110}, palette::kGreen);
  send->onClick.AddPersistentListener(screen, &CareerState::OnClickSendInvite);
  viewkit::CloseCross(invitePopup.panel)->onClick.AddPersistentListener(screen, &CareerState::OnClickCloseInvitePopUp);
  screen->invitePopUp = invitePopup.root;

  // The way back to the city map, drawn over the log-in popup's dim: a guest
  // always meets that popup, and it has no cross of its own. It goes the
  // host's way, as the back key does (an open popup closes first).
  viewkit::PictureButton("BackButton", viewkit::T(ui), "Icon_CityMap", {88, 88}, {24, 24}, {0, 0})
      ->onClick.AddListener([] {
        if (MenuSystem* host = MenuSystem::instance()) host->onBackClicked();
      });

  screen->streetCardGridPos = {0, 0};
  screen->levelProgressGridPos = {0, -180};
  ui->gameObject()->SetActive(false);
}

}  // namespace

CareerState* AddCareerScreen(engine::GameObject* hostObject, engine::GameObject* menuHud, ScreenObjects made) {
  auto* screen = hostObject->AddComponent<CareerState>();
  screen->MenuHudCanvas = menuHud;
  if (made == ScreenObjects::MadeWithScene) {
    BuildCareerView(screen);
    return screen;
  }
  screen->BuildWhenFirstOpened([screen = engine::Ref<CareerState>(screen)] {
    CareerState* s = screen.get();
    if (!s) return;
    // Made as the scene's own objects are: each wakes when it is first shown.
    engine::ConstructionScope scope;
    BuildCareerView(s);
  });
  return screen;
}

}  // namespace careerscene
