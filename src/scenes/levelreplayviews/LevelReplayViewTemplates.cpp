/*
 * Builds the star level and postcard popups as inactive object trees, and the event's icon for the
 * side HUD. Each popup builder makes a canvas under its prefab name, adds the screen component,
 * hands it the labels, pictures and panels it works on, and binds the buttons to its handlers;
 * RegisterLevelReplayViewTemplates pairs the same names with the builders. Only the collection
 * changes shape with the window: its fitter places the panel and the stamps already there, and
 * BuildStamp asks that fitter for the shape when a stamp is made later. Sizes and positions are
 * canvas units, not pixels.
 */
#include "scenes/levelreplayviews/LevelReplayViewTemplates.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "app/menusystem/StateID.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "events/levelreplay/ui/LevelReplayIcon.h"
#include "events/levelreplay/ui/LevelReplayViews.h"
#include "scenes/festivalscreens/FestivalScreenTemplates.h"
#include "scenes/viewkit/RoomFitter.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/sidehud/HUDItems.h"
#include "ui/sidehud/HUDScrollItem.h"

namespace levelreplayviews {

using namespace viewkit;
using namespace events::levelreplay::ui;
using K = LRScreen;
namespace ui = engine::ui;

namespace {

// Over the maps' screens, beside the other events' popups.
constexpr int kPopupSortingOrder = 115;

// Returns the label so that the collection can hand its rectangle to the fitter; the other popups
// keep their title where it is built and drop the result.
ui::Text* Title(ui::Image* panel, const std::string& key, float y) {
  return LocalisedLabel("Title", T(panel), key, {640, 64}, {0, y}, Style(34, palette::kText, true));
}

// Built without text: the caller stores the label in its screen, which supplies the words.
// Left-aligned because it stands beside a picture: at 420 wide about x 90 it starts at -120, 50
// units right of a 140-wide picture centred on -240.
ui::Text* Description(ui::Image* panel, engine::Vector2 size, engine::Vector2 at) {
  return Label("Description", T(panel), size, at, {26, ui::TextAnchor::MiddleLeft, palette::kText, {}});
}

engine::GameObject* BuildComingSoon() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::comingSoon), kPopupSortingOrder, {720, 460});
  auto* view = c.root->AddComponent<ComingSoonAnnouncementScreen>();
  Title(c.panel, "LR_ComingSoon_Title", 165);
  Picture("StarLevels", T(c.panel), "Star_Gold", {140, 140}, {-240, 20});
  view->completeText = Description(c.panel, {420, 220}, {90, 20});
  // The button and the cross share one handler here, so the screen can't tell which of them closed
  // it.
  TextButton("CloseButton", T(c.panel), "ok", {240, 72}, {0, -170}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &ComingSoonAnnouncementScreen::OnCloseButtonTap);
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &ComingSoonAnnouncementScreen::OnCloseButtonTap);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildStarLevelAnnouncement() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::starLevelAnnouncement), kPopupSortingOrder, {720, 460});
  auto* view = c.root->AddComponent<StarLevelAnnouncementScreen>();
  Title(c.panel, "LR_Active_Title", 165);
  Picture("StarLevels", T(c.panel), "Star_Big", {140, 140}, {-240, 20});
  view->completeText = Description(c.panel, {420, 220}, {90, 20});
  // Unlike the coming-soon popup, continuing and closing reach different handlers; keep the two
  // bindings apart when copying this block.
  TextButton("ContinueButton", T(c.panel), "ok", {240, 72}, {0, -170}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &StarLevelAnnouncementScreen::OnContinueButtonTap);
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &StarLevelAnnouncementScreen::OnCloseButtonTap);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildPostCardEarn() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::postCardEarn), kPopupSortingOrder, {640, 480});
  auto* view = c.root->AddComponent<PostCardEarnScreen>();
  Title(c.panel, "LR_PieceEarned_Title", 175);
  // The piece's picture is the street's, set as the screen opens.
  view->postCardPiceseImg = Picture("Piece", T(c.panel), "Star_Gold", {160, 160}, {0, 40});
  // A fixed, self-localising text, so the screen gets no pointer to it. The collect button below
  // is the only control this builder binds: there is no close cross.
  LocalisedLabel("Description", T(c.panel), "LR_PieceEarned_Descr_1", {560, 80}, {0, -90}, Style(24));
  TextButton("ContinueButton", T(c.panel), "collect", {260, 72}, {0, -180}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &PostCardEarnScreen::OnContinueButtonTap);
  c.root->SetActive(false);
  return c.root;
}

