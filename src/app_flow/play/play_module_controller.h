#pragma once

#include "app_flow/play/play_module_mediator.h"
#include "app_flow/playables/playable.h"
#include "engine/scene/component.h"

namespace Tavo::Plimsy {

class IPlayModel;

/// Provides the character that gives the show.
class IPlayFactory {
public:
    virtual ~IPlayFactory() = default;

    virtual Ref<IPlayable> CreateCharacter() = 0;
};

/// Plays and replays a character's show, and reports each end.
class PlayModuleController : public Component, public IMediationInvoker<PlayResultType> {
public:
    /// Starts the show. A character without one is logged, and counts as having played.
    void Initialize(const IPlayModel& model, IPlayFactory& factory);
    void SetMediator(Ref<IMediator<PlayResultType>> value) override { mediator = std::move(value); }
    /// Replays.
    void MediatorAction(PlayResultType result) override;

    void StopPlayback();
    /// Destroys the controller's object, with the character below it.
    void Unload() { Destroy(sceneObject()); }

private:
    void Play();
    Routine SkipShow();
    void ReportEnd();

    Ref<IPlayable> playableCharacter;
    Ref<IMediator<PlayResultType>> mediator;
};

}  // namespace Tavo::Plimsy
