/*
 * Fills a country's progress panel from the player's data in ServerData. Create builds the widgets
 * and Awake wires the battle button; passing a country to CountryInfo stores it and runs SetInfo,
 * which writes the picture, percentage, gauge, stars and name. The static helpers hand the
 * counting to the stage rules and give an empty list or 0 while there is no store. The state word
 * is independent of all this and changes only through SetWord.
 */
#include "campaign/CountryInfoBoard.h"

#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "data/StageRules.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>

namespace {

namespace rules = Define::StageRules;

// The phrase of each building state, from none (-1) to harvested (7).
constexpr std::array<const char*, 9> kWords = {"관리구역 선택", "별 부족 문구",  "건설가능 문구", "건설중 문구", "건설완료 문구",
                                               "파견가능 문구", "생산가능 문구", "생산중 문구",   "생산완료 문구"};

constexpr engine::Color kGold{1, 0.8f, 0.2f, 1};
constexpr engine::Color kRed{1, 0.35f, 0.3f, 1};

// Builds a coloured star with a number to its right and returns only the number, since the star
// never changes afterwards. Both hang from the board's top left corner: the star box ends at 580
// and the number starts at 584.
engine::Text* StarLine(engine::RectTransform* board, const char* name, float y, engine::Color star) {
    engine::Text* mark = screenui::Label("Star", board, {0, 1}, {540, y}, {40, 36}, PopupLook::kBodySize);
    mark->SetText("★");
    mark->SetColor(star);
    engine::Text* count = screenui::Label(name, board, {0, 1}, {584, y}, {60, 36}, PopupLook::kBodySize);
    count->SetAlignment(engine::TextAnchor::MiddleLeft);
    return count;
}

}  // namespace

CountryInfoBoard* CountryInfoBoard::Create(engine::Transform* parent, engine::Vec2 pos) {
    engine::RectTransform* board = screenui::Panel("CountryInfoBoard", parent, {0.5f, 0.5f}, pos, {kWidth, kHeight}, PopupLook::kPanel);
    auto* b = board->gameObject()->AddComponent<CountryInfoBoard>();
    Widgets& w = b->widgets;
    w._ImageCountry = screenui::Picture("_ImageCountry", board, {0, 0.5f}, {12, 0}, {240, 150});
    w._TextName = screenui::Label("_TextName", board, {0, 1}, {270, -20}, {250, 40}, PopupLook::kTitleSize);
    w._TextName->SetAlignment(engine::TextAnchor::MiddleLeft);
    engine::RectTransform* gauge = screenui::Panel("Gage", board, {0, 1}, {270, -78}, {250, 18}, engine::Color{0, 0, 0, 0.5f});
    w._ImageGage = screenui::Panel("_ImageGage", gauge, {0.5f, 0.5f}, {0, 0}, {250, 18}, PopupLook::kAccent)
                       ->GetComponent<engine::Image>();
    // The gauge has the full size of its track, 250 by 18, and shows progress by its fill amount,
    // so SetInfo never has to resize it.
    w._ImageGage->SetType(engine::Image::Type::Filled);
    w._ImageGage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    w._ImageGage->SetFillAmount(0);
    w._TextPercent = screenui::Label("_TextPercent", board, {0, 1}, {270, -104}, {250, 32}, PopupLook::kBodySize);
    w._TextPercent->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._TextNormalStar = StarLine(board, "_TextNormalStar", -20, kGold);
    w._TextHardStar = StarLine(board, "_TextHardStar", -62, kRed);
    // Two lines beside the battle button: the longer sentences on a site do not fit one.
    w._LocalWord = screenui::Label("_LocalWord", board, {0, 1}, {270, -140}, {200, 64}, PopupLook::kSmallSize);
    w._LocalWord->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._ButtonTryBattleReady = screenui::Button("_ButtonTryBattleReady", board, {1, 0}, {-16, 16}, {150, 64}, "전투", true);
    return b;
}

