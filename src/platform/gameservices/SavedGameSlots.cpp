/*
 * Keeps saved-game slots behind one interface in two ways: as files in a folder (or in memory when
 * no folder is given), or over HTTP in a back end. The folder store loads a slot, changes it,
 * writes it back and answers before the call returns. The back-end store passes its calls through
 * one gate that holds them until the account has a token, sends them, and turns the reply's code
 * and JSON into an answer. Sign-in state is shared between the store and its pending replies,
 * which hold it weakly, so a sign-in reply that outlives the store does nothing.
 */
#include "platform/gameservices/SavedGameSlots.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/JsonNode.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/FileSystem.h"
#include "platform/backend/savedgames/SavedGamesProtocol.h"

namespace platform {
namespace {

using engine::JsonNode;
namespace protocol = platform::backend::savedgames;

// Converts the stored milliseconds to the metadata's units: the time stamp drops its fraction
// (1999 becomes 1), while the played time keeps it (2500 becomes 2.5).
SavedGameMetadata OpenGame(const std::string& name, const std::string& description, int64_t modifiedMillis,
                           int64_t playedMillis) {
  SavedGameMetadata game;
  game.filename = name;
  game.isOpen = true;
  game.description = description;
  game.lastModifiedTimestamp = modifiedMillis / 1000;
  game.totalTimePlayedSeconds = static_cast<double>(playedMillis) / 1000.0;
  return game;
}

// The name is filled in even on failure so the caller can tell which slot the answer is about;
// isOpen stays false and the bytes stay empty.
SavedGameAnswer Failed(SavedGameRequestStatus status, const std::string& name) {
  SavedGameAnswer a;
  a.status = status;
  a.game.filename = name;
  return a;
}

// ------------------------------------------------------------------ the local cache

// One file per slot: the line "TRVSAVE 1 <modified ms> <played ms> <description bytes>",
// the description, then the saved bytes. Replaced whole (File::WriteAllBytes),
// so a kill mid-write keeps the old copy.
class Folder final : public SavedGameSlots {
 public:
  explicit Folder(std::string folder) : folder_(std::move(folder)) {}

  // Opening creates a missing slot and writes it at once, with time 0 and no bytes, so a Read that
  // follows finds it. A damaged file answers InternalError and is left as it is; a commit can
  // still replace it.
  void Open(const std::string& name, Answer answer) override {
    std::optional<Slot> slot = Load(name);
    if (!slot) return answer(Failed(SavedGameRequestStatus::InternalError, name));
    if (!slot->exists) {
      slot->exists = true;
      if (!Store(name, *slot)) return answer(Failed(SavedGameRequestStatus::InternalError, name));
    }
    answer(Answered(name, *slot, false));
  }

  // Reads the old slot first because the age check needs its time stamp, and because a description
  // or played time absent from the update carries over from it. After a damaged copy there is
  // nothing to compare or carry over, so the commit goes in whatever its time.
  void Commit(const std::string& name, const SavedGameMetadataUpdate& update, std::vector<uint8_t> bytes,
              int64_t lastModifiedMillis, Answer answer) override {
    // A damaged copy is replaced by the commit.
    Slot slot = Load(name).value_or(Slot{});
    // Being older is not an error: the answer is Success with the kept copy's metadata. With a
    // copy stamped 5000, a commit at 4999 is dropped and one at 5000 replaces it.
    if (slot.exists && lastModifiedMillis < slot.modifiedMillis) return answer(Answered(name, slot, false));
    slot.exists = true;
    slot.bytes = std::move(bytes);
    slot.modifiedMillis = lastModifiedMillis;
    if (update.description) slot.description = *update.description;
    // Stored as whole milliseconds, cut rather than rounded: 2.5 seconds becomes 2500.
    if (update.playedTimeSeconds) slot.playedMillis = static_cast<int64_t>(*update.playedTimeSeconds * 1000.0);
    if (!Store(name, slot)) return answer(Failed(SavedGameRequestStatus::InternalError, name));
    answer(Answered(name, slot, false));
  }

