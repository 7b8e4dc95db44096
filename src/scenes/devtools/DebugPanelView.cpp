/*
 * Builds the developer panel, its log page, the log console and the save and details screens in
 * code, and connects the buttons to their handlers. EnsureDebugPanel is the entry that builds it
 * at most once and adds the Tab hotkey, while BuildDebugPanelView does the building and returns
 * the pieces in a DebugPanelView. The DebugTool sits on the canvas root and the panel below it is
 * what opens and closes, so tool and hotkey stay active while the panel is hidden. Tabs switch
 * between pages that share one place, and most of those pages carry a handler component with its
 * own texts, fields and buttons. Buttons are also stored by name in the view's single table, so
 * their names have to differ across pages.
 */
#include "scenes/devtools/DebugPanelView.h"

#include <string>
#include <vector>

#include "contracts/Campaigns.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Toggle.h"
#include "scenes/devtools/DebugLevelEnd.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/campaigns/CampaignViews.h"
#include "services/campaigns/CampaignsService.h"
#include "services/store/webshop/XsollaDebug.h"

namespace devtoolsscene {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using viewkit::T;
namespace ui = engine::ui;
namespace palette = viewkit::palette;

constexpr engine::Color kField{0.93f, 0.94f, 0.96f, 1.0f};
// The text colour for light faces: input fields, dropdown captions and log rows. The rows are
// filled with palette::kText, so text in the default colour would be invisible on them.
constexpr engine::Color kDark{0.10f, 0.11f, 0.14f, 1.0f};
constexpr engine::Color kRed{0.78f, 0.24f, 0.22f, 1.0f};

viewkit::LabelStyle Style(int size, ui::TextAnchor align = ui::TextAnchor::MiddleCenter,
                          engine::Color color = palette::kText) {
  viewkit::LabelStyle s;
  s.fontSize = size;
  s.align = align;
  s.color = color;
  return s;
}

// The face is both the button's background and its target graphic. The label is 12 narrower than
// the face, which leaves a margin of 6 on each side.
ui::Button* Button(const std::string& name, Transform* parent, const std::string& label, Vector2 size, Vector2 at,
                   engine::Color color, int fontSize = 20) {
  ui::Image* face = viewkit::Panel(name, parent, size, at, color);
  auto* button = face->gameObject()->AddComponent<ui::Button>();
  button->set_targetGraphic(face);
  viewkit::Label("Label", T(face), {size.x - 12, size.y}, {}, Style(fontSize), label);
  return button;
}

// Makes a light face with the field on it and a dark, left-aligned text inside, 16 narrower than
// the face. The content type limits what can be typed, for example to whole numbers.
ui::InputField* Field(const std::string& name, Transform* parent, Vector2 size, Vector2 at,
                      ui::InputField::ContentType type) {
  ui::Image* face = viewkit::Panel(name, parent, size, at, kField);
  auto* field = face->gameObject()->AddComponent<ui::InputField>();
  field->set_targetGraphic(face);
  field->textComponent =
      viewkit::Label("Text", T(face), {size.x - 16, size.y}, {}, Style(20, ui::TextAnchor::MiddleLeft, kDark));
  field->set_contentType(type);
  return field;
}

// The check mark is the toggle's graphic, so it is drawn only while the toggle is on. It covers x
// -56 to -34 of the 120 wide face and the label starts at -26, so a longer label has to stay
// within its 80.
ui::Toggle* Toggle(const std::string& name, Transform* parent, const std::string& label, Vector2 at,
                   engine::Color color) {
  ui::Image* face = viewkit::Panel(name, parent, {120, 34}, at, palette::kTrack);
  auto* toggle = face->gameObject()->AddComponent<ui::Toggle>();
  toggle->set_targetGraphic(face);
  toggle->graphic = viewkit::Panel("Check", T(face), {22, 22}, {-45, 0}, color);
  viewkit::Label("Label", T(face), {80, 34}, {14, 0}, Style(18), label);
  // Starts checked without raising onValueChanged, so building the toggle sets off no reaction.
  toggle->SetIsOnWithoutNotify(true);
  return toggle;
}

// Tab opens the panel and closes it again.
class DebugToolHotkey : public engine::Behaviour {
  TRV_COMPONENT(DebugToolHotkey, "DebugToolHotkey")

 public:
  // A Ref, because the tool can be destroyed during the run while this component may still get an
  // update.
  engine::Ref<DebugTool> tool;
  // Acts only in the frame in which Tab goes down, so holding the key doesn't flicker the panel.
  // It reads the panel's own active flag instead of keeping a copy, so closing by the Close button
  // is taken into account too.
  void Update() override {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Tab)) return;
    DebugTool* t = tool.get();
    if (!t || !t->debugParent) return;
    if (t->debugParent->activeSelf()) {
      t->CloseDebug();
    } else {
      t->OpenDebug();
    }
  }
};

// Captures the bare tool pointer. The bound buttons stand below the canvas root that carries the
// tool, so buttons and tool go away together when that object is destroyed.
void Bind(ui::Button* button, DebugTool* tool, void (DebugTool::*action)()) {
  button->onClick.AddListener([tool, action] { (tool->*action)(); });
}

// One value of an event's page: its caption at captionX on its row, its text at `at`.
ui::Text* PageValue(Transform* page, const std::string& name, Vector2 at, float width, const std::string& caption,
                    float captionX) {
  // The caption takes only the row's height from the value's position; its x comes separately,
  // because rows hold either one wide value or two narrow ones.
  viewkit::Label(name + "Caption", page, {110, 30}, {captionX, at.y}, Style(17, ui::TextAnchor::MiddleLeft), caption);
  // Returned empty; the page's handler fills it in.
  return viewkit::Label(name, page, {width, 30}, at, Style(17, ui::TextAnchor::MiddleLeft), "");
}

// One button of an event's page, bound to its page handler's action.
template <class Handler>
struct PageAction {
  const char* name;
  const char* label;
  // A member pointer of the handler's own type, so a table can't name an action of another page's
  // handler: the compiler rejects it.
  void (Handler::*action)();
  Vector2 size, at;
  engine::Color color;
};

// Turns a page's table into buttons. The handler type is deduced from both the handler and the
// table, so the two have to agree, and the array's length comes with it, so adding an entry needs
// no count to be changed.
template <class Handler, size_t N>
void AddPageActions(DebugPanelView& v, Transform* page, Handler* handler, const PageAction<Handler> (&actions)[N]) {
  for (const PageAction<Handler>& a : actions) {
    ui::Button* button = Button(a.name, page, a.label, a.size, a.at, a.color, 17);
    // Copies the member pointer out of the entry. The tables are local arrays of the builder and
    // no longer exist when a button is clicked, so a reference to the entry would dangle.
    button->onClick.AddListener([handler, action = a.action] { (handler->*action)(); });
    // A name used twice would replace the earlier button here, which is why the names carry their
    // page's prefix, such as "StreakApply" and "RaceApply".
    v.buttons[a.name] = button;
  }
}

}  // namespace

