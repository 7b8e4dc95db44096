/*
 * Builds the rating, community, friend referral and in-app review popups and the community icon of
 * the HUD column, and wires their buttons to the social services' handlers. The queued popups and
 * the feedback form are laid out, deactivated, and only then given the view that drives them, so
 * its fields are filled before a first showing. The community and referral popups end in a PopUp
 * entry, which hands their opening to the popup queue. The rating popups go to
 * RateUsPersistent::Me() instead, which also holds the hook that lets back close the review sheet.
 */
#include "scenes/startup/SocialScreens.h"

#include <functional>
#include <memory>
#include <string>

#include "app/popups/PopUp.h"
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "platform/review/InAppReview.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/social/community/CommunityViews.h"
#include "services/social/network/FriendReferViews.h"
#include "services/social/rating/RateUsPopups.h"
#include "ui/sidehud/HUDItems.h"
#include "ui/sidehud/HUDScrollItem.h"

namespace startup {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

constexpr engine::Color kField{0.93f, 0.94f, 0.96f, 1.0f};
constexpr engine::Color kFieldText{0.10f, 0.12f, 0.16f, 1.0f};

// The text and the placeholder share one rectangle, so the hint stands where typing starts. At 576
// by 138 in a face of 600 by 150 it leaves 12 units free at each side and 6 above and below;
// resize them together.
ui::InputField* FeedbackField(Transform* parent) {
  ui::Image* face = Panel("FeedbackInput", parent, {600, 150}, {0, 10}, kField);
  auto* field = face->gameObject()->AddComponent<ui::InputField>();
  field->set_targetGraphic(face);
  LabelStyle text{22, ui::TextAnchor::UpperLeft, kFieldText};
  field->textComponent = Label("Text", T(face), {576, 138}, {}, text);
  LabelStyle hint{22, ui::TextAnchor::UpperLeft, palette::kGrey};
  field->placeholder = LocalisedLabel("Placeholder", T(face), "feedbackHint", {576, 138}, {}, hint);
  field->set_lineType(ui::InputField::LineType::MultiLineNewline);
  // The limit is the rating service's own constant, so field and service agree on the longest
  // text.
  field->set_characterLimit(static_cast<int>(social::rating::kFeedbackTextLimit));
  return field;
}

}  // namespace

// The sheet shows until the player leaves it; the platform's flow then ends.
class InAppReviewSheet : public engine::Behaviour {
  TRV_COMPONENT(InAppReviewSheet, "InAppReviewSheet")

 public:
  // Tested before each use: it is assigned only after the component is added, and at teardown its
  // object may already be gone.
  engine::Ref<GameObject> sheet;

  void Awake() override {
    // The lambda reads the sheet when a review is asked for, not now, so the builder may assign it
    // after this runs. The platform's completion is kept until Leave, which is what ends the flow.
    platform::review::SetPresenter([this](std::function<void()> done) {
      done_ = std::move(done);
      if (sheet) sheet->SetActive(true);
    });
    // Returns true only when the sheet was open and has just been closed, so the caller knows
    // whether back was used up here. A hidden or missing sheet gives false and leaves back to
    // others.
    social::rating::RateUsPersistent::Me().reviewSheetBack = [this] {
      if (!sheet || !sheet->activeInHierarchy()) return false;
      Leave();
      return true;
    };
  }
  // Both hooks capture this, so they are taken back before the object goes. Leave comes last to
  // finish a review still waiting; without it the platform's flow would never hear that the sheet
  // had ended.
  void OnDestroy() override {
    platform::review::SetPresenter({});
    social::rating::RateUsPersistent::Me().reviewSheetBack = nullptr;
    Leave();
  }
  // Hides the sheet first, so the completion runs with it already closed. The completion is moved
  // out and the field emptied, so a second tap, or destruction after a tap, finds nothing left to
  // call.
  void Leave() {
    if (sheet) sheet->SetActive(false);
    if (std::function<void()> done = std::move(done_)) done();
    done_ = nullptr;
  }

