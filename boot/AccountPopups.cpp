/*
 * Builds the account popups in code and runs their buttons. Each Build makes a frame, adds the
 * popup component and stores pointers to the widgets it creates; Init then connects those widgets
 * to the click handlers, so it has to come after Build. Handlers open and close popups through
 * PopupManager instead of switching objects themselves, which keeps its stack in step with the
 * screen. The nickname and administrator popups also send server requests, whose answers come back
 * through a Handle and are dropped if the popup no longer exists. ServerData is the shared state:
 * an accepted nickname is written there and the game-info popup reads it from there.
 */
#include "boot/AccountPopups.h"

#include "boot/NicknameRules.h"
#include "data/EnvelopesActions.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/Server.h"
#include "ui/B_SoundManager.h"
#include "ui/Define_Panel.h"
#include "ui/MainPanel.h"
#include "ui/PanelManager.h"
#include "boot/PopupRows.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"

using engine::RectTransform;

namespace {

using boot::rows::AddText;
using boot::rows::Phrase;
using boot::rows::Place;

// The ErrorCode that both answers handled here must carry to count as a success; any other value
// is a failure.
constexpr int kCodeOk = 100;
constexpr float kRowWidth = 480;
constexpr float kRowHeight = 72;
constexpr float kClearSize = 72;

// A field with its hint, and the button over its right end that focuses and clears it.
engine::InputField* Field(const std::string& name, engine::Transform* parent, float top, const std::string& hintKey,
                          bool secret, engine::Button** clear) {
    // Place takes the horizontal centre. The field is 408 wide around -36, so it spans -240 to
    // 168; the button below is 72 wide around 212, spanning 176 to 248, which leaves a gap of 8
    // between them.
    RectTransform* rt = Place(name, parent, -kClearSize / 2, top, kRowWidth - kClearSize, kRowHeight);
    rt->gameObject()->AddComponent<engine::Image>()->SetColor(PopupLook::kBorder);
    auto* field = rt->gameObject()->AddComponent<engine::InputField>();
    RectTransform* text = RectTransform::Create("Text", rt);
    text->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-PopupLook::kMargin, 0});
    field->SetTextComponent(AddText(text, "", PopupLook::kBodySize, PopupLook::kText));
    // Gets the same rectangle as the typed text, so the hint stands exactly where the input will
    // appear.
    RectTransform* hint = RectTransform::Create("Placeholder", rt);
    hint->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-PopupLook::kMargin, 0});
    field->SetPlaceholder(AddText(hint, Phrase(hintKey), PopupLook::kBodySize, PopupLook::kMuted));
    if (secret) field->SetContentType(engine::InputField::ContentType::Password);

    // The button is handed back through clear, which must not be null. No listener is attached
    // here: the caller, or the popup's Init, has to connect it to FocusAndClear.
    RectTransform* button = Place(name + "Check", parent, kRowWidth / 2 - kClearSize / 2 + 8, top, kClearSize, kRowHeight);
    button->gameObject()->AddComponent<engine::Image>()->SetColor(PopupLook::kBorder);
    *clear = button->gameObject()->AddComponent<engine::Button>();
    return field;
}

void FocusAndClear(engine::InputField* field) {
    if (!field) return;
    field->ActivateInputField();
    field->SetText("");
}

// The manager does the closing, so the popup underneath can come back. Calling Dismiss directly
// would hide the object and leave the stack unaware of it.
void Close() {
    if (PopupManager* popups = PopupManager::Instance) popups->ClosePopup();
}

// A legal page: a titled text over the main page, left by the content button.
engine::GameObject* LegalPage(const std::string& name, engine::Transform* box, const std::string& titleKey) {
    RectTransform* page = RectTransform::Create(name, box);
    page->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    page->gameObject()->AddComponent<engine::Image>()->SetColor(PopupLook::kPanel);
    RectTransform* title = Place("Title", page, 0, PopupLook::kMargin, kRowWidth, kRowHeight);
    AddText(title, Phrase(titleKey), PopupLook::kTitleSize, PopupLook::kText);
    // Starts hidden, since the main page is the one shown first; SetCategory turns it on later.
    page->gameObject()->SetActive(false);
    return page->gameObject();
}

}  // namespace

