#include "random_event.h"

#include <gtest/gtest.h>

#include <stdexcept>

// A printed failing list is read back event for event, texts with quotes and line breaks too.
TEST(EventList, PrintedListsReadBackUnchanged) {
    const SessionPlan Plan = PlanSession(3, 400);
    EventList Events = Plan.Events;
    Events.push_back({EventKind::TypeText, 0, 0, "a\"b\\c\nd"});
    EXPECT_EQ(ParseEvents(FormatEvents(Events)), Events);
}

TEST(EventList, AnUnreadableLineIsNamed) {
    EXPECT_THROW(ParseEvents("NewChild 1 0\nFlyAway 1 2\n"), std::invalid_argument);
    try {
        ParseEvents("NewChild 1 0\nFieldType 0 0 unquoted\n");
        FAIL() << "no error";
    } catch (const std::invalid_argument& Error) {
        EXPECT_NE(std::string(Error.what()).find("line 2"), std::string::npos) << Error.what();
    }
}
