/*
 * Runs the consent flow as a chain of callbacks: Start requests an update, its completion loads a
 * form if one is available, and the loaded form is shown while consent is required. The completion
 * of a showing loads the next form, so the chain goes on until the status is no longer Required or
 * a step reports an error. The completions pass through the main-thread queue that Start stores.
 */
#include "game/Reklam/GDPRScript.h"

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "game/Reklam/AnaIsParcacigi.h"
#include "packages/ads/ConsentInformation.h"

namespace game {

DK_REFLECT(GDPRScript) {
  DK_OP(LoadConsentForm);
  DK_FIELD(formLoaded);
}

void GDPRScript::Start() {
  if (!services().app) return;
  mainQueue_ = &services().app->mainThreadQueue();
  ads::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  parameters.consentDebugSettings.debugGeography = ads::DebugGeography::EEA;
  ads::ConsentInformation::Of(scene()).Update(
      parameters, AnaIsParcacigina(*mainQueue_, *this, &GDPRScript::OnConsentInfoUpdated));
}

void GDPRScript::OnConsentInfoUpdated(std::optional<ads::FormError> error) {
  if (error) {
    engine::Log::Error(error->ToString());
    return;
  }
  if (ads::ConsentInformation::Of(scene()).IsConsentFormAvailable()) LoadConsentForm();
}

void GDPRScript::LoadConsentForm() {
  // This is also a reflected operation, so it can be called before Start has stored the queue.
  if (!mainQueue_) return;
  ads::ConsentInformation::Of(scene()).LoadConsentForm(
      AnaIsParcacigina(*mainQueue_, *this, &GDPRScript::OnLoadConsentForm));
}

void GDPRScript::OnLoadConsentForm(std::shared_ptr<ads::ConsentForm> consentForm,
                                   std::optional<ads::FormError> error) {
  if (error) {
    engine::Log::Error(error->ToString());
    return;
  }
  // Kept even when it is not shown, so formLoaded is true either way.
  _consentForm = std::move(consentForm);
  if (_consentForm &&
      ads::ConsentInformation::Of(scene()).status() == ads::ConsentStatus::Required) {
    _consentForm->Show(AnaIsParcacigina(*mainQueue_, *this, &GDPRScript::OnShowForm));
  }
}

void GDPRScript::OnShowForm(std::optional<ads::FormError> error) {
  if (error) {
    engine::Log::Error(error->ToString());
    return;
  }
  LoadConsentForm();
}

}  // namespace game
