#pragma once
// Base of every row of the recycling lists: the row reads its own data by index.
#include "engine/core/Behaviour.h"

class BaseListItem : public engine::Behaviour {
public:
    virtual void UpdateItem(int count) = 0;
};
