#pragma once
#include <string>

// One received reward, as the reward popups list it.
struct MailPopupItem {
    // 1 material or goods, 2 commander, 3 armory, 4 draw, 5 blueprint, 6 medal, 100 puzzle piece.
    int m_type = 0;
    std::string m_id;
    int m_ea = 0;
};
