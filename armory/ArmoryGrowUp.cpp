/*
 * Runs the growth board: it keeps a target armory and a list of chosen materials, and redraws
 * slots, gauge and cost from them after each change. Choices arrive from the list's select event,
 * a press on a slot or the automatic pick, and the rules in the armory namespace decide what is
 * accepted. A press on the growth button starts one routine that confirms the cost, sends the
 * request, plays the effect and then rebuilds the board from the answer. The target is read from
 * the panel when the board is enabled, and the materials are dropped when it is disabled.
 */
#include "armory/ArmoryGrowUp.h"

#include "armory/ArmoryBaseInfo.h"
#include "armory/ArmoryPanel.h"
#include "armory/ArmoryScrollCon.h"
#include "armory/ArmoryWorkLook.h"
#include "armory/ArmoryWorkSteps.h"
#include "net/Routes.h"
#include "net/Server.h"
#include "ui/B_SoundManager.h"
#include "ui/ButtonAlert.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLook.h"
#include "ui/TopGoods.h"
#include "ui/UiServices.h"
#include "ui/effects/GrowthEffect.h"

#include "data/AmiscAssets.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <optional>

namespace A = Define::Amisc;
namespace routes = net::routes;
using Define::TableRows;

// The effect is given the button, its fill and the picture it aims at, so those are built before
// it. UISetting comes last because it uses the buttons and slots without null checks.
ArmoryGrowUp* ArmoryGrowUp::Build(engine::Transform* parent, ArmoryPanel* panel) {
    engine::RectTransform* root = worklook::Board("_GrowUpBoard", parent);
    auto* board = root->gameObject()->AddComponent<ArmoryGrowUp>();
    board->m_ArmoryPanel = panel;
    Widgets& widgets = board->widgets;
    widgets._ArmoryInfo = ArmoryBaseInfo::BuildCompact(root, {10, -10}, {200, 250});
    for (int i = 0; i < armory::kMaxMaterials; ++i) {
        MaterialArmIcon& slot = widgets._MatArmIcon[static_cast<size_t>(i)];
        // Slots are 79 apart: the first is at x = 222 and the sixth at 222 + 79 * 5 = 617.
        slot = worklook::Slot("_MatArmIcon" + std::to_string(i), root, {222.0f + 79.0f * static_cast<float>(i), -12});
    }
    widgets._Count = screenui::Label("_Count", root, {0, 1}, {222, -96}, {110, 30}, PopupLook::kBodySize);
    widgets._TextGage = screenui::Label("_TextGage", root, {0, 1}, {340, -96}, {350, 30}, PopupLook::kBodySize);
    widgets._TextGage->SetAlignment(engine::TextAnchor::MiddleRight);
    widgets._ImageFill = worklook::Gauge("_ImageFill", root, {222, -134}, {468, 20});
    screenui::Label("CostLabel", root, {0, 1}, {222, -166}, {150, 30}, PopupLook::kSmallSize)->SetText(ui::LabelText("소모 군자금"));
    widgets._TextCost = screenui::Label("_TextCost", root, {0, 1}, {372, -166}, {150, 30}, PopupLook::kBodySize);
    widgets._TextCost->SetAlignment(engine::TextAnchor::MiddleLeft);
    widgets._Button_Auto = screenui::Button("_Button_Auto", root, {0, 0}, {362, 14}, {150, 60}, "자동 선택", false);
    widgets._ButtonTryGrowUp = screenui::Button("_ButtonTryGrowUp", root, {0, 0}, {528, 14}, {162, 60}, "성장", true);
    widgets._GrowthEffect = root->gameObject()->AddComponent<GrowthEffect>();
    widgets._GrowthEffect->_TryButton = widgets._ButtonTryGrowUp;
    widgets._GrowthEffect->_ImageButtonFill = worklook::ButtonFill(widgets._ButtonTryGrowUp);
    widgets._GrowthEffect->_Goal = engine::RectTransform::Of(widgets._ArmoryInfo->widgets._Image_Illu->gameObject());
    board->UISetting();
    return board;
}

