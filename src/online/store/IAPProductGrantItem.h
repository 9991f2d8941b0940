// One kind of item that a product grants.
#pragma once

#include "common/json/JSON.h"

namespace brackwell {

struct IAPProductGrantItem {
    explicit IAPProductGrantItem(const JSON& json)
        : name(json.getValue("name", "")), quantity(json.getValue("quantity", 0)) {}
    explicit IAPProductGrantItem(std::string itemName) : name(std::move(itemName)), quantity(1) {}

    std::string name;
    int quantity;
};

} // namespace brackwell
