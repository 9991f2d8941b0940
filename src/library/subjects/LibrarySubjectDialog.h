// Lists the library's subjects with how far each is filled. The player may choose any that is not locked, which
// comes back under "subject" as its number.
#pragma once

#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class LibrarySubject;
class LibrarySubjectListItem;
class ScrollView;

class LibrarySubjectDialog : public DialogScript {
public:
    static void show(int bookCapacity, DialogCallback callback);

    void listItemClicked(const LibrarySubject* subject);
    void closeClicked() { close(); }

private:
    DESCRIBED;

    void init() override;

    Ref<LibrarySubjectListItem> listItemTemplate;
    Ref<ScrollView> scrollRect;
    Ref<Node> contentsTransform;
    std::vector<Ref<LibrarySubjectListItem>> itemsList;
};

} // namespace brackwell
