/*
 * Tests the window manager through real templates written into the host's content, with an input
 * that merely stores its switch. The windows and the manager's two events write into one shared
 * diary, so a test can compare the order of everything that happened as a single string. Opening a
 * window locks the input, and most tests end by looking at whether closing has unlocked it again.
 */
#include "interaction/windows/gui_manager.h"

#include <gtest/gtest.h>

#include "engine/inject/contexts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "interaction/input/game_input.h"
#include "plain_log_factory.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

class SwitchOnlyInput : public IGameInput {
public:
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    void UpdateData(const InputData&) override {}
    void Tick() override {}
    void Dispose() override {}

    bool enabled = true;
};

struct Diary {
    std::string entries;
};

/// Closes itself on a click anywhere.
class SampleWindow : public BaseView {
public:
    static void Describe(Type<SampleWindow>& type) { type.Inject(&SampleWindow::Construct); }
    void Construct(Ref<Diary> injected) { diary = injected; }

private:
    void InternalInitialize() override {
        diary->entries += "initialize ";
        GetComponent<Button>()->OnClick.Subscribe(this, &BaseView::Close);
    }
    // The type is part of the entry, so a test that closes several windows can tell in which order
    // they went.
    void InternalDispose() override { diary->entries += "dispose" + EnumName(GetWindowType()) + " "; }

    Ref<Diary> diary;
};

// Neither registered nor part of a template, so asking for it makes the manager fail on a view
// that does exist.
class OtherWindow : public BaseView {};

class Windows : public testing::Test {
protected:
    Windows() {
        // The template names SampleWindow as a component, so the type has to be known before a
        // window is built from it.
        RegisterTypes<SampleWindow>();
        host.WriteContent("Test/Canvas.template.json",
                          R"({"active": false, "components": {"Canvas": {}, "UiRaycaster": {}}})");
        host.WriteContent(
            "Test/Window.template.json",
            R"({"components": {"Canvas": {"mode": "Camera"}, "UiRaycaster": {}, "Image": {}, "Button": {}, "SampleWindow": {}}})");
        host.WriteContent("Data/WindowsDataHolder.json",
                          R"({"type": "WindowsDataHolder", "createCanvasInConstructor": true,
            "canvasPreset": "Test/Canvas", "windows": [{"windowType": "GalleryMain", "viewPreset": "Test/Window"},
            {"windowType": "SettingsWindow", "viewPreset": "Test/Window"}, {"windowType": "PopUp", "viewPreset": "Test/Window"}]})");
        host.Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
        // The windows get their diary by injection, so it is bound before a test opens the first
        // one.
        Contexts::Project().Bind<Diary>().FromInstance(diary);
        gui = New<GuiManager>(New<PlainLogFactory>(), input);
        gui->OnWindowCreated.Subscribe([this](WindowType) { diary->entries += "created "; });
        gui->OnWindowClosed.Subscribe([this](WindowType) { diary->entries += "closed "; });
    }

    Ref<SampleWindow> Open(WindowType type, Action onClose = {}) {
        // The last argument is false for the settings alone: their canvas ends up as an overlay,
        // while the other windows keep the camera mode of the template.
        return gui->CreateWindow<SampleWindow>(type, std::move(onClose), type != WindowType::SettingsWindow);
    }
    // Reading also empties the diary, so the next expectation sees only what came after this call.
    std::string Entries() { return std::exchange(diary->entries, {}); }

    Testing::TestHost host;
    Ref<Diary> diary = New<Diary>();
    Ref<SwitchOnlyInput> input = New<SwitchOnlyInput>();
    // Declared last and so released first, while the input, the diary and the host it works with
    // still exist.
    Ref<IGuiManager> gui;
};

