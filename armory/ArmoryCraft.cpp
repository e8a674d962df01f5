/*
 * Turns the selected blueprint into a new armory and plays the presentation for it. A selection
 * goes from SetSelectedInven through SetInfo and SetList to SetMaterialImage, leaving the cost in
 * m_Cost and the materials in _CraftMatInfo, which the try routine checks later. A press starts
 * WaitAgree, which awaits CraftComplete; that sends the request, stores the answer, starts the
 * effect and waits for its end flag before it rebuilds the screen. Board and effect share one
 * illustration, so the effect has to put it back after a run.
 */
#include "armory/ArmoryCraft.h"

#include "armory/ArmoryWorkLook.h"
#include "armory/ArmoryWorkSteps.h"
#include "armory/CraftRules.h"
#include "net/Routes.h"
#include "net/Server.h"
#include "ui/B_SoundManager.h"
#include "ui/ButtonAlert.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLook.h"
#include "ui/TopGoods.h"
#include "ui/UiServices.h"
#include "ui/effects/EffectSupport.h"

#include "data/AmiscAssets.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/format/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace A = Define::Amisc;
namespace routes = net::routes;
namespace tw = engine::tween;
using Define::TableRows;

// ---- presentation ----

void ArmoryCraftEffect::Ready(bool r) {
    if (_ButtonTry) _ButtonTry->SetInteractable(r);
}

void ArmoryCraftEffect::Play() {
    if (IsRunning(m_PlayRoutine)) StopRoutine(m_PlayRoutine);
    m_PlayRoutine = StartRoutine(PlayRoutine(), "PlayRoutine");
}

// The tween is killed before the fill is set to 0, as a live one would write its next value over
// the reset. Tweens on the illustration are only stopped here; its alpha and material are put back
// by ResetDissolve.
void ArmoryCraftEffect::ResetFillAmount() {
    if (_ImageButtonFill) {
        tw::Kill(_ImageButtonFill);
        _ImageButtonFill->SetFillAmount(0);
    }
    if (_Illust) tw::Kill(_Illust);
}

void ArmoryCraftEffect::ResetGoToCenter() {
    if (!_IllustParent) return;
    tw::Kill(_IllustParent);
    _IllustParent->SetAnchoredPosition(m_OriginIlluParPos);
    _IllustParent->SetLocalScale({1, 1, 1});
}

// The alpha must return to 1 because the fade ends at 0 and the board shows the next blueprint in
// this same picture. Dropping the copy makes DissolveCopy null again.
void ArmoryCraftEffect::ResetDissolve() {
    if (!_Illust) return;
    tw::Kill(_Illust);
    _Illust->SetMaterialName("");
    _Illust->SetAlpha(1);
    copy_.reset();
}

void ArmoryCraftEffect::ResetFlash() {
    if (!_Flash) return;
    tw::Kill(_Flash);
    _Flash->SetColor({1, 1, 1, 1});
    _Flash->gameObject()->SetActive(false);
}

// The position is set after the parent, since an anchored position counts from the current parent.
// ResetRoutine calls this after ResetGoToCenter, so the {0, 0} set here is the one that stays.
void ArmoryCraftEffect::ResetFade() {
    if (_IllustParent && _IlluOriginParent) {
        _IllustParent->SetParent(_IlluOriginParent, false);
        _IllustParent->SetAnchoredPosition({0, 0});
    }
    if (_BackFade) {
        tw::Kill(_BackFade);
        _BackFade->SetColor({0, 0, 0, 0});
        _BackFade->gameObject()->SetActive(false);
    }
}

void ArmoryCraftEffect::ResetRoutine() {
    ResetFillAmount();
    ResetGoToCenter();
    ResetDissolve();
    ResetFlash();
    ResetFade();
}

// Disabling in the middle of a run stops PlayRoutine before its own SetInput(true), so touches are
// turned back on here. The routines stop first, so that none moves the illustration after the
// reset.
void ArmoryCraftEffect::OnDisable() {
    StopAllRoutines();
    ResetRoutine();
    effects::SetInput(true);
}

// Each frame picks a point around the saved start and not around the last position, so the picture
// cannot drift. With radius 8, a random point (0.5, -0.25) gives an offset of (4, -2). A duration
// of 0 or less skips the loop and leaves the picture in place.
engine::Routine ArmoryCraftEffect::ShakeIllust(float radius, float duration) {
    if (!_IllustParent) co_return;
    m_OriginIlluPos = _IllustParent->anchoredPosition();
    float left = duration;
    while (left > 0) {
        const engine::Vec2 p = engine::Random::insideUnitCircle();
        _IllustParent->SetAnchoredPosition({m_OriginIlluPos.x + p.x * radius, m_OriginIlluPos.y + p.y * radius});
        left -= engine::Time::deltaTime();
        engine::NextFrame frame;
        co_await frame;
    }
    _IllustParent->SetAnchoredPosition(m_OriginIlluPos);
}