 private:
  // The completion of the review now showing; empty while none is waiting.
  std::function<void()> done_;
};

// Takes a rating popup that is already built and adds the feedback form beside it on the same
// canvas. The pointers are used unchecked, so all five must be valid.
void AttachRateUsViews(GameObject* canvasRoot, GameObject* popup, ui::Button* rate, ui::Button* later,
                       ui::Button* close) {
  Popup form = MakePopup("FeedbackPopUp", canvasRoot->transform(), {700, 440});
  LabelStyle title;
  title.fontSize = 34;
  title.style = ui::FontStyle::Bold;
  LocalisedLabel("Title", T(form.panel), "feedbackTitle", {620, 56}, {0, 170}, title);
  LocalisedLabel("Text", T(form.panel), "feedbackText", {620, 60}, {0, 115});
  ui::InputField* input = FeedbackField(T(form.panel));
  ui::Button* submit =
      TextButton("SubmitButton", T(form.panel), "feedbackSubmit", {260, 72}, {0, -160}, palette::kGreen);
  ui::Button* formClose = CloseCross(form.panel);
  form.root->SetActive(false);
  auto* handler = form.root->AddComponent<social::rating::FeedbackPopUpHandler>();
  handler->feedBackInputField = input;
  submit->onClick.AddPersistentListener(handler, &social::rating::FeedbackPopUpHandler::OnFeedbackSubmitButtonClicked);
  formClose->onClick.AddPersistentListener(handler,
                                           &social::rating::FeedbackPopUpHandler::OnFeedbackCloseButtonClicked);

  // The state sits on the rating popup itself and gets the form, so its buttons can lead from one
  // to the other.
  auto* state = popup->AddComponent<social::rating::RateUsState>();
  state->feedBackPopUp = form.root;
  rate->onClick.AddPersistentListener(state, &social::rating::RateUsState::Rateus_btn);
  later->onClick.AddPersistentListener(state, &social::rating::RateUsState::MaybeLater_btn);
  close->onClick.AddPersistentListener(state, &social::rating::RateUsState::OnCloseButtonClicked);

  // The shared holder outlives this call and keeps both roots, so popups built anew must be
  // attached again to replace them.
  social::rating::RateUsPersistent& holder = social::rating::RateUsPersistent::Me();
  holder.rateUsPopUp = popup;
  holder.feedbackPopUp = form.root;
}