  // Unlike Open, a read creates nothing: a missing slot and a damaged one both answer
  // InternalError.
  void Read(const std::string& name, Answer answer) override {
    const std::optional<Slot> slot = Load(name);
    if (!slot || !slot->exists) return answer(Failed(SavedGameRequestStatus::InternalError, name));
    answer(Answered(name, *slot, true));
  }

  void Delete(const std::string& name) override {
    // Does nothing for a store with a folder, whose slots are not held in memory.
    memory_.erase(name);
    if (!folder_.empty() && !engine::File::Delete(Path(name)))
      engine::Log::Warning("Game services: the saved game " + name + " could not be deleted");
  }

 private:
  // One slot as held in memory and as laid out in its file. exists tells a slot that was created
  // but holds no bytes from one that is not there.
  struct Slot {
    bool exists = false;
    std::string description;
    int64_t modifiedMillis = 0;
    int64_t playedMillis = 0;
    std::vector<uint8_t> bytes;
  };

  // Open and Commit pass false for withBytes, so the saved bytes are copied into the answer for
  // Read alone.
  static SavedGameAnswer Answered(const std::string& name, const Slot& slot, bool withBytes) {
    SavedGameAnswer a;
    a.status = SavedGameRequestStatus::Success;
    a.game = OpenGame(name, slot.description, slot.modifiedMillis, slot.playedMillis);
    if (withBytes) a.bytes = slot.bytes;
    return a;
  }

  std::string Path(const std::string& name) const { return folder_ + "/" + name; }

  // The slot (exists false when there is none); nullopt when its file is damaged.
  std::optional<Slot> Load(const std::string& name) {
    if (folder_.empty()) {
      const auto kept = memory_.find(name);
      return kept == memory_.end() ? Slot{} : kept->second;
    }
    const std::optional<std::vector<uint8_t>> file = engine::File::TryReadAllBytes(Path(name));
    // A file that yields no bytes object counts as a slot that does not exist, not as a damaged
    // one, so Open goes on to create it.
    if (!file) return Slot{};
    Slot slot;
    slot.exists = true;
    const auto newline = std::find(file->begin(), file->end(), uint8_t('\n'));
    std::istringstream fields(std::string(file->begin(), newline));
    std::string magic;
    int version = 0;
    size_t descriptionBytes = 0;
    const size_t rest = newline == file->end() ? 0 : static_cast<size_t>(file->end() - newline - 1);
    // The description's length comes from the file, so it is checked against the bytes after the
    // header line before anything is cut out by it. A header that promises 50 bytes with 20 left
    // is damaged.
    if (!(fields >> magic >> version >> slot.modifiedMillis >> slot.playedMillis >> descriptionBytes) ||
        magic != "TRVSAVE" || version != 1 || descriptionBytes > rest) {
      engine::Log::Warning("Game services: the cached saved game " + Path(name) + " is damaged; taken as failed");
      return std::nullopt;
    }
    // The description is cut by length, not by a separator, so it may hold line breaks itself.
    // After "TRVSAVE 1 5000 2500 5" and its newline, the next 5 bytes are the description and the
    // remainder is the saved game.
    const auto description = newline + 1;
    slot.description.assign(description, description + static_cast<std::ptrdiff_t>(descriptionBytes));
    slot.bytes.assign(description + static_cast<std::ptrdiff_t>(descriptionBytes), file->end());
    return slot;
  }