// Runs the stages one after another on timed waits that cover the tween lengths. With the default
// speeds that is 0.8 for the gauge, 0.4 + 0.3 for the trip, 0.8 + 0.1 for the shake and 0.3 for
// the flash, 2.7 seconds in all.
engine::Routine ArmoryCraftEffect::PlayRoutine() {
    // Cleared first, because a true left by the previous run would let CraftComplete go on without
    // waiting for this one.
    isEnd_ = false;
    effects::SetInput(false);
    effects::FillGauge(_ImageButtonFill, nullptr, _FillSpeed);
    auto filled = engine::WaitForSeconds(_FillSpeed);
    co_await filled;

    effects::PlaySound("blueprint_twinkle");
    if (_BackFade) {
        _BackFade->gameObject()->SetActive(true);
        tw::Value(_BackFade, 0.0f, 0.7f, 0.5f, [fade = _BackFade](float v) { fade->SetColor({0, 0, 0, v}); });
    }
    if (_IllustParent && _BackFade) {
        // Drawn above the backdrop, then to its centre.
        m_OriginIlluParPos = _IllustParent->anchoredPosition();
        // The position to restore is saved before this move, in the old parent's coordinates, and
        // the start of the trip is read after it, in the new parent's. Keep that order, or the
        // reset or the trip uses the wrong coordinates.
        _IllustParent->SetParent(_BackFade->transform(), true);
        engine::RectTransform* holder = _IllustParent;
        const engine::Vec2 from = holder->anchoredPosition();
        tw::Value(holder, from, engine::Vec2{0, 0}, _CenterSpeed, [holder](engine::Vec2 v) { holder->SetAnchoredPosition(v); })
            .SetEase(engine::Ease::InOutBack)
            .OnComplete([holder, mag = _ScaleMag] { tw::Scale(holder, mag, 0.3f); });
    }
    // Covers the trip and the 0.3 second enlargement that begins when it completes, so ShakeIllust
    // takes a position at rest as its centre.
    auto centred = engine::WaitForSeconds(_CenterSpeed + 0.3f);
    co_await centred;

    effects::PlaySound("blueprint_craft");
    if (IsRunning(m_ShakeIllu)) StopRoutine(m_ShakeIllu);
    m_ShakeIllu = StartRoutine(ShakeIllust(_ShakeRadius, _ShakeDuration), "ShakeIllust");
    if (_Illust) {
        // The level is written to a copy, so _DissolveMat keeps its own _Level for the next run.
        // The lambda holds the copy too, which keeps it alive for the tween even after copy_ is
        // reset. At level 0.25 the picture has alpha 0.75.
        copy_ = std::make_shared<DissolveMaterial>(_DissolveMat);
        _Illust->SetMaterialName(copy_->name);
        // No dissolve shader draws here: the level fades the picture out.
        tw::Value(_Illust, 0.0f, 1.0f, _ShakeDuration, [img = _Illust, mat = copy_](float v) {
            mat->floats["_Level"] = v;
            img->SetAlpha(1 - v);
        });
    }
    auto shaken = engine::WaitForSeconds(_ShakeDuration + 0.1f);
    co_await shaken;

    if (IsRunning(m_ShakeIllu)) StopRoutine(m_ShakeIllu);
    if (_Flash) {
        _Flash->gameObject()->SetActive(true);
        _Flash->SetColor({1, 1, 1, 1});
        tw::Value(_Flash, 1.0f, 0.0f, 0.3f, [flash = _Flash](float v) { flash->SetAlpha(v); });
    }
    auto flashed = engine::WaitForSeconds(0.3f);
    co_await flashed;

    // Everything is put back before isEnd_ is set, so CraftComplete rebuilds the board with the
    // illustration in its own place and at full alpha.
    ResetRoutine();
    effects::SetInput(true);
    isEnd_ = true;
}

// ---- board ----

