#pragma once
// Labelled texts and images: they show what a built-in key gives in the current language, and
// refresh when shown, when their key changes and when the language changes.
#include "boot/Localization.h"
#include "engine/core/Behaviour.h"

#include <string>

// Sits beside an engine::Text (or another text graphic) and writes its string and font.
class LocalizedText : public engine::Behaviour, public Localization::Listener {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string key) : key_(std::move(key)) {}

    const std::string& key() const { return key_; }
    void SetKey(std::string key);
    // Sets the text to LocalizingManager::GetText of the key and the language's font.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void OnLanguageChanged() override { Refresh(); }

private:
    std::string key_;
};

// Sits beside an engine::Image: its sprite is the main-bundle picture named by
// LocalizingManager::GetImage of the key, none when no bundle has it.
class LocalizedImage : public engine::Behaviour, public Localization::Listener {
public:
    LocalizedImage() = default;
    explicit LocalizedImage(std::string key) : key_(std::move(key)) {}

    const std::string& key() const { return key_; }
    void SetKey(std::string key);
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void OnLanguageChanged() override { Refresh(); }

private:
    std::string key_;
};