  // Writes what Load reads back; the two must change together, with the version number telling
  // layouts apart.
  bool Store(const std::string& name, const Slot& slot) {
    if (folder_.empty()) {
      memory_[name] = slot;
      return true;
    }
    // The description is counted in bytes, not characters, which is how Load cuts it out again.
    const std::string head = "TRVSAVE 1 " + std::to_string(slot.modifiedMillis) + " " +
                             std::to_string(slot.playedMillis) + " " + std::to_string(slot.description.size()) + "\n" +
                             slot.description;
    std::vector<uint8_t> file(head.begin(), head.end());
    file.insert(file.end(), slot.bytes.begin(), slot.bytes.end());
    // Runs before each write, so the folder need not exist when the store is made.
    engine::Directory::CreateDirectory(folder_);
    if (!engine::File::WriteAllBytes(Path(name), file)) {
      engine::Log::Warning("Game services: the saved game could not be written to " + Path(name));
      return false;
    }
    return true;
  }

  std::string folder_;
  // The slots when folder_ is empty; they go with this object.
  std::map<std::string, Slot> memory_;
};

// ------------------------------------------------------------------ the back end

// Every request is bounded by the client's own wait, and by a reply size far
// above any saved game.
constexpr engine::WebRequestBounds kBounds{GameServices::kAnswerTimeoutSeconds, 16u << 20};

// The request's own result is asked before the code, so a reply that arrived with 200 but did not
// end in Success still becomes InternalError. So do codes such as 404 and 500.
SavedGameRequestStatus StatusOf(const engine::WebRequest& request) {
  if (request.result() == engine::WebRequestResult::Success) return SavedGameRequestStatus::Success;
  switch (request.responseCode()) {
    case 0:
      return SavedGameRequestStatus::TimeoutError;  // nothing answered
    case 400:
      return SavedGameRequestStatus::BadInputError;
    case 401:
    case 403:
      return SavedGameRequestStatus::AuthenticationError;
    default:
      return SavedGameRequestStatus::InternalError;
  }
}

// Each call builds its request inside the function it gives to Signed, because the token it needs
// may not exist until then. The answer may come during the call, when a credential is missing or a
// request cannot go out, or later with the reply.
class Backend final : public SavedGameSlots {
 public:
  Backend(std::string root, std::string account, AccountStore store)
      : state_(std::make_shared<State>()), store_(std::move(store)) {
    state_->root = std::move(root);
    state_->account = std::move(account);
  }

  void Open(const std::string& name, Answer answer) override {
    Signed(name, answer, [this, name, answer] {
      Send(engine::WebRequest::Post(SlotUrl(name) + "/open", std::string_view(), "text/plain"), name, answer,
           [name](const JsonNode& reply, SavedGameAnswer& a) { return Metadata(reply, name, a); });
    });
  }

  void Commit(const std::string& name, const SavedGameMetadataUpdate& update, std::vector<uint8_t> bytes,
              int64_t lastModifiedMillis, Answer answer) override {
    // The bytes need to live just until CommitFrom returns, since it has encoded them into the
    // request body by then.
    CommitFrom(name, update, bytes, lastModifiedMillis, std::move(answer));
  }

