/*
 * Builds a reward cell and fills it from a mail item. SetInfo stores the item's id for the click
 * handler, then chooses by type which picture is shown, which texture it gets and whether the
 * amount appears. Build creates the pictures and fetches the two background textures that SetInfo
 * later swaps in. Pressing the cell hands the stored id to PopupManager.
 */
#include "ui/widgets/GetItemItem.h"

#include "data/AmiscAssets.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/widgets/ItemLookup.h"
#include "ui/widgets/WidgetTemplates.h"

namespace Amisc = Define::Amisc;

namespace {

void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void SetTexture(engine::RawImage* image, Amisc::TextureRef texture) {
    if (image) image->SetTexture(std::move(texture));
}

}  // namespace

GetItemItem* GetItemItem::Build(engine::Transform* parent) {
    engine::RectTransform* root = ui::look::Group(parent, kTemplate, {0, 0}, {120, 120});
    // Woken only once its widgets are bound, so Awake finds the button.
    root->gameObject()->SetActive(false);
    root->gameObject()->AddComponent<engine::Image>()->SetColor(PopupLook::kBorder);
    auto* cell = root->gameObject()->AddComponent<GetItemItem>();
    cell->_This = root->gameObject();
    cell->_Button = root->gameObject()->AddComponent<engine::Button>();
    // 116 inside the 120 root leaves a border 2 wide on each side.
    cell->_Image_Background = ui::look::Picture(root, "_Image_Background", {0, 0}, {116, 116});
    cell->_Image_Item = ui::look::Picture(root, "_Image_Item", {0, 0}, {100, 100});
    // Made after _Image_Item, so it draws over it; SetInfo covers the item picture by showing this
    // one.
    cell->_Image_Char = ui::look::Picture(root, "_Image_Char", {0, 0}, {100, 100});
    cell->_Text_Amount = ui::look::Label(root, "_Text_Amount", {0, -44}, {116, 28}, PopupLook::kSmallSize);
    cell->_Texture_None = Amisc::GetTransparent();
    cell->_Texture_Ar = Amisc::GetMaterialBGTexture(1);
    root->gameObject()->SetActive(true);
    return cell;
}

void GetItemItem::Awake() {
    // ButtonClick reads item_id at the press, so one registration serves whatever item SetInfo
    // stored last.
    if (_Button) _Button->onClick.AddListener([this] { ButtonClick(); });
}

void GetItemItem::ButtonClick() {
    B_SoundManager::PlayClick();
    if (PopupManager::Instance) PopupManager::Instance->OpenItemExplain(item_id);
}

void GetItemItem::SetInfo(const MailPopupItem* item) {
    // A null item returns before item_id changes, so a hidden cell keeps its last id.
    if (!item) {
        if (_This) _This->SetActive(false);
        return;
    }
    if (_This) _This->SetActive(true);
    item_id = item->m_id;
    const std::string amount = engine::FormatValue(item->m_ea, "N0");
    auto showAmount = [this, &amount](bool on) {
        Show(_Text_Amount, on);
        if (on && _Text_Amount) _Text_Amount->SetText(amount);
    };
    switch (item->m_type) {
        case 1:
            Show(_Image_Char, false);
            SetTexture(_Image_Item, Amisc::GetMaterialIconTexture(item->m_id));
            showAmount(true);
            break;
        case 2: {
            Show(_Image_Char, true);
            SetTexture(_Image_Char, Amisc::GetCharacterIconTexture(item->m_id));
            // A commander below 1000 comes one at a time.
            const int number = ui::item::NumberOf(item->m_id, "ch");
            // Numbers 0 to 999 hide the amount; 1000 and up show it, and so does a negative
            // number.
            showAmount(!(number >= 0 && number < 1000));
            break;
        }
        case 3: {
            SetTexture(_Image_Background, _Texture_Ar);
            Show(_Image_Char, false);
            SetTexture(_Image_Item, Amisc::GetArmoryIconTexture(item->m_id));
            const int number = ui::item::NumberOf(item->m_id, "ar");
            // Just the numbers 5000 to 5999 show an amount: 5000 does, 4999 and 6000 do not.
            showAmount(number >= 5000 && number <= 5999);
            break;
        }
        case 5: {
            Show(_Image_Char, false);
            // The icon is found in two steps, from the item to its armory entry and from there by
            // property_id; without an entry the picture gets a null texture.
            const Armory_Info* armory = ui::item::MadeArmory(item->m_id);
            SetTexture(_Image_Item, armory ? Amisc::GetBlueprintIconTexture(armory->property_id) : nullptr);
            showAmount(true);
            break;
        }
        case 6:
            // Set explicitly, since a cell filled before with type 3 still has _Texture_Ar.
            SetTexture(_Image_Background, _Texture_None);
            Show(_Image_Char, false);
            SetTexture(_Image_Item, Amisc::GetMedalIconTexture(item->m_id));
            showAmount(false);
            break;
        case 100:
            SetTexture(_Image_Background, _Texture_None);
            Show(_Image_Char, false);
            SetTexture(_Image_Item, Amisc::GetPuzzlePiece(std::string_view(item->m_id)));
            showAmount(false);
            break;
        default:
            break;
    }
}
