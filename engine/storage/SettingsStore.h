#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The player's settings: a key -> value map that outlives the process. Reads come from memory;
// writes go to memory at once and are remembered until a Commit() saves them all in one
// transaction, so a crash loses at most the writes since the last successful Commit(). Keys are
// case-sensitive.
//
// Each key holds one type. Writing a key with another type replaces both its value and its
// type; reading a key as a type other than the stored one returns that type's zero (0, 0.0f,
// ""), the same as an absent key, so a setting that changed type reads as "never set".
//
// Never throws and never gives up on the disk. A file whose contents cannot be read is moved
// aside (NAME.corrupt) and a fresh one started. A file that cannot be written (read-only folder,
// full disk, another program's lock) is read if it can be, and the store keeps the player's
// changes in memory and tries again every kCommitsBetweenRetries commits: one error line when
// saving stops, one info line when it works again.
class SettingsStore {
 public:
  enum class Type { Absent, Int, Float, Text };

  // The frame loop commits once per frame: at 60 frames a second a disk that refuses writes
  // costs one try a second.
  static constexpr int kCommitsBetweenRetries = 60;

  static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file);
  static std::unique_ptr<SettingsStore> InMemory();

  ~SettingsStore();  // a last try to save pending writes, whatever the retry pacing says
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  int GetInt(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  // The reference stays valid until the next write to the same key.
  const std::string& GetString(std::string_view key) const;

  // What a key holds, for tools that print a value without knowing its type.
  Type TypeOf(std::string_view key) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // Saves the writes not yet on disk; cheap when there are none. True when every write made so
  // far is on disk; false for InMemory() stores, while the file could not be opened for
  // writing and while the disk refuses writes (they stay pending for a later Commit()).
  bool Commit();
  // While held, Commit() writes nothing and returns false: a file that must be saved together
  // with these settings could not be written, and they must not get ahead of it.
  void HoldCommits(bool held);
  // Some write is not on disk yet; for InMemory() stores, some write since the last Commit().
  bool HasPendingWrites() const;

  // The settings file is open for writing (a full disk may still refuse a Commit()). False for
  // InMemory() stores and while the file could only be read, or not opened at all.
  bool persistent() const;

 private:
  struct Impl;
  explicit SettingsStore(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
