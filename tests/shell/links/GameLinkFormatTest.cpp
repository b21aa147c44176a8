// The game's link form, and the link given on the command line delivered once or refused.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Application.h"
#include "engine/testing/World.h"
#include "sdk/links/CommandLineLinks.h"
#include "sdk/links/GameLinkFormat.h"

using sdk::links::GameLinkFormat;

// Feeds link strings to the parser and to the command line path, and checks which come out. The
// first test calls GameLinkFormat::Parse on a table of links, where an accepted link must come
// back unchanged with its query cut out. The second passes links as program arguments and counts
// how often CommandLineLinks raises its event. There the order matters: Init with the arguments,
// construct the object, add the handler, then call DeliverPending.
TEST(GameLinkFormatTest, OnlyTheGamesLinkFormIsAccepted) {
    struct Case {
        // A std::string because one link has a zero byte inside: 24 characters, the zero, then 8
        // more, which makes the length of 33 given in the table. A C string would end at the zero
        // and lose the rest.
        std::string link;
        const char* query;  // none: refused
    };
    const Case cases[] = {
        {"pellow://link?type=BONUS&value=gift_1", "type=BONUS&value=gift_1"},
        {"pellow://link/?type=1&value=2", "type=1&value=2"},
        {"pellow://link?TYPE=DEV&Value=some_code&text=Hello.World-2", "TYPE=DEV&Value=some_code&text=Hello.World-2"},
        {"pellow://link?value=&type=SET_BALANCE", "value=&type=SET_BALANCE"},
        {"pellow://link", nullptr},                                  // no query
        {"pellow://link?", nullptr},                                 // empty query
        {"pellow://link?value=x", nullptr},                          // no type
        {"pellow://link?type=", nullptr},                            // empty type
        {"pellow://link?type=BONUS&type=DEV", nullptr},              // repeated name
        {"pellow://link?type=BONUS&id=3", nullptr},                  // unknown name
        {"pellow://link?type=BONUS&value", nullptr},                 // a part without "="
        {"pellow://link?type=BONUS&&value=1", nullptr},              // an empty part
        {"pellow://link?type=BONUS&value=a=b", nullptr},             // "=" in a value
        {"pellow://link?type=BONUS&value=a%20b", nullptr},           // escapes
        {"pellow://link?type=BONUS&value=a+b", nullptr},
        {"pellow://link?type=BONUS&value=a;rm", nullptr},
        {"pellow://link?type=BO-NUS", nullptr},                      // the kind is a plain word
        {"pellow://link?type=BONUS#top", nullptr},                   // fragment
        {"pellow://link?type=BONUS&value=../../x", nullptr},         // "/" in a value
        {"pellow://linker?type=BONUS", nullptr},                     // another host
        {"pellow://link:80?type=BONUS", nullptr},                    // port
        {"pellow://user@link?type=BONUS", nullptr},
        {"pellow://link/path?type=BONUS", nullptr},
        {"PELLOW://link?type=BONUS", nullptr},
        {"https://link?type=BONUS", nullptr},
        {" pellow://link?type=BONUS", nullptr},
        {"pellow://link?type=BONUS&value=" + std::string(65, 'a'), nullptr},  // a value too long
        {"pellow://link?type=BONUS&text=" + std::string("\xD0\x94"), nullptr},
        {std::string("pellow://link?type=BONUS\0&value=1", 33), nullptr},
    };
    for (const Case& c : cases) {
        const auto link = GameLinkFormat::Parse(c.link);
        // A refused link yields an empty result, so the loop must go on to the next case before
        // the checks that dereference it.
        if (!c.query) {
            EXPECT_FALSE(link) << c.link;
            continue;
        }
        ASSERT_TRUE(link) << c.link;
        EXPECT_EQ(link->absoluteUri, c.link);
        // The query starts after the "?" and keeps the order and letter case of the link.
        EXPECT_EQ(link->query, c.query);
    }
    // The accepted side of the length limit: a value of 64 characters passes, while the table
    // refuses 65.
    EXPECT_TRUE(GameLinkFormat::Parse("pellow://link?type=BONUS&value=" + std::string(64, 'a')));
}

TEST(CommandLineLinksTest, TheLinkOfTheCommandLineIsDeliveredOnceOrRefused) {
    engine::testing::World world;
    struct Case {
        const char* link;
        int delivered;
    };
    // The two links differ in one character, ";" in place of "&", so only the parser's verdict can
    // change the count.
    const Case cases[] = {{"pellow://link?type=BONUS&value=x", 1}, {"pellow://link?type=BONUS;value=x", 0}};
    for (const Case& c : cases) {
        const char* argv[] = {"pellow", "--link", c.link};
        engine::Application::Init(3, argv);
        sdk::links::CommandLineLinks links;
        int delivered = 0;
        links.onLinkReceived.Add([&](const sdk::links::DynamicLink&) { ++delivered; });
        links.DeliverPending();
        // The second call must find nothing left: the accepted link stays at one delivery, the
        // refused one at zero.
        links.DeliverPending();
        EXPECT_EQ(delivered, c.delivered) << c.link;
    }
    EXPECT_TRUE(world.HasLog(engine::LogType::Warning, "Links (command line) -> link refused: a character out of place"));
    EXPECT_FALSE(world.HasLog("type=BONUS;value=x"));  // outside input is not repeated in the log
    // Puts back a command line without a link, so that the last case's arguments do not remain for
    // tests run later in the same process.
    const char* none[] = {"pellow"};
    engine::Application::Init(1, none);
}
