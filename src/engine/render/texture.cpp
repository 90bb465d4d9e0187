/*
 * Holds a picture as pixels in memory, as texels in the graphics context, or both, and makes
 * either when it is needed. While a texture has its PNG file, pixels and texels can be dropped and
 * decoded again; editing gives up the file and makes the pixels the source. KeepReady has a worker
 * decode ahead of time, Prepare completes that work and uploads it, and ReleaseIdle frees
 * file-backed textures by the frame in which they were last used.
 */
#include "engine/render/texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <mutex>

#include "engine/core/engine_log.h"
#include "engine/core/heap.h"
#include "engine/core/thread_pool.h"
#include "engine/core/time.h"
#include "engine/render/gpu/texels.h"
#include "engine/render/immediate.h"

namespace Tavo {
namespace {

int LevelCount(int width, int height, bool mipmaps) {
    // The larger side decides: 256 x 64 has nine levels, from 256 down to 1.
    return mipmaps ? static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(width, height)))) : 1;
}

/// What the context is given for a picture, largest first.
std::vector<Picture> MakeLevels(Picture picture, const TextureSettings& settings) {
    const int count = LevelCount(picture.width, picture.height, settings.mipmaps);
    std::vector<Picture> levels;
    levels.push_back(std::move(picture));
    while (std::ssize(levels) < count) levels.push_back(HalfSized(levels.back(), settings.color));
    // Done after all levels exist, so that each is halved from pixels that have not been bled.
    if (settings.color) std::ranges::for_each(levels, BleedEdgeColors);
    return levels;
}

int Wrapped(int index, int size, WrapMode mode) {
    if (mode == WrapMode::Clamp) return std::clamp(index, 0, size - 1);
    const int period = mode == WrapMode::Mirror ? size * 2 : size;
    // The second remainder lifts negative indices into the period. With size 4, index -1 becomes 3
    // when repeating; when mirrored its phase is 7 of 8, which folds back to 0.
    const int phase = (index % period + period) % period;
    return phase < size ? phase : period - 1 - phase;
}

Color32 FromRgba4444(std::uint8_t low, std::uint8_t high) {
    // Times 17 spreads 0 to 15 evenly over 0 to 255: 8 becomes 136 and 15 becomes 255.
    const auto widen = [](int nibble) { return static_cast<std::uint8_t>((nibble & 15) * 17); };
    return {widen(high >> 4), widen(high), widen(low >> 4), widen(low)};
}

Ref<Texture2D> SharedPixel(Ref<Texture2D>& kept, Color color) {
    if (!kept) {
        kept = New<Texture2D>(Picture(1, 1, ToColor32(color)));
        kept->hideFlags = HideFlags::HideAndDontSave;
    }
    return kept;
}

bool IsLarge(const Texture& texture) { return texture.Width() * texture.Height() > 2'000'000; }

/// The textures that hold pixels decoded from their file. Never freed, as statics hold textures while the program ends.
ActiveList<Texture2D>& InUse() {
    static auto* const list = new ActiveList<Texture2D>;
    return *list;
}

}  // namespace

Texture::Texture(int width, int height) { SetSize(width, height); }

void Texture::SetSize(int newWidth, int newHeight) {
    if (std::min(newWidth, newHeight) < 1 || std::max(newWidth, newHeight) > LargestPictureSide) {
        throw std::invalid_argument(fmt::format("A texture cannot be {} x {}", newWidth, newHeight));
    }
    width = newWidth;
    height = newHeight;
}

/// A PNG file on its way to pixels. A worker does the job, or the main thread when it needs the result first.
struct Texture2D::Decoding {
    Decoding(std::shared_ptr<const Bytes> file, const TextureSettings& settings)
        : file(std::move(file)), settings(settings) {}

    void Run() {
        // Whoever comes second waits until the first is done, so the levels can be read as soon as
        // Run returns.
        std::call_once(done, [this] {
            try {
                levels = MakeLevels(DecodePng(*file), settings);
            } catch (const FormatError& error) {
                complaint = error.what();
            }
            // Set last, so that KeepReady can ask for the result without waiting.
            finished = true;
        });
    }

    std::shared_ptr<const Bytes> file;
    TextureSettings settings;
    std::once_flag done;
    std::atomic<bool> finished = false;
    std::vector<Picture> levels;
    std::string complaint;
};

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : Texture2D(Picture(width, height), mipmaps) {
    this->format = format;
}

