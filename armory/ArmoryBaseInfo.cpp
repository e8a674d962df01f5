/*
 * Builds the armory name box in two sizes and fills it from a table row. Build and BuildCompact
 * create the same widgets under the same names and differ in layout, so the filling methods work
 * on either box. An owned armory goes through SetArmory, which finds its table row and hands it to
 * Fill for the pictures and name and to SetType for the type box. A host that already has a table
 * row calls Fill and SetType itself. A null row is a normal input and blanks the box.
 */
#include "armory/ArmoryBaseInfo.h"

#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"
#include "ui/widgets/SlideText.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "armory/ArmoryRules.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace A = Define::Amisc;

namespace {
// Switches the whole game object, so children of the graphic go with it; a null graphic is
// skipped.
void Show(engine::Graphic* g, bool on) {
    if (g) g->gameObject()->SetActive(on);
}
}  // namespace

ArmoryBaseInfo* ArmoryBaseInfo::Build(engine::Transform* parent) {
    engine::RectTransform* root = screenui::Box("_ArmoryInfo", parent, {0.5f, 1}, {0, 0}, {700, 300});
    ArmoryBaseInfo* box = root->gameObject()->AddComponent<ArmoryBaseInfo>();
    Widgets& widgets = box->widgets;
    widgets._Image_Illu = screenui::Picture("_Image_Illu", root, {0.5f, 0.5f}, {0, 10}, {420, 230});
    widgets._Image_Grade = screenui::Picture("_Image_Grade", root, {0, 1}, {14, -14}, {56, 56});
    widgets._Image_Property = screenui::Picture("_Image_Property", root, {0, 1}, {80, -18}, {48, 48});
    // A bar beside the type's name: both take the branch colour.
    widgets._Image_TypeBox = screenui::Picture("_Image_TypeBox", root, {1, 1}, {-190, -18}, {8, 40});
    // The label is a child of the type box, so SetType hides both by switching the box alone.
    widgets._Text_Type = screenui::Label("_Text_Type", widgets._Image_TypeBox->transform(), {0, 0.5f}, {14, 0}, {170, 36},
                                   PopupLook::kSmallSize);
    widgets._Text_Type->SetAlignment(engine::TextAnchor::MiddleLeft);
    widgets._Text_LV = screenui::Label("_Text_LV", root, {0, 0}, {14, 14}, {140, 36}, PopupLook::kBodySize);
    widgets._Text_LV->SetAlignment(engine::TextAnchor::MiddleLeft);
    widgets._Text_LV->SetColor({1, 1, 0, 1});
    engine::RectTransform* nameBox = screenui::Box("_SlideText", root, {0, 0}, {160, 14}, {400, 36});
    // The mask clips the label to the box, so a name longer than 400 units does not run across the
    // board.
    nameBox->gameObject()->AddComponent<engine::RectMask2D>();
    widgets._SlideText = nameBox->gameObject()->AddComponent<SlideText>();
    engine::Text* name = screenui::Label("_Text_Name", nameBox, {0, 0.5f}, {0, 0}, {400, 36}, PopupLook::kBodySize);
    name->SetAlignment(engine::TextAnchor::MiddleLeft);
    // SetTextName returns early while _Text is unset, so without this link the box would show no
    // name.
    widgets._SlideText->_Text = name;
    widgets._SlideText->_Rect_Text = engine::RectTransform::Of(name->gameObject());
    return box;
}

