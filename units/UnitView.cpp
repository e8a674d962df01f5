#include "units/UnitView.h"

namespace units {

namespace {
UnitView*& Installed() {
    static UnitView* view = nullptr;
    return view;
}
}  // namespace

UnitView& UnitView::Get() {
    static UnitView silent;
    UnitView* view = Installed();
    return view ? *view : silent;
}

void UnitView::Set(UnitView* view) { Installed() = view; }

}  // namespace units
