/*
 * Drives the in-game log console: a list of pooled rows, a detail view for one record and a panel
 * that uploads or saves the log. LogUIManager takes a filtered snapshot from LogManager and
 * spreads it over its fixed rows starting at first_; a tapped row hands its full text to the
 * detail view. SaveUI passes the logs to a writer whose callback only stores the outcome, and
 * Update presents it on a later pass. Starting, answering and showing are linked by waiting_,
 * _responseReceived and _result.
 */
#include "app/devtools/LogConsoleScreen.h"

#include <algorithm>

#include "core/devtools/DevTools.h"
#include "core/rest/BackendSession.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"

namespace SimpleLogger {

namespace {
// May be null, so each use checks it and falls back to an empty list or does nothing.
LogManager* Console() { return LogManager::Instance(); }

void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* go = object.get()) go->SetActive(shown);
}
}  // namespace

// --- The detail view ------------------------------------------------------------------

void LogDetailsUI::Awake() {
  if (_copyButton) _copyButton->onClick.AddListener([this] { Copy(); });
  if (_closeButton) _closeButton->onClick.AddListener([this] { Close(); });
}

void LogDetailsUI::ShowUI(const std::string& message, const std::string& stackTrace, engine::Color color) {
  if (_topPanelBg) _topPanelBg->set_color(color);
  // Message and stack trace share one text, parted by a line of 64 dashes, so Copy takes both at
  // once.
  if (_text) _text->set_text(message + "\n\n" + std::string(64, '-') + "\n\n" + stackTrace);
  gameObject()->SetActive(true);
}

void LogDetailsUI::Copy() {
  if (_text) engine::GUIUtility::set_systemCopyBuffer(_text->text());
}

void LogDetailsUI::Close() { gameObject()->SetActive(false); }

// --- A row ------------------------------------------------------------------------------

void LogInfoUI::Awake() {
  if (_button) _button->onClick.AddListener([this] { OnClick(); });
}

// The limit covers the kept part only: with a limit of 5, "abcdefgh" becomes "abcde...", which is
// 8 long. A text exactly at the limit is unchanged, and a negative limit turns shortening off. The
// sign is tested first because a negative number cast to size_t would be huge.
std::string LogInfoUI::Shorten(const std::string& text, int maxChars) {
  if (maxChars < 0 || text.size() <= static_cast<size_t>(maxChars)) return text;
  return text.substr(0, maxChars) + "...";
}

void LogInfoUI::UpdateUI(engine::Color color, const std::string& text, const std::string& stackTrace) {
  if (_backgroundImage) _backgroundImage->set_color(color);
  if (_text) _text->set_text(Shorten(text, maxCharLength));
  // The unshortened text is kept for the detail view; the label holds only the shortened one.
  _logText = text;
  _stacktrace = stackTrace;
}

void LogInfoUI::OnClick() {
  if (LogDetailsUI* details = _logDetailsUI.get()) {
    // The detail view takes over the row's background colour, so it matches the record's type
    // without knowing it.
    details->ShowUI(_logText, _stacktrace, _backgroundImage ? _backgroundImage->color() : engine::Color{});
  }
}

// --- The save panel ---------------------------------------------------------------------

void SaveUI::Awake() {
  if (_uploadButton) _uploadButton->onClick.AddListener([this] { OnClickUpload(); });
  if (_saveLocallyButton) _saveLocallyButton->onClick.AddListener([this] { OnClickSaveLocally(); });
  if (_closeButton) _closeButton->onClick.AddListener([this] { OnClickClose(); });
}

void SaveUI::OnEnable() {
  // The environment only fills in what is empty, so values already set on the component win.
  if (_personalAccessToken.empty()) _personalAccessToken = GistsWriter::TokenFromEnvironment();
  if (_endpoint.empty()) _endpoint = GistsWriter::EndpointFromEnvironment();
  // Without a token the local back end's upload still works: the writer gets
  // a session token of it by first contact and keeps it to itself.
  if (!_gistsLogWriter)
    _gistsLogWriter =
        GistsWriter::ForSettings(_endpoint, _personalAccessToken, BackendSession::AddressFromEnvironment());
  if (!_gistsLogWriter) {
    engine::Log::Error(
        std::string("Please assign personal access token in the inspector in order to upload the logs. You can "
                    "create access token here -> ") +
        GistsWriter::kTokenSettingsPage);
  }
  // Both save handlers dereference this without a check, so it has to exist before a button can be
  // tapped.
  if (!_additionalLogData) _additionalLogData = std::make_shared<AdditionalLogData>();
}

