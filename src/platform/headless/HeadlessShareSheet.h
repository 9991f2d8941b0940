// The share sheet of a run without a window, which notes files instead of opening them.
#pragma once

#include "platform/ShareSheet.h"

#include <vector>

namespace brackwell {

class HeadlessShareSheet : public ShareSheet {
public:
    void shareFile(const std::string& path, ResultHandler onResult) override {
        sharedFiles.push_back(path);
        onResult(Result::UNKNOWN, "");
    }

    std::vector<std::string> sharedFiles;
};

} // namespace brackwell
