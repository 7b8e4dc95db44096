#include "autoplay/LeagueEntry.h"

#include <chrono>
#include <cstdio>
#include <string_view>
#include <utility>

#include "autoplay/Journey.h"
#include "autoplay/WallSeconds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace autoplay {
namespace {

constexpr std::string_view kInputRoot = "LeaderboardNameInput";
constexpr std::string_view kEntryRoot = "LeaderboardEntryPopup";

// The entry popup's bar reads "<stars>/<quest>" with the stars up to the quest's.
bool EntryQuestComplete(engine::GameObject* popup) {
  const engine::Transform* progress = popup->transform()->Find("Panel/ProgressText");
  if (progress == nullptr) return false;
  for (const engine::ui::Text* text : progress->gameObject()->GetComponentsInChildren<engine::ui::Text>(false)) {
    int stars = 0, quest = 0;
    if (std::sscanf(text->text().c_str(), "%d/%d", &stars, &quest) == 2 && quest > 0) return stars >= quest;
  }
  return false;
}

// A shown object of that name inside the name input.
const Tappable* InTheInput(const std::vector<Tappable>& shown, std::string_view name) {
  for (const Tappable& t : shown)
    if (t.object->name() == name && t.path.find(kInputRoot) != std::string::npos) return &t;
  return nullptr;
}

// The input's "Loader" shows while the back end's answer is awaited.
bool AnswerAwaited(const Tappable& field) {
  const engine::Transform* entry = field.object->transform()->parent();
  const engine::Transform* panel = entry ? entry->parent() : nullptr;
  const engine::Transform* loader = panel ? panel->Find("Loader") : nullptr;
  return loader && loader->gameObject()->activeInHierarchy();
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

LeagueEntry::LeagueEntry(std::vector<std::string> names) : names_(std::move(names)) {
  if (names_.empty()) step_ = Step::GiveUp;
}

bool LeagueEntry::Due(float now) {
  if (actedAt_ >= 0 && now - actedAt_ < kRetapSeconds) return false;
  actedAt_ = now;
  return true;
}

bool LeagueEntry::WatchEntryReward(const std::vector<Tappable>& shown, float now, const Print& print) {
  const Tappable* part = nullptr;
  for (const Tappable& t : shown)
    if (t.path.rfind(kEntryRoot, 0) == 0) part = &t;
  if (part == nullptr) {
    watching_ = false;
    rewardSince_ = -1;
    return false;
  }
  engine::GameObject* popup = part->object;
  while (popup->parentObject() != nullptr) popup = popup->parentObject();
  const engine::Transform* sparkle = popup->transform()->Find("Panel/EntryReward/GemParticle");
  if (sparkle != nullptr && sparkle->gameObject()->activeInHierarchy()) {
    if (rewardSince_ < 0) {
      rewardSince_ = now;
      out_.rewardShown = true;
      print("league entry: reward shown");
    }
    // It gives way to the board by itself; else it is the journey's to close.
    return now - rewardSince_ < kRewardShownSeconds;
  }
  if (!EntryQuestComplete(popup)) return false;
  if (!watching_) {
    watching_ = true;
    watchedSinceWall_ = WallSeconds();
    print("league entry: quest complete, its reward awaited");
  }
  return WallSeconds() - watchedSinceWall_ < kRewardWallSeconds;
}

bool LeagueEntry::Look(const std::vector<Tappable>& shown, float now, const Tap& tap, const Type& type,
                       const Print& print) {
  if (WatchEntryReward(shown, now, print)) return true;
  const Tappable* field = InTheInput(shown, "PlayerNameField");
  const Tappable* ok = InTheInput(shown, "NameOkButton");
  const Tappable* errorOk = InTheInput(shown, "NameErrorOkButton");
  const Tappable* cross = InTheInput(shown, "CloseButton");
  if (field == nullptr && ok == nullptr && errorOk == nullptr && cross == nullptr) {
    // Gone while the name was awaited: the league took it.
    if (step_ == Step::Sent) {
      out_.taken = names_[next_];
      print("league name: " + Quoted(out_.taken) + " taken");
      step_ = Step::Typing;
      actedAt_ = -1;
    }
    return false;
  }

  if (errorOk != nullptr) {
    if (!Due(now)) return true;
    if (step_ == Step::Sent) {
      out_.refused.push_back(names_[next_]);
      print("league name: " + Quoted(names_[next_]) + " refused");
      if (++next_ >= names_.size())
        step_ = Step::GiveUp;
      else
        step_ = Step::Typing;
    }
    tap(*errorOk);
    return true;
  }

  if (step_ == Step::GiveUp) {
    if (!out_.gaveUp) {
      out_.gaveUp = true;
      print("league name: every name refused; closed");
    }
    if (cross != nullptr && Due(now)) tap(*cross);
    return true;
  }

  if (step_ == Step::Sent) {
    // The answer is awaited; a tap of OK that did not take is given again.
    if (field != nullptr && AnswerAwaited(*field)) return true;
    if (ok != nullptr && now - sentAt_ >= kAnswerSeconds) {
      sentAt_ = now;
      tap(*ok);
    }
    return true;
  }

  // Typing: the field's text made the name, a keystroke at a time.
  if (field == nullptr) return true;  // the entry is still coming in
  auto* input = field->object->GetComponent<engine::ui::InputField>();
  if (input == nullptr) return true;
  const std::string& name = names_[next_];
  const std::string& typed = input->text();
  // A keystroke is given its frames to reach the field before the next.
  const bool keyed = keyedAt_ >= 0 && now - keyedAt_ < kKeystrokeSeconds;
  if (typed == name) {
    if (ok == nullptr || keyed) return true;
    print("league name: typed " + Quoted(name));
    tap(*ok);
    step_ = Step::Sent;
    sentAt_ = now;
    return true;
  }
  if (!input->isFocused()) {
    if (Due(now)) tap(*field);
    return true;
  }
  if (keyed) return true;
  // One backspace a frame is all the field takes; the rest of the name in one go.
  const bool onTheWay = typed.size() < name.size() && name.compare(0, typed.size(), typed) == 0;
  type(onTheWay ? name.substr(typed.size()) : std::string("\b"));
  keyedAt_ = now;
  return true;
}

}  // namespace autoplay
