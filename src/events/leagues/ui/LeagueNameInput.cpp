/*
 * Switches the name popup between its entry, error and waiting states, which live only in the
 * active flags of its parts. Submit hands the typed name to LeaguesService; ShowWaiting and
 * ShowError then set the state that follows, and CloseErrorPopup returns to the entry.
 */
#include "events/leagues/ui/LeagueNameInput.h"

#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "events/leagues/LeagueSounds.h"
#include "events/leagues/LeaguesService.h"

namespace leagues::ui {

namespace {
// Parts that are not set or already in the wanted state are left alone.
void ShowNamePart(engine::GameObject* part, bool shown) {
  if (part && part->activeSelf() != shown) part->SetActive(shown);
}
LeaguesService* NameInputLeagues() { return dynamic_cast<LeaguesService*>(&contracts::Get<contracts::Leagues>()); }
}  // namespace

// The root is activated last, so the popup appears with its parts already in the entry state.
void LeagueNameInput::Show(const std::string& savedName) {
  if (engine::ui::InputField* field = nameField.get()) field->set_text(savedName);
  ShowNamePart(errorPopUp.get(), false);
  ShowNamePart(loader.get(), false);
  ShowNamePart(nameEnterPopUp.get(), true);
  ShowNamePart(gameObject(), true);
}

std::string LeagueNameInput::Typed() const {
  const engine::ui::InputField* field = nameField.get();
  return field ? field->text() : std::string();
}

// Taking the loader down also ends the waiting state, which lets Submit work again.
void LeagueNameInput::ShowError() {
  ShowNamePart(loader.get(), false);
  ShowNamePart(nameEnterPopUp.get(), false);
  ShowNamePart(errorPopUp.get(), true);
}

void LeagueNameInput::ShowWaiting(bool waiting) { ShowNamePart(loader.get(), waiting); }

bool LeagueNameInput::IsShown() const { return gameObject()->activeInHierarchy(); }

// The panel's own flag can stay on under an inactive root, so both are asked.
bool LeagueNameInput::IsErrorShown() const {
  const engine::GameObject* error = errorPopUp.get();
  return IsShown() && error && error->activeSelf();
}

bool LeagueNameInput::IsWaiting() const {
  const engine::GameObject* busy = loader.get();
  return IsShown() && busy && busy->activeSelf();
}

void LeagueNameInput::Hide() {
  ShowNamePart(errorPopUp.get(), false);
  ShowNamePart(loader.get(), false);
  ShowNamePart(gameObject(), false);
}

void LeagueNameInput::Submit() {
  // A second tap while an answer is awaited must not send the name again.
  if (IsWaiting()) return;
  if (LeaguesService* leagues = NameInputLeagues()) leagues->SubmitLeagueName(Typed());
}

void LeagueNameInput::CloseErrorPopup() {
  PlayLbSFX(LbSoundState::ButtonTap);
  ShowNamePart(errorPopUp.get(), false);
  ShowNamePart(nameEnterPopUp.get(), true);
}

void LeagueNameInput::Close() { contracts::Get<contracts::Leagues>().CloseLeagueScreen(); }

}  // namespace leagues::ui