// The collection's two shapes. Wide: the desktop's panel, drawn as the
// window gives it, which keeps the stamps' names (22 units) at 12 pixels on
// the desktop, portrait and 4:3 windows. Short (a phone's short landscape):
// a lower panel with lower stamps, which the popup's floor then draws large
// enough; shrunk whole onto 700x320 the desktop's drew the names at 10 pixels.
constexpr float kSmallestStampText = 22;
// Also the yardstick of the fitter's Measure, whichever shape is showing, so a change here moves
// the window size at which the short shape takes over.
constexpr engine::Vector2 kCollectionPanel{1000, 640};
constexpr engine::Vector2 kShortCollectionPanel{1040, 496};
// Shared by both shapes. Five wide cells take 5 x 194 = 970 units of the 1000-unit panel, so a
// sixth column would need narrower cells.
constexpr int kStampColumns = 5;

// Where a stamp's parts stand in each shape: the cell (a card 8 units
// smaller), the name, the progress bar, the claim button and the completion
// mark, the new piece's dot and the cover of a stamp without a piece.
struct StampLayout {
  // The cell is the grid's pitch, so the 8 units taken off the card become the gap between
  // neighbours. The Y values below are measured from the card's centre, up being positive.
  engine::Vector2 cell;
  float titleHeight, titleY;
  float barHeight, barY;
  float claimHeight, claimY;
  engine::Vector2 dot;
  // The cover is kept lower than the card so that the street's name stays in view above it.
  float coverHeight, coverY;
};
// The parts stack without overlapping. On the 160-high card (80 to -80) the name spans 79 to 13,
// the bar 13 to -21 and the claim button -32 to -76; the cover runs from 16 down to -76, over the
// bar and the button. Changing one height means moving its neighbours.
constexpr StampLayout kWideStamp{{194, 168}, 66, 46, 34, -4, 44, -54, {80, 66}, 92, -30};
// The same stack on a 136-high card (68 to -68): name 67 to 5, bar 3 to -25, claim button -29 to
// -65, cover 8 to -68. The cell's width is unchanged, so only heights and vertical positions
// differ between the shapes.
constexpr StampLayout kShortStamp{{194, 144}, 62, 36, 28, -11, 36, -47, {80, 56}, 76, -30};

// The collection's panel, its title, button and stamps for the shape.
struct CollectionLayout {
  engine::Vector2 panel;
  // stampsY is where the centre of the first row lies, not the top of the grid. Wide, the rows are
  // centred on 170, 170 - 168 = 2 and -166.
  float titleY, stampsY, lockedY;
  // Points at one of the two constants above and is never null in either layout, so it is
  // dereferenced unchecked.
  const StampLayout* stamp;
};
constexpr CollectionLayout kWideCollection{kCollectionPanel, 285, 170, -290, &kWideStamp};
constexpr CollectionLayout kShortCollection{kShortCollectionPanel, 214, 112, -215, &kShortStamp};

// Does nothing for a null transform or an object without a RectTransform, so a part that isn't
// found is skipped silently. The size delta equals the size only while the rectangle's anchors
// coincide; a stretched rectangle would come out larger by its parent's span.
void PlaceRectAt(engine::Transform* t, engine::Vector2 size, engine::Vector2 at) {
  if (ui::RectTransform* r = t ? ui::RectTransform::Of(t->gameObject()) : nullptr) {
    r->set_sizeDelta(size);
    r->set_anchoredPosition(at);
  }
}

