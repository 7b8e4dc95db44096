#pragma once
// The cross-promotion's records and their two registry handlers.
//
// Remote configuration ("TRV_CrossPromotion") lists promotions of other
// games, each paying gems once for following its link. The record handler
// keeps the last text (saved) and its parsed record; the progress handler
// keeps which promotion types were claimed. Two built-in promotions (the
// packaged records "Data" and "SWKData") only keep flags and start dates
// that the city map, the cloud copy and the profile reset read.
//
// A promotion is shown only when it can be paid and followed: a positive gem
// reward and an https link. Anything else is logged and left out, so a
// player never claims a card whose link would be refused.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "engine/json/JsonRecord.h"

namespace offers::crosspromotion {

inline constexpr const char* kLogTag = "[Cross Promotion] ";

enum class CrossPromotionType { None = 0, DazorerUzizodu = 1, SWK = 2 };

// The member of that name (case-sensitive), None for any other text.
CrossPromotionType ParseCrossPromotionType(std::string_view name);
// The member's name ("None" for None).
std::string CrossPromotionTypeName(CrossPromotionType type);

// Whether a link of a remote or built-in record may be opened: https only.
bool IsPromotionLink(std::string_view url);
// Opens an https link with the platform's opener; anything else is refused
// with a log line. True when handed on.
bool OpenPromotionLink(const std::string& url);

struct CrossPromotionData {
  TRV_JSON_FIELDS(CrossPromotionData, promotionType, enablePromotion, redirectionUrl, gemReward)
  std::string promotionType;
  bool enablePromotion = false;
  std::string redirectionUrl;
  int32_t gemReward = 0;

  // The parsed promotionType, kept once it names a member.
  CrossPromotionType PromotionType() const;

 private:
  mutable CrossPromotionType promotion = CrossPromotionType::None;
};

struct CrossPromotionFirebaseData {
  TRV_JSON_FIELDS(CrossPromotionFirebaseData, enableFeature, unlockXp, crosspromotions)
  bool enableFeature = false;
  // A player level, not experience points.
  int32_t unlockXp = 0;
  std::optional<std::vector<CrossPromotionData>> crosspromotions;

  // The promotions a player of that level may see, in list order: none below
  // unlockXp, with the feature off or without a list; else those of a known
  // type that are switched on.
  std::optional<std::vector<CrossPromotionData>> GetAllPromotions(int playerLevel) const;
  std::optional<std::vector<CrossPromotionData>> GetAllPromotions() const;
  bool IsPromotionActive(int playerLevel) const;
  bool IsPromotionActive() const;
};

struct CrossPromotionStatus {
  TRV_JSON_FIELDS(CrossPromotionStatus, promotionType, isQuestCompleted)
  CrossPromotionType promotionType = CrossPromotionType::None;
  bool isQuestCompleted = false;
};

struct CrossPromotionProgressData {
  TRV_JSON_FIELDS(CrossPromotionProgressData, crossPromotionStatus)
  std::optional<std::vector<CrossPromotionStatus>> crossPromotionStatus;

  // The first status of that type; one, not completed, is added when there is none.
  CrossPromotionStatus& GetPromotionStatus(CrossPromotionType type);
  bool HasPromotionStatus(CrossPromotionType type) const;
};

// A built-in promotion's packaged record.
struct PromotionData {
  TRV_JSON_FIELDS(PromotionData, url, reward)
  std::string url;
  int32_t reward = 0;
};

class CrossPromotionFirebaseHandler : public ::CrossPromotionFirebaseHandler {
 public:
  CrossPromotionFirebaseHandler();

  // The JSON of an empty record (the feature off).
  const std::string rawCrossPormotionData;

  std::string FirebaseCrosspromotionData() const;
  void set_FirebaseCrosspromotionData(std::string_view text);
  // Parses the saved text. A text that gives no record leaves an empty record
  // (the feature off) and says so in the log.
  void SetFirebaseData();
  const offers::crosspromotion::CrossPromotionFirebaseData& CrossPromotionFirebaseData() const { return record_; }

  void ReceiveRemoteData(std::string_view rawJson) override;
  void ApplyStoredData() override { SetFirebaseData(); }

  static void Register();
  static std::shared_ptr<CrossPromotionFirebaseHandler> Resolve();

 private:
  offers::crosspromotion::CrossPromotionFirebaseData record_;
};

class CrossPromotionProgressHandler : public ::CrossPromotionProgressHandler {
 public:
  CrossPromotionProgressHandler() { LoadData(); }

  std::string CrossPromotionProgressionPP() const;
  void LoadData();
  // Saves the record; with synToCloud the cloud copy is asked to save too.
  void SaveData(bool synToCloud);
  // A fresh record in memory, not saved.
  void ResetProgress() { ProgressionData = {}; }
  CrossPromotionProgressData ProgressionData;
  // The saved claims did not read: nothing is saved over them and no card
  // shows, so a bad text never turns claimed promotions into unclaimed ones.
  bool unreadable = false;

  static void Register();
  static std::shared_ptr<CrossPromotionProgressHandler> Resolve();
};

// The two built-in promotions' packaged records, read once per run. A record
// that does not read, or that has no https link or no positive reward, is
// left out with a log line.
struct BuiltInPromotions {
  std::optional<PromotionData> velmora;    // "Data"
  std::optional<PromotionData> stonewick;  // "SWKData"
  static std::optional<PromotionData> Read(std::string_view resource);
  static BuiltInPromotions Load();
};

}  // namespace offers::crosspromotion
