// The system's own request to rate the app, on devices that have one (iPhones from version 10.3). Whether it really
// shows, and what the player answers, the system keeps to itself.
#pragma once

namespace brackwell {

class ReviewPrompt {
public:
    virtual ~ReviewPrompt() = default;

    virtual bool isAvailable() const = 0;
    virtual void request() = 0;
};

} // namespace brackwell
