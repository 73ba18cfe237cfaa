#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces `file` with `contents` so that after a crash it holds either the old or the new
// contents, never a mix: the bytes go to a temporary file in the same folder, are synced, and
// the temporary is renamed over `file`. On failure logs an error, leaves `file` as it was and
// returns false; with `failure` given, the reason goes there instead of the log.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         std::string* failure = nullptr);

// Renames `from` over `to` without syncing the folder, for a rename that is redone at the next
// start if a power cut undoes it. On failure logs an error and returns false.
bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to);

// Renames `from` over `to` and syncs the folder, so the rename survives a power cut. On failure
// logs an error and returns false.
bool ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes the temporaries WriteFileAtomically() left in `folder` when its process was killed
// mid-write: those whose process no longer exists. Logs how many it removed; returns the count.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

// The whole file as bytes, or nullopt when it is missing (silently) or unreadable (logged).
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

// Renames a file that could not be loaded to the first free name of `file` + `suffix`,
// `file` + `suffix` + "-1", "-2", ... so earlier copies are kept for inspection. Stores the new
// name in `movedTo` (may be null). On failure logs an error and returns false.
bool MoveAside(const std::filesystem::path& file, std::string_view suffix,
               std::filesystem::path* movedTo);

}  // namespace engine
