/*
 * Builds the hub from two reward tracks and a row of buttons, and animates a token gain over them.
 * BuildEventHub lays out the tiles at the total before the gain; UpdateToken then records the
 * unlocks in the progression at once, while Update fills the bars and opens the tiles as the count
 * reaches them. A tile's status is therefore what is shown, and the progression's status decides
 * claims and completion. Delayed steps wait in one list that Update runs. The hub's ways to the
 * event's end meet in ExecuteEndFlow, which acts once per hub.
 */
#include "scenes/mergeviews/EventHub.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/localisation/Localization.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "events/merge/board/BoardSignals.h"
#include "events/merge/flow/FtueSignals.h"
#include "events/merge/port/ViewSignals.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/audiomanager/AudioManager.h"

namespace mergeviews {

namespace Merge = Corvane::Modules::MergeEvent;
using engine::Vector2;
using Merge::Progression::Modals::RewardStatus;
using viewkit::T;

namespace {

// Slot widths along the tracks. A tile is drawn 12 narrower than its slot, so a milestone tile is
// 164 wide and its 150 wide bar fits inside.
constexpr float kMilestoneTile = 176;
constexpr float kStickerTile = 150;
constexpr float kTrackWidth = 1200;
constexpr float kBarWidth = 150;
constexpr float kLaunchScrollSeconds = 0.5f;
constexpr float kTooltipSeconds = 2.0f;
constexpr float kCompletionCheckSeconds = 2.0f;
constexpr float kPulseSeconds = 0.4f;
constexpr engine::Color kTile{0.98f, 0.93f, 0.82f, 1.0f};
constexpr engine::Color kTileInk{0.30f, 0.20f, 0.14f, 1.0f};
constexpr engine::Color kLockedTint{0.55f, 0.55f, 0.60f, 1.0f};
constexpr engine::Color kTrackBg{0.28f, 0.22f, 0.36f, 1.0f};

// Where a track rests with its focus entry: just past it, half a slot more
// from the third entry on.
float PastFocus(int idx, size_t n) {
  // With 8 entries, index 1 rests at 2/8 = 0.25 and index 2 at 3/8 + 0.5/8 = 0.4375. An index of
  // -1, no focus, rests at the start.
  if (idx < 0 || n == 0) return 0;
  float to = static_cast<float>(idx + 1) / static_cast<float>(n);
  if (idx + 1 >= 3) to += 0.5f / static_cast<float>(n);
  return to;
}

}  // namespace

// The sticker flag wins over the type, so sticker tiles can pass -1 as their type. A type without
// a case of its own gets the coin picture.
const char* RewardSprite(bool sticker, int type) {
  constexpr const char* kStickerSprite = "MergeSticker";
  constexpr const char* kCoinSprite = "Icon_Coin";
  constexpr const char* kGemSprite = "Icon_Gem";
  constexpr const char* kNoBurnSprite = "NoBurnIndicator";
  constexpr const char* kJukeboxSprite = "MergeRewardJukebox";
  if (sticker) return kStickerSprite;
  switch (type) {
    case 0:
      return kCoinSprite;
    case 1:
      return kGemSprite;
    case 4:
      return kNoBurnSprite;
    case 5:
      return kJukeboxSprite;
    default:
      return kCoinSprite;
  }
}

// Picks the entry a track is scrolled to: the last unclaimed one, unless there is none or it is
// the track's last entry, when the last claimed one is taken. Claimed, Unclaimed, Locked gives 1;
// Claimed, Claimed, Unclaimed gives 1 as well. The result is -1 when nothing fits, which the
// callers allow for.
int TrackFocusIndex(const std::vector<RewardStatus>& statuses) {
  const int n = static_cast<int>(statuses.size());
  int unclaimed = -1, claimed = -1;
  for (int i = 0; i < n; ++i) {
    if (statuses[i] == RewardStatus::Unclaimed) unclaimed = i;
    if (statuses[i] == RewardStatus::Claimed) claimed = i;
  }
  if (unclaimed < 0 || unclaimed == n - 1) return claimed;
  return unclaimed;
}

float TrackLoadTarget(const std::vector<RewardStatus>& statuses) {
  return PastFocus(TrackFocusIndex(statuses), statuses.size());
}

// Starts two entries before the focus so that the opening scroll has a way to go. Index 5 of 10
// starts at 0.3; an index below 3 starts at 0. An empty track has index -1 and so never reaches
// the division.
float TrackLoadStart(const std::vector<RewardStatus>& statuses) {
  const int idx = TrackFocusIndex(statuses);
  return idx - 2 >= 1 ? static_cast<float>(idx - 2) / static_cast<float>(statuses.size()) : 0.0f;
}

// Like the resting place, but moved on by the filled part of the next bar. With 8 entries, focus
// index 2 and progress 0.5 the target is 3.5/8 + 0.5/8 = 0.5. With no focus entry only progress /
// n is left.
float TrackProgressTarget(float progress, const std::vector<RewardStatus>& statuses) {
  const size_t n = statuses.size();
  if (n == 0) return 0;
  const int idx = TrackFocusIndex(statuses);
  float to = (progress + static_cast<float>(idx + 1)) / static_cast<float>(n);
  if (idx + 1 >= 3) to += 0.5f / static_cast<float>(n);
  return to;
}

// Sorted from the largest difference down, so the first row the gain reaches is the best match.
// With rows 10 and 50 a gain of 30 takes the row for 10, and a gain of 5 takes the fallback. The
// table is taken by value, so the caller's order stays as it was.
float TokenGainSeconds(int64_t gain, std::vector<SpeedInfo> table, float fallback) {
  std::stable_sort(table.begin(), table.end(), [](const SpeedInfo& a, const SpeedInfo& b) { return a.diff > b.diff; });
  for (const SpeedInfo& s : table)
    if (s.diff <= gain) return s.duration;
  return fallback;
}

// Returns the filled share when the token lies on this bar, above `last` and up to `required`, and
// -1 when it does not. With last 100 and required 300, token 150 gives 0.25. A token beyond the
// bar still fills it to 1, and a token lower than an accepted one is refused, so the bar does not
// run backwards.
float MilestoneBar::UpdateToken(int64_t token) {
  current = token;
  if (token > required) value = 1;
  if (token < previous || token > required || token <= last) {
    markerShown = false;
    // At zero tokens the marker stands at the start of the first bar, although no part of that bar
    // is filled yet.
    if (token == 0 && last == 0) {
      markerAt = 0;
      markerShown = true;
    }
    return -1;
  }
  previous = token;
  // Requirements rise strictly along the track; an equal pair fills at once.
  const float progress =
      required > last ? static_cast<float>(current - last) / static_cast<float>(required - last) : 1.0f;
  value = progress;
  markerAt = progress;
  markerShown = last <= current && current <= required;
  return progress;
}

// --- The tiles -------------------------------------------------------------------

void RewardEntityView::ShowStatus() {
  // The requirement, the claim button and the tick share one row of the tile, so the status must
  // show exactly one of them. This has to run after each change of `status`.
  if (lockMark) lockMark->SetActive(status == RewardStatus::Locked);
  if (requirement) requirement->SetActive(status == RewardStatus::Locked);
  if (claimButton) claimButton->gameObject()->SetActive(status == RewardStatus::Unclaimed);
  if (claimedMark) claimedMark->SetActive(status == RewardStatus::Claimed);
  if (auto* plate = GetComponent<engine::ui::Image>())
    plate->set_color(status == RewardStatus::Locked ? kLockedTint : kTile);
}

// Changes the tile only. The progression has to be told separately, which UpdateToken of the hub
// does before the bars start to move.
void RewardEntityView::RunUnlockAnimation() {
  status = RewardStatus::Unclaimed;
  ShowStatus();
  pulse_ = kPulseSeconds;
}

void RewardEntityView::RunClaimAnimation() {
  status = RewardStatus::Claimed;
  ShowStatus();
  pulse_ = kPulseSeconds;
}

void RewardEntityView::OnClaimButtonClicked() {
  if (status == RewardStatus::Locked) return;
  // An unset `online` callback counts as being online.
  if (online && !online()) {
    Merge::View::Signals::FireScreenChange(Merge::EventScreen::InternetPopup, Merge::ScreenOption::ShowAsDialog);
    return;
  }
  // The tile turns to claimed only when the hub accepted the claim; a refusal leaves the button in
  // place.
  if (onClaim && onClaim()) RunClaimAnimation();
}

void RewardEntityView::Update() {
  if (pulse_ <= 0) return;
  // Stopping at exactly 0 makes t end at 1, where the sine is back at about 0 and the scale at 1.
  // The peak, 1.15, comes halfway, after 0.2 seconds.
  pulse_ = std::max(0.0f, pulse_ - engine::Time::deltaTime());
  const float t = 1 - pulse_ / kPulseSeconds;
  const float s = 1 + 0.15f * std::sin(t * 3.14159265f);
  transform()->set_localScale({s, s, 1});
}

float MilestoneRewardEntity::UpdateToken(int64_t token) {
  const float progress = bar.UpdateToken(token);
  // The bar may hold values from refused tokens as well, so the width is taken from `bar.value`
  // and not from the returned progress, which can be -1.
  if (barFill) barFill->rectTransform()->set_sizeDelta({barWidth * std::clamp(bar.value, 0.0f, 1.0f), 14});
  if (marker) {
    marker->SetActive(bar.markerShown);
    if (auto* rect = engine::ui::RectTransform::Of(marker.get()))
      // Along the bar, kept within the tile at either end.
      rect->set_anchoredPosition(
          {std::clamp(-barWidth / 2 + barWidth * bar.markerAt, -barWidth / 2 + 24, barWidth / 2 - 24),
           rect->anchoredPosition().y});
  }
  if (markerText) markerText->set_text(std::to_string(bar.current));
  return progress;
}

// --- The hub ----------------------------------------------------------------------

Merge::Progression::Modals::MergeEvent* EventHubDashboardView::Current() const {
  // Asked for anew at each use instead of being kept. Null means no progression or no current
  // event, and a result that is not null also proves that `setup_.progression` is set.
  return setup_.progression ? setup_.progression->GetCurrentEventProgression() : nullptr;
}

namespace {

// A tile's plate with the reward's picture, its amount and its three status marks.
// `rowY`: where the requirement, the claim button and the tick take turns.
template <typename Entity>
Entity* MakeTile(const std::string& name, engine::Transform* parent, Vector2 size, float x, float rowY, bool sticker,
                 int type, int count, int64_t required) {
  // Anchored to the left middle of the track, so `x` counts from the track's left end. All status
  // marks start out visible: the caller must set the status and call ShowStatus.
  auto* plate = viewkit::Panel(name, parent, size, {x, 0}, kTile, {0, 0.5f});
  auto* entity = plate->gameObject()->template AddComponent<Entity>();
  const float top = size.y / 2;
  viewkit::Picture("Picture", T(plate), RewardSprite(sticker, type), {76, 76}, {0, top - 48})->set_raycastTarget(false);
  if (!sticker)
    viewkit::Label("Count", T(plate), {size.x - 10, 30}, {0, top - 101}, viewkit::Style(28, kTileInk, true),
                   std::to_string(count));
  auto* lock = viewkit::Picture("Lock", T(plate), "Icon_Lock", {34, 34}, {size.x / 2 - 22, top - 22});
  lock->set_raycastTarget(false);
  entity->lockMark = engine::Ref<engine::GameObject>(lock->gameObject());
  auto* need = viewkit::AmountLabel("Requirement", T(plate), {80, 34}, {-14, rowY}, viewkit::Style(28, kTileInk, true),
                                    "Icon_MergeToken");
  need->set_text(std::to_string(required));
  entity->requirement = engine::Ref<engine::GameObject>(need->gameObject());
  auto* claim = viewkit::TextButton(name + "Claim", T(plate), "claim", {size.x - 26, 44}, {0, rowY},
                                    viewkit::palette::kGreen, 28);
  entity->claimButton = engine::Ref<engine::ui::Button>(claim);
  // The listener goes through a ref and checks it, so a tap does not reach an entity that is gone.
  claim->onClick.AddListener([self = engine::Ref<Entity>(entity)] {
    if (self) self->OnClaimButtonClicked();
  });
  auto* tick = viewkit::Picture("Claimed", T(plate), "Icon_Tick", {44, 44}, {0, rowY});
  tick->set_raycastTarget(false);
  entity->claimedMark = engine::Ref<engine::GameObject>(tick->gameObject());
  return entity;
}

engine::ui::ScrollRect* MakeTrack(const std::string& name, engine::Transform* parent, Vector2 size, float y,
                                  engine::Transform*& content) {
  // The mask clips the tiles to the panel, while `rows` carries them and is what scrolls. `rows`
  // starts as wide as the panel; the Prepare methods widen it once they know how many tiles there
  // are.
  auto* view = viewkit::Panel(name, parent, size, {0, y}, kTrackBg);
  view->gameObject()->AddComponent<engine::ui::RectMask2D>();
  auto* rows = viewkit::Node(name + "Rewards", T(view), {size.x, size.y}, {0, 0}, {0, 0.5f});
  auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->content = rows;
  scroll->horizontal = true;
  scroll->vertical = false;
  scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
  content = T(rows);
  return scroll;
}

}  // namespace

void EventHubDashboardView::Build(engine::Transform* root) {
  viewkit::LocalisedLabel("MilestonesCaption", root, "MergeEvent_Milestones", {500, 34}, {-350, 238},
                          viewkit::Style(28, viewkit::palette::kLink, true));
  milestoneScroll_ =
      engine::Ref<engine::ui::ScrollRect>(MakeTrack("MilestoneTrack", root, {kTrackWidth, 196}, 120, milestoneParent_));
  viewkit::LocalisedLabel("StickersCaption", root, "MergeEvent_Stickers", {500, 34}, {-350, 2},
                          viewkit::Style(28, viewkit::palette::kLink, true));
  stickerScroll_ =
      engine::Ref<engine::ui::ScrollRect>(MakeTrack("StickerTrack", root, {kTrackWidth, 140}, -84, stickerParent_));
  // The scroll animations do nothing while their `rect` is empty, so this has to come before the
  // Prepare methods start them.
  milestoneMove_.rect = milestoneScroll_;
  stickerMove_.rect = stickerScroll_;

  const float rowY = -210;
  auto* info = viewkit::TextButton("MergeInfoButton", root, "MergeEvent_HowToPlay", {250, 80}, {-460, rowY},
                                   viewkit::palette::kBlue, 28);
  info->onClick.AddListener([self = engine::Ref<EventHubDashboardView>(this)] {
    if (self) self->OnInfoButtonClick();
  });
  auto* scrapbook = viewkit::TextButton("MergeScrapbookButton", root, "MergeEvent_Scrapbook", {250, 80}, {-190, rowY},
                                        viewkit::palette::kBlue, 28);
  scrapbook->onClick.AddListener([self = engine::Ref<EventHubDashboardView>(this)] {
    if (self) self->OnScrapbookButtonClick();
  });
  scrapbookButton_ = engine::Ref<engine::GameObject>(scrapbook->gameObject());
  auto* cta = viewkit::Panel("MergeScrapbookNew", T(scrapbook), {28, 28}, {118, 34}, viewkit::palette::kRed);
  cta->set_raycastTarget(false);
  scrapbookCta_ = engine::Ref<engine::GameObject>(viewkit::Hidden(cta->gameObject()));
  // Nothing to open without the scrapbook's screen.
  scrapbook->gameObject()->SetActive(Merge::MergeEventStateHandler::HasScreenBuilder(Merge::EventScreen::Scrapbook));

  auto* play = viewkit::Panel("MergePlayButton", root, {380, 84}, {360, rowY}, viewkit::palette::kGreen);
  auto* button = play->gameObject()->AddComponent<engine::ui::Button>();
  button->set_targetGraphic(play);
  playButton_ = engine::Ref<engine::GameObject>(play->gameObject());
  button->onClick.AddListener([self = engine::Ref<EventHubDashboardView>(this)] {
    if (self) self->OnPlayButtonClick();
  });
  // Left empty here; UpdateLevelButton writes the level number or the text for all levels
  // finished.
  playText_ = engine::Ref<engine::ui::Text>(
      viewkit::Label("Label", T(play), {360, 80}, {}, viewkit::Style(38, viewkit::palette::kText, true)));
  auto* tip = viewkit::Panel("MergePlayTooltip", root, {560, 64}, {320, rowY + 80}, viewkit::palette::kPanelLight);
  tip->set_raycastTarget(false);
  tooltipText_ = engine::Ref<engine::ui::Text>(
      viewkit::Label("Text", T(tip), {540, 60}, {}, viewkit::Style(28, viewkit::palette::kText, true)));
  tooltip_ = engine::Ref<engine::GameObject>(viewkit::Hidden(tip->gameObject()));
}

SpecialRewardEntity* EventHubDashboardView::StickerById(int id) const {
  for (const auto& s : stickers_)
    if (s && s->id == id) return s.get();
  return nullptr;
}

// In track order, one status per tile. A tile that is gone counts as Locked instead of being left
// out, so the indices and the entry count still match the track.
std::vector<RewardStatus> EventHubDashboardView::StatusesOf(bool milestoneTrack) const {
  std::vector<RewardStatus> statuses;
  if (milestoneTrack)
    for (const auto& m : milestones_) statuses.push_back(m ? m->status : RewardStatus::Locked);
  else
    for (const auto& s : stickers_) statuses.push_back(s ? s->status : RewardStatus::Locked);
  return statuses;
}

void EventHubDashboardView::PrepareStickers(int64_t displayToken) {
  auto& special = setup_.event.rewards.special;
  // Sorts the hub's own copy of the rewards in place. The order becomes that of `stickers_`, from
  // whose indices the scroll targets are worked out.
  std::stable_sort(special.begin(), special.end(),
                   [](const auto& a, const auto& b) { return a.tokenRequired < b.tokenRequired; });
  auto* current = Current();
  float x = 8;
  for (const Merge::SpecialReward& s : special) {
    auto* entity = MakeTile<SpecialRewardEntity>("Sticker" + std::to_string(s.id), stickerParent_,
                                                 {kStickerTile - 12, 136}, x, -38, true, -1, 0, s.tokenRequired);
    x += kStickerTile;
    entity->id = s.id;
    entity->sticker = true;
    entity->requiredToken = s.tokenRequired;
    entity->online = setup_.online;
    entity->status = current ? current->GetStickerStatus(s.id) : RewardStatus::Locked;
    // The tokens already shown cover this reward but the progression still has it locked: it is
    // opened now, without the animation, as the count will not pass it again.
    if (current && displayToken >= s.tokenRequired && entity->status == RewardStatus::Locked) {
      UnlockReward(s.id, s.tokenRequired, true);
      entity->status = RewardStatus::Unclaimed;
    }
    const int id = s.id;
    entity->onClaim = [self = engine::Ref<EventHubDashboardView>(this), id] {
      return self && self->OnStickerClaimButtonClicked(id);
    };
    entity->ShowStatus();
    stickers_.push_back(engine::Ref<SpecialRewardEntity>(entity));
  }
  // Wide enough for all tiles with a margin of 8 at both ends, but never narrower than the view.
  // Seven stickers need 1066 and get 1200; eight get 1216.
  if (auto* rect = engine::ui::RectTransform::Of(stickerParent_->gameObject()))
    rect->set_sizeDelta({std::max(kTrackWidth, x + 8), 140});
  SetScrollPositionOnLoad(stickerMove_, StatusesOf(false));
}

void EventHubDashboardView::PrepareMilestone(int64_t displayToken) {
  struct Entry {
    Merge::MilestoneReward reward;
    bool sticker = false;
  };
  // Stickers and milestones are merged into one track by their requirement. Stickers go in first
  // and the sort is stable, so at an equal requirement the sticker stands before the milestone.
  std::vector<Entry> entries;
  for (const Merge::SpecialReward& s : setup_.event.rewards.special) {
    Entry e;
    // Copies only the fields both kinds of reward share; the `sticker` flag tells later which list
    // the id belongs to.
    static_cast<Merge::GenericRewardData&>(e.reward) = s;
    e.sticker = true;
    entries.push_back(e);
  }
  for (const Merge::MilestoneReward& m : setup_.event.rewards.milestones) entries.push_back({m, false});
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.reward.tokenRequired < b.reward.tokenRequired; });
  auto* current = Current();
  float x = 8;
  // Each bar starts where the one before it ended, and the first at 0. Requirements of 100 and 250
  // give bars over 0 to 100 and 100 to 250, so the sorted order is needed here.
  int64_t last = 0;
  for (const Entry& e : entries) {
    auto* entity = MakeTile<MilestoneRewardEntity>("Milestone" + std::to_string(milestones_.size()), milestoneParent_,
                                                   {kMilestoneTile - 12, 186}, x, -50, e.sticker, e.reward.type,
                                                   e.reward.counts, e.reward.tokenRequired);
    x += kMilestoneTile;
    entity->id = e.reward.id;
    entity->sticker = e.sticker;
    entity->reward = e.reward;
    entity->requiredToken = e.reward.tokenRequired;
    entity->online = setup_.online;
    entity->bar.required = e.reward.tokenRequired;
    entity->bar.last = last;
    last = e.reward.tokenRequired;
    // The bar along the tile's foot, its marker showing the tokens on it.
    auto* track = viewkit::Panel("Bar", T(entity->gameObject()), {kBarWidth, 14}, {0, -80}, viewkit::palette::kTrack);
    track->set_raycastTarget(false);
    auto* fill = viewkit::Panel("Fill", T(track), {0, 14}, {-kBarWidth / 2, 0}, viewkit::palette::kOrange);
    // The pivot on the left edge lets the fill grow to the right as its width is set.
    fill->rectTransform()->set_pivot({0, 0.5f});
    fill->set_raycastTarget(false);
    entity->barFill = engine::Ref<engine::ui::Image>(fill);
    entity->barWidth = kBarWidth;
    auto* marker = viewkit::Badge("Marker", T(track), {62, 30}, {0, 0});
    entity->marker = engine::Ref<engine::GameObject>(marker->gameObject());
    entity->markerText = engine::Ref<engine::ui::Text>(
        viewkit::Label("Tokens", T(marker), {60, 30}, {}, viewkit::Style(26, viewkit::palette::kText, true)));

    if (current) {
      entity->status = e.sticker ? current->GetStickerStatus(e.reward.id) : current->GetMilestoneStatus(e.reward.id);
      if (displayToken >= e.reward.tokenRequired && entity->status == RewardStatus::Locked) {
        UnlockReward(e.reward.id, e.reward.tokenRequired, e.sticker);
        entity->status = RewardStatus::Unclaimed;
      }
    }
    // Takes the tile itself and not its id, since a sticker and a milestone may carry the same
    // number.
    entity->onClaim = [self = engine::Ref<EventHubDashboardView>(this),
                       ref = engine::Ref<MilestoneRewardEntity>(entity)] {
      return self && ref && self->OnMilestoneClaimButtonClicked(*ref);
    };
    entity->ShowStatus();
    // Needs the bar's limits and its fill and marker, all set above. The token is the total before
    // the gain, from which the animation goes on.
    entity->UpdateToken(displayToken);
    milestones_.push_back(engine::Ref<MilestoneRewardEntity>(entity));
  }
  if (auto* rect = engine::ui::RectTransform::Of(milestoneParent_->gameObject()))
    rect->set_sizeDelta({std::max(kTrackWidth, x + 8), 196});
  SetScrollPositionOnLoad(milestoneMove_, StatusesOf(true));
}

