/*
 * Checks how typed reads from a Dictionary treat the stored type, how objects are read through
 * their base classes and who keeps them alive, and that entries keep their place and are copied by
 * value. The reads go through getValueWithDefault, where the type of the default selects the type
 * asked for.
 */
#include "common/json/JSON.h"
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

namespace brackwell {
namespace {

using DictionaryExt::getValueWithDefault;

enum class Suit { CLUBS, HEARTS, SPADES };

struct Named {
    std::string name = "high";
};
// Named is the second base, so its part of a Record may lie at another address than the Record; a
// read as Named has to convert the pointer properly.
struct Record : Tracked, Named {};

TEST(Dictionary, ReadsOnlyTheStoredTypeButForEnumerations) {
    const Dictionary map{
        {"int", 2}, {"long", std::int64_t{2}}, {"text", "2"}, {"suit", Suit::SPADES}, {"null", nullptr}};
    EXPECT_EQ(getValueWithDefault(map, "suit", -1), 2);
    EXPECT_EQ(getValueWithDefault(map, "int", Suit::CLUBS), Suit::SPADES);
    // There is no conversion between number widths or from text: the 64-bit 2 and the text "2"
    // both give the default for an int.
    for (const char* key : {"long", "text", "null", "missing"}) {
        EXPECT_EQ(getValueWithDefault(map, key, -1), -1) << key;
    }
    EXPECT_EQ(getValueWithDefault(map, "int", std::int64_t{-1}), -1);
    EXPECT_EQ(getValueWithDefault(map, "text", "default"), "2");
    EXPECT_EQ(getValueWithDefault(map, "int", "default"), "default");
    // A stored null counts as a text, an empty one, though for an int it gave the default above.
    EXPECT_EQ(getValueWithDefault(map, "null", "default"), "");
    EXPECT_EQ(getValueWithDefault(map, "int", std::optional<int>()), 2);
}

TEST(Dictionary, ReadsARecordAsItsBase) {
    auto record = std::make_shared<Record>();
    Dictionary map{{"shared", record}, {"ref", Ref<Record>(record.get())}};
    EXPECT_EQ(getValueWithDefault<const Named*>(map, "ref", nullptr), record.get());
    EXPECT_EQ(getValueWithDefault(map, "shared", std::shared_ptr<std::string>()), nullptr);

    auto base = getValueWithDefault(map, "shared", std::shared_ptr<Named>());
    // From here the map and then base alone keep the record alive. Erasing the entry leaves base
    // as the last owner, and resetting that destroys the record, which empties the Ref still in
    // the map.
    record.reset();
    map.erase("shared");
    EXPECT_EQ(base->name, "high");
    base.reset();
    EXPECT_EQ(getValueWithDefault(map, "ref", Ref<Tracked>()), nullptr);
}

TEST(Dictionary, ReplacesInPlaceAndCopiesByValue) {
    Dictionary map{{"b", 1}, {"a", std::vector{1, 2}}};
    // The entry changes its type from number to text but keeps its first place in the order.
    map["b"] = "new";
    // Stores a copy made before "self" exists, so the map doesn't contain itself and writing it
    // comes to an end.
    map["self"] = map;
    EXPECT_EQ(getValueWithDefault(map, "a", std::vector<int>()), (std::vector{1, 2}));
    EXPECT_EQ(JSON::createJsonString(map), R"({"b":"new","a":[1,2],"self":{"b":"new","a":[1,2]}})");
}

} // namespace
} // namespace brackwell
