#pragma once
// Serves the popups' and the sound manager's service interfaces from the data layer: texts and
// fonts from the localization manager, clips from the loaded bundles, voice lines from the store.
#include "ui/UiServices.h"

namespace ui {

class DataServiceBridge final : public Texts, public AudioClips, public Voices {
public:
    DataServiceBridge();
    ~DataServiceBridge() override;
    DataServiceBridge(const DataServiceBridge&) = delete;
    DataServiceBridge& operator=(const DataServiceBridge&) = delete;

    std::string GetText(const std::string& key) override;
    std::shared_ptr<engine::Font> GetFont() override;
    std::shared_ptr<engine::AudioClip> GetFromCache(const std::string& name,
                                                    std::span<const std::string_view> extensions) override;
    std::string GetVoice(const std::string& char_id, Define::VoiceType voice_type) override;
};

}  // namespace ui
