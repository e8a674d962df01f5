#pragma once
// What the popups and the menus need from the layers above them (the tutorial, the start-up's
// web texture cache), reached through engine::Service; texts, fonts, clips and voices come from
// the data layer below (Define::Localizing, Define::GetAudioClipFromCache, Define::Amisc::GetVoice).
#include "engine/core/Routine.h"
#include "engine/core/Service.h"
#include "ui/Define.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Font;
class Texture2D;
}  // namespace engine

namespace ui {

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
    // Leads the player from the battle result screen (its Back button) to the home screen, where
    // the pending guide runs.
    virtual void SetGoToUI() = 0;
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

// The text of a phrase key in the current language (Define::Localizing); empty for a key the sheet
// lacks, and logged once while no localization manager exists.
std::string GetText(const std::string& key);
// The current language's font; the Korean face while no localization manager exists.
std::shared_ptr<engine::Font> GetFont();
// A label's text: the key's text, or the key itself when the sheet has none, so a button never
// goes blank.
std::string LabelText(const std::string& key);

using engine::ScopedService;
using engine::Service;

}  // namespace ui
