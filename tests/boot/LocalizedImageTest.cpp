/*
 * Checks that a labelled image takes its sprite from a downloaded bundle, by way of the Image
 * sheet's name for the current language. The bundle is served, published and loaded first, then
 * the text manager and the label are created, since the label looks up its picture as soon as it
 * is added.
 */
#include "boot/LocalizedLabel.h"
#include "boot/LocalizingManager.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "tests/boot/DownloadFixture.h"

namespace {

using boot_test::MakePng;

class LocalizedImageTest : public boot_test::DownloadFixture {};

TEST_F(LocalizedImageTest, ALabelledImageShowsThePictureNamedForTheLanguage) {
    // The widths identify the pictures: 2 is the Korean one, 3 the Japanese one.
    PutBundle("ui_title", 1, {{"pvp_grade_up_kr.png", MakePng(2)}, {"pvp_grade_up_jp.jpg", MakePng(3)}});
    PutVideos();
    Publish();
    Start();
    auto sheet = std::make_shared<const LocalNomal>(std::vector<LocalNomal::Sheet>{
        {"Text", {}},
        {"Image", {{"pvp_grade_up", "pvp_grade_up_jp", "pvp_grade_up_kr", ""}, {"lost", "nowhere", "nowhere", ""}}},
    });
    engine::GameObject::Create("LocalizingManager")->AddComponent<LocalizingManager>(sheet);

    engine::GameObject* go = engine::GameObject::Create("title");
    auto* image = go->AddComponent<engine::Image>();
    auto* label = go->AddComponent<LocalizedImage>("pvp_grade_up");
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->texture()->width(), 2);

    Localization::SetCurrentLanguage("Japanese");
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->texture()->width(), 3) << "the jpg, the second extension tried";

    // This row exists in the sheet, but its name matches no bundle entry, so the earlier sprite
    // must be cleared.
    label->SetKey("lost");
    EXPECT_EQ(image->sprite(), nullptr) << "a picture no bundle holds leaves no sprite";
}

}  // namespace
