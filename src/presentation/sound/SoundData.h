// A named sound asset: one clip, or a set of other assets. Screens play them by name through Sound. The assets
// that ship with the game come from the tables in assets/sounds.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

class SoundData : public std::enable_shared_from_this<SoundData> {
public:
    std::string name;

    virtual ~SoundData() = default;

    // Registers the assets that ship with the game.
    static void initializeAll();
    static void unregisterAll();
    // Of two assets with one name, the earlier stays.
    static void addArray(std::span<const std::shared_ptr<SoundData>> assets);
    static void removeArray(std::span<const std::shared_ptr<SoundData>> assets);
    static std::shared_ptr<SoundData> find(std::string_view name);
    static std::vector<std::string> names();

    virtual void init() { didInit = true; }
    // What one play of this asset plays: a clip, a sequence, or nothing.
    virtual std::shared_ptr<SoundData> getClip() = 0;

protected:
    bool didInit = false;
};

} // namespace brackwell
