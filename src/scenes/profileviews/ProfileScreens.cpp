/*
 * Builds three profile screens on one canvas: avatar selection, name entry and name error. Each
 * builder makes a popup, lays out its widgets, adds the view component to the popup's root, hands
 * it the widgets it works with and binds the buttons to its methods. The entry point puts the
 * manager on the canvas and files each view in the manager's list by kind. The catalogue has to be
 * loaded before the selection is built, because the tiles are made once, from the entries present
 * then.
 */
#include "scenes/profileviews/ProfileScreens.h"

#include <string>

#include "app/popups/PopUp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "events/profile/ProfileService.h"
#include "events/profile/ui/ProfileViews.h"
#include "scenes/viewkit/ViewKit.h"

namespace profileviews {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
namespace ui = engine::ui;
using events::profile::ui::PlayerProfileNameErrorUIView;
using events::profile::ui::PlayerProfileNameUIView;
using events::profile::ui::PlayerProfileSelectionUIView;
using events::profile::ui::PlayerProfileUIManager;
using events::profile::ui::PlayerProfileUIView;
using events::profile::ui::ProfileUI;
using Kind = contracts::PlayerProfilePopup;

namespace {

constexpr engine::Color kField{0.93f, 0.94f, 0.96f, 1.0f};
constexpr engine::Color kFieldText{0.10f, 0.12f, 0.16f, 1.0f};
constexpr engine::Color kTile{0.20f, 0.24f, 0.32f, 1.0f};
constexpr engine::Color kViewing{1.0f, 0.84f, 0.30f, 1.0f};
constexpr int kColumns = 4;
constexpr float kTileSize = 90;
constexpr float kTileGap = 24;
// A row holds a tile and its two price plates.
constexpr float kRowPitch = 130;
// The longest name the entry takes; the league board's own rule.
constexpr int kNameLimit = 16;

// Places tiles by their centres, with the row centred on the grid: the columns stand at x -171,
// -57, 57 and 171, and each row lies 130 lower. Index 5 is row 1, column 1, so it lands at (-57,
// -130). The gem plate reaches 77 below a tile's centre and the next row's tile starts at 85, so
// there is little room for a smaller row pitch.
ProfileUI* Tile(Transform* grid, const std::string& avatarId, int index) {
  const int row = index / kColumns;
  const int column = index % kColumns;
  const float width = kColumns * kTileSize + (kColumns - 1) * kTileGap;
  const float x = -width / 2 + kTileSize / 2 + column * (kTileSize + kTileGap);
  const float y = -row * kRowPitch;
  ui::Image* face = Panel("Avatar_" + avatarId, grid, {kTileSize, kTileSize}, {x, y}, kTile);
  auto* button = face->gameObject()->AddComponent<ui::Button>();
  button->set_targetGraphic(face);
  GameObject* viewing = Panel("Viewing", T(face), {kTileSize + 8, kTileSize + 8}, {}, kViewing)->gameObject();
  // As first child the highlight is drawn before the picture, the tick and the prices, so it shows
  // as a frame around the picture instead of covering it.
  viewing->transform()->SetAsFirstSibling();
  viewing->SetActive(false);
  ui::Image* picture = Picture("Picture", T(face), PlayerProfileUIView::SpriteOf(avatarId), {78, 78});
  // Lets a tap on the picture reach the face, which is the button's target graphic.
  picture->set_raycastTarget(false);
  GameObject* selected = Picture("Selected", T(face), "Icon_Tick", {30, 30}, {32, 32})->gameObject();
  selected->SetActive(false);
  ui::Image* coins = Badge("CoinPrice", T(face), {86, 26}, {0, -38});
  ui::Text* coinText = AmountLabel("Amount", T(coins), {60, 24}, {-6, 0}, Style(18, palette::kCoin, true), "Icon_Coin");
  ui::Image* gems = Badge("GemPrice", T(face), {86, 26}, {0, -64});
  ui::Text* gemText = AmountLabel("Amount", T(gems), {60, 24}, {-6, 0}, Style(18, palette::kGem, true), "Icon_Gem");
  // The tile is inactive while its component is added and filled, so the component cannot wake
  // before its fields are set.
  face->gameObject()->SetActive(false);
  auto* tile = face->gameObject()->AddComponent<ProfileUI>();
  tile->avatarId = avatarId;
  tile->profileImage = picture;
  tile->viewingState = viewing;
  tile->selectedState = selected;
  tile->playerProfileButton = button;
  tile->coinParent = coins->gameObject();
  tile->coinText = coinText;
  tile->gemParent = gems->gameObject();
  tile->gemText = gemText;
  button->onClick.AddPersistentListener(tile, &ProfileUI::OnProfileClicked);
  face->gameObject()->SetActive(true);
  return tile;
}

PlayerProfileSelectionUIView* BuildSelection(Transform* canvas) {
  Popup popup = MakePopup("PlayerProfileSelection", canvas, {660, 680});
  Transform* panel = T(popup.panel);
  LocalisedLabel("Title", panel, "profileTitle", {560, 56}, {0, 300}, Style(36, palette::kText, true));
  ui::Image* avatar = Picture("CurrentAvatar", panel, PlayerProfileUIView::SpriteOf("chef0001"), {90, 90}, {-230, 230});
  ui::Text* name = Label("PlayerName", panel, {250, 50}, {-50, 230}, Style(28, palette::kText, true));
  name->set_alignment(ui::TextAnchor::MiddleLeft);
  ui::Button* edit = TextButton("EditNameButton", panel, "editName", {200, 56}, {205, 230}, palette::kBlue, 24);
  LocalisedLabel("ChooseAvatar", panel, "chooseAvatar", {560, 40}, {0, 165}, Style(24));

  ui::RectTransform* grid = Node("AvatarGrid", panel, {600, 390}, {0, 95});
  auto* view = popup.root->AddComponent<PlayerProfileSelectionUIView>();
  int index = 0;
  for (const events::profile::ProfilePictureData& entry :
       events::profile::ProfileService::Manager().Catalogue().profilePictureDatas) {
    // An inactive entry is skipped before the index advances, so it leaves no hole in the grid:
    // active, inactive, active gives tiles 0 and 1.
    if (!entry.isActive) continue;
    view->tiles.emplace_back(Tile(T(grid), entry.avatarId, index++));
  }

  ui::Button* select = TextButton("SelectAvatarButton", panel, "select", {220, 64}, {-130, -290}, palette::kGreen);
  ui::Button* unlock = TextButton("UnlockAvatarButton", panel, "unlock", {220, 64}, {-130, -290}, palette::kOrange);
  // Unlock lies on the same spot as Select, so the two must not be active together; Select is the
  // one shown at first.
  unlock->gameObject()->SetActive(false);
  ui::Button* done = TextButton("ProfileDoneButton", panel, "done", {220, 64}, {130, -290}, palette::kBlue);
  ui::Button* close = CloseCross(popup.panel);
  view->closeButton = close;
  view->profileImage = avatar;
  view->playerNameText = name;
  view->editNameButton = edit;
  view->selectButton = select;
  view->unlockButton = unlock;
  view->doneButton = done;
  edit->onClick.AddPersistentListener(view, &PlayerProfileSelectionUIView::OnEditNameClicked);
  select->onClick.AddPersistentListener(view, &PlayerProfileSelectionUIView::OnSelectClicked);
  unlock->onClick.AddPersistentListener(view, &PlayerProfileSelectionUIView::OnUnlockClicked);
  done->onClick.AddPersistentListener(view, &PlayerProfileSelectionUIView::OnDoneButtonClicked);
  // The handler is named through the base view, so the pointer is cast to that type to make both
  // arguments agree.
  close->onClick.AddPersistentListener(static_cast<PlayerProfileUIView*>(view),
                                       &PlayerProfileUIView::OnCloseButtonPressed);
  PopUp::AddTo(popup.root, PopupItemList::PlayerProfileSelection);
  return view;
}

// The input field sits on the panel that draws its background. Its text and its hint share one
// box, 456 wide in a field of 480, which leaves 12 at either side.
PlayerProfileNameUIView* BuildNameEntry(Transform* canvas) {
  Popup popup = MakePopup("PlayerProfileNameEntry", canvas, {640, 360});
  Transform* panel = T(popup.panel);
  LocalisedLabel("Title", panel, "enterName", {560, 56}, {0, 125}, Style(34, palette::kText, true));
  ui::Image* face = Panel("NameInput", panel, {480, 72}, {0, 30}, kField);
  auto* field = face->gameObject()->AddComponent<ui::InputField>();
  field->set_targetGraphic(face);
  field->textComponent = Label("Text", T(face), {456, 64}, {}, {28, ui::TextAnchor::MiddleLeft, kFieldText});
  field->placeholder = LocalisedLabel("Placeholder", T(face), "enterNameHint", {456, 64}, {},
                                      {24, ui::TextAnchor::MiddleLeft, palette::kGrey});
  field->set_characterLimit(kNameLimit);
  field->textComponent->set_supportRichText(false);  // a name is shown as typed
  ui::Button* ok = TextButton("NameOkButton", panel, "ok", {220, 64}, {0, -100}, palette::kGreen);
  GameObject* loader = Hidden(LocalisedLabel("Loader", panel, "loading", {400, 40}, {0, -40}, Style(22))->gameObject());
  ui::Button* close = CloseCross(popup.panel);
  auto* view = popup.root->AddComponent<PlayerProfileNameUIView>();
  view->closeButton = close;
  view->okayButton = ok;
  view->nameText = field;
  view->loader = loader;
  ok->onClick.AddPersistentListener(view, &PlayerProfileNameUIView::OnOkayButtonClicked);
  close->onClick.AddPersistentListener(static_cast<PlayerProfileUIView*>(view),
                                       &PlayerProfileUIView::OnCloseButtonPressed);
  return view;
}

// The message label is made without text and handed to the view. This popup has no close cross, so
// OK is its one button.
PlayerProfileNameErrorUIView* BuildNameError(Transform* canvas) {
  Popup popup = MakePopup("PlayerProfileNameError", canvas, {560, 300});
  Transform* panel = T(popup.panel);
  ui::Text* message = Label("Text", panel, {500, 120}, {0, 40}, Style(26));
  ui::Button* ok = TextButton("NameErrorOkButton", panel, "ok", {200, 64}, {0, -90}, palette::kGreen);
  auto* view = popup.root->AddComponent<PlayerProfileNameErrorUIView>();
  view->okayButton = ok;
  view->message = message;
  ok->onClick.AddPersistentListener(view, &PlayerProfileNameErrorUIView::OnOkayClicked);
  return view;
}

}  // namespace

void BuildProfileScreens() {
  ui::CanvasScaler* scaler = nullptr;
  ui::Canvas* canvas = RootCanvas(kProfileCanvasName, kProfileSortingOrder, &scaler);
  scaler->smallestScaleFactor = 0.6f;
  // This area is 40 larger each way than the biggest panel here, the 660 by 680 selection; keep it
  // larger if that panel grows.
  scaler->floorKeepsWhole = {700, 720};
  auto* manager = canvas->gameObject()->AddComponent<PlayerProfileUIManager>();
  // The grid is made from the catalogue the start-up read.
  events::profile::PlayerProfileManager& profile = events::profile::ProfileService::Manager();
  // An empty catalogue would give a selection without tiles, so it is loaded here if nothing has
  // filled it yet.
  if (profile.Catalogue().profilePictureDatas.empty()) profile.LoadCatalogue();
  // The screens become children of the canvas in this order, and later children are drawn over
  // earlier ones, so the error lies above the name entry.
  manager->popupList[Kind::ProfileSelectionScreen] = BuildSelection(T(canvas));
  manager->popupList[Kind::NameEnteringScreen] = BuildNameEntry(T(canvas));
  manager->popupList[Kind::NameErrorPopup] = BuildNameError(T(canvas));
}

}  // namespace profileviews
