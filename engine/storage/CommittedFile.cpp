#include "engine/storage/CommittedFile.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/log/Log.h"
#include "engine/storage/JsonFile.h"
#include "engine/storage/SettingsStore.h"

namespace engine {
namespace fs = std::filesystem;

CommittedFile::CommittedFile(SettingsStore& settings, fs::path file, std::string digestKey)
    : settings_(settings), file_(std::move(file)), digestKey_(std::move(digestKey)) {}

fs::path CommittedFile::stagedPath() const {
  return file_.string() + ".pending";
}

std::string CommittedFile::Digest(std::string_view contents) {
  // FNV-1a: only tells one staged save from another, no protection against tampering needed.
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const char c : contents) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

void CommittedFile::Recover() {
  const fs::path staged = stagedPath();
  std::error_code error;
  if (!fs::exists(staged, error)) return;
  const std::optional<std::string> contents = ReadTextFile(staged);
  const std::string& committed = settings_.GetString(digestKey_);
  if (contents && !committed.empty() && Digest(*contents) == committed) {
    if (ReplaceFile(staged, file_)) {
      Log::Info("Finished saving " + file_.string() +
                ": the game ended after its settings were "
                "saved but before the file was put in place");
    }
    return;
  }
  fs::remove(staged, error);
  Log::Warning("Dropped an unfinished save of " + file_.string() +
               ": the settings that go with it never reached the disk");
}

void CommittedFile::KeepCurrentFileAs(std::string suffix) {
  keepAsSuffix_ = std::move(suffix);
}

CommittedFile::SaveResult CommittedFile::Save(std::string_view contents) {
  const std::string digest = Digest(contents);
  if (!staged_ || digest != stagedDigest_) {
    std::string failure;
    if (!WriteFileAtomically(stagedPath(), contents, &failure)) {
      // Settings committed now would describe a file that is not there.
      settings_.HoldCommits(true);
      if (!failing_) {
        Log::Error(failure + "; the game is not saved until it can be written");
      }
      failing_ = true;
      return SaveResult::Failed;
    }
    if (failing_) {
      Log::Info(file_.string() + " can be written again");
      settings_.HoldCommits(false);
      failing_ = false;
    }
    settings_.SetString(digestKey_, digest);
    stagedDigest_ = digest;
    staged_ = true;
  }
  return FinishPending() ? SaveResult::Saved : SaveResult::WaitingForSettings;
}

bool CommittedFile::FinishPending() {
  if (!staged_) return true;
  if (!settings_.Commit()) return false;
  if (!ReplaceWithStaged()) return false;
  staged_ = false;
  return true;
}

bool CommittedFile::ReplaceWithStaged() {
  std::error_code error;
  if (!keepAsSuffix_.empty() && fs::exists(file_, error)) {
    fs::path keptAs;
    // Replacing a file that may hold what it alone holds is worse than a late save.
    if (!MoveAside(file_, keepAsSuffix_, &keptAs)) return false;
    Log::Warning("Kept " + file_.string() + " as " + keptAs.string() +
                 " before saving over it: part of it could not be loaded");
  }
  keepAsSuffix_.clear();
  // The folder is not synced: each sync is a wait for the disk, and until this rename reaches
  // it the staged copy and the committed digest put the file in place at the next start.
  return RenameOver(stagedPath(), file_);
}

}  // namespace engine
