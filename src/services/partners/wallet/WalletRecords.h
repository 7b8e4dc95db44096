#pragma once
// The partner wallet's plain records: the live-ops record "TRV_RidoVE" (its
// kill switch, server address, level-reward rules, error-code table and
// reward tokens), the run's partner session (RidoveData), the saved partner
// progression (ProgressionData), and the replies of the wallet's calls.
//
// The live-ops record carries no client secret: the wallet's session is
// opened by the game's own back end, which alone holds the game's
// credentials at the partner.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/unlockcondition/TriggerOptions.h"
#include "engine/json/JsonRecord.h"

namespace Corvane::RidoVE::Modals::LiveOps {

struct ServerMainInfo {
  TRV_JSON_FIELDS(ServerMainInfo, clientId, mainServerUrl, storeUrl, tncUrl, privacyUrl)
  std::string clientId;
  // Scheme and host of the partner's API; every path is appended to it.
  std::string mainServerUrl;
  std::string storeUrl;
  std::string tncUrl;
  std::string privacyUrl;
};

struct ConfigData {
  TRV_JSON_FIELDS(ConfigData, entryLevel, minStarForToken, threshold, rewards)
  std::int64_t entryLevel = 0;
  std::int64_t minStarForToken = 0;
  std::int64_t threshold = 0;
  std::int64_t rewards = 0;
};

struct ErrorCodeMapping {
  TRV_JSON_FIELDS(ErrorCodeMapping, errorCode, localization, errorMessage)
  std::string errorCode;
  std::string localization;
  std::string errorMessage;
};

struct RewardEventIdMapping {
  TRV_JSON_FIELDS(RewardEventIdMapping, idInGame, idInRidoVE)
  std::string idInGame;
  std::string idInRidoVE;
};

struct LiveOpsCoreInfo {
  TRV_JSON_FIELDS(LiveOpsCoreInfo, isActive, shouldAllowLogin, minBalanceToWithdraw, maxTransactionInLog,
                  maxTransactionInUI, otpCoolDownSeconds, unlockCondition, unlockTrigger, mainInfoData, configData,
                  errorCodeData, rewardEventIds)
  // False is the kill switch: no call is made.
  bool isActive = false;
  bool shouldAllowLogin = false;
  std::int64_t minBalanceToWithdraw = 500;
  std::uint8_t maxTransactionInLog = 50;
  std::uint8_t maxTransactionInUI = 5;
  std::int64_t otpCoolDownSeconds = 60;
  bool unlockCondition = true;
  Utility::UnlockCondition::EventTrigger unlockTrigger{
      false, 0, Utility::UnlockCondition::TriggerOptions{0, 0, 3, Utility::UnlockCondition::Condition::Reach}};
  ServerMainInfo mainInfoData;
  ConfigData configData;
  std::vector<ErrorCodeMapping> errorCodeData;
  std::vector<RewardEventIdMapping> rewardEventIds;

  // The partner's token of the first entry whose game id is eventId
  // (exact); empty when none.
  std::string GetRewardToken(std::string_view eventId) const;
  // The first entry of eventId exists and names a token.
  bool HasRewardToken(std::string_view eventId) const;
  // The localisation key of the first entry whose code begins with
  // errorCode ("400" finds "4001"); empty when none matches or no code.
  std::string ErrorKeyFor(std::string_view errorCode) const;
};

}  // namespace Corvane::RidoVE::Modals::LiveOps

namespace Corvane::RidoVE::Modals {

struct TransactionData {
  std::string eventName;
  std::string dateTime;
  std::string transactionType;
  std::int32_t amount = 0;
};

// The run's partner session, in memory only.
struct RidoveData {
  std::string authToken;
  std::string refreshToken;
  std::int64_t authCode = 0;
  std::string phoneNumber;
  std::string countryCode;
  std::string linkedPhoneNum;
  std::string linkedPhoneISDCode;
  bool isInvokedOnce = false;
  std::int64_t mainBalance = 0;
  std::int64_t localBalance = 0;
  std::int64_t minWithdrawAmount = 0;
  std::int64_t withdrawnBalance = 0;
  std::int32_t kCashGiven = 0;
  std::int32_t starsAchieved = 0;
  std::vector<TransactionData> transactions;

  bool HasRidoveAuthToken() const { return isInvokedOnce && !authToken.empty(); }
  bool IsPhoneNumberLinked() const { return !linkedPhoneNum.empty(); }
  // "+91 987XXXX210" for "+919876543210"; empty for a number of nine
  // characters or fewer.
  std::string GetMaskedLinkedPhoneNum() const;
};

}  // namespace Corvane::RidoVE::Modals

