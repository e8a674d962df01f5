/*
 * Handles the taps on the filter bar, the sliding rating strip and the marking of the chosen
 * branch. A branch tap opens the strip under that button; a rating, the back button or a second
 * tap on the same branch closes it and notifies the owner. Opening alone does not notify, so the
 * owner rebuilds once the choice is finished. One strip is shared by the three branches and is
 * moved between their buttons.
 */
#include "ui/widgets/PropertySortSetter.h"

#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::RectTransform;

// Any id other than the three listed, the empty one included, maps to none.
PropertySortSetter::PROPERTYTYPE PropertySortSetter::PropertyOf(const std::string& propertyID) {
    if (propertyID == "ab0001") return PROPERTYTYPE::ground;
    if (propertyID == "ab0002") return PROPERTYTYPE::navy;
    if (propertyID == "ab0003") return PROPERTYTYPE::air;
    return PROPERTYTYPE::none;
}

void PropertySortSetter::Start() {
    // Unbound buttons are skipped, so a bar may go without some of them; the others must be bound
    // before Start runs, as nothing wires them later.
    auto wire = [](engine::Button* b, std::function<void()> fn) {
        if (b) b->onClick.AddListener(std::move(fn));
    };
    wire(_ButtonBack, [this] { OnClickBack(); });
    wire(_ButtonALL, [this] { OnClickRating(RATINGTYPE::all); });
    wire(_ButtonS, [this] { OnClickRating(RATINGTYPE::s); });
    wire(_ButtonA, [this] { OnClickRating(RATINGTYPE::a); });
    wire(_ButtonB, [this] { OnClickRating(RATINGTYPE::b); });
    wire(_ButtonC, [this] { OnClickRating(RATINGTYPE::c); });
    wire(_ButtonGround, [this] { OnClickProperty(PROPERTYTYPE::ground); });
    wire(_ButtonNavy, [this] { OnClickProperty(PROPERTYTYPE::navy); });
    wire(_ButtonAir, [this] { OnClickProperty(PROPERTYTYPE::air); });
}

void PropertySortSetter::OnEnable() { ShowSelected(m_PropertyType, true); }

void PropertySortSetter::OnDisable() {
    // Closes without animation: the running tween is killed and the strip hidden at once, so the
    // next enable starts with it closed.
    m_IsOpened = false;
    if (_RectRatingGroup) {
        engine::tween::Kill(_RectRatingGroup);
        _RectRatingGroup->gameObject()->SetActive(false);
    }
}

void PropertySortSetter::SetProperty(const std::string& propertyID) {
    // An empty id keeps the current filter, whereas an unknown one clears the selection. The
    // rating is left as it is in both cases.
    if (propertyID.empty()) return;
    const PROPERTYTYPE type = PropertyOf(propertyID);
    if (type != m_PropertyType) {
        ShowSelected(m_PropertyType, false);
        ShowSelected(type, true);
    }
    m_PropertyType = type;
}

// Null for none or an unbound button; OpenStrip then leaves the strip under its present parent.
engine::Button* PropertySortSetter::ButtonOf(PROPERTYTYPE type) const {
    switch (type) {
        case PROPERTYTYPE::ground: return _ButtonGround;
        case PROPERTYTYPE::navy: return _ButtonNavy;
        case PROPERTYTYPE::air: return _ButtonAir;
        case PROPERTYTYPE::none: break;
    }
    return nullptr;
}

void PropertySortSetter::ShowSelected(PROPERTYTYPE type, bool selected) {
    engine::Image* icon = nullptr;
    engine::Image* mark = nullptr;
    switch (type) {
        case PROPERTYTYPE::ground: icon = _ImageGround; mark = _ImageGroundSelect; break;
        case PROPERTYTYPE::navy: icon = _ImageNavy; mark = _ImageNavySelect; break;
        case PROPERTYTYPE::air: icon = _ImageAir; mark = _ImageAirSelect; break;
        case PROPERTYTYPE::none: return;
    }
    if (icon) icon->SetColor(selected ? _ColorSelected : _ColorUnselected);
    if (mark) mark->gameObject()->SetActive(selected);
}

void PropertySortSetter::SetStripWidth(float width) {
    if (_RectRatingGroup) _RectRatingGroup->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
}

void PropertySortSetter::OpenStrip(PROPERTYTYPE type) {
    m_IsOpened = true;
    if (!_RectRatingGroup) return;
    // A closing tween still running would go on narrowing the strip while the new one widens it.
    engine::tween::Kill(_RectRatingGroup);
    if (engine::Button* host = ButtonOf(type)) {
        // Passing false keeps the strip's local layout under the new parent, and as first sibling
        // it is drawn behind the button's label and selection mark.
        _RectRatingGroup->SetParent(host->transform(), false);
        _RectRatingGroup->SetAsFirstSibling();
    }
    _RectRatingGroup->SetAnchoredPosition({0, 0});
    _RectRatingGroup->gameObject()->SetActive(true);
    if (_ButtonBack) _ButtonBack->gameObject()->SetActive(true);
    // Starts from 150 each time, even when the strip was already open under another branch, so it
    // slides out to 650 again.
    SetStripWidth(kStripClosedWidth);
    // The tween callbacks capture this pointer by value and so do not go through the sorter.
    RectTransform* strip = _RectRatingGroup;
    openTween_ = engine::tween::To(
        strip, [strip] { return strip->size().x; },
        [strip](float w) { strip->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, w); }, kStripOpenWidth,
        kStripSeconds);
}