void EventHubDashboardView::SetScrollPositionOnLoad(Scroll& scroll, const std::vector<RewardStatus>& statuses) {
  if (!scroll.rect) return;
  // Ends a scroll still under way, which would otherwise move the track off its start position.
  scroll.running = false;
  scroll.rect->set_horizontalNormalizedPosition(TrackLoadStart(statuses));
  const float to = TrackLoadTarget(statuses);
  // The delayed step may hold `this` and a reference to the scroll: both belong to the hub, as
  // does the list it waits in, and only the hub's Update runs it.
  After(setup_.delayOnLaunchAtScroll, [this, &scroll, to] { StartScroll(scroll, to, kLaunchScrollSeconds); });
}

void EventHubDashboardView::UpdateLevelButton() {
  auto* current = Current();
  // Stays 0 when there is no event or when the next level is not in the event's list, and 0 means
  // all levels are finished. With levels 1 to 30 and a next level of 31 the button shows the
  // finished text.
  levelNo_ = 0;
  if (current)
    for (const Merge::Level& level : setup_.event.levels.levels)
      if (level.levelNo == current->nextLevel) levelNo_ = level.levelNo;
  isAllLevelFinished_ = levelNo_ <= 0;
  if (!playText_) return;
  playText_->set_text(isAllLevelFinished_ ? Localization::Get("MergeEvent_AllCooked")
                                          : Localization::ReplaceLocalizeWithArabicFix("MergeEvent_PlayLevel", "{0}",
                                                                                       std::to_string(levelNo_)));
}

