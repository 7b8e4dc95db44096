/*
 * Turns the week's bucket into what the main screen and the league icon show. BoardRowsOf makes
 * one BoardRow per bucket entry, LeagueBoard::Show picks the stretch of rows around the player
 * with BoardWindowStart, and LeagueBoardRow::Configure writes each one into a row view. Climb then
 * moves those views and relies on the window start that the last Show stored. The icon works in
 * two steps, a choice from plain facts in IconLookFor and its display in ShowLook. Button taps go
 * back to the league service.
 */
#include "events/leagues/ui/LeagueBoard.h"

#include <algorithm>
#include <cstdio>

#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "events/leagues/LeagueSounds.h"
#include "events/leagues/LeaguesService.h"

namespace leagues::ui {

namespace {

// The own row's look and the others'.
constexpr engine::Color kOwnRow{0.30f, 0.69f, 0.31f, 1.0f};
constexpr engine::Color kOtherRow{0.23f, 0.35f, 0.60f, 1.0f};

std::string TwoFigures(int64_t a, char ua, int64_t b, char ub) {
  char text[32];
  std::snprintf(text, sizeof text, "%02lld%c:%02lld%c", static_cast<long long>(a), ua, static_cast<long long>(b), ub);
  return text;
}

}  // namespace

// Rows keep the bucket's order. Entry positions count from 0 and ranks from 1, so position 0
// becomes rank 1, and the reward band is looked up by that rank. Without a reward table no row is
// marked as rewarded.
std::vector<BoardRow> BoardRowsOf(const LLObject& bucket, std::string_view ownPlayerId, const LeagueRewardData* rewards,
                                  int leagueId) {
  std::vector<BoardRow> rows;
  rows.reserve(bucket.leaderboard.size());
  for (const LLEntry& entry : bucket.leaderboard) {
    // The values go in by member order, so BoardRow's members cannot be reordered alone. An empty
    // own id marks no row, even if an entry's id is empty too. The picture is not filled here.
    BoardRow row{entry.position + 1, entry.displayName, entry.score,
                 !ownPlayerId.empty() && entry.playerId == ownPlayerId, entry.playerPositionState};
    if (const RewardBand* band = rewards ? rewards->BandFor(leagueId, row.rank) : nullptr) {
      row.rewarded = true;
      row.gems = band->Gems;
      row.coins = band->Coins;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// Puts the player near the middle of the window and stops at both ends. With 20 rows and 7
// visible, own index 10 starts at 7, index 1 gives -2 and is held at 0, and index 19 gives 16 and
// is held at 13. The early return also keeps clamp's upper bound from falling below its lower one.
int BoardWindowStart(int count, int own, int visible) {
  if (count <= visible || own < 0) return 0;
  return std::clamp(own - visible / 2, 0, count - visible);
}

// Shows the two largest units and drops the rest: 3,725,000 ms is 3725 s, so "01h:02m". Time
// already past shows "00m:00s".
std::string LeagueCountdown(int64_t millisecondsLeft) {
  const int64_t seconds = std::max<int64_t>(0, millisecondsLeft / 1000);
  const int64_t minutes = seconds / 60, hours = minutes / 60, days = hours / 24;
  if (hours < 1) return TwoFigures(minutes, 'm', seconds % 60, 's');
  if (days < 1) return TwoFigures(hours, 'h', minutes % 60, 'm');
  return TwoFigures(days, 'd', hours % 24, 'h');
}

// Differs from LeagueCountdown only from one day up, where the days are not padded: 50 hours give
// "2d:02h" here and "02d:02h" there.
std::string LeagueStartCountdown(int64_t millisecondsLeft) {
  const int64_t seconds = std::max<int64_t>(0, millisecondsLeft / 1000);
  const int64_t hours = seconds / 3600, days = hours / 24;
  if (days < 1) return LeagueCountdown(millisecondsLeft);
  char text[32];
  std::snprintf(text, sizeof text, "%lldd:%02lldh", static_cast<long long>(days), static_cast<long long>(hours % 24));
  return text;
}

LeagueIconLook IconLookFor(const LeagueIconFacts& facts) {
  if (facts.killSwitch || !facts.onMap) return LeagueIconLook::Hidden;
  // Without a sign-in or a status, the status value is not consulted. Online but signed out, or
  // signed in but offline, gives ComingSoon; signed in and online with the status still to come
  // leaves the icon as it is.
  if (!facts.signedIn || !facts.hasStatus) {
    if (!facts.internet && !facts.signedIn) return LeagueIconLook::Hidden;
    if (facts.internet != facts.signedIn) return LeagueIconLook::ComingSoon;
    return LeagueIconLook::Unchanged;
  }
  if (!facts.unlocked) return LeagueIconLook::Locked;
  // The default also takes values outside the named cases, so an unexpected number still gives a
  // between-weeks look.
  switch (static_cast<LeaderboardStatus>(facts.status)) {
    case LeaderboardStatus::Running:
      return LeagueIconLook::Running;
    case LeaderboardStatus::Stopped:
      return LeagueIconLook::ComingSoon;
    case LeaderboardStatus::DistributingReward:
    case LeaderboardStatus::PromoteDemoteProcessRunning:
    case LeaderboardStatus::LeaderboardScheduling:
      return LeagueIconLook::KeepParts;
    default:
      return facts.startAhead ? LeagueIconLook::StartsIn : LeagueIconLook::ComingSoon;
  }
}

// Unchanged returns before look_ is written, so the last real look stays recorded. KeepParts is
// recorded and makes the icon visible, but leaves its parts as the previous look set them.
void LeagueIcon::ShowLook(LeagueIconLook look) {
  if (look == LeagueIconLook::Unchanged) return;
  look_ = look;
  if (look == LeagueIconLook::Hidden) {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
    return;
  }
  if (look != LeagueIconLook::KeepParts) {
    auto show = [](engine::GameObject* go, bool on) {
      if (go && go->activeSelf() != on) go->SetActive(on);
    };
    const bool between = look == LeagueIconLook::ComingSoon || look == LeagueIconLook::StartsIn;
    show(locked.get(), look == LeagueIconLook::Locked);
    show(active.get(), look == LeagueIconLook::Running);
    show(announcement.get(), between);
    show(comingSoon.get(), look == LeagueIconLook::ComingSoon);
    if (engine::ui::Text* timer = announcementTimer.get())
      if (engine::Transform* parent = timer->transform()->parent())
        show(parent->gameObject(), look == LeagueIconLook::StartsIn);
    // Every look takes taps: a locked or between-weeks icon tells why no
    // week runs.
    if (auto* button = GetComponent<engine::ui::Button>()) button->set_interactable(true);
  }
  // The icon itself is switched on last, when its parts already have their new state.
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void LeagueBoardRow::Configure(const BoardRow& row) {
  if (engine::ui::Image* face = picture.get()) {
    // Views are reused for different players, so the view's first sprite is kept before it is
    // overwritten. A player without a picture gets it back instead of the previous player's face.
    if (!defaultPicture_) defaultPicture_ = face->sprite();
    face->set_sprite(row.picture ? row.picture : defaultPicture_);
  }
  shown = row;
  if (engine::ui::Image* bg = background.get()) bg->set_color(row.own ? kOwnRow : kOtherRow);
  if (engine::ui::Text* text = rankText.get()) text->set_text(std::to_string(row.rank));
  // Names come from other players: drawn as they are, never as markup.
  if (engine::ui::Text* text = playerName.get()) {
    text->set_supportRichText(false);
    text->set_text(row.name);
  }
  if (engine::ui::Text* text = starCount.get()) text->set_text(std::to_string(row.stars));
  if (engine::GameObject* up = promotionArrow.get()) up->SetActive(row.zone == PlayerPositionState::Up);
  if (engine::GameObject* down = demotionArrow.get()) down->SetActive(row.zone == PlayerPositionState::Down);
  // A band without coins shows its gems alone, one without gems its coins
  // alone, else both; a place no band holds shows none.
  const bool gemsShown = row.rewarded && (row.coins < 1 || row.gems >= 1);
  // A band with 0 gems and 0 coins still shows its gem count, because coins below 1 are enough for
  // gemsShown.
  const bool coinsShown = row.rewarded && row.coins >= 1;
  if (engine::ui::Text* text = gemCount.get()) {
    text->set_text(std::to_string(row.gems));
    text->gameObject()->SetActive(gemsShown);
  }
  if (engine::ui::Text* text = coinCount.get()) {
    text->set_text(std::to_string(row.coins));
    text->gameObject()->SetActive(coinsShown);
  }
  // Show switches off views past the end of the list, so a view used again must be switched back
  // on.
  gameObject()->SetActive(true);
}

void LeagueBoard::Show(const std::string& name, const std::string& timeLeft, const std::vector<BoardRow>& board) {
  if (engine::ui::Text* text = leagueName.get()) text->set_text(name);
  if (engine::ui::Text* text = leagueTimer.get()) text->set_text(timeLeft);
  const auto own = std::find_if(board.begin(), board.end(), [](const BoardRow& row) { return row.own; });
  const int ownIndex = own == board.end() ? -1 : static_cast<int>(own - board.begin());
  const int count = static_cast<int>(board.size());
  const int first = BoardWindowStart(count, ownIndex, static_cast<int>(rows.size()));
  first_ = first;
  for (size_t i = 0; i < rows.size(); ++i) {
    LeagueBoardRow* view = rows[i].get();
    if (!view) continue;
    // A missing view still uses up its place, so the player at that index is left out and the
    // others do not shift.
    const int at = first + static_cast<int>(i);
    if (at < count) {
      view->Configure(board[static_cast<size_t>(at)]);
    } else {
      view->gameObject()->SetActive(false);
    }
  }
  if (engine::GameObject* note = emptyNote.get()) note->SetActive(board.empty());
  gameObject()->SetActive(true);
}

bool LeagueBoard::IsShown() const { return gameObject()->activeInHierarchy(); }

void LeagueBoard::Hide() { gameObject()->SetActive(false); }

// Both places count from 0 over the whole board, and a smaller number is higher. Returns false
// when nothing moves, such as when the player did not climb.
bool LeagueBoard::Climb(int from, int to) {
  const int count = static_cast<int>(rows.size());
  if (count == 0 || to >= from) return false;
  // The resting places are read once, before any climb has moved a row; read during a climb they
  // would be wrong for good.
  if (slots_.empty()) {
    for (const auto& row : rows) {
      engine::ui::RectTransform* rect = row.get() ? engine::ui::RectTransform::Of(row->gameObject()) : nullptr;
      slots_.push_back(rect ? rect->anchoredPosition() : engine::Vector2{});
    }
  }
  const int top = to - first_;
  // A start below the window is held to the last visible row. With 7 views, first_ 7, from 15 and
  // to 10, top is 3 and bottom is min(8, 6) = 6: the view in slot 3 starts at slot 6, and those in
  // 4 to 6 start one slot higher.
  const int bottom = std::min(from - first_, count - 1);
  if (top < 0 || top >= bottom) return false;
  for (int slot = top; slot <= bottom; ++slot) {
    LeagueBoardRow* row = rows[static_cast<size_t>(slot)].get();
    engine::ui::RectTransform* rect = row ? engine::ui::RectTransform::Of(row->gameObject()) : nullptr;
    if (!rect) continue;
    // The player's row comes up from below; each passed row from one place higher.
    const engine::Vector2 start = slots_[static_cast<size_t>(slot == top ? bottom : slot - 1)];
    const engine::Vector2 end = slots_[static_cast<size_t>(slot)];
    // A climb still under way ends where it was going first.
    engine::DOKill(rect, true);
    rect->set_anchoredPosition(start);
    ++climbing_;
    engine::DOAnchorPos(rect, end, kClimbSeconds)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([board = engine::Ref<LeagueBoard>(this)] {
          // The board may be gone when the movement ends, so it is reached through the reference
          // and checked first.
          if (LeagueBoard* shown = board.get()) shown->climbing_ = std::max(0, shown->climbing_ - 1);
        });
  }
  return climbing_ > 0;
}

void LeagueBoard::Close() { contracts::Get<contracts::Leagues>().CloseLeagueScreen(); }

void LeagueBoard::Info() {
  // ShowInfoScreen is not part of the contract, hence the cast; with another object serving the
  // contract the button does nothing.
  if (auto* leagues = dynamic_cast<LeaguesService*>(&contracts::Get<contracts::Leagues>()))
    leagues->ShowInfoScreen(false);
}

void LeagueBoard::Play() { contracts::Get<contracts::Leagues>().PlayLeagueLevel(); }

void LeagueBoard::Rewards() {
  if (auto* leagues = dynamic_cast<LeaguesService*>(&contracts::Get<contracts::Leagues>())) leagues->ShowRewardScreen();
}

// A player still on the week's entry quest sees the quest; one who joined,
// the board.
void LeagueIcon::OnTapIcon() {
  PlayLbSFX(LbSoundState::ButtonTap);
  if (auto* leagues = dynamic_cast<LeaguesService*>(&contracts::Get<contracts::Leagues>())) leagues->OnIconClick();
}

}  // namespace leagues::ui
