// The templates of the festival level's four popups: the objective (level,
// heart target, the No-Burn group, play), the restart and exit questions,
// and the result (banner, title, hearts, coins, customers, Next and Home).

#include <functional>
#include <string>

#include "events/festival/ui/LevelPopups.h"
#include "events/festival/ui/RvfUiManager.h"
#include "scenes/festivalviews/FestivalViewParts.h"
#include "scenes/festivalviews/FestivalViewTemplates.h"
#include "scenes/viewkit/ViewKit.h"

namespace festivalviews {

using namespace viewkit;
namespace fui = Corvane::Tarvello::RuvaneFestival::Ui;
namespace ui = engine::ui;
using engine::GameObject;

namespace {

// Builds the pieces and stores in the view the ones that change with the level. The level number
// and the heart target get no text here, so the view has to write both.
GameObject* BuildObjective() {
  PopupCanvas popup = MakePopupCanvas("ObjectivePopup", {720, 520});
  auto* view = popup.root->AddComponent<fui::LevelObjective>();
  view->txtLevelNum = Label("LevelNumber", T(popup.panel), {640, 64}, {0, 200}, Style(40, palette::kText, true));
  LocalisedLabel("TargetTitle", T(popup.panel), "RVF_Objective_Target", {640, 44}, {0, 130}, Style(28));
  Panel("HeartIcon", T(popup.panel), {56, 56}, {-70, 70}, kHeartRed);
  view->txtObjectiveAmount =
      Label("TargetAmount", T(popup.panel), {200, 64}, {40, 70}, Style(44, palette::kText, true));

  // The button, the count and the two marks are children of this panel, so their positions are
  // relative to it and one switch on the group shows or hides them together.
  ui::Image* group = Panel("NoBurnBooster", T(popup.panel), {300, 110}, {0, -40}, palette::kPanelLight);
  view->noBurnBoosterObj = group->gameObject();
  ui::Button* booster = TextButton("BoosterButton", T(group), "RVF_NoBurn", {180, 80}, {-50, 0}, palette::kOrange, 24);
  booster->onClick.AddPersistentListener(view, &fui::LevelObjective::OnBoosterTap);
  view->txtBoosterAmount = Label("BoosterAmount", T(group), {90, 60}, {95, 0}, Style(30, palette::kText, true));
  // The two states of the choice: off (grey mark), on (green mark).
  view->boosterTextObj.push_back(Panel("BoosterOff", T(group), {20, 20}, {130, 40}, palette::kGrey)->gameObject());
  // The push order fixes the indexes: 0 is the off mark, 1 the on mark. Both sit at {130, 40}, so
  // showing one means hiding the other; the template starts with off showing.
  view->boosterTextObj.push_back(
      Hidden(Panel("BoosterOn", T(group), {20, 20}, {130, 40}, palette::kGreen)->gameObject()));
  // The group starts hidden, so the booster appears only once noBurnBoosterObj is switched on.
  Hidden(group->gameObject());

  // The counter carries its own LifeEnergy component, which holds its labels, so this view keeps
  // no field for it.
  AddLivesCounter(T(popup.panel), {-230, -190});
  ui::Button* play = TextButton("PlayButton", T(popup.panel), "play", {260, 80}, {60, -190}, palette::kGreen, 32);
  play->onClick.AddPersistentListener(view, &fui::LevelObjective::OnPlayButtonTap);
  CloseCross(popup.panel)->onClick.AddPersistentListener(view, &fui::LevelObjective::OnCloseButtonTap);
  popup.root->SetActive(false);
  return popup.root;
}

// The question is a fixed localised text, so the view is given no fields, only the three tap
// handlers.
GameObject* BuildRestart() {
  PopupCanvas popup = MakePopupCanvas("RVF_ReplayPopUP", {700, 380});
  auto* view = popup.root->AddComponent<fui::RestartLevel>();
  LocalisedLabel("Title", T(popup.panel), "RVF_Restart_Title", {620, 160}, {0, 60}, Style(32, palette::kText, true));
  // The two buttons are 220 wide with positions 260 apart (-130 and 130), which leaves a gap of 40
  // between them; a wider button eats into that gap.
  TextButton("YesButton", T(popup.panel), "yes", {220, 76}, {-130, -110}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &fui::RestartLevel::OnYesButtonTap);
  TextButton("NoButton", T(popup.panel), "no", {220, 76}, {130, -110}, palette::kGrey)
      ->onClick.AddPersistentListener(view, &fui::RestartLevel::OnNoButtonTap);
  // The cross has a handler of its own, apart from the one for No, so a change to one answer does
  // not reach the other.
  CloseCross(popup.panel)->onClick.AddPersistentListener(view, &fui::RestartLevel::OnCloseButtonTap);
  popup.root->SetActive(false);
  return popup.root;
}

// Laid out like the restart question, but the title is a plain label kept in txtMainHeader with no
// text of its own, so the view must write the question before it can be read.
GameObject* BuildExit() {
  PopupCanvas popup = MakePopupCanvas("RVF_ExitPopUP", {700, 380});
  auto* view = popup.root->AddComponent<fui::LevelExit>();
  view->txtMainHeader = Label("Title", T(popup.panel), {620, 160}, {0, 60}, Style(32, palette::kText, true));
  TextButton("YesButton", T(popup.panel), "yes", {220, 76}, {-130, -110}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &fui::LevelExit::OnYesButtonTap);
  TextButton("NoButton", T(popup.panel), "no", {220, 76}, {130, -110}, palette::kGrey)
      ->onClick.AddPersistentListener(view, &fui::LevelExit::OnNoButtonTap);
  CloseCross(popup.panel)->onClick.AddPersistentListener(view, &fui::LevelExit::OnCloseButtonTap);
  popup.root->SetActive(false);
  return popup.root;
}

GameObject* BuildResult() {
  PopupCanvas popup = MakePopupCanvas("RVFResultScreen", {760, 560});
  auto* view = popup.root->AddComponent<fui::LevelResult>();
  view->resultBanner = Panel("ResultBanner", T(popup.panel), {700, 90}, {0, 220}, palette::kGrey);
  // Index 0 is red and index 1 green; the view picks by index, so the order matters. The banner
  // itself starts grey, a colour outside this list.
  view->resultBannerColors = {palette::kRed, palette::kGreen};
  // The title is a child of the banner, so {0, 0} is relative to the banner and the title follows
  // it if the banner moves or is hidden.
  view->txtTitle = Label("Title", T(view->resultBanner.get()), {680, 80}, {0, 0}, Style(38, palette::kText, true));
  LocalisedLabel("HeartsTitle", T(popup.panel), "RVF_Hearts", {300, 44}, {-160, 120}, Style(28));
  view->txtTotalHearts = Label("TotalHearts", T(popup.panel), {300, 60}, {-160, 70}, Style(40, kHeartRed, true));
  view->txtTotalEarning =
      AmountLabel("TotalEarning", T(popup.panel), {200, 50}, {160, 100}, Style(32, palette::kCoin, true), "Icon_Coin");
  view->txtGrandTotalEarning = Label("GrandTotalEarning", T(popup.panel), {200, 50}, {160, 40}, Style(28));
  // Only the object is hidden; the field stays set, so the view can still fill the label and
  // switch it on.
  Hidden(view->txtGrandTotalEarning->gameObject());
  view->txtTotalCustsServed = Label("CustomersServed", T(popup.panel), {400, 50}, {0, -40}, Style(28));
  TextButton("HomeButton", T(popup.panel), "resultHome", {220, 80}, {-130, -200}, palette::kBlue, 30)
      ->onClick.AddPersistentListener(view, &fui::LevelResult::OnHomeButtonTap);
  TextButton("NextButton", T(popup.panel), "resultNext", {220, 80}, {130, -200}, palette::kGreen, 30)
      ->onClick.AddPersistentListener(view, &fui::LevelResult::OnNextButtonTap);
  popup.root->SetActive(false);
  return popup.root;
}

}  // namespace

// These four slots are also in the plain panels' list, and the first template under a path stays.
// Run after RegisterFestivalViewTemplates, these calls would change nothing: levelResult, for one,
// would keep its plain panel without banner, hearts or Next.
void RegisterLevelPopupTemplates() {
  using S = fui::FestivalViewSlot;
  RegisterTemplate(S::levelObjective, BuildObjective);
  RegisterTemplate(S::restartLevel, BuildRestart);
  RegisterTemplate(S::levelExit, BuildExit);
  RegisterTemplate(S::levelResult, BuildResult);
}

}  // namespace festivalviews