void PropertySortSetter::CloseStrip() {
    m_IsOpened = false;
    if (_ButtonBack) _ButtonBack->gameObject()->SetActive(false);
    if (!_RectRatingGroup) return;
    engine::tween::Kill(_RectRatingGroup);
    // Closing starts from the full 650, so a strip caught halfway through opening jumps to full
    // width before it narrows.
    SetStripWidth(kStripOpenWidth);
    RectTransform* strip = _RectRatingGroup;
    // The strip stays active until the tween ends, while m_IsOpened is already false; a tap on the
    // same branch meanwhile opens it again.
    closeTween_ = engine::tween::To(
                      strip, [strip] { return strip->size().x; },
                      [strip](float w) { strip->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, w); },
                      kStripClosedWidth, kStripSeconds)
                      .OnComplete([strip] { strip->gameObject()->SetActive(false); });
}

void PropertySortSetter::Notify() {
    if (_OnChageAction) _OnChageAction();
}

void PropertySortSetter::OnClickProperty(PROPERTYTYPE type) {
    B_SoundManager::PlayClick();
    // Compares with the branch chosen before this tap, which is why m_PropertyType is updated at
    // the very end. With ground chosen and its strip open, tapping ground closes and notifies,
    // while tapping navy moves the strip there and waits.
    if (m_IsOpened && type == m_PropertyType) {
        CloseStrip();
        Notify();
    } else {
        // A rating picked for one branch does not carry over to another; reopening the same branch
        // keeps it.
        if (type != m_PropertyType) m_RatingType = RATINGTYPE::all;
        OpenStrip(type);
    }
    ShowSelected(m_PropertyType, false);
    ShowSelected(type, true);
    m_PropertyType = type;
}

void PropertySortSetter::OnClickRating(RATINGTYPE type) {
    B_SoundManager::PlayClick();
    CloseStrip();
    // Stored before Notify, since the owner reads the rating inside the callback.
    m_RatingType = type;
    Notify();
}

// Leaves branch and rating untouched, yet still notifies, because a branch tapped just before has
// not been reported.
void PropertySortSetter::OnClickBack() {
    CloseStrip();
    Notify();
}

PropertySortSetter* PropertySortSetter::Build(engine::Transform* parent, float bottom) {
    constexpr engine::Vec2 kCentre{0.5f, 0.5f};
    engine::RectTransform* bar = screenui::Box("_SortSetter", parent, {0.5f, 0}, {0, bottom}, {700, 70});
    auto* sorter = bar->gameObject()->AddComponent<PropertySortSetter>();
    // Creates one branch button and returns it, handing back its two images through the pointers:
    // icon is the button's own image, select a translucent overlay that starts hidden.
    const auto branch = [&](const char* name, float x, const char* label, engine::Image** icon, engine::Image** select) {
        engine::Button* b = screenui::Button(name, bar, {0, 0.5f}, {x, 0}, {150, 60}, label, false);
        *select = screenui::Panel("Select", b->transform(), kCentre, {0, 0}, {150, 60}, {0.95f, 0.55f, 0.16f, 0.4f})
                      ->gameObject()
                      ->GetComponent<engine::Image>();
        (*select)->gameObject()->SetActive(false);
        *icon = b->gameObject()->GetComponent<engine::Image>();
        return b;
    };
    sorter->_ButtonGround = branch("_ButtonGround", 0, "육군", &sorter->_ImageGround, &sorter->_ImageGroundSelect);
    sorter->_ButtonNavy = branch("_ButtonNavy", 160, "해군", &sorter->_ImageNavy, &sorter->_ImageNavySelect);
    sorter->_ButtonAir = branch("_ButtonAir", 320, "공군", &sorter->_ImageAir, &sorter->_ImageAirSelect);
    sorter->_ButtonBack = screenui::Button("_ButtonBack", bar, {1, 0.5f}, {0, 0}, {120, 60}, "뒤로", false);
    sorter->_ButtonBack->gameObject()->SetActive(false);
    // Built at the closed width under the bar; OpenStrip later moves it into the pressed button.
    sorter->_RectRatingGroup = screenui::Panel("_RectRatingGroup", bar, {0, 0.5f}, {0, 0}, {150, 60}, PopupLook::kPanel);
    const char* grades[] = {"ALL", "S", "A", "B", "C"};
    engine::Button** slots[] = {&sorter->_ButtonALL, &sorter->_ButtonS, &sorter->_ButtonA, &sorter->_ButtonB, &sorter->_ButtonC};
    // The offsets run 160, 256, 352, 448, 544, so the rating buttons start beyond the 150 of the
    // closed strip. Both arrays must keep the same order, or a label would sit on the wrong
    // button.
    for (int i = 0; i < 5; ++i) {
        *slots[i] = screenui::Button(std::string("_Button") + grades[i], sorter->_RectRatingGroup, {0, 0.5f},
                                   {160.0f + 96.0f * static_cast<float>(i), 0}, {90, 56}, "", false);
        if (engine::Text* t = screenui::LabelOf(*slots[i])) t->SetText(grades[i]);
    }
    sorter->_RectRatingGroup->gameObject()->SetActive(false);
    return sorter;
}
