/*
 * Exercises the base layer the engine stands on: counted references, events, text formatting,
 * described types with their JSON form, and file writing. Record is the shared subject; its
 * description lists the members that JSON, field paths and calls by name can reach. Reading fills
 * those members and then runs the hook that counts reads. Several tests pin exact texts, so a
 * change in wording or member order shows up here.
 */
#include <gmock/gmock.h>

#include "engine/core/event_bus.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/type.h"
#include "support/temporary_folder.h"

namespace Tavo {
namespace {

// The values differ from the positions in the list, so a written 4 can come only from the value.
enum class Mood { Calm = 1, Wild = 4 };
TAVO_ENUM(Mood, Calm, Wild)

struct Inner {
    static void Describe(Type<Inner>& type) { type.Field("tint", &Inner::tint); }
    Color tint = Colors::White;
};

// The order of the Field calls is the order in which members are written. The member reads is left
// out of the description, so it never appears in the JSON.
struct Record : Object {
    static void Describe(Type<Record>& type) {
        type.Field("count", &Record::count)
            .Field("ratio", &Record::ratio)
            .Field("mood", &Record::mood)
            .Field("names", &Record::names)
            .Field("inner", &Record::inner)
            .Method("Add", &Record::Add)
            .AfterRead([](Record& record) { ++record.reads; });
    }
    void Add(int amount) { count += amount; }

    int count = 7;
    float ratio = 0.1f;
    Mood mood = Mood::Calm;
    std::vector<std::string> names;
    Inner inner;
    int reads = 0;
};

TEST(Ref, SharedTargetGoesWithItsLastReferenceAndWatchersNotice) {
    auto first = New<Record>();
    Ref<Object> second = first;
    // A watch does not keep its target alive; the object lives on through second until that is
    // cleared too.
    const Watch watch(first.Get());
    first = nullptr;
    EXPECT_FALSE(watch.IsExpired());
    second = nullptr;
    EXPECT_TRUE(watch.IsExpired());
}

TEST(Ref, TestsFalseAndThrowsOnceTheTargetIsDestroyed) {
    const auto record = New<Record>();
    DestroyImmediately(record);
    // The reference must still answer as empty after the buried objects have been freed.
    Lifetime::FreeBuried();
    EXPECT_FALSE(record);
    EXPECT_TRUE(record == nullptr);
    EXPECT_THROW(record->Add(1), MissingObject);
}

TEST(Event, CallsASnapshotButSkipsOwnersThatHaveGone) {
    auto event = std::make_unique<Event<int>>();
    auto owner = New<Record>();
    std::string trace;
    SubscriptionId second{};
    // This callback changes the event while it is being called: it removes the next subscriber,
    // adds a new one, drops the owner of the third and destroys the event itself. The call works
    // on the list as it was at the start, so the removed one still runs and the late one does not.
    event->Subscribe([&](int) {
        trace += "first ";
        event->Unsubscribe(second);
        event->Subscribe([&](int) { trace += "late "; });
        owner = nullptr;
        event.reset();
    });
    second = event->Subscribe([&](int) { trace += "second"; });
    event->Subscribe(owner.Get(), &Record::Add);
    (*event)(1);
    EXPECT_EQ(trace, "first second");
}

TEST(EventBus, DeliversTypedValuesAndRefusesOthers) {
    std::string heard;
    const auto id = EventBus::Subscribe<std::string, int>(
        "say", [&](const std::string& text, int n) { heard = Format("{0}{1}", text, n); });
    EventBus::Broadcast("say", "hi", 2);
    EXPECT_EQ(heard, "hi2");
    // A float does not match the subscribed text and int, so it throws; once nobody listens, the
    // same broadcast passes quietly.
    EXPECT_THROW(EventBus::Broadcast("say", 1.5f), std::logic_error);
    EventBus::Unsubscribe("say", id);
    EXPECT_FALSE(EventBus::HasListener("say"));
    EventBus::Broadcast("say", 1.5f);
}

TEST(Format, FillsPlaceholdersAndRefusesStrayBraces) {
    // Doubled braces print one brace, so {{{0}}} is an opening brace, argument 0 and a closing
    // brace.
    EXPECT_EQ(Format("{1} {{{0}}} {2}", 0.1f, Mood::Wild, true), "Wild {0.1} True");
    for (const char* bad : {"{1}", "{", "}", "{x}", "{0"}) EXPECT_THROW(Format(bad, 1), FormatError) << bad;
}

TEST(Types, StoredDataIgnoresUnknownMembersAndWritesInDeclarationOrder) {
    Record record;
    FromJson(Json::Parse(R"({"names": ["a"], "other": 1, "mood": "Wild", "inner": {"tint": "#ff0000"}})"), record);
    EXPECT_EQ(record.reads, 1);
    // An enum is read by name but written as its number, and a colour is read from a hex text but
    // written by channels.
    EXPECT_EQ(ToJson(record).Print(),
              R"({"count":7,"ratio":0.1,"mood":4,"names":["a"],"inner":{"tint":{"r":1.0,"g":0.0,"b":0.0,"a":1.0}}})");
}

TEST(Types, BadDataNamesThePlace) {
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"names": ["a", 2]})", "names: item 1: expected a text"},
        {R"({"count": 3000000000})", "count: 3000000000 is out of range"},
        {R"({"inner": {"tint": "nope"}})", "inner: tint: \"nope\" is no colour"},
    };
    for (const auto& [json, message] : cases) {
        Record record;
        EXPECT_THAT([&] { FromJson(Json::Parse(json), record); },
                    testing::ThrowsMessage<FormatError>(testing::StrEq(message)));
    }
    // Deep nesting has to end in an error, not in an exhausted stack.
    EXPECT_THROW(Json::Parse(std::string(100000, '[')), FormatError);
}

TEST(Types, FieldsAndMethodsAreReachedByName) {
    Record record;
    NumberField::Find(TypeOf<Record>(), "inner.tint.g").value().Set(record, 0.25f);
    EXPECT_EQ(record.inner.tint, Color(1, 0.25f, 1));
    EXPECT_FALSE(NumberField::Find(TypeOf<Record>(), "names"));
    EXPECT_TRUE(CallMethod(record, "Add", 3));
    EXPECT_FALSE(CallMethod(record, "Subtract"));
    EXPECT_EQ(record.count, 10);
}

TEST(Files, AFailedWriteLeavesNothingBehind) {
    const Testing::TemporaryFolder folder;
    Files::Write(folder.Path() / "taken/inside", "old");
    // The name is already a folder, so the write must fail, leaving that folder's content and no
    // stray file beside it.
    EXPECT_THROW(Files::Write(folder.Path() / "taken", "new"), FileError);
    EXPECT_EQ(Files::ReadText(folder.Path() / "taken/inside"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

}  // namespace
}  // namespace Tavo
