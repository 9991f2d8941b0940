// A desktop has no share sheet, so the file opens in the program that the system has for its kind.
#pragma once

#include "platform/ShareSheet.h"

namespace brackwell {

class DesktopShareSheet : public ShareSheet {
public:
    void shareFile(const std::string& path, ResultHandler onResult) override;
};

} // namespace brackwell