// The stamp at `index` of the grid, laid out for the shape.
void PlaceStamp(engine::Transform* card, int index, const StampLayout& l) {
  // Columns are centred on x 0 and rows go down from y 0. Index 7 in the wide shape: column 7 % 5
  // = 2 gives (2 - 2) x 194 = 0, row 7 / 5 = 1 gives -168. The index must not be negative.
  const engine::Vector2 at = {(static_cast<float>(index % kStampColumns) - (kStampColumns - 1) / 2.0f) * l.cell.x,
                              -static_cast<float>(index / kStampColumns) * l.cell.y};
  const float width = l.cell.x - 8;
  PlaceRectAt(card, {width, l.cell.y - 8}, at);
  // Parts are found by the names BuildStamp gives them. Renaming one there without changing it
  // here leaves it at its build size in the card's middle, with no error.
  PlaceRectAt(card->Find("Title"), {l.cell.x - 10, l.titleHeight}, {0, l.titleY});
  // Track, fill and text get one rectangle, so the fill covers the track exactly when full and the
  // text stays centred over both.
  for (const char* bar : {"ProgressTrack", "ProgressBar", "Progress"})
    PlaceRectAt(card->Find(bar), {166, l.barHeight}, {0, l.barY});
  PlaceRectAt(card->Find("ClaimButton"), {150, l.claimHeight}, {0, l.claimY});
  // A square as high as the claim button, at the button's place: the two marks share one spot, and
  // both are built hidden.
  PlaceRectAt(card->Find("CompletionStamp"), {l.claimHeight, l.claimHeight}, {0, l.claimY});
  PlaceRectAt(card->Find("NewDot"), {18, 18}, l.dot);
  PlaceRectAt(card->Find("Locked"), {width, l.coverHeight}, {0, l.coverY});
}

// Lays the collection out in the shape the window gives it, the stamps made
// so far and those made later (BuildStamp reads the shape).
class PostCardCollectionShapeFitter : public viewkit::RoomFitter<bool> {
  TRV_COMPONENT(PostCardCollectionShapeFitter, "Tarvello.LevelReplay.PostCardCollectionShapeFitter")
 public:
  // Filled in by BuildPostCardCollection after the component is added. LayOut checks each one and
  // skips those that are unset.
  engine::Ref<ui::RectTransform> panel, title, stamps, locked, info, close;

  // Until a first layout is recorded this answers wide, which matches the positions the builder
  // uses. The result refers to a constant, so it can be kept.
  const CollectionLayout& Shape() const { return laidOut().value_or(false) ? kShortCollection : kWideCollection; }

 protected:
  std::optional<bool> Measure(ui::CanvasScaler& s) override {
    (void)s;
    const engine::Vector2 screen{static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height())};
    // With no usable window size there is no shape to choose, so no answer is given; dividing on
    // would yield a scale of zero and pick the short shape wrongly.
    if (!(screen.x > 0) || !(screen.y > 0)) return std::nullopt;
    // The desktop's panel whole on the window, with the popup's margin.
    const float whole = std::min(screen.x / (kCollectionPanel.x + 2 * kPopupMargin),
                                 screen.y / (kCollectionPanel.y + 2 * kPopupMargin));
    // True means short. The limit is a scale of 12 / 22, about 0.545: at 0.5 the names would be 11
    // pixels high and the short shape is taken, at 0.6 they would be 13.2 and the wide one stays.
    // The wide panel is measured even while the short one shows, so the answer depends on the
    // window alone and can't flip back and forth through its own layout.
    return whole * kSmallestStampText < kReadablePixels;
  }
  void LayOut(const bool& isShort) override {
    // Everything the shapes differ in is set on each pass, in both directions, so going back to
    // wide leaves nothing of the short shape behind.
    const CollectionLayout& l = isShort ? kShortCollection : kWideCollection;
    // The scaler has to keep the panel now chosen whole, margins included. Left at the other
    // shape's size, it would fit the wrong panel.
    if (ui::CanvasScaler* s = ScalerToRead())
      s->floorKeepsWhole = l.panel + engine::Vector2{2 * kPopupMargin, 2 * kPopupMargin};
    PlaceRectAt(panel.get() ? panel->transform() : nullptr, l.panel, {0, 0});
    if (ui::RectTransform* t = title.get()) t->set_anchoredPosition({0, l.titleY});
    if (ui::RectTransform* t = info.get()) t->set_anchoredPosition({-380, l.titleY});
    // The cross is held 18 units in from the panel's top right corner: (482, 302) wide, (502, 230)
    // short.
    if (ui::RectTransform* t = close.get()) t->set_anchoredPosition({l.panel.x / 2 - 18, l.panel.y / 2 - 18});
    // The notice and the info button may be hidden at this point; they are moved all the same, so
    // they stand right when the screen shows them.
    if (ui::RectTransform* t = locked.get()) t->set_anchoredPosition({0, l.lockedY});
    if (ui::RectTransform* t = stamps.get()) {
      t->set_anchoredPosition({0, l.stampsY});
      // The child's position in the container serves as its index. The container must therefore
      // hold stamps only, in the order of the indexes given to BuildStamp, or a change of shape
      // would reshuffle the grid.
      for (int i = 0; i < t->transform()->childCount(); ++i) PlaceStamp(t->transform()->GetChild(i), i, *l.stamp);
    }
  }

 private:
  static constexpr float kReadablePixels = 12.0f;
};