ArmoryCraft* ArmoryCraft::Build(engine::Transform* parent, CraftPanel* panel) {
    engine::RectTransform* root = screenui::Panel("_CraftBoard", parent, {0.5f, 1}, {0, 0}, {700, 280}, PopupLook::kPanel);
    auto* board = root->gameObject()->AddComponent<ArmoryCraft>();
    board->m_CraftPanel = panel;
    auto* effect = root->gameObject()->AddComponent<ArmoryCraftEffect>();
    board->_CraftEffect = effect;

    effect->_IlluOriginParent = screenui::Box("_IlluOriginParent", root, {0, 1}, {20, -20}, {240, 240});
    effect->_IllustParent = screenui::Box("_IllustParent", effect->_IlluOriginParent, {0.5f, 0.5f}, {0, 0}, {240, 240});
    board->_ImageIll = screenui::Picture("_ImageIll", effect->_IllustParent, {0.5f, 0.5f}, {0, 0}, {240, 240});
    // The board sets this picture's texture and the effect animates it, so both must point to the
    // same object.
    effect->_Illust = board->_ImageIll;

    screenui::Label("CostLabel", root, {0, 1}, {290, -16}, {150, 30}, PopupLook::kSmallSize)->SetText(ui::LabelText("소모 군자금"));
    board->_Text_Cost = screenui::Label("_Text_Cost", root, {0, 1}, {440, -14}, {200, 34}, PopupLook::kBodySize);
    board->_Text_Cost->SetColor({1, 0.85f, 0.3f, 1});
    // Slots are 102 apart, which puts the four at x 290, 392, 494 and 596.
    for (size_t i = 0; i < board->_Material.size(); ++i)
        board->_Material[i] = CraftMatScrollItem::Build(root, {290.0f + 102.0f * static_cast<float>(i), -60});
    board->_ButtonTryCraft = screenui::Button("_ButtonTryCraft", root, {0, 1}, {420, -196}, {260, 70}, "제작", true);
    effect->_ButtonTry = board->_ButtonTryCraft;
    effect->_ImageButtonFill = worklook::ButtonFill(board->_ButtonTryCraft);

    // The backdrop over the screen, where the illustration travels; the flash over the board.
    engine::Transform* screen = panel ? panel->transform() : parent;
    engine::RectTransform* fade = engine::RectTransform::Create("_BackFade", screen);
    fade->StretchToParent();
    effect->_BackFade = fade->gameObject()->AddComponent<engine::RawImage>();
    effect->_BackFade->SetMaterialName("white");
    effect->_BackFade->SetColor({0, 0, 0, 0});
    // The backdrop lets touches through; during a run it is SetInput that holds them off.
    effect->_BackFade->SetRaycastTarget(false);
    fade->gameObject()->SetActive(false);
    engine::RectTransform* flash = engine::RectTransform::Create("_Flash", root);
    flash->StretchToParent();
    effect->_Flash = flash->gameObject()->AddComponent<engine::RawImage>();
    effect->_Flash->SetMaterialName("white");
    effect->_Flash->SetRaycastTarget(false);
    flash->gameObject()->SetActive(false);

    board->_ButtonTryCraft->onClick.AddListener([board] { board->OnTryCraftClick(); });
    if (panel && panel->widgets._ScrollController)
        panel->widgets._ScrollController->_OnSelectItem.AddListener([board](const BlueprintRow& row) {
            if (row != board->m_SelectedInven) board->SetSelectedInven(row);
        });
    return board;
}

void ArmoryCraft::OnEnable() {
    if (_CraftEffect) _CraftEffect->ResetFillAmount();
    SetSelectedInven(m_CraftPanel ? m_CraftPanel->_SelectBpInven : nullptr);
}

void ArmoryCraft::SetSelectedInven(const BlueprintRow& row) {
    m_SelectedInven = row;
    SetInfo(row);
    if (_CraftEffect) _CraftEffect->Ready(row != nullptr || CheckEnoughMaterial());
}

// A null row, or an id without a blueprint row, gives cost 0 and an empty text instead of a
// written 0. SetList gets the same row, so the cost and the materials come from one blueprint.
void ArmoryCraft::SetInfo(const BlueprintRow& row) {
    const armory::BlueprintRows rows = row ? armory::RowsOf(TableRows::Store(), row->bp_id.str()) : armory::BlueprintRows{};
    m_Cost = rows.blueprint ? rows.blueprint->need_money : 0;
    if (_Text_Cost) _Text_Cost->SetText(rows.blueprint ? engine::FormatValue(m_Cost, "N0") : std::string());
    if (_ImageIll) {
        if (rows.armory) {
            // Tested before the picture is activated: the sound marks the change from hidden to
            // shown, and going from one blueprint to another stays silent.
            if (!_ImageIll->gameObject()->activeSelf()) effects::PlaySound("blueprint_twinkle");
            _ImageIll->gameObject()->SetActive(true);
            _ImageIll->SetTexture(A::GetBlueprintIlluTexture(rows.armory->property_id));
        } else {
            _ImageIll->gameObject()->SetActive(false);
        }
    }
    SetList(row);
}

void ArmoryCraft::SetList(const BlueprintRow& row) {
    // Cleared before the lookup, so a null or unknown blueprint leaves no materials of the
    // previous one behind and the slots go blank.
    _CraftMatInfo.clear();
    const armory::BlueprintRows rows = row ? armory::RowsOf(TableRows::Store(), row->bp_id.str()) : armory::BlueprintRows{};
    if (rows.blueprint) _CraftMatInfo = armory::CraftMaterials(*rows.blueprint);
    SetMaterialImage();
}

