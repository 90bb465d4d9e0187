#pragma once

#include <optional>
#include <vector>

#include "drawing/commands/draw_entry.h"
#include "engine/core/event.h"
#include "scenario/core/stage.h"

namespace Tavo {
class Camera;
}

namespace Tavo::ToolKit {

/// `draw [marker scale] [eraser scale] [options]` lets the child trace the line's zones, and waits until that is done.
/// docs/drawing.md lists the options.
///
/// The steps of a drawing stay in one sequence, along which the screens' arrows move back and forth.
class StageDraw : public Stage {
public:
    static constexpr StageAttribute Attributes[] = {{"draw"}};

    static bool NextIsPossible();
    static bool PrevIsPossible();
    /// A zone is fading, or the current step cannot be painted yet.
    static bool IsTransitionaryState();
    static void NextSequence();
    static void PrevSequence();

    static int SequenceCount() { return static_cast<int>(DrawSequence.size()); }
    /// -1 without a current step.
    static int SequenceIndex() { return DrawSequenceIndex; }
    /// An index beyond the last step asks to finish that step.
    static void SetSequenceIndex(int index);
    static Ref<DrawEntry> CurrentEntry();
    /// How far the current step's zones stand from where they first stood, in screen pixels.
    static Vector3 RequiredCameraOffset();

    static void ClearSequence();
    static void MakeUndrawable();
    /// Puts back the settings that the last step changed.
    static void RevertGlobalChanges();
    static void ForceEndDraw(bool reset);
    static void OnLevelWasLoaded();

    void Init(const std::string& commandName, const Arguments& args) override;
    void Update() override;
    void Abandon() override { Finish(); }

    static inline std::vector<Ref<DrawEntry>> DrawSequence;
    static inline int DrawSequenceIndex = -1;
    /// A `draw` line is waiting for its step.
    static inline bool CurrentlyDrawing = false;
    /// The child has asked to go past the last step.
    static inline bool GOFurther = false;
    static inline bool WereGlobalChanges = false;
    /// The last line said "final", and so never ends by itself.
    static inline bool FlagFinal = false;
    /// A step is complete, and the sequence moves on.
    static inline Event<> GuiReactionTriggerNext;

private:
    /// Where the camera is, and how much it sees.
    struct CameraPose {
        Vector3 position{0};
        float size = 0;
    };

    static bool IsAtLastEntry() { return DrawSequenceIndex >= SequenceCount() - 1; }
    static CameraPose PoseOf(const Camera& camera);
    static CameraPose PoseForCurrentEntry(Camera& camera);

    void StartEntry(const Ref<DrawEntry>& entry, const Arguments& args);
    void AppendStep(const Ref<DrawEntry>& entry);
    /// Answers whether the camera has arrived.
    bool GlideCamera(float duration);
    void FinishLastEntry(DrawEntry& entry, float requiredCompleteness);
    void Finish();

    Ref<DrawEntry> autoDrawEntry;
    /// The step that the camera is at, or on its way to.
    int cachedIndex = -1;
    float glideStartTime = 0;
    CameraPose homePose;
    CameraPose startPose;
    CameraPose targetPose;
    bool canFinish = false;
};

}  // namespace Tavo::ToolKit