namespace Corvane::RidoVE::Modals::Progressions {

struct WalletInfo {
  TRV_JSON_FIELDS(WalletInfo, ridoveUserId, ridoveGlobalWalletId, ridoveCustodianWalletId)
  std::string ridoveUserId;
  std::string ridoveGlobalWalletId;
  std::string ridoveCustodianWalletId;
};

enum class Types : int { Reward = 0, Bonus = 1, Withdraw = 2, Other = 3 };

struct TransactionEntry {
  TRV_JSON_FIELDS(TransactionEntry, cvTransactionId, ridoveEventId, rewardDescription, feature, subInfo, amount, type,
                  timeStamp)
  std::int64_t cvTransactionId = 0;
  std::string ridoveEventId;
  std::string rewardDescription;
  std::string feature;
  std::string subInfo;
  std::int64_t amount = 0;
  Types type = Types::Reward;
  std::int64_t timeStamp = 0;
};

struct RewardInfo {
  TRV_JSON_FIELDS(RewardInfo, cityId, levelId, rewardGiven, timeStamp, isClaimedFirstTime)
  std::uint8_t cityId = 0;
  std::int32_t levelId = 0;
  std::int32_t rewardGiven = 0;
  std::int64_t timeStamp = 0;
  bool isClaimedFirstTime = false;
};

// The saved partner progression ("ridovePlayerProgression", the cloud
// copy's RidoVEData). On the device it is only a display cache: what the
// partner paid is the partner's ledger.
struct ProgressionData {
  TRV_JSON_FIELDS(ProgressionData, isIntroDone, isAnnouncementShown, walletInfo, transactionEntries,
                  cityLevelRewardInfos)
  bool isIntroDone = false;
  bool isAnnouncementShown = false;
  WalletInfo walletInfo;
  std::vector<TransactionEntry> transactionEntries;
  std::vector<RewardInfo> cityLevelRewardInfos;

  const RewardInfo* GetRewardInfo(int cityId, int levelNo) const;
  // Appends an entry unless the street and level have one.
  void SetRewardData(int cityId, int levelNo, int rewardGiven, std::int64_t timeStamp, bool isClaimedFirstTime);
};

}  // namespace Corvane::RidoVE::Modals::Progressions

namespace Corvane::RidoVE::Apis::Modals::Responses {

// The game back end's answer to the wallet session it opened.
struct WalletSession {
  TRV_JSON_FIELDS(WalletSession, access_token, linked_phone, is_new_user)
  std::string access_token;
  std::string linked_phone;
  bool is_new_user = false;
};

struct RegisterOtp {
  TRV_JSON_FIELDS(RegisterOtp, authCode, isNewUser)
  std::string authCode;
  bool isNewUser = false;
};
using ResendOtp = RegisterOtp;

struct GetBalance {
  TRV_JSON_FIELDS(GetBalance, wallet_address, earned_balance, bought_balance, bonus_balance, lazy_balance,
                  on_chain_balance, wallet_transaction_error, lazy_balance_delta, is_lazy_balance_updated, created_at,
                  modified_at, minWalletBalToWithdraw)
  std::string wallet_address;
  std::int32_t earned_balance = 0;
  std::int32_t bought_balance = 0;
  std::int32_t bonus_balance = 0;
  std::int32_t lazy_balance = 0;
  std::int32_t on_chain_balance = 0;
  bool wallet_transaction_error = false;
  std::int32_t lazy_balance_delta = 0;
  bool is_lazy_balance_updated = false;
  std::string created_at;
  std::string modified_at;
  std::int32_t minWalletBalToWithdraw = 0;
};

struct CreateEventReward {
  TRV_JSON_FIELDS(CreateEventReward, userID, rewardID, eventID, rewardStatus, createdAt, updatedAt, rewardAmount)
  std::string userID;
  std::string rewardID;
  std::string eventID;
  std::string rewardStatus;
  std::string createdAt;
  std::string updatedAt;
  std::int32_t rewardAmount = 0;
};

struct Description {
  TRV_JSON_FIELDS(Description, brandName, gameName, game_id, gamer_id, namespaced_third_party_gamer_id,
                  platformProtocolsTxnAmount, platformProtocolsTxnDescription, platformProtocolsTxnName,
                  platformProtocolsTxnType, type)
  std::string brandName;
  std::string gameName;
  std::string game_id;
  std::string gamer_id;
  std::string namespaced_third_party_gamer_id;
  std::int32_t platformProtocolsTxnAmount = 0;
  std::string platformProtocolsTxnDescription;
  std::string platformProtocolsTxnName;
  std::string platformProtocolsTxnType;
  std::string type;
};

struct Transaction {
  TRV_JSON_FIELDS(Transaction, uid, from_wallet, to_wallet, amount, sync_status, requesting_system, gas_fee_payer,
                  webhook_url, description, created_at, modified_at)
  std::string uid;
  std::string from_wallet;
  std::string to_wallet;
  std::int32_t amount = 0;
  std::string sync_status;
  std::string requesting_system;
  std::string gas_fee_payer;
  std::string webhook_url;
  std::optional<Description> description;
  std::string created_at;
  std::string modified_at;
};

struct GetTransactions {
  TRV_JSON_FIELDS(GetTransactions, transactions, last_evaluated_key)
  std::vector<Transaction> transactions;
  std::string last_evaluated_key;
};

}  // namespace Corvane::RidoVE::Apis::Modals::Responses
