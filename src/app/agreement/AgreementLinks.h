#pragma once
// What the agreement scene asks of the settings screen, which is built on top
// of it. The settings install the link as an engine service; without it no
// language reset is pending.

// SettingScript.isLanguagereset: the settings asked the next start on an
// English device to return to English.
class AgreementSettingsLink {
 public:
  virtual ~AgreementSettingsLink() = default;
  virtual bool isLanguagereset() = 0;
  virtual void set_isLanguagereset(bool value) = 0;
};
