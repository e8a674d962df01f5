/*
 * Runs one detail box through ids of different families and compares its picture, rating, name and
 * text. The same box serves every row, so leftovers of one family would show up in the next. An id
 * of an unknown family must change nothing.
 */
#include "WidgetTestSupport.h"

#include "ui/widgets/ItemDetail.h"

using namespace widgettest;

namespace {

TEST(ItemDetailTest, FillsTheBoxByTheFamilyOfTheId) {
    ItemWorld world;
    engine::testing::Harness h;
    ItemDetail* d = ItemDetail::Build(engine::RectTransform::Create("Canvas"));
    const struct {
        const char* id;
        const char* icon;
        bool rating;
        const char* name;
        const char* content;
    } cases[] = {
        // The sheet's description keeps its stray braces: only "{0}" is filled.
        {"bp0001", "bp_icon_navy", true, "구축함 설계도", "구축함을(를) 만드는 {설계도}"},
        {"sc0001", "sc0001", false, "강철", "단단한 강철"},
        {"md0002", "md0002", false, "무공훈장", "용맹의 증표"},
        {"ar5001", "ar5001_icon", true, "구축함", "병기 : 구축함"},
        {"ch0012", "char_rect_12_1", true, "김장군", "캐릭터 : 김장군"},
        {"ch1012", "char_rect_1012_1", true, "적장", "적의 지휘관"},
    };
    for (const auto& c : cases) {
        // Undoes the size set by the previous row, so that each call has to set the content's font
        // size itself.
        d->_Text_Content->SetFontSize(30);
        d->SetInfo(c.id);
        EXPECT_EQ(TextureName(d->_Image_Icon), c.icon) << c.id;
        EXPECT_EQ(Active(d->_Image_rating), c.rating) << c.id;
        if (c.rating) {
            EXPECT_EQ(TextureName(d->_Image_rating), "char_icon_grade_3") << c.id;
        }
        EXPECT_EQ(d->_Text_Name->text(), c.name) << c.id;
        EXPECT_EQ(d->_Text_Content->text(), c.content) << c.id;
        EXPECT_EQ(d->_Text_Content->fontSize(), ItemDetail::kContentFontSize) << c.id;
    }

    // The box still holds ch1012, the last row of the table, so its name and picture are expected
    // here.
    d->SetInfo("zz0001");
    EXPECT_EQ(d->_Text_Name->text(), "적장") << "another family leaves the box as it was";
    EXPECT_EQ(TextureName(d->_Image_Icon), "char_rect_1012_1");
}

}  // namespace
