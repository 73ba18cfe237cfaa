#pragma once

#include <filesystem>

namespace fuzz {

// A data folder of the fuzzing process's own under the temporary folder, emptied before each
// input so that no input sees another's files; removed when the process ends normally.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Removes everything in the folder; the folder stays.
  void Empty() const;

 private:
  std::filesystem::path path_;
};

}  // namespace fuzz
