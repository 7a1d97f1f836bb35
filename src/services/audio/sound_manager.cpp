/*
 * Builds a player for each listed sound effect under the engine's overlay and keeps the players in
 * per-runtime state. Playing or stopping a sound looks up its player and does nothing when the
 * handle is empty. The on/off switch is a copy of the stored setting, refreshed by a signal, so
 * playing never has to read the settings.
 */
#include "services/audio/sound_manager.h"

#include <array>
#include <map>
#include <utility>

#include "platform/core/runtime.h"
#include "platform/engine/audio_player.h"
#include "platform/engine/engine.h"
#include "services/storage/settings_access_layer.h"

namespace tarnwick {
namespace {

// PlayerPass and Mornel share a path but get separate players, so stopping one leaves the other
// running. Players are found by key, so the order of rows is free.
constexpr auto kResources = std::to_array<std::pair<Sounds, const char*>>({
    {Sounds::ButtonTap, "Sounds/ButtonTap"},
    {Sounds::CardFlip, "Sounds/CardFlip"},
    {Sounds::CardSlide, "Sounds/CardSlide"},
    {Sounds::DealingCards, "Sounds/DealingCards"},
    {Sounds::Lost, "Sounds/Lost"},
    {Sounds::PieceMove, "Sounds/PieceMove"},
    {Sounds::Won, "Sounds/Won"},
    {Sounds::PlayerPass, "Sounds/SndPlayerPass"},
    {Sounds::Gin, "Sounds/SndGin"},
    {Sounds::Knock, "Sounds/SndKnock"},
    {Sounds::LevelUp, "Sounds/magic_flourish_05"},
    {Sounds::Mornel, "Sounds/SndPlayerPass"},
    {Sounds::SlotAlert, "Sounds/DominoAlert"},
    {Sounds::SlotPresent, "Sounds/SlotPresent"},
    {Sounds::SlotSpin, "Sounds/SlotSpinningTriggerOnSpinTap"},
    {Sounds::CoinShower, "Sounds/CoinShower"},
});

struct SoundEffects {
  SoundEffects() {
    Node& sfxObject = GetEngine().Overlay().AddChild("SoundEffects");
    for (const auto& [sound, path] : kResources) {
      players[sound] = sfxObject.AddComponent<AudioPlayer>(path);
    }
    SettingsAccessLayer::PlaySoundsUpdated().connect(&SoundManager::UpdatePlaySounds);
  }

  bool playSounds = SettingsAccessLayer::GetPlaySounds();
  // Empty once the engine has shut down, which is when a screen may still stop its sound.
  std::map<Sounds, Handle<AudioPlayer>> players;
};

SoundEffects& Effects() { return RuntimeState<SoundEffects>(); }

}  // namespace

void SoundManager::Initialize() { Effects(); }

void SoundManager::PlaySound(Sounds sound) {
  const AudioPlayer* player = Effects().players[sound].Get();
  if (player && Effects().playSounds) player->Play();
}

void SoundManager::StopSound(Sounds sound) {
  // Does not look at the switch, so a sound that started before sounds were turned off can still
  // be stopped.
  if (const AudioPlayer* player = Effects().players[sound].Get()) player->Stop();
}

void SoundManager::UpdatePlaySounds() {
  Effects().playSounds = SettingsAccessLayer::GetPlaySounds();
}

}  // namespace tarnwick
