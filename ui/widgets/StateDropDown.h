#pragma once
// The sort drop-down of the long lists: a button showing the current key and its order, opening a
// board of keys; choosing the current key again steps its order. It only keeps the state and
// tells its owner, who sorts by sortType and _CurrType._State.
#include "engine/core/Behaviour.h"
#include "engine/ui/Event.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

struct StateButton {
    engine::Button* _Button = nullptr;
    engine::Text* _TextState = nullptr;  // the order label
    engine::Text* _TextType = nullptr;   // the key's name
    std::string phrase;                  // phrase key of the key's name
    int _State = 0;
};

class StateDropDown : public engine::Behaviour {
public:
    using OnStateChangeDlg = engine::Event<>;

    StateButton _CurrType;
    engine::RectTransform* _StateBoard = nullptr;
    std::vector<StateButton> _TypeArr;  // the position is the key number
    std::vector<std::string> _StateArr;  // order labels by _State
    int sortType = 0;
    int m_StateMax = 0;
    bool m_IsOpen = false;
    OnStateChangeDlg OnStateChage;

    void OnClickCurr();
    void OnClickBoardButton(int TypeIdx);
    bool boardShown() const;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetCurrType(int TypeIdx);
    void ShowBoard(bool show);
    const std::string& StateLabel(int state) const;
};