// Called once, from Build; a second call would add each listener again and a press would then act
// twice. The list's event is hooked only if the panel already has its scroll controller at this
// point.
void ArmoryGrowUp::UISetting() {
    widgets._ButtonTryGrowUp->onClick.AddListener([this] { OnTryGrowUpClick(); });
    widgets._Button_Auto->onClick.AddListener([this] { AutoClick(); });
    for (int i = 0; i < armory::kMaxMaterials; ++i)
        widgets._MatArmIcon[static_cast<size_t>(i)]._Button->onClick.AddListener([this, i] { OnUnselectItem(i); });
    if (ArmoryScrollCon* list = m_ArmoryPanel ? m_ArmoryPanel->widgets._ScrollController : nullptr)
        list->OnSelectItem.AddListener([this](const armory::Owned& item, ArmoryScrollItem* cell) { OnSelectedItem(item, cell); });
}

// The target is fixed here: a later change of the panel's selection does not reach the board until
// it is enabled again. The target is set before the redraws because they compute "same kind", gain
// and cost from it.
void ArmoryGrowUp::OnEnable() {
    m_GainExp = m_Cost = 0;
    if (widgets._GrowthEffect) widgets._GrowthEffect->ResetFillAmount();
    _SelectedInven = m_ArmoryPanel ? m_ArmoryPanel->_SelectArmoryInven : nullptr;
    SetInfo(_SelectedInven);
    SetMatListInfo();
    SetExpGageCost();
    SetReady(false);
}

void ArmoryGrowUp::OnDisable() {
    _MatArmInven.clear();
    m_GainExp = m_Cost = 0;
    if (ArmoryScrollCon* list = m_ArmoryPanel ? m_ArmoryPanel->widgets._ScrollController : nullptr) list->mainArmroy = nullptr;
}

void ArmoryGrowUp::SetReady(bool ready) {
    if (widgets._GrowthEffect) widgets._GrowthEffect->Ready(ready);
}

void ArmoryGrowUp::SetInfo(const armory::Owned& armoryInven) {
    if (widgets._ArmoryInfo) widgets._ArmoryInfo->SetArmory(armoryInven.get());
}

// Walks all slots, not just the filled ones, and passes null for those past the end of the choice,
// which blanks what an earlier, longer choice left there.
void ArmoryGrowUp::SetMatListInfo() {
    if (widgets._Count) widgets._Count->SetText(engine::Composite("{0}/6", {static_cast<int>(_MatArmInven.size())}));
    for (size_t i = 0; i < widgets._MatArmIcon.size(); ++i)
        SetMatInfo(widgets._MatArmIcon[i], i < _MatArmInven.size() ? _MatArmInven[i] : nullptr);
}

void ArmoryGrowUp::SetMatInfo(MaterialArmIcon& slot, const armory::Owned& material) {
    const Armory_Info* row = material ? armory::RowOf(TableRows::Store(), *material) : nullptr;
    // Done before the null check below, so an emptied slot loses its pictures as well as its level
    // text.
    for (engine::RawImage* image : {slot._ImageBack, slot._ImageIcon, slot._ImageGrade})
        if (image) image->gameObject()->SetActive(material != nullptr);
    if (!material) {
        if (slot._Text_Level) slot._Text_Level->SetText("");
        return;
    }
    // Compares the kind, not the single owned armory, so each copy of the target gets the "same"
    // look. GrowUpComplete uses the same test for the effect's flags; keep the two alike.
    const bool same = _SelectedInven && material->armory_id == _SelectedInven->armory_id;
    const auto& texture = same ? _TextureSame : _TextureDefault;
    // Without a texture the slot keeps the one it has, and the colour alone tells a copy from
    // another kind.
    if (texture) slot._ImageBack->SetTexture(texture);
    slot._ImageBack->SetColor(same ? worklook::kSameBack : worklook::kDefaultBack);
    slot._ImageIcon->SetTexture(A::GetArmoryIconTexture(material->armory_id));
    if (row) slot._ImageGrade->SetTexture(A::GetRatingTexture(row->rating_id));
    // A material whose kind has no table row still shows its icon and level, but no grade picture.
    slot._ImageGrade->gameObject()->SetActive(row != nullptr);
    if (slot._Text_Level) slot._Text_Level->SetText("LV." + std::to_string(material->level));
}

