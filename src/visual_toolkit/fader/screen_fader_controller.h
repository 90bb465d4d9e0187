#pragma once

#include "foundation/singletons/global_singleton.h"
#include "visual_toolkit/fader/effect_settings.h"

namespace Tavo::ToolKit {

/// Takes requests for screen fades, directly or from the event bus, and hands them to one `VnScreenFader`.
class VnScreenFaderController : public GlobalSingletonBehaviour<VnScreenFaderController> {
public:
    /// The bus message that starts a fade with the working parameters. It carries the `VornAppFadingMode`.
    static constexpr const char* RunMessage = "vn_uiRunFading";
    static constexpr const char* FaderTemplate = "UI/VnScreenFader";

    /// Where the defaults come from. Until this is called, they are the packaged ones.
    static void Init(Ref<EffectSettings> settings);

    /// The parameters become the working ones.
    static void Run(const FadingParams& fadingParams);
    /// A positive duration stays for later fades; any other keeps the working one.
    static void Run(VornAppFadingMode mode, float duration);
    /// Ends the controller. A running fade or a held colour goes on.
    static void Stop();

    void OnFading(VornAppFadingMode mode) { StartFade(mode); }

    /// The working parameters.
    FadingParams fadingParams;

private:
    static const EffectSettings& Settings();

    void DoAwake() override;
    void DoDestroy() override;

    /// False when there is no fader to take the request.
    bool StartFade(VornAppFadingMode mode);
    void MakeFader();

    static inline Ref<EffectSettings> effectSettings;
    Ref<SceneObject> hFader;
};

}  // namespace Tavo::ToolKit