void AddCommunityPopup() {
  ui::CanvasScaler* scaler = nullptr;
  ui::Canvas* canvas = RootCanvas(kCommunityCanvasName, kCommunitySortingOrder, &scaler);
  // 680 by 500 is the larger panel here, the invitation's 640 by 460, with 20 units on each side;
  // the reward's 600 by 400 fits inside it. A bigger panel needs a bigger size here.
  scaler->smallestScaleFactor = 0.6f;
  scaler->floorKeepsWhole = {680, 500};
  using social::community::DiscordPoupupView;
  using social::community::DiscordRewardView;

  Popup invite = MakePopup("DiscordPopup", T(canvas), {640, 460});
  LocalisedLabel("Title", T(invite.panel), "communityTitle", {520, 60}, {0, 180}, Style(38, palette::kText, true));
  LocalisedLabel("Text", T(invite.panel), "communityText", {580, 100}, {0, 90}, Style(24));
  GameObject* reward = Node("Reward", T(invite.panel), {300, 80}, {0, -10})->gameObject();
  GameObject* gem = Picture("GemIcon", T(reward), "Icon_Gem", {64, 64}, {-60, 0})->gameObject();
  // Coin and gem stand in the same place, so only one may show at a time; the gem is the one shown
  // at first.
  GameObject* coin = Picture("CoinIcon", T(reward), "Icon_Coin", {64, 64}, {-60, 0})->gameObject();
  coin->SetActive(false);
  ui::Text* amount = Label("Amount", T(reward), {160, 64}, {40, 0}, Style(34, palette::kText, true));
  ui::Button* join = TextButton("JoinButton", T(invite.panel), "join", {260, 72}, {0, -150}, palette::kGreen, 28);
  ui::Button* inviteClose = CloseCross(invite.panel);
  // Hidden before its view joins: a view that wakes shown would hide the HUD.
  invite.root->SetActive(false);
  auto* inviteView = invite.root->AddComponent<DiscordPoupupView>();
  inviteView->gemTxt = amount;
  inviteView->gemIcon = gem;
  inviteView->coinIcon = coin;
  inviteView->gemParentobj = reward;
  // The popup is already inactive here, so the search must take in inactive objects, which is what
  // true asks for.
  inviteView->acceptBtnTxt = join->gameObject()->GetComponentInChildren<ui::Text>(true);
  join->onClick.AddPersistentListener(inviteView, &DiscordPoupupView::OnPressJoin);
  inviteClose->onClick.AddPersistentListener(inviteView, &DiscordPoupupView::OnClose);
  PopUp::AddTo(invite.root, PopupItemList::DiscordPopupIntro);

  Popup granted = MakePopup("DiscordReward", T(canvas), {600, 400});
  LocalisedLabel("Title", T(granted.panel), "communityRewardTitle", {520, 60}, {0, 150},
                 Style(36, palette::kText, true));
  Picture("GemIcon", T(granted.panel), "Icon_Gem", {96, 96}, {0, 40});
  ui::Text* description = Label("Description", T(granted.panel), {540, 80}, {0, -60}, Style(26));
  ui::Button* claim = TextButton("ClaimButton", T(granted.panel), "collect", {260, 72}, {0, -140}, palette::kGreen);
  // Hidden first: the view grants the reward whenever it wakes shown.
  granted.root->SetActive(false);
  auto* rewardView = granted.root->AddComponent<DiscordRewardView>();
  rewardView->gemTxt = description;
  claim->onClick.AddPersistentListener(rewardView, &DiscordRewardView::OnTapClaim);
  PopUp::AddTo(granted.root, PopupItemList::DiscordRewardIntro);

  // The holder has an object of its own, apart from the two hidden popups, and needs both views
  // built first.
  auto* holder = GameObject::Create("DiscordPopupUIHandler")->AddComponent<social::community::DiscordPopupUIHandler>();
  holder->discordPopupObj = inviteView;
  holder->discordRewardObj = rewardView;
}

void AddFriendReferRewardPopup() {
  ui::Canvas* canvas = RootCanvas(kFriendReferCanvasName, kCommunitySortingOrder);
  Popup granted = MakePopup("FriendReferRewardPopup", T(canvas), {600, 420});
  LocalisedLabel("Title", T(granted.panel), "awesome", {520, 60}, {0, 160}, Style(38, palette::kText, true));
  Picture("GemIcon", T(granted.panel), "Icon_Gem", {88, 88}, {-50, 60});
  ui::Text* amount = Label("Amount", T(granted.panel), {140, 70}, {60, 60}, Style(40, palette::kText, true));
  ui::Text* message = Label("Message", T(granted.panel), {540, 90}, {0, -45}, Style(26));
  ui::Button* claim =
      TextButton("FriendReferClaimButton", T(granted.panel), "collect", {260, 72}, {0, -150}, palette::kGreen);
  // Hidden before the view is added, so the labels below are set before the popup can show.
  granted.root->SetActive(false);
  auto* view = granted.root->AddComponent<social::network::FriendReferRewardView>();
  view->gemRewardAmountText = amount;
  view->mainRewardPopUpText = message;
  claim->onClick.AddPersistentListener(view, &social::network::FriendReferRewardView::closeRewardPopUp);
  PopUp::AddTo(granted.root, PopupItemList::FriendReferReward);
}

