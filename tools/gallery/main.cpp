/*
 * Takes pictures of the chosen entries in several screen sizes and joins them into sheets. The
 * arguments become a Request, whose filters pick the entries, and each pair of entry and screen
 * becomes a Shot. Old pictures are removed, shootAll takes the new ones, and writeSheets reads
 * them back, so the files in the folder are what links shooting and arranging. Failed shots don't
 * keep the sheets from being written, but they do make the exit status a failure.
 */
#include "gallery/Sheets.h"
#include "gallery/Shoot.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <thread>

using namespace brackwell;

namespace {

// Repeats the options of parseRequest and the sizes in Request by hand, so they have to change
// together.
constexpr const char* HELP = R"(Usage: quillory-gallery [--out DIR] [--phone-only] [--list] [FILTER...]

Opens each screen whose name contains a filter (all, without one) and writes into DIR, by default "gallery" beside "bin":
  NAME.png            its three sizes side by side
  sizes/NAME-WxH.png  each size alone: 540x960, 540x1170 with a notch, and 768x1024
  contact-sheet.png   every screen of this run, small

  --phone-only   only 540x960
  --list         only the names
)";

struct Request {
    // A program in /opt/quillory/bin writes to /opt/quillory/gallery. With a slash at its end, the
    // path would lose only that slash and the folder would lie inside bin.
    std::string folder = std::filesystem::path(Platform::programFolder()).parent_path() / "gallery";
    // Width, height and notch. The first one must stay the phone, since --phone-only keeps it
    // alone and the contact sheet is made from it.
    std::vector<GalleryScreen> screens{{540, 960, 0}, {540, 1170, 48}, {768, 1024, 0}};
    Words filters;
    bool onlyLists = false;
};

// None for --help, and for what makes no sense.
std::optional<Request> parseRequest(const Words& arguments) {
    Request request;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // As the last argument, --out has no folder after it; it then falls through to the check
        // for a dash and is refused.
        if (argument == "--out" && index + 1 < arguments.size()) {
            request.folder = arguments[++index];
        } else if (argument == "--phone-only") {
            request.screens.resize(1);
        } else if (argument == "--list") {
            request.onlyLists = true;
        } else if (argument.starts_with('-')) {
            return std::nullopt;
        } else {
            request.filters.push_back(argument);
        }
    }
    return request;
}

// An entry stays if any one filter is a part of its name, with case counting: "menu" keeps both
// "shell-menu" and "ingame-menu-solo".
std::vector<const GalleryEntry*> chooseEntries(const Words& filters) {
    std::vector<const GalleryEntry*> entries = GalleryEntry::all();
    std::erase_if(entries, [&](const GalleryEntry* entry) {
        const auto matches = [&](const std::string& filter) { return entry->name.find(filter) != std::string::npos; };
        return !filters.empty() && std::ranges::none_of(filters, matches);
    });
    // The entries are static objects of several files, and C++ doesn't fix the order in which
    // those are built, so sorting keeps the list and the sheets the same from build to build.
    std::ranges::sort(entries, {}, &GalleryEntry::name);
    return entries;
}

Shot shotOf(const Request& request, const GalleryEntry& entry, const GalleryScreen& screen) {
    return {&entry, screen, request.folder + "/sizes"};
}

// Of a tour, those that are in the folder.
std::vector<int> pictureNumbers(const Shot& shot) {
    // A plain entry has the one number 0, whether or not its file exists, while the pictures of a
    // tour count from 1.
    if (!shot.entry->tour) {
        return {0};
    }
    std::vector<int> numbers;
    // Stops at the first gap: with 1, 2 and 4 in the folder it finds 1 and 2. Before the shooting
    // this finds old pictures, afterwards the new ones.
    for (int number = 1; std::filesystem::exists(shot.fileOf(number)); ++number) {
        numbers.push_back(number);
    }
    return numbers;
}

void write(const Bitmap& picture, const std::string& file) {
    if (!picture.savePng(file)) {
        throw std::runtime_error("Couldn't write " + file);
    }
    fmt::print("{0}\n", file);
}

void writeSheets(const Request& request, const std::vector<const GalleryEntry*>& entries) {
    std::vector<Sheets::Captioned> phones;
    for (const GalleryEntry* entry : entries) {
        // The first screen decides how many pictures of a tour go on the sheets.
        const Shot first = shotOf(request, *entry, request.screens.front());
        for (const int number : pictureNumbers(first)) {
            std::vector<Bitmap> sizes;
            sizes.reserve(request.screens.size());
            for (const GalleryScreen& screen : request.screens) {
                // A shot without a file becomes an empty picture, so the other sizes keep their
                // places in the row.
                sizes.push_back(Bitmap::load(shotOf(request, *entry, screen).fileOf(number)).value_or(Bitmap()));
            }
            // With a single size, the sheet would only repeat the picture in the sizes folder.
            if (sizes.size() > 1) {
                write(Sheets::arrange(sizes, static_cast<int>(sizes.size())),
                      request.folder + "/" + first.nameOf(number) + ".png");
            }
            // The picture is moved out, so this must come after the sizes have been arranged.
            phones.push_back({first.nameOf(number), std::move(sizes.front())});
        }
    }
    write(Sheets::contactSheet(phones), request.folder + "/contact-sheet.png");
}

bool makeGallery(const Request& request) {
    const std::vector<const GalleryEntry*> entries = chooseEntries(request.filters);
    if (entries.empty()) {
        throw std::runtime_error("No entry has such a name");
    }
    // Returns before any folder is made or picture removed, so listing leaves the disk as it is.
    if (request.onlyLists) {
        std::ranges::for_each(entries, [](const GalleryEntry* entry) { fmt::print("{0}\n", entry->name); });
        return true;
    }
    std::filesystem::create_directories(request.folder + "/sizes");
    std::vector<Shot> shots;
    for (const GalleryEntry* entry : entries) {
        for (const GalleryScreen& screen : request.screens) {
            shots.push_back(shotOf(request, *entry, screen));
            // An old picture must not stand in for a failed one.
            for (const int number : pictureNumbers(shots.back())) {
                std::filesystem::remove(shots.back().fileOf(number));
            }
        }
    }
    // Half of the hardware threads, so 8 give 4. The count may be 0 where it isn't known, and half
    // of 1 is 0 too, hence the lower limit of 1.
    const int failures = shootAll(shots, std::max(1, static_cast<int>(std::thread::hardware_concurrency()) / 2));
    writeSheets(request, entries);
    return failures == 0;
}

} // namespace

int main(int argc, char** argv) {
    const Words arguments(argv + 1, argv + argc);
    const std::optional<Request> request = parseRequest(arguments);
    if (!request) {
        fmt::print("{0}", HELP);
        // Only --help by itself is a success. An unknown option, or --help beside other arguments,
        // prints the same text but fails.
        return arguments == Words{"--help"} ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    try {
        return makeGallery(*request) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{0}\n", failure.what());
        return EXIT_FAILURE;
    }
}
