#pragma once
// A one-line (or multi-line) text entry.
#include "engine/ui/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextBase.h"

#include <string>

namespace engine {

// Focus comes with a press on the field (selection); while focused, typed text is appended and
// Backspace removes the last character. Return ends the edit (a new line in a multi-line field
// that takes them), Escape ends it and puts the text back as it was. Leaving the field ends the
// edit too. Lengths are counted in UTF-16 code units, as the game counts characters.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    Event<const std::string&> onValueChanged;
    // Once per edit, with the final text, when the field loses focus.
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the character limit and filtered by the content type.
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

    // 0: no limit.
    int characterLimit() const { return limit_; }
    void SetCharacterLimit(int units) { limit_ = units < 0 ? 0 : units; }
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t);
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType t) { lineType_ = t; }
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { readOnly_ = on; }
    char32_t asteriskChar() const { return asterisk_; }
    void SetAsteriskChar(char32_t c);

    // Shows the text (masked for passwords).
    TextBase* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(TextBase* t);
    // Shown while the text is empty.
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* g);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    // Appends what passes the content type and fits the limit; true when anything was added.
    bool Append(std::string_view typed);
    bool Accepts(char32_t c) const;
    void UpdateLabel();
    void EndEdit(bool cancelled);

    std::string text_;
    std::string original_;
    int limit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    char32_t asterisk_ = '*';
    Handle<TextBase> textComponent_;
    Handle<Graphic> placeholder_;
    bool focused_ = false;
    int focusFrame_ = -1;
};

}  // namespace engine
