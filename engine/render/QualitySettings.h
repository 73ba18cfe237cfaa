#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class FogDetail { Off, Simple, Full };

// What one quality level asks of the renderer.
struct QualityLevel {
  std::string name;
  float resolutionScale = 1.0f;  // of the window size, for the 3D view
  bool shadows = true;           // the sun's shadow map; soft contact shadows are always drawn
  FogDetail fog = FogDetail::Full;
  int msaaSamples = 0;           // 0 = no multisampling
  int shadowMapSize = 2048;      // texels a side
  float shadowDistance = 30.0f;  // metres ahead of the camera that the shadow map covers
  bool softShadows = true;       // shadow edges blurred over a few texels
  bool antialiasing = true;      // the 3D view's edges smoothed before it is shown
};

// The graphics quality levels and the current one: a service owned by the application. The
// renderer reads current() and listens for changes.
class QualitySettings {
 public:
  using Listener = std::function<void(int level)>;

  // Six levels: "Very Low", "Low", "Medium", "High", "Very High", "Ultra"; starts at the top.
  QualitySettings();
  // An empty list falls back to the six defaults, with a warning.
  explicit QualitySettings(std::vector<QualityLevel> levels);

  int levelCount() const { return static_cast<int>(levels_.size()); }
  const std::vector<QualityLevel>& levels() const { return levels_; }
  std::vector<std::string> names() const;
  // Clamped to the valid range, like SetQualityLevel.
  const QualityLevel& level(int index) const;

  int currentLevel() const { return current_; }
  const QualityLevel& current() const { return levels_[static_cast<std::size_t>(current_)]; }
  // Clamps to [0, levelCount() - 1]; listeners hear of it only when the level changes.
  void SetQualityLevel(int index);

  // Returns an id for RemoveListener. Listeners may add or remove listeners while notified.
  int AddListener(Listener listener);
  void RemoveListener(int id);

  static std::vector<QualityLevel> DefaultLevels();

 private:
  int Clamp(int index) const;

  std::vector<QualityLevel> levels_;
  int current_ = 0;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListenerId_ = 1;
};

}  // namespace engine
