// The flat layer over the library's room: the button that opens the list of subjects, the black fader between rooms,
// and the two markers between which the room is drawn.
#pragma once

#include "common/json/Dictionary.h"
#include "engine/scene/Component.h"

namespace brackwell {

class Button;
class Camera;
class FadingUI;
class Image;
class Label;
class LibrarySubject;
class LibraryView3D;

class LibraryViewForegroundUI : public Component {
public:
    Ref<Camera> uiCamera;
    Ref<Node> cameraTopLeft, cameraBottomRight;
    Ref<Button> subjectButton;
    Ref<Label> subjectButtonLabel;
    Ref<Image> subjectButtonIcon;
    Ref<FadingUI> blackFader;
    Ref<LibraryView3D> view3D;
    Callback<void(const LibrarySubject*)> subjectChosenCallback;

    void subjectButtonClicked();
    void subjectDialogCallback(const Dictionary& args);
};

} // namespace brackwell
