/*
 * Simulates a consent service on the frame schedule of MobileAds and keeps its result. The usual
 * order is Update, LoadConsentForm, then Show; Show builds the buttons, and a tap ends in Dismiss,
 * which records a choice and schedules the callback. Test settings pick the outcome. The status
 * changes on the main thread, while the callers' callbacks run on the callback thread.
 */
#include "packages/ads/ConsentInformation.h"

#include "engine/core/GameObject.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "packages/ads/AdViews.h"
#include "packages/ads/MobileAds.h"
#include "packages/ads/TestSettings.h"

namespace ads {

namespace {

ConsentOutcome OutcomeOf(const engine::SettingsStore* settings) {
  return settings ? ParseConsentOutcome(settings->GetString(test_keys::Consent))
                  : ConsentOutcome::ByGeography;
}

}  // namespace

std::string FormError::ToString() const {
  return "FormError " + std::to_string(errorCode) + ": " + message;
}

void ConsentInformation::Update(const ConsentRequestParameters& parameters,
                                FormErrorCallback onUpdated) {
  engine::SettingsStore* settings = scene_.services().settings;
  // The outcome is read now, but the stored choice only when the step runs kUpdateFrames later, so
  // a choice made in between still counts.
  const ConsentOutcome outcome = OutcomeOf(settings);
  const bool inEea = parameters.consentDebugSettings.debugGeography == DebugGeography::EEA;
  MobileAds::Of(scene_).Schedule(
      kUpdateFrames,
      [this, outcome, inEea, settings] {
        // A failed update leaves the earlier status and form flag as they were.
        if (outcome == ConsentOutcome::UpdateError) return;
        formAvailable_ = outcome != ConsentOutcome::NoForm;
        const bool chosen = settings && settings->GetInt(test_keys::ConsentGiven) == 1;
        // With ByGeography, EEA and a stored 1 give Obtained, EEA without it gives Required, and
        // any other geography, Disabled included, gives NotRequired even if a choice is stored.
        if (outcome == ConsentOutcome::NotRequired || !inEea) {
          status_ = ConsentStatus::NotRequired;
        } else {
          status_ = chosen ? ConsentStatus::Obtained : ConsentStatus::Required;
        }
      },
      [onUpdated = std::move(onUpdated), outcome] {
        if (!onUpdated) return;
        if (outcome == ConsentOutcome::UpdateError) {
          onUpdated(FormError{2, "The consent information could not be updated."});
        } else {
          onUpdated(std::nullopt);
        }
      });
}

void ConsentInformation::LoadConsentForm(FormLoadCallback onLoaded) {
  const ConsentOutcome outcome = OutcomeOf(scene_.services().settings);
  std::shared_ptr<ConsentForm> form;
  std::optional<FormError> error;
  // Exactly one of form and error is set, so the callback can test either.
  if (outcome == ConsentOutcome::FormError || outcome == ConsentOutcome::NoForm) {
    error = FormError{1, "No consent form could be loaded."};
  } else {
    form = std::make_shared<ConsentForm>(*this);
  }
  MobileAds::Of(scene_).Schedule(kFormLoadFrames, {},
                                 [onLoaded = std::move(onLoaded), form, error] {
                                   if (onLoaded) onLoaded(form, error);
                                 });
}

// Without a settings store the choice lasts only as long as this object.
void ConsentInformation::RecordChoice() {
  status_ = ConsentStatus::Obtained;
  if (engine::SettingsStore* settings = scene_.services().settings) {
    settings->SetInt(test_keys::ConsentGiven, 1);
  }
}

void ConsentForm::Show(FormErrorCallback onDismissed) {
  MobileAds& sdk = MobileAds::Of(consent_.scene());
  if (shown_) {
    sdk.Schedule(0, {}, [onDismissed = std::move(onDismissed)] {
      if (onDismissed) onDismissed(FormError{3, "This consent form has been shown already."});
    });
    return;
  }
  shown_ = true;
  const ConsentFormView view = BuildConsentForm(sdk.overlay());
  auto self = shared_from_this();
  // Accept and reject both pass true, since either is a choice; close passes false and leaves the
  // status alone. Capturing self keeps the form alive while the listeners exist.
  view.accept->onClick.AddListener([self, onDismissed] { self->Dismiss(true, onDismissed); });
  view.reject->onClick.AddListener([self, onDismissed] { self->Dismiss(true, onDismissed); });
  view.close->onClick.AddListener([self, onDismissed] { self->Dismiss(false, onDismissed); });
  view_ = engine::Ref<engine::GameObject>(*view.root);
}

void ConsentForm::Dismiss(bool chose, const FormErrorCallback& onDismissed) {
  if (!view_) return;  // a second tap in the same frame
  MobileAds& sdk = MobileAds::Of(consent_.scene());
  sdk.scene().Destroy(*view_);
  view_ = {};
  if (chose) consent_.RecordChoice();
  sdk.Schedule(0, {}, [onDismissed] {
    if (onDismissed) onDismissed(std::nullopt);
  });
}

}  // namespace ads
