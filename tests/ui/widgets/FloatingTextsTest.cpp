/*
 * Shows floating texts through a TextLibrary and checks how its pools reuse, stack and merge them,
 * then how a text's sequence and styles look over time. The fixture sets up three pools: a multi
 * pool with slots per owner, a once pool that adds hits together, and a once pool of UIText. A
 * request names a pool, an owner key and a message whose C++ type decides its kind. The text plays
 * its sequence as frames are stepped and then returns to the pool with its state reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/FloatingTextStyles.h"
#include "ui/widgets/TextLibrary.h"

namespace {

constexpr float kMeshSize = 40;
// An odd size, so that the 1.5 times pop gives 37.5 and shows how fractions are handled.
constexpr int kUiSize = 25;

// A damage text as the battle HUD builds it: the label and a hidden icon under one object.
EffectText* MakeMeshText(engine::Transform* parent) {
    // The effect component goes on last, when the label and icon already exist below the root. The
    // unqualified MeshText is that effect; engine::MeshText is the component that draws the label.
    auto* root = engine::RectTransform::Create("MeshText", parent);
    root->gameObject()->SetActive(false);
    auto* label = engine::RectTransform::Create("Label", root);
    label->gameObject()->AddComponent<engine::MeshText>()->SetFontSize(kMeshSize);
    auto* icon = engine::RectTransform::Create("Icon", root);
    icon->gameObject()->AddComponent<engine::RawImage>();
    icon->gameObject()->SetActive(false);
    return root->gameObject()->AddComponent<MeshText>();
}

// The same layout with a plain engine::Text as label and no icon, so the pool hands out a UIText
// instead of a MeshText.
EffectText* MakeUiText(engine::Transform* parent) {
    auto* root = engine::RectTransform::Create("UIText", parent);
    root->gameObject()->SetActive(false);
    auto* label = engine::RectTransform::Create("Label", root);
    label->gameObject()->AddComponent<engine::Text>()->SetFontSize(kUiSize);
    return root->gameObject()->AddComponent<UIText>();
}

class FloatingTexts : public ::testing::Test {
protected:
    engine::testing::Harness h;
    // Owned by the scene inside the harness; the fixture keeps a plain pointer.
    TextLibrary* lib = nullptr;
    const engine::Vec3 pivot{5, 20, 0};
    const float space = 30;

    void SetUp() override {
        auto* root = engine::RectTransform::Create("Canvas");
        root->gameObject()->AddComponent<engine::Canvas>();
        auto* go = engine::RectTransform::Create("TextLibrary", root)->gameObject();
        lib = go->AddComponent<TextLibrary>();
        // The pools differ only in name, type, slot count and template; pivot and spacing are
        // shared, so expected places can be worked out from the two constants above.
        lib->m_ListTextPool.push_back(Pool("Stack", POOLTYPE::multi, 3, MakeMeshText));
        lib->m_ListTextPool.push_back(Pool("DamageText", POOLTYPE::once, 1, MakeMeshText));
        lib->m_ListTextPool.push_back(Pool("Plain", POOLTYPE::once, 1, MakeUiText));
    }
    TextPool Pool(std::string name, POOLTYPE type, int slots, TextPool::Template make) {
        TextPool p;
        p._Name = std::move(name);
        p._PoolType = type;
        p.m_MaxIndex = slots;
        p.m_Pivot = pivot;
        p.m_Space = space;
        p.m_TextPrefab = std::move(make);
        return p;
    }
    template <typename T>
    MeshText* Show(const char* pool, int key, const T& msg) {
        // The template keeps the message's own type, so 12, 2.5f and "MISS" reach the library as
        // different kinds. Passing nullptr means no style action.
        return lib->SetText02<MeshText>(pool, key, msg, nullptr);
    }
    static std::string Shown(MeshText* t) { return t->m_TextMesh->text(); }
    // Counts children of the library, shown or waiting for reuse, so a rise means that a new text
    // was made.
    int Texts() const { return lib->transform()->childCount(); }
    int ActiveTexts() const {
        int n = 0;
        for (int i = 0; i < lib->transform()->childCount(); ++i) {
            n += lib->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        }
        return n;
    }
    engine::Vec3 Up(float slots) const { return {0, space * slots, 0}; }
    engine::Vec3 At(EffectText* t) const { return t->transform()->localPosition(); }
};

TEST_F(FloatingTexts, MultiPoolFillsItsSlotsThenRestartsTheOldestInTurn) {
    std::vector<MeshText*> slots;
    for (int msg : {10, 20, 30}) {
        // All three share owner 7 and are requested while the earlier ones still run, so each
        // takes the next slot, 30 higher: y is 20, 50 and 80.
        slots.push_back(Show("Stack", 7, msg));
        h.Step();
    }
    ASSERT_NE(slots[0], nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(slots[i]->_Index, i);
        EXPECT_EQ(At(slots[i]), pivot + Up(static_cast<float>(i)));
    }
    EXPECT_NE(slots[0], slots[1]);
    EXPECT_NE(slots[1], slots[2]);

    MeshText* fourth = Show("Stack", 7, 40);
    EXPECT_EQ(fourth, slots[0]);
    // A multi pool replaces the old value: 40 stands alone and is not added to the 10 that was
    // there.
    EXPECT_EQ(Shown(fourth), "40");
    MeshText* fifth = Show("Stack", 7, 50);
    EXPECT_EQ(fifth, slots[1]);
    EXPECT_EQ(Shown(fifth), "50");
    EXPECT_EQ(Shown(slots[2]), "30");
    EXPECT_EQ(Texts(), 3) << "a reused slot makes no new text";

    // another owner has slots of its own
    MeshText* other = Show("Stack", 8, 1);
    EXPECT_EQ(other->_Index, 0);
    EXPECT_EQ(Texts(), 4);
}

TEST_F(FloatingTexts, MultiPoolCountsSlotsPerMessageKind) {
    MeshText* number = Show("Stack", 3, 12);
    MeshText* word = Show("Stack", 3, "MISS");
    MeshText* fraction = Show("Stack", 3, 2.5f);
    EXPECT_EQ(number->_Index, 0);
    EXPECT_EQ(word->_Index, 0);
    EXPECT_EQ(fraction->_Index, 0);
    // Each kind counts from slot 0 but has its own base height: the int sits at y 20, the word one
    // space lower at -10 and the float one space higher at 50.
    EXPECT_EQ(At(number), pivot);
    EXPECT_EQ(At(word), pivot - Up(1));
    EXPECT_EQ(At(fraction), pivot + Up(1));
    EXPECT_EQ(Shown(word), "MISS");
    EXPECT_EQ(Shown(fraction), "2.5");

    // a text holding 0 does not hold an int, so slot 0 counts as free again
    MeshText* zero = Show("Stack", 9, 0);
    MeshText* next = Show("Stack", 9, 5);
    EXPECT_NE(zero, next);
    EXPECT_EQ(next->_Index, 0);
}

TEST_F(FloatingTexts, OncePoolAddsHitsOnTheSameOwnerIntoOneText) {
    MeshText* first = Show("DamageText", 1, 120);
    // Half a second in, the first text is still on screen, so the second hit merges into it: 120 +
    // 80 = 200.
    h.StepSeconds(0.5);
    MeshText* second = Show("DamageText", 1, 80);
    EXPECT_EQ(second, first);
    EXPECT_EQ(Shown(second), "200");
    EXPECT_EQ(Texts(), 1);

    // the restarted sequence runs its full length from the second hit
    h.StepSeconds(1.3);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    h.StepSeconds(0.3);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->parent(), lib->transform());
    // Without this reset a later hit could add to the old sum, and the 50 below would not stand
    // alone.
    EXPECT_EQ(first->m_NMsg, 0) << "a returned text forgets its value";

    // back in the queue: the next request takes it again and starts from its own value
    MeshText* again = Show("DamageText", 2, 50);
    // A returned text is not tied to its former owner: owner 2 gets the object that owner 1 used.
    EXPECT_EQ(again, first);
    EXPECT_EQ(Shown(again), "50");
    EXPECT_EQ(Texts(), 1);
}

TEST_F(FloatingTexts, OncePoolKeepsDifferentKindsAndOwnersApart) {
    // Merging needs both the same owner and the same kind, so three requests make three texts even
    // though the pool was set up with one slot.
    MeshText* number = Show("DamageText", 1, 120);
    MeshText* fraction = Show("DamageText", 1, 1.5f);
    MeshText* otherOwner = Show("DamageText", 2, 30);
    EXPECT_NE(number, fraction);
    EXPECT_NE(number, otherOwner);
    EXPECT_EQ(Shown(number), "120");
    EXPECT_EQ(Shown(otherOwner), "30");
    EXPECT_EQ(ActiveTexts(), 3);
}

TEST_F(FloatingTexts, UnknownPoolShowsNothing) {
    bool styled = false;
    // Pool names are case-sensitive: "damagetext" does not find "DamageText". The style action is
    // not run and no text is created.
    MeshText* t = lib->SetText02<MeshText>("damagetext", 1, 120, [&](MeshText*) { styled = true; });
    lib->SetText("Missing", 1, "MISS");
    EXPECT_EQ(t, nullptr);
    EXPECT_FALSE(styled);
    EXPECT_EQ(Texts(), 0);
}

TEST_F(FloatingTexts, MeshTextPopsHoldsThenFadesRisesAndReturns) {
    MeshText* t = Show("DamageText", 1, 7);
    engine::MeshText* mesh = t->m_TextMesh;
    // Taken before the first step, as the height that the hold phase must keep and the fade must
    // leave.
    const float y0 = At(t).y;
    EXPECT_EQ(mesh->colorGradient(), floating::kStandard) << "no style given: the standard one";

    h.StepFrames(4);  // 0.1 s: the pop has peaked
    // A font size of 40 peaks at 60, then shrinks back to 40 within the next few frames.
    EXPECT_FLOAT_EQ(mesh->fontSize(), kMeshSize * 1.5f);
    h.StepFrames(1);
    EXPECT_LT(mesh->fontSize(), kMeshSize * 1.5f);
    EXPECT_GT(mesh->fontSize(), kMeshSize);
    h.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(mesh->fontSize(), kMeshSize);
    h.StepSeconds(0.6);  // 0.9 s in: still holding
    EXPECT_FLOAT_EQ(mesh->color().a, 1);
    EXPECT_FLOAT_EQ(At(t).y, y0);
    h.StepSeconds(0.35);  // 1.25 s: half way through the fade
    // The wide bounds only require the fade to be under way, neither just begun nor finished.
    EXPECT_GT(mesh->color().a, 0.05f);
    EXPECT_LT(mesh->color().a, 0.95f);
    EXPECT_GT(At(t).y, y0);
    h.StepSeconds(0.3);
    EXPECT_FALSE(t->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(mesh->color().a, 1) << "reset on the way back to the pool";
}

TEST_F(FloatingTexts, MeshTextStylesAndIcon) {
    struct Case {
        void (MeshText::*style)();
        engine::VertexGradient gradient;
        engine::Vec3 scale;
    };
    const Case cases[] = {
        {&MeshText::SetCritical, floating::kCritical, floating::kCriticalScale},
        {&MeshText::SetHeal, floating::kHeal, floating::kRestScale},
        {&MeshText::SetBlue, floating::kBlue, floating::kRestScale},
    };
    // Each case gets its own owner. With one key the once pool would add the hits into the text
    // still running from the case before.
    int key = 100;
    for (const auto& c : cases) {
        MeshText* t = lib->SetText02<MeshText>("DamageText", key++, 5, [&](MeshText* m) {
            // A white outline is set first, so the black one checked below must come from the
            // style itself.
            m->m_TextMesh->SetOutlineColor({1, 1, 1, 1});
            (m->*c.style)();
        });
        EXPECT_EQ(t->m_TextMesh->colorGradient(), c.gradient);
        EXPECT_TRUE(t->m_TextMesh->enableVertexGradient());
        EXPECT_EQ(t->m_TextMesh->outlineColor(), (engine::Color{0, 0, 0, 1}));
        EXPECT_EQ(t->m_RectText->localScale(), c.scale);
    }

    auto icon = std::make_shared<engine::Texture2D>(4, 4);
    MeshText* t = lib->SetText02<MeshText>("DamageText", 200, 1234, [&](MeshText* m) {
        m->SetStandard();
        m->SetImage(icon);
    });
    ASSERT_TRUE(t->m_IsUseImage);
    EXPECT_TRUE(t->m_Image->gameObject()->activeSelf());
    EXPECT_EQ(t->m_Image->texture(), icon);
    EXPECT_EQ(t->m_ImageRect->sizeDelta(), (engine::Vec2{30, 30}));
    const float w = t->m_TextMesh->preferredWidth();
    ASSERT_GT(w, 0);
    // Half the text width plus half the font size left of the centre; a width of 60 would give
    // -(60 + 40) / 2 = -50.
    EXPECT_FLOAT_EQ(t->m_ImageRect->localPosition().x, -(w + kMeshSize) / 2);

    h.StepSeconds(1.25);
    EXPECT_LT(t->m_Image->color().a, 0.95f) << "the icon fades with the text";
    h.StepSeconds(0.4);
    EXPECT_FALSE(t->gameObject()->activeSelf());
    // Once returned, the text drops its icon, and the icon's alpha is restored, so the next
    // request does not inherit a faded image.
    EXPECT_FALSE(t->m_IsUseImage);
    EXPECT_FALSE(t->m_Image->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(t->m_Image->color().a, 1);
}

TEST_F(FloatingTexts, UiTextStartsWhiteAndPopsInWholeSizes) {
    // The action paints the text red, yet it ends up white, so the action runs before the sequence
    // sets its starting colour.
    UIText* t = lib->SetText02<UIText>("Plain", 1, 9, [](UIText* u) { u->SetColor({1, 0, 0, 1}); });
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->m_Text->color(), (engine::Color{1, 1, 1, 1})) << "the sequence resets the colour";
    EXPECT_EQ(t->m_Text->text(), "9");
    h.StepFrames(4);
    EXPECT_EQ(t->m_Text->fontSize(), 37) << "37.5 is cut, not rounded";
    h.StepSeconds(0.15);
    EXPECT_EQ(t->m_Text->fontSize(), kUiSize);

    // a MeshText style action on a UIText pool falls back to the standard style
    bool styled = false;
    // The pool holds UIText, so a request for MeshText returns null and skips the action, but the
    // text is still shown; with the first one that makes two active.
    MeshText* none = lib->SetText02<MeshText>("Plain", 2, 1, [&](MeshText*) { styled = true; });
    EXPECT_EQ(none, nullptr);
    EXPECT_FALSE(styled);
    EXPECT_EQ(ActiveTexts(), 2);
}

}  // namespace
