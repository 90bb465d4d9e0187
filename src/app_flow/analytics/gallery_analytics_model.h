#pragma once

namespace Tavo::Plimsy {

/// Counts what the child does in the gallery during this run, in the local preferences.
class GalleryAnalyticsModel {
public:
    /// Every run starts from zero.
    GalleryAnalyticsModel() { Save(); }

    int Paginations() const { return paginations; }
    void SetPaginations(int value) { SetAndSave(paginations, value); }
    int Scroll() const { return scroll; }
    void SetScroll(int value) { SetAndSave(scroll, value); }
    int GameOpened() const { return gameOpened; }
    void SetGameOpened(int value) { SetAndSave(gameOpened, value); }
    int GameClosed() const { return gameClosed; }
    void SetGameClosed(int value) { SetAndSave(gameClosed, value); }
    int CrossPromoClicks() const { return crossPromoClicks; }
    /// Stored only with the next change of another counter.
    void SetCrossPromoClicks(int value) { crossPromoClicks = value; }

    bool IsEmpty() const;

private:
    void SetAndSave(int& counter, int value);
    void Save() const;

    int paginations = 0;
    int scroll = 0;
    int gameOpened = 0;
    int gameClosed = 0;
    int crossPromoClicks = 0;
};

}  // namespace Tavo::Plimsy
