/*
 * Fills one row from a subject: name, icon, progress, marks and whether the button can be pressed.
 * The row keeps a pointer to the subject, which onClick hands to the callback, so init must come
 * before any click.
 */
#include "library/subjects/LibrarySubjectListItem.h"

#include "common/text/Formatting.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "library/subjects/LibrarySubject.h"
#include "online/player/PlayerData.h"

#include <fmt/core.h>

namespace brackwell {
namespace {

std::string progressText(const LibrarySubject& subject, int bookCapacity) {
    // Only the current subject shows numbers, such as 120/300 for 120 books placed. The others
    // come before it in order and are filled, or after it and are locked.
    if (!subject.isCurrent()) {
        return subject.isFilled() ? "Filled" : "Locked";
    }
    return fmt::format("{0}/{1}", Common::formatNumber(PlayerData::getBalance(PlayerStat::booksPlaced)),
                       Common::formatNumber(bookCapacity));
}

} // namespace

DESCRIBE(LibrarySubjectListItem) {
    FIELDS(nameLabel, currentProgressLabel, icon, button, completedIcon, currentHighlight);
    HANDLERS(onClick);
}

void LibrarySubjectListItem::init(const LibrarySubject& newSubject, int bookCapacity, ClickCallback callback) {
    subject = &newSubject;
    clickCallback = std::move(callback);
    nameLabel->setLiteralText(subject->displayName);
    icon->sprite = subject->sprite;
    button->setInteractable(!subject->isLocked());
    completedIcon->setActive(subject->isFilled());
    currentHighlight->setActive(subject->isCurrent());
    currentProgressLabel->setText(progressText(*subject, bookCapacity));
}

} // namespace brackwell
