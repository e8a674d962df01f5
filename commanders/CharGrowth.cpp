/*
 * Builds the board on which owned commanders are spent to strengthen the one selected in the
 * panel, and runs it from opening to the applied server answer. Enabling the object loads the
 * target and slides the board in; disabling it clears the materials and puts the board back. Taps,
 * automatic picks and removals change one material list, whose index is also the icon slot, and
 * CalculateInfo derives the cost and EXP preview from that list. Growth confirms, checks the money
 * and sends the request, then hands the answer to WaitEffect. That routine replaces the store's
 * lists after the effect has played, so the target has to be looked up again before the panel's
 * list is set.
 */
#include "commanders/CharGrowth.h"

#include "commanders/CharListScrollController.h"
#include "commanders/CharLook.h"
#include "commanders/CharacterPanel.h"
#include "net/Routes.h"
#include "net/Server.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/TopGoods.h"
#include "ui/effects/GrowthEffect.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "engine/format/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

using namespace commanders;

namespace A = Define::Amisc;
namespace routes = net::routes;
using Category = CharacterPanel::Category;

namespace {

// Accepts null, so callers can pass a widget that has not been set.
void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// "[1201,1187,1190]": the material seqs as the text of a JSON array without spaces.
std::string SeqArray(const commanders::CharRows& rows) {
    // The comma goes before each element except the first, so one row gives "[1201]" and no rows
    // give "[]".
    std::string out = "[";
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i) out += ",";
        out += std::to_string(rows[i]->seq);
    }
    return out + "]";
}

}  // namespace

