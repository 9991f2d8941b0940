// The device's way of handing a file to another app.
#pragma once

#include <functional>
#include <string>

namespace brackwell {

class ShareSheet {
public:
    enum class Result { UNKNOWN, SHARED, NOT_SHARED };

    // `target` names the app that took the file, where the device tells.
    using ResultHandler = std::function<void(Result result, const std::string& target)>;

    virtual ~ShareSheet() = default;

    virtual void shareFile(const std::string& path, ResultHandler onResult) = 0;
};

} // namespace brackwell
