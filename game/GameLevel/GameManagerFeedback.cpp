// How the level talks to the player: the money label, warnings, sounds, volume, quality and
// the tutorial viewer.

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Services.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/QualitySettings.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common/SoundSlots.h"
#include "game/GameLevel/GameManager.h"
#include "game/Progress/Keys.h"

namespace game {

namespace {

// Passes game state on to labels, panels, the sound source, the mixer and the cameras. Money,
// volume and quality go through the settings store: the money label is read from it, while volume
// and quality are written to it as they are applied. Warnings are the only part that runs over
// time, as one routine that a newer warning replaces. Most outputs are checked before use, so a
// scene without a given label or panel skips that step.
constexpr float kWarningSeconds = 4.0f;
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

}  // namespace

DK_REFLECT_PART(GameManager, Feedback) {
  DK_OP(ParaYazdir);
  DK_OP(UyariYazdir);
  DK_OP(SesCal);
  DK_OP(KornaButtonDown);
  DK_OP(KornaButtonUp);
  DK_OP(SetSesLevel);
  DK_OP(SetQuality);
  DK_OP(HangiSetButton);
  DK_OP(TutoimgAc);
  DK_OP(TutoSonraki);
  DK_OP(TutoOnceki);
}

// Shows the stored amount, so callers must write the settings first.
void GameManager::ParaYazdir() {
  if (!TotalParaText) return;
  TotalParaText->SetText(engine::FormatN0(settings().GetInt(keys::Para), *services().culture));
}

// A refused purchase leads to the advertisement panel instead of a text warning.
void GameManager::ParaYetersiz() {
  ReklamBannerGoster();
  SesCal(sounds::Refusal);
  if (ReklamPanel) ReklamPanel->SetActive(true);
}

void GameManager::UyariYazdir(std::string i) {
  // A new warning replaces the one on screen and restarts its time; warnings never queue.
  if (uyariAcikMi) StopRoutine(uyarıCoroutine);
  // The handle is kept so that the next warning can stop this one.
  uyarıCoroutine = StartRoutine(UyariRoutin(std::move(i)));
}

// The flag stays true for the whole four seconds. A routine stopped midway never reaches the lines
// that hide the panel and clear the flag, but its replacement sets both again and finishes the
// job.
engine::Routine GameManager::UyariRoutin(std::string text) {
  uyariAcikMi = true;
  SesCal(sounds::Warning);
  if (UyariPanel) UyariPanel->SetActive(true);
  if (UyariText) UyariText->SetText(text);
  co_await engine::WaitForSeconds{kWarningSeconds};
  if (UyariPanel) UyariPanel->SetActive(false);
  uyariAcikMi = false;
}

// A slot outside the list is logged and skipped, so a missing sound does not interrupt the caller.
void GameManager::SesCal(int i) {
  if (!SesKaynagi || i < 0 || i >= static_cast<int>(Sesler.size())) {
    engine::Log::Warning("No sound in slot " + std::to_string(i));
    return;
  }
  SesKaynagi->PlayOneShot(Sesler[static_cast<std::size_t>(i)]);
}

// Loops the clip until KornaButtonUp. It takes over the clip and loop setting of the source SesCal
// also plays through.
void GameManager::KornaButtonDown(int i) {
  if (!SesKaynagi || i < 0 || i >= static_cast<int>(Sesler.size())) {
    engine::Log::Warning("No sound in slot " + std::to_string(i));
    return;
  }
  SesKaynagi->loop = true;
  SesKaynagi->clip = Sesler[static_cast<std::size_t>(i)];
  SesKaynagi->Play();
}

// Undoes all that KornaButtonDown set, leaving the source without a clip.
void GameManager::KornaButtonUp() {
  if (!SesKaynagi) return;
  SesKaynagi->loop = false;
  SesKaynagi->Stop();
  SesKaynagi->clip = engine::AudioClip();
}

void GameManager::SetSesLevel(float sliderValue) {
  // log10 of 0 is minus infinity: silence is the mixer's floor instead.
  if (services().audio) {
    services().audio->mixer().SetFloat("volume", engine::LinearToDecibels(sliderValue));
  }
  // The slider position is stored, not the decibels, so it can be put back on the slider as it is.
  settings().SetFloat(keys::SesDuzeyi, sliderValue);
}

// The level applied comes from the argument, but the highlighted label comes from the button
// number stored by HangiSetButton. That has to be called first, or the previous choice stays
// yellow.
void GameManager::SetQuality(int kalite) {
  if (services().quality) services().quality->SetQualityLevel(kalite);
  settings().SetInt(keys::qualityIndexPref, kalite);
  for (const LabelRef& label : KaliteText) {
    if (label) label->color = kGrey;
  }
  // The stored number can lie outside the label list; then all labels stay grey.
  const int highlighted = settings().GetInt(keys::HamgiKalite);
  if (highlighted >= 0 && highlighted < static_cast<int>(KaliteText.size()) &&
      KaliteText[highlighted]) {
    KaliteText[highlighted]->color = kYellow;
  }
  // Levels 0, 2 and 5 draw to 150, 200 and 250.
  switch (kalite) {
    case 0:
      farClipPlaneValue = 150.0f;
      break;
    case 2:
      farClipPlaneValue = 200.0f;
      break;
    case 5:
      farClipPlaneValue = 250.0f;
      break;
    default:
      break;  // other levels keep the distance they had
  }
  // Done for every level, so cameras also receive a distance kept from before.
  for (const auto& camera : MainCam) {
    if (camera) camera->farClipPlane = farClipPlaneValue;
  }
}

void GameManager::HangiSetButton(int KaliteMode) {
  settings().SetInt(keys::HamgiKalite, KaliteMode);
}

// Pages count from 0 but are shown from 1. The first page hides the back button and the last hides
// the forward one; a page number out of range changes nothing.
void GameManager::TutoimgAc(int i) {
  if (i < 0 || i >= kTutorialPages) return;
  HangiTuto = i;
  if (TutoimgSayText)
    TutoimgSayText->SetText(std::to_string(i + 1) + "/" + std::to_string(kTutorialPages));
  // A page without a picture keeps the previous one.
  if (Tutoimg && i < static_cast<int>(TutoSprites.size())) Tutoimg->sprite = TutoSprites[i];
  if (TutoOncekiBtn) TutoOncekiBtn->SetActive(i != 0);
  if (TutoSonrakiBtn) TutoSonrakiBtn->SetActive(i != kTutorialPages - 1);
}

// Stops at the last page and does not wrap round.
void GameManager::TutoSonraki() {
  if (HangiTuto < kTutorialPages - 1) TutoimgAc(HangiTuto + 1);
}

void GameManager::TutoOnceki() {
  if (HangiTuto > 0) TutoimgAc(HangiTuto - 1);
}

}  // namespace game