void SaveUI::OnDisable() {
  // An answer that arrives while the panel is hidden is no longer shown: Update ignores it, and
  // the next StartWaiting clears it.
  waiting_ = false;
  SetResultText("");
}

void SaveUI::SetResultText(const std::string& text) {
  if (_resultText) _resultText->set_text(text);
}

// Has to run before WriteLogs: a writer that answers within the call would otherwise have its
// result erased here.
void SaveUI::StartWaiting() {
  waiting_ = true;
  _result.clear();
  _responseReceived = false;
}

void SaveUI::OnClickUpload() {
  if (!_gistsLogWriter) {
    SetResultText("Please assign access token to upload the logs.");
    engine::Log::Error(
        std::string("Please assign personal access token in the inspector in order to upload the logs. You can "
                    "create access token here -> ") +
        GistsWriter::kTokenSettingsPage);
    return;
  }
  // The order of checks decides the message: a missing writer is reported before a missing file
  // name.
  if (FileName().empty()) {
    SetResultText("Please enter the file name.");
    return;
  }
  StartWaiting();
  SetResultText("Uploading...");
  // With no console the writer still runs, on an empty list.
  _gistsLogWriter->WriteLogs(Console() ? Console()->GetLogs() : std::vector<Data::LogData>{},
                             _additionalLogData->GetData(), FileName(), Description(),
                             [ref = engine::Ref<SaveUI>(this)](const std::string& url, const std::string& error) {
                               if (SaveUI* self = ref.get()) self->OnCompleteUpload(url, error);
                             });
}

void SaveUI::OnClickSaveLocally() {
  if (FileName().empty()) {
    SetResultText("Please enter the file name.");
    return;
  }
  // Created on first use; saving locally needs no token, so it works even when no upload writer
  // could be made.
  if (!_localLogWriter) _localLogWriter = std::make_shared<LocalLogWriter>();
  StartWaiting();
  SetResultText("Saving...");
  _localLogWriter->WriteLogs(Console() ? Console()->GetLogs() : std::vector<Data::LogData>{},
                             _additionalLogData->GetData(), FileName(), Description(),
                             [ref = engine::Ref<SaveUI>(this)](const std::string& path, const std::string& error) {
                               if (SaveUI* self = ref.get()) self->OnCompleteSave(path, error);
                             });
}

// A failure leaves _result empty and still marks the response as received; Update reads that pair
// as "went wrong".
void SaveUI::OnCompleteUpload(const std::string& url, const std::string& error) {
  if (error.empty()) {
    _result = url;
  } else {
    engine::Log::Error("Failed to post the logs: " + error);
  }
  _responseReceived = true;
}

// Success is judged by the path, not by the error text. A failure shows its own message at once
// and leaves _responseReceived false, so Update does not replace it with the general one.
void SaveUI::OnCompleteSave(const std::string& path, const std::string& error) {
  if (!path.empty()) {
    _result = path;
    _responseReceived = true;
    return;
  }
  SetResultText("Problem saving file: " + error);
}

void SaveUI::Update() {
  if (!waiting_ || !_responseReceived) return;
  // Lowered first so that one answer is presented once, not on every frame.
  waiting_ = false;
  if (_result.empty()) {
    SetResultText("Something went wrong when uploading the logs.");
  } else {
    engine::GUIUtility::set_systemCopyBuffer(_result);
    // Only a gist's page opens; the engine opens no local files.
    if (engine::Application::IsOpenableUrl(_result)) engine::Application::OpenURL(_result);
    SetResultText(_result + " - Copied to clipboard");
  }
  _result.clear();
  _responseReceived = false;
}

void SaveUI::OnClickClose() {
  // Hiding runs OnDisable, which already ends the wait; the inputs are emptied so the next showing
  // starts blank.
  gameObject()->SetActive(false);
  if (_fileNameInput) _fileNameInput->set_text("");
  if (_descriptionInput) _descriptionInput->set_text("");
  SetResultText("");
}

