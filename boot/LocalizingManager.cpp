/*
 * Resolves interface phrases and picture names in the run's language and holds the two fonts.
 * Awake publishes the object through Instance and the data layer's service, then makes sure a
 * sheet is there. GetText and GetImage both go through Lookup, which finds the row by sheet and
 * key and takes its Japanese or Korean column.
 */
#include "boot/LocalizingManager.h"

#include "boot/BuiltInData.h"
#include "boot/Localization.h"
#include "engine/core/Log.h"
#include "engine/ui/Font.h"

LocalizingManager::LocalizingManager(std::shared_ptr<const LocalNomal> sheet) : _About_Nomal(std::move(sheet)) {}

void LocalizingManager::Awake() {
    Instance = this;
    Define::LocalizingService::Register(this);
    if (!_Font_NanumSquareEB) _Font_NanumSquareEB = engine::Font::Korean();
    if (!_Font_TTG) _Font_TTG = engine::Font::Japanese();
    // A sheet given to the constructor or set by the scene wins, so the data folder is read only
    // when there is none.
    if (_About_Nomal) return;
    if (auto folder = BuiltInData::Folder()) {
        auto sheet = LocalNomal::Load(*folder / BuiltInData::kTextSheet);
        if (sheet) {
            _About_Nomal = std::make_shared<const LocalNomal>(std::move(sheet).value());
            return;
        }
        engine::Log::Error("built-in texts: {}", sheet.error());
    } else {
        engine::Log::Error("built-in texts: no data folder holds {} (setting {})", BuiltInData::kTextSheet,
                           BuiltInData::kFolderSetting);
    }
    // Reached after either error above: an empty sheet makes later lookups return empty strings
    // instead of stopping the start.
    _About_Nomal = std::make_shared<const LocalNomal>();
}

void LocalizingManager::OnDestroy() {
    // A newer manager may already have taken Instance, and it must keep it.
    if (Instance == this) Instance = nullptr;
    Define::LocalizingService::Unregister(this);
}

std::string LocalizingManager::language() const { return Localization::CurrentLanguage(); }

std::shared_ptr<engine::Font> LocalizingManager::GetFont(Define::TextExam::Font which) const {
    return which == Define::TextExam::Font::NanumSquareEB ? _Font_NanumSquareEB : _Font_TTG;
}

std::string LocalizingManager::Lookup(std::size_t sheet, std::string_view key) const {
    const LocalNomal::Param* row = _About_Nomal ? _About_Nomal->Find(sheet, key) : nullptr;
    if (!row) return {};
    return Localization::IsJapanese() ? row->Japanese : row->Korean;
}

std::string LocalizingManager::GetText(std::string_view key) const { return Lookup(LocalNomal::kTextSheet, key); }

std::string LocalizingManager::GetImage(std::string_view key) const { return Lookup(LocalNomal::kImageSheet, key); }

const std::shared_ptr<engine::Font>& LocalizingManager::GetFont() const {
    return Localization::IsJapanese() ? _Font_TTG : _Font_NanumSquareEB;
}
