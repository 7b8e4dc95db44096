// The log console's screens and the panel's log page over real components.

#include <memory>
#include <string>
#include <vector>

#include "DevToolsAppTestSupport.h"
#include "app/devtools/LogConsoleScreen.h"
#include "app/devtools/PanelLogView.h"
#include "core/devtools/LogManager.h"
#include "core/rest/BackendSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace devtoolsapptest {
namespace {

using engine::GameObject;
namespace ui = engine::ui;

// Creates a child object under parent with one component on it. The returned pointer is a plain
// reference into the scene; callers do not delete it.
template <class T>
T* Add(const std::string& name, GameObject* parent) {
  return GameObject::Create(name, parent->transform())->AddComponent<T>();
}

class LogScreensTest : public DevToolsAppTest {
 protected:
  void SetUp() override {
    DevToolsAppTest::SetUp();
    console = DevTools::DevTools::console();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use console
    // without a null check.
    ASSERT_NE(console, nullptr);
    console->ClearLogs();
    DevTools::Logger::ResetForTests();
  }
  void Log(const std::string& text, engine::LogType type, const std::string& stack = {}) {
    // The two screens read from different stores: the console list from the LogManager, the
    // panel's log page from the Logger. Each message goes into both, so either screen can be
    // tested with the same helper.
    console->OnLogReceived(text, stack, type);
    DevTools::Logger::RecordLogs(text, stack, type);
  }
  SimpleLogger::LogManager* console = nullptr;
};

// The limit applies to the text before the dots are added. 180 characters stay as they are, 181
// become 180 plus three dots, and the 200 characters used below therefore give a label of 183. The
// row must keep the full text as well, since a click hands it to the details view.
TEST_F(LogScreensTest, ARowShowsAtMost180CharactersAndOpensTheWholeRecord) {
  EXPECT_EQ(SimpleLogger::LogInfoUI::Shorten(std::string(180, 'x'), 180), std::string(180, 'x'));
  EXPECT_EQ(SimpleLogger::LogInfoUI::Shorten(std::string(181, 'x'), 180), std::string(180, 'x') + "...");

  engine::ConstructionScope scope;
  GameObject* root = GameObject::Create("Console");
  auto* details = Add<SimpleLogger::LogDetailsUI>("Details", root);
  details->_text = Add<ui::Text>("Text", details->gameObject());
  details->gameObject()->SetActive(false);
  auto* row = Add<SimpleLogger::LogInfoUI>("Row", root);
  row->_text = Add<ui::Text>("Label", row->gameObject());
  row->_backgroundImage = Add<ui::Image>("Bg", row->gameObject());
  row->_logDetailsUI = details;
  row->UpdateUI({1, 0, 0, 1}, std::string(200, 'e'), "at Grill.Burn()");
  EXPECT_EQ(row->_text->text().size(), 183u);
  row->OnClick();
  EXPECT_TRUE(details->gameObject()->activeSelf());
  EXPECT_EQ(details->_text->text(), std::string(200, 'e') + "\n\n" + std::string(64, '-') + "\n\nat Grill.Burn()");
  details->Copy();
  EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), details->_text->text());
}

TEST_F(LogScreensTest, TheListFillsItsRecycledRowsNewestFirstWithTheToggledKinds) {
  for (int i = 0; i < 10; ++i) Log("log " + std::to_string(i), engine::LogType::Log);
  Log("burnt", engine::LogType::Error, "at Pan.Heat()");
  GameObject* root = GameObject::Create("Console");
  // The object stays inactive while its fields are wired. The list fills itself on activation,
  // which must not happen before the toggles, the search field and the rows are in place.
  root->SetActive(false);
  auto* list = root->AddComponent<SimpleLogger::LogUIManager>();
  // The first letter of the name decides which toggle field of the list is filled: L, W or
  // anything else for errors.
  for (const char* name : {"Logs", "Warnings", "Errors"}) {
    auto* toggle = Add<ui::Toggle>(name, root);
    toggle->SetIsOnWithoutNotify(true);
    (name[0] == 'L' ? list->_logToggle : name[0] == 'W' ? list->_warningToggle : list->_errorToggle) = toggle;
  }
  list->_searchInput = Add<ui::InputField>("Search", root);
  for (int i = 0; i < 4; ++i) {
    auto* row = Add<SimpleLogger::LogInfoUI>("Row" + std::to_string(i), root);
    row->_text = Add<ui::Text>("Label", row->gameObject());
    list->_rows.push_back(row);
  }
  root->SetActive(true);
  // Eleven records share four rows. With the newest first, the rows show burnt, log 9, log 8 and
  // log 7; at the bottom they show log 3 down to log 0.
  ASSERT_EQ(list->_logs.size(), 11u);
  EXPECT_EQ(list->_rows[0]->_logText, "burnt");
  EXPECT_EQ(list->_rows[3]->_logText, "log 7");
  list->OnClickMoveToBottom();
  EXPECT_EQ(list->_rows[3]->_logText, "log 0");

  // The search ignores case and also covers the stack trace: the text "burnt" does not contain
  // this string, but "at Pan.Heat()" does. It takes effect as soon as the field changes.
  list->_searchInput->set_text("PAN.heat");
  EXPECT_EQ(list->_logs.size(), 1u);
  EXPECT_FALSE(list->_rows[1]->gameObject()->activeSelf()) << "a row with nothing to show is hidden";

  // A toggle waits for the next refresh.
  list->_errorToggle->set_isOn(false);
  EXPECT_EQ(list->_logs.size(), 1u);
  // A refresh empties the search field and applies the toggles afresh, which leaves the 11 records
  // without the single error, so 10.
  list->OnClickRefresh();
  EXPECT_EQ(list->_searchInput->text(), "");
  EXPECT_EQ(list->_logs.size(), 10u);
  list->OnClickClear();
  EXPECT_TRUE(list->_logs.empty());
  EXPECT_EQ(console->count(), 0u);
}

