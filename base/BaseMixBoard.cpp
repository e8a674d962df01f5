/*
 * Builds the material chooser and keeps its selection. Awake makes one icon per holder and then
 * deals the materials out to them; OnEnable returns to the second tier and its first material. A
 * press travels from the icon's button through ButtonClick and _OnClick to SetSelect, while a tier
 * toggle goes through TierOn to SelectFirst. Both paths move the highlight held in _SelectIcon,
 * raise _OnChangeMat and then update the picture and texts.
 */
#include "base/BaseMixBoard.h"

#include "commanders/CharLook.h"
#include "armory/ArmoryGridLook.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace A = Define::Amisc;
using Define::TableRows;

using charshow::Show;

namespace {

// One tier's icon holders: two rows of four.
engine::RectTransform* TierGroup(const std::string& name, engine::Transform* parent, std::vector<engine::RectTransform*>& holders) {
    engine::RectTransform* group = screenui::Box(name, parent, {0.5f, 0}, {0, 16}, {680, 300});
    for (int i = 0; i < BaseMixBoard::kIconsPerTier; ++i) {
        // Columns fall at -255, -85, 85 and 255. Holders are appended in this order, so holder i
        // later carries icon i.
        const float x = -255.0f + 170.0f * static_cast<float>(i % 4);
        const float y = i < 4 ? -75.0f : -225.0f;
        holders.push_back(screenui::Box("Holder" + std::to_string(i), group, {0.5f, 1}, {x, y}, {140, 140}));
    }
    return group;
}

}  // namespace

// ---- icon ----

StorageIcon* StorageIcon::Build(engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create("StorageIcon", parent);
    root->SetSizeDelta({140, 140});
    auto* icon = root->gameObject()->AddComponent<StorageIcon>();
    Widgets& w = icon->widgets;
    w._Image_Frame = screenui::Panel("_Image_Frame", root, {0.5f, 0.5f}, {0, 0}, {136, 136}, engine::Color{0.11f, 0.14f, 0.19f, 1})
                         ->gameObject()
                         ->GetComponent<engine::Image>();
    w._Image_Back = screenui::Panel("_Image_Back", root, {0.5f, 0.5f}, {0, 0}, {136, 136}, engine::Color{0.2f, 0.26f, 0.33f, 1})
                        ->gameObject()
                        ->GetComponent<engine::Image>();
    w._Image_Icon = screenui::Picture("_Image_Icon", root, {0.5f, 0.5f}, {0, 0}, {110, 110});
    // A fully transparent panel laid over the picture takes the clicks; it must be a raycast
    // target to receive them.
    engine::RectTransform* face = screenui::Panel("_Button", root, {0.5f, 0.5f}, {0, 0}, {140, 140}, {0, 0, 0, 0});
    face->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    w._Button = face->gameObject()->AddComponent<engine::Button>();
    w._Button->onClick.AddListener([icon] { icon->ButtonClick(); });
    w._ImageSelect = screenui::Panel("_ImageSelect", root, {0.5f, 0.5f}, {0, 0}, {140, 140}, {1, 0.8f, 0.2f, 0.35f})
                         ->gameObject()
                         ->GetComponent<engine::Image>();
    w._ImageSelect->gameObject()->SetActive(false);
    return icon;
}

// Sets an icon for a material, or empties it when material is null: only the frame stays visible,
// the highlight goes and the button stops responding. Filling leaves the highlight alone, as
// selection belongs to the board.
void StorageIcon::SetInfo(const Material_Info* material, TYPE type, int index) {
    _MatInfo = material;
    m_Type = type;
    m_Index = index;
    Widgets& w = widgets;
    if (material) {
        Show(w._Image_Frame, false);
        Show(w._Image_Back, false);
        Show(w._Image_Icon, true);
        w._Image_Icon->SetTexture(A::GetMaterialIconTexture(material->id.view()));
        if (w._Button) w._Button->SetInteractable(true);
        return;
    }
    Show(w._Image_Frame, true);
    Show(w._Image_Back, false);
    Show(w._Image_Icon, false);
    Show(w._ImageSelect, false);
    if (w._Button) w._Button->SetInteractable(false);
}

