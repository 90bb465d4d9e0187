/*
 * Runs the bake jobs on small source trees written to a temporary folder and reads back what they
 * made. Each test of the fixture writes its sources under `in`, calls Bake, which plans and runs
 * the jobs, then looks at the report or at the files under `out`. The ledger lies in the same
 * folder, so a second Bake in one test builds on what the first one left, while a new test starts
 * with nothing. The last test stands apart: it loads content through a test host and checks the
 * list of failures.
 */
#include "bake/common/bakery.h"

#include <gmock/gmock.h>

#include "bake/assets/asset_jobs.h"
#include "bake/characters/character_jobs.h"
#include "bake/check/content_check.h"
#include "bake/common/content_error.h"
#include "engine/render/picture.h"
#include "support/temporary_folder.h"
#include "support/test_host.h"

namespace Tavo::Bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string Zone = R"(class="zone" fill="#fff" stroke="#f00" stroke-width="20")";
const std::string Head = R"(<g id="head" data-pivot="10 20" )" + Zone + R"(><circle r="50"/></g>)";

// The view box runs from -100 to 100 on both axes with y pointing down, so a shape without a
// position sits in the middle. `attributes` goes into the root tag, where a sprite's scale, pivot
// and border are given.
std::string Svg(const std::string& body, const std::string& attributes = "") {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -100 200 200" )" + attributes + ">" + body +
           "</svg>";
}

class Baking : public testing::Test {
protected:
    void Write(const std::string& file, const std::string& text) { Files::Write(folder.Path() / "in" / file, text); }
    Path Baked(const std::string& file) const { return folder.Path() / "out" / file; }
    Json BakedJson(const std::string& file) const { return Json::Parse(Files::ReadText(Baked(file))); }

    // Plans and runs in one step. A ContentError that gets out of either becomes a report with no
    // jobs run and its message as the one failure, so the tests check planning mistakes and failed
    // jobs alike. Sources is made anew at each call.
    BakeReport Bake(std::vector<Job> (*plan)(const Sources&) = PlanAssets) {
        const Sources sources(folder.Path() / "in");
        try {
            return RunJobs(sources, plan(sources), {Baked(""), folder.Path() / "ledger", rules});
        } catch (const ContentError& error) {
            return {0, {error.what()}};
        }
    }

    // Writes a character that bakes without failures; a test then overwrites one of its files to
    // try a case. `Body` is declared nowhere here, yet the baked figure has it as the parent of
    // the head.
    void WriteCharacter() {
        Write("Characters/characters.json", R"(["Pets/pip"])");
        Write("Characters/Pets/pip/character.svg", Svg(Head));
        Write("Characters/Pets/pip/character.json",
              R"({"children": [{"name": "Props", "children": [{"name": "ball"}]}]})");
        Write("Characters/Pets/pip/backdrop.svg", Svg(""));
        Write("Characters/Pets/pip/draw.scenario", "draw @head");
    }

    Testing::TemporaryFolder folder;
    // Files that count as input beside a job's own source: in the first test a changed rule makes
    // both jobs run again.
    std::vector<Path> rules;
};

TEST_F(Baking, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    rules = {folder.Path() / "rule"};
    Files::Write(rules[0], "one");
    Write("a.txt", "a");
    Write("b.svg", Svg(""));
    EXPECT_EQ(Bake().jobsRun, 2);

    // Writing the same text again touches the file but not its content, and that must not cause a
    // job.
    Write("a.txt", "a");
    EXPECT_EQ(Bake().jobsRun, 0);

    Write("a.txt", "changed");
    EXPECT_EQ(Bake().jobsRun, 1);
    EXPECT_EQ(Files::ReadText(Baked("a.txt")), "changed");

    // A missing output is reason enough to run a job whose source has not changed.
    Files::Remove(Baked("b.png"));
    EXPECT_EQ(Bake().jobsRun, 1);

    Files::Write(rules[0], "two");
    EXPECT_EQ(Bake().jobsRun, 2);

    // With the source gone no job makes b.png any more, so the bake itself has to delete the old
    // output.
    Files::Remove(folder.Path() / "in/b.svg");
    EXPECT_THAT(Bake().failures, IsEmpty());
    EXPECT_FALSE(Files::Exists(Baked("b.png")));
}

