// A row of the subject dialog: a subject's icon and name, and whether it is filled, being filled or locked.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Button;
class Image;
class Label;
class LibrarySubject;

class LibrarySubjectListItem : public Component {
public:
    using ClickCallback = Callback<void(const LibrarySubject*)>;

    const LibrarySubject* subject = nullptr;

    void init(const LibrarySubject& newSubject, int bookCapacity, ClickCallback callback);
    void onClick() { clickCallback(subject); }

private:
    DESCRIBED;

    Ref<Label> nameLabel;
    Ref<Label> currentProgressLabel;
    Ref<Image> icon;
    Ref<Button> button;
    Ref<Node> completedIcon;
    Ref<Node> currentHighlight;
    ClickCallback clickCallback;
};

} // namespace brackwell
