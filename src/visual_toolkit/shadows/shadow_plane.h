#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace Tavo::ToolKit::Effects::PostProcessing::Shadow2D {

class Shadow2DCaster;
class Shadow2DManager;

/// Receives shadows at its object's z. A camera of its own renders the flattened casters, and a quad shows the result.
/// The object follows the main camera in x and y, so it should carry nothing else.
class Shadow2DPlane : public Component, public ICameraListener {
public:
    static void Describe(Type<Shadow2DPlane>& type);

    /// A plane whose object has that name.
    static Ref<Shadow2DPlane> Find(std::string_view name);

    void AddCaster(const Ref<Shadow2DCaster>& caster);
    void RemoveCaster(const Ref<Shadow2DCaster>& caster);

    const Ref<Camera>& GetCamera() const { return camera; }
    Ref<Mesh> PlaneMesh() const { return planeMeshFilter ? planeMeshFilter->SharedMesh() : nullptr; }
    bool UseRt() const { return UseRenderTexture; }
    void SetUseRt(bool value) { UseRenderTexture = value; }

    /// Makes the camera and the quad when they are missing, and a texture of this size; none for a side of 0.
    void Setup(int width, int height);

    /// Gets ready for this frame, and answers whether any caster between the two depths leaves a shadow in view.
    bool UpdatePlane(const Shadow2DManager& manager, float zMin, float zMax);

    /// Off, the shadows are drawn on the screen and read back. It goes off by itself when no texture can be made.
    bool UseRenderTexture = true;
    Color ShadowColor{0, 0, 0, 0.5f};
    /// The texture's longer side at most: up to 1 as a fraction of the screen's, above that in pixels.
    float MaxResolution = 1;
    /// Covers the whole screen rather than measuring the shadows.
    bool Fullscreen = false;
    // When set, these hold over the manager's.
    Ref<Shader> CasterShader;
    std::string CasterShaderTag;

private:
    /// Where the object stood before it left its parent for a render.
    struct SavedPlace {
        Ref<Transform> parent;
        int siblingIndex = 0;
        Vector3 position{0};
        Quaternion rotation = NoRotation;
        Vector3 scale{1};
    };

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void BeforeCull() override;
    void AfterRender() override;

    /// `vertexCount` is negative when nothing was measured and `screenBounds` is the whole view.
    bool IsShadowPossible(const Shadow2DManager& manager, float zMin, float zMax, const Camera& mainCamera,
                          int& vertexCount, Rect& screenBounds) const;
    float CasterAlpha(const Shadow2DManager& manager) const;
    void Show(bool shown);
    void FollowCamera(const Camera& mainCamera);
    void SpanQuadOverView();

    void SetupRenderer(Shadow2DManager& manager);
    void SetupTexture(const Shadow2DManager& manager, int width, int height);
    Ref<Texture> InitializeTexture(bool asFilter, int width, int height);

    static inline std::vector<Ref<Shadow2DPlane>> instances;

    std::vector<Ref<Shadow2DCaster>> casters;
    /// Those that lie on the plane during a render.
    std::vector<Ref<Shadow2DCaster>> movedCasters;
    /// Kept because asking for the instance while the scene goes would make a new one.
    Ref<Shadow2DManager> knownManager;
    Ref<Camera> camera;
    Ref<MeshFilter> planeMeshFilter;
    Ref<MeshRenderer> planeRenderer;
    SavedPlace savedPlace;
    Ref<Texture2D> texture2D;
    Ref<RenderTexture> renderTexture;
    Ref<Material> texturedMaterial;
    Ref<Material> filterMaterial;
};

}  // namespace Tavo::ToolKit::Effects::PostProcessing::Shadow2D
