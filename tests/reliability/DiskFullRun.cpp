#include "tests/reliability/DiskFullRun.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <vector>

#include "tests/reliability/Actions.h"
#include "tests/reliability/CargoActions.h"
#include "tests/reliability/Runner.h"

namespace reliability {

namespace fs = std::filesystem;

namespace {

// Room for the settings database with its log and a few layout files, no more.
constexpr char kDiskSize[] = "size=2m";

// A tmpfs seen by this process and its children only, gone when they are.
class PrivateDisk {
 public:
  explicit PrivateDisk(fs::path at) : at_(std::move(at)) {}
  ~PrivateDisk() {
    if (mounted_) umount2(at_.c_str(), MNT_DETACH);
  }
  PrivateDisk(const PrivateDisk&) = delete;
  PrivateDisk& operator=(const PrivateDisk&) = delete;

  // Why it cannot be mounted here, or "" once it is.
  std::string Mount() {
    fs::create_directories(at_);
    if (unshare(CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return std::string("making mounts private: ") + std::strerror(errno);
    }
    if (mount("dukkan-disk-full", at_.c_str(), "tmpfs", 0, kDiskSize) != 0) {
      return std::string("mount tmpfs: ") + std::strerror(errno);
    }
    mounted_ = true;
    return {};
  }

  // Takes every free byte with a file of its own; false when nothing could be taken.
  bool Fill() {
    const int fd = open(Filler().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::vector<char> block(64 * 1024, 'x');
    std::size_t written = 0;
    for (std::size_t size = block.size(); size > 0; size /= 2) {
      ssize_t wrote = 0;
      while ((wrote = write(fd, block.data(), size)) > 0)
        written += static_cast<std::size_t>(wrote);
    }
    close(fd);
    return written > 0;
  }

  void Free() {
    std::error_code ignored;
    fs::remove(Filler(), ignored);
  }

  fs::path Folder() const { return at_ / "data"; }

 private:
  fs::path Filler() const { return at_ / "filler"; }

  fs::path at_;
  bool mounted_ = false;
};

// A store worth losing: money, stock, two objects, some items on a shelf and an order on its
// way.
void FurnishStore(Session& s, Rng& rng, const Prices& prices) {
  s.Change("pref set int Para 50000", [](StoreState& state) {
    state.paidIn += 50000 - state.para;
    state.para = 50000;
  });
  s.Step();
  for (int i = 0; i < 3; ++i) HandOutStock(s, rng);
  for (int placed = 0; placed < 2;) placed += BuyAndPlace(s, rng, prices) ? 1 : 0;
  for (int i = 0; i < 2; ++i) Arrange(s, rng);
  while (!s.expected().order) OrderGoods(s, rng, prices);  // some invoices are refused
}

// Changes the game cannot save while the disk is full; it must keep playing on them.
void PlayOnFullDisk(Session& s, Rng& rng, Runner& runner) {
  s.HoldAcknowledgements(true);
  SetMoney(s, rng);
  HandOutStock(s, rng);
  BuyAndPlace(s, rng, runner.prices());
  Arrange(s, rng);
  CollectOrder(s, rng);
  OrderGoods(s, rng, runner.prices());
  runner.CheckLive(s);
}

// Space is back: the game tries to save again about once a second, so two seconds after one
// more change everything it holds must be on disk.
void SaveOnFreedDisk(Session& s, Rng& rng, Runner& runner, PrivateDisk& disk) {
  constexpr int kRetrySpan = 120;  // frames: twice the game's retry interval
  disk.Free();
  s.HoldAcknowledgements(false);
  SetMoney(s, rng);
  Arrange(s, rng);
  s.Step(kRetrySpan);
  runner.CheckLive(s);
  s.KillNow("two seconds after the disk was freed");
}

}  // namespace

int RunDiskFullTest(const fs::path& program, const fs::path& work, std::uint64_t seed) {
  PrivateDisk disk(work / "disk");
  const std::string refused = disk.Mount();
  if (!refused.empty()) {
    std::cout << "disk-full run skipped: cannot mount a private tmpfs here (" << refused << ")"
              << std::endl;
    return kSkipped;
  }
  fs::create_directories(disk.Folder());
  Runner runner(program, disk.Folder(), work / "game.log", seed);
  Rng rng(seed);
  bool filled = true;
  // The disk fills in the middle of a game, which goes on and saves once space is back.
  runner.RunGame(KillPlan{}, [&](Session& s) {
    FurnishStore(s, rng, runner.prices());
    filled = filled && disk.Fill();
    PlayOnFullDisk(s, rng, runner);
    SaveOnFreedDisk(s, rng, runner, disk);
  });
  // Killed while the disk is full, the game starts again on the full disk, then space is back.
  runner.RunGame(KillPlan{}, [&](Session& s) {
    filled = filled && disk.Fill();
    PlayOnFullDisk(s, rng, runner);
    s.KillNow("while the disk was full");
  });
  runner.RunGame(KillPlan{}, [&](Session& s) { SaveOnFreedDisk(s, rng, runner, disk); });
  runner.RunGame(KillPlan{}, [](Session&) {});
  if (!filled) std::cout << "problem: the private disk could not be filled" << std::endl;
  runner.Summary("kills around a full disk");
  const Tally& t = runner.tally();
  return filled && t.lost + t.unreadable + t.halfDone + t.problems == 0 ? 0 : 1;
}

}  // namespace reliability