// ---- GameInfoPopup ----

GameInfoPopup* GameInfoPopup::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, 720);
    auto* popup = f.root->AddComponent<GameInfoPopup>();
    RectTransform* page = RectTransform::Create("_Obj_Popup", f.box);
    page->StretchToParent();
    popup->widgets._Obj_Popup = page->gameObject();
    AddText(Place("Title", page, 0, PopupLook::kMargin / 2, kRowWidth, 64), Phrase("게임 정보"), PopupLook::kTitleSize,
            PopupLook::kText);
    popup->widgets._Text_Nickname = AddText(Place("_Text_Nickname", page, -70, 104, kRowWidth - 140, kRowHeight), "",
                                    PopupLook::kBodySize, PopupLook::kText);
    // Rows start 96 apart from 104 down to 488, which leaves 24 under a row of kRowHeight. The two
    // code buttons share one row: 228 wide around -126 and 126, they span -240 to -12 and 12 to
    // 240.
    popup->widgets._Button_Change = boot::rows::Button("_Button_Change", page, "변경", kRowWidth / 2 - 60, 104, 120);
    popup->widgets._Button_GetCode = boot::rows::Button("_Button_GetCode", page, "코드 발급", -126, 200, 228);
    popup->widgets._Button_SetCode = boot::rows::Button("_Button_SetCode", page, "코드 입력", 126, 200, 228);
    popup->widgets._Button_UseTerms = boot::rows::Button("_Button_UseTerms", page, "이용약관", 0, 296, kRowWidth);
    popup->widgets._Button_CommercialLaw = boot::rows::Button("_Button_CommercialLaw", page, "특정상거래법", 0, 392, kRowWidth);
    popup->widgets._Button_PaymentLaw = boot::rows::Button("_Button_PaymentLaw", page, "자금결제법", 0, 488, kRowWidth);
    // The legal pages and _Button_ContentOK hang from the box, not from the main page. SetCategory
    // hides the main page while a legal page is open, and anything under it would vanish too.
    popup->widgets._Obj_UseTerms = LegalPage("_Obj_UseTerms", f.box, "이용약관");
    popup->widgets._Obj_CommercialLaw = LegalPage("_Obj_CommercialLaw", f.box, "특정상거래법");
    popup->widgets._Obj_PaymentLaw = LegalPage("_Obj_PaymentLaw", f.box, "자금결제법");
    popup->widgets._Button_ContentOK = boot::rows::BottomButton(f, "_Button_ContentOK", "확인", 0, true);
    popup->widgets._Button_ContentOK->gameObject()->SetActive(false);
    popup->widgets._Button_OK = boot::rows::BottomButton(f, "_Button_OK", "확인", 0, true);
    // Both OK buttons are built for the same spot. Moving this one under the main page makes it
    // hide and show with that page, so it gives way to _Button_ContentOK without a switch of its
    // own.
    popup->widgets._Button_OK->transform()->SetParent(page, true);
    return popup;
}

void GameInfoPopup::Init() {
    // Pairs each button with its member function. The table is gone when Init returns, so the
    // listener copies the handler. Nothing here removes earlier listeners, so a second Init would
    // add another set and run each handler twice per click.
    const std::pair<engine::Button*, void (GameInfoPopup::*)()> bindings[] = {
        {widgets._Button_OK, &GameInfoPopup::OKClick},
        {widgets._Button_Change, &GameInfoPopup::ChangeClick},
        {widgets._Button_GetCode, &GameInfoPopup::GetCodeClick},
        {widgets._Button_SetCode, &GameInfoPopup::SetCodeClick},
        {widgets._Button_UseTerms, &GameInfoPopup::UseTermsClick},
        {widgets._Button_CommercialLaw, &GameInfoPopup::CommercialLawClick},
        {widgets._Button_PaymentLaw, &GameInfoPopup::PaymentLawClick},
        {widgets._Button_ContentOK, &GameInfoPopup::ContentOKClick},
    };
    for (const auto& [button, handler] : bindings) {
        if (button) button->onClick.AddListener([this, handler] { (this->*handler)(); });
    }
}

