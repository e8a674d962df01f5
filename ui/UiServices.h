#pragma once
// What the popups and the sound manager need from the subsystems beside them. Each provider
// registers itself while it exists (engine::Service) and the callers take a safe path when there
// is none.
#include "engine/core/Routine.h"
#include "engine/core/Service.h"
#include "ui/Define.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class AudioClip;
class Font;
class Texture2D;
}  // namespace engine

namespace ui {

// The application's own text sheet and the font of the current language (the localization
// manager).
class Texts {
public:
    virtual ~Texts() = default;
    // The text of the key in the current language; empty for a key the sheet lacks.
    virtual std::string GetText(const std::string& key) = 0;
    virtual std::shared_ptr<engine::Font> GetFont() = 0;
};

// Clips of the loaded asset bundles by bare name: the first bundle, in the order they were opened,
// holding "name.ext" for the first extension it has, in the given order. Null when none does.
class AudioClips {
public:
    virtual ~AudioClips() = default;
    virtual std::shared_ptr<engine::AudioClip> GetFromCache(const std::string& name,
                                                            std::span<const std::string_view> extensions) = 0;
};

// The clip name of one of a commander's voice lines for a moment (a random line of its row).
class Voices {
public:
    virtual ~Voices() = default;
    virtual std::string GetVoice(const std::string& char_id, Define::VoiceType voice_type) = 0;
};

// The tutorial manager, present while the tutorial scene is loaded.
class TutorialGuides {
public:
    virtual ~TutorialGuides() = default;
    // A scripted go-to step runs; a one-time guide runs.
    virtual bool IsGoToIng() const = 0;
    virtual bool IsTriggerIng() const = 0;
    // One-time guide `index` (0..5) is completed.
    virtual bool CheckSaveTrigger(int index) const = 0;
    // Starts guide `index` unless one runs, the tutorial is not over or the guide is completed.
    virtual void SetTrigger(int index, const std::string& id) = 0;
};

// Pictures fetched by address, once per run (the web texture cache of the start-up).
class WebTextures {
public:
    static constexpr std::string_view kServiceName = "the web texture cache";
    virtual ~WebTextures() = default;
    using Callback = std::function<void(std::shared_ptr<engine::Texture2D>)>;
    // For the caller to start on an object of its own; calls back once, with null on failure.
    virtual engine::Routine GetTexture(std::string url, Callback callback) = 0;
};

// The text of a phrase key; empty (and logged) while no text sheet is registered.
std::string GetText(const std::string& key);
// The current language's font; the Korean face while no text sheet is registered.
std::shared_ptr<engine::Font> GetFont();
// A label's text: the key's text, or the key itself when the sheet has none, so a button never
// goes blank.
std::string LabelText(const std::string& key);

using engine::ScopedService;
using engine::Service;

}  // namespace ui
