// The server's certificate, its key and the salt that signs requests. They are made on first use and kept in the
// data folder, so that clients that were told of them go on working after a restart.
#pragma once

#include <string>

namespace brackwell::server {

struct Credentials {
    std::string certificatePath;
    std::string keyPath;
    std::string salt;

    static Credentials loadOrMake(const std::string& folder);
};

} // namespace brackwell::server
