#pragma once
// Puts the renderer of its object on a sorting layer, so particles and sprites draw in the right
// place among UI elements.
#include "engine/core/Behaviour.h"

#include <string>

class Sort : public engine::Behaviour {
public:
    std::string _SortingLayer = "Default";
    int _OrderInLayer = -1;

    void Start() override;
};