void CountryInfoBoard::Awake() {
    // The handler reads `m_CountryInfo` at the time of the tap, so this one listener serves
    // whichever country the board shows later.
    if (widgets._ButtonTryBattleReady) widgets._ButtonTryBattleReady->onClick.AddListener([this] { OnTryBattleReadyClick(); });
}

// A null country is stored too, but SetInfo then returns at once: the old texts stay on the board
// and the battle button does nothing.
void CountryInfoBoard::CountryInfo(const engine::Ref<Country_Info>& info) {
    m_CountryInfo = info;
    SetInfo();
}

void CountryInfoBoard::SetInfo() {
    if (!m_CountryInfo) return;
    const std::string id = m_CountryInfo->id.str();
    if (widgets._ImageCountry) widgets._ImageCountry->SetTexture(Define::Amisc::GetCountryMapSmallTexture(id));
    // Only cleared stages of difficulty df0001 count, and the arithmetic takes ten of them as the
    // whole country. Seven cleared stages give 70% in the text and a fill of 0.7. The count is
    // held as a double so that both products come from the same value.
    const auto cleared = static_cast<double>(GetUserNormalStageList(id).size());
    if (widgets._TextPercent) widgets._TextPercent->SetText(engine::Composite("{0}%", {cleared * 10}));
    if (widgets._ImageGage) widgets._ImageGage->SetFillAmount(static_cast<float>(cleared * 0.1));
    // The two star lines differ only in the difficulty id: df0001 feeds the normal count and
    // df0002 the hard one.
    if (widgets._TextNormalStar) widgets._TextNormalStar->SetText(engine::Composite("{0}", {GetStarCount(id, "df0001")}));
    if (widgets._TextHardStar) widgets._TextHardStar->SetText(engine::Composite("{0}", {GetStarCount(id, "df0002")}));
    Define::Amisc::SetLocalizedText(widgets._TextName, Define::Localized::MAP, id, false);
}

void CountryInfoBoard::SetWord(int state) {
    // States start at -1, so adding one gives the index into kWords: -1 reads entry 0 and 7 reads
    // entry 8, the last. A state of -2 or 8 falls outside the table and leaves both the phrase and
    // the label untouched.
    const int slot = state + 1;
    if (slot < 0 || slot >= static_cast<int>(kWords.size())) return;
    // The phrase key is kept even when the label is missing; the label itself gets the text that
    // ui::GetText finds for that key.
    _LocalPhrase = kWords[static_cast<size_t>(slot)];
    if (widgets._LocalWord) Define::Amisc::SetLocalizedText(widgets._LocalWord, ui::GetText(_LocalPhrase));
}

void CountryInfoBoard::OnTryBattleReadyClick() {
    // Without a country there is no id to open, so a tap before the first CountryInfo call has no
    // effect.
    if (!m_CountryInfo) return;
    if (PanelManager* panels = PanelManager::Instance) panels->OpenStage(m_CountryInfo->id.str(), nullptr);
}

std::vector<engine::Ref<UserStage_Info>> CountryInfoBoard::GetUserNormalStageList(const std::string& mapID) {
    const ServerData* store = ServerData::Instance;
    return store ? rules::ClearedStages(*store, mapID, "df0001") : std::vector<engine::Ref<UserStage_Info>>{};
}

std::vector<engine::Ref<UserStage_Info>> CountryInfoBoard::GetUserStageList(const std::string& mapID) {
    const ServerData* store = ServerData::Instance;
    return store ? rules::ClearedStages(*store, mapID, "") : std::vector<engine::Ref<UserStage_Info>>{};
}

// The difficulty id goes to the stage rules unchanged. With no store the result is 0, so the board
// shows a plain 0 instead of an empty label.
int CountryInfoBoard::GetStarCount(const std::string& countryID, const std::string& diff) {
    const ServerData* store = ServerData::Instance;
    return store ? rules::StarCount(*store, countryID, diff) : 0;
}
