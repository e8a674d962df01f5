/*
 * Builds the terms popup and runs its two outcomes: acceptance and the exit question. Build makes
 * one scrolling view per language plus both buttons, and Init binds the clicks. Each Resume goes
 * through InitData, which reads the language and the stored answer again, picks the view and the
 * button layout, and starts the delayed scroll reset. The stored answer is the state that links
 * the methods: OKClick writes it, and Accepted reads it for both InitData and OKClick.
 */
#include "boot/UseTermsPopup.h"

#include "data/PlayerPrefsKey.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/B_SoundManager.h"
#include "ui/ButtonAlert.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"

using Key = Define::PlayerPrefsKey;
using engine::RectTransform;

namespace {

constexpr float kHeight = 900;
constexpr float kTitleBand = 88;
constexpr float kButtonBand = 128;
constexpr float kTermsHeight = 2400;

// An unset language counts as Japanese. Every stored value other than "Japanese" selects the
// Korean view, so "English" shows Korean terms too.
bool IsJapanese() { return engine::Prefs::GetString(Key::Language, "Japanese") == "Japanese"; }

engine::ScrollRect* TermsView(RectTransform* box, const std::string& name, const std::string& terms) {
    RectTransform* view = RectTransform::Create(name, box);
    // The view stretches with the box, less 88 + 128 = 216 units of height, and its centre moves
    // up (128 - 88) / 2 = 20. In a box 900 high that gives a view of 684, with 128 free below for
    // the buttons and 88 above for the title.
    view->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (kButtonBand - kTitleBand) / 2},
                    {-2 * PopupLook::kMargin, -(kTitleBand + kButtonBand)});
    view->gameObject()->AddComponent<engine::Image>()->SetColor(PopupLook::kBorder);
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);

    RectTransform* content = RectTransform::Create("Text", view);
    // Anchored and pivoted at the top edge, so position {0, 0} means the start of the terms;
    // ResetScroll relies on this. The height is fixed and not measured from the text, so the
    // scroll range does not follow the length of the terms.
    content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-PopupLook::kMargin, kTermsHeight});
    auto* text = PopupLook::StyleText(content->gameObject()->AddComponent<engine::Text>(), PopupLook::kSmallSize,
                                      PopupLook::kText);
    text->SetAlignment(engine::TextAnchor::UpperLeft);
    text->SetText(terms);
    scroll->SetContent(content);
    scroll->SetViewport(view);
    return scroll;
}

// Places the button in the middle of the bar. The x offset is set afterwards, by Build for Cancel
// and by InitData for OK.
engine::Button* BarButton(RectTransform* bar, const std::string& name, const std::string& labelKey, bool primary) {
    RectTransform* rt = RectTransform::Create(name, bar);
    rt->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {PopupLook::kButtonWidth, PopupLook::kButtonHeight});
    rt->gameObject()->AddComponent<engine::Image>()->SetColor(primary ? PopupLook::kAccent : PopupLook::kBorder);
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    RectTransform* label = RectTransform::Create("Text", rt);
    label->StretchToParent();
    PopupLook::StyleText(label->gameObject()->AddComponent<engine::Text>(), PopupLook::kBodySize, PopupLook::kText)
        ->SetText(ui::LabelText(labelKey));
    return button;
}

}  // namespace

UseTermsPopup* UseTermsPopup::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, kHeight);
    auto* popup = f.root->AddComponent<UseTermsPopup>();
    PopupLook::Title(f, ui::LabelText("이용약관"));
    popup->widgets._ScrollRect_JP = TermsView(f.box, "_ScrollRect_JP", "利用規約");
    popup->widgets._ScrollRect_KR = TermsView(f.box, "_ScrollRect_KR", "이용약관");

    RectTransform* bar = RectTransform::Create("Buttons", f.box);
    bar->SetLayout({0, 0}, {1, 0}, {0.5f, 0}, {0, PopupLook::kMargin}, {0, PopupLook::kButtonHeight});
    popup->widgets._Button_Cancel = BarButton(bar, "_Button_Cancel", "취소", false);
    RectTransform::Of(popup->widgets._Button_Cancel->gameObject())->SetAnchoredPosition({-kOkBesideCancel.x, 0});
    popup->widgets._Button_OK = BarButton(bar, "_Button_OK", "확인", true);
    return popup;
}

