#include "library/LibraryViewForegroundUI.h"

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "library/room/LibraryView3D.h"
#include "library/subjects/LibrarySubject.h"
#include "library/subjects/LibrarySubjectDialog.h"
#include "presentation/widgets/FadingUI.h"

namespace brackwell {

DESCRIBE(LibraryViewForegroundUI) {
    FIELDS(uiCamera, cameraTopLeft, cameraBottomRight, subjectButton, subjectButtonLabel, subjectButtonIcon,
           blackFader);
    HANDLERS(subjectButtonClicked);
}

void LibraryViewForegroundUI::subjectButtonClicked() {
    LibrarySubjectDialog::show(view3D->BOOK_CAPACITY(), {this, &LibraryViewForegroundUI::subjectDialogCallback});
}

// The list calls back once it has gone, and the library may have been closed while it went: it stays closed.
void LibraryViewForegroundUI::subjectDialogCallback(const Dictionary& args) {
    const LibrarySubject* chosen = LibrarySubject::find(DictionaryExt::getValueWithDefault(args, "subject", -1));
    if (chosen && node().isActiveInHierarchy()) {
        subjectChosenCallback(chosen);
    }
}

} // namespace brackwell
