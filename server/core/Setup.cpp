/*
 * Gathers what the rules need from the installed files, and tells them the time.
 */
#include "core/Setup.h"

#include "storage/Files.h"

#include <ctime>
#include <iterator>
#include <sstream>

namespace brackwell::server {
namespace {

std::string readInstalled(const char* path) {
    return Files::read(Files::installFolder() + "/" + path);
}

} // namespace

Setup Setup::load(const std::string& dataFolder) {
    std::istringstream answers(readInstalled("assets/words/WordGuessAnswers.txt"));
    // The stream iterators split the answers at white space, so line breaks of either kind are
    // dropped.
    return {
        .dataFolder = dataFolder,
        .economy = Economy::read(JSON(readInstalled("server/economy.json"))),
        .wordGuessAnswers = {std::istream_iterator<std::string>(answers), {}},
    };
}

int64_t Setup::now() const {
    // The offset also applies to a stopped clock: stopped at 1000 with an offset of 60, the time
    // is 1060.
    return stoppedClock.value_or(std::time(nullptr)) + clockOffset;
}

std::string Setup::readWordList() const {
    return readInstalled("assets/words/DefaultWords.txt");
}

} // namespace brackwell::server
