/*
 * Carries paintings between a drawable and its files. Saves are written below SavePath_Temporary
 * and loads read below SavePath_Final; TemporarySaves_MakeFinal() moves files from the first to
 * the second. HasTemplate() picks the format on both sides: one pixmap for a zone, or placed tiles
 * for a free canvas. File errors, and format errors on loading, end in the log rather than at the
 * caller. ForceLoadUserPainting() goes further and puts the loaded painting, or an unpainted look,
 * on a drawable that it then disables.
 */
#include <algorithm>
#include <filesystem>

#include "drawing/canvas/antialias_updater.h"
#include "drawing/contour/contour_analyzis_settings.h"
#include "drawing/contour/contour_drawable.h"
#include "drawing/contour/mask_baking.h"
#include "drawing/contour/painting_file.h"
#include "drawing/runtime/runtime_assets.h"
#include "engine/core/application.h"
#include "engine/core/engine_log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace Tavo::ToolKit {
namespace {

using Settings = ContourAnalyzisSettings;

/// A failure for one file is logged, and spares the others.
void ForEachFileBelow(const Path& folder, FunctionRef<void(const Path&)> action) {
    if (!Files::FolderExists(folder)) return;
    // Filled completely before any action runs, because the actions here remove or move files, and
    // changing a directory during the walk leaves it unspecified what the iterator sees. It lives
    // outside the guard, so paths found before a failed walk are still handled.
    std::vector<Path> files;
    Guarded([&] {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_directory()) files.push_back(entry.path());
        }
    });
    for (const Path& file : files) Guarded([&] { action(file); });
}

}  // namespace

Path ContourDrawable::UserPaintingSavePath(std::string_view superdir) const {
    // A free canvas adds its name, so that several on one source keep separate files: source
    // "Cats/Cat1" and name "Sky" give "Cats/Cat1_Sky". With SaveTilesGlobal the source drops out,
    // and canvases of equal name share one file.
    const std::string key = HasTemplate()     ? deriv_info.SrcPath
                            : SaveTilesGlobal ? "GlobalTiles/" + Name()
                                              : deriv_info.SrcPath + "_" + Name();
    return Application::DataFolder() / fmt::format("{}/{}.painting", superdir, key);
}

void ContourDrawable::SaveUserPainting() {
    if (ReproductionMode() || !UserPaintingExists()) return;
    try {
        Files::Write(UserPaintingSavePath(SavePath_Temporary),
                     HasTemplate() ? EncodeZonePainting() : EncodeFreeCanvas());
    } catch (const FileError& error) {
        return EngineLog::Error(fmt::format("The painting of \"{}\" was not saved: {}", Name(), error.what()));
    }
    // Reached only after a successful write, since the handler above returns.
    if (Settings::DrawingSaveHandler) Settings::DrawingSaveHandler(*this);
}

Bytes ContourDrawable::EncodeZonePainting() {
    ComposePainting();
    ZonePainting painting{.tileSize = TileSize(),
                          .nonemptyTiles = NonemptyTiles ? NonemptyTiles->Keys() : std::vector<Int2D>(),
                          .pixels = PaintingPixmap(),
                          .contourCount = ContourCount,
                          .averageColor = AverageColor()};
    // The file is shown without a mask, so it takes the filling along.
    if (baked.maskPixmap.Count() > 0) {
        // PaintingMaterial() takes its `_ColorR` from the same place; if one of the two changes
        // alone, the saved filling no longer matches the one on screen.
        const Color32 filling = ToColor32(ZoneMaterial()->GetColor("_ColorR"));
        painting.pixels = PaintingOverFilling(painting.pixels, baked.maskPixmap, filling, FillingAlphaMax);
    }
    const Settings& settings = *Settings::Instance();
    // The cap keeps the scale from exceeding 1: factors 1, 0.5 and 1.5 give 0.75, while 2, 1 and 1
    // give 1.
    return painting.ToBytes({.scale = std::min(SaveScale * settings.SaveScale * FinalSpatialResolution(), 1.0f),
                             .halfDepth = settings.SaveHalfDepth,
                             .dither = settings.SaveDither});
}

Bytes ContourDrawable::EncodeFreeCanvas() {
    const Transform& canvas = CanvasCoordSystem();
    // The placement is stored with the tiles because LoadFreeCanvas() rebuilds the coordinate
    // system from it before it puts the tiles back.
    FreePainting painting{canvas.LocalPosition(), canvas.LocalScale(), TileSize(), {}};
    for (const auto& [index, tile] : Painter().Tiles()) painting.tiles.push_back({index, *tile->pixmap});
    return painting.ToBytes();
}