class SavePanelTest : public LogScreensTest {
 protected:
  // Builds a save panel around the given token. The endpoint is a loopback address, so an upload
  // started with it does not go out to the network.
  SimpleLogger::SaveUI* MakePanel(const std::string& token) {
    engine::ConstructionScope scope;
    GameObject* root = GameObject::Create("SavePanel");
    root->SetActive(false);
    auto* save = root->AddComponent<SimpleLogger::SaveUI>();
    save->_fileNameInput = Add<ui::InputField>("FileName", root);
    save->_descriptionInput = Add<ui::InputField>("Description", root);
    save->_resultText = Add<ui::Text>("Result", root);
    // Set before activation, because the panel checks its token when it becomes active; the tests
    // find the error about a missing token in the log right after this method returns.
    save->_personalAccessToken = token;
    save->_endpoint = "http://127.0.0.1:9";
    root->SetActive(true);
    return save;
  }
};

// The two variables are removed so that the environment cannot supply a token or a back end. The
// upload checks the token before the name, which is why the first panel has a name and the second
// only a token. Saving locally asks for a name but no token.
TEST_F(SavePanelTest, WithoutATokenOrANameNothingStarts) {
  ::unsetenv(SimpleLogger::GistsWriter::kTokenVariable);
  ::unsetenv(BackendSession::kAddressVariable);
  engine::LogCapture logs;
  auto* save = MakePanel("");
  EXPECT_TRUE(logs.Contains(engine::LogType::Error, "Please assign personal access token"));
  save->_fileNameInput->set_text("crash");
  save->OnClickUpload();
  EXPECT_EQ(save->resultText(), "Please assign access token to upload the logs.");
  save->_fileNameInput->set_text("");
  save->OnClickSaveLocally();
  EXPECT_EQ(save->resultText(), "Please enter the file name.");
  auto* withToken = MakePanel("a-token-1");
  withToken->OnClickUpload();
  EXPECT_EQ(withToken->resultText(), "Please enter the file name.");
}

// Pointed at the local back end (as scripts/play points the game), the panel
// needs no token: its writer gets a session of the back end on the upload.
TEST_F(SavePanelTest, WithoutATokenThePanelUploadsToTheBackEndItIsPointedAt) {
  ::unsetenv(SimpleLogger::GistsWriter::kTokenVariable);
  ::setenv(BackendSession::kAddressVariable, "http://127.0.0.1:9/", 1);
  engine::LogCapture logs;
  auto* save = MakePanel("");
  ::unsetenv(BackendSession::kAddressVariable);
  // The address variable is already gone at this point and the upload below still starts, so the
  // panel must have picked the address up while it was being activated.
  EXPECT_FALSE(logs.Contains(engine::LogType::Error, "Please assign personal access token"));
  save->_fileNameInput->set_text("crash");
  save->OnClickUpload();
  EXPECT_EQ(save->resultText(), "Uploading...");
}

