// For the sign-in calls, whose busy dialog may be up long before the request and whose handlers need the request text.
#pragma once

#include "online/api/APIManager.h"
#include "presentation/dialogs/PleaseWaitDialog.h"

namespace brackwell {

// Closes that very dialog, and then hands the reply on.
inline APICallback afterClosing(PleaseWaitDialog::Handle busy, APICallback handler) {
    return {UNOWNED, [busy, handler](const std::string& request, const JSON& reply, bool success) {
                busy.close();
                return handler(request, reply, success);
            }};
}

} // namespace brackwell
