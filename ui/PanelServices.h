#pragma once
// What the panels and side panels need from the popup stack, the sound manager and the tutorial;
// each provider registers itself with engine::Service. The store's clock and the notice list are
// asked of ServerData and Server directly.
#include "data/EnvelopesTables.h"
#include "engine/json/Types.h"

#include <functional>
#include <string>

class IPanelPopups {
public:
    virtual ~IPanelPopups() = default;
    virtual void OpenHelp(const std::string& page, bool isClick, bool isForce) = 0;
};

class IPanelSound {
public:
    virtual ~IPanelSound() = default;
    virtual void PlaySE(const std::string& clip, const std::string& mixerGroup, float delay) = 0;
    virtual void PlayBGM(const std::string& name, float startTime) = 0;
};

class IPanelTutorial {
public:
    virtual ~IPanelTutorial() = default;
    virtual bool IsGoToIng() const = 0;
    virtual bool IsTriggerIng() const = 0;
};

// The click sound every handler starts with.
void PlayClickSound();