void EventHubDashboardView::UnlockReward(int id, int64_t tokenRequired, bool sticker) {
  // A sticker's tile on the milestone track reports its unlock as a
  // milestone's too, naming itself as the sticker.
  UnlockMilestoneInProgression(id, tokenRequired, sticker ? id : 0);
  if (sticker) UnlockStickerInProgression(id);
}

void EventHubDashboardView::UnlockMilestoneInProgression(int id, int64_t tokenRequired, int stickerId) {
  if (!setup_.progression) return;
  // (A sticker is kept open by its own step below.)
  if (stickerId == 0) {
    // Kept right after the unlock. The tracking below is sent for stickers as well, with the
    // sticker's id as the last value and 0 for a milestone.
    setup_.progression->UnlockMilestone(id);
    if (setup_.save) setup_.save(false);
  }
  if (setup_.track)
    setup_.track("merge_ms_unlock", {static_cast<double>(tokenRequired)},
                 {std::to_string(setup_.event.id), std::to_string(id), std::to_string(stickerId)});
}

void EventHubDashboardView::UnlockStickerInProgression(int id) {
  auto* current = Current();
  // A sticker the progression holds no entry for is neither opened nor tracked. Nothing is saved
  // here; UpdateToken saves once after all its unlocks.
  if (!current || !current->IsStickerInfoAvailable(id)) return;
  current->CollectSpecialReward(id, RewardStatus::Unclaimed);
  // The level Play starts next.
  const int level = current->nextLevel;
  if (setup_.track)
    setup_.track("merge_sticker_unlock", {static_cast<double>(level)}, {std::to_string(level), std::to_string(id)});
}

