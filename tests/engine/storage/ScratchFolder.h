#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

namespace testsupport {

// A folder that a test can make read-only or fill to the last byte, which even root cannot be
// stopped from writing to by chmod alone. Where the process may mount, the folder is a tiny
// tmpfs of its own in a private mount namespace, so no other process sees it and it goes away
// with this one whatever happens; otherwise read-only falls back to chmod (of the folder and
// its files) for users other than root. The Why*() functions say what is missing, for GTEST_SKIP.
class ScratchFolder {
 public:
  explicit ScratchFolder(std::size_t bytes);
  ~ScratchFolder();  // unmounts
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  std::string WhyNoReadOnly() const;
  std::string WhyNoFill() const;

  void SetReadOnly(bool readOnly);
  // Takes every free byte with a file named "filler"; Free() removes it.
  void Fill();
  void Free();

 private:
  TempDir dir_;
  std::filesystem::path path_;
  std::string whyNotMounted_;  // empty when mounted
};

}  // namespace testsupport