// Makes everything in one pass and returns with the panel closed. The order matters in places: the
// tool comes before the buttons bound to it, the button tables before the lookups by name, and the
// details screen before the console rows that point to it. Listeners capture copies of pointers
// and not the view, because the view is a local that is returned by value.
DebugPanelView BuildDebugPanelView() {
  DebugPanelView v;
  // The order of 900 draws it over canvases with a lower one, such as the daily reward's at 90.
  v.canvas = viewkit::RootCanvas("DebugToolCanvas", 900);
  Transform* root = T(v.canvas);
  // The tool sits on the canvas's root, so the whole tree outlives scene loads.
  GameObject* toolObject = v.canvas->gameObject();
  v.tool = toolObject->AddComponent<DebugTool>();
  v.tool->endLevel = &EndTheLevel;

  ui::Image* panel = viewkit::Panel("DebugParent", T(toolObject), {1220, 680}, {}, palette::kPanel);
  v.panel = panel->gameObject();
  // The panel is a child of the tool's object, so hiding it leaves the tool itself enabled.
  v.tool->debugParent = v.panel;
  Transform* p = T(panel);
  v.title = viewkit::Label("Title", p, {600, 44}, {-290, 305}, Style(30), "Developer tools");
  v.closeButton = Button("Close", p, "Close", {110, 44}, {540, 305}, palette::kGrey);

  // --- Controls, left ----------------------------------------------------------------
  ui::Image* left = viewkit::Panel("Controls", p, {520, 580}, {-330, -30}, palette::kPanelLight);
  Transform* l = T(left);
  viewkit::Label("SpeedLabel", l, {150, 40}, {-170, 250}, Style(20, ui::TextAnchor::MiddleLeft), "Game speed");
  // Decimals are allowed here so that a speed such as 0.5 can be typed; the grant below takes
  // whole numbers only.
  v.tool->_timeScale = Field("TimeScale", l, {140, 40}, {-10, 250}, ui::InputField::ContentType::DecimalNumber);
  v.applyTimeScaleButton = Button("Apply", l, "Apply", {140, 40}, {170, 250}, palette::kBlue);

  viewkit::Label("RewardLabel", l, {150, 40}, {-170, 190}, Style(20, ui::TextAnchor::MiddleLeft), "Grant");
  v.tool->_rewardVal = Field("RewardValue", l, {140, 40}, {-10, 190}, ui::InputField::ContentType::IntegerNumber);
  ui::Image* kindFace = viewkit::Panel("RewardType", l, {140, 40}, {170, 190}, kField);
  auto* kind = kindFace->gameObject()->AddComponent<ui::Dropdown>();
  kind->set_targetGraphic(kindFace);
  kind->captionText =
      viewkit::Label("Caption", T(kindFace), {124, 40}, {}, Style(20, ui::TextAnchor::MiddleLeft, kDark));
  // A dropdown reports its choice as an index, so the order of these captions carries meaning:
  // Coins is 0 and Juke box is 3. A new entry belongs at the end, unless the code that reads the
  // index changes with it.
  kind->AddOptions({"Coins", "Gems", "No burn", "Juke box"});
  v.tool->_rewardType = kind;
  v.addRewardsButton = Button("AddRewards", l, "Add reward", {470, 44}, {0, 132}, palette::kGreen);

  ui::Image* starsFace = viewkit::Panel("StarCount", l, {140, 40}, {170, 76}, kField);
  auto* stars = starsFace->gameObject()->AddComponent<ui::Dropdown>();
  stars->set_targetGraphic(starsFace);
  stars->captionText =
      viewkit::Label("Caption", T(starsFace), {124, 40}, {}, Style(20, ui::TextAnchor::MiddleLeft, kDark));
  // The index is one less than the number of stars: "1 star" is 0 and "3 stars" is 2.
  stars->AddOptions({"1 star", "2 stars", "3 stars"});
  v.tool->_starCountDropDown = stars;
  viewkit::Label("StarsLabel", l, {300, 40}, {-85, 76}, Style(20, ui::TextAnchor::MiddleLeft), "Stars of a won level");
  stars->onValueChanged.AddListener([tool = v.tool](int) { tool->OnStarCountValueChanged(); });

  // Eight pages under the grant rows, one shown at a time.
  ui::Image* actionsFace = viewkit::Panel("ActionsPage", l, {500, 280}, {0, -130}, palette::kPanelLight);
  // Every page has the same size and position, so showing two at once would stack them; the tabs'
  // listeners keep the others off.
  ui::Image* resetsFace = viewkit::Panel("ResetsPage", l, {500, 280}, {0, -130}, palette::kPanelLight);
  ui::Image* infoFace = viewkit::Panel("InfoPage", l, {500, 280}, {0, -130}, palette::kTrack);
  ui::Image* streakFace = viewkit::Panel("StreakPage", l, {500, 280}, {0, -130}, palette::kPanelLight);
  ui::Image* raceFace = viewkit::Panel("RacePage", l, {500, 280}, {0, -130}, palette::kPanelLight);
  ui::Image* voredFace = viewkit::Panel("VoredPage", l, {500, 280}, {0, -130}, palette::kPanelLight);
  ui::Image* towerFace = viewkit::Panel("TowerPage", l, {500, 280}, {0, -130}, palette::kPanelLight);
  ui::Image* replayFace = viewkit::Panel("ReplayPage", l, {500, 280}, {0, -130}, palette::kPanelLight);
  v.actionsPage = actionsFace->gameObject();
  v.resetsPage = resetsFace->gameObject();
  v.infoPage = infoFace->gameObject();
  v.streakPage = streakFace->gameObject();
  v.racePage = raceFace->gameObject();
  v.voredPage = voredFace->gameObject();
  v.towerPage = towerFace->gameObject();
  v.replayPage = replayFace->gameObject();
  struct Tab {
    const char* name;
    const char* label;
    GameObject* page;
    float x;
  };
  // The tabs stand 61 apart and are 59 wide, so the eight run from -243 to 243 with gaps of 2
  // inside the 520 wide controls. A ninth needs narrower tabs and new positions, and its page also
  // has to join the list below.
  const Tab tabs[] = {{"ActionsTab", "Actions", v.actionsPage, -213.5f},
                      {"ResetsTab", "Resets", v.resetsPage, -152.5f},
                      {"InfoTab", "Info", v.infoPage, -91.5f},
                      {"StreakTab", "Streak", v.streakPage, -30.5f},
                      {"RaceTab", "Race", v.racePage, 30.5f},
                      {"VoredTab", "Vored", v.voredPage, 91.5f},
                      {"TowerTab", "Tower", v.towerPage, 152.5f},
                      {"ReplayTab", "Replay", v.replayPage, 213.5f}};
  // Each tab's listener keeps its own copy of this list, since the local is gone once the panel is
  // built.
  const std::vector<GameObject*> pages = {v.actionsPage, v.resetsPage, v.infoPage,  v.streakPage,
                                          v.racePage,    v.voredPage,  v.towerPage, v.replayPage};
  for (const Tab& tab : tabs) {
    ui::Button* button = Button(tab.name, l, tab.label, {59, 36}, {tab.x, 28}, palette::kGrey, 14);
    GameObject* shown = tab.page;
    button->onClick.AddListener([pages, shown] {
      // Sets every page, not just the chosen one, so exactly one is active after a click whatever
      // was shown before. The components on the others are switched off with their pages.
      for (GameObject* page : pages) page->SetActive(page == shown);
    });
    v.buttons[tab.name] = button;
  }

  // Two columns of action buttons, each bound to the tool's action of its name.
  struct Action {
    const char* name;
    const char* label;
    // These actions belong to the tool itself and not to a page handler, so they go through Bind.
    void (DebugTool::*action)();
    engine::Color color;
  };
  // Seven rows a page at most: six at the actions' spacing, seven closer.
  auto place = [&v](Transform* page, const std::vector<Action>& actions) {
    // More than 12 actions need a seventh row, and the whole page then uses the tighter spacing.
    // Twelve actions run from y = 115 down to 115 - 5 * 46 = -115; a seventh row at that step
    // would lie at -161, outside the page's foot at -140. The tighter rows run from 120 to 120 - 6
    // * 40 = -120.
    const bool seven = actions.size() > 12;
    const float top = seven ? 120.0f : 115.0f;
    const float step = seven ? 40.0f : 46.0f;
    const float height = seven ? 34.0f : 38.0f;
    for (size_t i = 0; i < actions.size(); ++i) {
      // Even entries go left and odd ones right, so the table reads row by row. Entry 5 is in the
      // right column of row 2; with twelve actions that is y = 115 - 92 = 23.
      const float x = i % 2 == 0 ? -122.0f : 122.0f;
      const float y = top - static_cast<float>(i / 2) * step;
      ui::Button* button = Button(actions[i].name, page, actions[i].label, {236, height}, {x, y}, actions[i].color, 17);
      Bind(button, v.tool, actions[i].action);
      v.buttons[actions[i].name] = button;
    }
  };
  // This table holds twelve actions, the most that the wider spacing takes. One more moves the
  // whole page to seven closer rows.
  place(T(actionsFace),
        {
            {"OnLevelWinButtonTap", "Win the level", &DebugTool::OnLevelWinButtonTap, palette::kGreen},
            {"OnLevelLoseButtonTap", "Lose the level", &DebugTool::OnLevelLoseButtonTap, kRed},
            {"ResetCoinsNGems", "Coins and gems to 0", &DebugTool::ResetCoinsNGems, palette::kOrange},
            {"GetSkillet", "Skillets of a run", &DebugTool::GetSkillet, palette::kBlue},
            {"PostScoreToLb", "Post 3 stars", &DebugTool::PostScoreToLb, palette::kBlue},
            {"GetLeaderboard", "Read leaderboard", &DebugTool::GetLeaderboard, palette::kBlue},
            {"UploadDataToCloud", "Save to cloud", &DebugTool::UploadDataToCloud, palette::kBlue},
            {"ForceCheckConflict", "Check cloud conflict", &DebugTool::ForceCheckConflict, palette::kBlue},
            {"RefreshQuest", "Refresh quests", &DebugTool::RefreshQuest, palette::kBlue},
            {"LaunchIronSourceTestSuit", "Ad test suite", &DebugTool::LaunchIronSourceTestSuit, palette::kBlue},
            {"CopyIdToClipboard", "Copy ids", &DebugTool::CopyIdToClipboard, palette::kBlue},
            {"UnloadUnusedAssets", "Unload unused assets", &DebugTool::UnloadUnusedAssets, palette::kGrey},
        });
  // Thirteen actions give seven rows with the last right-hand cell left free. The web shop's
  // button takes that cell below, so a fourteenth entry here would land on top of it.
  place(T(resetsFace),
        {
            {"OnClickConfirmDeleteProfile", "Delete profile", &DebugTool::OnClickConfirmDeleteProfile, kRed},
            {"ClearLocalData", "Clear local data", &DebugTool::ClearLocalData, kRed},
            {"ResetPayerToNonPayer", "Payer to non-payer", &DebugTool::ResetPayerToNonPayer, palette::kOrange},
            {"ResetPlayerProfileData", "Reset player profile", &DebugTool::ResetPlayerProfileData, palette::kOrange},
            {"ResetRollingOffersData", "Reset rolling offers", &DebugTool::ResetRollingOffersData, palette::kOrange},
            {"ResetDailyChallengeData", "Reset daily challenge", &DebugTool::ResetDailyChallengeData, palette::kOrange},
            {"ResetNoAdsData", "Reset no-ads offer", &DebugTool::ResetNoAdsData, palette::kOrange},
            {"ResetStreetAnnouncementPopup", "Reset announcement", &DebugTool::ResetStreetAnnouncementPopup,
             palette::kOrange},
            {"ResetPiggyBank", "Empty piggy bank", &DebugTool::ResetPiggyBank, palette::kOrange},
            {"AddGemsToPiggyBank", "Gems to piggy bank", &DebugTool::AddGemsToPiggyBank, palette::kBlue},
            {"GetDefaultCsData", "Support test restore", &DebugTool::GetDefaultCsData, palette::kBlue},
            {"ResetConsentInfo", "Reset consent", &DebugTool::ResetConsentInfo, palette::kOrange},
            {"StopGamePlay", "Quit the game", &DebugTool::StopGamePlay, palette::kGrey},
        });
  // The web shop's developer component, its reset the resets page's last button.
  auto* webShopDebug = v.tool->gameObject()->AddComponent<store::webshop::XsollaDebug>();
  // Placed by hand where entry 13 of the table would go: right column, y = 120 - 6 * 40 = -120,
  // with the same size and font. If the spacing in place changes, these numbers have to follow.
  ui::Button* resetWebShop =
      Button("ResetXsollaData", T(resetsFace), "Reset web-shop orders", {236, 34}, {122, -120}, palette::kOrange, 17);
  // Bound separately because the action belongs to another component, which the table of DebugTool
  // actions can't name.
  resetWebShop->onClick.AddListener([webShopDebug] { webShopDebug->ResetData(); });
  v.buttons["ResetXsollaData"] = resetWebShop;
  // These shortcuts are read back under the names given in the two tables, so they have to come
  // after both and the strings have to stay the same in both places.
  v.resetCoinsButton = v.buttons["ResetCoinsNGems"];
  v.postScoreButton = v.buttons["PostScoreToLb"];
  v.uploadCloudButton = v.buttons["UploadDataToCloud"];
  v.copyIdButton = v.buttons["CopyIdToClipboard"];
  v.deleteProfileButton = v.buttons["OnClickConfirmDeleteProfile"];

  // The read-only pages, filled whenever the info page is shown (hidden
  // first, so they read nothing while the panel is built).
  v.resetsPage->SetActive(false);
  v.infoPage->SetActive(false);
  Transform* infoRoot = T(infoFace);
  // Adds a caption and an empty value on a numbered row, 32 apart from y = 118 down. Row 7 lies at
  // 118 - 224 = -106 and ends at -123, just above the sample buttons, whose top is at -124; there
  // is no room for a row 8.
  auto line = [infoRoot](const std::string& name, int row, const std::string& caption) {
    const float y = 118.0f - static_cast<float>(row) * 32.0f;
    viewkit::Label(name + "Caption", infoRoot, {220, 34}, {-125, y}, Style(17, ui::TextAnchor::MiddleLeft), caption);
    return viewkit::Label(name, infoRoot, {250, 34}, {120, y}, Style(17, ui::TextAnchor::MiddleLeft), "");
  };
  v.displayValues = v.infoPage->AddComponent<DisplayValuesDebugHandler>();
  v.displayValues->ltvText = line("LtvText", 0, "Spent on purchases");
  v.displayValues->canShowInterstitialAds = line("CanShowInterstitialAds", 1, "Interstitial may show");
  v.displayValues->inGameXpForCurrentLevel = line("InGameXpForCurrentLevel", 2, "Experience this level");
  // Two handlers share this page: rows 3 to 6 belong to this one, rows 0 to 2 and 7 to the display
  // values.
  v.environment = v.infoPage->AddComponent<EnvironmentDebugHandler>();
  v.environment->awsEnvironment = line("AwsEnvironment", 3, "Content");
  v.environment->linkEnvironment = line("LinkEnvironment", 4, "Links");
  v.environment->txtFirebaseEnv = line("TxtFirebaseEnv", 5, "Firebase project");
  v.environment->playfabId = line("PlayfabId", 6, "PlayFab title");
  // Belongs to the first handler again, but takes the last row, below the environment's lines.
  v.displayValues->defaultsAnswered = line("DefaultsAnswered", 7, "Answered from defaults");
  // The sample campaigns, as a campaign client would deliver them: the
  // popup opens at once where the campaigns' gate allows it, else at the
  // queue's turn.
  auto sample = [infoRoot, &v](const std::string& name, const std::string& caption, float x,
                               campaigns::KinoaCampaign (*make)(), contracts::CampaignQueueKind queueKind) {
    ui::Button* button = Button(name, infoRoot, caption, {160, 32}, {x, -140}, palette::kBlue, 15);
    // Keeps the function that makes the campaign, not a campaign, so each click delivers a freshly
    // made one.
    button->onClick.AddListener([make, queueKind] {
      // Delivering is done through the concrete service, not the contract. If something else
      // stands behind the contract, the cast gives null and the click does nothing.
      auto* service = dynamic_cast<campaigns::CampaignsService*>(&contracts::Get<contracts::Campaigns>());
      if (!service) return;
      // Delivered before the queue is asked to show its popup, so the new campaign can already be
      // there when the next call looks.
      service->DeliverCampaign(make());
      service->ShowQueuedPopup(queueKind);
    });
    v.buttons[name] = button;
  };
  // Each sample is paired by hand with the queue that is asked to show it; a new sample needs the
  // matching kind here.
  sample("DeliverSampleCampaign", "Sample campaign", -166, &campaigns::SampleCampaign,
         contracts::CampaignQueueKind::OneCta);
  sample("DeliverSampleOffers", "Sample offers", 0, &campaigns::SampleStoreOfferCampaign,
         contracts::CampaignQueueKind::TwoCta);
  sample("DeliverSampleMilestones", "Sample milestones", 166, &campaigns::SampleMilestoneCampaign,
         contracts::CampaignQueueKind::MilestoneProgression);

  // The streak's page: its state and clock, the saved steps to edit, its resets.
  v.streakPage->SetActive(false);
  Transform* sp = T(streakFace);
  // Fixes the page so that the rows below name only their own values.
  auto value = [sp](const std::string& name, Vector2 at, float width, const std::string& caption, float captionX) {
    return PageValue(sp, name, at, width, caption, captionX);
  };
  v.streak = v.streakPage->AddComponent<events::streak::StreakDebugHandler>();
  // The top row holds two values, with captions at -195 and 40; the rows below it hold a single
  // value 330 wide.
  v.streak->eventState = value("StreakEventState", {-110, 118}, 120, "State", -195);
  v.streak->eventTimer = value("StreakEventTimer", {150, 118}, 150, "Time left", 40);
  v.streak->eventStartTime = value("StreakEventStartTime", {20, 86}, 330, "Start", -195);
  v.streak->serverTimer = value("StreakServerTimer", {20, 54}, 330, "Server time", -195);
  viewkit::Label("StreakStepsCaption", sp, {470, 28}, {0, 22}, Style(16, ui::TextAnchor::MiddleLeft),
                 "Steps, steps shown, status");
  // The three inputs of this row stand in the order of the caption above them: steps, steps shown,
  // status.
  v.streak->milestoneNum =
      Field("StreakMilestoneNum", sp, {80, 36}, {-190, -12}, ui::InputField::ContentType::IntegerNumber);
  v.streak->prevMilestoneNum =
      Field("StreakPrevMilestoneNum", sp, {80, 36}, {-100, -12}, ui::InputField::ContentType::IntegerNumber);
  ui::Image* statusFace = viewkit::Panel("StreakStatus", sp, {120, 36}, {10, -12}, kField);
  auto* status = statusFace->gameObject()->AddComponent<ui::Dropdown>();
  status->set_targetGraphic(statusFace);
  status->captionText =
      viewkit::Label("Caption", T(statusFace), {104, 36}, {}, Style(18, ui::TextAnchor::MiddleLeft, kDark));
  // The choice is an index, None being 0 and Restore 3, so the captions have to keep the order of
  // the statuses they stand for.
  status->AddOptions({"None", "Won", "Lost", "Restore"});
  v.streak->streakStatus = status;
  using StreakAction = PageAction<events::streak::StreakDebugHandler>;
  // The buttons below the input row are 32 high in rows 36 apart, at y -50, -86 and -122. The last
  // row ends at -138, right at the page's foot at -140, so another row needs a tighter layout.
  const StreakAction streakActions[] = {
      {"StreakApply", "Apply", &events::streak::StreakDebugHandler::Apply, {110, 36}, {175, -12}, palette::kBlue},
      {"StreakResetData", "Reset streak", &events::streak::StreakDebugHandler::ResetData, {236, 32}, {-122, -50}, kRed},
      {"StreakResetOnBoarding",
       "Replay icon lesson",
       &events::streak::StreakDebugHandler::ResetOnBoarding,
       {236, 32},
       {122, -50},
       palette::kOrange},
      {"StreakResetAutoPopUp",
       "Auto popup again",
       &events::streak::StreakDebugHandler::ResetAutoPopUpData,
       {236, 32},
       {-122, -86},
       palette::kOrange},
      {"StreakToggleLoadResource",
       "Screens from app",
       &events::streak::StreakDebugHandler::ToggleLoadResource,
       {236, 32},
       {122, -86},
       palette::kGrey},
      // The ladder's replays at the step typed above, on the open main screen.
      {"StreakGoToMilestone",
       "Go to step",
       &events::streak::StreakDebugHandler::GoToMilestone,
       {154, 32},
       {-163, -122},
       palette::kBlue},
      {"StreakReplayWin",
       "Replay win",
       &events::streak::StreakDebugHandler::TriggerWinAnimation,
       {154, 32},
       {0, -122},
       palette::kBlue},
      {"StreakReplayLoss",
       "Replay loss",
       &events::streak::StreakDebugHandler::TriggerLostAnimation,
       {154, 32},
       {163, -122},
       palette::kBlue},
  };
  AddPageActions(v, sp, v.streak, streakActions);

  // The race's page: the event's and round's state and clock, a participant's
  // score to set, the race's reset and its progress to the log.
  v.racePage->SetActive(false);
  Transform* rp = T(raceFace);
  auto raceValue = [rp](const std::string& name, Vector2 at, float width, const std::string& caption, float captionX) {
    return PageValue(rp, name, at, width, caption, captionX);
  };
  v.race = v.racePage->AddComponent<events::race::RaceEventDebugHandler>();
  v.race->eventState = raceValue("RaceEventState", {-110, 118}, 120, "State", -195);
  v.race->eventTimer = raceValue("RaceEventTimer", {150, 118}, 150, "Time left", 40);
  v.race->eventStartTime = raceValue("RaceEventStartTime", {20, 86}, 330, "Start", -195);
  v.race->serverTimer = raceValue("RaceServerTimer", {20, 54}, 330, "Server time", -195);
  // The round has its own line because its state is shown apart from that of the event.
  v.race->roundState = raceValue("RaceRoundState", {20, 22}, 330, "Round", -195);
  v.race->score = Field("RaceScore", rp, {80, 36}, {-190, -14}, ui::InputField::ContentType::IntegerNumber);
  ui::Image* participantFace = viewkit::Panel("RaceParticipant", rp, {120, 36}, {-80, -14}, kField);
  auto* participant = participantFace->gameObject()->AddComponent<ui::Dropdown>();
  participant->set_targetGraphic(participantFace);
  participant->captionText =
      viewkit::Label("Caption", T(participantFace), {104, 36}, {}, Style(18, ui::TextAnchor::MiddleLeft, kDark));
  // The player is index 0, so each racer's number equals its index: "Racer 3" is 3. A caption put
  // before them would shift all of these.
  participant->AddOptions({"Player", "Racer 1", "Racer 2", "Racer 3", "Racer 4"});
  v.race->participant = participant;
  using RaceAction = PageAction<events::race::RaceEventDebugHandler>;
  // Apply stands on the input row next to the score and the participant; the reset, the log and
  // the toggle fill the two columns below.
  const RaceAction raceActions[] = {
      {"RaceApply", "Apply", &events::race::RaceEventDebugHandler::Apply, {110, 36}, {60, -14}, palette::kBlue},
      {"RaceResetAll", "Reset race", &events::race::RaceEventDebugHandler::ResetAll, {236, 38}, {-122, -62}, kRed},
      {"RaceCopyProgress",
       "Progress to log",
       &events::race::RaceEventDebugHandler::CopyProgressData,
       {236, 38},
       {122, -62},
       palette::kOrange},
      {"RaceToggleLoadResource",
       "Screens from app",
       &events::race::RaceEventDebugHandler::ToggleLoadResource,
       {236, 38},
       {-122, -108},
       palette::kGrey},
  };
  AddPageActions(v, rp, v.race, raceActions);

  // The delivery event's page: its state and the day's and the order step's
  // clocks, a screen to open, the next order at once, the day's reset, quitting
  // and its remote record to the clipboard.
  v.voredPage->SetActive(false);
  Transform* vp = T(voredFace);
  auto voredValue = [vp](const std::string& name, Vector2 at, float width, const std::string& caption, float captionX) {
    return PageValue(vp, name, at, width, caption, captionX);
  };
  v.vored = v.voredPage->AddComponent<events::vored::VoredEventDebug>();
  // The upper rows pair a wide state at the left with a short clock at the right: the event with
  // the day's time, the order step with its own. That is why these columns differ from the
  // streak's and the race's.
  v.vored->eventState = voredValue("VoredEventState", {-70, 118}, 200, "State", -195);
  v.vored->eventTimer = voredValue("VoredEventTimer", {195, 118}, 100, "Day left", 95);
  v.vored->orderStep = voredValue("VoredOrderStep", {-70, 86}, 200, "Step", -195);
  v.vored->stateTimer = voredValue("VoredStateTimer", {195, 86}, 100, "Step left", 95);
  v.vored->eventStartTime = voredValue("VoredEventStartTime", {20, 54}, 330, "Day", -195);
  v.vored->serverTimer = voredValue("VoredServerTimer", {20, 22}, 330, "Server time", -195);
  viewkit::Label("VoredScreenCaption", vp, {110, 30}, {-195, -14}, Style(17, ui::TextAnchor::MiddleLeft), "Screen");
  ui::Image* screenFace = viewkit::Panel("VoredScreen", vp, {180, 36}, {-40, -14}, kField);
  auto* screen = screenFace->gameObject()->AddComponent<ui::Dropdown>();
  screen->set_targetGraphic(screenFace);
  screen->captionText =
      viewkit::Label("Caption", T(screenFace), {164, 36}, {}, Style(18, ui::TextAnchor::MiddleLeft, kDark));
  // In the order of the event's popup kinds.
  screen->AddOptions({"Main", "Info", "Announcement", "Reward", "Milestone", "Download"});
  v.vored->voredEventPopup = screen;
  using VoredAction = PageAction<events::vored::VoredEventDebug>;
  // The same action labels occur on other pages, so each of these names starts with the page's
  // word to keep its own place in the view's button table.
  const VoredAction voredActions[] = {
      {"VoredShowPopup",
       "Show",
       &events::vored::VoredEventDebug::ShowEventPopup,
       {110, 36},
       {175, -14},
       palette::kBlue},
      {"VoredNextOrder",
       "Next order now",
       &events::vored::VoredEventDebug::SetOrderReceivedState,
       {236, 38},
       {-122, -62},
       palette::kOrange},
      {"VoredResetData",
       "Reset day, quit",
       &events::vored::VoredEventDebug::ResetEventData,
       {236, 38},
       {122, -62},
       kRed},
      {"VoredQuit",
       "Quit the game",
       &events::vored::VoredEventDebug::StopGamePlay,
       {236, 38},
       {-122, -108},
       palette::kGrey},
      {"VoredCopyRecord",
       "Record to clipboard",
       &events::vored::VoredEventDebug::GetFirebaseJson,
       {236, 38},
       {122, -108},
       palette::kGrey},
  };
  AddPageActions(v, vp, v.vored, voredActions);

  // The reward tower's page: the week's phase and clock, the skillets and the
  // run's stage, skillets for the next run, the run's reset, the reward
  // groups its stages name, and its remote record to the clipboard.
  v.towerPage->SetActive(false);
  Transform* tp = T(towerFace);
  v.tower = v.towerPage->AddComponent<events::tower::TOFDebugTool>();
  // These rows call PageValue directly with the page; the result is the same as with the small
  // wrappers of the other pages.
  v.tower->eventState = PageValue(tp, "TowerEventState", {-110, 118}, 120, "Phase", -195);
  v.tower->eventTimer = PageValue(tp, "TowerEventTimer", {150, 118}, 150, "Time left", 40);
  v.tower->eventStartTime = PageValue(tp, "TowerEventStartTime", {20, 86}, 330, "Week", -195);
  v.tower->serverTimer = PageValue(tp, "TowerServerTimer", {20, 54}, 330, "Server time", -195);
  v.tower->skillets = PageValue(tp, "TowerSkillets", {-110, 22}, 120, "Skillets", -195);
  v.tower->stage = PageValue(tp, "TowerStage", {150, 22}, 150, "Stage", 40);
  // Holds text of several lines, so it starts at the upper left and grows downwards. It begins at
  // y = -92, below the buttons, whose last row ends at -85.
  v.tower->tOFRewardData =
      viewkit::Label("TowerRewardGroups", tp, {470, 40}, {0, -112}, Style(14, ui::TextAnchor::UpperLeft), "");
  using TowerAction = PageAction<events::tower::TOFDebugTool>;
  // Two rows of two are all that fits between the values above, which end at y = 7, and the reward
  // groups' text below, which starts at -92.
  const TowerAction towerActions[] = {
      {"TowerGetSkillet",
       "Skillets for a run",
       &events::tower::TOFDebugTool::GetSkillet,
       {236, 38},
       {-122, -20},
       palette::kBlue},
      {"TowerResetLocal", "Reset the run", &events::tower::TOFDebugTool::ResetLocal, {236, 38}, {122, -20}, kRed},
      {"TowerRewardData",
       "Reward groups",
       &events::tower::TOFDebugTool::LoadRewardData,
       {236, 38},
       {-122, -66},
       palette::kOrange},
      {"TowerCopyRecord",
       "Record to clipboard",
       &events::tower::TOFDebugTool::GetFireBaseJson,
       {236, 38},
       {122, -66},
       palette::kGrey},
  };
  AddPageActions(v, tp, v.tower, towerActions);

  // Level replay's page: the feature's state and countdown, a street, level
  // and stars to edit, the street's progress and what its level asks, a
  // status line per bundle, and the tester's edits.
  v.replayPage->SetActive(false);
  Transform* lp = T(replayFace);
  v.replay = v.replayPage->AddComponent<events::levelreplay::DebugLevelReplay>();
  v.replay->eventState = PageValue(lp, "ReplayEventState", {-110, 118}, 120, "State", -195);
  v.replay->eventTimer = PageValue(lp, "ReplayEventTimer", {150, 118}, 150, "Time left", 40);
  // Puts a caption 52 to the left of a whole-number field. With fields at -155, -40 and 75, the
  // step of 115 has room for a caption of 56 and a field of 50.
  auto replayField = [lp](const std::string& name, const std::string& caption, float x) {
    viewkit::Label(name + "Caption", lp, {56, 32}, {x - 52, 86}, Style(17, ui::TextAnchor::MiddleLeft), caption);
    return Field(name, lp, {50, 32}, {x, 86}, ui::InputField::ContentType::IntegerNumber);
  };
  v.replay->cityId = replayField("ReplayCity", "Street", -155);
  v.replay->levelId = replayField("ReplayLevel", "Level", -40);
  v.replay->stars = replayField("ReplayStars", "Stars", 75);
  // A line without a caption; the handler writes the whole text. These lines and the bundle lines
  // below continue one list, 22 apart from y = 56 to -10.
  auto replayLine = [lp](const std::string& name, float y) {
    return viewkit::Label(name, lp, {470, 22}, {0, y}, Style(15, ui::TextAnchor::MiddleLeft), "");
  };
  v.replay->levelReplayabilityGameData = replayLine("ReplayProgress", 56);
  v.replay->levelReplayabilityRewardData = replayLine("ReplayRequirement", 34);
  // Makes one status row with its own component and three texts side by side: file name, local
  // state and status. The page is hidden at this point, so the component gets its flag and texts
  // before it first becomes active.
  auto bundleLine = [lp](const std::string& name, float y, bool event) {
    GameObject* row = viewkit::Node(name, lp, {470, 22}, {0, y})->gameObject();
    auto* bundle = row->AddComponent<events::levelreplay::LRAssetBundleDebugStatus>();
    // The flag is what tells the two rows apart; everything else about them is the same.
    bundle->isEventAsset = event;
    bundle->fileName =
        viewkit::Label("FileName", T(row), {270, 22}, {-100, 0}, Style(15, ui::TextAnchor::MiddleLeft), "");
    bundle->Local = viewkit::Label("Local", T(row), {90, 22}, {80, 0}, Style(15, ui::TextAnchor::MiddleLeft), "");
    bundle->status = viewkit::Label("Status", T(row), {100, 22}, {180, 0}, Style(15, ui::TextAnchor::MiddleLeft), "");
    // The handler keeps the row objects, not their components.
    return row;
  };
  v.replay->eventAssetStatus = bundleLine("ReplayEventBundle", 12, true);
  v.replay->postCardAssetStatus = bundleLine("ReplayPostCardBundle", -10, false);
  using ReplayAction = PageAction<events::levelreplay::DebugLevelReplay>;
  using Replay = events::levelreplay::DebugLevelReplay;
  // "Set stars" stands beside the fields it belongs to. The other nine fill three columns 163
  // apart and three rows 34 apart, at y -42, -76 and -110, which ends just above the page's foot.
  const ReplayAction replayActions[] = {
      {"ReplaySetStars", "Set stars", &Replay::SetStars, {120, 32}, {180, 86}, palette::kBlue},
      {"ReplayDisplayData", "Show data", &Replay::DisplayData, {154, 30}, {-163, -42}, palette::kBlue},
      {"ReplaySetPostCardClaimed", "Give a piece", &Replay::SetPostCardClaimed, {154, 30}, {0, -42}, palette::kBlue},
      {"ReplayCompleteStreet",
       "Street complete",
       &Replay::SetStarLevelCompletedInCity,
       {154, 30},
       {163, -42},
       palette::kBlue},
      {"ReplayRewardScreen", "Reward screen", &Replay::ShowRewardScreen, {154, 30}, {-163, -76}, palette::kOrange},
      {"ReplayNotification", "Red dot on", &Replay::SetNewNotification, {154, 30}, {0, -76}, palette::kOrange},
      {"ReplayToggleFeature", "Feature on/off", &Replay::ToggleLRFeature, {154, 30}, {163, -76}, palette::kGrey},
      {"ReplayResetData", "Reset progress", &Replay::ResetData, {154, 30}, {-163, -110}, kRed},
      {"ReplayResetTruck", "Truck to start", &Replay::ResetTrucklastPos, {154, 30}, {0, -110}, kRed},
      {"ReplayResetTimer", "Reset countdown", &Replay::ResetLRTimerData, {154, 30}, {163, -110}, kRed},
  };
  AddPageActions(v, lp, v.replay, replayActions);

  // Sits on the panel's top edge and not on a page, so it can be reached whichever tab is open.
  v.openConsoleButton = Button("OpenConsole", p, "Log console", {160, 44}, {405, 305}, palette::kGrey);
  GameObject* tick = viewkit::Label("CsTick", p, {220, 40}, {190, 305}, Style(18), "Support fix applied")->gameObject();
  tick->SetActive(false);
  v.tool->csTick = tick;

  // These buttons stand outside the pages and are bound one by one, since place handles only the
  // two action tables.
  Bind(v.applyTimeScaleButton, v.tool, &DebugTool::OnApplyButtonTap);
  Bind(v.addRewardsButton, v.tool, &DebugTool::AddRewards);
  Bind(v.closeButton, v.tool, &DebugTool::CloseDebug);

  // --- The log page, right -----------------------------------------------------------
  ui::Image* page = viewkit::Panel("LogPage", p, {660, 580}, {270, -30}, palette::kTrack);
  Transform* r = T(page);
  GameObject* pageObject = page->gameObject();
  // The check marks are coloured by kind, yellow for warnings and red for errors; the console
  // below uses the same colours.
  ui::Toggle* logs = Toggle("LogToggle", r, "Logs", {-260, 255}, palette::kText);
  ui::Toggle* warnings = Toggle("WarningToggle", r, "Warnings", {-130, 255}, {1.0f, 0.92f, 0.02f, 1.0f});
  ui::Toggle* errors = Toggle("ErrorToggle", r, "Errors", {0, 255}, {1.0f, 0.0f, 0.0f, 1.0f});
  v.clearLogsButton = Button("ClearLogs", r, "Clear", {100, 34}, {140, 255}, palette::kGrey, 18);
  v.exportLogsButton = Button("ExportLogs", r, "Export", {100, 34}, {255, 255}, palette::kBlue, 18);

  v.logArea = viewkit::Panel("LogParent", r, {640, 500}, {0, -30}, kDark);
  ui::RectTransform* area = v.logArea->rectTransform();
  // A long log's rows past the list's foot stay inside it, not over the game.
  v.logArea->gameObject()->AddComponent<ui::RectMask2D>();
  auto* column = v.logArea->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
  column->set_spacing(2);
  // The column leaves the rows' heights alone and doesn't spread them, so each keeps
  // kLogPageRowHeight and a short list stays packed at the top instead of filling the area.
  column->set_childControlHeight(false);
  column->set_childForceExpandHeight(false);
  column->set_childAlignment(ui::TextAnchor::UpperCenter);

  ui::Image* rowFace = viewkit::Panel("Element", T(area), {636, kLogPageRowHeight}, {}, palette::kText);
  auto* row = rowFace->gameObject()->AddComponent<DevTools::LogData>();
  // The row's dark text lies on a light face, and the button sits on the same object, so the whole
  // row can be tapped.
  row->BG = rowFace;
  row->LogText =
      viewkit::Label("LogText", T(rowFace), {620, kLogPageRowHeight}, {}, Style(16, ui::TextAnchor::MiddleLeft, kDark));
  row->OnClick = rowFace->gameObject()->AddComponent<ui::Button>();
  // This single row is handed to the log page as its Element. Switched off, it neither shows up as
  // an empty line nor takes a place in the column.
  rowFace->gameObject()->SetActive(false);

  v.logPage = pageObject->AddComponent<DevTools::PopulateLogs>();
  v.logPage->LogToggle = logs;
  v.logPage->WarningToggle = warnings;
  v.logPage->ErrorToggle = errors;
  v.logPage->Element = rowFace->gameObject();
  // The rows' parent is the masked area with the column layout, so a row put there is both
  // arranged and clipped.
  v.logPage->LogParent = v.logArea->gameObject();
  // Captures the component's pointer, not the view, which is a local of this function.
  v.clearLogsButton->onClick.AddListener([page = v.logPage] { page->ClearLogs(); });
  v.exportLogsButton->onClick.AddListener([page = v.logPage] { page->ExportLogs(); });

  // --- The log console, hidden -------------------------------------------------------
  ui::Image* consoleFace = viewkit::Panel("LogConsole", root, {1220, 680}, {}, palette::kPanel);
  Transform* c = T(consoleFace);
  // The console hangs on the canvas root beside the panel, so hiding the panel doesn't hide the
  // console. It was created after the panel and therefore draws over it.
  GameObject* consoleObject = consoleFace->gameObject();
  consoleObject->SetActive(false);
  viewkit::Label("Title", c, {400, 44}, {-390, 305}, Style(28), "Log console");
  auto* console = consoleObject->AddComponent<SimpleLogger::LogUIManager>();
  console->_logToggle = Toggle("LogToggle", c, "Logs", {-520, 250}, palette::kText);
  console->_warningToggle = Toggle("WarningToggle", c, "Warnings", {-390, 250}, {1.0f, 0.92f, 0.02f, 1.0f});
  console->_errorToggle = Toggle("ErrorToggle", c, "Errors", {-260, 250}, {1.0f, 0.0f, 0.0f, 1.0f});
  console->_searchInput = Field("Search", c, {300, 36}, {-20, 250}, ui::InputField::ContentType::Standard);
  console->_refreshButton = Button("Refresh", c, "Refresh", {110, 36}, {210, 250}, palette::kBlue, 18);
  console->_clearLogsButton = Button("Clear", c, "Clear", {110, 36}, {330, 250}, palette::kGrey, 18);
  console->_saveButton = Button("Save", c, "Save", {110, 36}, {450, 250}, palette::kGreen, 18);
  console->_closeButton = Button("Close", c, "Close", {110, 44}, {540, 305}, palette::kGrey);
  // Has to be set before the loop below, which takes both the rows' height and their spacing from
  // it.
  console->_height = 40;

  // Built hidden, so each screen wires its buttons when it first opens.
  ui::Image* detailsFace = viewkit::Panel("LogDetails", root, {1000, 560}, {}, kDark);
  // Created after the console on the same root, so it opens in front of it, and before the rows,
  // which need its pointer.
  detailsFace->gameObject()->SetActive(false);
  auto* details = detailsFace->gameObject()->AddComponent<SimpleLogger::LogDetailsUI>();
  details->_topPanelBg = viewkit::Panel("Top", T(detailsFace), {1000, 50}, {0, 255}, palette::kGrey);
  details->_text = viewkit::Label("Text", T(detailsFace), {960, 440}, {0, -20}, Style(18, ui::TextAnchor::UpperLeft));
  details->_copyButton = Button("Copy", T(detailsFace), "Copy", {110, 40}, {300, 255}, palette::kBlue, 18);
  details->_closeButton = Button("Close", T(detailsFace), "Close", {110, 40}, {430, 255}, palette::kGrey, 18);

  for (int i = 0; i < kConsoleRows; ++i) {
    // Rows are 40 high with gaps of 4: row 0 is at y = 200 and row 1 at 156. Row 11, at -284,
    // still ends inside the console's lower edge at -340, while row 12 would cross it, so
    // kConsoleRows has to stay at 12 or fewer unless the height shrinks.
    const float y = 200.0f - static_cast<float>(i) * (console->_height + 4);
    ui::Image* face = viewkit::Panel("Row" + std::to_string(i), c, {1180, static_cast<float>(console->_height)}, {0, y},
                                     palette::kText);
    auto* info = face->gameObject()->AddComponent<SimpleLogger::LogInfoUI>();
    info->_backgroundImage = face;
    info->_text = viewkit::Label("Text", T(face), {1160, static_cast<float>(console->_height)}, {},
                                 Style(16, ui::TextAnchor::MiddleLeft, kDark));
    info->_button = face->gameObject()->AddComponent<ui::Button>();
    // All rows share the one details screen, so opening another entry reuses it.
    info->_logDetailsUI = details;
    // Added from top to bottom, so the first entry of _rows is the uppermost line.
    console->_rows.push_back(info);
  }

  ui::Image* saveFace = viewkit::Panel("SavePanel", root, {640, 360}, {}, palette::kPanelLight);
  // Made last on the canvas root, so it lies in front of the console and the details screen, and
  // switched off before its component is added.
  saveFace->gameObject()->SetActive(false);
  auto* save = saveFace->gameObject()->AddComponent<SimpleLogger::SaveUI>();
  save->_fileNameInput = Field("FileName", T(saveFace), {560, 44}, {0, 110}, ui::InputField::ContentType::Standard);
  save->_descriptionInput =
      Field("Description", T(saveFace), {560, 44}, {0, 50}, ui::InputField::ContentType::Standard);
  save->_resultText = viewkit::Label("Result", T(saveFace), {560, 60}, {0, -30}, Style(18));
  save->_uploadButton = Button("Upload", T(saveFace), "Upload", {180, 48}, {-190, -125}, palette::kBlue);
  save->_saveLocallyButton = Button("SaveLocally", T(saveFace), "Save here", {180, 48}, {0, -125}, palette::kGreen);
  save->_closeButton = Button("Close", T(saveFace), "Close", {180, 48}, {190, -125}, palette::kGrey);
  // The console gets the panel's object, while the view below keeps the component for its caller.
  console->_postGistsUIPanel = saveFace->gameObject();

  // This button only opens; the console has a Close button of its own.
  v.openConsoleButton->onClick.AddListener([consoleObject] { consoleObject->SetActive(true); });
  v.console = console;
  v.savePanel = save;
  v.details = details;

  // The tool was enabled before its fields existed: the speed shown now.
  v.tool->TimeScale();
  // Closed as the last step. From here on, this object's active flag is the panel's open or closed
  // state, which the hotkey reads.
  v.panel->SetActive(false);
  return v;
}

// May be called with each scene: only the first call that finds no tool builds anything.
void EnsureDebugPanel() {
  // Once a run: a panel that destroyed itself because the applied record no
  // longer allows the player must not come back with the next scene.
  static bool built = false;
  // The two tests cover different cases: the flag remembers a panel that was built here and has
  // gone since, while the instance catches a tool that exists without this function having made
  // it.
  if (built || DebugTool::instance()) return;
  // Set before the building starts, so a further call during it would return at once instead of
  // making a second panel.
  built = true;
  DebugPanelView v = BuildDebugPanelView();
  // The hotkey goes on the canvas root and not on the panel. Updates reach only active objects, so
  // on the hidden panel it could never open it.
  v.canvas->gameObject()->AddComponent<DebugToolHotkey>()->tool = v.tool;
}

}  // namespace devtoolsscene
