/*
 * Runs whole firework shows in a test host and checks phases, frames, camera sizes and what is
 * left in the scene afterwards. A test gets an entry point, hands it the character through
 * CreateProcess and starts it with StartProcess. From then on the host's steps carry the show
 * through its states until readyToRestart fires, which the fixture counts. Several tests then
 * replay the show, clear it or destroy its objects midway, because an entry point must survive all
 * of these. The last tests work on single pieces such as the gift, the zoom and the mover.
 */
#include <gtest/gtest.h>

#include "engine/animation/clip_player.h"
#include "engine/assets/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/search.h"
#include "fireworks/animation/fireworks_animation_systems.h"
#include "fireworks/animation/fireworks_character.h"
#include "fireworks/authored/character_effects.h"
#include "fireworks/authored/fireworks_animator_sender.h"
#include "fireworks/authored/session_parameters.h"
#include "fireworks/entry/camera_jobs.h"
#include "fireworks/entry/draw_character_controller.h"
#include "fireworks/entry/firework_spawner.h"
#include "fireworks/entry/fireworks_entry_point.h"
#include "fireworks/entry/fireworks_v2_entry_point.h"
#include "fireworks/entry/gift_behaviour.h"
#include "fireworks/entry/sky_screen_job.h"
#include "fireworks/stars/character_data_animator.h"
#include "interaction/audio/audio_controller.h"
#include "support/fireworks_fixture.h"

namespace Tavo::Plimsy {
namespace {

using State = FireworksAnimationSystems::State;

class FireworksShow : public testing::Test {
protected:
    // Call this once per entry point. A further call on the same one would subscribe the counter
    // twice, and a single end would then count as two.
    Ref<FireworksEntryPoint> Prepare() {
        const Ref<FireworksEntryPoint> entry = FireworksEntryPoint::Instance();
        entry->CreateProcess(FireworksEntryData(character));
        entry->readyToRestart.Subscribe([this](const Component&) { ++ends; });
        return entry;
    }

    // Looks the character up anew on each call, since a cleared show leaves a different one behind
    // for the next. It needs a prepared show, because a failed lookup is not handled here.
    static const FireworksAnimationSystems& Systems() {
        return FindComponent<FireworksCharacter>()->GetPlayCharacterComponent()->Systems();
    }
    bool Reaches(State state) {
        return host.StepUntil([state] { return Systems().GetState() == state; });
    }
    // Waits for the exact count. Should two ends arrive within one step, the count is skipped and
    // the wait fails.
    bool Ends(int count) {
        return host.StepUntil([&] { return ends == count; }, 1000);
    }
    // Scene objects are counted by their transforms, so comparing two counts reveals leftovers.
    static std::size_t ObjectCount() { return FindComponents<Transform>(true).size(); }
    // A firework is recognised by its sound component and drops out of the count when that is
    // destroyed.
    static std::size_t FireworkCount() { return FindComponents<PlayFireworkSound>().size(); }