TEST_F(Windows, InputUnlocksWhenExactlyOneIsLeft) {
    const auto gallery = Open(WindowType::GalleryMain);
    const auto settings = Open(WindowType::SettingsWindow);
    const auto popUp = Open(WindowType::PopUp);
    EXPECT_EQ(gallery->GetComponent<Canvas>()->Mode(), CanvasMode::Camera);
    EXPECT_EQ(settings->GetComponent<Canvas>()->Mode(), CanvasMode::Overlay);

    // Three windows are open. The first tap closes the settings and leaves two, so the input stays
    // locked; the second closes the pop-up, and with one left it unlocks.
    host.user.Tap({10, 10});
    EXPECT_FALSE(settings) << "the overlay lies in front";
    EXPECT_FALSE(input->enabled);
    host.user.Tap({10, 10});
    EXPECT_FALSE(popUp);
    EXPECT_TRUE(input->enabled);

    // Locked by hand to show that going from one window to none does not touch the switch.
    input->enabled = false;
    gallery->Close();
    EXPECT_FALSE(input->enabled);
}

TEST_F(Windows, AWindowDestroyedWithoutTheManagerCountsUntilAllAreClosed) {
    Open(WindowType::GalleryMain);
    DestroyImmediately(Open(WindowType::SettingsWindow)->sceneObject());
    // The list still holds the gallery and the destroyed settings, two entries, so this close does
    // not reach the count of one that unlocks.
    Open(WindowType::PopUp)->Close();
    EXPECT_FALSE(input->enabled) << "the settings window is still listed";

    gui->CloseAllWindows();
    Open(WindowType::GalleryMain);
    Open(WindowType::PopUp)->Close();
    EXPECT_TRUE(input->enabled) << "closing all forgot it";
}

TEST_F(Windows, AWindowClosesOnceAndInOrder) {
    // Declared before it is assigned because the action captures it by reference and runs only
    // after Open has returned.
    Ref<SampleWindow> window;
    window = Open(WindowType::PopUp, [&] {
        diary->entries += "action ";
        window->Close();
    });
    EXPECT_EQ(Entries(), "initialize created ");
    window->Close();
    // This close, the one inside the action and the one through the manager a frame later must add
    // nothing: each entry appears once.
    window->Close();
    host.Step();
    gui->CloseWindow(window);
    EXPECT_EQ(Entries(), "closed disposePopUp action ");
}

TEST_F(Windows, ClosingAllIsSilentAndGoesBackwards) {
    const auto gallery = Open(WindowType::GalleryMain);
    Open(WindowType::PopUp);
    Entries();
    gui->CloseAllWindows();
    host.Step();
    // There is no "closed" entry because closing all does not raise the event, and the pop-up,
    // opened last, goes first.
    EXPECT_EQ(Entries(), "disposePopUp disposeGalleryMain ");
    EXPECT_FALSE(gallery);
    EXPECT_FALSE(input->enabled);
}

TEST_F(Windows, DisabledWindowsAreNotHit) {
    Open(WindowType::GalleryMain);
    Open(WindowType::SettingsWindow);
    for (const bool enabled : {false, true}) {
        gui->SetEnabled(enabled);
        EXPECT_EQ(gui->Enabled(), enabled);
        // One hit for each of the two windows. Enabling comes second in the loop, so the windows
        // must also come back after having been switched off.
        EXPECT_EQ(PointerEvents::Cast({10, 10}).size(), enabled ? 2u : 0u);
    }
}

TEST_F(Windows, WhatIsMissingLeavesNoLock) {
    // DrawMain is not among the windows of the data holder, so the search fails before there is
    // any view.
    host.ExpectError("Can't find window with type DrawMain");
    EXPECT_FALSE(Open(WindowType::DrawMain));
    host.ExpectError("Can't find the component of window with type PopUp");
    EXPECT_FALSE(gui->CreateWindow<OtherWindow>(WindowType::PopUp));

    // No window has opened so far, so the first root canvas is the one the manager made in its
    // constructor.
    DestroyImmediately(Canvas::AllRoots().at(0)->sceneObject());
    host.ExpectError("Can't find a canvas for window with type PopUp");
    EXPECT_FALSE(Open(WindowType::PopUp));
    EXPECT_FALSE(gui->Enabled());
    // None of the three failed openings may lock the input, since no window exists whose closing
    // would unlock it.
    EXPECT_TRUE(input->enabled);

    gui->InitializeCanvas();
    EXPECT_TRUE(Open(WindowType::PopUp));
}

}  // namespace
}  // namespace Tavo::ToolKit
