#include "tests/reliability/DiskFullRun.h"

#include <iostream>

namespace reliability {

int RunDiskFullTest(const std::filesystem::path&, const std::filesystem::path&, std::uint64_t) {
  std::cout << "disk-full run skipped: not written yet" << std::endl;
  return kSkipped;
}

}  // namespace reliability