// Only the exact value "Agree" counts; a missing or different value means the terms are still
// open.
bool UseTermsPopup::Accepted() { return engine::Prefs::GetString(Key::InitailTerms, "") == kAgree; }

void UseTermsPopup::Init() {
    if (widgets._Button_Cancel) widgets._Button_Cancel->onClick.AddListener([this] { CancelClick(); });
    if (widgets._Button_OK) widgets._Button_OK->onClick.AddListener([this] { OKClick(); });
}

engine::ScrollRect* UseTermsPopup::ShownScroll() const { return IsJapanese() ? widgets._ScrollRect_JP : widgets._ScrollRect_KR; }

void UseTermsPopup::InitData() {
    const bool japanese = IsJapanese();
    if (widgets._ScrollRect_JP) widgets._ScrollRect_JP->gameObject()->SetActive(japanese);
    if (widgets._ScrollRect_KR) widgets._ScrollRect_KR->gameObject()->SetActive(!japanese);

    // Once accepted, Cancel disappears and OK moves to the centre. Before that the two stand at x
    // = -125 and x = 125.
    const bool accepted = Accepted();
    if (widgets._Button_Cancel) widgets._Button_Cancel->gameObject()->SetActive(!accepted);
    if (widgets._Button_OK) RectTransform::Of(widgets._Button_OK->gameObject())->SetAnchoredPosition(accepted ? kOkAlone : kOkBesideCancel);
    StartRoutine(ResetScroll(), "ResetScroll");
}

engine::Routine UseTermsPopup::ResetScroll() {
    co_await engine::WaitForSeconds(kScrollResetDelay);
    // Looked up after the wait, so the reset applies to the view of the language set at that
    // moment.
    engine::ScrollRect* scroll = ShownScroll();
    if (!scroll) co_return;
    // The pop of the show can leave the view drifting; the terms start still at their top.
    scroll->StopMovement();
    if (auto* text = scroll->gameObject()->GetComponentInChildren<engine::Text>(true)) {
        RectTransform::Of(text->gameObject())->SetAnchoredPosition({0, 0});
    }
}

void UseTermsPopup::Open() { gameObject()->SetActive(true); }
void UseTermsPopup::Dismiss() { gameObject()->SetActive(false); }

void UseTermsPopup::OKClick() {
    B_SoundManager::PlayClick();
    // Reading accepted terms again writes nothing. A first acceptance is saved before the popup
    // closes.
    if (!Accepted()) {
        engine::Prefs::SetString(Key::InitailTerms, kAgree);
        engine::Prefs::Save();
    }
    if (PopupManager::Instance) PopupManager::Instance->ClosePopup();
}

void UseTermsPopup::CancelClick() {
    B_SoundManager::PlayClick();
    // Pressing Cancel again drops the routine still waiting for the earlier question, so at most
    // one GameOut of this popup can act on an answer.
    if (IsRunning(m_GameOutRoutine)) StopRoutine(m_GameOutRoutine);
    m_GameOutRoutine = StartRoutine(GameOut(), "GameOut");
}

engine::Routine UseTermsPopup::GameOut() {
    PopupManager* popups = PopupManager::Instance;
    if (!popups) co_return;
    ButtonAlert::Question q = popups->OpenButtonAlert(kExitPhrase, "");
    // The predicate holds its own copy of the question. An answer other than Agree ends the
    // routine with the terms still unaccepted, and Cancel can ask again.
    auto answered = engine::WaitUntil([q] { return q.answered(); });
    co_await answered;
    if (q.isAgree() == ButtonAlert::Check::Agree) engine::Application::Quit();
}
