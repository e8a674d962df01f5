/*
 * Declares an icon that knows its material and position, and the board that owns the selection
 * among such icons. An icon does not highlight itself: it raises _OnClick, and the board answers
 * by calling SetSelect on the old and the new icon. Both are made by their static Build, which
 * fills the Widgets struct the other methods work on.
 */
#pragma once
// The mix's material chooser: every second- and third-tier material of the material table as an
// icon under two tier toggles, the chosen one's picture, name and description. Each choice is
// raised through _OnChangeMat for the recipe board.
#include "engine/core/Behaviour.h"
#include "engine/ui/Event.h"

#include <vector>

namespace engine {
class Button;
class Image;
class RawImage;
class RectTransform;
class Text;
class Toggle;
class Transform;
}  // namespace engine

struct Material_Info;

class StorageIcon : public engine::Behaviour {
public:
    // none marks an empty icon; the board ignores a selection of that type.
    enum class TYPE { none = 0, second = 1, third = 2 };
    static StorageIcon* Build(engine::Transform* parent);

    struct Widgets {
        engine::Image* _Image_Frame = nullptr;
        engine::Image* _Image_Back = nullptr;
        engine::RawImage* _Image_Icon = nullptr;
        engine::Button* _Button = nullptr;
        engine::Image* _ImageSelect = nullptr;
    };
    Widgets widgets;
    // Null for an empty icon; otherwise a pointer to a row the icon does not own.
    const Material_Info* _MatInfo = nullptr;
    TYPE m_Type = TYPE::none;
    // Counts from 0 within the icon's own tier, not across both.
    int m_Index = 0;
    engine::Event<const Material_Info&, TYPE, int> _OnClick;

    void SetInfo(const Material_Info* material, TYPE type, int index);
    void SetSelect(bool on);
    void ButtonClick();
};

class BaseMixBoard : public engine::Behaviour {
public:
    // The holder layout assumes this number, four in each of two rows; a larger value needs more
    // rows there.
    static constexpr int kIconsPerTier = 8;
    static BaseMixBoard* Build(engine::Transform* parent);

    struct Widgets {
        engine::Toggle* _Toggle_Second = nullptr;
        engine::Toggle* _Toggle_Third = nullptr;
        engine::RectTransform* _Obj_Second = nullptr;
        engine::RectTransform* _Obj_Third = nullptr;
        std::vector<engine::RectTransform*> _SecondHolder;
        std::vector<engine::RectTransform*> _ThirdHolder;
        engine::RawImage* _Image_Select = nullptr;
        engine::Text* _Text_SelectName = nullptr;
        engine::Text* _Text_SelectContent = nullptr;
    };
    Widgets widgets;
    std::vector<StorageIcon*> _SecondIcon;
    std::vector<StorageIcon*> _ThirdIcon;
    engine::Event<const Material_Info&> _OnChangeMat;
    // Null while nothing is selected, for example in a tier without materials.
    StorageIcon* _SelectIcon = nullptr;
    // Raised only while InitData sets the toggle, to keep the click sound silent.
    bool isInit = false;
    std::vector<const Material_Info*> List_Second;
    std::vector<const Material_Info*> List_Third;

    void SetInfo() {}
    void SecondClick(bool on);
    void ThirdClick(bool on);
    void SetSelect(const Material_Info& material, StorageIcon::TYPE type, int index);
    void SetSelectInfo(const Material_Info& material);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitIcon();
    void SetData();
    void InitData();
    void TierOn(bool second);
    void SelectFirst(const std::vector<StorageIcon*>& icons);
    bool woken_ = false;
};
