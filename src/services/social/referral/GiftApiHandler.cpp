/*
 * Sends gifts through the cloud script and keeps the run's gift inbox in the shared KeysHolder
 * table. The two halves do not touch: sending a gift leaves the inbox as it was, and the inbox
 * methods make no call to the back end. A send reports through its callback, on success and on
 * failure alike.
 */
#include "services/social/referral/GiftApiHandler.h"

#include <memory>
#include <utility>

#include "core/datahandler/SimpleJsonSerializer.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "services/social/referral/KeysHolder.h"
#include "services/social/referral/PlayFabCloudScriptHandler.h"

namespace social::referral {

// The same table serves as reader and writer, so an inbox that was saved is the one loaded next.
GiftApiHandler::GiftApiHandler() : dataStorageHandler_(KeysHolder::GetInstance(), KeysHolder::GetInstance()) {
  dataStorageHandler_.SetDataSerializer(std::make_shared<SimpleJsonSerializer>());
}

std::optional<Inbox> GiftApiHandler::GetInboxData() {
  if (!dataStorageHandler_.Exists<Inbox>()) return std::nullopt;
  try {
    Inbox inbox = dataStorageHandler_.Load<Inbox>();
    // ResetInbox saves an empty inbox rather than removing the key, so an existing entry can still
    // hold no gift.
    if (inbox.Gifts.empty()) return std::nullopt;
    return inbox;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[Gifts] the run's inbox is unreadable: ") + e.what());
    return std::nullopt;
  }
}

void GiftApiHandler::SendGiftToPlayer(const InboxItemInfo& giftInfo, std::function<void(const GiftSendResult&)> done) {
  engine::JsonNode parameter = engine::JsonNode::Object();
  parameter.Set("receiver", engine::JsonNode(giftInfo.receiver));
  parameter.Set("from", engine::JsonNode(giftInfo.from));
  parameter.Set("giftType", engine::JsonNode(giftInfo.giftType));
  parameter.Set("isSending", engine::JsonNode(giftInfo.isSending));
  // Both callbacks need done, and moving it into one would leave the other empty, so they share
  // it.
  auto shared = std::make_shared<std::function<void(const GiftSendResult&)>>(std::move(done));
  PlayFabCloudScriptHandler::ExecuteCloudScript(
      CloudScriptFunction::SendOrAskGift, parameter,
      [shared](const engine::JsonNode& result) {
        engine::Log::Info("Send Gift Success : " + result.Dump());
        GiftSendResult outcome;
        const engine::JsonNode* sent = result.IsObject() ? result.Find("sent") : nullptr;
        const engine::JsonNode* reason = result.IsObject() ? result.Find("reason") : nullptr;
        // Only a JSON true counts: {"sent":1} gives false, and without a reason the text below is
        // filled in.
        outcome.sent = sent && sent->IsBool() && sent->AsBool();
        if (reason && reason->IsString()) outcome.reason = reason->text();
        if (!outcome.sent && outcome.reason.empty()) outcome.reason = "the back end did not say it was sent";
        // Calling an empty std::function throws, and done is empty by default.
        if (*shared) (*shared)(outcome);
      },
      [shared](const accounts::PlayfabError& error) {
        engine::Log::Error("Send Gift Failed : " + PlayFabCloudScriptHandler::Describe(error));
        if (*shared) (*shared)(GiftSendResult{false, PlayFabCloudScriptHandler::Describe(error)});
      });
}

void GiftApiHandler::ResetInbox() { dataStorageHandler_.Save(Inbox{}); }

}  // namespace social::referral
