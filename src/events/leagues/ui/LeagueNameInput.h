#pragma once
// The league's name input: the name other chefs read on the league board.
// The main screen opens it in its place while the player has no league
// name saved, and the entry reward opens it before the board it gives way
// to. It shows the saved name in its field; its OK sends the typed name to
// the league (a refused one, empty, with a banned word or refused by the
// back end, shows the error panel, whose OK brings the entry back); its
// cross and the back key close it, and the board opens again through the
// same step on the next tap. The leagues' one object checks and sends the
// name; it is made from its template once per scene, on its first opening.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"

namespace leagues::ui {

// The template's name.
inline constexpr std::string_view kNameInputName = "LeaderboardNameInput";

class LeagueNameInput : public engine::Behaviour {
  TRV_COMPONENT(LeagueNameInput, "Corvane.TRV.LeaguesLeaderboard.UI.LeaderBoardNameInput")

 public:
  engine::Ref<engine::ui::InputField> nameField;
  // The entry (field and OK) and the error panel, one shown at a time.
  engine::Ref<engine::GameObject> nameEnterPopUp;
  engine::Ref<engine::GameObject> errorPopUp;
  // Shown while the back end's answer is awaited.
  engine::Ref<engine::GameObject> loader;

  // Shows the entry with `savedName` in its field.
  void Show(const std::string& savedName);
  // The typed name.
  std::string Typed() const;
  void ShowError();
  void ShowWaiting(bool waiting);
  bool IsShown() const;
  bool IsErrorShown() const;
  bool IsWaiting() const;
  void Hide();
  // The OK button: the typed name to the league.
  void Submit();
  // The error panel's OK: the entry again.
  void CloseErrorPopup();
  // The cross.
  void Close();
};

}  // namespace leagues::ui