// One street's stamp: five to a row, sized so its texts still read when the
// collection shrinks to a narrow window.
PostCardUnit* BuildStamp(engine::Transform* content, int index) {
  // The parts are made with the wide shape's sizes and no position; the PlaceStamp call at the end
  // sets both, so a new part needs a name and a line there too.
  ui::Image* card = Panel("Stamp", content, {186, 160}, {}, palette::kPanelLight);
  auto* stamp = card->gameObject()->AddComponent<PostCardUnit>();
  ui::Button* open = card->gameObject()->AddComponent<ui::Button>();
  open->set_targetGraphic(card);
  open->onClick.AddPersistentListener(stamp, &PostCardUnit::OnPostCardTap);
  // The street's name takes the card's width and two lines, and never
  // shrinks below its size: on a narrow window it still reads.
  stamp->titleTxt = Label("Title", T(card), {184, 66}, {}, Style(22, palette::kText, true));
  // The same 22 as kSmallestStampText, from which the fitter works out when names become too
  // small. Change the two together.
  stamp->titleTxt->set_resizeTextMinSize(22);
  Panel("ProgressTrack", T(card), {166, 34}, {}, palette::kTrack);
  ui::Image* bar = Panel("ProgressBar", T(card), {166, 34}, {}, palette::kGreen);
  bar->set_type(ui::Image::Type::Filled);
  bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
  stamp->progressBar = bar;
  stamp->progressBarTxt = Label("Progress", T(card), {166, 34}, {}, Style(24, palette::kText, true));
  ui::Button* claim = TextButton("ClaimButton", T(card), "claim", {150, 44}, {}, palette::kGreen, 24);
  claim->onClick.AddPersistentListener(stamp, &PostCardUnit::OnClaimButtonTap);
  stamp->claimBtn = claim;
  // Hidden by hand instead of through Hidden, since the stamp keeps the Button and not its object.
  claim->gameObject()->SetActive(false);
  stamp->postCardCompletionStamp = Hidden(Picture("CompletionStamp", T(card), "Star_Gold", {44, 44}, {})->gameObject());
  stamp->notificationIcon = Hidden(Panel("NewDot", T(card), {18, 18}, {}, palette::kRed)->gameObject());
  // The cover of a street without a piece yet: its name still reads.
  ui::Image* cover = Panel("Locked", T(card), {186, 92}, {}, palette::kDim);
  // A child of the cover, so it appears and disappears with it and PlaceStamp needn't move it.
  Picture("Lock", T(cover), "Icon_Lock", {40, 40}, {0, -20});
  stamp->postCardLocked = cover->gameObject();
  // The cover is the card's last child, so it draws over the bar and the claim button and answers
  // taps there with its own handler instead of the card's.
  cover->gameObject()->AddComponent<ui::Button>()->onClick.AddPersistentListener(stamp,
                                                                                 &PostCardUnit::OnLockedPostCardTap);
  // Found through the parents, so the stamp must be created under the popup's root. In a container
  // without a fitter it falls back to the wide shape.
  const auto* fitter = card->GetComponentInParent<PostCardCollectionShapeFitter>();
  PlaceStamp(T(card), index, fitter ? *fitter->Shape().stamp : kWideStamp);
  return stamp;
}

