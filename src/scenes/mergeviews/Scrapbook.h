#pragma once
// The merge event's scrapbook: one chapter per event the player has played,
// in event order, each a spread of that event's stickers, collected ones in
// colour and the others grey. The arrows turn between chapters (the left one
// hidden on the first, the right one on the coming-soon page past the last);
// the page number reads "spread/spreads".
//
// The status table remembers each sticker's status as the book last saw it:
// it is filled from the kept progression when the event's scene starts, and
// each look answers what it knew before and then takes the kept status, so
// a sticker collected since then comes in with its unlock each time its
// spread is shown while the book is open.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/merge/data/EventCoreData.h"
#include "events/merge/flow/MergeEventProgression.h"
#include "events/merge/port/MergeEventStateHandler.h"

namespace mergeviews {

class StickerStatusInfo {
 public:
  using RewardStatus = Corvane::Modules::MergeEvent::Progression::Modals::RewardStatus;
  using Progression = Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression;
  // The run's table.
  static StickerStatusInfo& Run();

  void UpdateStatus(uint8_t eventId, int stickerId, RewardStatus status);
  // What the table knew (Locked when nothing), after which it takes the kept status.
  RewardStatus GetStickerUnlockStatusByEventAndStickerId(uint8_t eventId, int stickerId, Progression& progression);
  // Every sticker of every played event, as kept.
  void Fill(Progression& progression);
  void Clear() { statusInfo_.clear(); }

 private:
  std::map<uint8_t, std::map<int, RewardStatus>> statusInfo_;
};

struct ScrapbookSetup {
  Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression* progression = nullptr;
  // The events' data (each chapter's title and stickers).
  std::vector<Corvane::Modules::MergeEvent::EventMeta> events;
  StickerStatusInfo* statuses = nullptr;
  int sortingOrder = 30;
};

// One sticker slot of a spread.
class ScrapbookSticker : public engine::Behaviour {
  TRV_COMPONENT(ScrapbookSticker, "Corvane.Modules.MergeEvent.Scrapbook.Sticker")
 public:
  uint8_t eventId = 0;
  int id = 0;
  bool oldStatus = false;
  bool newStatus = false;
  // The unlock runs while this is above 0 (seconds left).
  float unlocking = 0;
  engine::Ref<engine::ui::Image> picture;
  engine::Ref<engine::GameObject> newMark;
  void Update() override;
};

class ScrapbookView : public Corvane::Modules::MergeEvent::UIView {
  TRV_COMPONENT(ScrapbookView, "Corvane.Modules.MergeEvent.Scrapbook.BookManager")
 public:
  struct Chapter {
    uint8_t eventId = 0;
    std::string title;
    std::vector<int> stickers;
  };

  void NextPage();
  void PrevPage();
  const std::vector<Chapter>& Chapters() const { return chapters_; }
  int ChapterIndex() const { return chapter_; }
  bool ComingSoonShown() const { return comingSoon_; }
  const std::vector<engine::Ref<ScrapbookSticker>>& Slots() const { return slots_; }

 private:
  friend ScrapbookView* OpenScrapbook(ScrapbookSetup setup);
  void Build(engine::ui::Image* panel);
  void ShowChapter();

  ScrapbookSetup setup_;
  std::vector<Chapter> chapters_;
  int chapter_ = 0;
  bool comingSoon_ = false;
  std::vector<engine::Ref<ScrapbookSticker>> slots_;
  // Each sticker's status when the book first showed it.
  std::map<std::pair<uint8_t, int>, bool> oldStatus_;
  engine::Transform* page_ = nullptr;
  engine::Ref<engine::ui::Text> title_;
  engine::Ref<engine::ui::Text> pageNumber_;
  engine::Ref<engine::GameObject> comingSoonPage_;
  engine::Ref<engine::GameObject> left_;
  engine::Ref<engine::GameObject> right_;
};

// The book on its own canvas over the frame.
ScrapbookView* OpenScrapbook(ScrapbookSetup setup);

}  // namespace mergeviews