// Creates the widgets in code and leaves the board in its closed pose: the panel at readyPos and
// the fade off. The listeners hold a plain pointer to the board, which works because their buttons
// are children of the object that carries it.
CharGrowth* CharGrowth::Build(engine::Transform* parent, CharacterPanel* panel) {
    engine::RectTransform* root = charui::Box("CharGrowth", parent, {0.5f, 1}, {0, -190}, {700, 320});
    CharGrowth* board = root->gameObject()->AddComponent<CharGrowth>();
    board->panel_ = panel;
    Widgets& widgets = board->widgets;
    widgets._Fade = charui::Panel("_Fade", root, {0.5f, 0.5f}, {0, 0}, {720, 320}, {0, 0, 0, 0.3f})->gameObject();
    widgets._Move = charui::Panel("_Move", root, {0.5f, 0.5f}, {0, 0}, {700, 320}, PopupLook::kPanel);
    engine::RectTransform* main = charui::Box("_Main", widgets._Move, {0, 1}, {10, -10}, {180, 200});
    widgets._Main._Parent = main->gameObject();
    widgets._Main._Image_Character = charui::Picture("_Image_Character", main, {0.5f, 0.5f}, {0, 0}, {170, 190});
    widgets._Main._Image_Grade = charui::Picture("_Image_Grade", main, {0, 1}, {4, -4}, {32, 32});
    widgets._Main._Image_Property = charui::Picture("_Image_Property", main, {1, 1}, {-4, -4}, {32, 32});
    widgets._Main._Text_Lv = charui::Label("_Text_Lv", main, {0.5f, 0}, {0, 32}, {180, 28}, PopupLook::kSmallSize);
    widgets._Main._Text_Name = charui::Label("_Text_Name", main, {0.5f, 0}, {0, 4}, {180, 28}, PopupLook::kSmallSize);
    for (int i = 0; i < kMaxMaterials; ++i) {
        // Four slots to a row, 96 apart: slot 3 lands at x 498, y -10, and slot 5 wraps to x 306,
        // y -104.
        const float x = 210.0f + 96.0f * static_cast<float>(i % 4);
        const float y = i < 4 ? -10.0f : -104.0f;
        auto* button = charui::Button("_Button_Material" + std::to_string(i), widgets._Move, {0, 1}, {x, y}, {88, 88}, "", false);
        widgets._Button_Material[static_cast<size_t>(i)] = button;
        MaterialIcon& icon = widgets.Material_Char[static_cast<size_t>(i)];
        icon.rect = charui::Box("Char_Icon", button->transform(), {0.5f, 0.5f}, {0, 0}, {84, 84});
        icon._Parent = icon.rect->gameObject();
        icon._Image_Char = charui::Picture("_Image_Char", icon.rect, {0.5f, 0.5f}, {0, 0}, {80, 80});
        icon._Image_Grade = charui::Picture("_Image_Grade", icon.rect, {0, 1}, {12, -12}, {24, 24});
        icon._Image_Property = charui::Picture("_Image_Property", icon.rect, {1, 1}, {-12, -12}, {24, 24});
        icon._Text_Lv = charui::Label("_Text_Lv", icon.rect, {0.5f, 0}, {0, 12}, {84, 22}, 14);
        // Hides the icon but not the button around it, so an empty slot can still be pressed;
        // MaterialClick therefore checks for that.
        icon._Parent->SetActive(false);
    }
    engine::RectTransform* bar = charui::Panel("LvBarBack", widgets._Move, {0.5f, 0}, {0, 88}, {640, 20}, PopupLook::kBorder);
    engine::RectTransform* fill = charui::Box("_Image_LvBar", bar, {0.5f, 0.5f}, {0, 0}, {640, 20});
    widgets._Image_LvBar = fill->gameObject()->AddComponent<engine::Image>();
    widgets._Image_LvBar->SetColor(PopupLook::kAccent);
    // The fill box is as wide as its background, and the fill amount decides how much of it shows:
    // 0.25 would show 160 of the 640 units.
    widgets._Image_LvBar->SetType(engine::Image::Type::Filled);
    widgets._Image_LvBar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    widgets._Image_LvBar->SetRaycastTarget(false);
    widgets._Text_Exp = charui::Label("_Text_Exp", widgets._Move, {0, 0}, {210, 114}, {250, 34}, PopupLook::kBodySize);
    widgets._Text_Money = charui::Label("_Text_Money", widgets._Move, {1, 0}, {-20, 114}, {200, 34}, PopupLook::kBodySize);
    widgets._Button_Back = charui::Button("_Button_Back", widgets._Move, {0.5f, 0}, {-250, 12}, {150, 64}, "뒤로", false);
    widgets._ButtonHelp = charui::Button("_ButtonHelp", widgets._Move, {0.5f, 0}, {-90, 12}, {120, 64}, "도움말", false);
    widgets._Button_Auto = charui::Button("_Button_Auto", widgets._Move, {0.5f, 0}, {70, 12}, {150, 64}, "자동 선택", false);
    widgets._Button_Growth = charui::Button("_Button_Growth", widgets._Move, {0.5f, 0}, {240, 12}, {170, 64}, "성장", true);
    // The effect gets its button and goal once here; the material rects differ for each growth and
    // are handed over in Growth.
    widgets.growthEffect = root->gameObject()->AddComponent<GrowthEffect>();
    widgets.growthEffect->_TryButton = widgets._Button_Growth;
    widgets.growthEffect->_Goal = main;

    // Wiring (the board's set-up).
    widgets._Button_Back->onClick.AddListener([board] { board->BackClick(); });
    widgets._ButtonHelp->onClick.AddListener([board] { board->OnHelpClick(); });
    widgets._Button_Growth->onClick.AddListener([board] { board->GrowthClick(); });
    widgets._Button_Auto->onClick.AddListener([board] { board->AutoClick(); });
    for (int i = 0; i < kMaxMaterials; ++i)
        widgets._Button_Material[static_cast<size_t>(i)]->onClick.AddListener([board, i] { board->MaterialClick(i); });
    widgets._Move->SetLocalPosition(readyPos);
    widgets._Fade->SetActive(false);
    return board;
}

void CharGrowth::Alert(const char* key) {
    if (PopupManager::Instance) PopupManager::Instance->OpenAlert(key, "");
}

// SetInfo resets the button and texts for the new target before the panel starts to move into
// view.
void CharGrowth::OnEnable() {
    SetInfo();
    OpenEffect();
}

void CharGrowth::OnDisable() {
    ResetData();
    ResetEffect();
}

// Takes the target from the panel's current selection. Without a selection or a store, targetInfo_
// is null. The money text can be set to "0" directly because ResetData emptied the materials and
// the cost when the board was last disabled.
void CharGrowth::SetInfo() {
    target_ = panel_ ? panel_->Select_UserChar : nullptr;
    const ServerData* store = ServerData::Instance;
    targetInfo_ = target_ && store ? commanders::CharacterOf(*store, target_->cha_id) : nullptr;
    widgets._Main.Fill(target_.get(), targetInfo_);
    SetExpUI();
    if (widgets._Text_Money) widgets._Text_Money->SetText("0");
    SetReady(false);
}

// Keeps the effect's ready state and the growth button in step; change them together through this
// method.
void CharGrowth::SetReady(bool ready) {
    if (widgets.growthEffect) widgets.growthEffect->Ready(ready);
    if (widgets._Button_Growth) widgets._Button_Growth->SetInteractable(ready);
}

