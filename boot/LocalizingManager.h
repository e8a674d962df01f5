#pragma once
#include "data/Localizing.h"
// The built-in texts of the interface (alerts, buttons, loading messages, error texts) by their
// Korean phrase keys, and the font of the current language.
#include "boot/LocalNomal.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Font;
}

class LocalizingManager : public engine::Behaviour, public Define::ILocalizing {
public:
    static inline LocalizingManager* Instance = nullptr;

    // Without a sheet, Awake reads the application's sheet file (BuiltInData).
    explicit LocalizingManager(std::shared_ptr<const LocalNomal> sheet = {});

    // Values of the scene. The fonts default to Noto Sans CJK KR and JP.
    std::shared_ptr<const LocalNomal> _About_Nomal;
    std::shared_ptr<engine::Font> _Font_NanumSquareEB;  // every language but Japanese
    std::shared_ptr<engine::Font> _Font_TTG;            // Japanese

    // The text of the key in the current language: the Japanese column for "Japanese", the
    // Korean column for any other language; empty when sheet 0 has no such key.
    std::string GetText(std::string_view key) const override;
    // The data layer's view: the run's language and either of the two fonts.
    std::string language() const override;
    std::shared_ptr<engine::Font> GetFont(Define::TextExam::Font which) const override;
    // The same on sheet 1: the name of a picture in the main bundles.
    std::string GetImage(std::string_view key) const;
    const std::shared_ptr<engine::Font>& GetFont() const;

    void Awake() override;
    void OnDestroy() override;

private:
    std::string Lookup(std::size_t sheet, std::string_view key) const;
};
