// The kinds of action that the server can name.
#pragma once

#include "online/actions/DynamicAction.h"

namespace brackwell {

class IAPProduct;

// Buys the product with that id.
class DynamicActionPurchase : public DynamicAction {
public:
    static int getUnlockedSubProductsCount(const IAPProduct* product);

    void execute() override;
    bool isValid() const override;
    std::string getActionText() const override;
};

// Opens the server's link with that key.
class DynamicActionUrl : public DynamicAction {
public:
    void init(std::string name, std::string param) override;
    void execute() override;
    bool isValid() const override { return !url.empty(); }

    std::string url;
};

// Leads to a newer version of the app.
class DynamicActionUpdate : public DynamicAction {
public:
    void execute() override;
    bool isValid() const override;
};

class DynamicActionFacebookConnect : public DynamicAction {
public:
    void execute() override;
    bool isValid() const override;
};

class DynamicActionCloseDialog : public DynamicAction {
public:
    void execute() override;
};

} // namespace brackwell
