/*
 * The preview scenes are operated through their on-screen buttons and judged by their labels,
 * while two further tools are tested directly: a calculator of skinned vertex positions and a
 * recorder that saves frames as pictures. PreviewScene starts a scene with a stored character
 * number, presses buttons with enough time after each, and waits for a dance to end. Rendered
 * tests also take screenshots.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/platform/engine_prefs.h"
#include "engine/scene/search.h"
#include "engine/ui/rich_text.h"
#include "legacy_app/preview/anim_to_pictures.h"
#include "legacy_app/preview/bone_calculator.h"
#include "legacy_app/preview/scene_object_to_animation.h"
#include "support/pixels.h"
#include "support/test_host.h"

namespace Tavo::Plimsy {
namespace {

using testing::StartsWith;

/// One of the preview scenes, worked through its buttons.
class PreviewScene {
public:
    // The character number is stored before the host starts, because the scene picks its character
    // as it loads.
    PreviewScene(const char* sceneList, int storedCharacter)
        : host({.graphics = true, .width = 640, .height = 480, .sceneList = sceneList, .beforeStart = [=](auto&) {
                    EnginePrefs::SetInt(CurrentCharacterKey, storedCharacter);
                }}) {
        host.StepSeconds(0.6);
        Testing::Screenshot(sceneList);
    }

    void Press(const std::string& button) {
        // The button's position is used as a screen point without a camera conversion, unlike a
        // button drawn by a separate UI camera.
        host.user.Click(FindSceneObject("Controls/" + button)->transform().Position());
        host.StepSeconds(0.4);
    }
    // The marker must appear after the press and vanish within 900 steps, so this returns when the
    // dance is over.
    void Play() {
        Press("PlayAnimation");
        EXPECT_TRUE(FindSceneObject("Controls/Playing"));
        EXPECT_TRUE(host.StepUntil([] { return !FindSceneObject("Controls/Playing"); }, 900));
    }
    static std::string Text(const std::string& label) {
        return FindSceneObject("Controls/" + label)->GetComponent<RichText>()->Text();
    }

    Testing::TestHost host;
};

TEST(Preview, WalksTheEntriesAndTimesADance) {
    // There are six characters, numbered 0 to 5, so 6 is just out of range and the scene starts
    // again at 0.
    PreviewScene scene("preview", 6);
    EXPECT_EQ(EnginePrefs::GetInt(CurrentCharacterKey), 0);
    EXPECT_EQ(scene.Text("Name"), "cat\nmeow");
    // Going back stops at the first entry, for animations and characters alike, but going forward
    // wraps from 3/3 to 1/3.
    const struct {
        const char* button;
        const char* number;
    } steps[] = {{"PreviousAnimation", "1/3"}, {"PreviousCharacter", "1/3"}, {"NextAnimation", "2/3"},
                 {"NextAnimation", "3/3"},     {"NextAnimation", "1/3"},     {"NextAnimation", "2/3"},
                 {"NextAnimation", "3/3"}};
    for (const auto& [button, number] : steps) {
        scene.Press(button);
        EXPECT_EQ(scene.Text("Number"), number) << button;
    }
    const std::string before = scene.Text("Duration");
    scene.Play();
    EXPECT_THAT(scene.Text("Duration"), testing::AllOf(StartsWith("Animation Duration: "), testing::Ne(before)));

    for (const char* name : {"fish", "car", "rocket", "butterfly", "owl", "cat"}) {
        scene.Press("NextCharacter");
        EXPECT_THAT(scene.Text("Name"), StartsWith(name));
    }
}

TEST(Preview, TheFirstSceneFindsATimelineAndLocksItsButtonsWhileItPlays) {
    PreviewScene scene("preview-first", 2);
    scene.Press("PreviousAnimation");
    // The number is noted before the dance starts. The two presses during it must change neither
    // this nor the character.
    const std::string dance = scene.Text("Number");
    scene.Press("PlayAnimation");
    scene.Press("NextAnimation");
    scene.Press("NextCharacter");
    EXPECT_EQ(scene.Text("Name"), "car");
    EXPECT_EQ(scene.Text("Number"), dance);
}

TEST(Preview, TheSecondSceneSurvivesAStoredNumberOutOfRangeAndMeasuresItsDances) {
    PreviewScene scene("preview-second", 40);
    scene.Press("PreviousCharacter");
    EXPECT_EQ(scene.Text("Name"), "hoot");
    scene.Play();
    scene.Press("NextAnimation");
    // The spelling is that of the label, so the text has to match it. Each dance is measured by
    // playing it, and the next one therefore has no duration yet.
    EXPECT_EQ(scene.Text("Duration"), "Animation Duraction: Need to Calculate");
    scene.Play();
    EXPECT_THAT(scene.Text("Duration"), testing::ContainsRegex("Duraction: [0-9]"));
}

TEST(BoneCalculator, AgreesWithTheRendererAndStopsAtAWeightOfZero) {
    Testing::TestHost host({.sceneList = "skinning"});
    host.Step(80);
    const auto calculator = FindComponent<BoneCalculator>();
    const auto renderer = calculator->GetComponent<SkinnedMeshRenderer>();
    calculator->CalculateVertexPoses();
    std::vector<Vector3> markers;
    for (const auto& marker : FindSceneObject("test")->transform().Children()) markers.push_back(marker->Position());
    // The markers stand where the calculator put the vertices, so their highest corner must meet
    // the renderer's own bounds within 0.01.
    EXPECT_LT(Distance(BoundsOf(markers).Max(), renderer->WorldBounds().Max()), 0.01f);

    const Vector3 whole = calculator->CalculateVertexPos(0);
    // The zero stands between two halves. CalculateVertexPos stops there and returns half of the
    // position, while CalculateVertexPos2 goes on to the third weight and returns the whole.
    renderer->SharedMesh()->SetBoneWeights({{.weights = {0.5f, 0, 0.5f, 0}}});
    EXPECT_EQ(calculator->CalculateVertexPos(0), whole / 2.0f);
    EXPECT_EQ(calculator->CalculateVertexPos2(0), whole);
}

TEST(AnimToPictures, WritesEveryFourthFrameWhileItPlays) {
    const Testing::TemporaryFolder folder;
    Testing::TestHost host({.graphics = true, .width = 640, .height = 480, .sceneList = "capture"});
    // The last part is the start of a file name, not a folder: pictures become "pers_001.png" and
    // so on inside "cat", which exists only once recording begins.
    FindComponent<AnimToPictures>()->path = folder.Path() / "cat" / "pers";
    host.Step(5);
    Testing::Screenshot("legacy_capture");
    EXPECT_FALSE(Files::FolderExists(folder.Path() / "cat"));

    host.user.Click(FindSceneObject("Record")->transform().Position());
    // Seven steps are enough for the first picture but not for the second, which is due four
    // frames later.
    host.Step(7);
    const Picture picture = DecodePng(Files::ReadBytes(folder.Path() / "cat" / "pers_001.png"));
    EXPECT_FALSE(Files::Exists(folder.Path() / "cat" / "pers_002.png"));
    // The picture has its own width and not the 640 of the window. Its corner is transparent and
    // the figure in the middle is opaque.
    EXPECT_EQ(picture.width, 1024);
    EXPECT_EQ(picture.At(0, 0).a, 0);
    EXPECT_EQ(picture.At(512, 384).a, 255);
}

}  // namespace
}  // namespace Tavo::Plimsy