// Called from Resume, so the name is read afresh from the store and a change made in the nickname
// popup shows on return. Without a store or a user the text is emptied.
void GameInfoPopup::InitData() {
    const ServerData* store = ServerData::Instance;
    if (widgets._Text_Nickname) widgets._Text_Nickname->SetText(store && store->User ? store->User->user_nick : std::string());
}

// Sets all five parts on each call, so the result does not depend on what was showing before.
// Callers pass either the main page alone, or one legal page together with the content button.
void GameInfoPopup::SetCategory(bool popup, bool useterms, bool commerciallaw, bool paymentlaw, bool button) {
    if (widgets._Obj_Popup) widgets._Obj_Popup->SetActive(popup);
    if (widgets._Obj_UseTerms) widgets._Obj_UseTerms->SetActive(useterms);
    if (widgets._Obj_CommercialLaw) widgets._Obj_CommercialLaw->SetActive(commerciallaw);
    if (widgets._Obj_PaymentLaw) widgets._Obj_PaymentLaw->SetActive(paymentlaw);
    if (widgets._Button_ContentOK) widgets._Button_ContentOK->gameObject()->SetActive(button);
}

void GameInfoPopup::UseTermsClick() {
    B_SoundManager::PlayClick();
    SetCategory(false, true, false, false, true);
}

void GameInfoPopup::CommercialLawClick() {
    B_SoundManager::PlayClick();
    SetCategory(false, false, true, false, true);
}

void GameInfoPopup::PaymentLawClick() {
    B_SoundManager::PlayClick();
    SetCategory(false, false, false, true, true);
}

// Goes back from a legal page to the main page inside the same popup; nothing is closed on the
// stack.
void GameInfoPopup::ContentOKClick() {
    B_SoundManager::PlayClick();
    SetCategory(true, false, false, false, false);
}

void GameInfoPopup::OKClick() {
    B_SoundManager::PlayClick();
    // Through the stack, so whatever it was opened over shows again.
    Close();
}

void GameInfoPopup::ChangeClick() {
    B_SoundManager::PlayClick();
    PopupManager* popups = PopupManager::Instance;
    if (!popups) return;
    const ServerData* store = ServerData::Instance;
    // An is_nick of 1 means the change has been used up, so an alert opens in place of the form.
    // With no user loaded the form still opens, but NicknamePopup::OKClick then sends nothing.
    if (store && store->User && store->User->is_nick == 1) {
        popups->OpenAlert(kChangedOncePhrase, "");
        return;
    }
    popups->OpenNickname(From::GameInfo);
}

void GameInfoPopup::SetCodeClick() {
    B_SoundManager::PlayClick();
    if (PopupManager* popups = PopupManager::Instance) popups->OpenSetCode(From::GameInfo);
}

void GameInfoPopup::GetCodeClick() {
    B_SoundManager::PlayClick();
    if (PopupManager* popups = PopupManager::Instance) popups->OpenGetCode(From::GameInfo);
}

// Open and Dismiss only switch the object. Filling in data belongs to Resume and clearing it to
// Pause, here and in the popups below.
void GameInfoPopup::Open() { gameObject()->SetActive(true); }
void GameInfoPopup::Dismiss() { gameObject()->SetActive(false); }

// ---- NicknamePopup ----

NicknamePopup* NicknamePopup::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, 400);
    auto* popup = f.root->AddComponent<NicknamePopup>();
    PopupLook::Title(f, Phrase("닉네임 변경"));
    popup->widgets._InputField = Field("_InputField", f.box, 140, "닉네임 입력", false, &popup->widgets._Button_InputCheck);
    boot::rows::CancelAndOk(f, &popup->widgets._Button_Cancel, &popup->widgets._Button_OK);
    return popup;
}

void NicknamePopup::Init() {
    if (widgets._Button_OK) widgets._Button_OK->onClick.AddListener([this] { OKClick(); });
    if (widgets._Button_Cancel) widgets._Button_Cancel->onClick.AddListener([this] { CancelClick(); });
    if (widgets._Button_InputCheck) widgets._Button_InputCheck->onClick.AddListener([this] { InputFieldClick(); });
}

