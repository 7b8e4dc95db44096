/*
 * Builds the announcement popup's object tree in code and registers that builder as a prefab
 * template under the bundle's name. Both top views get their title, button row and close cross
 * from one helper, then add their own pictures and texts. Each widget is stored in a field of its
 * view component, which is how the views reach them later; no click is wired here. The menu hook
 * registers the template first and then creates the manager that needs it.
 */
#include "scenes/announcements/AnnouncementScenes.h"

#include <string>

#include "app/popups/PopUp.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/notifications/announcements/AnnouncementViews.h"

namespace announcementsscene {

using namespace viewkit;
using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;
namespace an = notifications::announcements;

namespace {

// Above the maps and their HUD, below the generic message popups.
constexpr int kAnnouncementSortingOrder = 100;
// Positions inside the panel are offsets from its centre, so content must stay within 470 across
// and 320 up or down.
constexpr Vector2 kPanelSize{940, 640};
constexpr engine::Color kPicture{1.0f, 1.0f, 1.0f, 1.0f};

struct CtaParts {
  ui::Button* button = nullptr;
  ui::Text* label = nullptr;
};

// A call-to-action button whose label the view fills from the record.
CtaParts CtaButton(const std::string& name, engine::Transform* parent, engine::Color color) {
  ui::Image* face = Panel(name, parent, {320, 84}, {}, color);
  auto* button = face->gameObject()->AddComponent<ui::Button>();
  button->set_targetGraphic(face);
  // Repeats the face's 320 x 84, so a change of button size has to be made in both places.
  auto* fit = face->gameObject()->AddComponent<ui::LayoutElement>();
  fit->set_preferredWidth(320);
  fit->set_preferredHeight(84);
  return {button, Label("Label", T(face), {300, 84}, {}, Style(30, palette::kText, true))};
}

// The title, the buttons row and the close cross of a top view's panel.
void TopViewParts(an::AnnouncementUiView* view, ui::Image* panel) {
  view->titleText = Label("Title", T(panel), {760, 70}, {0, 270}, Style(40, palette::kLink, true));
  ui::RectTransform* row = Node("Buttons", T(panel), {860, 96}, {0, -250});
  auto* layout = row->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  // Two buttons take 320 + 48 + 320 = 688 of the row's 860, which leaves room on both sides.
  layout->set_spacing(48);
  layout->set_childAlignment(ui::TextAnchor::MiddleCenter);
  // With size control and expansion off, the buttons keep their own size and the spacing stays 48
  // instead of stretching to fill the row.
  layout->set_childControlWidth(false);
  layout->set_childControlHeight(false);
  layout->set_childForceExpandWidth(false);
  layout->set_childForceExpandHeight(false);
  const CtaParts first = CtaButton("AnnouncementCta1", T(row), palette::kGreen);
  const CtaParts second = CtaButton("AnnouncementCta2", T(row), palette::kBlue);
  view->ctaBtn = first.button;
  view->ctaTxt = first.label;
  view->ctaBtn2 = second.button;
  view->ctaTxt2 = second.label;
  ui::Button* close = CloseCross(panel);
  close->gameObject()->set_name("AnnouncementCloseButton");
  view->closeBtn = close;
}

GameObject* BuildAnnouncementPopup() {
  ui::Canvas* canvas = RootCanvas("AnnouncementPopup", kAnnouncementSortingOrder);
  GameObject* root = canvas->gameObject();
  auto* handler = root->AddComponent<an::AnnouncementUIHandler>();
  handler->myCanvas = canvas;
  // Created before the views, because later siblings draw on top and the dimmer must stay behind
  // the panels.
  Dimmer("Dimmer", T(canvas));

  // The generic view: one of its three parts shows, by the display type.
  GameObject* genericObject = Fill("GenericView", T(canvas))->gameObject();
  auto* generic = genericObject->AddComponent<an::AnnouncementGenericUIView>();
  handler->genericView = generic;
  ui::Image* genericPanel = Panel("Panel", T(genericObject), kPanelSize, {}, palette::kPanel);
  TopViewParts(generic, genericPanel);
  {
    // The part is hidden before its view component is added, so it starts inactive until a display
    // type selects it.
    GameObject* part = Hidden(Fill("ImageView", T(genericPanel))->gameObject());
    auto* view = part->AddComponent<an::AnnouncementImageView>();
    view->mainImg = Panel("MainImage", T(part), {840, 380}, {0, 20}, kPicture);
    generic->announcementImageView = view;
  }
  {
    GameObject* part = Hidden(Fill("DescView", T(genericPanel))->gameObject());
    auto* view = part->AddComponent<an::AnnouncementDescView>();
    view->descTxt = Label("Description", T(part), {820, 360}, {0, 20}, Style(32));
    generic->announcementDescView = view;
  }
  {
    GameObject* part = Hidden(Fill("ImageNDescView", T(genericPanel))->gameObject());
    auto* view = part->AddComponent<an::AnnouncementImageNDescView>();
    // The picture spans y -30 to 220 and the text below -165 to -55, clear of the button row's top
    // at -202.
    view->mainImg = Panel("MainImage", T(part), {840, 250}, {0, 95}, kPicture);
    view->descTxt = Label("Description", T(part), {820, 110}, {0, -110}, Style(28));
    generic->announcementImageNDescView = view;
  }
  Hidden(genericObject);

  // The street view: the street's two pictures and title pictures with a description.
  GameObject* streetObject = Fill("StreetView", T(canvas))->gameObject();
  auto* street = streetObject->AddComponent<an::AnnouncementStreetUIView>();
  handler->streetView = street;
  ui::Image* streetPanel = Panel("Panel", T(streetObject), kPanelSize, {}, palette::kPanel);
  TopViewParts(street, streetPanel);
  // The two title pictures flank the title.
  street->titleText->rectTransform()->set_sizeDelta({600, 70});
  // Narrowed to 600, the title ends at 300 on each side, while the pictures start at 328; the
  // helper's 760 would reach 380 and overlap them.
  street->titleImage_1 = Panel("TitleImage1", T(streetPanel), {64, 64}, {-360, 270}, kPicture);
  street->titleImage_2 = Panel("TitleImage2", T(streetPanel), {64, 64}, {360, 270}, kPicture);
  // The main picture ends at x 120 and the smaller one starts at 140, a gap of 20.
  street->mainStreetImg = Panel("MainStreetImage", T(streetPanel), {540, 260}, {-150, 60}, kPicture);
  street->subStreetImg = Panel("SubStreetImage", T(streetPanel), {260, 260}, {270, 60}, kPicture);
  street->descriptionTxt = Label("Description", T(streetPanel), {820, 110}, {0, -140}, Style(28));
  Hidden(streetObject);

  // Shown by its queue turn: the entry is added while the popup is hidden.
  root->SetActive(false);
  PopUp::AddTo(root, PopupItemList::StreetAnnouncementPopup);
  return root;
}

}  // namespace

// Asks the current engine instead of keeping a static flag, so repeated calls do nothing more and
// a new engine gets its own registration.
void RegisterAnnouncementTemplate() {
  engine::Engine& engine = engine::Engine::Current();
  if (!engine.PrefabTemplate(kAnnouncementTemplateName))
    engine.RegisterPrefab(kAnnouncementTemplateName, BuildAnnouncementPopup);
}

// Ignores its arguments. Every call creates another manager, so call it once per menu scene.
void AddAnnouncementsToMenuScene(GameObject*, MenuSystem*, GameObject*) {
  RegisterAnnouncementTemplate();
  GameObject::Create("AnnouncementUiManager")->AddComponent<an::AnnouncementUiManager>();
}

}  // namespace announcementsscene