TEST_F(Baking, AFailedJobFailsEveryTimeAndStopsNoOther) {
    Write("bad.json", "{");
    Write("good.json", "{}");
    // The second run must report the failure again. If a failed job were noted as done, it would
    // be skipped and the mistake would vanish from the report.
    for (int run = 0; run < 2; ++run) EXPECT_THAT(Bake().failures, ElementsAre(HasSubstr("bad.json: syntax:")));
    EXPECT_TRUE(Files::Exists(Baked("good.json")));

    // With bad.json mended, what remains is a clash: good.scenario and good.json both bake to
    // good.json. The message names the source, the output and the other source.
    Write("bad.json", "{}");
    Write("good.scenario", "wait");
    EXPECT_THAT(Bake().failures, ElementsAre("good.scenario: good.json: also made from good.json"));
}

TEST_F(Baking, SpritesAreUprightWithStraightAlphaAndKeepTheirUnits) {
    // The square fills the upper left quarter of the view box. The scale of 0.5 turns 200 units
    // into 100 pixels.
    Write("flag.svg", Svg(R"(<rect x="-100" y="-100" width="100" height="100" fill="#ff0000" opacity="0.4"/>)",
                          R"(data-scale="0.5" data-pivot="-50 -100" data-border="2 4 6 8")"));
    ASSERT_THAT(Bake().failures, IsEmpty());

    const Picture picture = DecodePng(Files::ReadBytes(Baked("flag.png")));
    EXPECT_EQ(picture.width, 100);
    // Picture rows count from the bottom, so (10, 90) lies in the upper left. Alpha is 0.4 × 255 =
    // 102 while red stays 255; with premultiplied colour red would be 102 as well.
    EXPECT_EQ(picture.At(10, 90), (Color32{255, 0, 0, 102}));
    EXPECT_EQ(picture.At(10, 10).a + picture.At(90, 90).a, 0);
    // The pivot becomes a share of the view box measured from the lower left: (-50 + 100) / 200 =
    // 0.25, and y = -100 is the top edge, hence 1. The border shrinks with the scale.
    EXPECT_EQ(BakedJson("flag.picture"),
              Json::Parse(R"({"pivot": [0.25, 1.0], "pixelsPerUnit": 0.5, "border": [1.0, 2.0, 3.0, 4.0]})"));
}

TEST_F(Baking, ScenariosNameObjectsThroughTheirTable) {
    WriteCharacter();
    Write("Characters/Pets/pip/draw.scenario",
          "// draw @nothing\r\ndraw @head 2\nshow @.\n\t@ball\n  @Body/head\nprint a@b");
    ASSERT_THAT(Bake(PlanCharacters).failures, IsEmpty());

    const Json scenario = BakedJson("Characters/Pets/pip/draw.json");
    // The comment leaves an empty line behind, so later lines keep their numbers. An object name
    // becomes an index into `patches`; `@head` and `@Body/head` are the same object and share
    // index 0. The sign counts at the start of a word, so `a@b` stays as it is.
    EXPECT_THAT(scenario.At("Lines").AsArray(), ElementsAre("", "draw \3&object=0\2 2", "show \3&object=1\2",
                                                            "\t\3&object=2\2", "  \3&object=0\2", "print a@b"));
    // Entries stand in the order of their first mention. `@.` is the character itself and has an
    // empty path, and `@ball` is found by its bare name although it lies under Props.
    EXPECT_THAT(scenario.At("Objects").At("patches").AsArray(), ElementsAre("1☺Body/head", "1☺", "1☺Props/ball"));
}