void EventHubDashboardView::TrackClick(const std::string& button) {
  if (setup_.trackClick) setup_.trackClick(button, "merge_event_hub");
}

void EventHubDashboardView::UpdateToken(int64_t tokenToAdd) {
  if (tokenToAdd <= 0 || !setup_.score) return;
  const int64_t oldToken = setup_.score->previousToken;
  const int64_t newToken = oldToken + tokenToAdd;
  // The progression knows of every reward the gain passes now; the tiles
  // open one by one as the animation reaches them.
  for (const auto& m : milestones_) {
    // The tile's own status is left Locked on purpose for ProgressMilestoneBar, which plays the
    // unlock only on locked tiles.
    if (!m || m->status != RewardStatus::Locked || m->requiredToken > newToken) continue;
    UnlockReward(m->id, m->requiredToken, m->sticker);
  }
  barRunning_ = true;
  // A negative start is the delay: with a delay of 1 the bars stand still until the elapsed time
  // has climbed from -1 to 0.
  barElapsed_ = -setup_.delayUpdateTokenAfterGamePlay;
  barFrom_ = static_cast<float>(oldToken);
  barTo_ = static_cast<float>(newToken);
  // The lower limit keeps the division by `barTime_` in Update away from zero.
  barTime_ = std::max(0.05f, TokenGainSeconds(newToken - oldToken, setup_.scrollSpeedInfos));
  if (setup_.save) setup_.save(false);
  // Last, because the old total was read from the score above; the animation runs on its own
  // copies from here.
  setup_.score->Reset();
}

