/*
 * Shows a map's stages and the details of the chosen one. Set_CountryID starts from the first
 * stage and Set_StageInfo from a given one; both reach SetInfo(int), which picks the stage out of
 * Stages() and redraws the details, and then SetItemOn, which fills the stage map. A marker chosen
 * there comes back through OnClickStage into SetInfo(int) again. The index is a position in
 * Stages(), which is queried anew on each call, so the stage map's markers must follow the same
 * order.
 */
#include "campaign/EventBoard.h"

#include "campaign/EventStageMap.h"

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

#include <algorithm>

namespace {

using charshow::SetText;
namespace rules = Define::StageRules;
// The header's icon spans y -10 to -86, so the map starts just below it at -96 and ends at -256.
constexpr float kMapTop = -96;
constexpr float kMapHeight = 160;

}  // namespace

EventBoard* EventBoard::Create(engine::Transform* parent, float y) {
    engine::RectTransform* root = screenui::Panel("EventBoard", parent, {0.5f, 1}, {0, y}, kSize, PopupLook::kPanel);
    auto* board = root->gameObject()->AddComponent<EventBoard>();
    Widgets& w = board->widgets;
    w._Image_MapIcon = screenui::Picture("_Image_MapIcon", root, {0, 1}, {16, -10}, {76, 76});
    w._TextCountryName = screenui::Label("_TextCountryName", root, {0, 1}, {104, -10}, {400, 44}, PopupLook::kTitleSize);
    w._TextCountryName->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Text_StageNum = screenui::Label("_Text_StageNum", root, {0, 1}, {104, -52}, {120, 36}, PopupLook::kBodySize);
    w._Text_StageNum->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Text_StageNum->SetColor(PopupLook::kAccent);
    w._EventStageMap = EventStageMap::Create(root, {0, kMapTop}, {kSize.x - 16, kMapHeight});
    // This gives -96 - 160 - 16 = -272 for the row below the map. The drop strip starts at x 220
    // and is 680 - 236 = 444 wide, which ends it at 664 and leaves a margin of 16 on the right.
    const float details = kMapTop - kMapHeight - 16;
    w._ImageWeather = campaign::MakeWeatherIcons(root, 40, details - 10);
    campaign::DropStrip drops = campaign::MakeDropStrip(root, 220, details, kSize.x - 236);
    w._StageReward = drops.cells;
    return board;
}

void EventBoard::Awake() {
    if (widgets._EventStageMap) widgets._EventStageMap->OnSelectItem.AddListener([this](int index) { OnClickStage(index); });
}

void EventBoard::OnEnable() {
    // The stage screen may have written the two fields without the setters, so nothing was drawn
    // for them. Enabling the board draws them now and also fetches the cleared stages again. With
    // either field unset it waits for a setter.
    if (!m_CountryID.empty() && m_StageInfo) SetInfo(m_StageInfo);
}

void EventBoard::Set_CountryID(const std::string& countryID) {
    m_CountryID = countryID;
    SetInfo();
}

// A null stage is stored, but the display stays as it was because SetInfo returns early.
void EventBoard::Set_StageInfo(const engine::Ref<Stage_Info>& stageInfo) {
    m_StageInfo = stageInfo;
    SetInfo(stageInfo);
}

std::vector<engine::Ref<UserStage_Info>> EventBoard::GetUserStageList(const std::string& map_id) {
    return rules::ClearedStages(Define::TableRows::Store(), map_id, "");
}

std::vector<engine::Ref<Stage_Info>> EventBoard::Stages() const {
    return rules::MapStages(Define::TableRows::Store(), m_CountryID, "");
}

std::string EventBoard::FlagOf(const std::string& map_id) {
    const int n = rules::MapNumber(map_id);
    // Maps 104 to 112 form groups of three, and the integer division drops a map to the first of
    // its group: 108 gives 104 + 4 / 3 * 3 = 107, so "mp0107", while 106 gives "mp0104". Numbers
    // outside the range keep their own id.
    if (n >= 104 && n <= 112) return engine::Composite("mp{0:D4}", {104 + (n - 104) / 3 * 3});
    return map_id;
}

void EventBoard::SetInfo() {
    // The details are drawn first, then the stage map is filled with no stage given, which makes
    // it select its first marker.
    SetInfo(0);
    SetItemOn(GetUserStageList(m_CountryID), nullptr);
}

void EventBoard::SetInfo(const engine::Ref<Stage_Info>& stageInfo) {
    if (!stageInfo) return;
    // The campaign board's difficulty follows the stage visited last, event stages included.
    engine::Prefs::SetString(Define::PlayerPrefsKey::SelectDiff, stageInfo->diff.view());
    // The stage object is turned into its position in this map's list, so the stage finally stored
    // in `m_StageInfo` is the list's own entry.
    SetInfo(rules::PlaceIn(Stages(), *stageInfo));
    SetItemOn(GetUserStageList(m_CountryID), stageInfo);
}

void EventBoard::SetInfo(int index) {
    const std::vector<engine::Ref<Stage_Info>> stages = Stages();
    if (index < 0 || index >= static_cast<int>(stages.size())) return;
    m_StageInfo = stages[static_cast<size_t>(index)];
    SetStageInfo(m_StageInfo.get(), index);
}

void EventBoard::OnClickStage(int index) { SetInfo(index); }

void EventBoard::SetStageInfo(const Stage_Info* stage, int index) {
    if (!stage) return;
    campaign::SetWeatherInfo(widgets._ImageWeather, campaign::WeatherOf(*stage));
    SetReward(*stage);
    Define::Amisc::SetLocalizedText(widgets._TextCountryName, Define::Localized::MAP, stage->map_id.view(), false);
    if (widgets._Image_MapIcon) widgets._Image_MapIcon->SetTexture(Define::Amisc::GetCountryFlagTexture(FlagOf(stage->map_id.str())));
    // The index counts from 0 and the label from 1, so the first stage reads "1-1".
    SetText(widgets._Text_StageNum, engine::Composite("1-{0}", {index + 1}));
}

void EventBoard::SetReward(const Stage_Info& stage) {
    std::vector<std::string> ids = campaign::DropIds(stage);
    // Medals after everything else, the rest keeping their order.
    std::stable_partition(ids.begin(), ids.end(), [](const std::string& id) { return !id.starts_with("md"); });
    // The loop runs over the cells, not the ids, so each cell is rewritten and those beyond the
    // last id get "0" instead of the previous stage's drop. When there are more ids than cells,
    // the ones at the end are left out, which means medals go first.
    for (size_t i = 0; i < widgets._StageReward.size(); ++i) campaign::SetImage(widgets._StageReward[i], i < ids.size() ? ids[i] : "0");
}

void EventBoard::SetItemOn(const std::vector<engine::Ref<UserStage_Info>>& cleared, const engine::Ref<Stage_Info>& stage) {
    if (!widgets._EventStageMap) return;
    // The marker count is set before the fill, so that the cleared rows and the selection meet the
    // markers of this map and not those of the one shown before.
    widgets._EventStageMap->SetStageCount(static_cast<int>(Stages().size()));
    widgets._EventStageMap->SetItemOn(cleared, stage);
}
