#include "boot/LanguagePopup.h"

#include "data/AmiscReboot.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/B_SoundManager.h"
#include "ui/ButtonAlert.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"

#include <array>
#include <string>

using engine::RectTransform;

namespace {

constexpr float kHeight = 520;
constexpr float kRowWidth = 480;
constexpr float kRowHeight = 96;
constexpr float kFirstRowTop = 112;
constexpr float kCheckSize = 48;

// Each language is named in its own script.
constexpr std::array<const char*, 2> kShownLanguages{"日本語", "한국어"};

}  // namespace

LanguagePopup* LanguagePopup::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, kHeight);
    auto* popup = f.root->AddComponent<LanguagePopup>();
    PopupLook::Title(f, ui::LabelText("언어 설정"));
    for (size_t i = 0; i < kShownLanguages.size(); ++i) {
        RectTransform* row = RectTransform::Create("_Button_Language" + std::to_string(i), f.box);
        const float top = kFirstRowTop + static_cast<float>(i) * (kRowHeight + PopupLook::kMargin);
        row->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top}, {kRowWidth, kRowHeight});
        row->gameObject()->AddComponent<engine::Image>()->SetColor(PopupLook::kBorder);
        popup->widgets._Button_Language.push_back(row->gameObject()->AddComponent<engine::Button>());

        RectTransform* label = RectTransform::Create("Text", row);
        label->StretchToParent();
        PopupLook::StyleText(label->gameObject()->AddComponent<engine::Text>(), PopupLook::kBodySize,
                             PopupLook::kText)
            ->SetText(kShownLanguages[i]);

        RectTransform* check = RectTransform::Create("_Image_Check", row);
        check->SetLayout({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-PopupLook::kMargin, 0}, {kCheckSize, kCheckSize});
        auto* mark = check->gameObject()->AddComponent<engine::Image>();
        mark->SetRaycastTarget(false);
        popup->widgets._Image_Check.push_back(mark);
    }
    popup->widgets._ButtonBack = PopupLook::BottomButton(f, "_ButtonBack", "닫기", 0, true);
    return popup;
}

void LanguagePopup::Init() {
    if (widgets._ButtonBack) widgets._ButtonBack->onClick.AddListener([this] { BackClick(); });
    for (size_t i = 0; i < widgets._Button_Language.size(); ++i) {
        const int index = static_cast<int>(i);
        if (widgets._Button_Language[i]) widgets._Button_Language[i]->onClick.AddListener([this, index] { LanguageClick(index); });
    }
}

void LanguagePopup::Resume() { Mark(LanguageChoice::MarkedIndex()); }

void LanguagePopup::Mark(int index) {
    if (const auto language = LanguageChoice::FromIndex(index)) cur_Laguage = *language;
    for (size_t i = 0; i < widgets._Image_Check.size(); ++i) {
        if (!widgets._Image_Check[i]) continue;
        widgets._Image_Check[i]->SetColor(static_cast<int>(i) == index ? LanguageChoice::kMarkedColor : none_Color);
    }
}

void LanguagePopup::Open() { gameObject()->SetActive(true); }
void LanguagePopup::Dismiss() { gameObject()->SetActive(false); }

void LanguagePopup::BackClick() {
    B_SoundManager::PlayClick();
    if (PopupManager::Instance) PopupManager::Instance->ClosePopup();
}

void LanguagePopup::LanguageClick(int index) {
    B_SoundManager::PlayClick();
    StartRoutine(ChangeRoutine(index), "ChangeLanguage");
}

engine::Routine LanguagePopup::ChangeRoutine(int index) {
    PopupManager* popups = PopupManager::Instance;
    if (!popups) co_return;
    ButtonAlert::Question q = popups->OpenButtonAlert(kConfirmPhrase, "");
    auto answered = engine::WaitUntil([q] { return q.answered(); });
    co_await answered;
    if (q.isAgree() != ButtonAlert::Check::Agree) {
        if (PopupManager::Instance) PopupManager::Instance->ClosePopup();
        co_return;
    }
    if (!LanguageChoice::Store(index)) co_return;
    Mark(index);
    Define::Amisc::Reboot();
}