// Computes the totals afresh from the whole choice instead of adding and subtracting, so they
// can't drift as materials come and go. Without a target both stay 0 and the gauge shows a default
// projection.
void ArmoryGrowUp::SetExpGageCost() {
    const ServerData& store = TableRows::Store();
    m_GainExp = m_Cost = 0;
    armory::Projection p;
    if (_SelectedInven) {
        const armory::Feed feed = armory::FeedOf(store, *_SelectedInven, _MatArmInven);
        m_GainExp = feed.exp;
        m_Cost = feed.money;
        p = armory::ProjectLevel(store, *_SelectedInven, m_GainExp);
    }
    if (widgets._ImageFill) widgets._ImageFill->SetFillAmount(p.fill);
    if (widgets._TextGage) widgets._TextGage->SetText(p.caption);
    if (widgets._TextCost) widgets._TextCost->SetText(engine::FormatValue(m_Cost, "N0"));
}

// Works out the feed anew rather than reading m_GainExp, so it holds even when SetExpGageCost has
// not run since the last change. False without a target.
bool ArmoryGrowUp::CheckMaxLv() const {
    const ServerData& store = TableRows::Store();
    return _SelectedInven && armory::ReachesMaxLevel(store, *_SelectedInven, armory::FeedOf(store, *_SelectedInven, _MatArmInven).exp);
}

void ArmoryGrowUp::Refresh() {
    SetMatListInfo();
    SetExpGageCost();
}

// Compares addresses, not seq: the row must be the very object the board holds. A row from a list
// that has since been replaced does not match, even for the same armory.
bool ArmoryGrowUp::Frames(const UserArmoryInven_Info& row) const {
    if (_SelectedInven.get() == &row) return true;
    return std::any_of(_MatArmInven.begin(), _MatArmInven.end(), [&](const armory::Owned& m) { return m.get() == &row; });
}

// The event also fires while the list serves another state, hence the test for GrowUp. The target
// itself is refused. Tapping a chosen armory again takes it out; the match is by seq, so of two
// copies of one kind the tapped one goes.
void ArmoryGrowUp::OnSelectedItem(const armory::Owned& item, ArmoryScrollItem*) {
    ArmoryScrollCon* list = m_ArmoryPanel ? m_ArmoryPanel->widgets._ScrollController : nullptr;
    if (!list || list->_State() != ARMORY_STATE::GrowUp || !item || !_SelectedInven || item == _SelectedInven) return;
    const auto at = std::find_if(_MatArmInven.begin(), _MatArmInven.end(), [&](const armory::Owned& m) { return m->seq == item->seq; });
    if (at != _MatArmInven.end()) {
        _MatArmInven.erase(at);
        Refresh();
        if (_MatArmInven.empty()) SetReady(false);
        return;
    }
    const armory::Admission a = armory::CheckSelectable(TableRows::Store(), *_SelectedInven, _MatArmInven, *item);
    // Alert and acceptance are tested separately, so a rule can warn and still let the material
    // in. The size test afterwards keeps the choice from outgrowing the slots.
    if (a.alert && PopupManager::Instance) PopupManager::Instance->OpenAlert(a.alert, "");
    if (!a.accept || _MatArmInven.size() >= widgets._MatArmIcon.size()) return;
    _MatArmInven.push_back(item);
    Refresh();
    SetReady(true);
}

// The index is the slot's position. Erasing closes the gap: with three chosen, a press on slot 0
// moves the others to slots 0 and 1 and blanks slot 2. A press on an empty slot plays the sound
// and changes nothing.
void ArmoryGrowUp::OnUnselectItem(int index) {
    if (B_SoundManager::Instance)
        B_SoundManager::Instance->PlaySE(B_SoundManager::SFX_Type::Effect, "material_click", "Bullet", 0);
    if (index < 0 || static_cast<size_t>(index) >= _MatArmInven.size()) return;
    _MatArmInven.erase(_MatArmInven.begin() + index);
    SetInfo(_SelectedInven);
    Refresh();
    if (_MatArmInven.empty()) SetReady(false);
}

void ArmoryGrowUp::AutoClick() {
    B_SoundManager::PlayClick();
    ArmoryScrollCon* list = m_ArmoryPanel ? m_ArmoryPanel->widgets._ScrollController : nullptr;
    if (!list || !_SelectedInven) return;
    const ServerData& store = TableRows::Store();
    // The case is settled first from target, candidates and present choice; one that has an alert
    // ends here with the choice untouched.
    const armory::AutoCase c = armory::AutoCaseFor(store, *_SelectedInven, list->List_PossibleArmory, _MatArmInven);
    if (const char* alert = armory::AutoAlert(c)) {
        if (PopupManager::Instance) PopupManager::Instance->OpenAlert(alert, "");
        return;
    }
    // AutoPicks is called once, before the first push, so it sees the choice as it stood. Its
    // picks are added behind the materials chosen by hand.
    for (const armory::Owned& pick : armory::AutoPicks(store, c, *_SelectedInven, list->List_PossibleArmory, _MatArmInven))
        _MatArmInven.push_back(pick);
    Refresh();
    SetReady(true);
}