// Leaves sending_ alone: a request may still be under way when the popup is hidden, and
// OnNickChange is what ends that state.
void NicknamePopup::ResetData() {
    from = From::None;
    if (widgets._InputField) widgets._InputField->SetText("");
}

void NicknamePopup::InputFieldClick() { FocusAndClear(widgets._InputField); }

void NicknamePopup::CancelClick() { Close(); }

void NicknamePopup::OKClick() {
    PopupManager* popups = PopupManager::Instance;
    if (!widgets._InputField || !popups || sending_) return;
    const std::string nick = widgets._InputField->text();
    // An empty refusal means the name passed the check on the device. Otherwise the refusal text
    // is shown and no request is made.
    if (const std::string_view refusal = NicknameRules::Refusal(nick); !refusal.empty()) {
        popups->OpenAlert(std::string(refusal), "");
        return;
    }
    Server* server = Server::Instance;
    ServerData* store = ServerData::Instance;
    if (!server || !store || !store->User) return;
    // Set only after the last early return, so a rejected attempt does not leave OK blocked. It is
    // also set before the request, so an answer delivered inside the call would still be the one
    // to clear it.
    sending_ = true;
    // The answer may come after the popup has been destroyed. The callback holds a Handle instead
    // of this and does nothing when Get gives null.
    engine::Handle<NicknamePopup> self(this);
    server->RequestChangeNickname(store->User->user_id, nick, [self](const NickChange_Rp& rp) {
        if (NicknamePopup* popup = self.Get()) popup->OnNickChange(rp);
    });
}

void NicknamePopup::OnNickChange(const NickChange_Rp& rp) {
    // Cleared before the result is looked at, so the player can try another name after a refusal.
    sending_ = false;
    if (rp.ErrorCode != kCodeOk) {
        NicknameRules::ShowRefusal(rp);
        return;
    }
    if (ServerData* store = ServerData::Instance; store && store->User) {
        // Takes the name from the answer, not from the field. Setting is_nick here makes
        // ChangeClick refuse a second change at once, without fetching the user again.
        store->User->user_nick = rp.nick;
        store->User->is_nick = 1;
    }
    // The top is refreshed only if the main panel is the current one. This has to follow the store
    // update, and Close comes last so that a game-info popup resuming underneath also reads the
    // new name.
    if (PanelManager* panels = PanelManager::Instance; panels && panels->Cur_Panel == static_cast<int>(Define::Panel::Main)) {
        if (auto* home = dynamic_cast<MainPanel*>(panels->GetPanel(panels->Cur_Panel))) home->RefreshTop(true);
    }
    Close();
}

void NicknamePopup::Open() { gameObject()->SetActive(true); }
void NicknamePopup::Dismiss() { gameObject()->SetActive(false); }

// ---- the code forms ----

namespace {

// Shared builder for the two code forms. Popup must be a CodePopup type, as its widgets are filled
// here; it is a template parameter so the component added is the concrete class. The second field
// is a password in both forms, while firstSecret decides for the first.
template <class Popup>
Popup* MakeCodeForm(engine::Transform* parent, const char* name, const char* title, const char* first, bool firstSecret,
                    const char* second) {
    PopupLook::Frame f = PopupLook::MakeFrame(name, parent, 480);
    auto* popup = f.root->AddComponent<Popup>();
    PopupLook::Title(f, Phrase(title));
    popup->widgets._InputFirst = Field("_InputFirst", f.box, 120, first, firstSecret, &popup->widgets._Button_InputFirst);
    popup->widgets._InputSecond = Field("_InputSecond", f.box, 216, second, true, &popup->widgets._Button_InputSecond);
    boot::rows::CancelAndOk(f, &popup->widgets._Button_Cancel, &popup->widgets._Button_OK);
    return popup;
}

}  // namespace

GetCodePopup* GetCodePopup::Build(engine::Transform* parent) {
    return MakeCodeForm<GetCodePopup>(parent, kTemplate, "코드 발급", "비밀번호", true, "비밀번호 확인");
}