engine::GameObject* BuildPostCardCollection() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::postCardCollection), kPopupSortingOrder, kCollectionPanel);
  // Laid out before the screen's own start, which makes the stamps.
  auto* fitter = c.root->AddComponent<PostCardCollectionShapeFitter>();
  // The scaler sits on the popup's root. The fitter writes floorKeepsWhole to it when it lays out.
  fitter->scaler = c.root->GetComponent<ui::CanvasScaler>();
  auto* view = c.root->AddComponent<PostCardCollectionScreen>();
  fitter->panel = c.panel->rectTransform();
  fitter->title = Title(c.panel, "LR_Collection_Title", kWideCollection.titleY)->rectTransform();
  // Room for three rows of five wide cells: 5 x 194 = 970 by 3 x 168 = 504. The fitter moves this
  // container but doesn't resize it; the stamps are placed from its anchor, so its size doesn't
  // affect them.
  ui::RectTransform* stamps = Node("Stamps", T(c.panel), {970, 504}, {0, kWideCollection.stampsY});
  view->content = T(stamps);
  fitter->stamps = stamps;
  // The screen gets a function rather than a template object. It has to call it with the container
  // as parent and the stamp's index in the grid.
  view->postCardObj = &BuildStamp;
  ui::Text* locked = LocalisedLabel("NoPieceYet", T(c.panel), "LR_Collection_Locked", {900, 40},
                                    {0, kWideCollection.lockedY}, Style(24));
  fitter->locked = locked->rectTransform();
  // Hidden returns the object it hides, so hiding and storing take one step. The notice and the
  // info button wait for the screen to show them.
  view->postCardFeaturelocked = Hidden(locked->gameObject());
  ui::Button* info = TextButton("InfoButton", T(c.panel), "LR_Info_Button", {200, 56}, {-380, kWideCollection.titleY},
                                palette::kBlue, 24);
  fitter->info = ui::RectTransform::Of(info->gameObject());
  info->onClick.AddPersistentListener(view, &PostCardCollectionScreen::OnInfoButtonTap);
  view->infoIcon = Hidden(info->gameObject());
  ui::Button* close = CloseCross(c.panel);
  fitter->close = ui::RectTransform::Of(close->gameObject());
  close->onClick.AddPersistentListener(view, &PostCardCollectionScreen::OnCloseButtonTap);
  c.root->SetActive(false);
  return c.root;
}

// Four reward slots in a row, `step` apart about x 0 at height `y`.
void RewardRow(PostCardRewardUI& row, ui::Image* panel, engine::Vector2 slotSize, float step, float y, float icon,
               int fontSize) {
  // Centred for four slots: with a step of 125 the x values are -187.5, -62.5, 62.5 and 187.5.
  // Another count needs a different offset than 1.5.
  for (int i = 0; i < 4; ++i) {
    ui::Image* slot =
        Panel(Numbered("Reward_", i + 1), T(panel), slotSize, {step * (i - 1.5f), y}, palette::kPanelLight);
    // The icon's top edge is kept 8 units below the slot's. For a 110-high slot and a 56 icon that
    // gives y = 55 - 28 - 8 = 19, and the amount below stands at -55 + 24 = -31.
    row.rewardIcons.push_back(Picture("Icon", T(slot), "Icon_Coin", {icon, icon}, {0, slotSize.y / 2 - icon / 2 - 8}));
    row.rewardTxts.push_back(Label("Amount", T(slot), {slotSize.x - 10, 36}, {0, -slotSize.y / 2 + 24},
                                   Style(fontSize, palette::kText, true)));
    // The three lists grow together, so one index names a slot's icon, amount and object alike.
    // The slots start hidden, so unused ones don't show as empty tiles.
    row.rewardObjs.push_back(Hidden(slot->gameObject()));
  }
}

