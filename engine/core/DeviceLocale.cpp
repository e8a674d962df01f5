/*
 * Finds the device's language id by trying three sources in turn and derives the region from it.
 */
#include "engine/core/DeviceLocale.h"

#include "engine/core/Application.h"
#include "engine/settings/Settings.h"

#include <cstdlib>

namespace engine {
namespace {

std::string WithoutEncoding(std::string id) {
    // Cuts at whichever mark comes first, so "de_DE.UTF-8@euro" and "de_DE@euro" both become
    // "de_DE".
    if (auto cut = id.find_first_of(".@"); cut != std::string::npos) id.resize(cut);
    return id;
}

}  // namespace

std::string DeviceLocale::LanguageId() {
    if (std::string set = Settings::Global().GetString("device.locale"); !set.empty()) return WithoutEncoding(set);
    if (const std::string& app = Application::systemLanguage(); !app.empty()) return WithoutEncoding(app);
    const char* lang = std::getenv("LANG");
    return lang ? WithoutEncoding(lang) : std::string();
}

std::string DeviceLocale::RegionCode() {
    const std::string id = LanguageId();
    const auto cut = id.find('_');
    // "ja_JP" gives "JP", while an id without an underscore, such as "C", gives an empty string.
    return cut == std::string::npos ? std::string() : id.substr(cut + 1);
}

}  // namespace engine
