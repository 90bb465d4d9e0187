/*
 * Turns a RoundRect record into shader properties and a quad to draw them on. UpdateMaterial
 * merges the record's overridden fields with a source material and enlarges the size for
 * displacement. UpdateRect reads the shadow back from that material, so it comes second, and
 * answers whether the quad's extent has changed; PopulateMesh builds the quad. A separate shadow
 * object takes its look from UpdateShadowMaterial and its placement from UpdateShadowMatrix.
 * UpdateRect and Antialias change the material in place, so they rely on values that have been
 * freshly written.
 */
#include "visual_toolkit/round_rect/round_rect.h"

#include <numbers>

#include "engine/render/immediate.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_mesh.h"

namespace Tavo::ToolKit {
namespace {

using Overrides = RoundRect::Overrides;

constexpr const char* InstanceName = "RoundRect (Instance)";
constexpr const char* LinearKeyword = "_GRADIENT_LINEAR";
constexpr const char* RadialKeyword = "_GRADIENT_RADIAL";
constexpr const char* DisplaceKeyword = "USE_DISPLACE";

// The fields in a mask share one shader vector, so a single flag is enough to replace the whole
// vector.
constexpr Overrides MaskGradientXYWH = Overrides::gradientPosition | Overrides::gradientSize;
constexpr Overrides MaskDisplaceUVCF = Overrides::displaceUV | Overrides::displaceConst | Overrides::displaceFactor;
constexpr Overrides MaskShadowXYSB =
    Overrides::shadowPosition | Overrides::shadowDeltaSize | Overrides::shadowDeltaBlur;

constexpr std::array QuadTriangles{0, 1, 2, 2, 3, 0};

/// The shader's properties.
struct PropertyIds {
    PropertyId quad = "_QuadXYWH";
    PropertyId axes = "_QuadAxes";
    PropertyId gradientRelative = "_GradientRelative";
    PropertyId gradientColor0 = "_GradientColor0";
    PropertyId gradientColor1 = "_GradientColor1";
    PropertyId gradient = "_GradientXYWH";
    PropertyId gradientAngle = "_GradientAngle";
    PropertyId borderColor = "_BorderColor";
    PropertyId borderRadius = "_BorderRadius";
    PropertyId borderSize = "_BorderSize";
    PropertyId borderBlur = "_BorderBlur";
    PropertyId displaceTexture = "_DisplaceTex";
    PropertyId displace = "_DisplaceUVCF";
    PropertyId shadowColor = "_ShadowColor";
    PropertyId shadow = "_ShadowXYSB";
};

// Built on the first call, not while the program's statics are being initialised.
const PropertyIds& Ids() {
    static const PropertyIds ids;
    return ids;
}

bool HasAny(Overrides flags, Overrides mask) { return (static_cast<int>(flags) & static_cast<int>(mask)) != 0; }

/// Writes each value into a material: the record's own under its flag, and otherwise the source's.
struct LookWriter {
    // Serves vectors made of several fields: a field without its flag gets a fixed default, not
    // the source's value. With gradientPosition alone, the gradient's size becomes (1, 1) whatever
    // the source holds.
    template <class T>
    T Pick(Overrides flag, T own, T otherwise) const {
        return HasAny(flags, flag) ? own : otherwise;
    }

    void Write(PropertyId id, Overrides mask, Vector4 own) const {
        target.SetVector(id, HasAny(flags, mask) ? own : source->GetVector(id));
    }
    void Write(PropertyId id, Overrides flag, Color own) const { Write(id, flag, own.ToVector()); }
    void Write(PropertyId id, Overrides flag, float own) const { Write(id, flag, Vector4(own, 0, 0, 0)); }
    void Write(PropertyId id, Overrides flag, const Ref<Texture>& own) const {
        target.SetTexture(id, HasAny(flags, flag) ? own : source->GetTexture(id));
    }