void StorageIcon::SetSelect(bool on) { Show(widgets._ImageSelect, on); }

void StorageIcon::ButtonClick() {
    // An empty icon raises nothing, so listeners can take the material by reference.
    if (_MatInfo) _OnClick.Invoke(*_MatInfo, m_Type, m_Index);
}

// ---- chooser ----

BaseMixBoard* BaseMixBoard::Build(engine::Transform* parent) {
    engine::RectTransform* root = screenui::Panel("_BaseMixBoard", parent, {0.5f, 1}, {0, -565}, {700, 560}, PopupLook::kPanel);
    // Switched off before the component is added, so the widgets below are filled while the board
    // is still hidden. Awake and OnEnable rely on them.
    root->gameObject()->SetActive(false);
    auto* board = root->gameObject()->AddComponent<BaseMixBoard>();
    Widgets& w = board->widgets;
    auto* group = root->gameObject()->AddComponent<engine::ToggleGroup>();
    w._Toggle_Second = gridlook::FilterToggle("_Toggle_Second", root, 8, "2 Tier", group, 150);
    w._Toggle_Third = gridlook::FilterToggle("_Toggle_Third", root, 166, "3 Tier", group, 150);
    w._Image_Select = screenui::Picture("_Image_Select", root, {0, 1}, {20, -76}, {120, 120});
    w._Text_SelectName = screenui::Label("_Text_SelectName", root, {0, 1}, {160, -76}, {500, 40}, PopupLook::kBodySize);
    w._Text_SelectName->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Text_SelectContent = screenui::Label("_Text_SelectContent", root, {0, 1}, {160, -120}, {500, 76}, PopupLook::kSmallSize);
    w._Text_SelectContent->SetAlignment(engine::TextAnchor::UpperLeft);
    // TierGroup also fills the holder list, which InitIcon later walks to create the icons.
    w._Obj_Second = TierGroup("_Obj_Second", root, w._SecondHolder);
    w._Obj_Third = TierGroup("_Obj_Third", root, w._ThirdHolder);
    return board;
}

void BaseMixBoard::Awake() {
    // A second run would add the toggle listeners again, build another set of icons in the same
    // holders and append every material twice.
    if (woken_) return;
    woken_ = true;
    if (widgets._Toggle_Second) widgets._Toggle_Second->onValueChanged.AddListener([this](bool on) { SecondClick(on); });
    if (widgets._Toggle_Third) widgets._Toggle_Third->onValueChanged.AddListener([this](bool on) { ThirdClick(on); });
    // The icons must exist before SetData, which fills them by position.
    InitIcon();
    SetData();
}

void BaseMixBoard::InitIcon() {
    const auto make = [this](const std::vector<engine::RectTransform*>& holders, std::vector<StorageIcon*>& icons) {
        for (engine::RectTransform* holder : holders) {
            StorageIcon* icon = StorageIcon::Build(holder);
            // The icon passes its own type and index, which SetSelect uses to find it again in the
            // tier lists.
            icon->_OnClick.AddListener([this](const Material_Info& m, StorageIcon::TYPE t, int i) { SetSelect(m, t, i); });
            icons.push_back(icon);
        }
    };
    make(widgets._SecondHolder, _SecondIcon);
    make(widgets._ThirdHolder, _ThirdIcon);
}

void BaseMixBoard::SetData() {
    const ServerData& store = TableRows::Store();
    for (const auto& m : store.List_Material) {
        if (!m) continue;
        // Only sc_type 2 and 3 are kept, in table order. The lists hold plain pointers to the
        // store's rows, so they are good only as long as those rows live.
        if (m->sc_type == 2) List_Second.push_back(m.get());
        else if (m->sc_type == 3) List_Third.push_back(m.get());
    }
    const auto fill = [](std::vector<StorageIcon*>& icons, const std::vector<const Material_Info*>& list, StorageIcon::TYPE type) {
        // The loop runs over icons, not materials. Five materials fill icons 0 to 4 and leave 5 to
        // 7 empty with type none; a ninth material would get no icon.
        for (size_t i = 0; i < icons.size(); ++i)
            icons[i]->SetInfo(i < list.size() ? list[i] : nullptr, i < list.size() ? type : StorageIcon::TYPE::none, static_cast<int>(i));
    };
    fill(_SecondIcon, List_Second, StorageIcon::TYPE::second);
    fill(_ThirdIcon, List_Third, StorageIcon::TYPE::third);
}