void ArmoryGrowUp::OnTryGrowUpClick() {
    B_SoundManager::PlayClick();
    if (_MatArmInven.empty()) return;
    // A new try replaces an earlier one still waiting (its request refused): only one run may
    // apply an answer and present it.
    if (IsRunning(run_)) StopRoutine(run_);
    run_ = StartRoutine(WaitAgree(), "WaitAgree");
}

// The answer is written through the pointer to go, which lives in this routine's frame and so
// outlasts the wait. It starts false, so without a yes nothing is sent.
engine::Routine ArmoryGrowUp::WaitAgree() {
    bool go = false;
    auto asked = armory::ConfirmCost("사용된 성장 병기 경고", m_Cost, false, &go);
    co_await asked;
    if (!go) co_return;
    auto send = GrowUpComplete();
    co_await send;
}

engine::Routine ArmoryGrowUp::GrowUpComplete() {
    ServerData* store = ServerData::Instance;
    if (!store || !store->User || !Server::Instance || !_SelectedInven) co_return;
    // Target, materials and cost are copied before the first wait, since the board's members can
    // change while the answer is on its way. The copied reference also keeps the old row, with its
    // old level, for the comparison at the end.
    const armory::Owned before = _SelectedInven;
    const armory::OwnedList materials = _MatArmInven;
    const int cost = m_Cost;
    auto reply = Server::Instance->Call(routes::url_armory_growth,
                                        {store->User->user_id, std::to_string(before->seq), armory::SeqArray(materials)});
    std::optional<ArmoryGrowth_Rp> rp = co_await reply;
    // Without an answer the routine stops before anything is spent or replaced, and the chosen
    // materials stay on the board.
    if (!rp) co_return;
    armory::SpendShown(cost, m_ArmoryPanel);
    store->List_User_Armory = rp->armory_data;

    float wait = 0;
    if (GrowthEffect* effect = widgets._GrowthEffect) {
        effect->_ListMaterials.clear();
        effect->_SameList.clear();
        // The two lists run in step: entry i holds a slot's parent and whether its material is of
        // the target's kind. The second bound guards the slot array.
        for (size_t i = 0; i < materials.size() && i < widgets._MatArmIcon.size(); ++i) {
            effect->_ListMaterials.push_back(widgets._MatArmIcon[i]._Parent);
            effect->_SameList.push_back(materials[i]->armory_id == before->armory_id);
        }
        effect->Play();
        wait = effect->GetToTalTime();
    }
    // The board keeps showing the old target and materials while the effect plays; without an
    // effect the wait is 0.
    co_await engine::WaitForSeconds(wait);

    m_GainExp = m_Cost = 0;
    const int seq = before->seq;
    // The answer brought a new list, so the held reference still points to the old row. The target
    // is found again by its seq, and what follows allows for it being absent.
    _SelectedInven = TableRows::FindRef(store->List_User_Armory, [&](const UserArmoryInven_Info& a) { return a.seq == seq; });
    _MatArmInven.clear();
    if (ArmoryScrollCon* list = m_ArmoryPanel ? m_ArmoryPanel->widgets._ScrollController : nullptr) {
        // The new target is handed over before SetList, so that the list is rebuilt with it in
        // place.
        list->mainArmroy = _SelectedInven;
        list->SetList(nullptr);
    }
    SetInfo(_SelectedInven);
    Refresh();
    if (m_ArmoryPanel) m_ArmoryPanel->SetInfo();
    // Compares the copied old row with the new one: level 11 to 13 opens the popup, while a copy
    // fed at the maximum level leaves the level equal and opens none.
    if (_SelectedInven && before->level < _SelectedInven->level && PopupManager::Instance)
        PopupManager::Instance->OpenArmoryLevelUp(before, _SelectedInven);
    if (_MatArmInven.empty()) SetReady(false);
}