void ArmoryCraft::SetMaterialImage() {
    const ServerData& store = TableRows::Store();
    for (size_t i = 0; i < _Material.size(); ++i) {
        CraftMatScrollItem* slot = _Material[i];
        if (!slot) continue;
        // A blueprint with two materials fills slots 0 and 1; slots 2 and 3 are hidden and their
        // _ItemData is emptied, so no slot keeps an earlier material.
        const bool used = i < _CraftMatInfo.size();
        slot->_Image_Icon->gameObject()->SetActive(used);
        slot->_Text_Count->gameObject()->SetActive(used);
        slot->_ItemData = used ? CraftMatScrollItem::CraftMatInfo{_CraftMatInfo[i].id, _CraftMatInfo[i].ea} : CraftMatScrollItem::CraftMatInfo{};
        if (!used) continue;
        slot->_Image_Icon->SetTexture(A::GetMaterialIconTexture(_CraftMatInfo[i].id));
        const armory::CountText c = armory::CountOf(store, _CraftMatInfo[i]);
        slot->_Text_Count->SetText(c.text);
        slot->_Text_Count->SetColor(c.colour);
    }
}

bool ArmoryCraft::CheckEnoughMaterial() const { return armory::EnoughMaterials(TableRows::Store(), _CraftMatInfo); }

void ArmoryCraft::OnTryCraftClick() {
    B_SoundManager::PlayClick();
    if (!m_SelectedInven) return;
    // A new try replaces an earlier one left waiting by a refused request.
    if (IsRunning(run_)) StopRoutine(run_);
    run_ = StartRoutine(WaitAgree(), "WaitAgree");
}

engine::Routine ArmoryCraft::WaitAgree() {
    // A copy of the selection, so the blueprint sent is the one that was checked here, even if
    // another is selected while the question is open.
    const BlueprintRow row = m_SelectedInven;
    if (!row || row->bp_ea < 1) co_return;
    PopupManager* popups = PopupManager::Instance;
    const ServerData* store = ServerData::Instance;
    if (!popups || !store || !store->User) co_return;
    if (!CheckEnoughMaterial()) {
        popups->OpenAlert("재료 부족", "");
        co_return;
    }
    // Having exactly the price is enough: with a cost of 500, money of 500 passes and 499 opens
    // the alert.
    if (store->User->money < m_Cost) {
        popups->OpenAlert("군자금 부족", "");
        co_return;
    }
    // Lives in this routine's frame, so the pointer given to Ask stays valid while the routine is
    // suspended. It starts as false, so an answer that never sets it counts as no.
    bool yes = false;
    auto asked = armory::Ask("사용된 제작 설계도 경고", &yes);
    co_await asked;
    if (!yes) co_return;
    auto made = CraftComplete(row);
    co_await made;
}

engine::Routine ArmoryCraft::CraftComplete(BlueprintRow row) {
    ServerData* store = ServerData::Instance;
    if (!store || !store->User || !Server::Instance) co_return;
    // Read before the request is sent, as a selection made while the answer is on its way would
    // overwrite m_Cost.
    const int cost = m_Cost;
    auto reply = Server::Instance->Call(routes::url_armory_making, {store->User->user_id.str(), row->bp_id.str()});
    std::optional<ArmoryMaking_Rp> rp = co_await reply;
    // Any other code was shown by the server client: nothing changed, the board stays usable.
    if (!rp) co_return;
    armory::SpendShown(cost, m_CraftPanel ? m_CraftPanel->widgets._TopGoods : nullptr);
    store->List_User_Armory = std::move(rp->armory_data);
    store->List_User_Material = std::move(rp->material_data);
    store->List_User_Blueprint = std::move(rp->user_bp_info);
    const int newSeq = rp->new_armory_seq;

    if (_CraftEffect) {
        effects::SetInput(false);
        _CraftEffect->Play();
        ArmoryCraftEffect* effect = _CraftEffect;
        auto ended = engine::WaitUntil([effect] { return effect->_IsEnd(); });
        co_await ended;
    }
    if (m_CraftPanel) {
        // The list is rebuilt after the stored rows were replaced and the presentation has ended,
        // so the screen keeps its old state until then.
        if (CraftScrollCon* list = m_CraftPanel->widgets._ScrollController) list->SetList(m_CraftPanel->_PropertySort);
        // Called directly because the listener added in Build skips a row equal to the current
        // one, which would leave the old material counts on show.
        SetInfo(m_SelectedInven);
        m_CraftPanel->SetInfo();
    }
    if (!m_SelectedInven && _CraftEffect) _CraftEffect->Ready(false);
    effects::PlaySound("open_result_popup");
    if (PopupManager::Instance) PopupManager::Instance->OpenArmoryDetail(newSeq);
}
