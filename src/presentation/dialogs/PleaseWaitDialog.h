// A busy message over everything else while a server call or other long step runs. Its caller closes it.
#pragma once

#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class Label;

class PleaseWaitDialog : public DialogScript {
public:
    // Closes its own busy dialog and never another, even when that one has been killed meanwhile. Capture it by
    // value in the reply callback.
    class Handle {
    public:
        Handle() = default;
        explicit Handle(DialogScript* shown) : dialog(shown) {}
        void close() const;

    private:
        Ref<DialogScript> dialog;
    };

    static Handle show(std::string message);

private:
    DESCRIBED;

    void init() override;

    Ref<Label> messageLabel;
};

} // namespace brackwell