// Runs once a frame with the count between the old and the new total. All tiles are looked at each
// time, so a jump from 90 to 130 opens both a tile at 100 and one at 120 in the same frame.
void EventHubDashboardView::ProgressMilestoneBar(float token) {
  for (const auto& ref : milestones_) {
    MilestoneRewardEntity* entity = ref.get();
    if (!entity) continue;
    // An opened tile is passed over, except while its count stands exactly at its requirement: the
    // next count then still moves past it and hides its marker.
    if (entity->status != RewardStatus::Locked && entity->Token() != entity->requiredToken) continue;
    const float progress = entity->UpdateToken(static_cast<int64_t>(token));
    if (token >= static_cast<float>(entity->requiredToken) && entity->status == RewardStatus::Locked) {
      entity->RunUnlockAnimation();
      // A sticker also has a tile on the sticker track, which scrolls into view and opens together
      // with this one.
      if (SpecialRewardEntity* twin = entity->sticker ? StickerById(entity->id) : nullptr) {
        ScrollSticker(twin->id);
        if (twin->status == RewardStatus::Locked) twin->RunUnlockAnimation();
      }
    }
    // A progress of -1 means the count is not on this bar. The scroll starts anew from where the
    // track is now, so it follows the moving target; the statuses are read after the unlock above,
    // so a tile just opened already counts.
    if (progress >= 0 && progress <= 1)
      StartScroll(milestoneMove_, TrackProgressTarget(progress, StatusesOf(true)), setup_.fastScrollTimeForMilestone);
  }
}