void CharGrowth::OpenEffect() {
    if (widgets._Move) engine::tween::LocalMove(widgets._Move, originPos, 0.3f);
    Show(widgets._Fade, true);
}

// Clears the cost along with the materials, since SetExpUI reads cost_ and would otherwise preview
// EXP from rows that are gone.
void CharGrowth::ResetData() {
    materials_.clear();
    for (auto& icon : widgets.Material_Char) Show(icon._Parent, false);
    cost_ = {};
}

void CharGrowth::ResetEffect() {
    SetReady(false);
    if (widgets._Move) {
        // A slide still running would go on moving the panel after it has been set to readyPos, so
        // it is stopped first.
        engine::tween::Kill(widgets._Move);
        widgets._Move->SetLocalPosition(readyPos);
    }
    Show(widgets._Fade, false);
}

void CharGrowth::BackClick() {
    B_SoundManager::PlayClick();
    // Hands the target back while target_ is still set; the board itself stays active until
    // CloseEffect ends.
    if (panel_) panel_->SetCharList(target_, true);
    // A second press restarts the closing wait instead of leaving two routines that would each
    // deactivate the board.
    if (IsRunning(closeRoutine_)) StopRoutine(closeRoutine_);
    closeRoutine_ = StartRoutine(CloseEffect(), "CloseEffect");
}

engine::Routine CharGrowth::CloseEffect() {
    if (widgets._Move) engine::tween::LocalMove(widgets._Move, readyPos, 0.3f);
    Show(widgets._Fade, false);
    // Matches the 0.3 second slide. Deactivating earlier would cut it off, because OnDisable puts
    // the panel straight to readyPos.
    co_await engine::WaitForSeconds(0.3);
    if (widgets._Move) engine::tween::Kill(widgets._Move);
    gameObject()->SetActive(false);
}

void CharGrowth::OnHelpClick() {
    B_SoundManager::PlayClick();
    charui::OpenHelp("pt0001", true);
}

void CharGrowth::GrowthClick() {
    B_SoundManager::PlayClick();
    // Growth stays running through the confirmation and the request, so further presses in that
    // time do not open a second question or send the materials twice.
    if (materials_.empty() || IsRunning(growthRoutine_)) return;
    growthRoutine_ = StartRoutine(Growth(), "Growth");
}

int CharGrowth::GetMaxTTPoint() const {
    const ServerData* store = ServerData::Instance;
    return store && target_ ? commanders::GrowthTTCap(*store, *target_) : 0;
}

// Counts the EXP of the materials already chosen, not just the target's present level, so the
// result can change with each pick. It relies on cost_ being current.
bool CharGrowth::CheckMaxLv() const {
    const ServerData* store = ServerData::Instance;
    return store && target_ && commanders::ReachesMaxLevel(*store, *target_, cost_.plusExp);
}

// Works the cost out afresh from the whole list instead of adjusting it, so it has to run after a
// change to materials_ for the money, EXP text and bar to agree with the list.
void CharGrowth::CalculateInfo() {
    const ServerData* store = ServerData::Instance;
    cost_ = store && target_ ? commanders::CalculateGrowth(*store, *target_, materials_) : GrowthCost{};
    if (widgets._Text_Money) widgets._Text_Money->SetText(engine::FormatValue(cost_.money, "N0"));
    SetExpUI();
}

void CharGrowth::SetExpUI() {
    const ServerData* store = ServerData::Instance;
    // With no target there is nothing to preview, so the text becomes a dash and the bar is
    // emptied.
    if (!store || !target_) {
        if (widgets._Text_Exp) widgets._Text_Exp->SetText("-");
        if (widgets._Image_LvBar) widgets._Image_LvBar->SetFillAmount(0);
        return;
    }
    const commanders::ExpPreview p = commanders::PreviewExp(*store, *target_, cost_.plusExp);
    if (widgets._Image_LvBar) widgets._Image_LvBar->SetFillAmount(p.fill);
    if (widgets._Text_Exp) widgets._Text_Exp->SetText(p.text);
}

// The picture and level come from the owned row, while grade and property need the character's
// master entry and are set when that is found.
void CharGrowth::SetIcon(int i, const UserCharInven_Info& row) {
    if (i < 0 || i >= kMaxMaterials) return;
    MaterialIcon& icon = widgets.Material_Char[static_cast<size_t>(i)];
    Show(icon._Parent, true);
    if (icon._Image_Char) icon._Image_Char->SetTexture(A::GetCharacterIconTexture(row.cha_id));
    if (const ServerData* store = ServerData::Instance) {
        if (const Character_Info* info = commanders::CharacterOf(*store, row.cha_id)) {
            if (icon._Image_Grade) icon._Image_Grade->SetTexture(A::GetRatingTexture(info->rating_id));
            if (icon._Image_Property) icon._Image_Property->SetTexture(A::GetPropertyTexture(info->property_id));
        }
    }
    if (icon._Text_Lv) icon._Text_Lv->SetText(engine::Composite("Lv.{0}", {row.level}));
}

