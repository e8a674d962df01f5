/*
 * Shows a list of rewards as a row of icons in fixed slots. The SetItemsInfo overloads turn their
 * input into RewardData and end in the span version, which picks one icon kind from the first
 * item, makes fresh icons, places the slots through SetHolder and fills the icons. The icon
 * templates must be registered by then, as Build does, since icons are instantiated by template
 * name. Dismiss destroys the icons, so SetItemsInfo is needed again before the next showing.
 */
#include "ui/widgets/GetItemPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"
#include "ui/widgets/ItemDetail.h"
#include "ui/widgets/WidgetTemplates.h"

#include <algorithm>

namespace {

template <class Icon>
void RegisterIcon() {
    // Build comes through here for each popup, so a template already present is kept.
    if (engine::Templates::Has(Icon::kTemplate)) return;
    engine::Templates::Register(Icon::kTemplate,
                                [](engine::Transform* parent) { return Icon::Build(parent)->gameObject(); });
}

template <class Row>
std::vector<RewardData> AsRewards(const ui::feed::Rows<Row>& rows) {
    return {rows.begin(), rows.end()};
}

}  // namespace

void GetItemPopup::RegisterIconTemplates() {
    RegisterIcon<MaterialIcon>();
    RegisterIcon<BlueprintIcon>();
    RegisterIcon<PuzPieceIcon>();
}