  void CommitFrom(const std::string& name, const SavedGameMetadataUpdate& update, std::span<const uint8_t> bytes,
                  int64_t lastModifiedMillis, Answer answer) override {
    // The body as the JSON writer gives it, the Base64 (which it writes as it
    // stands) put in place of an empty text rather than run through it, and
    // laid down once in the bytes the request sends.
    JsonNode body = JsonNode::Object();
    // Set first so that the writer can put it at the front, where the check below looks for it.
    // The order is checked, not assumed.
    body.Set("data", JsonNode(std::string()));
    body.Set("lastModifiedMillis", JsonNode(static_cast<long long>(lastModifiedMillis)));
    if (update.description) body.Set("description", JsonNode(*update.description));
    if (update.playedTimeSeconds)
      body.Set("playedTimeMillis", JsonNode(static_cast<long long>(*update.playedTimeSeconds * 1000.0)));
    const std::string around = body.Dump();
    constexpr std::string_view kDataOpen = "{\"data\":\"";
    std::vector<uint8_t> text;
    // Compares one character more than kDataOpen, the closing quote, which proves the value is
    // empty and that cutting after kDataOpen lands between the two quotes. A writer that adds
    // spaces or reorders the keys takes the other branch.
    if (std::string_view(around).substr(0, kDataOpen.size() + 1) == "{\"data\":\"\"") {
      // The Base64 goes on a few kilobytes at a time from a buffer that
      // stays in the cache: the body is not filled with zeros first only to
      // be written over.
      const auto* const head = reinterpret_cast<const uint8_t*>(around.data());
      // The two sizes add up to the finished body, because around already counts both quotes; the
      // inserts that follow need no further allocation.
      text.reserve(around.size() + engine::crypto::Base64EncodedSize(bytes.size()));
      text.insert(text.end(), head, head + kDataOpen.size());
      // Must stay a multiple of 3: Base64 turns 3 bytes into 4 characters and pads a shorter rest,
      // and padding in the middle would spoil the text. 7000 bytes go as 3000, 3000 and 1000,
      // giving 4000, 4000 and 1336 characters, the same 9336 as in one go.
      constexpr std::size_t kStep = 3 * 1000;
      char encoded[kStep / 3 * 4];
      for (std::size_t at = 0; at < bytes.size(); at += kStep) {
        const std::span<const uint8_t> piece(bytes.data() + at, std::min(kStep, bytes.size() - at));
        engine::crypto::Base64EncodeInto(piece, encoded);
        const auto* const written = reinterpret_cast<const uint8_t*>(encoded);
        text.insert(text.end(), written, written + engine::crypto::Base64EncodedSize(piece.size()));
      }
      text.insert(text.end(), head + kDataOpen.size(), head + around.size());
    } else {
      // Not the writer's usual shape: it writes the whole body itself.
      body.Set("data", JsonNode(engine::crypto::Base64Encode(bytes)));
      const std::string whole = body.Dump();
      text.assign(whole.begin(), whole.end());
    }
    // Called once: the request takes the body over.
    Signed(name, answer, [this, name, answer, text = std::move(text)]() mutable {
      Send(engine::WebRequest::Put(SlotUrl(name), std::move(text), "application/json"), name, answer,
           [name](const JsonNode& reply, SavedGameAnswer& a) { return Metadata(reply["metadata"], name, a); });
    });
  }

  void Read(const std::string& name, Answer answer) override {
    Signed(name, answer, [this, name, answer] {
      Send(engine::WebRequest::Get(SlotUrl(name)), name, answer, [name](const JsonNode& reply, SavedGameAnswer& a) {
        // The metadata and the bytes must both be there; a reply with one of them missing, or with
        // text that does not decode, makes the whole read fail.
        if (!Metadata(reply["metadata"], name, a) || !reply["data"].IsString()) return false;
        auto bytes = engine::crypto::TryBase64Decode(reply["data"].text());
        if (!bytes) return false;
        a.bytes = std::move(*bytes);
        return true;
      });
    });
  }

  // Has no callback to answer, so a failure shows up in the log alone, whether the sign-in or the
  // request itself failed.
  void Delete(const std::string& name) override {
    Signed(
        name,
        [name](SavedGameAnswer a) {
          engine::Log::Warning("Game services: the saved game " + name + " was not deleted (" +
                               std::string(GameServices::StatusName(a.status)) + ")");
        },
        [this, name] {
          Send(
              engine::WebRequest::Delete(SlotUrl(name)), name,
              [name](SavedGameAnswer a) {
                if (a.status != SavedGameRequestStatus::Success)
                  engine::Log::Warning("Game services: the saved game " + name + " was not deleted (" +
                                       std::string(GameServices::StatusName(a.status)) + ")");
              },
              [](const JsonNode&, SavedGameAnswer&) { return true; });
        });
  }

