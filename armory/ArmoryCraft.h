#pragma once
// The craft board of the craft screen: the selected blueprint's illustration, cost and materials;
// its try button checks the count, the materials and the money, asks, sends "game/armory_making",
// applies the answer, plays the presentation with touches off, rebuilds the screen and opens the
// new armory's detail popup. ArmoryCraftEffect is the presentation: the gauge, the illustration's
// trip to the centre, its shake and dissolve (a material copy of its own per run, "_Level" 0 to 1)
// and a flash.
#include "armory/CraftPanel.h"
#include "armory/EnhanceRules.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// The dissolve material: its name and float parameters; every run draws with a copy of its own.
struct DissolveMaterial {
    std::string name = "dissolve";
    std::map<std::string, float> floats{{"_Level", 0}};
};

class ArmoryCraftEffect : public engine::Behaviour {
public:
    engine::RectTransform* _IlluOriginParent = nullptr;
    engine::RectTransform* _IllustParent = nullptr;
    engine::RawImage* _Illust = nullptr;
    DissolveMaterial _DissolveMat;
    engine::Button* _ButtonTry = nullptr;
    engine::Image* _ImageButtonFill = nullptr;
    engine::RawImage* _Flash = nullptr;
    engine::RawImage* _BackFade = nullptr;
    float _FillSpeed = 0.8f;
    float _CenterSpeed = 0.4f;
    float _ScaleMag = 1.4f;
    float _ShakeRadius = 8;
    float _ShakeDuration = 0.8f;

    bool _IsEnd() const { return isEnd_; }
    // The copy the running presentation draws with; null outside one.
    const std::shared_ptr<DissolveMaterial>& DissolveCopy() const { return copy_; }
    void Ready(bool r);
    void Play();
    void ResetFillAmount();
    void ResetRoutine();

protected:
    void OnEnable() override { isEnd_ = false; }
    void OnDisable() override;

private:
    engine::Routine PlayRoutine();
    engine::Routine ShakeIllust(float radius, float duration);
    void ResetGoToCenter();
    void ResetDissolve();
    void ResetFlash();
    void ResetFade();

    engine::RoutineHandle m_PlayRoutine, m_ShakeIllu;
    engine::Vec2 m_OriginIlluParPos{}, m_OriginIlluPos{};
    std::shared_ptr<DissolveMaterial> copy_;
    bool isEnd_ = false;
};

class ArmoryCraft : public engine::Behaviour {
public:
    static ArmoryCraft* Build(engine::Transform* parent, CraftPanel* panel);

    engine::RawImage* _ImageIll = nullptr;
    engine::Button* _ButtonTryCraft = nullptr;
    engine::Text* _Text_Cost = nullptr;
    std::array<CraftMatScrollItem*, 4> _Material{};
    std::vector<armory::MatNeed> _CraftMatInfo;
    ArmoryCraftEffect* _CraftEffect = nullptr;
    // The cost shown in _Text_Cost, as a number.
    int m_Cost = 0;

    const BlueprintRow& _SelectedInven() const { return m_SelectedInven; }
    void SetSelectedInven(const BlueprintRow& row);
    void SetInfo(const BlueprintRow& row);
    void SetList(const BlueprintRow& row);
    void SetMaterialImage();
    bool CheckEnoughMaterial() const;
    void OnTryCraftClick();
    bool Running() const { return IsRunning(run_); }

protected:
    void OnEnable() override;

private:
    engine::Routine WaitAgree();
    engine::Routine CraftComplete(BlueprintRow row);

    CraftPanel* m_CraftPanel = nullptr;
    BlueprintRow m_SelectedInven;
    engine::RoutineHandle run_;
};