TEST_F(Baking, ADetailIsCutOutWholeAndStaysInPlace) {
    WriteCharacter();
    Write("Characters/Pets/pip/character.svg", Svg(Head + R"(<g id="cheeks" class="detail" data-parent="head"
        data-pivot="40 60"><circle cx="20" cy="60" r="10" opacity="0.5"/><circle cx="60" cy="60" r="10"/></g>)"));
    ASSERT_THAT(Bake(PlanCharacters).failures, IsEmpty());

    const Picture picture = DecodePng(Files::ReadBytes(Baked("Characters/Pets/pip/details/cheeks.png")));
    const Json sprite = BakedJson("Characters/Pets/pip/details/cheeks.picture");
    // Reads the alpha at `x` units to the right of the pivot, on the pivot's own height. The
    // stored pivot is a share of the picture, so it is scaled to pixels first.
    const auto alphaAt = [&](float x) {
        const Json::Array& pivot = sprite.At("pivot").AsArray();
        const Vector2 pixel = Vector2(pivot[0].AsFloat(), pivot[1].AsFloat()) * Vector2(picture.width, picture.height);
        return picture.At(ToInt(pixel.x + x * sprite.At("pixelsPerUnit").AsFloat()), ToInt(pixel.y)).a;
    };
    // Seen from the pivot at x = 40, the left circle spans -30 to -10 and the right one 10 to 30.
    // So -29 lies just inside the half transparent circle, 0 in the gap and 29 just inside the
    // opaque one; a picture cut too tightly would lose the outer two.
    EXPECT_NEAR(alphaAt(-29), 128, 1);
    EXPECT_EQ(alphaAt(0), 0);
    EXPECT_EQ(alphaAt(29), 255);
    // The circles cover 60 by 20 units, so a picture cut close to them is far wider than high. One
    // of the whole square view box would fail here.
    EXPECT_LT(picture.height, picture.width / 2 + 10);

    const auto firstChild = [](const Json& object) { return object.At("children").AsArray().front(); };
    const Json cheeks = firstChild(firstChild(firstChild(BakedJson("Characters/Pets/pip/figure.template.json"))));
    // The position is relative to the head's pivot with y turned upwards: 40 - 10 = 30 and -(60 -
    // 20) = -40.
    EXPECT_THAT(cheeks.At("position").AsArray(), ElementsAre(30.0, -40.0, testing::_));
}

TEST_F(Baking, AnOlderGalleryCharacterShowsItsOwnBackgroundOnlyWhereItsPackHasNone) {
    WriteCharacter();
    Write("Characters/characters.json", R"(["Pets/pip", "Toys/pop"])");
    // The second character is a copy of the first, so its different outcome below comes from its
    // own id and pack and not from its drawing.
    for (const char* file : {"character.svg", "character.json", "backdrop.svg", "draw.scenario"}) {
        Files::Write(folder.Path() / "in/Characters/Toys/pop" / file,
                     Files::ReadText(folder.Path() / "in/Characters/Pets/pip" / file));
    }
    // The list has a background for the pack Pets and none for Toys.
    Write("Legacy/Main.template.json", R"({"name": "Main", "children": [{"name": "Stock"},
        {"name": "Baker", "components": {"GalleryRenderController": {"BaseBackList": ["@Cards/Pets"]}}}]})");
    ASSERT_THAT(Bake(PlanCharacters).failures, IsEmpty());

    const auto isOn = [&](const std::string& id) {
        Json art = BakedJson("Legacy/Stock/" + id + ".template.json")["children"].AsArray().at(0);
        EXPECT_EQ(art["name"].AsText(), "ART");
        // An object without an `active` field counts as switched on.
        const Json* active = art.Find("active");
        return !active || active->AsBool();
    };
    EXPECT_FALSE(isOn("pip"));
    EXPECT_TRUE(isOn("pop"));
}