engine::GameObject* BuildPostCardView() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::postCardView), kPopupSortingOrder, {900, 640});
  auto* view = c.root->AddComponent<PostCardScreen>();
  view->txtTittle = Label("Title", T(c.panel), {800, 60}, {0, 280}, Style(34, palette::kText, true));
  // The card: ten pieces, five to a row.
  ui::RectTransform* card = Node("PostCard", T(c.panel), {600, 300}, {0, 90});
  // The list order is the order on the card: left to right, upper row first. Piece index 7 is
  // column 2 of the lower row, at (0, -75). The pieces are 118 x 148 on a pitch of 120 x 150,
  // which leaves a 2-unit seam and fills the 600 x 300 card.
  for (int i = 0; i < 10; ++i)
    view->postCardPiecesList.push_back(Picture(Numbered("Piece_", i + 1), T(card), "Star_Gold", {118, 148},
                                               {120.0f * (i % 5 - 2), i < 5 ? 75.0f : -75.0f}));
  // Made after the pieces and as large as the card, so once shown the whole picture covers them.
  // Its parent object is what gets switched, the image inside is what gets its sprite.
  engine::GameObject* whole = Hidden(Node("Complete", T(card), {600, 300}, {0, 0})->gameObject());
  view->postCardCompletedImg = Picture("Card", T(whole), "Star_Gold", {600, 300}, {0, 0});
  view->postCardComplete = whole;
  view->progressText = Label("Progress", T(c.panel), {600, 40}, {0, -85}, Style(26));
  view->rewardText = Label("RewardInfo", T(c.panel), {800, 40}, {0, -135}, Style(24));
  // The slots are 110 high about y -225, so they end at -280, 40 units above the bottom of the
  // 640-high panel.
  RewardRow(view->postCardRewardUI, c.panel, {110, 110}, 125, -225, 56, 22);
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &PostCardScreen::OnCloseButtonTap);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildInfo() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::starLevelInfo), kPopupSortingOrder, {720, 460});
  auto* view = c.root->AddComponent<StarLevelInfoScreen>();
  // Both pages take the same rectangle and start hidden, so the screen has to show one at a time.
  // The continue button is on the panel itself and stays through both.
  engine::GameObject* stars = Hidden(Node("StarLevelsPage", T(c.panel), {700, 320}, {0, 50})->gameObject());
  LocalisedLabel("Title", T(stars), "LR_Active_Title", {640, 64}, {0, 115}, Style(34, palette::kText, true));
  Picture("Star", T(stars), "Star_Big", {110, 110}, {-250, -20});
  LocalisedLabel("Description", T(stars), "LR_StarLevels_Info_1", {440, 220}, {80, -20}, Style(24));
  engine::GameObject* cards = Hidden(Node("PostCardsPage", T(c.panel), {700, 320}, {0, 50})->gameObject());
  LocalisedLabel("Title", T(cards), "LR_Collection_Title", {640, 64}, {0, 115}, Style(34, palette::kText, true));
  Picture("Star", T(cards), "Star_Gold", {110, 110}, {-250, -20});
  view->infoText3 = Label("Description", T(cards), {440, 220}, {80, -20}, Style(24));
  // The order matters to whoever indexes the list: 0 is the star levels page, 1 the postcards
  // page. infoText3 belongs to the second.
  view->infoScreenList = {stars, cards};
  TextButton("ContinueButton", T(c.panel), "ok", {240, 72}, {0, -170}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &StarLevelInfoScreen::OnContinueButtonTap);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildMissingPostCard() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::postCardLocked), kPopupSortingOrder, {640, 420});
  auto* view = c.root->AddComponent<PostCardLockedScreen>();
  Title(c.panel, "LR_Missing_Title", 150);
  Picture("Lock", T(c.panel), "Icon_Lock", {90, 90}, {0, 60});
  view->completeLevelTxt = Label("Description", T(c.panel), {560, 120}, {0, -50}, Style(24));
  TextButton("ContinueButton", T(c.panel), "ok", {240, 72}, {0, -155}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &PostCardLockedScreen::OnContinueButtonTap);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildStarLevelLocked() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::starLevelLocked), kPopupSortingOrder, {640, 420});
  auto* view = c.root->AddComponent<StarLevelLockedScreen>();
  Title(c.panel, "LR_StarCollect_info_1", 150);
  Picture("Star", T(c.panel), "Star_Big", {90, 90}, {0, 70});
  // The two labels are told apart only by the fields they go to: the requirement above, the
  // player's collected stars in bold below.
  view->getStartxt = Label("Required", T(c.panel), {560, 70}, {0, -10}, Style(24));
  view->totalStartxt = Label("Collected", T(c.panel), {560, 50}, {0, -75}, Style(24, palette::kText, true));
  TextButton("ContinueButton", T(c.panel), "ok", {240, 72}, {0, -155}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &StarLevelLockedScreen::OnContinueButtonTap);
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &StarLevelLockedScreen::OnCloseButtonTap);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildDownloadPopup() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::downloadPopup), kPopupSortingOrder, {640, 380});
  auto* view = c.root->AddComponent<LRCommonPopup>();
  view->headerText = Label("Header", T(c.panel), {560, 64}, {0, 130}, Style(34, palette::kText, true));
  engine::GameObject* downloading = Node("DownloadPanel", T(c.panel), {600, 220}, {0, -30})->gameObject();
  LocalisedLabel("Description", T(downloading), "downloadingContent", {560, 60}, {0, 60}, Style(24));
  Panel("ProgressTrack", T(downloading), {480, 32}, {0, -10}, palette::kTrack);
  ui::Image* bar = Panel("ProgressBar", T(downloading), {480, 32}, {0, -10}, palette::kGreen);
  bar->set_type(ui::Image::Type::Filled);
  bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
  // Starts empty, so no full bar shows before the first progress value arrives.
  bar->set_fillAmount(0);
  view->progressBar = bar;
  view->progressText = Label("Progress", T(downloading), {480, 40}, {0, -60}, Style(24, palette::kText, true));
  view->downloadPopup = downloading;
  engine::GameObject* offline = Node("NoInternetPanel", T(c.panel), {600, 220}, {0, -30})->gameObject();
  LocalisedLabel("Description", T(offline), "downloadNeedsInternet", {560, 140}, {0, 20}, Style(24));
  view->noInternetPopup = offline;
  // The offline panel lies exactly over the download panel, and only the latter is active at
  // first. Whoever shows one has to hide the other, or their texts overlap.
  offline->SetActive(false);
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &LRCommonPopup::OnCloseButtonTap);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildReward() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::starLevelReward), kPopupSortingOrder, {640, 440});
  auto* view = c.root->AddComponent<StarLevelRewardScreen>();
  Title(c.panel, "LR_Reward_Earned_1", 165);
  // Each reward type's effect behind the cards: a golden glow for the coins,
  // a green one for the gems (together they blend).
  const std::pair<contracts::RewardDataType, engine::Color> effects[] = {
      {contracts::RewardDataType::Coins, {1.0f, 0.82f, 0.25f, 0.9f}},
      {contracts::RewardDataType::Gems, {0.35f, 0.95f, 0.65f, 0.6f}}};
  // The glows are created before the card holder, which puts them behind it in drawing order. Each
  // is stored with its reward type, so the screen can light those that match; a new type needs its
  // own entry and a name in the choice below.
  for (const auto& [type, tint] : effects) {
    ui::Image* glow = Picture(type == contracts::RewardDataType::Coins ? "CoinsEffect" : "GemsEffect", T(c.panel),
                              "LevelMap_Glow", {560, 240}, {0, 20});
    glow->set_color(tint);
    view->lstRewardEffects.push_back({type, Hidden(glow->gameObject())});
  }
  // The cards, side by side about the middle, from the festival's reward tile.
  ui::RectTransform* holder = Node("Rewards", T(c.panel), {600, 150}, {0, 20});
  auto* row = holder->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  row->set_spacing(24);
  row->set_childAlignment(ui::TextAnchor::MiddleCenter);
  // With size control and expansion off, the cards keep their own size and stand 24 units apart as
  // a centred group, whether there is one or several.
  row->set_childControlWidth(false);
  row->set_childControlHeight(false);
  row->set_childForceExpandWidth(false);
  row->set_childForceExpandHeight(false);
  view->holder = holder->transform();
  engine::GameObject* tile = festivalscreens::BuildRewardTile();
  // Hung on the panel and not on the holder: it is a pattern to copy, not one of the cards in the
  // row. Passing false keeps its local placement instead of its world placement.
  tile->transform()->SetParent(T(c.panel), false);
  // The tile has to carry the RewardCard component already; otherwise the template stored here
  // would be null.
  view->rewardCardTemplate = Hidden(tile)->GetComponent<StarLevelRewardScreen::RewardCard>();
  TextButton("CollectButton", T(c.panel), "collect", {260, 72}, {0, -160}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &StarLevelRewardScreen::OnCollectButtonTap);
  c.root->SetActive(false);
  return c.root;
}

}  // namespace