void BaseMixBoard::OnEnable() { InitData(); }

void BaseMixBoard::OnDisable() {
    // Only the highlight is cleared. _SelectIcon keeps its value until SelectFirst resets it on
    // the next opening.
    if (_SelectIcon) _SelectIcon->SetSelect(false);
}

void BaseMixBoard::InitData() {
    // Tells TierOn that the toggle is being set by code, so no click sound plays.
    isInit = true;
    if (widgets._Toggle_Second && !widgets._Toggle_Second->isOn()) widgets._Toggle_Second->SetIsOn(true);
    // TierOn lowers the flag itself, but it does not run when the toggle was already on. Left
    // raised, the flag would swallow the sound of the player's next tier change.
    isInit = false;
    SelectFirst(_SecondIcon);
}

// Selects the first icon of a tier. It raises _OnChangeMat even if that icon was already selected,
// so each opening informs the listeners again. For an empty tier _SelectIcon ends null, no event
// is raised, and the picture and texts keep their previous content.
void BaseMixBoard::SelectFirst(const std::vector<StorageIcon*>& icons) {
    if (_SelectIcon) _SelectIcon->SetSelect(false);
    _SelectIcon = nullptr;
    // A tier without materials selects nothing.
    if (icons.empty() || !icons.front()->_MatInfo) return;
    _SelectIcon = icons.front();
    _SelectIcon->SetSelect(true);
    const Material_Info& material = *_SelectIcon->_MatInfo;
    _OnChangeMat.Invoke(material);
    SetSelectInfo(material);
}

void BaseMixBoard::TierOn(bool second) {
    if (isInit) isInit = false;
    else B_SoundManager::PlayClick();
    Show(widgets._Obj_Second, second);
    Show(widgets._Obj_Third, !second);
    SelectFirst(second ? _SecondIcon : _ThirdIcon);
}

void BaseMixBoard::SecondClick(bool on) {
    // Changing tier turns one toggle off and the other on; acting only on the one turned on makes
    // the change run once.
    if (on) TierOn(true);
}

void BaseMixBoard::ThirdClick(bool on) {
    if (on) TierOn(false);
}

void BaseMixBoard::SetSelect(const Material_Info& material, StorageIcon::TYPE type, int index) {
    if (type == StorageIcon::TYPE::none) return;
    const std::vector<StorageIcon*>& icons = type == StorageIcon::TYPE::third ? _ThirdIcon : _SecondIcon;
    // index is a position within one tier, as SetData numbered it, so it is checked against that
    // tier's list.
    if (index < 0 || static_cast<size_t>(index) >= icons.size()) return;
    StorageIcon* pressed = icons[static_cast<size_t>(index)];
    // Pressing the selected icon again changes nothing and raises no event.
    if (pressed == _SelectIcon) return;
    if (_SelectIcon) _SelectIcon->SetSelect(false);
    // The new choice is stored before the event, so a listener that reads _SelectIcon sees the
    // pressed icon.
    _SelectIcon = pressed;
    _SelectIcon->SetSelect(true);
    _OnChangeMat.Invoke(material);
    SetSelectInfo(material);
}

void BaseMixBoard::SetSelectInfo(const Material_Info& material) {
    if (widgets._Image_Select) widgets._Image_Select->SetTexture(A::GetMaterialIconTexture(material.id.view()));
    // Name and description share one id; the last argument picks between them, false for the name
    // and true for the description.
    A::SetLocalizedText(widgets._Text_SelectName, Define::Localized::MATERIAL, material.id.view(), false);
    A::SetLocalizedText(widgets._Text_SelectContent, Define::Localized::MATERIAL, material.id.view(), true);
}