TEST_F(Baking, MistakesInACharacterAreToldWithFileFieldAndReason) {
    // Builds a drawing whose single zone carries the given attributes and shape, so that a case
    // can hold just one mistake.
    const auto zone = [](const std::string& attributes, const std::string& shape) {
        return Svg(R"(<g id="head" )" + attributes + " " + Zone + ">" + shape + "</g>");
    };
    const std::string circle = R"(<circle r="9"/>)";
    const struct {
        std::string file, text, message;
    } cases[] = {
        {"Pets/pip/character.svg", "<svg", "character.svg: byte"},
        {"Pets/pip/character.svg", Svg(""), "character.svg: svg.class: the character has no zone"},
        {"Pets/pip/character.svg", Svg(Head + Head), "head.id: is used twice"},
        {"Pets/pip/character.svg", zone("", R"(<path d="M0 0 A5 5 0 0 0 9 9"/>)"), "head.d: the command A"},
        {"Pets/pip/character.svg", zone("", R"(<path d="M0 0 L5"/>)"), "head.d: the command L lacks a number"},
        {"Pets/pip/character.svg", zone("", R"(<circle r="9" stroke="none"/>)"), "head.stroke: the zone has no line"},
        {"Pets/pip/character.svg", zone(R"(data-parent="neck")", circle), "head.data-parent: names no zone"},
        {"Pets/pip/character.svg", zone(R"(data-parent="head")", circle), "head.data-parent: leads round"},
        {"Pets/pip/character.svg", zone(R"(data-pivot="1")", circle), "head.data-pivot: must hold 2"},
        {"Pets/pip/character.svg", zone(R"(data-bones="1 2")", circle), "head.data-bones: must hold two"},
        {"Pets/pip/character.json", R"({"children": 3})", "character.json: objects:"},
        {"Pets/pip/draw.scenario", "wait\ndraw @tail", R"(draw.scenario: line 2: the character has no object "tail")"},
        {"Pets/pip/draw.scenario", "show @head @ball", "draw.scenario: line 1: a line has one object"},
        {"characters.json", R"(["Pets/pop"])", "characters.json: Pets/pop: the folder has no character.svg"},
        {"characters.json", R"(["Pets/pip", "Pets/pip"])", "Pets/pip: another character has this id"},
    };
    // WriteCharacter runs again for each case and so undoes the mistake of the case before. The
    // single matcher also demands that one mistake gives one failure and no follow-up errors.
    for (const auto& [file, text, message] : cases) {
        WriteCharacter();
        Write("Characters/" + file, text);
        EXPECT_THAT(Bake(PlanCharacters).failures, ElementsAre(HasSubstr(message)));
    }
}

TEST(ContentCheck, ReportsEveryFileThatDoesNotLoad) {
    Testing::TestHost host;
    host.WriteContent("Trial/a.template.json", R"({"name": "Door", "colour": 1})");
    host.WriteContent("Trial/b.scene.json", R"({"objects": [{"components": {"Nonsense": {}}}]})");
    host.WriteContent("Trial/c.json", R"({"type": "Nonsense"})");
    host.WriteContent("Trial/d.template.json", R"({"name": "Door"})");
    host.WriteContent("SceneLists/Trial.json", R"({"scenes": ["Nowhere"]})");

    std::vector<std::string> failures = CheckContent();
    // The check may report other content as well, so failures that do not mention Trial are
    // dropped. The valid d.template.json must not turn up, and ElementsAre fixes the order, with
    // the scene list ahead of the Trial files.
    std::erase_if(failures, [](const std::string& failure) { return failure.find("Trial") == std::string::npos; });
    EXPECT_THAT(failures, ElementsAre(HasSubstr("Nowhere"), AllOf(HasSubstr("Trial/a"), HasSubstr("colour")),
                                      AllOf(HasSubstr("Trial/b"), HasSubstr("Nonsense")), HasSubstr("Trial/c")));
}

}  // namespace
}  // namespace Tavo::Bake
