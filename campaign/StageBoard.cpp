#include "campaign/StageBoard.h"

#include "commanders/CharLook.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "data/StageRules.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using charshow::SetText;
namespace rules = Define::StageRules;
constexpr engine::Vec2 kTop{0.5f, 1};
// A stage not open yet: darker than the open ones.
constexpr engine::Color kShut = engine::Color::FromHex(0x24303D);

template <class B>
B* BuildBoard(engine::Transform* parent, float y) {
    engine::RectTransform* root = screenui::Panel("StageBoard", parent, kTop, {0, y}, {680, 300}, PopupLook::kPanel);
    auto* board = root->gameObject()->AddComponent<B>();
    StageBoard::Widgets& w = board->widgets;
    w._Image_MapIcon = screenui::Picture("_Image_MapIcon", root, {0, 1}, {20, -20}, {80, 80});
    w._TextCountryName = screenui::Label("_TextCountryName", root, {0, 1}, {116, -20}, {360, 44}, PopupLook::kTitleSize);
    w._TextCountryName->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Text_Stage = screenui::Label("_Text_Stage", root, {0, 1}, {116, -66}, {360, 32}, PopupLook::kSmallSize);
    w._Text_Stage->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Text_Stage->SetColor(PopupLook::kMuted);
    w._Text_StageNum = screenui::Label("_Text_StageNum", root, {1, 1}, {-20, -20}, {160, 80}, PopupLook::kTitleSize);
    w._Text_StageNum->SetColor(PopupLook::kAccent);
    for (int i = 0; i < StageBoard::kMaxStages; ++i) {
        const float x = -264.f + 132.f * static_cast<float>(i % StageBoard::kButtonsPerRow);
        const float row = -120.f - 84.f * static_cast<float>(i / StageBoard::kButtonsPerRow);
        engine::Button* b = screenui::Button("_Button_Stage" + std::to_string(i + 1), root, kTop, {x, row}, {120, 72}, " ", false);
        b->gameObject()->SetActive(false);
        w._StageButtons.push_back(b);
    }
    return board;
}

}  // namespace

StageBoard* StageBoard::Create(engine::Transform* parent, float y) { return BuildBoard<StageBoard>(parent, y); }
EventBoard* EventBoard::Create(engine::Transform* parent, float y) { return BuildBoard<EventBoard>(parent, y); }

void StageBoard::Awake() {
    for (size_t i = 0; i < widgets._StageButtons.size(); ++i) {
        const int index = static_cast<int>(i);
        widgets._StageButtons[i]->onClick.AddListener([this, index] {
            B_SoundManager::PlayClick();
            OnClickStage(index);
        });
    }
}

void StageBoard::OnEnable() {
    if (!m_CountryID.empty() && m_StageInfo) SetInfo(m_CountryID, m_StageInfo);
}

void StageBoard::Set_CountryID(const std::string& countryID) {
    m_CountryID = countryID;
    SetInfo(countryID);
}

void StageBoard::Set_StageInfo(const engine::Ref<Stage_Info>& stageInfo) {
    m_StageInfo = stageInfo;
    SetInfo(m_CountryID, stageInfo);
}

std::vector<engine::Ref<UserStage_Info>> StageBoard::GetUserStageList(const std::string& mapID, const std::string& diff) {
    return rules::ClearedStages(Define::TableRows::Store(), mapID, diff);
}

std::string StageBoard::CheckDiff() const {
    using Key = Define::PlayerPrefsKey;
    const std::string preferred = engine::Prefs::GetString(Key::SelectDiff, Key::SelectDiffDefault);
    if (!m_StageInfo) return preferred;
    const bool normalDone = GetUserStageList(m_StageInfo->map_id.str(), "df0001").size() == kMaxStages;
    return normalDone && preferred == "df0002" ? "df0002" : "df0001";
}

std::vector<engine::Ref<Stage_Info>> StageBoard::Stages() const {
    return rules::MapStages(Define::TableRows::Store(), m_CountryID, ListDifficulty());
}

