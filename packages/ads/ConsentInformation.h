#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace ads {

class ConsentForm;

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  ConsentDebugSettings consentDebugSettings;
};

struct FormError {
  int errorCode = 0;
  std::string message;

  std::string ToString() const;
};

using FormErrorCallback = std::function<void(std::optional<FormError>)>;
using FormLoadCallback =
    std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;

// The consent component of one scene's ads SDK: what the law asks of this player and the form
// that asks them. Offline, a player in the EEA (the debug geography) must choose once; the
// choice is kept in the settings store. Callbacks arrive on the SDK's callback thread.
class ConsentInformation : public engine::SceneSystem {
 public:
  static constexpr int kUpdateFrames = 10;
  static constexpr int kFormLoadFrames = 10;

  explicit ConsentInformation(engine::Scene& scene) : scene_(scene) {}
  static ConsentInformation& Of(engine::Scene& scene) { return scene.System<ConsentInformation>(); }

  void Update(const ConsentRequestParameters& parameters, FormErrorCallback onUpdated);
  // As of the last update; main thread.
  bool IsConsentFormAvailable() const { return formAvailable_; }
  ConsentStatus status() const { return status_; }
  void LoadConsentForm(FormLoadCallback onLoaded);

  // For the form: the player made a choice (either way, the consent is then obtained).
  void RecordChoice();
  engine::Scene& scene() const { return scene_; }

 private:
  engine::Scene& scene_;
  ConsentStatus status_ = ConsentStatus::Unknown;
  bool formAvailable_ = false;
};

// A loaded consent form; shows once.
class ConsentForm : public std::enable_shared_from_this<ConsentForm> {
 public:
  explicit ConsentForm(ConsentInformation& consent) : consent_(consent) {}
  // `onDismissed` runs on the callback thread when the player has chosen or closed the form.
  void Show(FormErrorCallback onDismissed);

 private:
  void Dismiss(bool chose, const FormErrorCallback& onDismissed);

  ConsentInformation& consent_;
  engine::Ref<engine::GameObject> view_;
  bool shown_ = false;
};

}  // namespace ads
