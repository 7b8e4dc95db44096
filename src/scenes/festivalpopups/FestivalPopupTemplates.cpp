/*
 * Builds seven popup templates for the festival, each a hidden object tree with its view component
 * on the root. Every builder follows the same path: Notice makes the canvas, the view and the
 * common texts, the builder adds its own parts and passes the references the view needs, Wire ties
 * buttons to view methods, and Done switches the root off and returns it. Nothing is kept between
 * builders. RegisterFestivalPopupTemplates hands the builder functions themselves, not finished
 * objects, to the festival's template registry, one per view slot.
 */
#include "scenes/festivalpopups/FestivalPopupTemplates.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "events/festival/popups/FestivalPopupViews.h"
#include "events/festival/ui/RvfUiManager.h"
#include "scenes/festivalviews/FestivalViewParts.h"
#include "scenes/viewkit/ViewKit.h"

namespace festivalpopups {

using namespace viewkit;
namespace ui = engine::ui;
namespace rvf = Corvane::Tarvello::RuvaneFestival::Ui;
using S = rvf::FestivalViewSlot;

namespace {

constexpr engine::Color kGold{0.96f, 0.76f, 0.18f, 1.0f};

std::string TemplateNameOf(S slot) {
  // Keeps only what follows the last slash, so "a/b/Name" gives "Name". With no slash, rfind
  // returns npos, and adding 1 wraps it to 0, which keeps the whole string.
  const std::string path(rvf::TemplateOf(slot));
  return path.substr(path.rfind('/') + 1);
}

// What Notice hands back to a builder. The pointers are plain and own nothing; a view gets its
// texts only where the builder copies them into Ref fields.
struct Built {
  festivalviews::PopupCanvas popup;
  ui::Text* title = nullptr;
  ui::Text* description = nullptr;
};

// A panel with its title, its text and the close cross; the view on its root.
template <class V>
Built Notice(S slot, V*& view, const std::string& titleKey, const std::string& textKey,
             engine::Vector2 size = {760, 420}) {
  // V is deduced from the pointer the caller passes, so that pointer's declared type decides which
  // component goes on the root. The caller's null pointer is filled through the reference and can
  // be used only after this returns.
  Built b{festivalviews::MakePopupCanvas(TemplateNameOf(slot), size)};
  view = b.popup.root->AddComponent<V>();
  // Heights are measured from the panel's centre, so title and text follow the top edge. At the
  // default height of 420, top is 210, the title sits at 150 and the text at 40; at 480 they sit
  // at 180 and 70.
  const float top = size.y / 2;
  // No key: the view writes the title itself.
  b.title = titleKey.empty()
                ? Label("Title", T(b.popup.panel), {size.x - 80, 64}, {0, top - 60}, Style(34, palette::kText, true))
                : LocalisedLabel("Title", T(b.popup.panel), titleKey, {size.x - 80, 64}, {0, top - 60},
                                 Style(34, palette::kText, true));
  b.description =
      LocalisedLabel("Description", T(b.popup.panel), textKey, {size.x - 80, 130}, {0, top - 170}, Style(26));
  return b;
}

// V is deduced from both the view and the method, and the two must agree. A method the view merely
// inherits has the base class's pointer type, so passing it here would not compile without a cast.
template <class V>
void Wire(ui::Button* button, V* view, void (V::*method)()) {
  button->onClick.AddPersistentListener(view, method);
}

engine::GameObject* Done(Built& b) {
  // Every builder must end here, or its template would be returned without being switched off.
  b.popup.root->SetActive(false);
  return b.popup.root;
}

engine::GameObject* BuildAnnouncement() {
  rvf::Announcement* view = nullptr;
  Built b = Notice(S::announcement, view, "caribbeanStreet", "RVF_Unlock_Text");
  view->txtTitle = engine::Ref<ui::Text>(b.title);
  view->txtDescription = engine::Ref<ui::Text>(b.description);
  // The button and the cross share one handler, so the view cannot tell which of them closed it.
  Wire(TextButton("OkButton", T(b.popup.panel), "ok", {260, 72}, {0, -140}, palette::kGreen), view,
       &rvf::Announcement::OnCloseButtonTap);
  Wire(CloseCross(b.popup.panel), view, &rvf::Announcement::OnCloseButtonTap);
  return Done(b);
}

engine::GameObject* BuildEventComplete() {
  rvf::EventComplete* view = nullptr;
  Built b = Notice(S::eventComplete, view, "RVF_Complete_Title", "RVF_Complete_Text");
  view->txtTitle = engine::Ref<ui::Text>(b.title);
  view->txtDescription = engine::Ref<ui::Text>(b.description);
  // Unlike the announcement, continuing and closing call different methods, so the two must not be
  // swapped.
  Wire(TextButton("ContinueButton", T(b.popup.panel), "RVF_TapToContinue", {320, 72}, {0, -140}, palette::kGreen, 24),
       view, &rvf::EventComplete::OnContinueButtonTap);
  Wire(CloseCross(b.popup.panel), view, &rvf::EventComplete::OnCloseButtonTap);
  return Done(b);
}

engine::GameObject* BuildEventOver() {
  rvf::EventOver* view = nullptr;
  // The title is the phase's, written when the popup shows: a label of its own.
  Built b = Notice(S::eventOver, view, "", "RVF_PhseEnd_Text");
  // This reference is the title's only source of text, since the label was made without a key.
  view->txtTitle = engine::Ref<ui::Text>(b.title);
  view->txtDescription = engine::Ref<ui::Text>(b.description);
  Wire(TextButton("ContinueButton", T(b.popup.panel), "RVF_TapToContinue", {320, 72}, {0, -140}, palette::kGreen, 24),
       view, &rvf::EventOver::OnContinueButtonTap);
  Wire(CloseCross(b.popup.panel), view, &rvf::EventOver::OnCloseButtonTap);
  return Done(b);
}

engine::GameObject* BuildEventEnded() {
  rvf::EventEnded* view = nullptr;
  Built b = Notice(S::eventEnded, view, "RVF_Ended_Title", "RVF_Ended_Text");
  view->txtTitle = engine::Ref<ui::Text>(b.title);
  view->txtDescription = engine::Ref<ui::Text>(b.description);
  Wire(TextButton("OkButton", T(b.popup.panel), "ok", {260, 72}, {0, -140}, palette::kGreen), view,
       &rvf::EventEnded::OnOkayButtonTap);
  Wire(CloseCross(b.popup.panel), view, &rvf::EventEnded::OnCloseButtonTap);
  return Done(b);
}

engine::GameObject* BuildKeyInfo() {
  rvf::KeyInfoScreen* view = nullptr;
  Built b = Notice(S::keyInfoScreen, view, "RVF_BuyKey_Title", "RVF_KeyInfo_Text");
  // Title and text come from fixed keys and are not passed to the view. No cross is made either,
  // so the continue button is the one control wired here.
  Picture("KeyPicture", T(b.popup.panel), "Icon_Star", {80, 80}, {0, -50});
  Wire(TextButton("ContinueButton", T(b.popup.panel), "RVF_TapToContinue", {320, 64}, {0, -160}, palette::kGreen, 24),
       view, &rvf::KeyInfoScreen::OnTapToContinueButtonTap);
  return Done(b);
}

engine::GameObject* BuildFridgeInfo() {
  rvf::GoldenFridgeInfoScreen* view = nullptr;
  Built b = Notice(S::goldenFridgeInfoScreen, view, "RVF_Fridge_Title", "RVF_Fridge_Text", {820, 460});
  // Four reward tiles in a row; the view shows one per fridge reward.
  for (int i = 0; i < 4; ++i) {
    // Steps of 130 for tiles 120 wide leave gaps of 10 and centre the row: the middles fall at
    // -195, -65, 65 and 195. A change in the number of tiles needs a new starting offset.
    ui::Image* card =
        Panel(Numbered("RewardCard_", i + 1), T(b.popup.panel), {120, 110}, {-195.0f + 130.0f * i, -60}, palette::kGem);
    ui::Text* amount = Label("Amount", T(card), {110, 40}, {0, -30}, Style(24, palette::kText, true));
    Hidden(card->gameObject());
    // Tiles are added from left to right, so an index in the view's list is also the place in the
    // row.
    view->lstRewardCards.push_back(
        {engine::Ref<engine::GameObject>(card->gameObject()), engine::Ref<ui::Text>(amount)});
  }
  Wire(TextButton("ContinueButton", T(b.popup.panel), "RVF_TapToContinue", {320, 64}, {0, -180}, palette::kGreen, 24),
       view, &rvf::GoldenFridgeInfoScreen::OnTapToContinueButtonTap);
  return Done(b);
}

engine::GameObject* BuildGoldenKeyPurchase() {
  rvf::GoldenKeyPurchase* view = nullptr;
  Built b = Notice(S::goldenKeyPurchase, view, "RVF_BuyKey_Title", "RVF_BuyKey_Text1", {820, 480});
  ui::Text* bonus = LocalisedLabel("BonusText", T(b.popup.panel), "RVF_BuyKey_Text2", {600, 70}, {30, -40}, Style(24));
  view->bonusText = engine::Ref<ui::Text>(bonus);
  // The instant exterior upgrade's picture beside its line of text.
  ui::Image* exterior = Picture("ExteriorUpgradeInfo", T(b.popup.panel), "Icon_ExteriorUpgrade", {56, 56}, {-340, -40});
  view->exteriorUpgradeInfo = engine::Ref<engine::GameObject>(exterior->gameObject());
  // Made without a key, because the price is not a fixed translation; the view receives the label
  // to fill. It is 36 high and ends at -130, just above the buy button, whose top is at -132.
  ui::Text* price = Label("PriceText", T(b.popup.panel), {280, 36}, {0, -112}, Style(26));
  view->priceText = engine::Ref<ui::Text>(price);
  Wire(TextButton("BuyButton", T(b.popup.panel), "RVF_BuyKey_Buy", {280, 76}, {0, -170}, kGold), view,
       &rvf::GoldenKeyPurchase::OnBuyButtonClick);
  Wire(CloseCross(b.popup.panel), view, &rvf::GoldenKeyPurchase::OnCloseButtonClick);
  return Done(b);
}

}  // namespace

void RegisterFestivalPopupTemplates() {
  // The slot given here must be the one the builder passes to Notice, which names the root after
  // it.
  festivalviews::RegisterTemplate(S::announcement, BuildAnnouncement);
  festivalviews::RegisterTemplate(S::eventComplete, BuildEventComplete);
  festivalviews::RegisterTemplate(S::eventOver, BuildEventOver);
  festivalviews::RegisterTemplate(S::eventEnded, BuildEventEnded);
  festivalviews::RegisterTemplate(S::keyInfoScreen, BuildKeyInfo);
  festivalviews::RegisterTemplate(S::goldenFridgeInfoScreen, BuildFridgeInfo);
  festivalviews::RegisterTemplate(S::goldenKeyPurchase, BuildGoldenKeyPurchase);
}

}  // namespace festivalpopups
