#include "engine/net/url.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "engine/net/digest.h"
#include "engine/net/message.h"

namespace engine {
namespace {

using namespace std::string_literals;

TEST(Url, EscapesAllButLettersDigitsAndAFewMarks) {
    EXPECT_EQ(escapeUrl("São Paulo (a*b-c._~) +&=/%\n"), "S%c3%a3o+Paulo+(a*b-c._~)+%2b%26%3d%2f%25%0a");
}

TEST(Url, GivesItsHostAndItsDecodedFileName) {
    EXPECT_EQ(urlHost("https://user:secret@Assets.Example.org:8080/a"), "assets.example.org");
    EXPECT_EQ(urlFileName("http://host/a/Ku%20band é+.json?from=/b#c"), "Ku band é+.json");
    EXPECT_EQ(urlFileName("http://host"), "");
    EXPECT_EQ(urlPath(fileUrl("/a b/100%?#.txt")), "/a b/100%?#.txt");
    for (const char* relative : {"", "a/b.json", "/b.json", "host/b.json"})
        EXPECT_THROW(urlFileName(relative), core::FormatError) << relative;
}

TEST(Url, MasksKeysAndPasswordsAndNothingElse) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://host/a?key=secret&sensor=false", "https://host/a?key=***&sensor=false"},
        {"https://host/a?monkey=1&key=secret&key=other#top", "https://host/a?monkey=1&key=***&key=***#top"},
        {"http://user:se@cret@host:80/", "http://user:***@host:80/"},
        {"http://host:80/a@b/key=1?", "http://host:80/a@b/key=1?"},
        {"", ""},
    };
    for (const auto& [url, masked] : cases) EXPECT_EQ(maskUrl(url), masked);
    EXPECT_EQ(maskProxyAddress("user:se/cr#et@proxy:3128"), "user:***@proxy:3128");
}

TEST(Digest, IsMd5InLowerCaseHexadecimal) {
    EXPECT_EQ(md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(Response, TextFollowsAByteOrderMarkAndReplacesWhatIsNoCharacter) {
    const std::pair<std::string, const char*> cases[] = {
        {"\xEF\xBB\xBFé", "é"},           {"\xFF\xFE\xE9\0"s, "é"}, {"\xFE\xFF\0\xE9"s, "é"},
        {"\xFF\xFE\0\0\xE9\0\0\0"s, "é"}, {"a\xE9z", "a\uFFFDz"},   {"", ""},
    };
    for (const auto& [body, text] : cases) EXPECT_EQ(Response{.body = body}.text(), text);
}

}  // namespace
}  // namespace engine
