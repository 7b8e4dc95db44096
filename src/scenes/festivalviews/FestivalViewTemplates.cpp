/*
 * Fills the gaps in the festival's views: each slot in a fixed list whose path has no template
 * gets a plain panel with a title, an empty description and two ways to close it. The check is
 * made per slot at registration, and the builder handed to the engine is a lambda that remembers
 * only its slot. Whatever holds a path when the check runs keeps it.
 */
#include "scenes/festivalviews/FestivalViewTemplates.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Engine.h"
#include "events/festival/ui/FestivalView.h"
#include "events/festival/ui/RvfUiManager.h"
#include "scenes/festivalviews/FestivalViewParts.h"
#include "scenes/viewkit/ViewKit.h"

namespace festivalviews {

using namespace viewkit;
using Corvane::Tarvello::RuvaneFestival::Ui::FestivalPanelView;
using Corvane::Tarvello::RuvaneFestival::Ui::FestivalViewSlot;
using Corvane::Tarvello::RuvaneFestival::Ui::TemplateOf;
namespace ui = engine::ui;

namespace {

using S = FestivalViewSlot;

// The plain panel: the template's own name as its title until the view's art
// and texts exist.
engine::GameObject* BuildPanel(FestivalViewSlot slot) {
  const std::string path(TemplateOf(slot));
  // Keeps what follows the last slash, so "Prefabs/RuvaneFestival/X" gives "X". With no slash,
  // rfind returns npos and adding 1 wraps to 0, which keeps the whole path.
  const std::string name = path.substr(path.rfind('/') + 1);
  PopupCanvas popup = MakePopupCanvas(name, {760, 420});
  auto* view = popup.root->AddComponent<FestivalPanelView>();
  Label("Title", T(popup.panel), {680, 70}, {0, 150}, Style(34, palette::kText, true), name);
  Label("Description", T(popup.panel), {680, 160}, {0, 10}, Style(26));
  ui::Button* ok = TextButton("CloseButton", T(popup.panel), "ok", {260, 72}, {0, -140}, palette::kGreen);
  // The ok button and the cross share one handler, so both close the panel the same way.
  ok->onClick.AddPersistentListener(view, &FestivalPanelView::OnCloseButtonTap);
  CloseCross(popup.panel)->onClick.AddPersistentListener(view, &FestivalPanelView::OnCloseButtonTap);
  popup.root->SetActive(false);
  return popup.root;
}

void RegisterIfMissing(std::string_view path, std::function<engine::GameObject*()> build) {
  engine::Engine& engine = engine::Engine::Current();
  if (!engine.PrefabTemplate(path)) engine.RegisterPrefab(std::string(path), std::move(build));
}

// The slots whose own views are made elsewhere; the plain panel stands in
// until their builders are registered.
constexpr S kPanelSlots[] = {
    S::mainScreen,
    S::keyInfoScreen,
    S::goldenFridgeInfoScreen,
    S::boosterPurchase,
    S::levelObjective,
    S::levelResult,
    S::levelExit,
    S::eventEnded,
    S::announcement,
    S::goldenKeyPurchase,
    S::outOfEnergy,
    S::eventComplete,
    S::eventOver,
    S::restartLevel,
    S::rewardScreen,
    S::rvfRewardScreen,
    S::rvfUnclaimedRewardScreen,
    S::noInternetPopUp,
};

}  // namespace

void RegisterFestivalViewTemplates() {
  // The slot is captured by value because the loop variable is gone once the loop moves on, while
  // the stored builder may still be called.
  for (S slot : kPanelSlots) RegisterIfMissing(TemplateOf(slot), [slot] { return BuildPanel(slot); });
}

}  // namespace festivalviews