TEST_F(SavePanelTest, ASavedFileIsShownAndCopiedOnTheNextFrame) {
  Log("served", engine::LogType::Log);
  auto* save = MakePanel("");
  save->_fileNameInput->set_text("level 4");
  save->OnClickSaveLocally();
  // The outcome reaches the panel on the next frame, so the waiting text is still there until
  // Step.
  EXPECT_EQ(save->resultText(), "Saving...");
  Step();
  const std::string path = engine::GUIUtility::systemCopyBuffer();
  // rfind with position 0 is a test for a prefix. What follows "level 4 - " in the file name is
  // left open.
  EXPECT_EQ(path.rfind(Path("Logs/level 4 - "), 0), 0u) << path;
  EXPECT_EQ(save->resultText(), path + " - Copied to clipboard");

  // A name that would leave the folder: the panel says so and keeps waiting.
  save->_fileNameInput->set_text("../level");
  save->OnClickSaveLocally();
  // The refusal shows at once, without a frame in between. The repeated check after Step makes
  // sure that no late result overwrites it.
  EXPECT_EQ(save->resultText().rfind("Problem saving file: ", 0), 0u) << save->resultText();
  Step();
  EXPECT_EQ(save->resultText().rfind("Problem saving file: ", 0), 0u);
  save->OnClickClose();
  EXPECT_EQ(save->FileName(), "");
  EXPECT_FALSE(save->gameObject()->activeSelf());
}

// The completion callback is called by hand in place of a server's answer. It only stores the
// outcome, and the panel shows it on the next step, as a general message without the error text it
// was given.
TEST_F(SavePanelTest, AFailedUploadSaysSoInThePanel) {
  auto* save = MakePanel("a-token-1");
  save->_fileNameInput->set_text("level 4");
  save->OnCompleteUpload("", "Unauthorized");
  save->OnClickUpload();  // a new wait replaces the answer above
  EXPECT_EQ(save->resultText(), "Uploading...");
  save->OnCompleteUpload("", "Unauthorized");
  Step();
  EXPECT_EQ(save->resultText(), "Something went wrong when uploading the logs.");
}

TEST_F(LogScreensTest, ThePanelsLogPageListsTheToggledKindsAndRowsFlipOnClick) {
  Log("plain", engine::LogType::Log);
  Log("careful", engine::LogType::Warning);
  Log(std::string(60, 'a'), engine::LogType::Assert);
  GameObject* root = GameObject::Create("LogPage");
  root->SetActive(false);
  auto* page = root->AddComponent<DevTools::PopulateLogs>();
  GameObject* rows = GameObject::Create("Rows", root->transform());
  GameObject* element = GameObject::Create("Element", rows->transform());
  auto* row = element->AddComponent<DevTools::LogData>();
  row->LogText = Add<ui::Text>("Label", element);
  row->BG = Add<ui::Image>("Bg", element);
  row->OnClick = element->AddComponent<ui::Button>();
  // The element is the template for the rows. It stays inactive under the same parent as its
  // copies, so child 0 is the template and the first real row is child 1.
  element->SetActive(false);
  page->Element = element;
  page->LogParent = rows;
  page->LogToggle = Add<ui::Toggle>("Logs", root);
  page->WarningToggle = Add<ui::Toggle>("Warnings", root);
  page->ErrorToggle = Add<ui::Toggle>("Errors", root);
  page->ErrorToggle->SetIsOnWithoutNotify(true);
  root->SetActive(true);

  // Only the error toggle is on, and the single row is the assert: asserts are listed with the
  // errors and take their colour.
  ASSERT_EQ(page->rowCount(), 1);
  auto* assertRow = rows->transform()->GetChild(1)->GetComponent<DevTools::LogData>();
  EXPECT_EQ(assertRow->LogText->text(), std::string(50, 'a') + " <Truncated> --- Assert");
  EXPECT_EQ(assertRow->BG->color(), assertRow->ErrorColor);
  // A click switches the row from the first 50 characters to all 60. The stack is empty here, so
  // nothing follows the line break.
  assertRow->OnClick->onClick.Invoke();
  EXPECT_EQ(assertRow->LogText->text(), std::string(60, 'a') + " --- Assert\n");

  // Unlike in the console list, a toggle here rebuilds the rows immediately: the warning joins the
  // assert, which makes 2.
  page->WarningToggle->set_isOn(true);
  EXPECT_EQ(page->rowCount(), 2);
  page->ErrorToggle->set_isOn(false);
  page->WarningToggle->set_isOn(false);
  EXPECT_EQ(page->rowCount(), 0);
  page->LogToggle->set_isOn(true);
  // Clearing removes the visible row and also empties the Logger's record, so the entries cannot
  // come back with a later toggle.
  page->ClearLogs();
  EXPECT_EQ(page->rowCount(), 0);
  EXPECT_TRUE(DevTools::Logger::AllLogs().LogsList.empty());
}

}  // namespace
}  // namespace devtoolsapptest
