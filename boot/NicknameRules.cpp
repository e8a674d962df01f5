/*
 * Checks a nickname on the device, length before characters, and chooses the alert for a refusal
 * by the server.
 */
#include "boot/NicknameRules.h"

#include "data/EnvelopesActions.h"
#include "data/TextExam.h"
#include "engine/format/Format.h"
#include "ui/PopupManager.h"

std::string_view NicknameRules::Refusal(std::string_view nick) {
    // Counts UTF-16 units, not bytes: a name of two Korean syllables takes 6 bytes in UTF-8 but
    // counts as 2, so it passes.
    const size_t length = engine::Utf16Length(nick);
    if (length < kMinLength || length > kMaxLength) return kLengthPhrase;
    if (Define::TextExam::CheckExceptionText(nick)) return kCharactersPhrase;
    return {};
}

void NicknameRules::ShowRefusal(const NickChange_Rp& rp) {
    PopupManager* popups = PopupManager::Instance;
    if (!popups) return;
    if (rp.ErrorCode == kCodeTaken) {
        popups->OpenAlert(kTakenPhrase, "");
    } else if (rp.ErrorCode == kCodeForbidden) {
        popups->OpenAlert(kForbiddenPhrase, "");
    } else {
        popups->OpenAlert("", rp.msg);
    }
}
