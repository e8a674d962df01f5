#pragma once
// What the base screen's boards and its confirmation popup reach of the screen that holds them.
// The sector board resets the selected site's rings, the headquarters board refuses an upgrade
// while a site works, and the popup rebuilds the site row and refreshes the currency bar; each
// only when the base screen is the current panel, so they ask for it through this interface
// instead of knowing the panel's class.
#include <string>
#include <vector>

class SectorItem;
class TopGoods;

class IBaseScreen {
public:
    virtual ~IBaseScreen() = default;
    // The screen's currency bar (null when it has none).
    virtual TopGoods* BaseTopGoods() = 0;
    // The site buttons in site order, one per position (a position without a building holds an
    // item in state none).
    virtual const std::vector<SectorItem*>& BaseSites() const = 0;
    // The 0-based selected position.
    virtual int BaseSelectIndex() const = 0;
    // Lays the site row out again for a country (the site row's country setter).
    virtual void BaseSetCountryID(const std::string& countryID) = 0;
};

// The current panel when it is the base screen, else null.
IBaseScreen* CurrentBaseScreen();
