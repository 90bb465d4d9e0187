/*
 * Runs the drawing screen with a puppet as its character and checks it from opening to unloading:
 * the camera, the tools, the palette of a category and what becomes of the character. Open wires
 * model, factory, controller and window together, after which the tests step frames, tap tools or
 * end the drawing by hand. Picked tools show up in one ContourAnalyzisSettings component that the
 * fixture shares with the screen. The blending of rainbow colours is tested by itself at the end.
 */
#include "app_flow/draw/draw_factory.h"
#include "app_flow/draw/draw_main_window.h"
#include "app_flow/draw/tools.h"
#include "drawing/contour/contour_analyzis_settings.h"
#include "drawing/contour/contour_drawable.h"
#include "engine/platform/engine_prefs.h"
#include "engine/scene/search.h"
#include "interaction/audio/audio_controller.h"
#include "screen_fixture.h"

namespace Tavo::Plimsy {
namespace {

constexpr Color Mint{0.6f, 0.9f, 0.8f};

class DrawScreen : public ScreenFixture {
protected:
    DrawScreen() {
        // Members are initialised before this body runs, so the settings component already exists
        // when it is bound.
        services.Bind<ContourAnalyzisSettings>().FromInstance(settings);
        services.Bind<DrawModel>().As<IDrawModel>();
    }

    // The model gets its category, character and background before the factory is built on it, and
    // both controller and window get the command before the window shows. It may be called again
    // in one test, replacing the earlier objects.
    void Open(CategoryType category = CategoryType::Pets) {
        model = services.Resolve<DrawModel>();
        model->Update(category, "puppet", Mint);
        factory = New<DrawFactory>(model);
        controller = factory->CreateModule();
        window = gui->CreateWindow<DrawMainWindow>(WindowType::DrawMain);
        New<DrawModuleMediator>(controller, window);
        controller->SetCommand(command);
        window->SetCommand(command);
        window->Show();
    }

    Ref<Puppet> WaitForCharacter() {
        // The character turns up some frames after Open, so its arrival is polled for before the
        // extra half second.
        EXPECT_TRUE(host.StepUntil([] { return static_cast<bool>(FindComponent<Puppet>()); }));
        host.StepSeconds(0.5);
        return FindComponent<Puppet>();
    }

    void Pick(DrawToolType type) {
        for (const auto& tool : window->GetComponentsInChildren<ToolView>()) {
            if (tool->ToolType() == type) Tap(ScreenPoint(*tool) - Vector2(20, 0));
        }
    }