    // The order of these members matters, as they are initialised from top to bottom: camera and
    // character are spawned in the host, and the drawing is looked up in the character.
    Testing::TestHost host;
    Ref<Camera> camera = Testing::SpawnShowCamera(host)->GetComponent<Camera>();
    Ref<SceneObject> character = Testing::SpawnStarSquare(host, 101);
    Ref<Renderer> drawing = character->GetComponentInChildren<MeshRenderer>();
    int ends = 0;
};

TEST_F(FireworksShow, RunsThroughItsPhasesAndReplays) {
    const auto entry = Prepare();
    const Ref<AnimationElement> element = Systems().Elements().at(0);
    ASSERT_EQ(element->StarCount(), 16);
    // The same star is watched over both rounds, so a replay has to reuse the elements made by
    // CreateProcess.
    const Ref<Transform> star = element->Stars[0];
    int hides = 0;
    entry->playHideFireworksCharacter.Subscribe([&](const Component&) { ++hides; });

    for (int show = 1; show <= 2; ++show) {
        entry->StartProcess();
        // Taken before the first step, while the star is still at its starting place and has no
        // size.
        const Vector3 rest = star->Position();
        EXPECT_EQ(star->LocalScale().x, 0);
        host.Step(75);
        EXPECT_TRUE(drawing->Enabled());
        host.Step();
        EXPECT_FALSE(drawing->Enabled()) << "the sky is dark on the 76th frame";

        ASSERT_TRUE(Reaches(State::CharacterAnimation));
        host.Step(30);
        // Thirty frames into the animation the star has moved 100 units to the right along with
        // the figure.
        EXPECT_NEAR(star->LocalPosition().x, rest.x + 100, 1);
        EXPECT_GT(star->LocalScale().x, 30);

        ASSERT_TRUE(host.StepUntil([&] { return !character->GetComponent<ClipPlayer>()->IsPlaying(); }));
        // Brackets the hide signal: it must still be missing 98 frames after the clip has stopped
        // and be there after 101.
        host.Step(98);
        EXPECT_EQ(hides, show - 1);
        EXPECT_NEAR(camera->OrthographicSize(), 800, 1);
        EXPECT_LT(Distance(camera->transform().Position(), Vector3(50, 20, -1000)), 1);
        host.Step(3);
        EXPECT_EQ(hides, show);

        ASSERT_TRUE(Ends(show));
        // These extra frames would reveal a second end signal. They also give the camera time to
        // settle at 600, which is not the 500 it has before a first show, so the second round
        // starts from another size.
        host.Step(200);
        EXPECT_EQ(ends, show);
        EXPECT_EQ(Systems().GetState(), State::Finished);
        EXPECT_TRUE(drawing->Enabled());
        EXPECT_NEAR(camera->OrthographicSize(), 600, 1);
        for (const Ref<Transform>& gone : element->Stars) EXPECT_EQ(gone->LocalScale().x, 0);
    }
}

TEST_F(FireworksShow, GoesOnWhenAllStarsAreHiddenOrThereAreNone) {
    auto& groups = character->GetComponent<CharacterDataAnimator>()->groups;
    // This triangle is large enough to cover the whole figure, so the first round has stars but
    // shows none of them.
    groups[0].objects[0].hidePolygons.push_back({.points = {{-900, -900}, {900, -900}, {0, 2000}}});
    for (int show = 1; show <= 2; ++show) {
        const auto entry = Prepare();
        entry->StartProcess();
        ASSERT_TRUE(Reaches(State::CharacterAnimation));
        // In the second round the groups are gone, and the point is that the states are still
        // passed through.
        for (const auto& element : Systems().Elements()) EXPECT_EQ(element->Stars[3]->LocalScale().x, 0);
        ASSERT_TRUE(Ends(show));
        // Clearing and stepping come first, so the next Prepare gets a fresh entry point, which
        // then reads the emptied groups.
        entry->ClearProcess();
        host.Step();
        groups.clear();
    }
}

TEST_F(FireworksShow, LeavesNothingBehindHoweverItIsEnded) {
    // The show is ended by its own method, by destroying its object, and from inside its own end
    // signal, where the entry point is cleared while it is still notifying.
    const std::function<void(FireworksEntryPoint&)> endings[] = {
        [](FireworksEntryPoint& entry) {
            entry.ClearProcess();
            EXPECT_NE(FireworksEntryPoint::Instance().Get(), &entry);
            // Asking for the instance has just made a new entry point, which must go as well or it
            // would count as a leftover.
            FireworksEntryPoint::Instance()->ClearProcess();
        },
        [](FireworksEntryPoint& entry) { Destroy(entry.sceneObject()); },
        [this](FireworksEntryPoint& entry) {
            entry.readyToRestart.Subscribe([&entry](const Component&) { entry.ClearProcess(); });
            EXPECT_TRUE(Ends(1));
        },
    };
    // The audio controller outlives a show. Creating it before the first count keeps it from
    // looking like a leftover.
    ToolKit::AudioController::Instance();
    host.Step();
    const std::size_t before = ObjectCount();
    for (const auto& end : endings) {
        // Prepare has already called CreateProcess, so this second call checks that preparing
        // twice leaves no duplicates.
        Prepare()->CreateProcess(FireworksEntryData(character));
        FireworksEntryPoint::Instance()->StartProcess();
        ASSERT_TRUE(Reaches(State::CharacterAnimation));
        // Holding the touch for 20 frames adds fireworks to the things that must be gone 120
        // frames after the end.
        host.user.MouseDown({100, 100});
        host.Step(20);
        host.user.MouseUp();
        end(*FireworksEntryPoint::Instance());
        host.Step(120);
        EXPECT_EQ(ObjectCount(), before);
    }
}

TEST_F(FireworksShow, CanBeRestartedFromItsEndAndOutlivesItsCharacter) {
    const auto entry = Prepare();
    // Starts the next show from within the end signal of the last one, so the entry point must be
    // ready for a start before it notifies.
    entry->readyToRestart.Subscribe([&](const Component&) { entry->StartProcess(); });
    entry->StartProcess();
    ASSERT_TRUE(Ends(2));
    ASSERT_TRUE(Reaches(State::CharacterAnimation));
    Destroy(character);
    host.Step(300);
    // The character is gone by now. The start must do nothing, and the count stays at the two ends
    // reached before.
    entry->StartProcess();
    EXPECT_EQ(ends, 2);
}

TEST_F(FireworksShow, StaysUnpreparedWithoutARequiredComponent) {
    // Removed at once, because Prepare looks for the component before any frame has passed.
    DestroyImmediately(character->GetComponent<FireworksAnimatorSender>());
    const auto entry = Prepare();
    entry->StartProcess();
    host.Step(100);
    entry->ClearProcess();
    EXPECT_TRUE(host.Logged("<color=red>Character has not FireworksAnimatorSender</color>"));
    EXPECT_TRUE(drawing->Enabled());
    // 500 is the camera's size before a show, so nothing has touched it.
    EXPECT_EQ(camera->OrthographicSize(), 500);
}

TEST_F(FireworksShow, EndsAlsoWithoutItsSky) {
    // An empty object replaces the template, so it loads but lacks what the sky needs. This must
    // happen before the show asks for it.
    host.WriteContent("FireworksModule/Fader.template.json", "{}");
    Prepare()->StartProcess();
    host.Step();
    EXPECT_TRUE(host.Logged("FireworksModule/Fader - NOT FOUND"));
    EXPECT_FALSE(drawing->Enabled()) << "the fade is over at once";
    EXPECT_TRUE(Ends(1));
}

TEST_F(FireworksShow, TouchesLaunchFireworksOnlyWhileItRuns) {
    const auto entry = Prepare();
    // The touch begins before the show and is held throughout. It has no effect until
    // StartProcess, which launches the first firework without waiting for a step.
    host.user.MouseDown({960, 360});
    host.Step(10);
    EXPECT_EQ(FireworkCount(), 0u);

    entry->StartProcess();
    const Vector3 first = FindComponent<PlayFireworkSound>()->transform().Position();
    // The touch is 960 - 640 = 320 pixels right of the centre. The camera shows 1000 units over
    // 720 pixels of height, which gives about 444 units.
    EXPECT_NEAR(first.x, 320 * 1000 / 720.0, 2);
    EXPECT_EQ(first.z, 5);
    host.Step(30);
    // Allows five or six fireworks.
    EXPECT_NEAR(FireworkCount(), 5.5, 0.5);
    EXPECT_EQ(ToolKit::AudioController::GetGroup(PlayFireworkSound::FireworkGroupName).SoundsCount(), 1);
    ASSERT_TRUE(Reaches(State::FinalAnimation));
    // The touch is still held here, so the final phase must both clear the fireworks and stop new
    // ones.
    EXPECT_EQ(FireworkCount(), 0u);
}

TEST_F(FireworksShow, TheClipsStatesPlayBurstsAndSalutesOnceEach) {
    Prepare();
    const auto sender = character->GetComponent<FireworksAnimatorSender>();
    const auto look = FindComponent<CharacterPS>();
    character->transform().SetPosition({70, 80, 0});
    // State is an index into this list, not a match for the number in an entry. State 0 therefore
    // picks the entry with number 1.
    sender->ParticleStatesAnchor = {{1, character->transform()}, {9, character->transform()}, {0, nullptr}};
    const int parts = look->transform().ChildCount();
    const struct {
        // Index 0 adds the burst, and repeating it adds no second one. Index 1 picks number 9, for
        // which nothing appears, and 7 and -1 lie outside the list. Index 2 picks the entry
        // without an anchor, and its result is not a child of the look.
        int state, objects;
    } steps[] = {{0, 1}, {0, 1}, {1, 1}, {7, 1}, {-1, 1}, {2, 1}};
    for (const auto [state, objects] : steps) {
        sender->State = state;
        host.Step();
        EXPECT_EQ(look->transform().ChildCount(), parts + objects) << state;
    }
    EXPECT_EQ(FireworkCount(), 1u) << "the salute's first firework goes off at once, in the scene of its own";
    // The look's own parts come first among the children, so the burst has the index that was
    // their count.
    const auto burst = look->transform().Child(parts).GetComponent<ParticleSystem>();
    EXPECT_EQ(burst->transform().Position(), Vector3(70, 80, 0));
    EXPECT_EQ(burst->SharedMaterial()->MainTextureOffset(), Vector2(0, 0.5f));
    host.Step(45);
    EXPECT_EQ(std::ssize(FindComponents<PlayFireworkSound>()), look->salutesCount);
    host.Step(200);
    EXPECT_EQ(look->transform().ChildCount(), parts);
    EXPECT_EQ(FireworkCount(), 0u);
}

TEST_F(FireworksShow, SaluteFireworksBurnOutByThemselvesAndDoNotPileUpOverReplays) {
    host.WriteContent("FireworksModule/Leaper.template.json", R"({"components": {"Unicorn": {"Stars": ["@Star"],
        "ParticleSalute": "Firework/Firework"}}, "children": [{"name": "Star", "template": "FireworksModule/Star"}]})");
    // Chooses the template written above, and has to be set before Prepare builds the look.
    character->GetComponent<SessionParameters>()->VisualPackageName = "Leaper";
    const auto sender = character->GetComponent<FireworksAnimatorSender>();
    sender->ParticleStatesAnchor = {{4, nullptr}};
    ToolKit::AudioController::Instance();
    host.Step();
    const std::size_t before = ObjectCount();
    // ASSERT_TRUE leaves only this lambda when it fails, not the test around it.
    const auto salute = [&] {
        ASSERT_TRUE(Reaches(State::CharacterAnimation));
        sender->State = 0;
        host.Step(45);
        EXPECT_EQ(FireworkCount(), 5u);
        // Going back to -1 makes the 0 of the next round a change again, without which no new
        // salute would start.
        sender->State = -1;
    };

    const auto entry = Prepare();
    std::vector<std::size_t> counts;
    for (int show = 1; show <= 3; ++show) {
        entry->StartProcess();
        salute();
        ASSERT_TRUE(Ends(show));
        EXPECT_EQ(FireworkCount(), 0u) << show;
        counts.push_back(ObjectCount());
    }
    // The rounds are compared with the first and not with the count before the show, since a
    // finished but uncleared show keeps its objects.
    EXPECT_EQ(counts, std::vector<std::size_t>(3, counts[0]));

    entry->StartProcess();
    salute();
    entry->ClearProcess();
    host.Step();
    EXPECT_EQ(FireworkCount(), 5u) << "they outlive the look";
    host.Step(120);
    EXPECT_EQ(ObjectCount(), before);
}

