// Something that the server attaches to a message's button, as a name with an optional parameter: "url:web_site". A
// message is shown only while its action is valid for the player.
#pragma once

#include <memory>
#include <string>

namespace brackwell {

class DynamicAction {
public:
    // Null for an empty text and for an unknown name.
    static std::unique_ptr<DynamicAction> create(const std::string& text);

    virtual ~DynamicAction() = default;

    virtual void init(std::string name, std::string param);
    virtual void execute() = 0;
    virtual bool isValid() const { return true; }
    // What a message can say about the action, such as a price.
    virtual std::string getActionText() const { return ""; }

    std::string actionString;
    std::string parameter;
};

} // namespace brackwell
