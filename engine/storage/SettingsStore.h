#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The player's settings: a key -> value map that outlives the process. Reads come from memory;
// writes go to memory at once and to disk inside an open transaction that Commit() ends, so a
// crash loses at most the writes since the last Commit(). Keys are case-sensitive.
//
// Each key holds one type. Writing a key with another type replaces both its value and its
// type; reading a key as a type other than the stored one returns that type's zero (0, 0.0f,
// ""), the same as an absent key, so a setting that changed type reads as "never set".
//
// Never throws. A settings file that cannot be read is moved aside and a fresh one started; if
// no file can be written at all the store keeps working in memory only. Both are logged.
class SettingsStore {
 public:
  enum class Type { Absent, Int, Float, Text };

  static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file);
  static std::unique_ptr<SettingsStore> InMemory();

  ~SettingsStore();  // commits pending writes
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

  // Makes every write since the previous Commit() durable; cheap when nothing is pending.
  // True when every write made so far is on disk.
  bool Commit();
  // While held, Commit() writes nothing and returns false: a file that must be saved together
  // with these settings could not be written, and they must not get ahead of it.
  void HoldCommits(bool held);
  bool HasPendingWrites() const;

  // False for InMemory() stores and for stores that fell back to memory after a disk failure.
  bool persistent() const;

 private:
  struct Impl;
  explicit SettingsStore(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
