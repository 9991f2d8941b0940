/*
 * Passes questions to the one presenter that is set, or cancels them.
 */
#include "platform/TestSheet.h"

namespace brackwell::TestSheet {
namespace {

Presenter current;

} // namespace

void setPresenter(Presenter presenter) {
    current = std::move(presenter);
}

bool isAvailable() {
    // `show` is tested first, as calling an empty `isAllowed` would throw.
    return current.show && current.isAllowed();
}

void ask(const Question& question, AnswerHandler onAnswer) {
    if (isAvailable()) {
        current.show(question, std::move(onAnswer));
    } else {
        onAnswer({});
    }
}

} // namespace brackwell::TestSheet
