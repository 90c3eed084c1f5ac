/*
 * Checks the text JsonArrayWrapper makes of an array, an object with the single key private_ad,
 * and that FromJson gives the same array back. Text that does not fit gives no array at all, even
 * where only one element is wrong. Group is a small record with its own JSON conversions, used to
 * test elements that are objects.
 */
#include <gtest/gtest.h>

#include "persistence/ContinueModeGame.h"
#include "persistence/JsonArrayWrapper.h"

namespace {

struct Group {
    int id = 0;
    std::vector<int> cards;
    bool operator==(const Group&) const = default;
};
// The JSON library finds this function and from_json by argument-dependent lookup, so both have to
// stay in Group's namespace.
void to_json(platform::Json& json, const Group& group) {
    json = platform::Json{{"id", group.id}, {"cards", group.cards}};
}
void from_json(const platform::Json& json, Group& group) {
    json.at("id").get_to(group.id);
    json.at("cards").get_to(group.cards);
}

TEST(JsonArrayWrapper, StoredFormAndRoundTrip) {
    const std::vector<int> numbers = {3, -1, 0, 2000000000};
    EXPECT_EQ(JsonArrayWrapper<int>::ToJson(numbers), "{\"private_ad\":[3,-1,0,2000000000]}");
    EXPECT_EQ(JsonArrayWrapper<int>::FromJson(JsonArrayWrapper<int>::ToJson(numbers)), numbers);
    EXPECT_EQ(JsonArrayWrapper<int>::ToJson({}), "{\"private_ad\":[]}");

    const std::vector<Group> groups = {{-105, {1, 2}}, {-300, {}}};
    EXPECT_EQ(JsonArrayWrapper<Group>::ToJson(groups),
              "{\"private_ad\":[{\"id\":-105,\"cards\":[1,2]},{\"id\":-300,\"cards\":[]}]}");
    EXPECT_EQ(JsonArrayWrapper<Group>::FromJson(JsonArrayWrapper<Group>::ToJson(groups)), groups);
}

TEST(JsonArrayWrapper, BadTextGivesNoArray) {
    for (const char* text :
         {"", "{", "[1,2]", "{\"other\":[1]}", "{\"private_ad\":5}", "{\"private_ad\":[\"x\"]}"}) {
        EXPECT_FALSE(JsonArrayWrapper<int>::FromJson(text).has_value()) << text;
    }
}

TEST(JsonArrayWrapper, RecordElementsAreReadStrictly) {
    using Groups = JsonArrayWrapper<DataCardResumeGroup>;
    const auto read = Groups::FromJson(
        R"({"private_ad":[{"id":-105,"dataCardResumes":[{"id":1,"bestPlaceId":0,"parentID":0,"isOpen":true}]}]})");
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ((*read)[0].id, -105);
    ASSERT_EQ((*read)[0].dataCardResumes.size(), 1u);
    EXPECT_TRUE((*read)[0].dataCardResumes[0].isOpen);
    // Nothing is converted to fit: an id in quotes, a fractional id, 1 for isOpen or a number in
    // place of a group gives no array.
    for (const char* text :
         {R"({"private_ad":[{"id":"-105","dataCardResumes":[]}]})",
          R"({"private_ad":[{"id":-105,"dataCardResumes":[{"id":1.5}]}]})",
          R"({"private_ad":[{"id":-105,"dataCardResumes":[{"isOpen":1}]}]})", R"({"private_ad":[5]})"}) {
        EXPECT_FALSE(Groups::FromJson(text).has_value()) << text;
    }
}

}  // namespace
