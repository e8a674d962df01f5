/*
 * Builds the detail box and fills it from an item id. The two-letter prefix of the id selects the
 * family, which decides where the picture, name and description come from and whether a rating is
 * shown. One box serves item after item, so each family branch sets the rating's visibility as
 * well as the texts. SetInfo does not show the box; the caller activates it.
 */
#include "ui/widgets/ItemDetail.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupLook.h"
#include "ui/UiServices.h"
#include "ui/widgets/ItemLookup.h"
#include "ui/widgets/WidgetTemplates.h"

using Define::Localized;
namespace Amisc = Define::Amisc;

ItemDetail* ItemDetail::Build(engine::Transform* parent) {
    engine::RectTransform* box = ui::look::Group(parent, "ItemDetail", {0, 0}, {320, 180});
    box->gameObject()->AddComponent<engine::Image>()->SetColor(PopupLook::kBorder);
    auto* detail = box->gameObject()->AddComponent<ItemDetail>();
    detail->_Parent = box;
    detail->_Image_Icon = ui::look::Picture(box, "_Image_Icon", {-110, 40}, {80, 80});
    // The rating is a child of the icon with the same size, so it lies over the icon and moves
    // with it.
    detail->_Image_rating = ui::look::Picture(detail->_Image_Icon->rectTransform(), "_Image_rating", {0, 0}, {80, 80});
    detail->_Text_Name = ui::look::Label(box, "_Text_Name", {50, 55}, {200, 40}, PopupLook::kSmallSize);
    detail->_Text_Count = ui::look::Label(box, "_Text_Count", {50, 20}, {200, 30}, PopupLook::kSmallSize);
    detail->_Text_Content = ui::look::Label(box, "_Text_Content", {0, -45}, {300, 80}, kContentFontSize);
    // Switched off last, once all children exist; GetItemPopupBaseIcon::SetDetail turns it on
    // through _Parent.
    box->gameObject()->SetActive(false);
    return detail;
}

namespace {

// These helpers skip a widget that was not bound, so SetInfo needs no checks of its own.
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void SetTexture(engine::RawImage* image, Amisc::TextureRef texture) {
    if (image) image->SetTexture(std::move(texture));
}

void SetText(engine::Text* label, const std::string& text) {
    if (label) Amisc::SetLocalizedText(label, text);
}

}  // namespace

// Records are looked up only for families with a rating. When a lookup finds nothing, the texture
// that depends on it is cleared rather than left from the previous item.
void ItemDetail::SetInfo(const std::string& itemID) {
    using ui::item::HasPrefix;
    if (HasPrefix(itemID, "bp")) {
        // A blueprint has no name of its own here: it borrows the name, property picture and
        // rating of the armory it makes. Without that armory the name is empty, but the texts are
        // still written.
        const Armory_Info* armory = ui::item::MadeArmory(itemID);
        const std::string name = armory ? Amisc::GetLocalizedString(Localized::AR, armory->id, false) : std::string{};
        SetTexture(_Image_Icon, armory ? Amisc::GetBlueprintIconTexture(armory->property_id) : nullptr);
        Show(_Image_rating, true);
        SetTexture(_Image_rating, armory ? Amisc::GetRatingTexture(armory->rating_id) : nullptr);
        SetText(_Text_Name, engine::Composite("{0} {1}", {name, ui::GetText("설계도")}));
        SetText(_Text_Content, engine::Tolerant(ui::GetText("설계도 설명"), {name}));
    } else if (HasPrefix(itemID, "sc")) {
        SetTexture(_Image_Icon, Amisc::GetMaterialIconTexture(itemID));
        // Materials and medals have no rating, so one left by an earlier item has to be hidden.
        Show(_Image_rating, false);
        SetText(_Text_Name, Amisc::GetLocalizedString(Localized::MATERIAL, itemID, false));
        SetText(_Text_Content, Amisc::GetLocalizedString(Localized::MATERIAL, itemID, true));
    } else if (HasPrefix(itemID, "md")) {
        SetTexture(_Image_Icon, Amisc::GetMedalIconTexture(itemID));
        Show(_Image_rating, false);
        SetText(_Text_Name, Amisc::GetLocalizedString(Localized::MEDAL, itemID, false));
        SetText(_Text_Content, Amisc::GetLocalizedString(Localized::MEDAL, itemID, true));
    } else if (HasPrefix(itemID, "ar")) {
        const Armory_Info* armory = ui::item::Armory(itemID);
        const std::string name = Amisc::GetLocalizedString(Localized::AR, itemID, false);
        // The picture and name come from the id itself and appear even without a record; only the
        // rating needs the record.
        SetTexture(_Image_Icon, Amisc::GetArmoryIconTexture(itemID));
        Show(_Image_rating, true);
        SetTexture(_Image_rating, armory ? Amisc::GetRatingTexture(armory->rating_id) : nullptr);
        SetText(_Text_Name, name);
        // The content line is composed from the category word and the name, not from the armory's
        // own description.
        SetText(_Text_Content, engine::Composite("{0} : {1}", {ui::GetText("병기"), name}));
    } else if (HasPrefix(itemID, "ch")) {
        const Character_Info* character = ui::item::Character(itemID);
        const std::string name = Amisc::GetLocalizedString(Localized::CHA, itemID, false);
        SetTexture(_Image_Icon, Amisc::GetCharacterRectIconTexture(itemID));
        Show(_Image_rating, true);
        SetTexture(_Image_rating, character ? Amisc::GetRatingTexture(character->rating_id) : nullptr);
        SetText(_Text_Name, name);
        const int number = ui::item::NumberOf(itemID, "ch");
        // Numbers 0 to 999 get a short line of category and name; the rest use the character's own
        // description. So 12 takes the composed line and 1000 the description.
        SetText(_Text_Content, number >= 0 && number < 1000
                                   ? engine::Composite("{0} : {1}", {ui::GetText("캐릭터"), name})
                                   : Amisc::GetLocalizedString(Localized::CHA, itemID, true));
    }
    // Set after the texts so that this size is the one that stays, whichever branch ran.
    if (_Text_Content) _Text_Content->SetFontSize(kContentFontSize);
}
