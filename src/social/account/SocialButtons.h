// One group of sign-in buttons, which shows either a way to sign in or the mark of the provider in use. A group has
// only those of the objects that it needs.
#pragma once

#include "common/json/Dictionary.h"
#include "engine/scene/Component.h"

namespace brackwell {

class Label;

class SocialButtons : public Component {
public:
    // Refreshes every group of the scene, inactive ones included.
    static void setCurrentStatus();
    static void askToSignOut();

    static void signInClicked();
    static void signedInClicked();

private:
    DESCRIBED;

    void setInstanceCurrentStatus();
    static void setVisibility(Node* object, bool isShown);
    static void disconnectDialogConfirm(const Dictionary& args);

    Ref<Node> signInButton;
    Ref<Node> ftueSignInButton;
    Ref<Node> fbSignedInParent;
    Ref<Node> appleSignedInParent;
    Ref<Node> qySignedInParent;
    Ref<Label> qySignedInLabel;
    Ref<Node> enterNameHint;
};

} // namespace brackwell
