// The base of every dialog. A dialog is a template whose root carries a subclass of this. The subclass offers a static
// operation that queues it, reads its arguments in init, and writes its results into args before it closes.
#pragma once

#include "engine/scene/Component.h"
#include "presentation/dialogs/DialogInfo.h"

namespace brackwell {

class CanvasGroup;
class Image;

class DialogScript : public Component {
public:
    static constexpr float TINT_MASK_FULL_TINT = 0.7f;

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> backgroundGlow;
    bool useBackgroundMask = true;
    bool useAnimation = true;
    bool doPlayCloseSound = true;

    Ref<Image> tintMask;
    // Its parameters have moved into args.
    DialogInfo info;
    Dictionary args;
    bool isClosing = false;

    void setInfo(DialogInfo request);
    void setAlpha(float value);
    void setBackgroundGlowAlpha(float value);
    void hide() { setActive(false); }
    // When the dialog above this one has gone. An override calls this first.
    virtual void reShow() { setActive(true); }

    // Closes this very dialog, whatever is above it. Every template can bind it as "close".
    void close();

protected:
    virtual void init() {}
    // An override calls this first.
    void onDestroy() override;

    template <class T>
    auto arg(std::string_view key, T defaultValue) const {
        return DictionaryExt::getValueWithDefault(args, key, std::move(defaultValue));
    }
};

} // namespace brackwell