    Ref<ContourAnalyzisSettings> settings = SceneObject::Create()->AddComponent<ContourAnalyzisSettings>();
    Ref<DrawModel> model;
    Ref<DrawFactory> factory;
    Ref<DrawModuleController> controller;
    Ref<DrawMainWindow> window;
};

TEST_F(DrawScreen, FinishedCharacterOutlivesTheScreenAndTheCameraIsPutBack) {
    Open();
    EXPECT_EQ(Camera::Main()->BackgroundColor(), Mint);
    EXPECT_EQ(model->GetDrawCounter(), -1);
    const Ref<Puppet> puppet = WaitForCharacter();
    EXPECT_EQ(puppet->calls, "draw ");
    // The 2 comes from CharacterDrawScale in the fixture's template. It is applied to the first
    // child, not to the character's root.
    EXPECT_EQ(puppet->transform().Child(0).LocalScale(), Vector3(2));

    // Moves the camera away on purpose. Otherwise the size of 768 and the x of 0 checked at the
    // end would hold without anything being put back.
    SuperCam2::instance()->Focuson(Bounds{{500, 0, 0}, {100, 100, 0}}, {.time = 0});
    puppet->end();
    EXPECT_EQ(command->exits, Exits()) << "the controls leave first";
    ASSERT_TRUE(host.StepUntil([&] { return !command->exits.empty(); }));
    EXPECT_EQ(command->exits, Exits{ModuleExitType::ToPlay});

    // Unload spares the character, which the next screen can go on using, whereas Dispose in the
    // test below destroys it.
    factory->Unload();
    gui->CloseAllWindows();
    host.Step();
    EXPECT_FALSE(controller);
    EXPECT_EQ(factory->DrawingCharacter(), &puppet->sceneObject());
    EXPECT_EQ(Camera::Main()->OrthographicSize(), 768);
    EXPECT_EQ(Camera::Main()->transform().Position().x, 0);
}

TEST_F(DrawScreen, LeavingAtAnyMomentOfTheOpeningLeavesNoCharacter) {
    int visits = 0;
    // Takes 0, 7, 14 and so on up to 119 frames, which makes 18 visits, each leaving at another
    // point of the opening.
    for (int frames = 0; frames < 120; frames += 7, ++visits) {
        Open();
        host.Step(frames);
        input->OnBackButtonDown();
        controller->Stop();
        // If no character was there when the controller stopped, a load still under way must not
        // bring one in during the frames that follow.
        const bool hadCharacter = static_cast<bool>(factory->DrawingCharacter());
        host.Step(frames);
        EXPECT_EQ(static_cast<bool>(factory->DrawingCharacter()), hadCharacter) << frames;

        factory->Dispose();
        gui->CloseAllWindows();
        host.Step(2);
        EXPECT_FALSE(FindComponent<Puppet>()) << frames;
    }
    EXPECT_EQ(command->exits, Exits(visits, ModuleExitType::ToGallery));
    // The stored count rises by one per visit, even for the visit left after no frames at all.
    EXPECT_EQ(EnginePrefs::GetInt("puppet_drawingCount"), visits);
}

TEST_F(DrawScreen, CameraKeepsZonesClearOfTheControls) {
    Open();
    WaitForCharacter();
    // World units become pixels by the screen height of 720 over the visible height of 1536, which
    // is twice the camera size of 768. The 210 units are thus about 98 pixels, and the 110 below
    // about 52.
    const float pencilTips = ScreenPoint(*window->GetComponentInChildren<PencilView>()).x - 210 * 720 / 1536.0f;
    const float belowArrows = ScreenPoint(*window->transform().Find("Navigation/Next")).y - 110 * 720 / 1536.0f;
    // One wide and one tall zone, so that the width sets the limit once and the height once.
    for (const Vector3& extents : {Vector3(900, 100, 0), Vector3(100, 900, 0)}) {
        SuperCam2::instance()->Focuson(Bounds{Vector3(0), extents}, {.time = 0, .size = 1});
        host.Step(2);
        const Vector2 corner = Camera::Main()->WorldToScreen(extents);
        const Vector2 room = Vector2(pencilTips, belowArrows) - corner;
        // The smaller margin is the one that limits the zoom. Above 0 the zone stays clear of the
        // controls, and below 50 pixels the camera has not drawn back further than it must.
        EXPECT_GT(std::min(room.x, room.y), 0);
        EXPECT_LT(std::min(room.x, room.y), 50);
    }
}

TEST_F(DrawScreen, ToolsSteerTheDrawingSettingsOnceTheyHaveComeIn) {
    const Color32 before = settings->MarkerColor;
    Open();
    host.StepSeconds(0.6);
    Pick(DrawToolType::Red);
    EXPECT_EQ(settings->MarkerColor, before) << "the preview is still running, and the rainbow sets no colour yet";

    const std::vector<Color>& rainbow = model->GetToolsData().GradientColors();
    // Called by hand in place of a real stroke. The first call takes the rainbow to position 0.06,
    // which is 94 percent of its first colour and 6 percent of the second.
    ContourDrawable::OnPencilDrew();
    EXPECT_EQ(settings->MarkerColor, ToColor32(RainbowColor(rainbow, 0.06f)));

    Pick(DrawToolType::Eraser);
    EXPECT_TRUE(settings->MarkerIsEraser);
    Pick(DrawToolType::Blue);
    // With a plain pencil picked, another stroke must no longer bring in a rainbow colour.
    ContourDrawable::OnPencilDrew();
    EXPECT_FALSE(settings->MarkerIsEraser);
    EXPECT_EQ(settings->MarkerColor, (Color32{0x3f, 0xa9, 0xf5, 0xff}));

    // The settings component outlives the window, so closing with the eraser in hand has to reset
    // the flag.
    Pick(DrawToolType::Eraser);
    gui->CloseAllWindows();
    EXPECT_FALSE(settings->MarkerIsEraser);
}

TEST_F(DrawScreen, ToolsStaySilentWhileTheMainVoiceSpeaks) {
    Open();
    WaitForCharacter();
    Group& toolVoices = AudioController::GetGroup("VoiceDrawing");
    EXPECT_EQ(toolVoices.Find("pensil").size(), 1u);

    // Silences what the opening started, so any sound found at the end can only come from the
    // picks.
    toolVoices.StopAll();
    AudioController::Play("voice_main", Resources::Load<AudioClip>("Sounds/pencil_loop"), 1, true);
    Pick(DrawToolType::Red);
    Pick(DrawToolType::Gradient);
    EXPECT_TRUE(toolVoices.Sounds().empty());
}

TEST_F(DrawScreen, CategoryCanBringItsOwnPaletteAndMaterials) {
    host.WriteContent("Test/Looks.template.json", R"({"components": {"ContourAnalyzisSettings":
        {"FrameMaterial": "Drawing/ZoneMaterial"}}})");
    host.WriteContent("Data/DrawToolsDataHolder.json", R"({"type": "DrawToolsDataHolder", "eraserPreset": "Draw/Eraser",
        "pencilPreset": "Draw/Pencil", "gradientPencilPreset": "Draw/RainbowPencil", "drawToolsByCategoryDictionary":
        {"keys": ["Toys"], "values": [{"pencils": [{"Color": "#102030"}], "CASTemplate": "Test/Looks"}]}})");
    // Pets goes first, so that it meets a settings component the template for Toys has not
    // touched. It has no entry in the holder and therefore shows no pencils.
    for (const bool own : {false, true}) {
        Open(own ? CategoryType::Toys : CategoryType::Pets);
        EXPECT_EQ(window->GetComponentsInChildren<PencilView>().size(), own ? 1u : 0u);
        EXPECT_EQ(static_cast<bool>(settings->FrameMaterial), own);
    }
}

TEST(Rainbow, BlendsRoundItsColours) {
    const Color colors[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Whole positions are the colours themselves and the list is a ring: 2.5 lies halfway from
    // blue back to red, 3001 is 1000 rounds plus 1 and so green, and -1 is the last colour, blue.
    const std::pair<float, Color> cases[] = {
        {0.25f, {0.75f, 0.25f, 0}}, {1, {0, 1, 0}}, {2.5f, {0.5f, 0, 0.5f}}, {3001, {0, 1, 0}}, {-1, {0, 0, 1}},
    };
    for (const auto& [position, color] : cases) EXPECT_EQ(RainbowColor(colors, position), color) << position;
    EXPECT_THROW(RainbowColor({}, 1), std::invalid_argument);
}

}  // namespace

}  // namespace Tavo::Plimsy
