// One coin pack in the store: its picture, its name with what it saves, and a button with its price.
#pragma once

#include "engine/scene/Component.h"
#include "online/store/IAPProduct.h"

namespace brackwell {

class Label;

class PurchasingCoinsListItem : public Component {
public:
    using ClickCallback = Callback<void(const IAPProduct& product)>;

    // The pack's name, and beneath it how much cheaper its coins are than those of the base pack. Rich text.
    static std::string titleFor(const IAPProduct& pack, const IAPProduct& basePack);

    void init(IAPProductPtr pack, ClickCallback onClick);
    // The more packs are smaller than this one, the greater its heap of coins.
    void showSize(int smallerPackCount, bool isLargest);

    void purchaseClicked();

private:
    DESCRIBED;

    Ref<Label> titleLabel;
    Ref<Label> priceLabel;
    // From the smallest to the largest.
    std::vector<Ref<Node>> pictures;
    std::vector<Ref<Node>> whileLargest;

    IAPProductPtr product;
    ClickCallback clickCallback;
};

} // namespace brackwell
