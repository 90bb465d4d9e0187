#include "scenario/focus_camera/camera_commands.h"

#include "scenario/core/scenario_stages.h"
#include "scenario/focus_camera/super_cam2.h"

namespace Tavo::ToolKit {
namespace {

/// Base of the commands that start a flight and, unless they say `async`, wait for its end.
class FlightStage : public Stage {
public:
    void Update() override { IsFinished = !SuperCam2::instance()->flying; }
};

/// `focuson [time=] [size=] [hpos=] [vpos=] [noint] [nochild] [async]` flies to fit the objects. The settings stay on
/// the camera.
class Stage_Focuson : public FlightStage {
public:
    static constexpr StageAttribute Attributes[] = {{"focuson"}};

    void Init(const std::string&, const Arguments& args) override {
        SuperCam2& camera = *SuperCam2::instance();
        IsFinished = !TakeFraming(camera, args);
        if (IsFinished) return;
        camera.animDuration = FindFloatArg(args, "time", SuperCam2::Time);
        camera.useUiSpace = !ArgsContain(args, "noint");
        camera.dontCheckChildInObjects = ArgsContain(args, "nochild");
        camera.objectsForFocus = GatherObjects<SceneObject>();
        camera.GoFly();
        IsFinished = ArgsContain(args, "async");
    }

private:
    /// Sets size and offsets, or answers false when the command is not for this screen.
    virtual bool TakeFraming(SuperCam2& camera, const Arguments& args) {
        if (FindArg(args, "size").empty()) {
            camera.objectSpace = SuperCam2::Size;
            camera.objectSpaceSmall = SuperCam2::SizeSmall;
        } else {
            camera.objectSpace = camera.objectSpaceSmall = FindFloatArg(args, "size", 0);
        }
        camera.horizontalPos = camera.horizontalPosSmall = FindFloatArg(args, "hpos", 0);
        camera.verticalPos = camera.verticalPosSmall = FindFloatArg(args, "vpos", 0);
        return true;
    }
};

/// `focuson_b` is `focuson` on big screens only.
class Stage_Focuson_B : public Stage_Focuson {
public:
    static constexpr StageAttribute Attributes[] = {{"focuson_b"}};

private:
    bool TakeFraming(SuperCam2& camera, const Arguments& args) override {
        if (camera.isSmallScreen) return false;
        camera.objectSpace = FindFloatArg(args, "size", SuperCam2::Size);
        camera.horizontalPos = FindFloatArg(args, "hpos", SuperCam2::HPos);
        camera.verticalPos = FindFloatArg(args, "vpos", SuperCam2::VPos);
        return true;
    }
};

/// `focuson_s` is `focuson` on small screens only.
class Stage_Focuson_S : public Stage_Focuson {
public:
    static constexpr StageAttribute Attributes[] = {{"focuson_s"}};

private:
    bool TakeFraming(SuperCam2& camera, const Arguments& args) override {
        if (!camera.isSmallScreen) return false;
        camera.objectSpaceSmall = FindFloatArg(args, "size", SuperCam2::SizeSmall);
        camera.horizontalPosSmall = FindFloatArg(args, "hpos", SuperCam2::HPosSmall);
        camera.verticalPosSmall = FindFloatArg(args, "vpos", SuperCam2::VPosSmall);
        return true;
    }
};

/// `focuson_recalc_banners` measures the banners again.
class Stage_Focuson_Recalc : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"focuson_recalc_banners"}};

private:
    void Run(const std::string&, const Arguments&) override { SuperCam2::instance()->CalcBannersSize(); }
};

/// `absolutely [size=] [x=] [y=] [z=] [time=] [async]` flies to a given size and position.
class Stage_Absolutely : public FlightStage {
public:
    static constexpr StageAttribute Attributes[] = {{"absolutely"}};

    void Init(const std::string&, const Arguments& args) override {
        SuperCam2& camera = *SuperCam2::instance();
        SuperCam2::CamState state = camera.SaveCam();
        const std::pair<std::string_view, float*> parts[] = {
            {"size", &state.size}, {"x", &state.pos.x}, {"y", &state.pos.y}, {"z", &state.pos.z}};
        for (const auto& [name, value] : parts) {
            if (!FindArg(args, name).empty()) *value = FindFloatArg(args, name, 0);
        }
        camera.LoadCam(state, FindFloatArg(args, "time", SuperCam2::Time));
        IsFinished = ArgsContain(args, "async");
    }
};

}  // namespace

void RegisterCameraCommands() {
    RegisterTypes<SuperCam2>();
    ScenarioStages::GatherStages<Stage_Focuson, Stage_Focuson_B, Stage_Focuson_S, Stage_Focuson_Recalc,
                                 Stage_Absolutely>();
}

}  // namespace Tavo::ToolKit
