#pragma once
// The e-mail account's constants and saved keys. Every value the account
// keeps in the preference store is enciphered (see CvLoginHandler), and none
// of it is progress: the tokens and ids describe this installation's sign-in
// and never travel in the cloud copy.

#include "core/savedkeys/SavedKeys.h"

namespace Corvane::Games::CvLogin {

struct CorvaneLoginConstants {
  static constexpr const char* IS_MARKETING_PROMO_CHECKED = "isMarketingPromoChecked";
  static constexpr const char* FIRST_NAME = "firstName";
  static constexpr const char* DEVICE_TOKEN = "deviceToken";
  static constexpr const char* REQUEST_REFERENCE_ID = "referenceId";
  static constexpr const char* REQUEST_EMAIL_ID = "emailId";
  static constexpr const char* REQUEST_CV_ID = "cvId";
  static constexpr const char* PLAYFAB_BEAN = "PlayfabBean";
  static constexpr const char* FIREBASE_MESSAGING_TOKEN_PP = "FirebaseMessagingToken";
  static constexpr const char* REFERENCE_ID_PP = "CvLoginReferenceId";
  static constexpr const char* REFRESH_TOKEN_PP = "CvLoginReferenceToken";
  static constexpr const char* ACCESS_TOKEN_PP = "CvLoginAccessToken";
  static constexpr const char* XSOLLA_ACCESS_TOKEN_PP = "XsollaAccessToken";
  static constexpr const char* TOKEN_TYPE_PP = "CvLoginTokenType";
  static constexpr const char* PLAYER_NAME_PP = "CvLoginPlayerName";
  static constexpr const char* EMAIL_ID_PP = "CvLoginEmailId";
  static constexpr const char* CV_ID_PP = "CvLoginCvId";
  static constexpr const char* TEMP_CV_ID_PP = "TempCvLoginCvId";
  static constexpr const char* TEMP_EMAIL_ID_PP = "TempCvLoginEmailId";
  static constexpr const char* SOURCE_TYPE_APP = "APP";
  static constexpr const char* DUMMY_DEVICE_TOKEN = "0000-0000-0000-0000";
  static constexpr const char* DATA_KEYS = "keys";
  static constexpr const char* CV_ID_KEY = "CvId";
  // What the register and login screens accept as an e-mail address.
  static constexpr const char* EMAIL_REGEX =
      "\\A(?:[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*@(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\\.)+"
      "[a-z0-9](?:[a-z0-9-]*[a-z0-9])?)\\Z";
};

inline constexpr SavedKey kCvLoginKeyList[] = {
    {CorvaneLoginConstants::CV_ID_PP, SavedKeyScope::DeviceOnly},
    {CorvaneLoginConstants::EMAIL_ID_PP, SavedKeyScope::DeviceOnly},
    {CorvaneLoginConstants::PLAYER_NAME_PP, SavedKeyScope::DeviceOnly},
    {CorvaneLoginConstants::ACCESS_TOKEN_PP, SavedKeyScope::DeviceOnly},
    {CorvaneLoginConstants::TOKEN_TYPE_PP, SavedKeyScope::DeviceOnly},
    {CorvaneLoginConstants::REFRESH_TOKEN_PP, SavedKeyScope::DeviceOnly},
    {CorvaneLoginConstants::REFERENCE_ID_PP, SavedKeyScope::DeviceOnly},
    {CorvaneLoginConstants::XSOLLA_ACCESS_TOKEN_PP, SavedKeyScope::DeviceOnly},
    {CorvaneLoginConstants::TEMP_EMAIL_ID_PP, SavedKeyScope::DeviceOnly},
    {CorvaneLoginConstants::TEMP_CV_ID_PP, SavedKeyScope::DeviceOnly},
    // The push-message token, read for a registration; nothing writes it yet.
    {CorvaneLoginConstants::FIREBASE_MESSAGING_TOKEN_PP, SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kCvLoginKeys{"CvLogin", kCvLoginKeyList};

}  // namespace Corvane::Games::CvLogin