// Redraws the slots so that icon i shows materials_[i] with no gaps. With three materials, icons 0
// to 2 are filled and those from 3 up are hidden.
void CharGrowth::ResetListOrder() {
    for (size_t i = 0; i < materials_.size() && i < widgets.Material_Char.size(); ++i) SetIcon(static_cast<int>(i), *materials_[i]);
    for (size_t i = materials_.size(); i < widgets.Material_Char.size(); ++i) Show(widgets.Material_Char[i]._Parent, false);
}

// Ignores a null row or a full list. The new row takes the next free slot, so the third material
// goes to icon 2. Cost and preview are left alone here; CalculateInfo has to follow for them to
// include the row.
void CharGrowth::AddMaterial(const engine::Ref<UserCharInven_Info>& row) {
    if (!row || static_cast<int>(materials_.size()) >= kMaxMaterials) return;
    materials_.push_back(row);
    SetIcon(static_cast<int>(materials_.size()) - 1, *row);
    // The first material enables the button; later ones find it enabled already.
    if (materials_.size() == 1) SetReady(true);
}

void CharGrowth::MaterialClick(int idx) {
    if (idx < 0 || idx >= static_cast<int>(materials_.size())) return;
    if (!widgets.Material_Char[static_cast<size_t>(idx)]._Parent || !widgets.Material_Char[static_cast<size_t>(idx)]._Parent->activeSelf()) return;
    CharListScrollController* list = panel_ ? panel_->widgets._ScrollController : nullptr;
    // Must come before the erase, while idx still refers to the removed row.
    if (list) list->ActivateCell(materials_[static_cast<size_t>(idx)]);
    // Decided before the erase changes the size. Removing slot 3 of four just hides icon 3;
    // removing slot 1 moves the rows of slots 2 and 3 down by one, so the icons are redrawn.
    const bool last = idx == static_cast<int>(materials_.size()) - 1;
    materials_.erase(materials_.begin() + idx);
    if (last) {
        Show(widgets.Material_Char[static_cast<size_t>(idx)]._Parent, false);
    } else {
        ResetListOrder();
    }
    if (list) list->MaterialClick(true);
    CalculateInfo();
    if (materials_.empty()) SetReady(false);
}

// Adds the picks without checking the limit. The total must stay within kMaxMaterials, because
// Growth indexes the icon array by material position.
void CharGrowth::AddPicks(const CharRows& picks) {
    for (const auto& p : picks) materials_.push_back(p);
    ResetListOrder();
    if (CharListScrollController* list = panel_ ? panel_->widgets._ScrollController : nullptr) list->MaterialClick(true);
    CalculateInfo();
    SetReady(true);
}

// The order of the tests matters: a full list and an exhausted choice are reported first, then EXP
// picks are made while the target would stay below maximum level. Past that, a target already at
// maximum gets training picks, and one that reaches it through the chosen materials gets a
// warning.
void CharGrowth::AutoClick() {
    B_SoundManager::PlayClick();
    const ServerData* store = ServerData::Instance;
    CharListScrollController* list = panel_ ? panel_->widgets._ScrollController : nullptr;
    if (!store || !target_ || !list) return;
    if (static_cast<int>(materials_.size()) >= kMaxMaterials) {
        Alert("재료는 최대 7");
    } else if (materials_.size() >= list->List_PossibleChar().size()) {
        Alert("등록가능한 지휘관 없음");
    } else if (!CheckMaxLv()) {
        AddPicks(commanders::AutoGrowthPicks(*store, *target_, list->List_PossibleChar(), materials_));
    } else if (commanders::IsAtMaxLevel(*store, *target_)) {
        // Each chosen material counts as one point. With a cap of 10 and 7 points held, two
        // materials give 9 and allow more picks, while three give 10 and bring the alert.
        if (target_->tta_point + static_cast<int>(materials_.size()) < GetMaxTTPoint()) {
            AddPicks(commanders::AutoTTPicks(*store, *target_, list->List_PossibleChar(), materials_));
        } else {
            Alert("전술훈련 포인트 최대치");
        }
    } else {
        Alert("Max Lv 경고");
    }
}

