#pragma once
// The mix's recipe board: the chosen material's picture and name, its inputs with the owned and
// needed counts, the money price of one unit and the mix button with its charging effect. The
// count is chosen in the count popup, which hands it back to TryMix; the server's answer holds
// the whole new material inventory.
#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class Circle_CA_Effect;
class Effect_Hexa;
class MixBoard;
struct Material_Info;
struct MaterialMix_Info;

// The charging gauge of the mix button: it fills for _FillSpeed seconds, flashes white for 0.3 s
// and blocks every touch of the menu meanwhile.
class StorageMixEffect : public engine::Behaviour {
public:
    static constexpr float kFlashSeconds = 0.3f;

    engine::RawImage* _Illust = nullptr;
    engine::Button* _ButtonTry = nullptr;
    engine::Image* _ImageButtonFill = nullptr;
    Circle_CA_Effect* _CircleEff = nullptr;
    Effect_Hexa* _HexaEff = nullptr;
    engine::GameObject* _AmountEffect = nullptr;
    engine::Image* _Flash = nullptr;
    float _FillSpeed = 1.0f;

    bool _IsEnd() const { return isEnd_; }

    void Ready(bool on);
    void ResetFillAmount();
    void ResetFlash();
    void Play();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine PlayRoutine();
    void FillAmount();
    void InputOn(bool on);
    bool isEnd_ = false;
    // Set while this effect holds the menu's input off, so a teardown midway gives it back.
    bool holdsInput_ = false;
};

class MixMatScrollItem : public engine::Behaviour {
public:
    struct MaterialIconData {
        std::string id;
        int ea = 0;
    };
    static MixMatScrollItem* Build(engine::Transform* parent, float x);

    engine::RawImage* _Image_Icon = nullptr;
    engine::Text* _Text_Count = nullptr;
    engine::Button* _Button = nullptr;
    MaterialIconData _ItemData;

    void ItemClick();
};

class MixBoard : public engine::Behaviour {
public:
    using MaterialIconData = MixMatScrollItem::MaterialIconData;
    static constexpr int kSlots = 4;
    static MixBoard* Build(engine::Transform* parent);

    struct Widgets {
        engine::RawImage* _ImageIll = nullptr;
        engine::Text* _TextName = nullptr;
        engine::Button* _ButtonTryCraft = nullptr;
        engine::Text* _TextCost = nullptr;
        StorageMixEffect* _MixEffect = nullptr;
        std::vector<MixMatScrollItem*> _Material;
    };
    Widgets widgets;
    std::vector<MaterialIconData> _MaterialInfo;
    const MaterialMix_Info* m_MixInfo = nullptr;

    void SetInfo(const Material_Info& material);
    void OnTryCraftClick();
    void TryMix(int count);
    // Every input owned at least once over: enough for one unit, money aside.
    bool MaterialCheck() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetList();
    void SetMaterialImage();
    void WaitAgree();
    engine::Routine TryMixRoutine(int count);
    bool woken_ = false;
};
