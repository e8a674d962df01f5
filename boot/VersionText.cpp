/*
 * Writes the version into the bound Text, or one found on its own object; without either it does
 * nothing.
 */
#include "boot/VersionText.h"

#include "engine/core/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Text.h"

void VersionText::SetInfo() {
    if (!_Text) _Text = gameObject()->GetComponent<engine::Text>();
    if (!_Text) return;
    std::string text = "ver ";
    text += engine::Settings::Global().GetString(kVersionSetting, kDefaultVersion);
    _Text->SetText(std::move(text));
}