// Scrolls to the share of the track that ends with this sticker: the third of six gives 0.5. An
// unknown id moves nothing.
void EventHubDashboardView::ScrollSticker(int stickerId) {
  for (size_t i = 0; i < stickers_.size(); ++i)
    if (stickers_[i] && stickers_[i]->id == stickerId) {
      StartScroll(stickerMove_, static_cast<float>(i + 1) / static_cast<float>(stickers_.size()),
                  setup_.fastScrollTimeForSticker);
      return;
    }
}

void EventHubDashboardView::StartScroll(Scroll& scroll, float to, float time) {
  if (!scroll.rect) return;
  // Starting from the current position lets a new scroll replace a running one without a jump.
  scroll.from = scroll.rect->horizontalNormalizedPosition();
  scroll.to = to;
  // StepScroll ends a scroll by its time, so even a time of zero from the setup is given a short
  // positive length.
  scroll.time = std::max(0.01f, time);
  scroll.elapsed = 0;
  scroll.running = true;
}

void EventHubDashboardView::StepScroll(Scroll& scroll, float dt) {
  if (!scroll.running) return;
  if (!scroll.rect) {
    scroll.running = false;
    return;
  }
  scroll.elapsed += dt;
  // The end is set exactly instead of being interpolated, so a long frame cannot carry the track
  // past its target.
  if (scroll.elapsed >= scroll.time) {
    scroll.rect->set_horizontalNormalizedPosition(scroll.to);
    scroll.running = false;
    return;
  }
  scroll.rect->set_horizontalNormalizedPosition(scroll.from + (scroll.to - scroll.from) * scroll.elapsed / scroll.time);
}

// Waiting steps count as movement too, so the hub is at rest only when the list is empty as well.
bool EventHubDashboardView::IsMoving() const {
  return barRunning_ || milestoneMove_.running || stickerMove_.running || !later_.empty();
}

// Runs in the first Update at which the time is used up; 0 means the hub's next Update. The list
// ends with the hub, which is why callers may pass `this`.
void EventHubDashboardView::After(float seconds, std::function<void()> run) {
  later_.push_back({seconds, std::move(run)});
}