SetCodePopup* SetCodePopup::Build(engine::Transform* parent) {
    // The code itself stays readable while it is typed, so firstSecret is false; the form above
    // hides both of its fields.
    return MakeCodeForm<SetCodePopup>(parent, kTemplate, "코드 입력", "코드", false, "비밀번호");
}

// Serves both code forms, since the widgets and handlers live in the base class. The clear buttons
// look up their field at the time of the click.
void CodePopup::Init() {
    if (widgets._Button_OK) widgets._Button_OK->onClick.AddListener([this] { OKClick(); });
    if (widgets._Button_Cancel) widgets._Button_Cancel->onClick.AddListener([this] { CancelClick(); });
    if (widgets._Button_InputFirst) widgets._Button_InputFirst->onClick.AddListener([this] { FocusAndClear(widgets._InputFirst); });
    if (widgets._Button_InputSecond) widgets._Button_InputSecond->onClick.AddListener([this] { FocusAndClear(widgets._InputSecond); });
}

void CodePopup::ResetData() {
    if (widgets._InputFirst) widgets._InputFirst->SetText("");
    if (widgets._InputSecond) widgets._InputSecond->SetText("");
    from = From::None;
}

void CodePopup::OKClick() {
    B_SoundManager::PlayClick();
    Close();
}

void CodePopup::CancelClick() {
    B_SoundManager::PlayClick();
    Close();
}

void CodePopup::Open() { gameObject()->SetActive(true); }
void CodePopup::Dismiss() { gameObject()->SetActive(false); }

// ---- AdminPopup ----

AdminPopup* AdminPopup::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, 360);
    auto* popup = f.root->AddComponent<AdminPopup>();
    PopupLook::Title(f, Phrase("관리자"));
    engine::Button* clear = nullptr;
    popup->widgets._Input_Pass = Field("_Input_Pass", f.box, 120, "비밀번호", true, &clear);
    // This clear button is not kept in Widgets, so Init could not reach it and it is connected
    // here. Field must already have run, because that is what fills in the pointer.
    clear->onClick.AddListener([popup] { FocusAndClear(popup->widgets._Input_Pass); });
    popup->widgets._Button_OK = boot::rows::BottomButton(f, "_Button_OK", "확인", 0, true);
    return popup;
}

void AdminPopup::Init() {
    if (widgets._Button_OK) widgets._Button_OK->onClick.AddListener([this] { OKClick(); });
}

// Sends the typed password and closes without waiting for the answer. If the field is missing, the
// request still goes out with an empty password; if there is no server, the popup just closes.
void AdminPopup::OKClick() {
    B_SoundManager::PlayClick();
    std::string pass;
    if (widgets._Input_Pass) {
        pass = widgets._Input_Pass->text();
        // The field keeps nothing once the password is on its way.
        widgets._Input_Pass->SetTextWithoutNotify("");
    }
    if (Server* server = Server::Instance) {
        engine::Handle<AdminPopup> self(this);
        server->RequestAppVersion(pass, [self](const AppVersion_Rp& rp) {
            if (AdminPopup* popup = self.Get()) popup->OnAnswer(rp);
        });
    }
    // Overwrites the local copy. This must stay after the request, which would otherwise be handed
    // zero bytes in place of the password.
    std::fill(pass.begin(), pass.end(), '\0');
    Close();
}

// Success needs both values: ErrorCode 100 with is_login 1 runs OnSuccess, while 100 with is_login
// 0 opens the refusal alert. Any other ErrorCode ends here without a message from this popup.
// OKClick has usually closed the popup by now, so OnSuccess must not count on it being visible.
void AdminPopup::OnAnswer(const AppVersion_Rp& rp) {
    if (rp.ErrorCode != kCodeOk) return;
    if (rp.is_login != 1) {
        if (PopupManager* popups = PopupManager::Instance) popups->OpenOneButtonAlert(kRefusedPhrase, "");
        return;
    }
    if (OnSuccess) OnSuccess();
}

void AdminPopup::Open() { gameObject()->SetActive(true); }
void AdminPopup::Dismiss() { gameObject()->SetActive(false); }
