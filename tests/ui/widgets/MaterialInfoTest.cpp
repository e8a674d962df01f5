/*
 * Taps one material slot with different ids and checks whether the explain popup opens, using a
 * probe popup that notes the id it is fed.
 */
#include "WidgetTestSupport.h"

#include "ui/widgets/MaterialInfo.h"

using namespace uitest;
using namespace widgettest;

namespace {

class ExplainProbe : public ProbePopup, public ui::feed::ItemExplainPopup {
public:
    using ProbePopup::ProbePopup;
    void SetInfo(const std::string& m_id) override { Feed(m_id); }
};

TEST(MaterialInfoTest, AnEmptySlotIgnoresTapsAndAFilledOneExplainsItsMaterial) {
    Journal journal;
    engine::testing::Harness h;
    engine::testing::UiDriver driver(h);
    RegisterProbe<ExplainProbe>(Define::Popup::ItemExplain, &journal);
    PopupManager* m = MakeMenuScreen().popups;
    engine::RectTransform* slot = engine::RectTransform::Create("Slot", engine::GameObject::Find("Panels")->transform());
    slot->SetSizeDelta({100, 100});
    auto* info = slot->gameObject()->AddComponent<MaterialInfo>();
    slot->gameObject()->AddComponent<engine::Image>();
    // Image, button and slot component share one object, so a tap on the slot reaches the button
    // wired here.
    info->_ButtonItem = slot->gameObject()->AddComponent<engine::Button>();
    h.Step();

    for (const char* empty : {"0", ""}) {
        info->m_id = empty;
        // Asserting the tap itself matters: it shows that the touch reached the button, so the
        // empty popup stack means the slot ignored it.
        ASSERT_TRUE(driver.Tap(info->_ButtonItem));
        EXPECT_TRUE(m->Stack_Popup.empty()) << "'" << empty << "'";
    }
    // The same slot and button as before, so only the id makes the difference.
    info->m_id = "sc0001";
    ASSERT_TRUE(driver.Tap(info->_ButtonItem));
    EXPECT_EQ(journal.Count("ItemExplainPopup feed sc0001"), 1);
}

}  // namespace