// Each name must go with the builder that passes the same LRScreen value to MakePopupCanvas. A
// mismatched pair compiles and would bring up the wrong popup, so change both places together.
void RegisterLevelReplayViewTemplates() {
  RegisterTemplateOnce(GetPrefabName(K::postCardCollection), &BuildPostCardCollection);
  RegisterTemplateOnce(GetPrefabName(K::starLevelReward), &BuildReward);
  RegisterTemplateOnce(GetPrefabName(K::postCardLocked), &BuildMissingPostCard);
  RegisterTemplateOnce(GetPrefabName(K::starLevelLocked), &BuildStarLevelLocked);
  RegisterTemplateOnce(GetPrefabName(K::downloadPopup), &BuildDownloadPopup);
  RegisterTemplateOnce(GetPrefabName(K::postCardView), &BuildPostCardView);
  RegisterTemplateOnce(GetPrefabName(K::starLevelInfo), &BuildInfo);
  RegisterTemplateOnce(GetPrefabName(K::comingSoon), &BuildComingSoon);
  RegisterTemplateOnce(GetPrefabName(K::starLevelAnnouncement), &BuildStarLevelAnnouncement);
  RegisterTemplateOnce(GetPrefabName(K::postCardEarn), &BuildPostCardEarn);
}

}  // namespace levelreplayviews