Texture2D::Texture2D(Picture picture, bool mipmaps)
    : Texture(picture.width, picture.height),
      settings{.readable = true, .mipmaps = mipmaps, .color = false},
      picture(std::move(picture)) {}

Texture2D::Texture2D(Bytes pngFile, const TextureSettings& settings, Bytes smallerPngFile)
    : Texture(1, 1), settings(settings) {
    // Measured before the file is chosen, so the texture reports the full size even when it shows
    // the smaller file.
    const PixelBox size = MeasurePng(pngFile);
    SetSize(size.width, size.height);
    // A readable texture needs all its pixels and so keeps the full file.
    file = std::make_shared<Bytes>(std::move(settings.readable || smallerPngFile.empty() ? pngFile : smallerPngFile));
}

Texture2D::~Texture2D() { InUse().Remove(inUseSlot); }

Ref<Texture2D> Texture2D::White() {
    static Ref<Texture2D> kept;
    return SharedPixel(kept, Colors::White);
}

Ref<Texture2D> Texture2D::Black() {
    static Ref<Texture2D> kept;
    return SharedPixel(kept, Colors::Black);
}

Ref<Texture2D> Texture2D::Clear() {
    static Ref<Texture2D> kept;
    return SharedPixel(kept, Colors::Clear);
}

const Picture& Texture2D::GetPicture() {
    if (!IsReadable()) throw std::logic_error(fmt::format("The texture '{}' is not readable", Name()));
    if (file) MarkUsed();
    // Pixels are decoded at the first request and then kept until the texture is released as idle.
    if (!file || !picture.pixels.empty()) return picture;
    try {
        picture = DecodePng(*file);
    } catch (const FormatError& error) {
        Complain(error.what());
    }
    return picture;
}

Picture& Texture2D::EditPicture() {
    // Comes first, since it decodes the pixels from the file that is dropped next. It also throws
    // for an unreadable texture before anything is lost.
    GetPicture();
    file.reset();
    decoding.reset();
    InUse().Remove(inUseSlot);
    return picture;
}

/// The texture is transparent from then on.
void Texture2D::Complain(std::string_view complaint) {
    EngineLog::Error(fmt::format("Texture '{}': {}", Name(), complaint));
    // Without a file nothing is decoded again, so the same complaint does not come back every
    // frame.
    file.reset();
    InUse().Remove(inUseSlot);
    picture = Picture(Width(), Height());
}

Color Texture2D::GetPixel(int x, int y) {
    return ToColor(GetPicture().At(Wrapped(x, Width(), Wrap()), Wrapped(y, Height(), Wrap())));
}

Color Texture2D::GetPixelBilinear(Vector2 uv) {
    // Pixel centres lie at halves. At u = 0.5 in a width of 4 the position is 1.5, which mixes
    // pixels 1 and 2 equally.
    const Vector2 position = uv * Size() - 0.5f;
    const Vector2 share = glm::fract(position);
    const int x = FloorToInt(position.x);
    const int y = FloorToInt(position.y);
    const auto row = [&](int rowY) { return Lerp(GetPixel(x, rowY), GetPixel(WrappingAdd(x, 1), rowY), share.x); };
    return Lerp(row(y), row(WrappingAdd(y, 1)), share.y);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    EditPicture().At(Wrapped(x, Width(), Wrap()), Wrapped(y, Height(), Wrap())) = ToColor32(color);
}

void Texture2D::SetPixels(std::span<const Color32> pixels) {
    const std::span<Color32> target = EditPixels();
    if (pixels.size() != target.size()) {
        throw std::invalid_argument(fmt::format("{} pixels do not fit {} x {}", pixels.size(), Width(), Height()));
    }
    std::ranges::copy(pixels, target.begin());
}

void Texture2D::SetPixels(std::span<const Color> pixels) {
    std::vector<Color32> converted(pixels.size());
    std::ranges::transform(pixels, converted.begin(), ToColor32);
    SetPixels(converted);
}

void Texture2D::LoadRawData(ByteSpan bytes) {
    if (format != TextureFormat::RGBA32 && format != TextureFormat::RGBA4444) {
        throw std::logic_error(fmt::format("Raw {} pixels cannot be loaded", Formats::Name(format)));
    }
    const std::span<Color32> target = EditPixels();
    const std::size_t pixelSize = format == TextureFormat::RGBA32 ? 4 : 2;
    // Surplus bytes are accepted and ignored. A 4 x 4 texture needs 64 bytes as RGBA32 and 32 as
    // RGBA4444.
    if (bytes.size() < target.size() * pixelSize) throw FormatError("Too few bytes for the texture");

    if (format == TextureFormat::RGBA32) {
        std::memcpy(target.data(), bytes.data(), target.size_bytes());
    } else {
        for (std::size_t i = 0; i < target.size(); ++i) target[i] = FromRgba4444(bytes[i * 2], bytes[i * 2 + 1]);
    }
}

