/*
 * Types into an input field through simulated input and checks the stored text, the text on screen
 * and the events sent. The fixture builds a field with a label and a placeholder and records each
 * value change and each end of an edit. Some tests use the driver's EnterText for a whole edit,
 * others inject text and keys and step the frames themselves to look at the states between.
 */
#include "UiTestScene.h"

#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using engine::testing::UiDriver;

namespace {

class InputFields : public ::testing::Test {
protected:
    // The listeners added in SetUp write here. Members are destroyed in reverse order, so these
    // vectors outlive the harness declared below them.
    std::vector<std::string> ended, changed;
    engine::testing::Harness h;
    uitest::Scene scene = uitest::MakeScene();
    UiDriver ui{h};
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;

    void SetUp() override {
        Image* bg = uitest::ImageBox("field", scene.root, {0, 0}, {400, 80});
        field = bg->gameObject()->AddComponent<InputField>();
        label = uitest::Box("text", bg->transform(), {0, 0}, {380, 60})->gameObject()->AddComponent<Text>();
        hint = uitest::Box("hint", bg->transform(), {0, 0}, {380, 60})->gameObject()->AddComponent<Text>();
        hint->SetText("닉네임");
        field->SetTextComponent(label);
        field->SetPlaceholder(hint);
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
        field->onValueChanged.AddListener([this](const std::string& s) { changed.push_back(s); });
    }
};

TEST_F(InputFields, CharacterLimitCountsUtf16UnitsWithCjkText) {
    struct Case {
        int limit;
        const char* typed;
        const char* kept;
    };
    // Limits count UTF-16 units: a Hangul syllable or a kanji here takes one, the emoji two. In
    // "ab😀c" with limit 3, one unit is left after "ab", so the emoji is skipped and "c" takes it.
    // A limit of 0 means no limit.
    const Case cases[] = {
        {4, "가나다라마", "가나다라"},
        {4, "戦闘開始です", "戦闘開始"},
        {4, "가나다😀", "가나다"},      // the emoji needs two units, one is left
        {5, "가나다😀", "가나다😀"},
        {3, "ab😀c", "abc"},           // what does not fit is skipped, later text may still fit
        {0, "가나다라마바사", "가나다라마바사"},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty field, otherwise text kept from the case before would use
        // up the limit.
        field->SetTextWithoutNotify("");
        field->SetCharacterLimit(c.limit);
        ended.clear();
        ui.EnterText(field, c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed << " limit " << c.limit;
        ASSERT_EQ(ended.size(), 1u) << c.typed;
        EXPECT_EQ(ended[0], c.kept);
        // With limit 0 the comparison would demand an empty text, so that case is left out.
        if (c.limit > 0) {
            EXPECT_LE(utf8::Utf16Length(field->text()), static_cast<size_t>(c.limit));
        }
    }
}

TEST_F(InputFields, TextSetFromCodeIsCutAtTheLimitWithoutSplittingACharacter) {
    field->SetCharacterLimit(3);
    field->SetText("가나😀");  // 4 units: the emoji does not fit whole
    EXPECT_EQ(field->text(), "가나");
    EXPECT_EQ(changed, (std::vector<std::string>{"가나"}));
    EXPECT_EQ(label->text(), "가나");
}

TEST_F(InputFields, TypingNeedsFocusAndBackspaceRemovesWholeCharacters) {
    Input::InjectText("무시");
    h.Step();
    EXPECT_EQ(field->text(), "");  // not focused
    // The placeholder shows as long as the field is empty.
    EXPECT_TRUE(hint->enabled());

    ui.Tap(field);
    EXPECT_TRUE(field->isFocused());
    Input::InjectText("한글");
    h.Step();
    EXPECT_EQ(field->text(), "한글");
    EXPECT_FALSE(hint->enabled());
    // The key is pressed and released in separate frames, and only one character may go.
    Input::InjectKey(KeyCode::Backspace, true);
    h.Step();
    Input::InjectKey(KeyCode::Backspace, false);
    h.Step();
    EXPECT_EQ(field->text(), "한");
    // Text injected together arrives as one change, not one for each character.
    EXPECT_EQ(changed, (std::vector<std::string>{"한글", "한"}));

    // Tapping elsewhere ends the edit.
    EXPECT_TRUE(ended.empty());
    // The field spans y 600 to 680 around the centre, so this point is well outside it.
    ui.TapAt({360, 100});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"한"}));
}

TEST_F(InputFields, EscapeCancelsTheEditAndRestoresTheText) {
    field->SetText("원래");
    ui.Tap(field);
    Input::InjectText("추가");
    h.Step();
    EXPECT_EQ(field->text(), "원래추가");
    ui.PressBack();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "원래");
    // The end event carries the restored text, not the one that was typed.
    EXPECT_EQ(ended, (std::vector<std::string>{"원래"}));
}

TEST_F(InputFields, ContentTypesFilterWhatIsTyped) {
    struct Case {
        InputField::ContentType type;
        const char* typed;
        const char* kept;
    };
    // Rejected characters are dropped and typing goes on: a minus is kept only in front, a second
    // decimal point, a second @ and a doubled dot disappear. Names also get capitals and single
    // spaces, while Hangul passes unchanged.
    const Case cases[] = {
        {InputField::ContentType::IntegerNumber, "-12a-3", "-123"},
        {InputField::ContentType::DecimalNumber, "1.2.3", "1.23"},
        {InputField::ContentType::Pin, "12-34", "1234"},
        {InputField::ContentType::Alphanumeric, "ab 1_가", "ab1"},
        {InputField::ContentType::Name, "kim  minsu", "Kim Minsu"},
        {InputField::ContentType::Name, "김 민수", "김 민수"},
        {InputField::ContentType::EmailAddress, "a@b@c..d", "a@bc.d"},
    };
    for (const Case& c : cases) {
        field->SetContentType(c.type);
        field->SetTextWithoutNotify("");
        ui.EnterText(field, c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
    }
}

TEST_F(InputFields, PasswordsAreMaskedOnScreen) {
    field->SetContentType(InputField::ContentType::Password);
    ui.EnterText(field, "비밀ab");
    EXPECT_EQ(field->text(), "비밀ab");
    // One asterisk for each character: the text has four characters but eight UTF-8 bytes.
    EXPECT_EQ(label->text(), "****");
}

TEST_F(InputFields, ANonInteractableFieldTakesNoFocus) {
    field->SetInteractable(false);
    ui.EnterText(field, "abc");
    EXPECT_EQ(field->text(), "");
    // An edit that never began must not report an end either.
    EXPECT_TRUE(ended.empty());
}

}  // namespace
