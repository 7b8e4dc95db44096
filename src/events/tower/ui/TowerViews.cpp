/*
 * Drives the tower's smaller popups (download progress, announcement, locked notice and rules) and
 * the null-tolerant helpers they write through. Localised text is fetched, its marks are filled in
 * and Arabic is shaped before it reaches a label. The announcement and locked popups write on
 * enabling, remember the language in writtenIn_, and compare it in Update to rewrite after a
 * switch. Both turn the menu HUD off while enabled and on again when disabled. The announcement
 * also listens to the manager's countdown between those two calls.
 */
#include "events/tower/ui/TowerViews.h"

#include <algorithm>
#include <string>

#include "app/localisation/Localization.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "core/storage/Utility.h"
#include "engine/core/GameObject.h"
#include "engine/text/TimeSpan.h"
#include "events/tower/TowerConfig.h"
#include "events/tower/TowerManager.h"
#include "events/tower/TowerService.h"
#include "state/global/Global.h"

namespace events::tower::ui {

namespace {

using Vessik::Core::Utilities::Utility;

// Resumes after the inserted text, so a replacement that contains the mark is not replaced again.
// The mark must not be empty: an empty one matches at each position and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The shaper writes Arabic right to left, so a left-aligned line turns right.
void AlignForArabic(engine::ui::Text* label) {
  // Other alignments stay as they are, and a second call changes nothing because the label is
  // already MiddleRight.
  if (label && label->alignment() == engine::ui::TextAnchor::MiddleLeft)
    label->set_alignment(engine::ui::TextAnchor::MiddleRight);
}

}  // namespace

void ShowObject(engine::GameObject* go, bool show) {
  if (go) go->SetActive(show);
}

void Write(engine::ui::Text* label, const std::string& text) {
  if (label) label->set_text(text);
}

void PlayTowerSound(SoundState sound) {
  if (SoundManager* player = SoundManager::instance()) player->PlaySFX(sound, false);
}

// Null when the registered tower event is not a TowerService, so callers check the result before
// use.
TowerManager* Manager() {
  auto* service = dynamic_cast<TowerService*>(&contracts::Get<contracts::TowerEvent>());
  return service ? &service->manager() : nullptr;
}

void TowerView::OnCloseTap() {
  // A tap that arrives once the popup is inactive makes no sound and closes nothing.
  if (!IsGameobjectActive()) return;
  PlayTap();
  DisablePopup();
}

// --- The download popup ---

void TOFCommonPopup::ShowDownloadPopup() {
  ShowObject(noInternetPopup.get(), false);
  ShowObject(downloadPopup.get(), true);
}

void TOFCommonPopup::ShowNoInternetPopup() {
  ShowObject(downloadPopup.get(), false);
  ShowObject(noInternetPopup.get(), true);
}

void TOFCommonPopup::SetProgress(float progressVal) {
  // Clamped first, so bar and figure stay within 0 and 100%. The cast drops the fraction: 0.456
  // reads 45%, and 0.999 still reads 99%.
  const float value = std::clamp(progressVal, 0.0f, 1.0f);
  if (progressBar) progressBar->set_fillAmount(value);
  Write(progressText.get(),
        Localization::Get("progress") + "- " + std::to_string(static_cast<int>(value * 100.0f)) + "%");
}

void TOFCommonPopup::SetHeader(const std::string& val) { Write(headerText.get(), val); }

void TOFCommonPopup::OnCloseButtonTap() {
  // The base handler has the same check, but it runs after the download is stopped; without this
  // one a late tap could still stop a download.
  if (!IsGameobjectActive()) return;
  if (auto* service = dynamic_cast<TowerService*>(&contracts::Get<contracts::TowerEvent>()))
    service->StopBundleDownload();
  TowerView::OnCloseTap();
}

// Returning to the app with this popup open asks for the assets again, provided they are not
// loaded and the event is still enabled and unlocked.
void TOFCommonPopup::OnApplicationFocus(bool focused) {
  if (!focused || !IsGameobjectActive()) return;
  auto* service = dynamic_cast<TowerService*>(&contracts::Get<contracts::TowerEvent>());
  if (!service || service->IsTOFAssetLoaded()) return;
  if (!service->manager().IsEventEnabled() || !service->manager().IsZadudUvAruziraUnlocked()) return;
  service->LoadTOFAssets();
}

// --- The announcement ---

std::string AnnouncementPopupScreen::DescriptionText() {
  const std::string text =
      ReplaceAll(ReplaceAll(Localization::Get("TOF_ComingSoon_Text_1"), "[0]", "<color=#176fb7>"), "[1]", "</color>");
  // The label shapes Arabic line by line after wrapping and keeps the tags
  // whole, so the tags go in as written for every language.
  return Localization::IsArabicSelected() ? Localization::ArabicForLabel(text, false) : text;
}

void AnnouncementPopupScreen::OnEnable() {
  WriteDescription();
  if (TowerManager* tower = Manager()) {
    tower->ZadudUvAruziraTimer.Add(engine::Delegate<int64_t>::Bind(this, &AnnouncementPopupScreen::OnTimer));
    // Writes the time at once, so the label doesn't wait for the next tick with an old figure.
    OnTimer(tower->PhaseSecondsLeft());
  }
  EnableMenuHud(false);
}

void AnnouncementPopupScreen::OnDisable() {
  // Names the same object and method as the Add in OnEnable, so that the two pair up.
  if (TowerManager* tower = Manager())
    tower->ZadudUvAruziraTimer.Remove(engine::Delegate<int64_t>::Bind(this, &AnnouncementPopupScreen::OnTimer));
  EnableMenuHud(true);
}

void AnnouncementPopupScreen::Update() {
  if (Global::oldLanguageSelected() != writtenIn_) WriteDescription();
}

void AnnouncementPopupScreen::WriteDescription() {
  writtenIn_ = Global::oldLanguageSelected();
  Write(comingsoonDescText.get(), DescriptionText());
  if (Localization::IsArabicSelected()) AlignForArabic(comingsoonDescText.get());
}

void AnnouncementPopupScreen::OnTimer(int64_t secondsLeft) {
  // A phase that has run over shows zero: -3 seconds is written as 0.
  Write(timerText.get(), Utility::ToTimeFormatTwoDigit(
                             engine::TimeSpan::FromSeconds(static_cast<double>(std::max<int64_t>(0, secondsLeft)))));
}

// --- The locked popup ---

std::string EventLockedPopupScreen::LockedText(int unlockXP) {
  // With unlockXP 25, the text "Reach [N]" becomes "Reach 25".
  const std::string text = ReplaceAll(Localization::Get("TOF_EventLocked_Text_1"), "[N]", std::to_string(unlockXP));
  return Localization::IsArabicSelected() ? Localization::ArabicForLabel(text, false) : text;
}

void EventLockedPopupScreen::OnEnable() {
  WriteText();
  EnableMenuHud(false);
}

void EventLockedPopupScreen::OnDisable() { EnableMenuHud(true); }

void EventLockedPopupScreen::Update() {
  if (Global::oldLanguageSelected() != writtenIn_) WriteText();
}

void EventLockedPopupScreen::WriteText() {
  writtenIn_ = Global::oldLanguageSelected();
  Write(lockedText.get(), LockedText(ZadudUvAruziraFirebaseDataHandler::Current().unlockXP));
  if (Localization::IsArabicSelected()) AlignForArabic(lockedText.get());
}

// --- The rules ---

void InfoPopupScreen::OpenInfoScreen(int index) {
  // Everything goes dark first, so at most one page and its dot show. Index 1 lights infoScreen2
  // and the second dot; an index other than 0 or 1 leaves all hidden.
  ShowObject(infoScreen1.get(), false);
  ShowObject(infoScreen2.get(), false);
  for (const engine::Ref<engine::GameObject>& dot : circleIndicator) ShowObject(dot.get(), false);
  if (index != 0 && index != 1) return;
  ShowObject((index == 0 ? infoScreen1 : infoScreen2).get(), true);
  if (static_cast<size_t>(index) < circleIndicator.size()) ShowObject(circleIndicator[index].get(), true);
}

void InfoPopupScreen::PlaySFX() { PlayTap(); }

void InfoPopupScreen::OnFirstPageTap() {
  PlaySFX();
  OpenInfoScreen(0);
}

void InfoPopupScreen::OnSecondPageTap() {
  PlaySFX();
  OpenInfoScreen(1);
}

void InfoPopupScreen::OnEnable() { StartCoroutine(LightDotsLater()); }

void InfoPopupScreen::OnDisable() {
  ShowDotRow(false);
  // Back to the first page, ready for the next opening.
  OpenInfoScreen(0);
}

void InfoPopupScreen::ShowDotRow(bool show) {
  // The row is reached through each dot's parent; dots sharing one just set the same state again.
  for (const engine::Ref<engine::GameObject>& dot : circleIndicator)
    if (dot && dot->transform()->parent()) ShowObject(dot->transform()->parent()->gameObject(), show);
}

// The dot row waits a second, so it shows once the popup has settled.
engine::Routine InfoPopupScreen::LightDotsLater() {
  co_yield engine::WaitForSeconds(1.0f);
  ShowDotRow(true);
  // Read after the wait, since the player may have turned the page during that second.
  const bool firstShowing = infoScreen1 && infoScreen1->activeSelf();
  for (size_t i = 0; i < circleIndicator.size(); ++i)
    ShowObject(circleIndicator[i].get(), firstShowing ? i == 0 : i == 1);
}

}  // namespace events::tower::ui