void AddFriendRefSharePopup() {
  // The same canvas name and sorting order as the referral reward, so the popups' own root names
  // tell the two apart.
  ui::Canvas* canvas = RootCanvas(kFriendReferCanvasName, kCommunitySortingOrder);
  Popup share = MakePopup("FriendRefSharePopup", T(canvas), {600, 420});
  LocalisedLabel("Title", T(share.panel), "PopupHeading1", {520, 60}, {0, 160}, Style(36, palette::kText, true));
  Picture("InviteIcon", T(share.panel), "Icon_FreeInvite", {96, 96}, {0, 70});
  ui::Text* message = Label("Message", T(share.panel), {540, 90}, {0, -40}, Style(26));
  ui::Button* shareButton =
      TextButton("FriendRefShareButton", T(share.panel), "invite", {260, 72}, {0, -150}, palette::kGreen);
  share.root->SetActive(false);
  auto* view = share.root->AddComponent<social::network::FriendRefShareView>();
  view->mainPopUpTextLabel = message;
  shareButton->onClick.AddPersistentListener(view, &social::network::FriendRefShareView::ShareLink);
  CloseCross(share.panel)->onClick.AddPersistentListener(view, &social::network::FriendRefShareView::ClosePopUp);
  PopUp::AddTo(share.root, PopupItemList::FriendRefer);
}

// The size must be the one the column counts its icons with; BuildSideHud passes 75 to both. The
// place given here is only a start, as the column's layout group sets the icons one under another.
void AddCommunityHudIcon(Transform* column, Transform* hud, float iconSize) {
  ui::Button* button =
      PictureButton("CommunityIcon", column, "Icon_Community", {iconSize, iconSize}, {0, 0}, {0.5f, 1.0f});
  GameObject* icon = button->gameObject();
  icon->AddComponent<HUDScrollItem>()->HUDId = HUDItems::Community;
  icon->SetActive(false);
  // The holder hangs under the HUD, not on the icon or in the column: it can show the icon while
  // that is inactive, and takes no place among the icons.
  auto* holder = GameObject::Create("CommunityIconHolder")->AddComponent<social::community::DiscordPopupIcon>();
  holder->transform()->SetParent(hud, false);
  holder->discordIcon = icon;
  button->onClick.AddPersistentListener(holder, &social::community::DiscordPopupIcon::OnPressDiscord);
}

void AddInAppReviewSheet() {
  ui::Canvas* canvas = RootCanvas(kReviewSheetCanvasName, kReviewSheetSortingOrder);
  Popup sheet = MakePopup("InAppReviewSheet", T(canvas), {560, 360});
  LocalisedLabel("Title", T(sheet.panel), "reviewSheetTitle", {500, 56}, {0, 120}, Style(32, palette::kText, true));
  // The centres run -140, -70, 0, 70, 140, so the row is centred, and stars 56 wide leave gaps of
  // 14. They are plain pictures: no tap on them is read.
  for (int i = 0; i < 5; ++i)
    Picture("Star" + std::to_string(i + 1), T(sheet.panel), "Star", {56, 56}, {-140.0f + 70 * i, 20});
  ui::Button* submit =
      TextButton("SubmitButton", T(sheet.panel), "feedbackSubmit", {220, 68}, {-120, -110}, palette::kGreen);
  ui::Button* notNow = TextButton("NotNowButton", T(sheet.panel), "later", {220, 68}, {120, -110}, palette::kGrey);
  // On the canvas, not on the sheet's root, so hiding the sheet does not switch off the component
  // that must show it again.
  auto* view = canvas->gameObject()->AddComponent<InAppReviewSheet>();
  view->sheet = sheet.root;
  // Both buttons only leave: the platform's flow learns that the sheet has ended, not which button
  // was tapped.
  submit->onClick.AddPersistentListener(view, &InAppReviewSheet::Leave);
  notNow->onClick.AddPersistentListener(view, &InAppReviewSheet::Leave);
  sheet.root->SetActive(false);
}

}  // namespace startup
