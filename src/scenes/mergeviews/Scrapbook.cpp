/*
 * Shows the sticker book one chapter at a time and plays an unlock on stickers that are newly
 * claimed. OpenScrapbook builds the fixed parts once, derives the chapters from the progression
 * and the event data, then calls ShowChapter. Turning a page changes chapter_ or comingSoon_ and
 * calls ShowChapter again, which rebuilds the slots from scratch. Each slot compares the status
 * from the table with the one in the progression, and ScrapbookSticker::Update animates those that
 * differ by a new claim.
 */
#include "scenes/mergeviews/Scrapbook.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/localisation/Localization.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "scenes/viewkit/ViewKit.h"

namespace mergeviews {

namespace Merge = Corvane::Modules::MergeEvent;
using Merge::Progression::Modals::RewardStatus;
using viewkit::T;

namespace {

constexpr float kUnlockSeconds = 1.5f;
constexpr int kPerRow = 4;
constexpr engine::Color kPage{0.98f, 0.93f, 0.82f, 1.0f};
constexpr engine::Color kInk{0.30f, 0.20f, 0.14f, 1.0f};
constexpr engine::Color kBanner{0.80f, 0.36f, 0.30f, 1.0f};
constexpr engine::Color kGrey{0.35f, 0.35f, 0.38f, 0.55f};
constexpr engine::Color kColour{1, 1, 1, 1};

// An event the progression doesn't hold counts as Locked, so callers need no null check of their
// own.
RewardStatus KeptStatus(Merge::Progression::Modals::MergeEventProgression& progression, uint8_t eventId,
                        int stickerId) {
  auto* event = progression.GetEventById(eventId);
  return event ? event->GetStickerStatus(stickerId) : RewardStatus::Locked;
}

}  // namespace

// The table is created on the first call and lives until the program ends, so what it knows
// carries over from one opening of the book to the next.
StickerStatusInfo& StickerStatusInfo::Run() {
  static StickerStatusInfo table;
  return table;
}

void StickerStatusInfo::UpdateStatus(uint8_t eventId, int stickerId, RewardStatus status) {
  statusInfo_[eventId][stickerId] = status;
}

// Reading changes the table, so two calls in a row can differ. With Locked in the table and
// Claimed in the progression, the first call returns Locked and the second Claimed. A caller that
// needs the old answer again has to keep it, as ShowChapter does in oldStatus_.
RewardStatus StickerStatusInfo::GetStickerUnlockStatusByEventAndStickerId(uint8_t eventId, int stickerId,
                                                                          Progression& progression) {
  RewardStatus known = RewardStatus::Locked;
  if (auto e = statusInfo_.find(eventId); e != statusInfo_.end())
    if (auto s = e->second.find(stickerId); s != e->second.end()) known = s->second;
  UpdateStatus(eventId, stickerId, KeptStatus(progression, eventId, stickerId));
  return known;
}

// Overwrites the entries it finds in the progression and leaves others as they were; Clear is what
// empties the table.
void StickerStatusInfo::Fill(Progression& progression) {
  for (const auto& event : progression.events)
    for (const auto& sticker : event.specialRewards) UpdateStatus(event.id, sticker.id, sticker.status);
}

void ScrapbookSticker::Update() {
  if (unlocking <= 0) return;
  // Clamping at 0 makes the last step land on t = 1, which gives exactly the full colour and a
  // scale back at 1. Halfway, with 0.75 seconds left, t is 0.5 and the picture is at its largest,
  // 1.25.
  unlocking = std::max(0.0f, unlocking - engine::Time::deltaTime());
  const float t = 1 - unlocking / kUnlockSeconds;
  // Grey to colour with a bounce.
  if (picture) {
    const engine::Color c{kGrey.r + (kColour.r - kGrey.r) * t, kGrey.g + (kColour.g - kGrey.g) * t,
                          kGrey.b + (kColour.b - kGrey.b) * t, kGrey.a + (kColour.a - kGrey.a) * t};
    picture->set_color(c);
    const float s = 1 + 0.25f * std::sin(t * 3.14159265f);
    picture->transform()->set_localScale({s, s, 1});
  }
}

// The coming-soon page is a flag, not an extra chapter: chapter_ stays on the last one so that it
// remains a valid index. With three chapters, turning on from index 2 sets the flag, and PrevPage
// clears it and shows index 2 again.
void ScrapbookView::NextPage() {
  if (comingSoon_) return;
  if (chapter_ + 1 >= static_cast<int>(chapters_.size())) {
    comingSoon_ = true;
  } else {
    ++chapter_;
  }
  ShowChapter();
}

void ScrapbookView::PrevPage() {
  if (comingSoon_) {
    // Back from the coming-soon page without turning a chapter.
    comingSoon_ = false;
  } else if (chapter_ > 0) {
    --chapter_;
  } else {
    return;
  }
  ShowChapter();
}

// Makes the parts that stay for the life of the book; the stickers come later, under page_. The
// chapter page and the coming-soon page share one place and size, and ShowChapter keeps exactly
// one of them active.
void ScrapbookView::Build(engine::ui::Image* panel) {
  auto* banner = viewkit::Panel("Banner", T(panel), {560, 70}, {0, 215}, kBanner);
  banner->set_raycastTarget(false);
  title_ = engine::Ref<engine::ui::Text>(
      viewkit::Label("Title", T(banner), {540, 64}, {}, viewkit::Style(36, viewkit::palette::kText, true)));
  auto* page = viewkit::Panel("Page", T(panel), {860, 340}, {0, -10}, kPage);
  page->set_raycastTarget(false);
  page_ = T(page);
  auto* soon = viewkit::Panel("ComingSoon", T(panel), {860, 340}, {0, -10}, kPage);
  soon->set_raycastTarget(false);
  viewkit::LocalisedLabel("Text", T(soon), "MergeEvent_ComingSoon", {700, 120}, {}, viewkit::Style(36, kInk, true));
  comingSoonPage_ = engine::Ref<engine::GameObject>(viewkit::Hidden(soon->gameObject()));
  auto* left =
      viewkit::TextButton("MergeScrapbookPrev", T(panel), "", {90, 90}, {-400, -225}, viewkit::palette::kBlue, 44);
  left->GetComponentInChildren<engine::ui::Text>()->set_text("<");
  // The listener holds a Ref and tests it, so a click that arrives after the view is gone does
  // nothing.
  left->onClick.AddListener([self = engine::Ref<ScrapbookView>(this)] {
    if (self) self->PrevPage();
  });
  left_ = engine::Ref<engine::GameObject>(left->gameObject());
  auto* right =
      viewkit::TextButton("MergeScrapbookNext", T(panel), "", {90, 90}, {400, -225}, viewkit::palette::kBlue, 44);
  right->GetComponentInChildren<engine::ui::Text>()->set_text(">");
  right->onClick.AddListener([self = engine::Ref<ScrapbookView>(this)] {
    if (self) self->NextPage();
  });
  right_ = engine::Ref<engine::GameObject>(right->gameObject());
  pageNumber_ = engine::Ref<engine::ui::Text>(
      viewkit::Label("PageNumber", T(panel), {200, 50}, {0, -225}, viewkit::Style(32, viewkit::palette::kText, true)));
}

// Redraws the whole spread from chapter_ and comingSoon_, so both must be set before the call. The
// old slots are destroyed first, which also ends an unlock still running on them.
void ScrapbookView::ShowChapter() {
  for (const auto& slot : slots_)
    if (slot) engine::Destroy(slot->gameObject());
  slots_.clear();
  const int count = static_cast<int>(chapters_.size());
  if (left_) left_->SetActive(chapter_ > 0 || comingSoon_);
  if (right_) right_->SetActive(!comingSoon_ && count > 0);
  if (comingSoonPage_) comingSoonPage_->SetActive(comingSoon_ || count == 0);
  if (page_) page_->gameObject()->SetActive(!comingSoon_ && count > 0);
  // The coming-soon page repeats the last chapter's number: with three chapters it reads 3/3. An
  // empty book reads 1/1.
  if (pageNumber_)
    pageNumber_->set_text(std::to_string(std::min(chapter_ + 1, std::max(count, 1))) + "/" +
                          std::to_string(std::max(count, 1)));
  // Leaves before chapters_ is indexed, since an empty book has no element 0.
  if (comingSoon_ || count == 0) {
    if (title_) title_->set_text(Localization::Get("MergeEvent_Scrapbook"));
    return;
  }
  const Chapter& chapter = chapters_[static_cast<size_t>(chapter_)];
  if (title_) title_->set_text(chapter.title);
  const int n = static_cast<int>(chapter.stickers.size());
  for (int i = 0; i < n; ++i) {
    const int row = i / kPerRow, column = i % kPerRow;
    // Each row is centred by its own length. Six stickers make a row of four at x -300, -100, 100
    // and 300 with y 80, then a row of two at -100 and 100 with y -80.
    const int inRow = std::min(kPerRow, n - row * kPerRow);
    const float x = (static_cast<float>(column) - (static_cast<float>(inRow) - 1) / 2) * 200;
    const float y = 80 - static_cast<float>(row) * 160;
    auto* holder =
        viewkit::Node("Sticker" + std::to_string(chapter.stickers[static_cast<size_t>(i)]), page_, {150, 150}, {x, y});
    auto* slot = holder->gameObject()->AddComponent<ScrapbookSticker>();
    slot->eventId = chapter.eventId;
    slot->id = chapter.stickers[static_cast<size_t>(i)];
    slot->picture = engine::Ref<engine::ui::Image>(viewkit::Picture("Picture", T(holder), "MergeSticker", {130, 130}));
    slot->picture->set_raycastTarget(false);
    auto* mark = viewkit::Panel("New", T(holder), {90, 34}, {45, 62}, viewkit::palette::kRed);
    mark->set_raycastTarget(false);
    viewkit::LocalisedLabel("Text", T(mark), "MergeEvent_New", {86, 32}, {},
                            viewkit::Style(24, viewkit::palette::kText, true));
    slot->newMark = engine::Ref<engine::GameObject>(mark->gameObject());
    // The book's first look at a sticker fixes its old status for as long as
    // the book is open; each showing asks the table again, so a sticker
    // collected since the scene started comes in with its unlock every time.
    auto& statuses = setup_.statuses ? *setup_.statuses : StickerStatusInfo::Run();
    // The progression can be dereferenced here because chapters_ is filled only when it isn't
    // null. The table is asked on each showing, even for a sticker already in oldStatus_.
    const bool answer = statuses.GetStickerUnlockStatusByEventAndStickerId(
                            slot->eventId, slot->id, *setup_.progression) == RewardStatus::Claimed;
    // try_emplace leaves an existing entry alone, so the first answer stands when the spread is
    // shown again, although the table has since moved on.
    auto seen = oldStatus_.try_emplace({slot->eventId, slot->id}, answer).first;
    slot->oldStatus = seen->second;
    slot->newStatus = KeptStatus(*setup_.progression, slot->eventId, slot->id) == RewardStatus::Claimed;
    const bool fresh = slot->newStatus && !slot->oldStatus;
    // A fresh sticker starts grey although it is claimed, because its Update carries it to colour;
    // one claimed earlier is in colour at once, and the rest stay grey.
    slot->picture->set_color(slot->newStatus && !fresh ? kColour : kGrey);
    slot->unlocking = fresh ? kUnlockSeconds : 0;
    mark->gameObject()->SetActive(fresh);
    slots_.push_back(engine::Ref<ScrapbookSticker>(slot));
  }
}

// The setup is stored before the chapters are built from it, and ShowChapter comes last because it
// needs both the built parts and the chapters.
ScrapbookView* OpenScrapbook(ScrapbookSetup setup) {
  viewkit::PopupCanvas popup = viewkit::MakePopupCanvas("MergeScrapbook", setup.sortingOrder, {940, 560});
  auto* view = popup.root->AddComponent<ScrapbookView>();
  view->screen = Merge::EventScreen::Scrapbook;
  view->setup_ = std::move(setup);
  engine::ui::Button* cross = viewkit::CloseCross(popup.panel);
  cross->gameObject()->set_name("MergeScrapbookCloseButton");
  cross->onClick.AddListener([self = engine::Ref<ScrapbookView>(view)] {
    if (self) self->OnCloseButtonClick();
  });
  view->btnClose = engine::Ref<engine::ui::Button>(cross);
  view->Build(popup.panel);
  // One chapter per played event, in event order.
  if (auto* progression = view->setup_.progression) {
    std::vector<uint8_t> played;
    for (const auto& e : progression->events) played.push_back(e.id);
    std::sort(played.begin(), played.end());
    // unique drops only neighbouring repeats, so it relies on the sort above: ids 3, 1, 3 become
    // 1, 3, 3 and then 1, 3.
    played.erase(std::unique(played.begin(), played.end()), played.end());
    // A played event gets a chapter only if its data is in the setup and lists at least one
    // special reward.
    for (uint8_t id : played)
      for (const Merge::EventMeta& meta : view->setup_.events)
        if (meta.id == id && !meta.rewards.special.empty()) {
          ScrapbookView::Chapter chapter;
          chapter.eventId = id;
          chapter.title = meta.title;
          // Sorts a copy, so the order in the setup stays as given. Stickers run from the fewest
          // tokens required to the most, and equal ones keep their order in the data.
          auto special = meta.rewards.special;
          std::stable_sort(special.begin(), special.end(),
                           [](const auto& a, const auto& b) { return a.tokenRequired < b.tokenRequired; });
          for (const auto& s : special) chapter.stickers.push_back(s.id);
          view->chapters_.push_back(std::move(chapter));
        }
  }
  view->ShowChapter();
  return view;
}

}  // namespace mergeviews