ArmoryBaseInfo* ArmoryBaseInfo::BuildCompact(engine::Transform* parent, engine::Vec2 pos, engine::Vec2 size) {
    engine::RectTransform* root = screenui::Panel("_ArmoryInfo", parent, {0, 1}, pos, size, engine::Color::FromHex(0x24303D));
    ArmoryBaseInfo* box = root->gameObject()->AddComponent<ArmoryBaseInfo>();
    Widgets& widgets = box->widgets;
    // The sizes follow from `size`: for 240 by 250 the picture is 224 by 160 and the level and
    // name lines are 228 wide.
    widgets._Image_Illu = screenui::Picture("_Image_Illu", root, {0.5f, 0.5f}, {0, 8}, {size.x - 16, size.y - 90});
    widgets._Image_Grade = screenui::Picture("_Image_Grade", root, {0, 1}, {6, -6}, {36, 36});
    widgets._Image_Property = screenui::Picture("_Image_Property", root, {0, 1}, {46, -8}, {32, 32});
    widgets._Image_TypeBox = screenui::Picture("_Image_TypeBox", root, {1, 1}, {-110, -8}, {6, 30});
    widgets._Text_Type = screenui::Label("_Text_Type", widgets._Image_TypeBox->transform(), {0, 0.5f}, {10, 0}, {96, 28}, 14);
    widgets._Text_Type->SetAlignment(engine::TextAnchor::MiddleLeft);
    widgets._Text_LV = screenui::Label("_Text_LV", root, {0, 0}, {6, 34}, {size.x - 12, 26}, PopupLook::kSmallSize);
    widgets._Text_LV->SetAlignment(engine::TextAnchor::MiddleLeft);
    widgets._Text_LV->SetColor({1, 1, 0, 1});
    engine::RectTransform* nameBox = screenui::Box("_SlideText", root, {0, 0}, {6, 6}, {size.x - 12, 28});
    nameBox->gameObject()->AddComponent<engine::RectMask2D>();
    widgets._SlideText = nameBox->gameObject()->AddComponent<SlideText>();
    engine::Text* name = screenui::Label("_Text_Name", nameBox, {0, 0.5f}, {0, 0}, {size.x - 12, 28}, PopupLook::kSmallSize);
    name->SetAlignment(engine::TextAnchor::MiddleLeft);
    widgets._SlideText->_Text = name;
    widgets._SlideText->_Rect_Text = engine::RectTransform::Of(name->gameObject());
    return box;
}

// The row is null both for no armory and for an armory without a table row, and both end as "-"
// with the rest blanked. The level is read only when there is a row, which implies that owned is
// not null: level 7 gives "LV.7".
const Armory_Info* ArmoryBaseInfo::SetArmory(const UserArmoryInven_Info* owned) {
    const Armory_Info* row = owned ? armory::RowOf(Define::TableRows::Store(), *owned) : nullptr;
    Fill(row);
    if (widgets._Text_LV) widgets._Text_LV->SetText(row ? "LV." + std::to_string(owned->level) : "-");
    SetType(row);
    return row;
}

void ArmoryBaseInfo::SetTextName(const std::string& name) {
    if (!widgets._SlideText || !widgets._SlideText->_Text) return;
    widgets._SlideText->_Text->SetText(name);
    widgets._SlideText->_Text->SetFont(ui::GetFont());
    // Comes last, so that the marquee is checked against the new text in its final font.
    widgets._SlideText->CheckText();
}

void ArmoryBaseInfo::Fill(const Armory_Info* row) {
    Show(widgets._Image_Illu, row != nullptr);
    Show(widgets._Image_Grade, row != nullptr);
    Show(widgets._Image_Property, row != nullptr);
    if (!row) {
        // The name label is not hidden like the pictures, so the previous armory's name has to be
        // overwritten.
        SetTextName("");
        return;
    }
    // From here on the three pictures are used without a null check, so a row may be passed only
    // after Build or BuildCompact has set them.
    widgets._Image_Illu->SetTexture(A::GetArmoryIlluTexture(row->id));
    widgets._Image_Grade->SetTexture(A::GetRatingTexture(row->rating_id));
    widgets._Image_Property->SetTexture(A::GetPropertyTexture(row->property_id));
    SetTextName(A::GetLocalizedString(Define::Localized::AR, row->id, false));
}

void ArmoryBaseInfo::SetType(const Armory_Info* row) {
    Show(widgets._Image_TypeBox, row != nullptr);
    if (!row) return;
    engine::Color colour;
    // An unlisted property_id leaves both colours as the previous row set them: after an ab0001
    // row the box stays green. The type name below is replaced all the same.
    bool known = true;
    if (row->property_id == "ab0001") colour = {0, 1, 0, 1};
    else if (row->property_id == "ab0002") colour = {1, 1, 1, 1};
    else if (row->property_id == "ab0003") colour = {0, 1, 1, 1};
    else known = false;
    if (known) {
        widgets._Image_TypeBox->SetColor(colour);
        widgets._Text_Type->SetColor(colour);
    }
    A::SetLocalizedText(widgets._Text_Type, Define::Localized::AR_TYPE, row->at_id, false);
}