bool Texture2D::LoadPng(ByteSpan file) {
    try {
        // The right side is evaluated first, so a file that cannot be decoded leaves the texture
        // as it was.
        EditPicture() = DecodePng(file);
    } catch (const FormatError&) {
        return false;
    }
    SetSize(picture.width, picture.height);
    settings.color = true;
    // Texels are made for one size, so they must be built anew; their absence also makes Prepare
    // upload.
    texels.reset();
    return true;
}

void Texture2D::ReadPixels(const PixelBox& source, int x, int y) {
    EditPicture().Paste(Immediate::ReadPixels(source), x, y);
}

void Texture2D::Apply(bool keepReadable) {
    EditPicture();
    // Edits wait in memory until this flag is seen by Prepare. Without `keepReadable` the pixels
    // are dropped after that upload, and later edits throw.
    changed = true;
    settings.readable = keepReadable;
}

Gpu::Texels& Texture2D::Prepare() {
    // Texels do not survive their context, so they are made again from the file or the picture.
    if (texels && !texels->IsValid()) texels.reset();
    if (file) {
        MarkUsed();
        changed = false;
        if (!texels) UploadFile();
    } else if (std::exchange(changed, false) || !texels) {
        UploadPicture();
    }
    return *texels;
}

void Texture2D::UploadFile() {
    // Takes over the worker's job if there is one, and Run then waits for it or does it here.
    const std::shared_ptr<Decoding> job = decoding ? std::move(decoding) : std::make_shared<Decoding>(file, settings);
    job->Run();
    if (!job->complaint.empty()) {
        Complain(job->complaint);
        return UploadPicture();
    }
    // Moved into a temporary, so the levels are freed before the heap is shrunk, even if the
    // worker still holds the job.
    Upload(std::exchange(job->levels, {}));
    if (IsLarge(*this)) Heap::Shrink();
}

void Texture2D::UploadPicture() {
    if (picture.pixels.empty()) picture = Picture(Width(), Height());  // Lost with an earlier context.
    if (settings.mipmaps || settings.color) {
        // An unreadable texture gives its pixels away instead of copying them.
        Upload(MakeLevels(IsReadable() ? picture : std::move(picture), settings));
    } else {
        Upload({&picture, 1});
    }
    if (!IsReadable()) picture = Picture();
}

void Texture2D::Upload(std::span<const Picture> levels) {
    // The first level sets the size, which is below Width() and Height() when the smaller file is
    // in use.
    if (!texels) texels = std::make_unique<Gpu::Texels>(levels[0].width, levels[0].height, std::ssize(levels));
    for (int level = 0; const Picture& image : levels) texels->Upload(level++, image.pixels);
}

void Texture2D::KeepReady() {
    if (!file || !Gpu::IsAvailable()) return;
    MarkUsed();
    // Uploads only a finished job, so the caller does not wait for the decoding.
    if (decoding && decoding->finished) Prepare();
    if (texels || decoding) return;
    decoding = std::make_shared<Decoding>(file, settings);
    // The weak pointer lets the worker skip a job that was dropped before it began, and locking it
    // keeps the job alive while it runs.
    ThreadPool::Queue([job = std::weak_ptr(decoding)] {
        if (const auto wanted = job.lock()) wanted->Run();
    });
}

void Texture2D::MarkUsed() {
    lastUseFrame = Time::FrameCount();
    InUse().Add(*this, inUseSlot);
}

void Texture2D::ReleaseIdle(int frames) {
    // Only textures with a file are listed, so what is freed here can be decoded again. With
    // `frames` at 10, one last used in frame 90 goes in frame 100.
    InUse().ForEach([&](Texture2D& texture) {
        if (Time::FrameCount() - texture.lastUseFrame < frames) return;
        InUse().Remove(texture.inUseSlot);
        texture.decoding.reset();
        texture.texels.reset();
        texture.picture = Picture();
        if (IsLarge(texture)) Heap::ShrinkLater();
    });
}

}  // namespace Tavo