void ContourDrawable::LoadUserPainting(bool makeNoLongerReadable) {
    if (ReproductionMode() || UserPaintingExists()) return;
    // Created even when there is no file to load; LoadZonePainting() relies on it when it marks
    // the tiles.
    if (!NonemptyTiles) NonemptyTiles.emplace();
    const Path path = UserPaintingSavePath(SavePath_Final);
    if (!Files::Exists(path)) return;

    const auto report = [&](const std::exception& error) {
        EngineLog::Error(fmt::format("The painting \"{}\" cannot be read: {}", path.string(), error.what()));
    };
    try {
        const Bytes file = Files::ReadBytes(path);
        HasTemplate() ? LoadZonePainting(file, makeNoLongerReadable) : LoadFreeCanvas(file);
        // Set only once the whole load has succeeded; a missing or unreadable file leaves it
        // alone.
        WasLoadedFromSave = true;
    } catch (const FileError& error) {
        report(error);
    } catch (const FormatError& error) {
        report(error);
    }
}

void ContourDrawable::LoadZonePainting(ByteSpan file, bool makeNoLongerReadable) {
    // Decoding comes before the first assignment, so a format error leaves the drawable's fields
    // as they were.
    const ZonePainting painting = ZonePainting::FromBytes(file);
    tileSize = painting.tileSize;
    for (const Int2D index : painting.nonemptyTiles) NonemptyTiles->Set(index, true);
    if (makeNoLongerReadable) {
        // This branch leaves paintingPixmap unassigned, so it suits a painting that is shown but
        // not painted on.
        PaintingTexture = MakeBakedTex(painting.pixels, false, false);
    } else {
        paintingPixmap = painting.pixels;
        UpdatePaintingTexture();
    }
    ContourCount = painting.contourCount;
    SetAverageColor(painting.averageColor);
}

void ContourDrawable::LoadFreeCanvas(ByteSpan file) {
    const FreePainting painting = FreePainting::FromBytes(file);
    CreateCanvasCoordSystem(painting.position, painting.scale);
    tileSize = painting.tileSize;
    // A static member, shared by the tiles of all drawables, so it is set before the tiles below
    // are touched.
    if (const auto settings = Settings::Instance()) TextureTile::filter_mode = settings->PaintingFilterMode;

    Painter().Begin();
    for (const auto& [index, pixels] : painting.tiles) {
        Painter().TileAction(index.X, index.Y, [&](TextureTile& tile) { tile.pixmap->Blit(pixels, 0, 0); });
    }
    Painter().End();
}

void ContourDrawable::ForceLoadUserPainting() {
    // The material doubles as the mark of an earlier call, which makes repeated calls harmless
    // repeats without a second load.
    if (ReproductionMode() || deriv_info.UseSource || LoadedUserTextureMaterial) return;
    LoadUserPainting(true);
    if (!HasTemplate() || IsLiving()) return;

    if (UserPaintingExists()) {
        LoadedUserTextureMaterial = RuntimeAssets::MarkGC(Material::Create("Unlit/TintedTextureShader"));
        LoadedUserTextureMaterial->SetMainTexture(PaintingTexture);
        ShowMaterial(LoadedUserTextureMaterial);
        LoadUserDataAtStart = true;
    } else {
        ShowUnpainted();
    }
    SetEnabled(false);
}

void ContourDrawable::ShowUnpainted() {
    const Ref<Shader> shader = Shader::Find("Custom/UserTexturesNotFound");
    const Ref<Renderer> renderer = OwnRenderer();
    // Leaving here keeps LoadedUserTextureMaterial unset, so a later ForceLoadUserPainting() tries
    // again.
    if (!shader || !renderer || !renderer->SharedMaterial()) return;

    // Works on a copy, because other renderers may use the shared material and would change their
    // look with it.
    LoadedUserTextureMaterial = RuntimeAssets::MarkGC(renderer->SharedMaterial()->Copy());
    SetShaderKeepQueue(*LoadedUserTextureMaterial, shader);
    LoadedUserTextureMaterial->EnableKeyword("VECTOR_AA");
    LoadedUserTextureMaterial->DisableKeyword("VECTOR_ON");
    UpdateAA(*LoadedUserTextureMaterial);
    ShowMaterial(LoadedUserTextureMaterial);
    if (UpdateAntialiasing) sceneObject().GetOrAddComponent<AntialiasUpdater>()->drawable = this;
}

void ContourDrawable::UpdateAA(Material& material) const {
    if (!material.HasProperty("_AA_Size")) return;
    material.SetFloat("_AA_Size", EdgeWidth(deriv_info.MaskDFSize, CalcRequiredTextureSize(1)));
}

void ContourDrawable::TemporarySaves_Clear() {
    ForEachFileBelow(Application::DataFolder() / SavePath_Temporary, [](const Path& file) { Files::Remove(file); });
}

void ContourDrawable::TemporarySaves_MakeFinal() {
    const Path temporary = Application::DataFolder() / SavePath_Temporary;
    ForEachFileBelow(temporary, [&](const Path& file) {
        // The path relative to the temporary folder is kept, so "Cats/Cat1.painting" below one
        // folder lands at "Cats/Cat1.painting" below the other.
        Files::Move(file, Application::DataFolder() / SavePath_Final / file.lexically_relative(temporary));
    });
}

}  // namespace Tavo::ToolKit