TEST_F(FireworksShow, TheUnicornLandsBelowItsAnchor) {
    const auto look =
        host.Spawn(R"({"components": {"Unicorn": {"Stars": ["@Star", "@Star"], "ParticleLegsDown": "@Dust",
        "ParticleSalute": "Firework/Firework"}}, "children": [{"name": "Star", "template": "FireworksModule/Star"},
        {"name": "Dust", "position": [0, 0, 3], "components": {"ParticleSystem": {}}}]})")
            ->GetComponent<Unicorn>();
    look->SetState(3, character->transform());
    // Star and Dust are children 0 and 1, so the copy of the dust is child 2. It appears 50 units
    // below the anchor and keeps its own z of 3.
    EXPECT_EQ(look->transform().Child(2).Position(), Vector3(0, -50, 3));
    look->SetState(4, nullptr);
    EXPECT_EQ(FireworkCount(), 1u);
    host.Step(43);
    // One firework went off at once, and the other four follow within these 43 frames.
    EXPECT_EQ(FireworkCount(), 5u);
}

TEST_F(FireworksShow, TheSecondEntryFliesBackAndItsGiftOpens) {
    const auto entry = FireworksV2EntryPoint::Instance();
    const auto parameters = character->GetComponent<SessionParameters>();
    entry->CreateProcess(FireworksEntryData(character));
    // The height is 1600, twice the camera size 800, and the screen's 16:9 shape makes the width
    // about 2844.
    EXPECT_NEAR(parameters->CameraSizePatternPlay->size.x, 1600 * 16 / 9.0, 0.1);
    entry->StartProcess();
    host.Step(201);
    EXPECT_NEAR(camera->OrthographicSize(), 800, 1);
    // Called by hand to report the end of the animation, which sends the camera back to 500.
    parameters->AnimationFinishedAction();
    host.Step(201);
    EXPECT_NEAR(camera->OrthographicSize(), 500, 1);
    // Destroy takes effect later, so the old entry point still exists when the next line asks for
    // an instance.
    Destroy(entry->sceneObject());
    EXPECT_NE(FireworksV2EntryPoint::Instance().Get(), entry.Get()) << "not the dying one";

    const auto gift = Instantiate(Resources::Load<GiftBehaviour>("FireworksModule/Gift"));
    // The counter is free for this use, because this test does not call Prepare and nothing else
    // raises it.
    gift->giftIntroFinished.Subscribe([&](const Component&) { ++ends; });
    gift->DelayToUpdate = 10;
    gift->Play();
    host.Step(10);
    // The gift waits out its delay of 10 updates at height 1400 and has landed 29 steps later.
    EXPECT_EQ(gift->transform().Position().y, 1400);
    host.Step(29);
    EXPECT_EQ(gift->transform().Position().y, 0);
    ASSERT_TRUE(host.StepUntil([] { return FireworkCount() == 1; }, 125));
    EXPECT_EQ(FindComponent<PlayFireworkSound>()->transform().Position().z, -500);
    EXPECT_TRUE(Ends(1));
}