namespace levelreplayviews {

// The caller supplies two parents: the icon goes into the column, its handler under the HUD. The
// icon's parts are placed from iconSize: at 90 the lock stands at (33, 33) and the timer plate at
// y -41.
void BuildLevelReplayHudIcon(engine::Transform* column, engine::Transform* hud, float iconSize) {
  ui::Button* button = PictureButton("PostCardIcon", column, "Icon_Star", {iconSize, iconSize}, {0, 0}, {0.5f, 1.0f});
  engine::GameObject* root = button->gameObject();
  root->AddComponent<HUDScrollItem>()->HUDId = HUDItems::PostCardCollection;
  auto* icon = root->AddComponent<PostCardIcon>();
  button->onClick.AddPersistentListener(icon, &PostCardIcon::OnTapIcon);
  // The open look rings the picture; before it, a lock and the countdown.
  icon->postCardBgObj =
      Hidden(Panel("OpenLook", T(root), {iconSize + 8, 6}, {0, iconSize / 2}, palette::kLink)->gameObject());
  icon->postCardLocked =
      Hidden(Picture("Lock", T(root), "Icon_Lock", {36, 36}, {iconSize / 2 - 12, iconSize / 2 - 12})->gameObject());
  // Left active, unlike the open look and the lock, so the plate appears as soon as the icon
  // itself is shown unless PostCardIcon hides it.
  ui::Image* plate = Badge("TimerPlate", T(root), {iconSize + 20, 30}, {0, -iconSize / 2 + 4});
  icon->postCardTimerObj = plate->gameObject();
  icon->txtTimer = Label("Timer", T(plate), {iconSize + 20, 30}, {0, 0}, Style(18));
  root->SetActive(false);

  // A separate object because the icon is inactive from the start and the components on it don't
  // get updates while it is. From here the handler can bring it up, and it is limited to the two
  // states listed.
  auto* handler = engine::GameObject::Create("PostCardIconHandler")->AddComponent<PostCardIconHandler>();
  handler->transform()->SetParent(hud, false);
  handler->postCardIcon = root;
  handler->allowedStates = {StateID::CitySelectionState, StateID::LevelSelectionState};
}

}  // namespace levelreplayviews
