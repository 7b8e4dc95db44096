/*
 * Grants the rewards, lays out one card for each line returned, then plays the cards away on a
 * timer. Collect just sets a flag and a first wait; Update does the rest frame by frame, until it
 * destroys the screen and calls onDone.
 */
#include "scenes/mergeviews/PendingRewardsScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "scenes/mergeviews/EventHub.h"
#include "scenes/viewkit/ViewKit.h"

namespace mergeviews {
namespace {

namespace Merge = Corvane::Modules::MergeEvent;
using viewkit::T;

constexpr float kBetweenCards = 0.5f;
constexpr float kBeforeHandOver = 1.0f;

}  // namespace

// The setup moves in first because the later steps read it from the screen, and lines_ must be
// filled before Build makes a card per line. With a null progression lines_ stays empty and the
// screen opens without cards.
PendingRewardsScreen* OpenPendingRewards(PendingRewardsSetup setup) {
  engine::ui::Canvas* canvas = viewkit::RootCanvas("MergePendingRewards", setup.sortingOrder);
  auto* screen = canvas->gameObject()->AddComponent<PendingRewardsScreen>();
  screen->setup_ = std::move(setup);
  if (screen->setup_.progression)
    screen->lines_ =
        Merge::CollectPendingRewards(*screen->setup_.progression, screen->setup_.event, screen->setup_.grant);
  screen->Build();
  return screen;
}

void PendingRewardsScreen::Build() {
  auto* root = viewkit::Fill("Screen", T(gameObject()));
  auto* dim = viewkit::Dimmer("Dimmer", T(root));
  auto* panel = viewkit::Panel("Panel", T(dim), {1000, 520}, {}, viewkit::palette::kPanel);
  viewkit::LocalisedLabel("Title", T(panel), "MergeEvent_PendingTitle", {900, 70}, {0, 200},
                          viewkit::Style(42, viewkit::palette::kText, true));
  // The cards share the panel's width: many rewards make them narrower.
  const float gap = lines_.empty() ? 200.0f : std::min(200.0f, 940.0f / static_cast<float>(lines_.size()));
  // Four rewards give a gap of 200 and cards 180 wide; ten give a gap of 94, where the floor keeps
  // the side at 90 instead of 74.
  const float side = std::max(gap - 20, 90.0f);
  for (size_t i = 0; i < lines_.size(); ++i) {
    const auto& line = lines_[i];
    // Centres the row: three cards at a gap of 200 stand at -200, 0 and 200.
    const float x = (static_cast<float>(i) - (static_cast<float>(lines_.size()) - 1) / 2) * gap;
    auto* card = viewkit::Panel("RewardLine", T(panel), {side, 220}, {x, 20}, viewkit::palette::kPanelLight);
    viewkit::Picture("Icon", T(card), RewardSprite(line.sticker, line.type),
                     {std::min(120.0f, side - 10), std::min(120.0f, side - 10)}, {0, 30});
    if (!line.sticker)
      viewkit::Label("Count", T(card), {side - 6, 50}, {0, -70}, viewkit::Style(30, viewkit::palette::kLink, true),
                     std::to_string(line.count));
    cards_.emplace_back(card->gameObject());
  }
  auto* collect = viewkit::TextButton("CollectButton", T(panel), "MergeEvent_Collect", {360, 90}, {0, -190},
                                      viewkit::palette::kGreen, 34);
  collect->onClick.AddListener([self = engine::Ref<PendingRewardsScreen>(this)] {
    if (self) self->Collect();
  });
}

void PendingRewardsScreen::Collect() {
  if (isClaimed_) return;
  isClaimed_ = true;
  // A zero wait lets the next Update take the first card; with no cards the closing second starts
  // right away.
  wait_ = cards_.empty() ? kBeforeHandOver : 0;
}

void PendingRewardsScreen::Update() {
  if (!isClaimed_ || done_) return;
  wait_ -= engine::Time::unscaledDeltaTime();
  if (wait_ > 0) return;
  if (!cards_.empty()) {
    if (cards_.front()) engine::Destroy(cards_.front().get());
    cards_.erase(cards_.begin());
    wait_ = cards_.empty() ? kBeforeHandOver : kBetweenCards;
    return;
  }
  done_ = true;
  // Copied out first because setup_ belongs to the component that is about to be destroyed.
  auto onDone = setup_.onDone;
  engine::Destroy(gameObject());
  if (onDone) onDone();
}

}  // namespace mergeviews