void EventHubDashboardView::Update() {
  const float dt = engine::Time::deltaTime();
  if (!later_.empty()) {
    // Due steps are taken out of the list before any of them runs, because a step may call After
    // and change the list under the loop. What it adds waits for the next Update.
    std::vector<std::function<void()>> due;
    for (auto it = later_.begin(); it != later_.end();) {
      it->left -= dt;
      if (it->left <= 0) {
        due.push_back(std::move(it->run));
        it = later_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& run : due) run();
  }
  // After the due steps, so a scroll one of them started already moves in this frame.
  StepScroll(milestoneMove_, dt);
  StepScroll(stickerMove_, dt);
  if (barRunning_) {
    barElapsed_ += dt;
    if (barElapsed_ >= 0) {
      const float t = std::min(1.0f, barElapsed_ / barTime_);
      ProgressMilestoneBar(barFrom_ + (barTo_ - barFrom_) * t);
      if (t >= 1) {
        // Cleared before the check. OnActivate leaves the completion check to this place while the
        // bars are running, so the end flow does not cut off the animation.
        barRunning_ = false;
        CheckForEventCompleted();
      }
    }
  }
  // The event's end, looked at once a second while the hub is on top.
  if (isActivated && isEventActive_ && setup_.now) {
    const int64_t now = setup_.now();
    if (now != checkedSecond_) {
      checkedSecond_ = now;
      auto* current = Current();
      if (current && now >= current->eventEndsOn) {
        // Also turns the play button towards the end flow, and stops this check from firing again.
        isEventActive_ = false;
        ExecuteEndFlow();
      }
    }
  }
}

// The cases are tried in order, and the first that fits ends the method: the event is over, the
// instructions are still to be offered, and only then the tutorial step with the completion check.
void EventHubDashboardView::OnActivate() {
  UIView::OnActivate();
  PlaySound();
  auto* current = Current();
  if (current && setup_.now && setup_.now() >= current->eventEndsOn) {
    isEventActive_ = false;
    // In the next frame: the switcher is still putting the hub on top.
    After(0, [this] { ExecuteEndFlow(); });
    return;
  }
  isEventActive_ = current != nullptr;
  // How to play, by itself the first time into the event (in the next frame,
  // once the hub is on top).
  if (current && !current->isInfoScreenDisplayed && !infoOffered_ &&
      Merge::MergeEventStateHandler::HasScreenBuilder(Merge::EventScreen::EventInfo)) {
    // Set before the dialog opens: the hub is activated again later and must not offer it a second
    // time, even if the progression's flag is still unset.
    infoOffered_ = true;
    After(0, [this] { OnInfoButtonClick(); });
    return;
  }
  ShowFtueStep(setup_.ftueStep ? setup_.ftueStep() : nullptr);
  // A gain still to be shown checks once its bars have filled.
  if (!barRunning_) After(0, [this] { CheckForEventCompleted(); });
}

void EventHubDashboardView::OnDeactivate() {
  // The step is taken down with the hub, so it does not stay over the screen that comes on top;
  // OnActivate asks for it again.
  UIView::OnDeactivate();
  HideFtueStep();
}

// Called from OnEnable, Start and OnActivate. The first call that gets a player keeps its id and
// the others resume it, so the music is not started twice.
void EventHubDashboardView::PlaySound() {
  auto* audio = Vessik::Engine::Sounds::AudioManager::Me();
  if (!audio) return;
  if (audioPlayerId_ > 0) {
    audio->ResumeSound(audioPlayerId_);
    return;
  }
  if (!setup_.bgSound) return;
  constexpr uint8_t kBackgroundAudio = 1;
  const int64_t id = audio->Play(setup_.bgSound, kBackgroundAudio);
  if (id > 0) audioPlayerId_ = id;
}

void EventHubDashboardView::OnEnable() {
  UIView::OnEnable();
  PlaySound();
}
void EventHubDashboardView::Start() {
  UIView::Start();
  PlaySound();
}

void EventHubDashboardView::OnDisable() {
  if (audioPlayerId_ <= 0) return;
  // Only paused and the id kept, so enabling the hub again goes on with the same player; OnDestroy
  // is what releases it.
  if (auto* audio = Vessik::Engine::Sounds::AudioManager::Me()) audio->PauseSound(audioPlayerId_);
}

void EventHubDashboardView::OnDestroy() {
  if (audioPlayerId_ > 0) {
    if (auto* audio = Vessik::Engine::Sounds::AudioManager::Me()) {
      audio->StopSound(audioPlayerId_);
      audio->DestroySound(audioPlayerId_);
    }
    audioPlayerId_ = 0;
  }
  UIView::OnDestroy();
}

void EventHubDashboardView::ShowFtueStep(const Merge::RootFtueStep* step) {
  // A null step just clears both flags and fires nothing, so callers can pass on the result of
  // their lookup as it is.
  ftueShown_ = step != nullptr;
  ftueTapToContinue_ = step && step->showTapToContinue;
  if (!step) return;
  Merge::Signals::FtueSignal signal = Merge::Signals::FtueSignal::Of(*step);
  signal.showTapToContinue = step->showTapToContinue;
  // A step without tap to continue points at the play button and ends when it is tapped. The other
  // kind goes on through TryToCheckNextFtueAndRunSignalListener.
  if (playButton_ && !step->showTapToContinue) {
    signal.handTapObject = playButton_;
    signal.targets = {playButton_};
  }
  Merge::Hub().Fire(signal);
}

void EventHubDashboardView::HideFtueStep() {
  if (!ftueShown_) return;
  // Cleared before the callback, so a second call, such as OnDeactivate after a tap on Play, does
  // not hide the step twice.
  ftueShown_ = false;
  if (setup_.hideFtueStep) setup_.hideFtueStep();
}

void EventHubDashboardView::TryToCheckNextFtueAndRunSignalListener(
    const Merge::Signals::TryToCheckNextFtueAndRunSignal&) {
  // Reacts only while the hub is on top with a tap to continue step of its own; the signal may be
  // meant for another screen.
  if (!isActivated || !ftueShown_ || !ftueTapToContinue_) return;
  ShowFtueStep(setup_.nextFtueStep ? setup_.nextFtueStep() : nullptr);
}

void EventHubDashboardView::OnCloseButtonClick() {
  // The event cannot be left by this button while the tutorial is running.
  if (setup_.progression && setup_.progression->isFtueRunning) return;
  TrackClick("merge_event_close");
  Merge::View::Signals::FireCloseEvent();
}

void EventHubDashboardView::ShowTooltip(const std::string& key) {
  if (!tooltip_) return;
  if (tooltipText_) tooltipText_->set_text(Localization::Get(key));
  tooltip_->SetActive(true);
  // Holds a ref to the tooltip alone, checked when the time is up.
  After(kTooltipSeconds, [tip = tooltip_] {
    if (tip) tip->SetActive(false);
  });
}

void EventHubDashboardView::OnPlayButtonClick() {
  if (setup_.online && !setup_.online()) {
    Merge::View::Signals::FireScreenChange(Merge::EventScreen::InternetPopup, Merge::ScreenOption::ShowAsDialog);
    return;
  }
  // False also when there was no current event at activation. This comes before the level check,
  // so an ended event leads to its end flow and not to the tooltip.
  if (!isEventActive_) {
    ExecuteEndFlow();
    return;
  }
  if (isAllLevelFinished_) {
    ShowTooltip("MergeEvent_NoMoreLevels");
    return;
  }
  if (ftueShown_) {
    // Play was the step's button: the step ends here.
    HideFtueStep();
    if (setup_.completeFtueStep) setup_.completeFtueStep();
  }
  TrackClick("merge_event_play");
  // Copied before the hub is asked to close, so the signal after that does not read a member of a
  // closed hub.
  const int level = levelNo_;
  // The hub closes; the level coordinator opens the level in the next frame.
  Merge::View::Signals::FireGoBackOnScreen();
  Merge::Hub().Fire(Merge::Kitchen::Signals::MergeEventLevelPlaySignal{level});
}

void EventHubDashboardView::OnInfoButtonClick() {
  Merge::View::Signals::FireScreenChange(Merge::EventScreen::EventInfo, Merge::ScreenOption::ShowAsDialog);
}

void EventHubDashboardView::OnScrapbookButtonClick() {
  if (setup_.online && !setup_.online()) {
    Merge::View::Signals::FireScreenChange(Merge::EventScreen::InternetPopup, Merge::ScreenOption::ShowAsDialog);
    return;
  }
  TrackClick("merge_event_scrapbook");
  Merge::View::Signals::FireScreenChange(Merge::EventScreen::Scrapbook, Merge::ScreenOption::ShowAsDialog);
  // The mark and the progression's flag go together: BuildEventHub shows the mark again from the
  // flag, so the cleared flag is saved too.
  if (scrapbookCta_) scrapbookCta_->SetActive(false);
  if (auto* current = Current()) current->isNewItemAdded = false;
  if (setup_.save) setup_.save(false);
}

bool EventHubDashboardView::OnMilestoneClaimButtonClicked(MilestoneRewardEntity& entity) {
  auto* current = Current();
  if (!current) return false;
  if (entity.sticker) {
    if (!OnStickerClaimButtonClicked(entity.id)) return false;
    TrackClick("merge_event_claim");
  } else {
    // The progression's status decides and not the tile's, so a second tap on a reward already
    // collected is refused.
    if (current->GetMilestoneStatus(entity.id) != RewardStatus::Unclaimed) return false;
    // Marked and kept before it is paid: a kill in between loses nothing twice.
    setup_.progression->CollectMilestone(entity.id);
    if (setup_.save) setup_.save(false);
    TrackClick("merge_event_claim");
    // A failed payment is only logged; the reward stays claimed and the method still returns true.
    if (setup_.grant && !setup_.grant(entity.reward))
      engine::Log::Write(engine::LogType::Warning,
                         "[Merge-Event] Milestone " + std::to_string(entity.id) + " paid nothing into the game");
  }
  After(kCompletionCheckSeconds, [this] { CheckForEventCompleted(); });
  return true;
}

// Serves both tracks. The twin tile on the milestone track and the sticker's own tile turn to
// claimed together, whichever was tapped, and the reward is collected once.
bool EventHubDashboardView::OnStickerClaimButtonClicked(int id) {
  auto* current = Current();
  if (!current || current->GetStickerStatus(id) != RewardStatus::Unclaimed) return false;
  for (const auto& m : milestones_)
    if (m && m->sticker && m->id == id && m->status != RewardStatus::Claimed) m->RunClaimAnimation();
  if (SpecialRewardEntity* sticker = StickerById(id)) {
    ScrollSticker(id);
    if (sticker->status != RewardStatus::Claimed) sticker->RunClaimAnimation();
  }
  if (scrapbookCta_) scrapbookCta_->SetActive(true);
  setup_.progression->CollectSticker(id);
  current->isNewItemAdded = true;
  if (setup_.save) setup_.save(false);
  return true;
}

// The event counts as completed when no reward in the progression is Locked. Unclaimed ones do not
// hold it back: two claimed and one unclaimed give 0 locked and start the end flow.
void EventHubDashboardView::CheckForEventCompleted() {
  auto* current = Current();
  if (!current) return;
  int locked = 0;
  for (const auto& m : current->milestones) locked += m.status == RewardStatus::Locked;
  for (const auto& s : current->specialRewards) locked += s.status == RewardStatus::Locked;
  if (locked < 1) ExecuteEndFlow();
}

void EventHubDashboardView::ExecuteEndFlow() {
  if (endFlowRun_) return;
  // Set before the callback, so a call made from within it returns at once. It is not reset, so
  // the time check, the completion check and the play button together start the end flow only
  // once.
  endFlowRun_ = true;
  if (setup_.endFlow) setup_.endFlow();
}

EventHubDashboardView* BuildEventHub(HubSetup setup, engine::Transform* parent) {
  engine::ui::RectTransform* root = viewkit::Fill("MergeEventHub", parent);
  auto* view = root->gameObject()->AddComponent<EventHubDashboardView>();
  view->screen = Merge::EventScreen::EventHub;
  // Build and the Prepare methods read the setup, so it has to be in place first.
  view->setup_ = std::move(setup);
  view->Build(T(root));
  auto* current = view->Current();
  const int64_t earned = view->setup_.score ? view->setup_.score->tokenEarned : 0;
  // The total already contains the gain, so it is taken off for the first display: 500 tokens with
  // 120 just earned are laid out at 380, and UpdateToken below moves the bars on. A negative gain
  // counts as 0.
  const int64_t display = current ? current->token - std::max<int64_t>(0, earned) : 0;
  view->PrepareStickers(display);
  view->PrepareMilestone(display);
  view->UpdateLevelButton();
  // After both tracks exist, since it goes through the milestone tiles to record what the gain
  // unlocks.
  view->UpdateToken(earned);
  if (current && current->isNewItemAdded && view->scrapbookCta_) view->scrapbookCta_->SetActive(true);
  return view;
}

}  // namespace mergeviews
