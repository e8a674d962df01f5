#pragma once
// The filter bar of the books: ground, navy and air buttons and, popping out of the pressed one,
// a strip of rating buttons. It keeps the filter and calls _OnChageAction; the owner reads
// _PropertyType() and _RatingType() there and rebuilds its list.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

class PropertySortSetter : public engine::Behaviour {
public:
    enum class PROPERTYTYPE { none = -1, ground = 0, navy = 1, air = 2 };
    enum class RATINGTYPE { all = 0, s = 1, a = 2, b = 3, c = 4 };

    static constexpr float kStripClosedWidth = 150;
    static constexpr float kStripOpenWidth = 650;
    static constexpr float kStripSeconds = 0.2f;

    engine::Color _ColorSelected{1, 1, 1, 1};
    engine::Color _ColorUnselected{0.5f, 0.5f, 0.5f, 1};
    engine::Button* _ButtonBack = nullptr;
    engine::RectTransform* _RectRatingGroup = nullptr;
    engine::Button* _ButtonALL = nullptr;
    engine::Button* _ButtonS = nullptr;
    engine::Button* _ButtonA = nullptr;
    engine::Button* _ButtonB = nullptr;
    engine::Button* _ButtonC = nullptr;
    engine::Button* _ButtonGround = nullptr;
    engine::Image* _ImageGroundSelect = nullptr;
    engine::Image* _ImageGround = nullptr;
    engine::Button* _ButtonNavy = nullptr;
    engine::Image* _ImageNavySelect = nullptr;
    engine::Image* _ImageNavy = nullptr;
    engine::Button* _ButtonAir = nullptr;
    engine::Image* _ImageAirSelect = nullptr;
    engine::Image* _ImageAir = nullptr;
    PROPERTYTYPE m_PropertyType = PROPERTYTYPE::none;
    RATINGTYPE m_RatingType = RATINGTYPE::all;
    bool m_IsOpened = false;
    std::function<void()> _OnChageAction;

    PROPERTYTYPE _PropertyType() const { return m_PropertyType; }
    void _PropertyType(PROPERTYTYPE type) { m_PropertyType = type; }
    RATINGTYPE _RatingType() const { return m_RatingType; }
    void _RatingType(RATINGTYPE type) { m_RatingType = type; }

    // The books' bar, 700 wide, its bottom `bottom` above the parent's bottom centre.
    static PropertySortSetter* Build(engine::Transform* parent, float bottom);

    // Presets the filter without telling the owner; an unknown id selects none.
    void SetProperty(const std::string& propertyID);
    static PROPERTYTYPE PropertyOf(const std::string& propertyID);

    void OnClickBack();
    void OnClickRating(RATINGTYPE type);
    void OnClickProperty(PROPERTYTYPE type);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenStrip(PROPERTYTYPE type);
    void CloseStrip();
    void SetStripWidth(float width);
    void ShowSelected(PROPERTYTYPE type, bool selected);
    engine::Button* ButtonOf(PROPERTYTYPE type) const;
    void Notify();

    engine::Tween openTween_;
    engine::Tween closeTween_;
};
