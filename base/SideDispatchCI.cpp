/*
 * Builds one building cell in code and paints it from the store's records. SetState is the way in:
 * it stops a running countdown, looks up the player's row and the table row of the building, picks
 * one of five states and, unless the cell is locked, fills in the material line. A production
 * still under way starts a coroutine that redraws the bar about once a second from the store's
 * clock. When the time is up, SetComplete recolours the cell and calls SetState on the row above
 * it. The two rows found by SetState stay in the cell, and the amount is worked out from them.
 */
#include "base/SideDispatchCI.h"

#include "commanders/CharLook.h"
#include "base/BuildingRules.h"
#include "base/DispatchListItem.h"
#include "base/SideDispatch.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"

#include "data/AmiscAssets.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace base {

using charshow::Show;

namespace {
constexpr engine::Color kCyan{0, 1, 1, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr float kCellWidth = 62;
// The commander picture. Its frame is 6 larger, 58 in all, which shows a border of 3 on each side
// and leaves 4 of the 62 cell width free.
constexpr float kIcon = 52;

}  // namespace

SideDispatchCI* SideDispatchCI::Create(engine::Transform* parent, engine::Vec2 pos) {
    engine::RectTransform* root = screenui::Box("SideDispatchCI", parent, {0, 0.5f}, pos, {kCellWidth, 120});
    auto* cell = root->gameObject()->AddComponent<SideDispatchCI>();
    Widgets& w = cell->widgets;
    w._Image_CharBack = screenui::Panel("_Image_CharBack", root, {0.5f, 1}, {0, 0}, {kIcon + 6, kIcon + 6}, kCyan)
                            ->GetComponent<engine::Image>();
    w._Image_Char = screenui::Picture("_Image_Char", w._Image_CharBack->transform(), {0.5f, 0.5f}, {0, 0}, {kIcon, kIcon});
    // Shares the frame as parent with the picture and has the same size, so it covers the portrait
    // while the cell is locked.
    w._Obj_CharLock = screenui::Panel("_Obj_CharLock", w._Image_CharBack->transform(), {0.5f, 0.5f}, {0, 0},
                                      {kIcon, kIcon}, engine::Color{0.1f, 0.12f, 0.16f, 0.85f})->gameObject();
    screenui::Label("Lock", w._Obj_CharLock->transform(), {0.5f, 0.5f}, {0, 0}, {kIcon, 24}, PopupLook::kSmallSize)
        ->SetText("-");
    engine::RectTransform* track =
        screenui::Panel("Bar", root, {0.5f, 1}, {0, -(kIcon + 10)}, {kIcon + 6, 8}, engine::Color{0, 0, 0, 0.6f});
    w._Image_ProgressBar = screenui::Panel("_Image_ProgressBar", track, {0.5f, 0.5f}, {0, 0}, {kIcon + 6, 8}, kCyan)
                               ->GetComponent<engine::Image>();
    // The fill amount crops the bar only for a Filled image, and the horizontal method makes it
    // grow along its length.
    w._Image_ProgressBar->SetType(engine::Image::Type::Filled);
    w._Image_ProgressBar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    w._Image_ProgressBar->SetFillAmount(0);
    w._Image_Material = screenui::Picture("_Image_Material", root, {0, 0}, {0, 22}, {26, 26});
    w._Text_Amount = screenui::Label("_Text_Amount", root, {1, 0}, {0, 22}, {36, 26}, PopupLook::kSmallSize);
    w._Text_Amount->SetAlignment(engine::TextAnchor::MiddleRight);
    // Lies at the same height as the material icon and the amount; SetLock shows it in their place
    // and MaterialFace hides it again.
    w._Obj_MtLock = screenui::Panel("_Obj_MtLock", root, {0.5f, 0}, {0, 22}, {kIcon + 6, 26},
                                    engine::Color{0.1f, 0.12f, 0.16f, 0.85f})->gameObject();
    return cell;
}

// The row is searched for among the parents, so the cell has to be created beneath its
// DispatchListItem. Without one parentItem stays null and SetComplete leaves out the call to the
// row.
void SideDispatchCI::Awake() {
    colorFinish = engine::Color{0.831f, 1, 0.545f, 1};
    parentItem = GetComponentInParent<DispatchListItem>();
}

// Run before a cell is painted again, so that an earlier building's countdown can't go on writing
// to the bar. Clearing the handle also makes a second call harmless.
void SideDispatchCI::StopProgress() {
    if (IsRunning(progressRoutine)) StopRoutine(progressRoutine);
    progressRoutine = {};
}

// The rounded counterpart of the side's figure: 52.5 becomes 52 and 53.5 becomes 54, as halves go
// to the even number. Gives 0 while there is no store.
int SideDispatchCI::CalSMT(int cha_seq) {
    const ServerData* store = ServerData::Instance;
    return store ? engine::RoundHalfEvenToInt(CurrentSmt(*store, cha_seq)) : 0;
}

// Reads the row kept by the last SetState, so it gives 0 before the first one and for a building
// the player has no row for.
int SideDispatchCI::CalMaterialAmount() const {
    const ServerData* store = ServerData::Instance;
    return store && ub_info ? DispatchYield(*store, *ub_info, SmtRounding::Round) : 0;
}

// The part shared by all the states that SetState can choose. A locked cell drops its texture, so
// no earlier commander's picture remains under the cover; callers pass "0" as the id when there is
// no commander to show.
void SideDispatchCI::CommanderFace(engine::Color frame, engine::Color icon, const std::string& cha_id, bool locked) {
    if (widgets._Image_CharBack) widgets._Image_CharBack->SetColor(frame);
    if (widgets._Image_Char) {
        widgets._Image_Char->SetColor(icon);
        widgets._Image_Char->SetTexture(locked ? nullptr : Define::Amisc::GetCharacterIconTexture(cha_id));
    }
    Show(widgets._Obj_CharLock, locked);
}

// Sets the material line itself, because SetState returns right after it. MaterialFace would turn
// the icon back on and take the cover away.
void SideDispatchCI::SetLock() {
    eState = DISPATCHSTATE::Lock;
    CommanderFace(kCyan, kBlack, "0", true);
    if (widgets._Image_ProgressBar) widgets._Image_ProgressBar->SetFillAmount(0);
    if (widgets._Image_Material) widgets._Image_Material->gameObject()->SetActive(false);
    if (widgets._Text_Amount) widgets._Text_Amount->SetText("");
    Show(widgets._Obj_MtLock, true);
}

void SideDispatchCI::SetOpen() {
    eState = DISPATCHSTATE::Open;
    CommanderFace(kCyan, kWhite, "0", false);
    if (widgets._Image_ProgressBar) widgets._Image_ProgressBar->SetFillAmount(0);
}

void SideDispatchCI::SetDispatchOnly(const std::string& cha_id) {
    eState = DISPATCHSTATE::OnlyDispatch;
    CommanderFace(kCyan, kWhite, cha_id, false);
    if (widgets._Image_ProgressBar) widgets._Image_ProgressBar->SetFillAmount(0);
}

// Expects StopProgress to have run, as SetState does first: the handle is simply overwritten, and
// a countdown still running would lose its only handle here and keep drawing.
void SideDispatchCI::SetDispatchProgress(const std::string& cha_id, engine::DateTime finish, float total) {
    eState = DISPATCHSTATE::Progress;
    CommanderFace(kCyan, kWhite, cha_id, false);
    if (widgets._Image_ProgressBar) {
        // The bar may still have the finish colour from the production before, so the colour is
        // set back along with the fill.
        widgets._Image_ProgressBar->SetColor(kCyan);
        widgets._Image_ProgressBar->SetFillAmount(0);
    }
    // An inactive cell gets the Progress state and an empty bar but no countdown; it needs another
    // SetState once it is active.
    if (gameObject()->activeInHierarchy()) progressRoutine = StartRoutine(Progress(finish, total), "DispatchProgress");
}

void SideDispatchCI::SetDispatchFinish(const std::string& cha_id) {
    eState = DISPATCHSTATE::Finish;
    CommanderFace(colorFinish, kWhite, cha_id, false);
    if (widgets._Image_ProgressBar) {
        widgets._Image_ProgressBar->SetColor(colorFinish);
        widgets._Image_ProgressBar->SetFillAmount(1);
    }
}

// Needs ub_info and b_info to be set already. Without a table row the icon is left with no
// texture. The amount is written with digit grouping and no decimals, so 1234 reads 1,234.
void SideDispatchCI::MaterialFace() {
    if (widgets._Image_Material) {
        widgets._Image_Material->gameObject()->SetActive(true);
        widgets._Image_Material->SetTexture(b_info ? Define::Amisc::GetMaterialIconTexture(b_info->m_id.view()) : nullptr);
    }
    if (widgets._Text_Amount) widgets._Text_Amount->SetText(engine::FormatValue(CalMaterialAmount(), "N0"));
    Show(widgets._Obj_MtLock, false);
}

void SideDispatchCI::SetState(const std::string& b_id) {
    // Comes before the lookups because cells can be given another building, and the old countdown
    // holds the old finish time.
    StopProgress();
    const ServerData* store = ServerData::Instance;
    ub_info = nullptr;
    b_info = nullptr;
    if (store) {
        ub_info = Define::TableRows::FindRef(store->List_User_Building,
                                             [&](const UserBuilding_Info& r) { return r.b_id == b_id; });
        b_info = Define::TableRows::FindRef(store->List_Building, [&](const Building_Info& r) { return r.id == b_id; });
    }
    // A missing row and an unbuilt one look the same. Past this point the store can't be null,
    // since ub_info is found only through it, which is why the code below uses store unchecked.
    if (!ub_info || ub_info->is_build == 0) {
        SetLock();
        return;
    }
    if (ub_info->cha_seq == 0) {
        SetOpen();
    } else {
        // The building stores the commander's inventory number, while the picture goes by cha_id.
        // A commander no longer in the inventory falls back to "0" and the state is still worked
        // out.
        const auto owned = Define::TableRows::FindRef(store->List_User_Character,
                                                      [&](const UserCharInven_Info& c) { return c.seq == ub_info->cha_seq; });
        const std::string cha_id = owned ? owned->cha_id.str() : std::string("0");
        const std::optional<engine::DateTime> finish = FinishTime(ub_info->production_time.view());
        // Tested before the finish time is used: a building with a commander but no production
        // time is OnlyDispatch, not Finish. With 30 seconds left the next branch picks Progress;
        // at 0 or less, or when the time gives no value, the last one picks Finish.
        if (engine::DateTime::IsNone(ub_info->production_time.view())) {
            SetDispatchOnly(cha_id);
        } else if (finish && finish->ToSeconds() - store->curTime.ToSeconds() > 0) {
            float total = static_cast<float>(b_info ? b_info->sec : 0);
            if (b_info) total = ProductionTotal(*b_info, ub_info.get());
            SetDispatchProgress(cha_id, *finish, total);
        } else {
            SetDispatchFinish(cha_id);
        }
    }
    MaterialFace();
}

float SideDispatchCI::BarFill() const { return widgets._Image_ProgressBar ? widgets._Image_ProgressBar->fillAmount() : 0; }

// Takes its arguments by value because they must live on across the waits. The time left is read
// afresh from the store's clock after each wait, so late frames don't add up to an error; if the
// store goes away it counts as 0 and the loop ends.
engine::Routine SideDispatchCI::Progress(engine::DateTime finish, float total) {
    auto remaining = [finish] {
        const ServerData* store = ServerData::Instance;
        return store ? static_cast<double>(finish.ToSeconds() - store->curTime.ToSeconds()) : 0.0;
    };
    double left = remaining();
    while (left > 0) {
        // The base:: prefix is needed, since the member coroutine of the same name would otherwise
        // hide the function that computes the share.
        if (widgets._Image_ProgressBar) widgets._Image_ProgressBar->SetFillAmount(base::Progress(left, total));
        auto second = engine::WaitForSeconds(1);
        co_await second;
        left = remaining();
        // Inside the loop, so a routine that begins with no time left never reports a completion.
        // With 2 seconds left it draws at 2 and at 1, then completes. The call comes last because
        // the row's SetState may paint this cell again.
        if (left <= 0) SetComplete();
    }
}

// Gives the same look as SetDispatchFinish but keeps the portrait, which SetDispatchProgress has
// already set. State and colours are in place before the row is told, so whatever it reads from
// this cell is current.
void SideDispatchCI::SetComplete() {
    eState = DISPATCHSTATE::Finish;
    if (widgets._Image_CharBack) widgets._Image_CharBack->SetColor(colorFinish);
    if (widgets._Image_ProgressBar) {
        widgets._Image_ProgressBar->SetColor(colorFinish);
        widgets._Image_ProgressBar->SetFillAmount(1);
    }
    if (parentItem) parentItem->SetState();
}

}  // namespace base