std::string StageBoard::StageNumber(int index) const {
    return engine::Composite("{0}-{1}", {rules::MapNumber(m_CountryID), index + 1});
}

std::string EventBoard::StageNumber(int index) const { return engine::Composite("1-{0}", {index + 1}); }

std::string EventBoard::FlagOf(const std::string& map_id) const {
    // The three maps of an event group fly the flag of the group's first map.
    const int n = rules::MapNumber(map_id);
    if (n >= 104 && n <= 112) return engine::Composite("mp{0:D4}", {104 + (n - 104) / 3 * 3});
    return map_id;
}

void StageBoard::SetInfo(const std::string& countryID) {
    (void)countryID;  // stored by the setter; the list is always that of m_CountryID
    SetInfo(0);
    SetItemOn(0);
}

void StageBoard::SetInfo(const std::string& countryID, const engine::Ref<Stage_Info>& stageInfo) {
    (void)countryID;
    if (!stageInfo) return;
    // A stage opened directly also chooses the difficulty the boards show next time.
    engine::Prefs::SetString(Define::PlayerPrefsKey::SelectDiff, stageInfo->diff.view());
    const std::vector<engine::Ref<Stage_Info>> stages = Stages();
    int index = -1;
    for (size_t i = 0; i < stages.size(); ++i) {
        if (stages[i]->id == stageInfo->id) {
            index = static_cast<int>(i);
            break;
        }
    }
    SetInfo(index);
    SetItemOn(index);
}

void StageBoard::SetInfo(int index) {
    const std::vector<engine::Ref<Stage_Info>> stages = Stages();
    if (index < 0 || index >= static_cast<int>(stages.size())) return;
    m_StageInfo = stages[static_cast<size_t>(index)];
    SetStageInfo(m_StageInfo.get(), index);
}

void StageBoard::OnClickStage(int index) {
    SetInfo(index);
    if (RaisesChange() && m_StageInfo && _OnChangeStage.hasListeners()) _OnChangeStage.Invoke(m_StageInfo);
}

void StageBoard::SetItemOn(int selected) {
    const std::vector<engine::Ref<Stage_Info>> stages = Stages();
    const size_t cleared = GetUserStageList(m_CountryID, ListDifficulty()).size();
    for (size_t i = 0; i < widgets._StageButtons.size(); ++i) {
        engine::Button* b = widgets._StageButtons[i];
        const bool listed = i < stages.size();
        b->gameObject()->SetActive(listed);
        if (!listed) continue;
        const bool open = i <= cleared;
        b->SetInteractable(open);
        SetText(screenui::LabelOf(b), StageNumber(static_cast<int>(i)));
    }
    Highlight(selected);
    if (selected >= 0) OnClickStage(selected);
}

void StageBoard::Highlight(int index) {
    for (size_t i = 0; i < widgets._StageButtons.size(); ++i) {
        engine::Button* b = widgets._StageButtons[i];
        const bool chosen = static_cast<int>(i) == index;
        b->GetComponent<engine::Image>()->SetColor(chosen ? PopupLook::kAccent : b->interactable() ? PopupLook::kBorder : kShut);
        if (engine::Text* label = screenui::LabelOf(b)) label->SetColor(b->interactable() ? PopupLook::kText : PopupLook::kMuted);
    }
}

void StageBoard::SetStageInfo(const Stage_Info* stage, int index) {
    if (!stage) return;
    Define::Amisc::SetLocalizedText(widgets._TextCountryName, Define::Localized::MAP, stage->map_id.view(), false);
    SetText(widgets._Text_Stage, engine::Composite("STAGE {0}", {rules::MapNumber(stage->map_id.view())}));
    if (widgets._Image_MapIcon) widgets._Image_MapIcon->SetTexture(Define::Amisc::GetCountryFlagTexture(FlagOf(stage->map_id.str())));
    SetText(widgets._Text_StageNum, StageNumber(index));
    Highlight(index);
}
