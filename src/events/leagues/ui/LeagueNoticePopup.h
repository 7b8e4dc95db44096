#pragma once
// The league icon's small popups, one view in three uses: the locked notice
// below the unlock level (LeaderboardLockedState), the announcement of the
// next week between weeks (LeadBoardAnnouncement) and the notice that the
// week's places and rewards are being counted (LeaderboardRewardCalculation),
// and the plain message telling why a league screen cannot open (no
// internet, or not signed in yet), which has no header.
// Each shows a header, a text and, while a date lies ahead, its countdown;
// the OK button, the cross and the back key close it, and so does the end
// of a week. The leagues' one object fills it; it is made from its template
// once per scene, on the first tap that needs it.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace leagues::ui {

// The template's name.
inline constexpr std::string_view kNoticePopupName = "LeaderboardNoticePopup";

enum class LeagueNotice { Locked, Announcement, ResultsPending, CannotOpen };

class LeagueNoticePopup : public engine::Behaviour {
  TRV_COMPONENT(LeagueNoticePopup, "Corvane.TRV.LeaguesLeaderboard.UI.LeadBoardAnnouncement")

 public:
  engine::Ref<engine::ui::Text> header;
  engine::Ref<engine::ui::Text> infoText;
  // Shown and hidden with its parent.
  engine::Ref<engine::ui::Text> timer;

  // An empty header hides the header line.
  void Show(LeagueNotice kind, const std::string& headerText, const std::string& info);
  // The text and the countdown's first reading; no time hides the countdown.
  void SetInfo(const std::string& info, const std::optional<std::string>& timeLeft);
  LeagueNotice kind() const { return kind_; }
  bool IsShown() const;
  void Hide();
  // The OK button and the cross.
  void Close();

 private:
  LeagueNotice kind_ = LeagueNotice::Locked;
};

}  // namespace leagues::ui
