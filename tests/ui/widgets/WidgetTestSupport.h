/*
 * Gives widget tests the popups' own templates, small lookups into what a widget shows, and a
 * filled data store. A test registers a popup's template before opening it, then reads the result
 * through the lookups. ItemWorld publishes its store through ServerData::Instance for as long as
 * it lives, so a test keeps one alive around the widgets that read from it.
 */
#pragma once
// The shared popups' real templates over the popup layer, and lookups into what they show.
#include "../UiTestSupport.h"

#include "engine/core/Scene.h"
#include "engine/ui/RawImage.h"

#include <string>
#include <string_view>

namespace widgettest {

// Replaces whatever template the name has (another test's probe, say) with the popup's own.
template <class P>
void RegisterReal() {
    engine::Templates::Register(P::kTemplate, [](engine::Transform* parent) { return P::Build(parent)->gameObject(); });
}

inline bool Active(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }

// The name of the texture a picture shows; empty for none.
inline std::string TextureName(const engine::RawImage* image) {
    // Both a null image and an image without a texture give the empty string, so a test can
    // compare names without checking pointers first.
    return image && image->texture() ? image->texture()->name() : std::string{};
}

}  // namespace widgettest

#include "data/ServerData.h"
#include "tests/data/AssetShelf.h"

namespace widgettest {

// A store with one item of every family, their texts and pictures, and the phrase sheet.
struct ItemWorld {
    ItemWorld() {
        // The instance pointer is one global: a second ItemWorld would take it over, and the first
        // of the two to die would clear it for both.
        ServerData::Instance = &store;
        Rating("rt0003", "3");
        Armory("ar5001", "ab0002", "rt0003");
        Armory("ar0100", "ab0001", "rt0003");
        auto bp = engine::MakeRef<Blueprint_Info>();
        bp->id = "bp0001";
        bp->armory_id = "ar5001";
        store.List_Blueprint.push_back(bp);
        auto ch = engine::MakeRef<Character_Info>();
        ch->id = "ch0012";
        ch->rating_id = "rt0003";
        store.List_CharacterInfo.push_back(ch);
        // A copy, so rating_id stays rt0003 while the id can change without renaming the row
        // already stored.
        auto ch2 = engine::MakeRef<Character_Info>(*ch);
        ch2->id = "ch1012";
        store.List_CharacterInfo.push_back(ch2);

        Text("AR", "ar5001", "구축함", "빠른 배");
        Text("AR", "ar0100", "전차", "튼튼한 전차");
        Text("MATERIAL", "sc0001", "강철", "단단한 강철");
        Text("MEDAL", "md0002", "무공훈장", "용맹의 증표");
        Text("CHA", "ch0012", "김장군", "노련한 지휘관");
        Text("CHA", "ch1012", "적장", "적의 지휘관");
        Text("SHOP", "bm0004", "보급 상자", "무작위 보급품");
        Text("PUZ", "pz0003", "조각 3", "그림의 일부");
        texts.sheet["설계도"] = "설계도";
        // The phrase holds a numbered slot, {0}, and a slot named after another key of this same
        // sheet, so that key has to be present too.
        texts.sheet["설계도 설명"] = "{0}을(를) 만드는 {설계도}";
        texts.sheet["병기"] = "병기";
        texts.sheet["캐릭터"] = "캐릭터";

        std::vector<assets_test::ZipEntry> pictures;
        for (const char* name : {"sc0001", "md0002", "ar5001_icon", "ar0100_icon", "bp_icon_navy", "char_rect_12_1",
                                 "char_rect_1012_1", "char_icon_12_1", "char_icon_1012_1", "char_icon_grade_3",
                                 "bm_icon", "pz_3", "sk0007", "tta_icon_5"}) {
            // Each picture is stored under the plain name from the list, which is the name a test
            // looks for.
            pictures.push_back(amisc_test::Png(name));
        }
        shelf.Add(pictures);
    }
    ~ItemWorld() { ServerData::Instance = nullptr; }

    void Rating(const std::string& id, const std::string& rating) {
        auto row = engine::MakeRef<Rating_Info>();
        row->id = id;
        row->rating = rating;
        store.List_Rating.push_back(row);
    }
    void Armory(const std::string& id, const std::string& property, const std::string& rating) {
        auto row = engine::MakeRef<Armory_Info>();
        row->id = id;
        row->property_id = property;
        row->rating_id = rating;
        store.List_Armory.push_back(row);
    }
    // The kind is written into the row and also picks the list in Dic_LocalizeInfo, so the two
    // agree.
    void Text(const std::string& kind, const std::string& key, const std::string& name, const std::string& info) {
        auto row = engine::MakeRef<Localize_Info>();
        row->key = key;
        row->type = kind;
        row->kr_name = name;
        row->kr_info = info;
        store.Dic_LocalizeInfo[kind].push_back(row);
    }

    // Members are built before the constructor body publishes the store, and the destructor body
    // clears the pointer before they are destroyed.
    ServerData store;
    uitest::FakeTexts texts;
    amisc_test::AssetShelf shelf;
};

}  // namespace widgettest