    Material& target;
    /// May be unset when all flags are set.
    Ref<Material> source;
    Overrides flags;
};

// Offset and scale follow the texture's flag, so all three come from the same side.
void WriteTexture(const RoundRect& look, const LookWriter& writer) {
    const bool own = HasAny(writer.flags, Overrides::texture);
    writer.Write(PropertyId::MainTexture(), Overrides::texture, look.texture);
    writer.target.SetMainTextureOffset(own ? look.texturePosition : writer.source->MainTextureOffset());
    writer.target.SetMainTextureScale(own ? look.textureSize : writer.source->MainTextureScale());
}

void WriteGradient(const RoundRect& look, const LookWriter& writer) {
    writer.Write(Ids().gradientRelative, Overrides::gradientRelative, look.gradientRelative ? 1.0f : 0.0f);
    writer.Write(Ids().gradientColor0, Overrides::gradientColor0, look.gradientColor0);
    writer.Write(Ids().gradientColor1, Overrides::gradientColor1, look.gradientColor1);
    writer.Write(Ids().gradient, MaskGradientXYWH,
                 Vector4(writer.Pick(Overrides::gradientPosition, look.gradientPosition, Vector2(0)),
                         writer.Pick(Overrides::gradientSize, look.gradientSize, Vector2(1))));
    writer.Write(Ids().gradientAngle, Overrides::gradientAngle, look.gradientAngle);

    const auto is = [&](RoundRect::GradientType type, const char* keyword) {
        return HasAny(writer.flags, Overrides::gradientType) ? look.gradientType == type
                                                             : writer.source->IsKeywordEnabled(keyword);
    };
    const bool linear = is(RoundRect::GradientType::Linear, LinearKeyword);
    // Linear wins, so the two keywords are never switched on together.
    const bool radial = !linear && is(RoundRect::GradientType::Radial, RadialKeyword);
    // Read back from the target, so both colours must be written by now. Equal colours turn both
    // keywords off, since a gradient between them would show nothing.
    const bool varies = writer.target.GetVector(Ids().gradientColor0) != writer.target.GetVector(Ids().gradientColor1);
    writer.target.SetKeyword(LinearKeyword, varies && linear);
    writer.target.SetKeyword(RadialKeyword, varies && radial);
}

void WriteEdge(const RoundRect& look, const LookWriter& writer) {
    writer.Write(Ids().borderColor, Overrides::borderColor, look.borderColor);
    writer.Write(Ids().borderRadius, Overrides::borderRadius, look.borderRadius);
    writer.Write(Ids().borderSize, Overrides::borderSize, look.borderSize);
    writer.Write(Ids().borderBlur, Overrides::borderBlur, look.borderBlur);
    writer.Write(Ids().displaceTexture, Overrides::displaceTexture, look.displaceTexture);
    writer.Write(Ids().displace, MaskDisplaceUVCF,
                 Vector4(writer.Pick(Overrides::displaceUV, look.displaceUV, Vector2(0)),
                         writer.Pick(Overrides::displaceConst, look.displaceConst, 0.0f),
                         writer.Pick(Overrides::displaceFactor, look.displaceFactor, 0.0f)));
}

void WriteShadow(const RoundRect& look, const LookWriter& writer) {
    writer.Write(Ids().shadowColor, Overrides::shadowColor, look.shadowColor);
    writer.Write(Ids().shadow, MaskShadowXYSB,
                 Vector4(writer.Pick(Overrides::shadowPosition, look.shadowPosition, Vector2(0)),
                         writer.Pick(Overrides::shadowDeltaSize, look.shadowDeltaSize, 0.0f),
                         writer.Pick(Overrides::shadowDeltaBlur, look.shadowDeltaBlur, 0.0f)));
}

void WriteLook(const RoundRect& look, const LookWriter& writer) {
    WriteTexture(look, writer);
    WriteGradient(look, writer);
    WriteEdge(look, writer);
    WriteShadow(look, writer);
}

// The source is copied once, when the material is first made; later changes to it arrive through
// WriteLook. A copy that came with another shader is switched to this one.
void PrepareMaterial(Ref<Material>& mat, const Ref<Material>& src) {
    const Ref<Shader> shader = RoundRect::InitStaticData();
    if (!mat) {
        mat = src ? src->Copy() : New<Material>(shader);
        mat->SetName(InstanceName);
    }
    mat->hideFlags = RoundRect::hideFlags;
    if (mat->GetShader() != shader) mat->SetShader(shader);
}

// Four corners, then two points at the ends of totalRect, which no triangle uses but which stretch
// bounds taken from the vertices over the shadow. UVs keep 0.5 at the plain edge: growing 100 to
// 120 gives a reach of 0.6. A zero expandSize means no growth, and a zero size skips the division.
std::array<Vertex, 6> RectVertices(Vector2 pivot, Vector2 size, Vector2 expandSize, const Rect& totalRect,
                                   Color color) {
    if (Length(expandSize) <= SmallestFloat) expandSize = size;
    const auto reach = [](float grown, float plain) { return plain == 0 ? 0.5f : 0.5f * grown / plain; };
    const Vector2 uv(reach(expandSize.x, size.x), reach(expandSize.y, size.y));
    const auto [a, b, c, d] = QuadVertices(Rect::FromPositionSize(-pivot * expandSize, expandSize),
                                           Rect::FromMinMax(-uv, uv), ToColor32(color));
    return {a, b, c, d, Vertex{{totalRect.Min(), 0}, {}}, Vertex{{totalRect.Max(), 0}, {}}};
}

}  // namespace

void RoundRect::Describe(Type<RoundRect>& type) {
    type.Field("fitToChildren", &RoundRect::fitToChildren)
        .Field("fitMargin", &RoundRect::fitMargin)
        .Field("overrides", &RoundRect::overrides)
        .Field("texture", &RoundRect::texture)
        .Field("texturePosition", &RoundRect::texturePosition)
        .Field("textureSize", &RoundRect::textureSize)
        .Field("gradientType", &RoundRect::gradientType)
        .Field("gradientRelative", &RoundRect::gradientRelative)
        .Field("gradientColor0", &RoundRect::gradientColor0)
        .Field("gradientColor1", &RoundRect::gradientColor1)
        .Field("gradientPosition", &RoundRect::gradientPosition)
        .Field("gradientSize", &RoundRect::gradientSize)
        .Field("gradientAngle", &RoundRect::gradientAngle)
        .Field("borderColor", &RoundRect::borderColor)
        .Field("borderRadius", &RoundRect::borderRadius)
        .Field("borderSize", &RoundRect::borderSize)
        .Field("borderBlur", &RoundRect::borderBlur)
        .Field("displaceTexture", &RoundRect::displaceTexture)
        .Field("displaceUV", &RoundRect::displaceUV)
        .Field("displaceConst", &RoundRect::displaceConst)
        .Field("displaceFactor", &RoundRect::displaceFactor)
        .Field("shadowColor", &RoundRect::shadowColor)
        .Field("shadowPosition", &RoundRect::shadowPosition)
        .Field("shadowDeltaSize", &RoundRect::shadowDeltaSize)
        .Field("shadowDeltaBlur", &RoundRect::shadowDeltaBlur);
}

bool RoundRect::Overridden(Overrides mask) const { return HasAny(overrides, mask); }

// Looked up until it is found, then kept for the rest of the program.
Ref<Shader> RoundRect::InitStaticData() {
    static Ref<Shader> shader;
    if (!shader) shader = Shader::Find(ShaderName);
    return shader;
}

void RoundRect::UpdateMaterial(Ref<Material>& mat, const Ref<Material>& src, Vector2& size) const {
    PrepareMaterial(mat, src);
    // Compared after PrepareMaterial has settled the target's shader. WriteLook does not read a
    // source that is missing or has another shader, because all flags then count as set.
    const bool sourceFits = src && src->GetShader() == mat->GetShader();
    // The quad keeps the size from before the growth below.
    mat->SetVector(Ids().quad, {0, 0, size.x, size.y});
    WriteLook(*this, {*mat, src, sourceFits ? overrides : Overrides::all});

    const Vector4 displace = mat->GetVector(Ids().displace);
    const float neutral = displace.z;
    const float factor = displace.w;
    SetKeyword(*mat, DisplaceKeyword, factor != 0);
    // The terms are the displacements at the two ends of a range from 0 to 1, and the larger is
    // added on both sides. A neutral of 0.5 and a factor of 10 give max(-5, 5) = 5, so width and
    // height gain 10; a neutral of 1 with that factor adds nothing.
    if (factor != 0) size += 2 * std::max(-neutral * factor, (1 - neutral) * factor);
}

// The source must be set: with no flag raised the values all come from it, and the default record
// goes unused.
void RoundRect::UpdateShadowMaterial(Ref<Material>& mat, const Ref<Material>& src) {
    PrepareMaterial(mat, src);
    mat->SetVector(Ids().quad, src->GetVector(Ids().quad));
    WriteLook({}, {*mat, src, Overrides::none});
    // WriteGradient turns the keywords off for equal colours; this sets them to exactly what the
    // source has.
    for (const char* keyword : {LinearKeyword, RadialKeyword})
        SetKeyword(*mat, keyword, src->IsKeywordEnabled(keyword));

    const Vector4 displace = src->GetVector(Ids().displace);
    SetKeyword(*mat, DisplaceKeyword, displace.z != 0 || displace.w != 0);
}

// The shadow's alpha is multiplied by the colour's inside the material, so a second call without
// fresh values would fade it twice. An external shadow clears the colour here, and the rectangle
// is then just the quad.
bool RoundRect::UpdateRect(Vector2 center, Vector2 size, Material& mat, Color color, Vector2& expandSize,
                           Rect& totalRect, bool externalShadow) {
    Color shade = externalShadow ? Colors::Clear : mat.GetColor(Ids().shadowColor);
    shade.a *= color.a;
    mat.SetColor(Ids().shadowColor, shade);

    Rect rect = Rect::FromCenterSize(center, size);
    if (shade.a > 0) {
        const Vector4 shadow = mat.GetVector(Ids().shadow);
        // For a 100 by 100 rectangle around 0, an offset of (10, -10) and a growth of 0.2 make the
        // shadow 120 wide, and the union spans -50 to 70 in x and -70 to 50 in y.
        const Rect shaded = Rect::FromCenterSize(center + Vector2(shadow), size * (1 + shadow.z));
        rect = Rect::FromMinMax(glm::min(rect.Min(), shaded.Min()), glm::max(rect.Max(), shaded.Max()));
    }

    // Both hold the previous result, so the caller has to keep them between calls. A change of
    // colour can count only when it makes the shadow appear or vanish.
    if (Approximately(expandSize, size) && totalRect == rect) return false;
    expandSize = size;
    totalRect = rect;
    return true;
}

void RoundRect::PopulateMesh(UiMesh& target, Vector2 pivot, Vector2 size, Vector2 expandSize, const Rect& totalRect,
                             Color color) {
    const auto vertices = RectVertices(pivot, size, expandSize, totalRect, color);
    target.vertices.assign(vertices.begin(), vertices.end());
    target.indices.assign(QuadTriangles.begin(), QuadTriangles.end());
}

void RoundRect::PopulateMesh(Ref<Mesh>& target, Vector2 pivot, Vector2 size, Vector2 expandSize, const Rect& totalRect,
                             Color color) {
    if (!target) {
        target = New<Mesh>();
        target->SetName(InstanceName);
    }
    target->hideFlags = hideFlags;

    const auto vertices = RectVertices(pivot, size, expandSize, totalRect, color);
    const auto listOf = [&]<class T>(T Vertex::* attribute) {
        std::vector<T> values(vertices.size());
        std::ranges::transform(vertices, values.begin(), attribute);
        return values;
    };
    // Cleared first, so that old triangles never refer to the new vertices.
    target->Clear();
    target->SetVertices(listOf(&Vertex::position));
    target->SetUvs(0, listOf(&Vertex::uv));
    target->SetColors32(listOf(&Vertex::color));
    target->SetTriangles({QuadTriangles.begin(), QuadTriangles.end()});
}

void RoundRect::UpdateShadowMatrix(const Transform& tfm, Transform& stfm) {
    // Only x and y follow the owner; the shadow keeps its own depth.
    stfm.SetPosition({Vector2(tfm.Position()), stfm.Position().z});
    stfm.SetRotation(tfm.Rotation());
    // From a scale of one, since nothing could be multiplied back from an owner that once had none.
    stfm.SetLocalScale(Vector3(1));
    // Position and rotation must be set by now. The diagonal is then the scale still missing below
    // the shadow's parents: an owner of world scale 2 and a parent scale of 0.5 give 4.
    const Matrix4 relative = stfm.WorldToLocal() * tfm.LocalToWorld();
    stfm.SetLocalScale({relative[0].x, relative[1].y, relative[2].z});
}

// The axes keep their scale: a turn by 90 degrees at scale 2 gives (0, 2, -2, 0).
void RoundRect::SetAxes(Material& mat, const Transform& transform) {
    const Matrix4& toWorld = transform.LocalToWorld();
    mat.SetVector(Ids().axes, {Vector2(toWorld[0]), Vector2(toWorld[1])});
}

void RoundRect::Antialias(Material& mat, Vector2 pixelSize) {
    // A square pixel's diagonal is the square root of 2 times its side, so the division gives the
    // side back. The blur is raised to that, never lowered.
    const float onePixel = Length(pixelSize) / std::numbers::sqrt2_v<float>;
    mat.SetFloat(Ids().borderBlur, std::max(mat.GetFloat(Ids().borderBlur), onePixel));
}

float RoundRect::BorderRadiusOf(const Material& mat) { return mat.GetFloat(Ids().borderRadius); }

}  // namespace Tavo::ToolKit
