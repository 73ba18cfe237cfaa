#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore;

// A file saved in step with the settings store, so that after a crash the two always describe
// the same moment. A save stages the new contents beside the file (`file` + ".pending"), lets
// the settings commit record their digest under `digestKey` in the same transaction as every
// other pending setting, and only then renames the staged copy into place. A crash before the
// commit leaves the old file and the old settings; a crash after it leaves a staged copy that
// Recover() puts in place at the next start.
class CommittedFile {
 public:
  enum class SaveResult {
    Saved,               // the file and the settings are on disk together
    WaitingForSettings,  // staged; the settings could not be committed yet (FinishPending)
    Failed,              // could not even be staged; settings commits are held until it is
  };

  CommittedFile(SettingsStore& settings, std::filesystem::path file, std::string digestKey);
  CommittedFile(const CommittedFile&) = delete;
  CommittedFile& operator=(const CommittedFile&) = delete;

  const std::filesystem::path& path() const { return file_; }
  std::filesystem::path stagedPath() const;

  // At start, before the file is read: a staged copy whose digest the settings hold was
  // committed and replaces the file; any other staged copy never was and is removed.
  void Recover();

  // Before the next save replaces the file, the file as it is now is moved aside with this
  // suffix (once): it held something the game could not load, which the save would drop.
  void KeepCurrentFileAs(std::string suffix);

  SaveResult Save(std::string_view contents);
  // Retries the commit of a staged save; true once the file is in place (or nothing waits).
  bool FinishPending();
  bool waiting() const { return staged_; }

  static std::string Digest(std::string_view contents);

 private:
  bool ReplaceWithStaged();

  SettingsStore& settings_;
  std::filesystem::path file_;
  std::string digestKey_;
  std::string keepAsSuffix_;
  std::string stagedDigest_;  // of the staged copy while it waits for the settings
  bool staged_ = false;
  bool failing_ = false;  // the last save could not be staged (logged once)
};

}  // namespace engine
