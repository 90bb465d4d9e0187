#pragma once

#include "journeys/app_driver.h"

namespace Tavo::Plimsy {

/// Plays the older front end.
class LegacyDriver : public AppDriver {
public:
    explicit LegacyDriver(const AppOptions& options = {}) : AppDriver(options, "legacy") {}

    AppScreen CurrentScreen() const override;
    bool IsFading() const override;
    /// Taps the right neighbour until the character is in the centre, and then the character.
    void TapTile(std::string_view characterId) override;
    void WaitForEndOfShow() override;

    /// The name of the centred object of the stock, once the carousel rests.
    std::string WaitForCentre();
    /// Drags the carousel sideways by a share of the screen's width.
    void SwipeGallery(float share, int frames);
    /// Taps the button of the open view, and waits until that is gone.
    void CloseView(std::string_view button);
    /// For a first start: through the logos and the new-pack pop-up, with the privacy text accepted beforehand.
    void EnterGallery();
};

}  // namespace Tavo::Plimsy
