/*
 * Builds the reward icons, fills them from a RewardData variant and runs the hold that opens the
 * detail box. SetInfo unpacks the one alternative its class handles and passes it to
 * SetGetMaterial, which stores the data and draws it. A press starts a delayed routine that
 * places, fills and shows the box behind itemDetail, and the release hides it again. Nothing opens
 * unless itemDetail resolves and m_id is non-empty. OnDisable clears m_id, so an icon that was
 * switched off needs its data set again before it answers a press.
 */
#include "ui/widgets/GetItemPopupBaseIcon.h"

#include "data/AmiscAssets.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupLook.h"
#include "ui/widgets/ItemDetail.h"
#include "ui/widgets/ItemLookup.h"
#include "ui/widgets/WidgetTemplates.h"

namespace Amisc = Define::Amisc;

namespace {

constexpr engine::Vec2 kIconSize{80, 80};

// The icon's own rectangle: a panel that takes the touches, so a hold reaches the icon.
engine::RectTransform* IconRoot(engine::Transform* parent, const char* name) {
    engine::RectTransform* rt = ui::look::Group(parent, name, {0, 0}, kIconSize);
    rt->gameObject()->AddComponent<engine::Image>()->SetColor(PopupLook::kBorder);
    return rt;
}

}  // namespace

// ---- the long press ----

void GetItemPopupBaseIcon::OnPointerDown(engine::PointerEventData&) {
    if (m_id.empty()) return;
    // A second press without a release restarts the delay, so the handle never loses track of a
    // routine that is still waiting.
    if (IsRunning(detailRoutine)) StopRoutine(detailRoutine);
    detailRoutine = StartRoutine(OnDetailRoutine());
}

// A tap shorter than kDetailDelay (0.3 s) stops the waiting routine and so never shows the box.
// The box is hidden in either case, because after a longer hold the routine has already ended and
// there is nothing left to stop.
void GetItemPopupBaseIcon::OnPointerUp(engine::PointerEventData&) {
    SetDetail(false);
    if (IsRunning(detailRoutine)) StopRoutine(detailRoutine);
    detailRoutine = {};
}

engine::Routine GetItemPopupBaseIcon::OnDetailRoutine() {
    co_await engine::WaitForSeconds(kDetailDelay);
    SetDetail(true);
}

void GetItemPopupBaseIcon::SetReward(const std::string& id) {
    if (ItemDetail* detail = itemDetail.Get()) detail->SetInfo(id);
}

void GetItemPopupBaseIcon::SetDetail(bool on) {
    ItemDetail* detail = itemDetail.Get();
    // A missing box is normal here: OnPointerUp calls this on every release, even for an icon
    // without a detail box.
    if (!detail || !detail->_Parent) return;
    engine::RectTransform* box = detail->_Parent;
    if (on) {
        // Above and a little right of the finger, so the icon stays visible.
        const float w = box->rect().width;
        // The world position comes first, because the offset below is added to the local position
        // it produces. With the 320 wide box from ItemDetail::Build the offset is 32 to the right
        // and 112 up.
        box->SetPosition(transform()->position());
        box->SetLocalPosition(box->localPosition() + engine::Vec3{0.1f * w, 0.35f * w, 0});
        SetReward(m_id);
    }
    box->gameObject()->SetActive(on);
}

void GetItemPopupBaseIcon::OnDisable() { m_id.clear(); }

// ---- materials ----

MaterialIcon* MaterialIcon::Build(engine::Transform* parent) {
    engine::RectTransform* root = IconRoot(parent, kTemplate);
    auto* icon = root->gameObject()->AddComponent<MaterialIcon>();
    icon->_Parent = root;
    icon->_ImageIcon = ui::look::Picture(root, "_ImageIcon", {0, 0}, kIconSize);
    icon->_TextCount = ui::look::Label(root, "_TextCount", {0, -28}, {kIconSize.x, 26}, PopupLook::kSmallSize);
    return icon;
}

// Tests the kind only. A null pointer of the right kind still matches, and SetGetMaterial then
// ignores it.
bool MaterialIcon::CheckDataType(const RewardData& data) const {
    return std::holds_alternative<std::shared_ptr<UserMatInven_Info>>(data);
}

void MaterialIcon::SetInfo(const RewardData& data) {
    // get_if yields null for another kind, so a mismatched item leaves the icon as it was.
    if (const auto* row = std::get_if<std::shared_ptr<UserMatInven_Info>>(&data)) SetGetMaterial(*row);
}

void MaterialIcon::SetGetMaterial(const std::shared_ptr<UserMatInven_Info>& data) {
    if (!data) return;
    m_Data = data;
    if (_ImageIcon) {
        _ImageIcon->SetTexture(Amisc::GetMaterialIconTexture(data->material_id));
        _ImageIcon->gameObject()->SetActive(true);
    }
    if (_TextCount) _TextCount->SetText(engine::FormatValue(data->ea, "N0"));
    // The id that a later hold hands to the detail box.
    m_id = data->material_id;
}

// ---- blueprints ----

BlueprintIcon* BlueprintIcon::Build(engine::Transform* parent) {
    engine::RectTransform* root = IconRoot(parent, kTemplate);
    auto* icon = root->gameObject()->AddComponent<BlueprintIcon>();
    icon->_ImageIcon = ui::look::Picture(root, "_ImageIcon", {0, 0}, kIconSize);
    return icon;
}

bool BlueprintIcon::CheckDataType(const RewardData& data) const {
    return std::holds_alternative<std::shared_ptr<Blueprint_Info>>(data);
}

void BlueprintIcon::SetInfo(const RewardData& data) {
    if (const auto* row = std::get_if<std::shared_ptr<Blueprint_Info>>(&data)) SetGetMaterial(*row);
}

void BlueprintIcon::SetGetMaterial(const std::shared_ptr<Blueprint_Info>& data) {
    if (!data) return;
    m_bpInfo = data;
    // The picture belongs to the armory's property, not to the blueprint, hence the lookup.
    // Without an armory record the texture is cleared, but m_id is still set.
    const Armory_Info* armory = ui::item::Armory(data->armory_id);
    if (_ImageIcon) _ImageIcon->SetTexture(armory ? Amisc::GetBlueprintIconTexture(armory->property_id) : nullptr);
    m_id = data->id;
}

// ---- puzzle pieces ----

PuzPieceIcon* PuzPieceIcon::Build(engine::Transform* parent) {
    engine::RectTransform* root = IconRoot(parent, kTemplate);
    auto* icon = root->gameObject()->AddComponent<PuzPieceIcon>();
    icon->_ImageIcon = ui::look::Picture(root, "_ImageIcon", {0, 0}, kIconSize);
    return icon;
}

bool PuzPieceIcon::CheckDataType(const RewardData& data) const { return std::holds_alternative<int>(data); }

void PuzPieceIcon::SetInfo(const RewardData& data) {
    if (const int* number = std::get_if<int>(&data)) SetGetMaterial(*number);
}

// Keeps the number in puz_Idx and leaves m_id alone; while m_id is empty, a press starts no
// routine.
void PuzPieceIcon::SetGetMaterial(int number) {
    if (_ImageIcon) _ImageIcon->SetTexture(Amisc::GetPuzzlePiece(number, true));
    puz_Idx = number;
}
