// A bar whose fill is a fraction of the width of the fill's parent. The edge that stays in place is the one at the
// fill's pivot.
#pragma once

#include "presentation/layout/DynamicUIComponent.h"

namespace brackwell {

class SlicedMeter : public DynamicUIComponent {
public:
    Ref<Node> meterRect;

    // As last set; only what is shown is kept within 0 and 1.
    float fillAmount() const { return amount; }
    void setFillAmount(float value);

    void refresh() override;

private:
    void onEnable() override;
    Task<> refreshOnceLaidOut();

    float amount = 1;
};

} // namespace brackwell