 private:
  // Held by shared pointer so that a reply can check through a weak one whether the store still
  // exists.
  struct State {
    std::string root;
    std::string account;
    std::string token;  // memory only, never logged
    // True from just before the sign-in goes out until its reply is handled; calls made meanwhile
    // join waiting instead of starting a second sign-in.
    bool signingIn = false;
    // What waits for the sign-in: run with its status.
    std::vector<std::function<void(SavedGameRequestStatus)>> waiting;
  };
  using Parse = std::function<bool(const JsonNode& reply, SavedGameAnswer& a)>;

  std::string SlotUrl(const std::string& name) const {
    return state_->root + std::string(protocol::kSnapshotPrefix) + name;
  }

  // The time stamp is required, as an answer without it could not be dated; a missing description
  // becomes empty and a missing played time 0. The answer is left untouched when this returns
  // false.
  static bool Metadata(const JsonNode& m, const std::string& name, SavedGameAnswer& a) {
    if (!m.IsObject() || !m["lastModifiedMillis"].IsNumber()) return false;
    a.game = OpenGame(name, m["description"].IsString() ? m["description"].text() : std::string(),
                      m["lastModifiedMillis"].AsLong(),
                      m["playedTimeMillis"].IsNumber() ? m["playedTimeMillis"].AsLong() : 0);
    return true;
  }

  // Runs `then` once the account holds a token; answers `answer` with the
  // sign-in's failure otherwise.
  void Signed(const std::string& name, Answer answer, std::function<void()> then) {
    // With a token at hand the call goes out straight away. Otherwise it is queued first and the
    // sign-in considered after: three calls before the first token cause one sign-in, then run in
    // the order they came.
    if (!state_->token.empty()) return then();
    state_->waiting.push_back([name, answer, then = std::move(then)](SavedGameRequestStatus status) {
      if (status == SavedGameRequestStatus::Success) return then();
      answer(Failed(status, name));
    });
    if (state_->signingIn) return;
    // The account proves itself with the credential its store keeps; without
    // one there is nothing to sign in with.
    const std::optional<std::string> credential = store_.CredentialFor(state_->account);
    if (!credential) {
      // The list is moved out before it is walked, since a waiting call's answer may start another
      // call, which adds to the list. signingIn is still false here, so the next call asks the
      // store for a credential again.
      auto waiting = std::move(state_->waiting);
      state_->waiting.clear();
      for (auto& w : waiting) w(SavedGameRequestStatus::AuthenticationError);
      return;
    }
    // Set before Launch, which runs its callback at once when the request cannot go out. Set
    // afterwards, it would stay true and later calls would queue with no sign-in to release them.
    state_->signingIn = true;
    JsonNode body = JsonNode::Object();
    body.Set("account", JsonNode(state_->account));
    body.Set("credential", JsonNode(*credential));
    // The root ends in a slash in its documented form, so the path's first character is dropped
    // before joining.
    auto request = engine::WebRequest::Post(state_->root + std::string(protocol::kSignInPath).substr(1), body.Dump(),
                                            "application/json");
    // The queued calls hold a plain pointer to the store, so they must not run once it is gone.
    // When the lock fails they are dropped without an answer.
    std::weak_ptr<State> weak = state_;
    Launch(request, [weak, request] {
      auto state = weak.lock();
      if (!state) return;
      state->signingIn = false;
      SavedGameRequestStatus status = StatusOf(*request);
      if (status == SavedGameRequestStatus::Success) {
        JsonNode reply;
        // A success code is not enough: without a non-empty token the waiting calls would find
        // nothing to send, so they get InternalError instead.
        if (JsonNode::TryParse(request->downloadHandler()->text(), reply) && reply["token"].IsString() &&
            !reply["token"].text().empty())
          state->token = reply["token"].text();
        else
          status = SavedGameRequestStatus::InternalError;
      }
      if (request->responseCode() == 401)
        engine::Log::Warning(
            "Game services: the saved games' sign-in was refused: the back end holds another credential for the "
            "account (another player's account, or this machine's account store lost its credential)");
      else if (status != SavedGameRequestStatus::Success)
        engine::Log::Warning("Game services: the saved games' sign-in failed (" + std::string(StatusText(*request)) +
                             ")");
      // The token and signingIn are settled by now, so a call made from inside one of these goes
      // straight out after a success, or starts a fresh sign-in after a failure.
      auto waiting = std::move(state->waiting);
      state->waiting.clear();
      for (auto& w : waiting) w(status);
    });
  }

