#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/physics/colliders_2d.h"
#include "engine/render/material.h"
#include "interaction/animation/anim_basic.h"
#include "legacy_app/gallery/gallery_render_controller.h"
#include "legacy_app/gallery/item_data.h"
#include "legacy_app/pencils/pencils_animation.h"
#include "legacy_app/views/ui_view_call.h"

namespace Tavo::Plimsy {

/// Runs the older front end inside one scene: the gallery, the choose screen, the drawing and the show. The way back to
/// the gallery loads the scene again.
class MainSceneManager : public Component, public IGalleryOwner {
public:
    static void Describe(Type<MainSceneManager>& type);

    // From the gallery to a character (main_scene_manager.cpp)

    void StartAnimOnClickedCharacter(const Ref<SceneObject>& character) override;
    void BlockTouches() override { TouchBlocker->SetEnabled(true); }
    void StartChoose();
    void GoToMainScene();
    /// Where the current character's painting is saved; nothing for one without zones.
    std::optional<Path> DirName() const;

    // Drawing and show (main_scene_manager_drawing.cpp)

    /// With `IsStartDancing` it goes straight to the show.
    void StartDrawing();
    /// Slides the drawing tools in or out.
    Ref<AnimBasic> PlayOpenUi(bool isOn);
    void SetShaderColorsForDrawingZone(Tavo::Color color);
    static void SetBackgroundCameraColor(Tavo::Color color);
    void OnEndScenario();
    /// Plays the show once more.
    void Replay();

    MainScenCharacterItemData& CurrentCharacterData() const {
        return *CurrentCharacter->GetComponent<MainScenCharacterItemData>();
    }

    static inline Ref<MainSceneManager> Instance;

    /// The drawing may start.
    Event<> StartChoosePencil;

    Ref<SceneObject> DrawingScene;
    /// The object of the stock that was tapped, and the last word of its name.
    Ref<SceneObject> CurrentCharacter;
    std::string CharacterName;
    Ref<TimelinePlayer> currentPlayableDirector;
    /// The character's, for fades, the background and the zones' filling.
    Tavo::Color Color;
    bool IsStartDancing = false;
    bool IsChooseScene = false;
    bool isCanEnableNextPrevBtns = false;

private:
    /// Each voice is heard this often in a run, at most.
    static constexpr int MaxVoiceRepeats = 3;

    static bool IsAnythingSaved();
    static void RefreshVoices();
    static Ref<AudioClip> Voice(std::string_view name);

    void WhenCreated() override;
    void WhenStarted() override;

    Routine RemindToChoose();
    Routine StartPopUps();
    void ShowMarketingTouch();
    void FadeMainInTimeSound();
    void SetCurrentCharacterIndexWithoutCrossPromo();
    void CountOpening(const SceneObject& character);
    void StartNextScene(float animTime);
    Routine StartFading(float animTime);
    void CheckOnTheDrawing();
    void DisableSceneObjects();

    Routine LeadIntoDrawing();
    void HideDrawingTools();
    void StartShow(float focusSeconds);
    void After(float seconds, Action step);

    static inline int countOfSoundsWasBeenPlayed = 0;
    static inline int countOfMainInTimePlayed = 0;

    Ref<RectCollider> TouchBlocker;
    /// The first one is active exactly while the gallery shows.
    std::vector<Ref<SceneObject>> SceneObjectsForDisable;
    Ref<GalleryRenderController> galleryRenderController;
    Ref<LidorGalleryController> ostrelGalleryController;
    Ref<SceneObject> contourAnalyzingSettings;
    Ref<SceneObject> chooseScene;
    /// Plays the clips that hide the tools: on tablets, on the widest screens, and on those between.
    Ref<SceneObject> drawingSceneController;
    Ref<AnimationClip> offUi, offUiX, offUi16By9;
    // Hidden for a show that starts from the choose screen.
    std::vector<Ref<SceneObject>> disabledSceneObjectsForChooseScene, nextAndPrevBtn, drawingSceneUi;
    /// The touch marker's layer, for demonstrations.
    Ref<SceneObject> touch;
    Ref<UIViewCall> uiViewCaller;
    Ref<Material> fireworkCharactersDrawingZoneMaterial;
    Ref<PencilsAnimation> pencil;

    Ref<SceneObject> clickedSceneObjectHisDrawScenario, clickedSceneObjectHisPlayScenario;
    Ref<SceneObject> TimeLinePlayZone;
    int clickedSceneObjectPackIndex = 0;
    Tavo::Color colorG;
    RoutineHandle soundMainInTime;
};

}  // namespace Tavo::Plimsy
