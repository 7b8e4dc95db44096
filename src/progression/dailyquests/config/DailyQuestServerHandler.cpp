/*
 * Reads the daily-quest configuration, turns it into rows of quests and milestones, and fetches a
 * newer copy for the next start. At start the data folder's copy is read, or the packaged text
 * when that copy is missing or broken, and the text is parsed once into the row lists. The
 * download runs as three routines that talk through shared flags: GetDataFromServer starts
 * DownloadData and waits for isDownloadCompleted, while CheckConnectionLost restarts both when the
 * connection drops or the request takes too long. isNewFile marks a text that is not yet stored in
 * the data folder. DownloadDataFromServer needs the server's version number set first, because
 * both the address and the choice to download depend on it.
 */
#include "progression/dailyquests/config/DailyQuestServerHandler.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "content/paths/AwsConstants.h"
#include "core/storage/BasicUtilities.h"
#include "core/storage/MainThreadRoutines.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Resources.h"
#include "engine/system/Application.h"
#include "progression/dailyquests/config/DailyQuestConfigKeys.h"
#include "state/global/Global.h"

namespace dailyquests {

namespace {

// The slot holds a weak pointer, so it does not keep the handler alive; whoever received
// InstallForRun's shared pointer does.
std::weak_ptr<DailyQuestServerHandler>& HandlerSlot() {
  static std::weak_ptr<DailyQuestServerHandler> slot;
  return slot;
}

constexpr std::string_view kConfigLogPrefix = "Daily quests: ";
// The leading slash is needed because the name is appended directly to the data folder's path.
constexpr std::string_view kProgressSaveFileName = "/dailyQuestDataNewV3.txt";
// Every configuration holds this variant's rows; a text without them is none.
constexpr const char* kEveryConfigurationsVariant = "A";

void ConfigWarning(const std::string& text) { engine::Log::Warning(std::string(kConfigLogPrefix) + text); }

bool IsDeviceOnline() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// An empty text counts as blank, since all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative char values, which UTF-8 bytes can be.
bool IsBlankText(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A member's text form; nothing when the member is left out or null.
std::optional<std::string> MemberText(const engine::JsonNode& row, std::string_view member) {
  const engine::JsonNode* value = row.Find(member);
  if (!value || value->IsNull()) return std::nullopt;
  return value->Value();
}

// The whole text must be one int. Spaces around it and a leading plus are removed first because
// from_chars accepts neither, so " +12 " gives 12, while "", "12a" and a number too large for int
// give nothing.
std::optional<int> ConfigInt(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use and still reports success, so "12a"
  // reads as 12 with ptr on the "a"; comparing ptr with end refuses it.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Empty items are kept: "5//10" gives "5", "" and "10", and "5/" gives "5" and "". ConfigInt then
// refuses the empty item, so a stray separator fails the list instead of shifting its positions.
// The views point into `text`, which must outlive them.
std::vector<std::string_view> SplitConfigList(std::string_view text, char separator) {
  std::vector<std::string_view> items;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    items.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return items;
}

// Integers separated by "/"; an empty text is an empty list. False when an
// item is not an integer.
bool ReadConfigIntList(const std::string& text, std::vector<int>& out) {
  out.clear();
  if (IsBlankText(text)) return true;
  for (std::string_view item : SplitConfigList(text, '/')) {
    std::optional<int> value = ConfigInt(item);
    // On failure `out` still holds the items read before the bad one, so a caller must not use it
    // after false.
    if (!value) return false;
    out.push_back(*value);
  }
  return true;
}

// "5/10/15", or "5-1/10-2/15-3" where the second number of each item is a
// level count kept apart.
bool ReadConfigTargets(const std::string& text, std::vector<int>& targets, std::vector<int>& levelCounts) {
  targets.clear();
  levelCounts.clear();
  // One dash anywhere selects the paired form for the whole text. "5-1/10-2" gives targets 5 and
  // 10 with level counts 1 and 2, while "5/10-2" is refused because its first item has no dash. In
  // the plain form levelCounts stays empty.
  if (text.find('-') == std::string::npos) return ReadConfigIntList(text, targets);
  for (std::string_view item : SplitConfigList(text, '/')) {
    const size_t dash = item.find('-');
    if (dash == std::string_view::npos) return false;
    std::optional<int> target = ConfigInt(item.substr(0, dash));
    std::optional<int> levels = ConfigInt(item.substr(dash + 1));
    if (!target || !levels) return false;
    targets.push_back(*target);
    levelCounts.push_back(*levels);
  }
  return true;
}

// Rows of these types can differ by subtype, so ParseQuestRows keeps each of them in the sub list,
// while the main list takes one row per type.
bool IsSubTypedQuest(e_QUEST_TYPE type) {
  return type == e_QUEST_TYPE::CompleteLevels || type == e_QUEST_TYPE::ServeCustomers ||
         type == e_QUEST_TYPE::StarsCollect || type == e_QUEST_TYPE::Upgrades;
}

// One quest row from its members; false (with why) when a number list does not read.
bool FillQuestRow(const engine::JsonNode& element, DailyQuestDataFromServer& row, std::string& why) {
  // A member that is left out or null leaves the row's initial value in place. An unknown word
  // becomes the none type, which ParseQuestRows then refuses.
  if (auto text = MemberText(element, "questtype")) row.mDailyQuestType = DailyQuestServerHandler::GetQuestType(*text);
  if (auto text = MemberText(element, "subtype"))
    row.mDailyQuestSubType = DailyQuestServerHandler::GetQuestSubType(*text);
  if (auto text = MemberText(element, "title")) row.str_Title = *text;
  if (auto text = MemberText(element, "titleForAnalytics")) row.str_AnalyticsTitle = *text;
  if (auto text = MemberText(element, "description")) row.str_Description = *text;
  if (auto text = MemberText(element, "iscityspecific")) {
    // Lower-casing makes "True" and "TRUE" count as true; other words, "1" included, give false.
    std::string lower = *text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    row.m_bIsCitySpecific = lower == "true";
  }
  // A missing target list passes and leaves both lists empty; only a list that is present and does
  // not read refuses the row.
  if (auto text = MemberText(element, "targetcount");
      text && !ReadConfigTargets(*text, row.arr_iTargetCount, row.arr_iLevelCountForStars)) {
    why = "\"targetcount\" \"" + *text + "\" is not a list of numbers";
    return false;
  }
  struct ListMember {
    const char* name;
    std::vector<int>* list;
  };
  for (const ListMember& member :
       {ListMember{"coinrewards", &row.arr_iCoinReward}, ListMember{"gemrewards", &row.arr_iGemReward},
        ListMember{"ABTestingVariant", &row.arr_iABVariantMultiplier}}) {
    if (auto text = MemberText(element, member.name); text && !ReadConfigIntList(*text, *member.list)) {
      why = std::string("\"") + member.name + "\" \"" + *text + "\" is not a list of numbers";
      return false;
    }
  }
  return true;
}

// The quest rows of `variant` in `text`: false (with why) when the text is
// not a JSON object or holds no array for the variant. Rows whose numbers do
// not read, or whose type is not a quest type, are left out with a log line.
bool ParseQuestRows(const engine::JsonNode& root, const std::string& variant,
                    std::vector<DailyQuestDataFromServer>& mains, std::vector<DailyQuestDataFromServer>& subs,
                    std::string& why, bool logRows) {
  // Both lists are emptied before the first check, so a failed read cannot leave rows of an
  // earlier text behind.
  mains.clear();
  subs.clear();
  if (!root.IsObject()) {
    why = "it is not a JSON object";
    return false;
  }
  const std::string member = "Quest_Variant_" + variant;
  const engine::JsonNode* rows = root.Find(member);
  if (!rows || !rows->IsArray()) {
    why = "it has no array \"" + member + "\"";
    return false;
  }
  for (size_t i = 0; i < rows->Count(); ++i) {
    const engine::JsonNode& element = (*rows)[i];
    const std::string where = member + " row " + std::to_string(i + 1);
    if (!element.IsObject()) {
      if (logRows) ConfigWarning(where + " is not an object; it is left out");
      continue;
    }
    DailyQuestDataFromServer row;
    std::string rowProblem;
    if (!FillQuestRow(element, row, rowProblem)) {
      if (logRows) ConfigWarning(where + ": " + rowProblem + "; it is left out");
      continue;
    }
    // A quest of no type would never count anything the game reports.
    if (row.mDailyQuestType == e_QUEST_TYPE::none) {
      if (logRows)
        ConfigWarning(where + ": \"questtype\" \"" + MemberText(element, "questtype").value_or("") +
                      "\" is not a quest type; it is left out");
      continue;
    }
    // The sub list takes its copy before the row may be moved into the main list below; the other
    // order would store a moved-from row. For two "levels" rows with the subtypes "levels" and
    // "uniquelevels", both land in subs and only the first in mains.
    if (IsSubTypedQuest(row.mDailyQuestType)) subs.push_back(row);
    const bool typeTaken = std::any_of(mains.begin(), mains.end(), [&row](const DailyQuestDataFromServer& main) {
      return main.mDailyQuestType == row.mDailyQuestType;
    });
    if (!typeTaken) mains.push_back(std::move(row));
  }
  // Each accepted row has its type in mains, so an empty main list means that no row was accepted
  // and the sub list is empty too.
  if (mains.empty()) {
    why = "\"" + member + "\" gives no quest row";
    return false;
  }
  return true;
}

// The same from the text.
bool ParseQuestRows(const std::string& text, const std::string& variant, std::vector<DailyQuestDataFromServer>& mains,
                    std::vector<DailyQuestDataFromServer>& subs, std::string& why, bool logRows) {
  engine::JsonNode root;
  std::string error;
  if (!engine::JsonNode::TryParse(text, root, &error) || !root.IsObject()) {
    mains.clear();
    subs.clear();
    why = error.empty() ? "it is not a JSON object" : "it is not a JSON object (" + error + ")";
    return false;
  }
  return ParseQuestRows(root, variant, mains, subs, why, logRows);
}

}  // namespace

// ------------------------------------------------------------------ the handler

DailyQuestServerHandler::DailyQuestServerHandler()
    : routines_(std::make_unique<Tarvello::Storage::SceneObjectRoutines>("DailyQuestServerHandler")) {
  // The server's version may still be empty here, which leaves the server address without one;
  // DownloadDataFromServer builds the paths again once the version is known.
  setPathForFiles();
}

// The routines run on this object's members, so they are stopped before those go away. Exceptions
// are caught because one leaving a destructor ends the program.
DailyQuestServerHandler::~DailyQuestServerHandler() {
  try {
    StopDownloadRoutines();
    if (watchdog_) routines_->Stop(watchdog_);
  } catch (const std::exception& e) {
    engine::Log::Exception(e, "DailyQuestServerHandler");
  }
}

// Null before InstallForRun and again once the owner releases the handler. The raw pointer does
// not extend the handler's life, so it should not be kept beyond the owner's.
DailyQuestServerHandler* DailyQuestServerHandler::Instance() { return HandlerSlot().lock().get(); }

// The caller must keep the returned pointer, as nothing here owns the handler. A failed read is
// logged and the handler is still returned, possibly with empty row lists.
std::shared_ptr<DailyQuestServerHandler> DailyQuestServerHandler::InstallForRun(engine::Engine& engine) {
  (void)engine;
  auto handler = std::make_shared<DailyQuestServerHandler>();
  // Set before the read, so that Instance() already answers while the configuration is being
  // parsed.
  HandlerSlot() = handler;
  try {
    handler->ReadDataFromPersistanceDataPath();
  } catch (const std::exception& e) {
    ConfigWarning(std::string("the configuration could not be read: ") + e.what());
  }
  return handler;
}

// With nothing saved this gives "1.0.0", the same value that is written back to forget a version.
std::string DailyQuestServerHandler::str_DailyQuestLocalVersionNumber() {
  return kDailyQuestConfigKeys["DailyQuestDataVersion"].GetString(kDefaultLocalVersion);
}
void DailyQuestServerHandler::set_str_DailyQuestLocalVersionNumber(const std::string& version) {
  kDailyQuestConfigKeys["DailyQuestDataVersion"].SetString(version);
}
std::string DailyQuestServerHandler::str_DailyQuestDownloadLink() {
  return kDailyQuestConfigKeys["dailyQuest_DownloadLink_v3"].GetString("");
}
void DailyQuestServerHandler::set_str_DailyQuestDownloadLink(const std::string& link) {
  kDailyQuestConfigKeys["dailyQuest_DownloadLink_v3"].SetString(link);
}

// Must run again whenever the server's version changes, since the version is part of the address:
// "1.2.0" gives the base address followed by
// "Game+Config+Sheets/DailyQuest/V_1.2.0/DailyQuestServerData.txt".
void DailyQuestServerHandler::setPathForFiles() {
  _strDailyQuestLocalPathLink = Utilities::BasicUtilities::PersistentPath(kLocalCopyName);
  _strDailyQuestServerPathLink = Corvane::Tarvello::AWS::AwsConstants::BaseUrl() + std::string(kServerFolder) +
                                 str_DailyQuestServerVersionNumber + std::string(kServerFileName);
  _DailyQuestProgressSaveData = engine::Paths::persistentDataPath() + std::string(kProgressSaveFileName);
}

std::string DailyQuestServerHandler::BuiltInText() {
  return engine::Resources::LoadText(kBuiltInResource).value_or("");
}

// A file holding only white space is returned as "", so callers treat it like a missing one and
// turn to the packaged text.
std::string DailyQuestServerHandler::ReadLocalCopy() const {
  if (_strDailyQuestLocalPathLink.empty()) return {};
  std::string text = engine::File::TryReadAllText(_strDailyQuestLocalPathLink).value_or("");
  return IsBlankText(text) ? std::string() : text;
}

// A failed write is logged and not passed on, so the run goes on with the text it has in memory.
void DailyQuestServerHandler::WriteLocalCopy(const std::string& text) const {
  try {
    Utilities::BasicUtilities::WriteFile(kLocalCopyName, text, false);
  } catch (const std::exception& e) {
    ConfigWarning(std::string("the configuration copy could not be written: ") + e.what());
  }
}

// Runs the same row parser as the real read and throws the rows away, so a text accepted here also
// gives rows when it is parsed later for the same variant.
bool DailyQuestServerHandler::IsReadableConfiguration(const std::string& text, const std::string& variant) {
  std::vector<DailyQuestDataFromServer> mains, subs;
  std::string why;
  return ParseQuestRows(text, variant, mains, subs, why, false);
}

// Called at start, and by GetDataFromServer when a fetched text lacks the variant member. On such
// a later call ParseDailyQuestData returns at once, so the row lists stay as the start left them.
void DailyQuestServerHandler::ReadDataFromPersistanceDataPath() {
  std::string local = ReadLocalCopy();
  if (!local.empty()) {
    _strDailyQuestJSONData = std::move(local);
    isDownloadCompleted = true;
    std::vector<DailyQuestDataFromServer> mains, subs;
    std::string why;
    // A trial parse whose rows are dropped. It asks for variant A and not the player's own,
    // because a copy lacking only the player's variant is still usable; parseDailyQuestDetails
    // handles that case.
    if (!ParseQuestRows(_strDailyQuestJSONData, kEveryConfigurationsVariant, mains, subs, why, false)) {
      // The copy is replaced by the packaged one, and the version and address
      // forgotten, so the next start may download a good copy again.
      ConfigWarning("the configuration copy \"" + std::string(kLocalCopyName) + "\" cannot be read (" + why +
                    "); the packaged configuration is used");
      _strDailyQuestJSONData = BuiltInText();
      isNewFile = true;
      set_str_DailyQuestLocalVersionNumber(std::string(kDefaultLocalVersion));
      set_str_DailyQuestDownloadLink("");
    }
  } else {
    _strDailyQuestJSONData = BuiltInText();
    isNewFile = true;
    isDownloadCompleted = true;
  }
  // True here when the packaged text was taken. Storing it gives the data folder a copy for the
  // next start; an empty text is not written.
  if (isNewFile) {
    if (_strDailyQuestJSONData.empty())
      ConfigWarning("the packaged configuration \"" + std::string(kBuiltInResource) + "\" is missing");
    else
      WriteLocalCopy(_strDailyQuestJSONData);
    isNewFile = false;
  }
  ParseDailyQuestData();
}

void DailyQuestServerHandler::ParseDailyQuestData() {
  if (!isDownloadCompleted || isParsingCompleted) return;
  // Set before parsing, so a text that gives no rows is not parsed a second time in this run.
  isParsingCompleted = true;
  // The text is read once for both lists.
  engine::JsonNode root;
  const bool read = engine::JsonNode::TryParse(_strDailyQuestJSONData, root);
  // A null tree makes both parsers read the text themselves, which lets the quest parser put the
  // JSON error in its log line.
  parseDailyQuestDetails(read ? &root : nullptr);
  parseMilestoneDetails(read ? &root : nullptr);
  // The saved record is read back by the run's installer once both the
  // manager and these rows are there; the quest day is looked at after that
  // restore, never before it.
}

void DailyQuestServerHandler::parseDailyQuestDetails(const engine::JsonNode* parsed) {
  std::string why;
  if (parsed
          ? ParseQuestRows(*parsed, Global::dailyQuestVariant, lis_dailyQuestDatas, lis_dailyQuestSubDatas, why, true)
          : ParseQuestRows(_strDailyQuestJSONData, Global::dailyQuestVariant, lis_dailyQuestDatas,
                           lis_dailyQuestSubDatas, why, true))
    return;
  // A copy without rows for the player's variant: the packaged rows serve the run.
  const std::string packaged = BuiltInText();
  std::string packagedWhy;
  // The comparison avoids parsing the packaged text again when it is the one that just failed.
  // ParseQuestRows empties the lists first, so if this attempt fails as well the run has no quest
  // rows.
  if (packaged != _strDailyQuestJSONData && ParseQuestRows(packaged, Global::dailyQuestVariant, lis_dailyQuestDatas,
                                                           lis_dailyQuestSubDatas, packagedWhy, false)) {
    ConfigWarning("the configuration gives no quests (" + why + "); the packaged configuration's quests are used");
    return;
  }
  ConfigWarning("the configuration gives no quests (" + why + ")");
}

void DailyQuestServerHandler::parseMilestoneDetails(const engine::JsonNode* parsed) {
  engine::JsonNode read;
  if (!parsed) {
    if (!engine::JsonNode::TryParse(_strDailyQuestJSONData, read)) return;
    parsed = &read;
  }
  if (!parsed->IsObject()) return;
  const engine::JsonNode* milestones = parsed->Find("Milestone");
  if (!milestones) return;
  if (!milestones->IsArray()) {
    ConfigWarning("\"Milestone\" is not an array; the milestone rows are kept");
    return;
  }
  // Cleared only once an array has been found, so a configuration with no "Milestone" member, or
  // one of another kind, keeps the rows already held.
  lis_dailyQuestMilestoneData.clear();
  for (size_t i = 0; i < milestones->Count(); ++i) {
    const engine::JsonNode& element = (*milestones)[i];
    DailyQuestMilestoneData row;
    bool readable = element.IsObject();
    struct ListMember {
      const char* name;
      std::vector<int>* list;
    };
    for (const ListMember& member :
         {ListMember{"target", &row.arr_iTargetCount}, ListMember{"coinreward", &row.arr_iCoinRewards},
          ListMember{"gemreward", &row.arr_iGemRewards}}) {
      // One unreadable list drops the whole row, so the remaining lists are not looked at.
      if (!readable) break;
      if (auto text = MemberText(element, member.name); text && !ReadConfigIntList(*text, *member.list))
        readable = false;
    }
    if (!readable) {
      ConfigWarning("Milestone row " + std::to_string(i + 1) + " does not read; it is left out");
      continue;
    }
    lis_dailyQuestMilestoneData.push_back(std::move(row));
  }
}

// A word's position plus one is the enum value, so "dishes" is 1 and "upgrades" is 11. The words
// must stay in the enum's order, and inserting one in the middle would change the type of those
// after it. The match is exact and case-sensitive.
e_QUEST_TYPE DailyQuestServerHandler::GetQuestType(const std::string& word) {
  static const char* const kWords[] = {"dishes", "beverages", "specialitems", "levels",       "serve",   "coins",
                                       "tips",   "stars",     "citylevels",   "uniquelevels", "upgrades"};
  for (int i = 0; i < static_cast<int>(std::size(kWords)); ++i)
    if (word == kWords[i]) return static_cast<e_QUEST_TYPE>(i + 1);
  return e_QUEST_TYPE::none;
}

// Works by position like GetQuestType: "levels" is 1, "specificcustomers_1" is 5 and "exterior" is
// 15. The order must follow the enum.
e_QUEST_SUB_TYPE DailyQuestServerHandler::GetQuestSubType(const std::string& word) {
  static const char* const kWords[] = {"levels",
                                       "uniquelevels",
                                       "uniquelevelswithoutlosingcustomers",
                                       "serve",
                                       "specificcustomers_1",
                                       "specificcustomers_2",
                                       "specificcustomers_3",
                                       "specificcustomers_4",
                                       "specificcustomers_5",
                                       "specificcustomers_6",
                                       "stars",
                                       "items",
                                       "appliances",
                                       "ingredients",
                                       "exterior"};
  for (int i = 0; i < static_cast<int>(std::size(kWords)); ++i)
    if (word == kWords[i]) return static_cast<e_QUEST_SUB_TYPE>(i + 1);
  return e_QUEST_SUB_TYPE::None;
}

// ------------------------------------------------------------------ the download

void DailyQuestServerHandler::DownloadDataFromServer() {
  if (isDownloadStarted) return;
  // Checked before isDownloadStarted is set, so a call made too early does not use up the run's
  // one download and can be repeated once the version has arrived.
  if (str_DailyQuestServerVersionNumber.empty()) {
    ConfigWarning("no configuration version from the time service yet; nothing is downloaded");
    return;
  }
  isDownloadStarted = true;
  setPathForFiles();
  // The download branch ends when a configuration text is ready; the text
  // parsed at start is not touched.
  isDownloadCompleted = false;
  fetch_ = routines_->Schedule(GetDataFromServer());
  watchdog_ = routines_->Schedule(CheckConnectionLost());
}

// Aborts the request and stops both download routines. The watchdog is left running because it
// calls this itself before starting the fetch again; the destructor stops it separately.
void DailyQuestServerHandler::StopDownloadRoutines() {
  if (request_) request_->Abort();
  request_.reset();
  if (fetch_) routines_->Stop(fetch_);
  if (download_) routines_->Stop(download_);
  fetch_ = {};
  download_ = {};
}

engine::Routine DailyQuestServerHandler::GetDataFromServer() {
  // Resetting the flag and the counter here gives each restarted fetch its full time, and keeps
  // the watchdog from counting before a request is under way.
  isDownloadingFromServer = false;
  _fServerDownloadTimer = 0;
  // When offline, the local path is passed on; it differs from the server address, so DownloadData
  // goes straight to the stored copy.
  if (IsDeviceOnline())
    download_ = routines_->Schedule(DownloadData(_strDailyQuestServerPathLink));
  else
    download_ = routines_->Schedule(DownloadData(_strDailyQuestLocalPathLink));
  const std::function<bool()> completed = [this] { return isDownloadCompleted; };
  co_yield engine::WaitUntil(completed);
  // An accepted download has already been stored and has cleared this flag. It is set when, for
  // example, the data folder had no copy and the packaged text was taken, which is then written
  // out below.
  if (isNewFile) {
    if (_strDailyQuestJSONDataNewData.empty())
      set_str_DailyQuestLocalVersionNumber(std::string(kDefaultLocalVersion));
    else if (_strDailyQuestJSONDataNewData.find(kVariantAMember) != std::string::npos)
      WriteLocalCopy(_strDailyQuestJSONDataNewData);
    else
      ReadDataFromPersistanceDataPath();
    isNewFile = false;
  }
}

// The file name is taken by value because the coroutine outlives the call that made it.
engine::Routine DailyQuestServerHandler::DownloadData(std::string filename) {
  const bool fromServer = filename == _strDailyQuestServerPathLink;
  // Copied before the first wait, so the version saved at the end is the one this request asked
  // for even if the shared number changes meanwhile.
  const std::string serverVersion = str_DailyQuestServerVersionNumber;
  // A download needs both a new address and a new version. With "1.0.0" and no address saved,
  // server version "1.2.0" is fetched; once that is stored both values match, and later starts
  // read the local copy.
  if (fromServer && str_DailyQuestDownloadLink() != filename && serverVersion != str_DailyQuestLocalVersionNumber()) {
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(filename);
    request->set_bounds(engine::WebRequest::kDataFile);
    // The reply streams to a staging file, so one far larger than any
    // configuration costs no memory before it is refused.
    const std::string staging = engine::Paths::persistentDataPath() + std::string(kDownloadStaging);
    request->set_downloadHandler(std::make_shared<engine::DownloadHandlerFile>(staging));
    std::string reason;
    std::shared_ptr<engine::WebRequestAsyncOperation> sent = request->TrySendWebRequest(reason);
    if (sent) {
      // Kept in the member so that StopDownloadRoutines can abort the request while this coroutine
      // is suspended.
      request_ = request;
      // From here the watchdog counts seconds and reacts to a lost connection.
      isDownloadingFromServer = true;
      co_yield sent;
      request_.reset();
      _strDailyQuestJSONDataNewData.clear();
      // After a failed request the text stays empty, so it fails the check below without a case of
      // its own.
      if (request->result() == engine::WebRequestResult::Success)
        if (std::optional<std::vector<uint8_t>> body = engine::File::TryReadAllBytes(staging))
          _strDailyQuestJSONDataNewData = engine::DecodeUtf8Text(body->data(), body->size());
      if (engine::File::Exists(staging)) engine::File::Delete(staging);
      isNewFile = true;
      // The plain search comes first and saves a full parse for texts that cannot be a
      // configuration, such as an error page.
      const bool valid = _strDailyQuestJSONDataNewData.find(kVariantAMember) != std::string::npos &&
                         IsReadableConfiguration(_strDailyQuestJSONDataNewData, kEveryConfigurationsVariant);
      if (!valid) {
        // Not stored; the version falls back so that a later pass asks again.
        ConfigWarning("the configuration downloaded from " + filename + " is refused (" +
                      (request->result() == engine::WebRequestResult::Success
                           ? std::string("it is not a daily-quest configuration")
                           : std::string(engine::ToString(request->result())) + " " + request->error()) +
                      "); the configuration copy is kept");
        set_str_DailyQuestLocalVersionNumber(std::string(kDefaultLocalVersion));
      } else {
        WriteLocalCopy(_strDailyQuestJSONDataNewData);
        isNewFile = false;
      }
      // An accepted text passes at once. A refused one leaves isNewFile set, so the routine stays
      // here with isDownloadCompleted false until the watchdog's limit is reached and the fetch
      // starts over.
      const std::function<bool()> taken = [this] { return !isNewFile; };
      co_yield engine::WaitUntil(taken);
      // The address and version are saved only for an accepted text. After a refusal neither
      // matches the wanted ones, so the check at the top lets the next pass download again.
      if (valid) {
        set_str_DailyQuestDownloadLink(filename);
        set_str_DailyQuestLocalVersionNumber(serverVersion);
        engine::Log::Info(std::string(kConfigLogPrefix) + "configuration " + serverVersion +
                          " downloaded; it is used from the next start");
      }
      isDownloadCompleted = true;
      co_return;
    }
    ConfigWarning("the configuration download could not start (" + reason + "); the configuration copy is read");
    filename = _strDailyQuestLocalPathLink;
  } else if (fromServer) {
    filename = _strDailyQuestLocalPathLink;
  }
  // The data folder's copy, else the packaged one.
  _strDailyQuestJSONDataNewData = ReadLocalCopy();
  if (_strDailyQuestJSONDataNewData.empty()) {
    _strDailyQuestJSONDataNewData = BuiltInText();
    isNewFile = true;
  }
  isDownloadCompleted = true;
}

// Looks once a second until the download branch completes. The loop outlives a restart, so one
// watchdog covers each attempt.
engine::Routine DailyQuestServerHandler::CheckConnectionLost() {
  while (!isDownloadCompleted) {
    co_yield engine::WaitForSecondsRealtime(1.0f);
    // The download may have finished during the second just waited, and restarting it then would
    // undo a completed fetch.
    if (isDownloadCompleted) break;
    bool restart = false;
    // The connection is checked before the counter. With a limit of 100 the restart comes on the
    // 101st counted pass, and passes without a request under way do not count.
    if (isDownloadingFromServer && !IsDeviceOnline()) {
      ConfigWarning("the connection was lost during the configuration download; it starts over");
      restart = true;
    } else if (isDownloadingFromServer && ++_fServerDownloadTimer > kWatchdogPasses) {
      ConfigWarning("the configuration download takes too long; it starts over");
      restart = true;
    }
    if (!restart) continue;
    StopDownloadRoutines();
    co_yield engine::WaitForSecondsRealtime(0.1f);
    // The new fetch checks the connection itself: if the device is still offline it reads the
    // stored copy and completes, which also ends this loop.
    fetch_ = routines_->Schedule(GetDataFromServer());
  }
}

}  // namespace dailyquests
