/*
 * Builds a row for each subject that has a room, scrolls to the latest of them and closes with the
 * clicked subject's number in args. show only queues the dialog with the capacity as an argument,
 * which init reads back for the rows.
 */
#include "library/subjects/LibrarySubjectDialog.h"

#include "common/scene/Controls.h"
#include "common/scene/SceneObjects.h"
#include "engine/templates/Describe.h"
#include "engine/ui/ScrollView.h"
#include "library/subjects/LibrarySubject.h"
#include "library/subjects/LibrarySubjectListItem.h"
#include "presentation/dialogs/Dialog.h"

namespace brackwell {

DESCRIBE(LibrarySubjectDialog) {
    BASE(DialogScript);
    FIELDS(listItemTemplate, scrollRect, contentsTransform);
    HANDLERS(closeClicked);
}

void LibrarySubjectDialog::show(int bookCapacity, DialogCallback callback) {
    Dialog::addToQueue("Library Subject Dialog", {{"bookCapacity", bookCapacity}}, std::move(callback));
}

void LibrarySubjectDialog::init() {
    listItemTemplate->setActive(false);
    for (const LibrarySubject* subject : LibrarySubject::all) {
        if (subject->index == LibrarySubject::enumIndex::NO_MORE) {
            continue;
        }
        LibrarySubjectListItem* item = Common::createItemForLayout(*listItemTemplate, &itemsList);
        item->init(*subject, arg("bookCapacity", 0), {this, &LibrarySubjectDialog::listItemClicked});
    }
    // Relies on latestWithRoom stepping back from NO_MORE, which got no row above: the result is
    // dereferenced without a check for the end.
    const auto latest =
        std::ranges::find(itemsList, &LibrarySubject::latestWithRoom(), [](const auto& item) { return item->subject; });
    Common::jumpNearItem(*scrollRect, (*latest)->node());
    Common::scrollToShowItem(*scrollRect, contentsTransform, &(*latest)->node());
}

void LibrarySubjectDialog::listItemClicked(const LibrarySubject* subject) {
    // Stored before close, so that the choice is already in args when the dialog ends.
    args["subject"] = static_cast<int>(subject->index);
    close();
}

} // namespace brackwell
