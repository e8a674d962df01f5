/*
 * Changes text_ in two ways: while focused, Update applies the frame's keys and typed characters
 * at its end, and Set replaces it whole. Typed input and the restricted content types go through
 * Append, which asks Accepts about one character at a time. ActivateInputField opens an edit and
 * keeps a copy of the text for Escape. Deselecting, disabling, Return and Escape all close the
 * edit through EndEdit, so the end-of-edit event has a single source.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/TextBase.h"
#include "engine/ui/Utf8.h"

#include <cctype>

namespace engine {
namespace {

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
// Letters of any script count for names; above ASCII we take anything that is not punctuation-like.
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7 && !(c >= 0x2000 && c <= 0x2BFF) && !(c >= 0x3000 && c <= 0x303F)); }

}  // namespace

// Runs the present text through the new type's filter: "12a" becomes "12" on a switch to
// IntegerNumber, and listeners hear of it.
void InputField::SetContentType(ContentType t) {
    contentType_ = t;
    Set(text_, true);
}

void InputField::SetAsteriskChar(char32_t c) {
    asterisk_ = c;
    UpdateLabel();
}

void InputField::SetTextComponent(TextBase* t) {
    textComponent_ = t;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
}

// Judges c as the next character after text_ as it stands, so accepted characters must be added
// before the following one is tested. In a DecimalNumber field "1.5.2" comes out as "1.52",
// because the second point finds the first.
bool InputField::Accepts(char32_t c) const {
    // Must come before the control character test, which would reject a newline. The line type
    // alone decides here, whatever the content type.
    if (c == '\n') return lineType_ == LineType::MultiLineNewline;
    if (c < 0x20 || c == 0x7F) return false;
    char32_t last = 0;
    if (!text_.empty()) {
        size_t at = utf8::LastCodePointStart(text_);
        last = utf8::Next(text_, at);
    }
    switch (contentType_) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
            return true;
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == '-' && text_.empty());
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == '-' && text_.empty()) || (c == '.' && text_.find('.') == std::string::npos);
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::Name:
            if (c == ' ') return !text_.empty() && last != ' ';
            if (c == '\'') return !text_.empty() && last != '\'' && last != ' ';
            return IsLetter(c);
        case ContentType::EmailAddress: {
            if (IsDigit(c) || IsAsciiLetter(c)) return true;
            if (c == '@') return text_.find('@') == std::string::npos;
            if (c == '.') return !text_.empty() && last != '.';
            static constexpr std::string_view kAllowed = "!#$%&'*+-/=?^_`{|}~";
            // The range test comes first because the cast keeps only the low byte: U+0121 would
            // turn into '!' and pass.
            return c < 0x80 && kAllowed.find(static_cast<char>(c)) != std::string_view::npos;
        }
    }
    return false;
}

// A character that is refused or too wide is skipped and the rest still gets its turn. With a
// limit of 3 and "ab" present, a two-unit emoji is dropped but a "c" after it fits.
bool InputField::Append(std::string_view typed) {
    bool changed = false;
    size_t units = utf8::Utf16Length(text_);
    for (size_t i = 0; i < typed.size();) {
        char32_t c = utf8::Next(typed, i);
        if (c == '\r') c = '\n';
        if (!Accepts(c)) continue;
        if (limit_ > 0 && units + utf8::Utf16Units(c) > static_cast<size_t>(limit_)) continue;
        // Names capitalise the first letter of each word (ASCII letters only).
        if (contentType_ == ContentType::Name && c < 0x80 && IsAsciiLetter(c)) {
            // Looking at the last byte is enough, since a space byte never occurs inside a
            // multi-byte UTF-8 sequence. "mARY ann" becomes "Mary Ann".
            bool wordStart = text_.empty() || text_.back() == ' ';
            c = wordStart ? static_cast<char32_t>(std::toupper(static_cast<int>(c)))
                          : static_cast<char32_t>(std::tolower(static_cast<int>(c)));
        }
        utf8::Append(text_, c);
        units += utf8::Utf16Units(c);
        changed = true;
    }
    return changed;
}

void InputField::Set(std::string text, bool notify) {
    std::string old = std::move(text_);
    // Emptied before refilling, because Append and Accepts judge new characters against what text_
    // already holds.
    text_.clear();
    if (contentType_ == ContentType::Standard || contentType_ == ContentType::Autocorrected ||
        contentType_ == ContentType::Password) {
        std::string_view kept = limit_ > 0 ? utf8::TruncateUtf16(text, static_cast<size_t>(limit_)) : std::string_view(text);
        if (lineType_ == LineType::SingleLine) {
            for (size_t i = 0; i < kept.size();) {
                char32_t c = utf8::Next(kept, i);
                if (c != '\n' && c != '\r') utf8::Append(text_, c);
            }
        } else {
            text_ = kept;
        }
    } else {
        Append(text);
    }
    UpdateLabel();
    if (notify && text_ != old) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (TextBase* t = textComponent_.Get()) {
        if (contentType_ == ContentType::Password) {
            std::string masked;
            size_t n = 0;
            // Counts code points, not bytes, so a two-byte letter shows as one mask character.
            for (size_t i = 0; i < text_.size(); ++n) utf8::Next(text_, i);
            for (size_t k = 0; k < n; ++k) utf8::Append(masked, asterisk_);
            t->SetText(std::move(masked));
        } else {
            t->SetText(text_);
        }
    }
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    // A second call during an edit does nothing, so a click that follows the selection cannot
    // overwrite the text saved for Escape.
    if (focused_ || readOnly_ || !IsActive() || !IsInteractable()) return;
    focused_ = true;
    original_ = text_;
    // What was typed in the frame of the tap belongs to whatever had focus before.
    focusFrame_ = Time::frameCount();
}

void InputField::DeactivateInputField() { EndEdit(false); }

void InputField::EndEdit(bool cancelled) {
    if (!focused_) return;
    // Cleared before any event or selection change: if one of them leads back here, as OnDeselect
    // does, the second call returns at once and onEndEdit is raised once.
    focused_ = false;
    // The old text is put back first, so onEndEdit reports the restored text.
    if (cancelled && text_ != original_) Set(original_, true);
    onEndEdit.Invoke(text_);
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject()) {
        es->SetSelectedGameObject(nullptr);
    }
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    EndEdit(false);
    Selectable::OnDeselect();
}

void InputField::OnDisable() {
    EndEdit(false);
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!focused_ || Time::frameCount() == focusFrame_) return;
    // Checked before typing, so characters that arrive in the same frame as Escape are discarded.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        EndEdit(true);
        return;
    }
    bool changed = false;
    if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
        // Erases from the start of the last code point, which removes all its bytes and leaves
        // valid UTF-8.
        text_.erase(utf8::LastCodePointStart(text_));
        changed = true;
    }
    // Append stands on the left of || so that it runs even after a Backspace. "ab" with Backspace
    // and "c" in one frame gives "ac" and a single change event.
    if (!Input::inputString().empty()) changed = Append(Input::inputString()) || changed;
    bool enter = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter);
    if (enter && lineType_ == LineType::MultiLineNewline) changed = Append("\n") || changed;
    if (changed) {
        UpdateLabel();
        onValueChanged.Invoke(text_);
    }
    // Comes last, so text typed in the same frame as Return is part of the final text.
    if (enter && lineType_ != LineType::MultiLineNewline) EndEdit(false);
}

}  // namespace engine
