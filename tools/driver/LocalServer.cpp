/*
 * Runs the server as a child process and talks to it in single lines of JSON. The constructor
 * starts it, and start() learns the port from the first line the process prints, so admit() has a
 * port to hand out. control() folds its name and members into one JSON object and passes it to
 * send(), which needs a running process and puts the answer through requireOk.
 */
#include "driver/LocalServer.h"

#include "platform/Configuration.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace brackwell {
namespace {

// Copies each line but those of this key, then adds the key at the end, so repeated calls leave a
// single entry. A line's key ends at its first space or equals sign. A file that doesn't exist yet
// simply yields no lines.
void storeSetting(const std::filesystem::path& path, const std::string& key, const std::string& value) {
    std::string others;
    std::ifstream existing(path);
    for (std::string line; std::getline(existing, line);) {
        if (line.substr(0, line.find_first_of(" =")) != key) {
            others += line + "\n";
        }
    }
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path);
    // Narrowed to the owner while the file is still empty, before the value goes in.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    file << others << key << " = " << value << "\n";
}

} // namespace

LocalServer::LocalServer(std::string dataFolder) : folder(std::move(dataFolder)) {
    start();
}

void LocalServer::start() {
    // The port is 0 at the first start and the server reports the one it took. A later start
    // passes that same number, so apps admitted earlier still find the server.
    process.emplace("quillory-server", Words{"--test", "--data", folder, "--port", std::to_string(port)});
    port = JSON(process->readLine()).getValue("port", 0);
}

void LocalServer::admit(PlatformOptions& options) const {
    options.server = fmt::format("127.0.0.1:{0}", port);
    options.extraCertificateFile = folder + "/certificate.pem";

    std::string salt;
    std::getline(std::ifstream(folder + "/salt"), salt);
    storeSetting(options.dataFolder + "/" + Configuration::FILE_NAME, Configuration::REQUEST_SALT, salt);
}

JSON LocalServer::control(const std::string& name, Dictionary members) {
    members["control"] = name;
    return send(JSON::createJsonString(members));
}

JSON LocalServer::send(const std::string& controlLine) {
    if (!process) {
        throw DriverError("the server is stopped");
    }
    return requireOk(process->ask(controlLine), controlLine);
}

} // namespace brackwell
