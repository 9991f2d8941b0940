// Marks a part of the screen that a toast must leave readable and in reach, such as a title or a header bar. A toast
// whose place would lie over it slides in just beneath it instead.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace brackwell {

class ToastClearance : public Component {
public:
    // Those that are active now, in no order.
    static const std::vector<Ref<ToastClearance>>& active() { return shown; }

private:
    void onEnable() override;
    void onDisable() override;

    static inline std::vector<Ref<ToastClearance>> shown;
};

} // namespace brackwell