TEST_F(FireworksShow, TheZoomFitsTheObjectsWithoutMovingTheCamera) {
    character->transform().SetPosition({300, 0, 0});
    CameraJob zoom;
    // The object lies 300 units off centre. Its size alone sets the zoom: half its height is 200,
    // and 200 / 0.9 is about 222.
    zoom.CameraMoveAway({drawing->sceneObject()});
    for (int frame = 0; frame <= 200; ++frame) zoom.Update();
    EXPECT_NEAR(camera->OrthographicSize(), 200 / 0.9, 1) << "the square fills nine tenths of the height";
    EXPECT_EQ(camera->transform().Position().x, 0);
}

TEST_F(FireworksShow, TheMoverGoesThereAndBack) {
    const auto mover = host.Spawn(R"({"position": [0, 0, 4], "components": {"DrawCharacterController": {
        "finishPosition": [80, 0], "startScale": 1, "finishScale": 3, "moveSpeed": 0.25}}})")
                           ->GetComponent<DrawCharacterController>();
    mover->CreateCharacterParent();
    mover->Play();
    host.Step(9);
    // The finish position has no z, and the mover keeps its own 4.
    EXPECT_EQ(mover->transform().Position(), Vector3(80, 0, 4));
    mover->InvertTarget();
    mover->Play();
    host.Step(2);
    // Two steps at a speed of 0.25 cover half the way, so the scale is midway between 3 and 1.
    EXPECT_EQ(mover->transform().WorldScale().x, 2);
}

}  // namespace
}  // namespace Tavo::Plimsy
