/*
 * Reads the player's inbox from the back end into a copy on the device and sends the calls about
 * single gifts. A read has two stages: the request goes out only when online and logged in, then
 * the reply's text is checked for a list of gifts before it replaces the copy. A read that fails
 * at either stage ends in onFailure and leaves the earlier copy as it was.
 */
#include "services/accounts/playfab/PlayFabInboxHandler.h"

#include "core/net/NetworkUtility.h"
#include "engine/core/Log.h"
#include "services/accounts/playfab/PlayfabLoginHandler.h"

namespace accounts {

namespace {

// A node that is no object, a missing member and a member of another type all give empty text, so
// the caller needs a single check.
std::string InboxTextOf(const engine::JsonNode& node, std::string_view key) {
  const engine::JsonNode* member = node.IsObject() ? node.Find(key) : nullptr;
  return member && member->IsString() ? member->text() : std::string();
}

engine::JsonNode MessageParameter(const std::string& messageId) {
  engine::JsonNode parameter = engine::JsonNode::Object();
  parameter.Set("messageId", engine::JsonNode(messageId));
  return parameter;
}

}  // namespace

void PlayFabInboxHandler::GetAllMessages(std::function<void(const std::string& raw)> onSuccess,
                                         std::function<void()> onFailure) {
  if (!Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection() || !PlayfabLoginHandler::IsPlayfabLoggedIn()) {
    engine::Log::Error("[PlayFab] - Internet not reachable or account not logged in");
    if (onFailure) onFailure();
    return;
  }
  engine::JsonNode body = engine::JsonNode::Object();
  engine::JsonNode keys = engine::JsonNode::Array();
  keys.Add(engine::JsonNode(std::string(InboxKey)));
  body.Set("Keys", std::move(keys));
  // The request holds the handler through shared_from_this, which throws unless a shared_ptr
  // already owns the handler.
  CallPlayfab("Client/GetUserData", body,
              [self = shared_from_this(), onSuccess, onFailure](bool ok, const engine::JsonNode& data,
                                                                const std::string& error) {
                if (!ok) {
                  engine::Log::Warning("[PlayFab] - the inbox could not be read: " + error);
                  if (onFailure) onFailure();
                  return;
                }
                self->OnGetInboxDataApiSuccess(onSuccess, onFailure, data);
              });
}

void PlayFabInboxHandler::OnGetInboxDataApiSuccess(const std::function<void(const std::string& raw)>& onSuccess,
                                                   const std::function<void()>& onFailure,
                                                   const engine::JsonNode& result) {
  const engine::JsonNode* all = result.Find("Data");
  // The entry's value is itself JSON text, as in {"Data":{"Inbox":{"Value":"{\"Gifts\":[]}"}}}, so
  // it is parsed a second time below. That empty list is a valid inbox and ends in onSuccess.
  const engine::JsonNode* entry = all && all->IsObject() ? all->Find(InboxKey) : nullptr;
  const std::string value = entry ? InboxTextOf(*entry, "Value") : std::string();
  if (value.empty()) {
    engine::Log::Info("[PlayFab] - No Inbox data found.");
    if (onFailure) onFailure();
    return;
  }
  engine::JsonNode inbox;
  const engine::JsonNode* gifts = nullptr;
  if (engine::JsonNode::TryParse(value, inbox) && inbox.IsObject()) gifts = inbox.Find("Gifts");
  if (!gifts || !gifts->IsArray()) {
    engine::Log::Error("[PlayFab] - the inbox is not a list of gifts; nothing in it is handled");
    if (onFailure) onFailure();
    return;
  }
  // The copy is replaced before the callback runs, so onSuccess can already find the new gifts
  // through InboxData.
  inboxData_ = engine::FromJsonOrDefault<InboxMessageStructure>(value);
  if (onSuccess) onSuccess(value);
}

void PlayFabInboxHandler::RemoveMessage(const std::string& messageId) {
  for (auto it = inboxData_.Gifts.begin(); it != inboxData_.Gifts.end(); ++it)
    if (it->messageId == messageId) {
      // Erasing invalidates the iterator, so the loop must end here; were an id repeated, only its
      // first gift would go.
      inboxData_.Gifts.erase(it);
      return;
    }
  engine::Log::Error("[PlayFab] - Could not fetch message to be deleted.");
}

// The copy is not changed by a claim: the gift stays in it until RemoveMessage or the next
// successful read.
void PlayFabInboxHandler::ClaimGift(const std::string& messageId, PlayfabDone done) {
  ExecuteCloudScript(CLAIM_FUNCTION, MessageParameter(messageId), std::move(done));
}

void PlayFabInboxHandler::GiftApplied(const std::string& messageId, PlayfabDone done) {
  ExecuteCloudScript(APPLIED_FUNCTION, MessageParameter(messageId), std::move(done));
}

}  // namespace accounts
