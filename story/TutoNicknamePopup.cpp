/*
 * Builds the nickname popup in code and runs its confirmation as one routine. OKClick hands the
 * typed text to Confirm, which checks it locally, asks the player, sends it to the server and
 * stores the accepted name. confirming_ is true from just before the question until the answer is
 * in, and ResetData clears it when the popup is paused. Services are looked up again after a wait,
 * because they may have changed meanwhile.
 */
#include "story/TutoNicknamePopup.h"

#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/Server.h"
#include "ui/B_SoundManager.h"
#include "ui/ButtonAlert.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"

using engine::RectTransform;

namespace {

constexpr float kHeight = 420;
constexpr float kFieldWidth = 420;
constexpr float kFieldHeight = 72;
constexpr float kClearSize = 72;
constexpr int kCodeOk = 100;

engine::Text* FieldText(RectTransform* field, const std::string& name, engine::Color color) {
    RectTransform* rt = RectTransform::Create(name, field);
    // Anchored to the whole field, so the negative width makes the text kMargin narrower than the
    // field, whatever the field's size.
    rt->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-PopupLook::kMargin, 0});
    return PopupLook::StyleText(rt->gameObject()->AddComponent<engine::Text>(), PopupLook::kBodySize, color);
}

}  // namespace

TutoNicknamePopup* TutoNicknamePopup::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, kHeight);
    auto* popup = f.root->AddComponent<TutoNicknamePopup>();
    PopupLook::Title(f, ui::LabelText("닉네임"));

    RectTransform* field = RectTransform::Create("_InputField", f.box);
    // Shifted left by half the button's width to make room for it: the field spans x from -246 to
    // 174 about the centre, and the button below spans 182 to 254, a gap of 8.
    field->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-kClearSize / 2, 10}, {kFieldWidth, kFieldHeight});
    field->gameObject()->AddComponent<engine::Image>()->SetColor(PopupLook::kBorder);
    popup->widgets._InputField = field->gameObject()->AddComponent<engine::InputField>();
    popup->widgets._InputField->SetTextComponent(FieldText(field, "Text", PopupLook::kText));
    engine::Text* hint = FieldText(field, "Placeholder", PopupLook::kMuted);
    hint->SetText(ui::LabelText("닉네임 입력"));
    popup->widgets._InputField->SetPlaceholder(hint);

    RectTransform* clear = RectTransform::Create("_Button_InputCheck", f.box);
    clear->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {kFieldWidth / 2 + 8, 10}, {kClearSize, kClearSize});
    clear->gameObject()->AddComponent<engine::Image>()->SetColor(PopupLook::kBorder);
    popup->widgets._Button_InputCheck = clear->gameObject()->AddComponent<engine::Button>();

    popup->widgets._Button_OK = PopupLook::BottomButton(f, "_Button_OK", "확인", 0, true);
    return popup;
}

std::string TutoNicknamePopup::Question(const std::string& nick) {
    // For the name "abc" the result is "<color=#ffa500ff>abc</color>" followed directly by the
    // localized phrase.
    return engine::Composite(kQuestionFormat, {nick, ui::GetText(kQuestionPhrase)});
}

void TutoNicknamePopup::Init() {
    if (widgets._Button_OK) widgets._Button_OK->onClick.AddListener([this] { OKClick(); });
    if (widgets._Button_InputCheck) widgets._Button_InputCheck->onClick.AddListener([this] { InputFieldClick(); });
}

void TutoNicknamePopup::ResetData() {
    // isNickSet_ is left alone on purpose: closing after a success passes through here too, and
    // the start-up still has to see it.
    from = From::None;
    if (widgets._InputField) widgets._InputField->SetText("");
    // A hidden popup's routine is gone; the next show starts over.
    confirming_ = false;
}

void TutoNicknamePopup::Open() { gameObject()->SetActive(true); }
void TutoNicknamePopup::Dismiss() { gameObject()->SetActive(false); }

// Despite the widget's name nothing is checked here: the button focuses the field and empties it.
void TutoNicknamePopup::InputFieldClick() {
    B_SoundManager::PlayClick();
    if (!widgets._InputField) return;
    widgets._InputField->ActivateInputField();
    widgets._InputField->SetText("");
}

void TutoNicknamePopup::OKClick() {
    B_SoundManager::PlayClick();
    if (confirming_ || !widgets._InputField) return;
    StartRoutine(Confirm(widgets._InputField->text()), "Confirm");
}

// The name is taken by value, so the routine keeps its own copy across the waits while the field
// may be edited or cleared.
engine::Routine TutoNicknamePopup::Confirm(std::string nick) {
    PopupManager* popups = PopupManager::Instance;
    if (!popups) co_return;
    // A name refused here never reaches the server, and confirming_ is still false, so OK works
    // again straight away.
    if (const std::string_view refusal = NicknameRules::Refusal(nick); !refusal.empty()) {
        popups->OpenAlert(std::string(refusal), "");
        co_return;
    }

    confirming_ = true;
    ButtonAlert::Question q = popups->OpenButtonAlert("", Question(nick));
    auto answered = engine::WaitUntil([q] { return q.answered(); });
    co_await answered;
    // Read only after the answer, since the player may take any time over the question. A missing
    // service or user ends the attempt just as a "no" does.
    Server* server = Server::Instance;
    ServerData* store = ServerData::Instance;
    if (q.isAgree() != ButtonAlert::Check::Agree || !server || !store || !store->User) {
        confirming_ = false;
        co_return;
    }
    auto reply = server->Call(net::routes::url_nick_change, {store->User->user_id, nick});
    std::optional<NickChange_Rp> rp = co_await reply;
    confirming_ = false;
    // Without an answer the server's alert or retry prompt has told the player; OK asks again.
    if (!rp) co_return;
    popups = PopupManager::Instance;
    if (rp->ErrorCode == kCodeOk) {
        if (ServerData* named = ServerData::Instance; named && named->User) {
            named->User->user_nick = rp->nick;
            named->User->is_nick = 1;
        }
        // Set before ClosePopup, because hiding the popup can end this routine. It is also set
        // when the store has gone, as the server has already accepted the name.
        isNickSet_ = true;
        if (popups) popups->ClosePopup();
        co_return;
    }
    if (!popups) co_return;
    // The popup stays open after a refusal, and confirming_ is already false, so another name can
    // be tried.
    NicknameRules::ShowRefusal(*rp);
}