GetItemPopup* GetItemPopup::Build(engine::Transform* parent) {
    RegisterIconTemplates();
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, 400);
    auto* popup = f.root->AddComponent<GetItemPopup>();
    PopupLook::Title(f, ui::LabelText("획득 아이템"));

    engine::RectTransform* prefabs = ui::look::Group(f.box, "_ItemPrefab", {0, 0}, {0, 0});
    // The samples stay hidden; SetItemsInfo uses them to test the data type and to name the
    // template to copy.
    prefabs->gameObject()->SetActive(false);
    // Order matters: SetItemsInfo takes the first sample that accepts the data.
    popup->widgets._ItemPrefab = {MaterialIcon::Build(prefabs), BlueprintIcon::Build(prefabs), PuzPieceIcon::Build(prefabs)};

    popup->widgets._Center = ui::look::Group(f.box, "_Center", {0, 20}, {PopupLook::kWidth - 2 * PopupLook::kMargin, 120});
    for (int i = 0; i < kSlots; ++i) {
        engine::RectTransform* slot = engine::RectTransform::Create("Slot" + std::to_string(i), popup->widgets._Center);
        // Anchored at the row's left edge: SetHolder places the slots from there.
        slot->SetLayout({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
        popup->widgets._MatHolder.push_back(slot);
    }
    popup->widgets._Button_OK = PopupLook::BottomButton(f, "_Button_OK", "확인", 0, true);
    // Last, so it draws over the row.
    popup->itemDetail = ItemDetail::Build(f.box);
    return popup;
}

void GetItemPopup::Init() {
    if (widgets._Button_OK) widgets._Button_OK->onClick.AddListener([this] { OKClick(); });
}

void GetItemPopup::SetItemsInfo(const ui::feed::Rows<UserMatInven_Info>& matInven) {
    // The rewards live only for this call, so an icon must copy what it needs later.
    const std::vector<RewardData> items = AsRewards(matInven);
    SetItemsInfo(std::span<const RewardData>(items));
}

void GetItemPopup::SetItemsInfo(const ui::feed::Rows<Blueprint_Info>& blueprints) {
    const std::vector<RewardData> items = AsRewards(blueprints);
    SetItemsInfo(std::span<const RewardData>(items));
}

void GetItemPopup::SetItemsInfo(const std::vector<int>& pieces) {
    const std::vector<RewardData> items(pieces.begin(), pieces.end());
    SetItemsInfo(std::span<const RewardData>(items));
}

void GetItemPopup::SetItemsInfo(std::span<const RewardData> itemInfo) {
    DestroyIcons();
    // Empty handles for all kSlots, so a slot skipped below still has an entry to read.
    _ItemIcon.assign(kSlots, {});
    GetItemPopupBaseIcon* prefab = nullptr;
    if (!itemInfo.empty()) {
        for (GetItemPopupBaseIcon* candidate : widgets._ItemPrefab) {
            // Only the first item is tested, so a list must hold one kind of reward.
            if (candidate && candidate->CheckDataType(itemInfo.front())) {
                prefab = candidate;
                break;
            }
        }
    }
    // An empty list is a normal case and just hides the slots; an unknown kind is logged as well.
    if (!prefab) {
        if (!itemInfo.empty()) engine::Log::Error("the reward popup has no icon for this kind of item");
        SetHolder(0);
        return;
    }
    const size_t slots = std::min<size_t>(widgets._MatHolder.size(), kSlots);
    for (size_t i = 0; i < slots; ++i) {
        if (!widgets._MatHolder[i]) continue;
        // Icons are also made in slots beyond the item count; SetHolder hides the spare ones with
        // their slots.
        engine::GameObject* copy = engine::Templates::Instantiate(prefab->TemplateName(), widgets._MatHolder[i]);
        auto* icon = copy ? copy->GetComponent<GetItemPopupBaseIcon>() : nullptr;
        if (!icon) continue;
        copy->transform()->SetLocalPosition({0, 0, 0});
        icon->itemDetail = engine::Handle<ItemDetail>(itemDetail);
        _ItemIcon[i] = engine::Handle<GetItemPopupBaseIcon>(icon);
    }
    // Items beyond the slots are not shown; the cap also keeps the indexes below in range.
    const int count = static_cast<int>(std::min(itemInfo.size(), slots));
    SetHolder(count);
    for (int i = 0; i < count; ++i) {
        if (GetItemPopupBaseIcon* icon = _ItemIcon[static_cast<size_t>(i)].Get()) {
            icon->SetInfo(itemInfo[static_cast<size_t>(i)]);
        }
    }
}

void GetItemPopup::SetHolder(int count) {
    for (size_t i = 0; i < widgets._MatHolder.size(); ++i) {
        if (widgets._MatHolder[i]) widgets._MatHolder[i]->gameObject()->SetActive(static_cast<int>(i) < count);
    }
    // The layout needs the width of a live icon, so SetItemsInfo creates the icons before calling
    // this; without one in slot 0 the slots keep their positions.
    GetItemPopupBaseIcon* first = _ItemIcon.empty() ? nullptr : _ItemIcon[0].Get();
    if (count <= 0 || !first || !widgets._Center) return;
    auto* iconRect = first->gameObject()->GetComponent<engine::RectTransform>();
    if (!iconRect) return;
    const float w = iconRect->rect().width;
    const float W = widgets._Center->rect().width;
    float x = W * 0.5f - static_cast<float>(count - 1) * (w * 0.5f + _Space);
    for (int i = 0; i < count && static_cast<size_t>(i) < widgets._MatHolder.size(); ++i) {
        if (widgets._MatHolder[static_cast<size_t>(i)]) widgets._MatHolder[static_cast<size_t>(i)]->SetAnchoredPosition({x, 0});
        // Slots are placed by their centre, so neighbours lie a full icon width plus _Space apart.
        x += w + _Space;
    }
}

void GetItemPopup::OKClick() {
    if (PopupManager::Instance) PopupManager::Instance->ClosePopup();
}

void GetItemPopup::DestroyIcons() {
    for (auto& icon : _ItemIcon) {
        // The handle can yield null, for an icon that is already gone or a slot that never got
        // one.
        if (GetItemPopupBaseIcon* live = icon.Get()) engine::Destroy(live->gameObject());
    }
    _ItemIcon.clear();
}

void GetItemPopup::Open() { gameObject()->SetActive(true); }

void GetItemPopup::Dismiss() {
    gameObject()->SetActive(false);
    DestroyIcons();
}
