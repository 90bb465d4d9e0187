/*
 * Keeps the gallery's counters in step with the local preferences. `Save` writes all five,
 * whichever one changed, and that is how a new cross-promotion count gets stored along with
 * another counter.
 */
#include "app_flow/analytics/gallery_analytics_model.h"

#include "app_flow/common/toolkit.h"
#include "services/prefs/local_prefs.h"

namespace Tavo::Plimsy {

bool GalleryAnalyticsModel::IsEmpty() const {
    return paginations == 0 && scroll == 0 && gameOpened == 0 && gameClosed == 0 && crossPromoClicks == 0;
}

// `counter` must be one of this object's own fields, set before `Save` reads them.
void GalleryAnalyticsModel::SetAndSave(int& counter, int value) {
    counter = value;
    Save();
}

void GalleryAnalyticsModel::Save() const {
    LocalPrefs::SetInt("GalleryAnalyticsModelpaginations", paginations);
    LocalPrefs::SetInt("GalleryAnalyticsModelscroll", scroll);
    LocalPrefs::SetInt("GalleryAnalyticsModelgameOpened", gameOpened);
    LocalPrefs::SetInt("GalleryAnalyticsModelgameClosed", gameClosed);
    LocalPrefs::SetInt("GalleryAnalyticsModelcrossPromoClicks", crossPromoClicks);
}

}  // namespace Tavo::Plimsy
