#include "bot/Pupil.h"
#include "engine/render/Canvas.h"
#include "gallery/GalleryEntry.h"
#include "game/Game.h"
#include "tutorial/FTUE.h"

namespace brackwell {
namespace {

// For a text box to have popped up.
constexpr double ENTRANCE_SECONDS = 0.4;

// Through the dark, and back to where it was.
void carryTile(Scenario& app, const std::function<void()>& takePicture) {
    const Vec2 slot = ScreenQueries::centerOf(*Game::instance->ftue->stage->handTo);
    app.harness().press(slot);
    app.harness().moveTo(Canvas::screenSize() / 2.0f, Harness::DRAG_FRAMES);
    takePicture();
    app.harness().moveTo(slot);
    app.harness().release();
    app.settle();
}

// Every page of the lesson, the hint that it leaves up, and its end.
template <int LESSON>
void lesson(Scenario& app, const std::function<void()>& takePicture) {
    app.launchOffline();
    Pupil pupil(app);
    pupil.begin(LESSON);
    pupil.finish([&](const std::string& text) {
        app.wait(ENTRANCE_SECONDS);
        takePicture();
        if (text.starts_with("Try dragging")) {
            carryTile(app, takePicture);
        } else if (text.starts_with("Keep spelling") || text.starts_with("Now that you have a wild")) {
            app.tap("cell:0,0");
            app.wait(2.5);
            takePicture();
        }
    });
    takePicture();
}

const GalleryEntry LESSON_ONE{"tutorial-one", lesson<1>};
const GalleryEntry LESSON_TWO{"tutorial-two", lesson<2>};

} // namespace
} // namespace brackwell
