#pragma once
// Reads the layout sizes of an object from its layout elements.
namespace engine {

class GameObject;
class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    // Never below the minimum size.
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* r) { return GetMinSize(r, 0); }
    static float GetPreferredWidth(const RectTransform* r) { return GetPreferredSize(r, 0); }
    static float GetMinHeight(const RectTransform* r) { return GetMinSize(r, 1); }
    static float GetPreferredHeight(const RectTransform* r) { return GetPreferredSize(r, 1); }
    // An enabled layout element on the object asks to be left out of its parent's group.
    static bool IgnoresLayout(const GameObject* go);
};

}  // namespace engine
