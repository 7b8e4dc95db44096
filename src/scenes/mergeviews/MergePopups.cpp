/*
 * Builds two popups, the how-to-play one and the no-internet one, on a shared canvas builder that
 * wires up the cross and, on request, the dimmer. Each close control ends in the view's
 * OnCloseButtonClick; the how-to-play view answers by firing the go-back signal instead of
 * removing itself. The openers fill in the view's fields and return it, and activating the
 * how-to-play view later records that the player has seen it. The row of pictured steps is a
 * separate function, so another panel can carry it too.
 */
#include "scenes/mergeviews/MergePopups.h"

#include <string>
#include <utility>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/merge/port/ViewSignals.h"
#include "scenes/viewkit/ViewKit.h"

namespace mergeviews {

namespace Merge = Corvane::Modules::MergeEvent;
using viewkit::T;

void BuildHowToPlay(engine::ui::Image* panel) {
  struct Step {
    const char* picture;
    const char* second;
    const char* key;
  };
  // The basket's dish; two equal dishes make the next; the customer takes it.
  constexpr const char* kBasketSprite = "MergeBasket";
  constexpr const char* kDishSprite = "MergeDish_noodle_0";
  constexpr const char* kBetterDishSprite = "MergeDish_noodle_1";
  constexpr const char* kCustomerSprite = "CustomerMerge_Regular";
  const Step steps[] = {{kBasketSprite, kDishSprite, "MergeEvent_InfoStep1"},
                        {kDishSprite, kBetterDishSprite, "MergeEvent_InfoStep2"},
                        {kBetterDishSprite, kCustomerSprite, "MergeEvent_InfoStep3"}};
  // Cards are centred at x = -250, 0 and 250; at 230 wide they leave gaps of 20 and span 730 in
  // all.
  for (int i = 0; i < 3; ++i) {
    const float x = (static_cast<float>(i) - 1) * 250;
    auto* card =
        viewkit::Panel("Step" + std::to_string(i + 1), T(panel), {230, 320}, {x, -35}, viewkit::palette::kPanelLight);
    // The card and its pictures let the pointer through; otherwise they would take a tap meant for
    // what lies behind them, such as a closing dimmer.
    card->set_raycastTarget(false);
    viewkit::Picture("First", T(card), steps[i].picture, {80, 80}, {-52, 75})->set_raycastTarget(false);
    viewkit::Picture("Then", T(card), steps[i].second, {80, 80}, {52, 75})->set_raycastTarget(false);
    viewkit::LocalisedLabel("Text", T(card), steps[i].key, {214, 200}, {0, -85},
                            viewkit::Style(26, viewkit::palette::kText, true));
  }
}

namespace {

// A popup canvas with its cross; a tap on its dimmer closes it too when asked.
template <typename View>
std::pair<View*, engine::ui::Image*> MakeClosingPopup(const char* name, int sortingOrder, engine::Vector2 size,
                                                      bool tapAnywhere) {
  viewkit::PopupCanvas popup = viewkit::MakePopupCanvas(name, sortingOrder, size);
  auto* view = popup.root->template AddComponent<View>();
  // The reference is tested when the click arrives, so a click after the view has gone does
  // nothing.
  auto close = [self = engine::Ref<View>(view)] {
    if (self) self->OnCloseButtonClick();
  };
  engine::ui::Button* cross = viewkit::CloseCross(popup.panel);
  cross->gameObject()->set_name(std::string(name) + "CloseButton");
  cross->onClick.AddListener(close);
  view->btnClose = engine::Ref<engine::ui::Button>(cross);  // the view's own wiring replaces the listener
  // Relies on the popup canvas having its dimmer as first child; a change of that order would put
  // the closing button on another object.
  engine::GameObject* dimmer = popup.root->transform()->GetChild(0)->gameObject();
  // `dim` stays null when tapAnywhere is false, so the dimmer then gets no button and a tap on it
  // closes nothing.
  if (auto* dim = tapAnywhere ? dimmer->template GetComponent<engine::ui::Image>() : nullptr) {
    auto* area = dimmer->template AddComponent<engine::ui::Button>();
    area->set_targetGraphic(dim);
    area->onClick.AddListener(close);
  }
  return {view, popup.panel};
}

}  // namespace

// Only the first activation with a current progression sets the flag and saves; later ones find it
// set and skip the save. The flag is set before `save` runs, so the saved state can include it.
// With no progression nothing is marked.
void EvenInfoView::OnActivate() {
  UIView::OnActivate();
  auto* current = progression ? progression->GetCurrentEventProgression() : nullptr;
  if (current && !current->isInfoScreenDisplayed) {
    current->isInfoScreenDisplayed = true;
    if (save) save(false);
  }
}

void EvenInfoView::OnCloseButtonClick() { Merge::View::Signals::FireGoBackOnScreen(); }

EvenInfoView* OpenEventInfo(Merge::Progression::Modals::MergeEventProgression* progression,
                            std::function<void(bool)> save, int sortingOrder) {
  auto [view, panel] = MakeClosingPopup<EvenInfoView>("MergeEventInfo", sortingOrder, {800, 470}, true);
  view->screen = Merge::EventScreen::EventInfo;
  // OnActivate reads both fields, so they must be set before the view is activated. The
  // progression is held as a plain pointer and has to outlive the popup.
  view->progression = progression;
  view->save = std::move(save);
  // A tap on the panel goes through to the dimmer: it closes too.
  panel->set_raycastTarget(false);
  viewkit::LocalisedLabel("Title", T(panel), "MergeEvent_HowToPlay", {600, 60}, {0, 190},
                          viewkit::Style(40, viewkit::palette::kText, true));
  BuildHowToPlay(panel);
  return view;
}

InternetConnectionView* OpenInternetPopup(int sortingOrder) {
  auto [view, panel] = MakeClosingPopup<InternetConnectionView>("MergeNoInternet", sortingOrder, {620, 340}, false);
  view->screen = Merge::EventScreen::InternetPopup;
  viewkit::LocalisedLabel("Title", T(panel), "noInternetConnection", {540, 60}, {0, 100},
                          viewkit::Style(38, viewkit::palette::kText, true));
  viewkit::LocalisedLabel("Text", T(panel), "MergeEvent_NoInternet", {540, 100}, {0, 10},
                          viewkit::Style(28, viewkit::palette::kText));
  // OK takes the same path as the cross, so both close the popup alike.
  viewkit::TextButton("MergeNoInternetOk", T(panel), "ok", {240, 76}, {0, -105}, viewkit::palette::kGreen, 32)
      ->onClick.AddListener([self = engine::Ref<InternetConnectionView>(view)] {
        if (self) self->OnCloseButtonClick();
      });
  return view;
}

}  // namespace mergeviews
