/*
 * Answers three service interfaces with one object by forwarding to the data layer. The
 * constructor registers it and the destructor withdraws it, so it has to live as long as anyone
 * uses those services.
 */
#include "ui/DataServiceBridge.h"

#include "data/AmiscVoices.h"
#include "data/AssetSource.h"
#include "data/Localizing.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Font.h"

namespace ui {

DataServiceBridge::DataServiceBridge() {
    Service<Texts>::Register(this);
    Service<AudioClips>::Register(this);
    Service<Voices>::Register(this);
}

DataServiceBridge::~DataServiceBridge() {
    Service<Texts>::Unregister(this);
    Service<AudioClips>::Unregister(this);
    Service<Voices>::Unregister(this);
}

std::string DataServiceBridge::GetText(const std::string& key) { return Define::Localizing::GetText(key); }

// Falls back to the Korean font both when there is no localization manager and when the manager
// has no font for the language.
std::shared_ptr<engine::Font> DataServiceBridge::GetFont() {
    auto* manager = Define::LocalizingService::Get();
    auto font = manager ? manager->GetFont(Define::Localizing::LanguageFont()) : nullptr;
    return font ? font : engine::Font::Korean();
}

// Asks for one extension at a time, so the order of extensions decides first: given "wav" then
// "ogg", an ogg clip is returned only when no wav of that name is found. Null when none matches.
std::shared_ptr<engine::AudioClip> DataServiceBridge::GetFromCache(const std::string& name,
                                                                   std::span<const std::string_view> extensions) {
    // The sound manager asks with the game's sound extensions, in its order.
    for (std::string_view ext : extensions) {
        if (auto clip = Define::GetAudioClipFromCache(name, {ext})) return clip;
    }
    return nullptr;
}

std::string DataServiceBridge::GetVoice(const std::string& char_id, Define::VoiceType voice_type) {
    return Define::Amisc::GetVoice(char_id, voice_type);
}

}  // namespace ui
