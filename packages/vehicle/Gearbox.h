#pragma once

#include <vector>

namespace vehicle {

// An automatic gearbox: the gear for the road speed, one up once the engine turns faster than
// kUpshiftRpm and one down once it turns slower than kDownshiftRpm. The two lie far enough
// apart that a change never lands past the other threshold, so it never hunts between gears.
class Gearbox {
 public:
  static constexpr float kIdleRpm = 850.0f;
  static constexpr float kUpshiftRpm = 5000.0f;
  static constexpr float kDownshiftRpm = 2200.0f;
  static constexpr float kRedlineRpm = 6200.0f;
  static constexpr int kReverse = -1;

  struct Ratios {
    std::vector<float> forward{3.5f, 2.1f, 1.4f, 1.0f, 0.8f};  // first gear first
    float reverse = 3.3f;
    float finalDrive = 3.9f;
  };

  Gearbox() = default;
  Gearbox(Ratios ratios, float wheelRadius_m);

  // 1 .. gearCount() forward, kReverse backwards.
  int gear() const { return gear_; }
  int gearCount() const { return static_cast<int>(ratios_.forward.size()); }
  // Shifts for `speed_mps` along the car; `reverse` holds reverse (and leaving it starts in
  // first). A nonsense speed changes nothing.
  void Update(float speed_mps, bool reverse);
  // What the engine turns at for that road speed in the gear now, idle at least.
  float Rpm(float speed_mps) const;
  // Engine turns per wheel turn in the gear now.
  float DriveRatio() const;

 private:
  float RpmIn(int gear, float speed_mps) const;

  Ratios ratios_;
  float wheelRadius_m_ = 0.32f;
  int gear_ = 1;
};

}  // namespace vehicle