  // For the log: the HTTP code when there was one, else the request's error text, else "not sent".
  static std::string StatusText(const engine::WebRequest& request) {
    if (request.responseCode() > 0) return std::to_string(request.responseCode());
    return request.error().empty() ? std::string("not sent") : request.error();
  }

  // Sends `request`; `done` runs once, when it has ended (or could not go out).
  static void Launch(const std::shared_ptr<engine::WebRequest>& request, std::function<void()> done) {
    // The bounds have to be set before sending. When sending fails, done runs before Launch
    // returns, so callers finish their own set-up first.
    request->set_bounds(kBounds);
    std::string reason;
    auto op = request->TrySendWebRequest(reason);
    if (!op) {
      engine::Log::Warning("Game services: a saved-game request could not go out: " + reason);
      return done();
    }
    op->OnCompleted([done](engine::AsyncOperation&) { done(); });
  }

  // Call this from within Signed, since the header takes the token as it stands now. The reply's
  // callback holds the request, to read it when it ends, and nothing of the store but the weak
  // state.
  void Send(const std::shared_ptr<engine::WebRequest>& request, const std::string& name, Answer answer, Parse parse) {
    request->SetRequestHeader("Authorization", "Bearer " + state_->token);
    std::weak_ptr<State> weak = state_;
    const std::string sentWith = state_->token;
    Launch(request, [weak, request, name, answer, parse, sentWith] {
      SavedGameAnswer a = Failed(StatusOf(*request), name);
      if (a.status == SavedGameRequestStatus::Success) {
        JsonNode reply;
        const std::string text = request->downloadHandler() ? request->downloadHandler()->text() : std::string();
        // A 204 reply has no body, so it skips the JSON parse and goes to the caller's check with
        // an empty node; Delete's check accepts that.
        if (request->responseCode() != 204 && !JsonNode::TryParse(text, reply))
          a.status = SavedGameRequestStatus::InternalError;
        else if (!parse(reply, a))
          a.status = SavedGameRequestStatus::InternalError;
        if (a.status != SavedGameRequestStatus::Success)
          engine::Log::Warning("Game services: the saved game " + name + " came back in a shape not understood");
      } else {
        engine::Log::Warning("Game services: a saved-game request for " + name + " failed (" + StatusText(*request) +
                             ")");
        // A token the back end no longer knows: the next call signs in again.
        if (a.status == SavedGameRequestStatus::AuthenticationError)
          if (auto state = weak.lock(); state && state->token == sentWith) state->token.clear();
      }
      // Runs even when the store is gone, as it needs nothing from it. The failed call is not sent
      // again after a refused token. The token is cleared just when it is still the one this
      // request carried, so a late refusal of an old token leaves a newer one in place.
      answer(std::move(a));
    });
  }

  std::shared_ptr<State> state_;
  AccountStore store_;
};

}  // namespace

// An empty folder is what switches the store to memory.
std::unique_ptr<SavedGameSlots> FolderSlots(std::string folder) { return std::make_unique<Folder>(std::move(folder)); }

// Nothing is sent here; the first call on a slot starts the sign-in, so a wrong address or
// credential shows up then.
std::unique_ptr<SavedGameSlots> BackendSlots(std::string root, std::string account, AccountStore store) {
  return std::make_unique<Backend>(std::move(root), std::move(account), std::move(store));
}

}  // namespace platform