// --- The list ---------------------------------------------------------------------------

void LogUIManager::Awake() {
  if (_refreshButton) _refreshButton->onClick.AddListener([this] { OnClickRefresh(); });
  if (_saveButton) _saveButton->onClick.AddListener([this] { OnClickPostLogsToServer(); });
  if (_closeButton) _closeButton->onClick.AddListener([this] { OnClickClose(); });
  if (_clearLogsButton) _clearLogsButton->onClick.AddListener([this] { OnClickClear(); });
  if (_searchInput) _searchInput->onValueChanged.AddListener([this](const std::string& t) { OnSearchInput(t); });
}

void LogUIManager::OnEnable() { InitLogs(""); }

// An empty argument means "use what the search field holds", so opening the list or clearing the
// logs keeps the current filter.
void LogUIManager::InitLogs(const std::string& searchString) {
  const std::string search = searchString.empty() && _searchInput ? _searchInput->text() : searchString;
  // Starts with no type, and each toggle that is on adds its own bit. A toggle that is off or not
  // set leaves its type out.
  auto mask = static_cast<Data::EngineLogType>(0);
  if (_logToggle && _logToggle->isOn()) mask = mask | Data::EngineLogType::Log;
  if (_warningToggle && _warningToggle->isOn()) mask = mask | Data::EngineLogType::Warning;
  if (_errorToggle && _errorToggle->isOn()) mask = mask | Data::EngineLogType::Error;
  _logs = Console() ? Console()->GetLogs(mask, search) : std::vector<Data::LogData>{};
  // The new snapshot may be shorter than the old one, so the view returns to the top before the
  // rows are filled.
  first_ = 0;
  FillRows();
}

engine::Color LogUIManager::GetColorForLogType(Data::EngineLogType type) const {
  if (type == Data::EngineLogType::Warning) return _warningBackgroundColor;
  if (type == Data::EngineLogType::Log) return _logBackgroundColor;
  // Every type other than a warning or a plain log gets the error colour.
  return _errorBackgroundColor;
}

void LogUIManager::OnFill(int index, LogInfoUI& row) {
  // The index is not checked here; FillRows calls this only for rows that have a record.
  const Data::LogData& record = _logs[static_cast<size_t>(index)];
  row.UpdateUI(GetColorForLogType(record.logType), record.info, record.stackstrace);
}

void LogUIManager::FillRows() {
  for (size_t i = 0; i < _rows.size(); ++i) {
    LogInfoUI* row = _rows[i].get();
    if (!row) continue;
    // Row i shows record first_ + i: with first_ at 10, row 3 shows record 13. If there are only
    // 12 records that row is hidden instead.
    const int index = first_ + static_cast<int>(i);
    const bool used = index < static_cast<int>(_logs.size());
    row->gameObject()->SetActive(used);
    if (used) OnFill(index, *row);
  }
}

void LogUIManager::OnClickRefresh() {
  // The field has to be emptied before InitLogs, which would otherwise read the old search back
  // from it. Setting it without notifying avoids filling the list a second time through the change
  // listener.
  if (_searchInput) _searchInput->SetTextWithoutNotify("");
  InitLogs("");
}

void LogUIManager::OnClickClear() {
  if (Console()) Console()->ClearLogs();
  // The list works on a copy of the logs, so it has to be fetched again after the console is
  // cleared.
  InitLogs("");
}

void LogUIManager::OnClickPostLogsToServer() { ShowObject(_postGistsUIPanel, true); }

void LogUIManager::OnClickClose() { gameObject()->SetActive(false); }

void LogUIManager::OnClickMoveToTop() {
  first_ = 0;
  FillRows();
}

void LogUIManager::OnClickMoveToBottom() {
  // The last full page: 50 records on 12 rows start at 38 and show 38 to 49. With fewer records
  // than rows the difference is negative and max keeps the start at 0. Both sizes are cast to int
  // first, since an unsigned difference would wrap around.
  first_ = std::max(0, static_cast<int>(_logs.size()) - static_cast<int>(_rows.size()));
  FillRows();
}

}  // namespace SimpleLogger