// Suspends twice, for the player's answer and for the server's. Refusal, too little money or a
// failed request ends it with the materials still chosen, so the player can try again.
engine::Routine CharGrowth::Growth() {
    PopupManager* popups = PopupManager::Instance;
    ServerData* store = ServerData::Instance;
    if (!popups || !store || !store->User || !Server::Instance || !target_) co_return;
    ButtonAlert::Question q = popups->OpenButtonAlert("캐릭터 성장 경고", "");
    // Named, not a temporary of the co_await: the compiler destroys those twice.
    auto answered = engine::WaitUntil([q] { return q.answered(); });
    co_await answered;
    if (q.isAgree() != ButtonAlert::Check::Agree) co_return;
    if (store->User->money < cost_.money) {
        Alert("군자금 부족");
        co_return;
    }
    // A refused request leaves what an earlier try put there: start from empty lists.
    if (GrowthEffect* effect = widgets.growthEffect) {
        effect->_ListMaterials.clear();
        effect->_SameList.clear();
        // Fills two parallel lists: entry i holds the icon's rect and whether that material is the
        // same character as the target.
        for (size_t i = 0; i < materials_.size(); ++i) {
            effect->_ListMaterials.push_back(widgets.Material_Char[i].rect);
            effect->_SameList.push_back(materials_[i]->cha_id == target_->cha_id);
        }
    }
    // Copied before the request because cost_ can change while the reply is awaited, for example
    // when a material is removed.
    const int spent = cost_.money;
    auto reply = Server::Instance->Call(routes::url_cha_growth,
                                        {store->User->user_id, std::to_string(target_->seq), SeqArray(materials_)});
    std::optional<CharacterGrowth_Rp> rp = co_await reply;
    if (!rp) co_return;
    // The answer's rows applied in WaitEffect cover characters and armory, so the price is taken
    // off the local balance here, after the request has succeeded.
    store->User->money -= spent;
    if (panel_ && panel_->widgets._TopGoods) panel_->widgets._TopGoods->RefreshGoods(true);
    if (widgets.growthEffect) widgets.growthEffect->Play();
    // The answer is moved into a by-value parameter, so WaitEffect owns it after Growth has
    // finished.
    waitRoutine_ = StartRoutine(WaitEffect(std::move(*rp)), "WaitEffect");
}

// Applies the answer once the effect's time is up; until then the store and the board keep the
// state from before the growth.
engine::Routine CharGrowth::WaitEffect(CharacterGrowth_Rp answer) {
    co_await engine::WaitForSeconds(widgets.growthEffect ? widgets.growthEffect->GetToTalTime() : 0);
    SetReady(false);
    ServerData* store = ServerData::Instance;
    if (!store) co_return;
    // Holds the old row for the level comparison below, since ResetMain points target_ at the new
    // one.
    const engine::Ref<UserCharInven_Info> before = target_;
    store->List_User_Character = answer.cha_data;
    store->List_User_Armory = answer.armory_data;
    // These three calls depend on their order: the spent materials go first, ResetMain then finds
    // the target in the new list, and CalculateInfo shows that row with nothing chosen.
    ResetData();
    ResetMain();
    CalculateInfo();
    const engine::Ref<UserCharInven_Info> after = target_;
    if (panel_ && after) {
        panel_->Select_UserChar = after;
        // A target that has just reached maximum level moves the panel to the training category
        // and its list; otherwise the growth list is set again.
        if (commanders::IsAtMaxLevel(*store, *after)) {
            panel_->Char_Category = Category::CharGrowthTT;
            if (panel_->widgets._ScrollController) panel_->widgets._ScrollController->SetGrowthTTList(0);
        } else if (panel_->widgets._ScrollController) {
            panel_->widgets._ScrollController->SetGrowthList(0);
        }
    }
    // Opens the popup just for a changed level. If the target was not found in the new list,
    // before and after are the same row and nothing opens.
    if (before && after && before->level != after->level && PopupManager::Instance)
        PopupManager::Instance->OpenCharacterLevelUp(before, after);
}

void CharGrowth::ResetMain() {
    const ServerData* store = ServerData::Instance;
    if (!store || !target_) return;
    // Finds the target by seq, which identifies the owned commander, whereas cha_id names the
    // character and copies share it. If the search fails, the old row stays.
    if (auto fresh = commanders::FindOwned(*store, target_->seq)) target_ = fresh;
    targetInfo_ = commanders::CharacterOf(*store, target_->cha_id);
    // Updates the level label alone; the rest of the card keeps what SetInfo filled in.
    if (widgets._Main._Text_Lv) widgets._Main._Text_Lv->SetText(engine::Composite("Lv.{0}", {target_->level}));
}
