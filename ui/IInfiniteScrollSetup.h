#pragma once
// The contract of the components that fill a recycling list's rows; they sit on the list's object.
namespace engine {
class GameObject;
}

class IInfiniteScrollSetup {
public:
    virtual ~IInfiniteScrollSetup() = default;
    virtual void OnInit() = 0;
    virtual void OnPostSetupItems() = 0;
    // The row object `obj` now shows data index `itemCount` (which may lie outside the data).
    virtual void OnUpdateItem(int itemCount, engine::GameObject* obj) = 0;
};
