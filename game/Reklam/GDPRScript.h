#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace ads {
class ConsentForm;
struct FormError;
}  // namespace ads

namespace engine {
class MainThreadQueue;
}

namespace game {

// Asks the ads SDK's consent component for the player's consent status at scene start and
// shows its consent form while consent is required, loading a fresh form after each showing.
// Advertising does not wait for it. Completions come on the SDK's thread and are handed to the
// main thread first.
class GDPRScript : public engine::Component {
  DK_COMPONENT(GDPRScript, engine::Component)
 public:
  std::shared_ptr<ads::ConsentForm> _consentForm;  // the last form that loaded

  void Start() override;
  void OnConsentInfoUpdated(std::optional<ads::FormError> error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::shared_ptr<ads::ConsentForm> consentForm,
                         std::optional<ads::FormError> error);
  void OnShowForm(std::optional<ads::FormError> error);

  bool formLoaded() const { return static_cast<bool>(_consentForm); }  // for tools

 private:
  engine::MainThreadQueue* mainQueue_ = nullptr;
};

}  // namespace game
