#pragma once

#include "engine/core/enum_info.h"

namespace Tavo::ToolKit {

// Settings and preferences store these numbers and names, so neither may change.

/// The brands that an app can be published under.
enum class VornAppBrand { TAVO = 2, TAVOACAD = 20, ZUVOQUENTH = 40, TAVOOU = 50 };
TAVO_ENUM(VornAppBrand, TAVO, TAVOACAD, ZUVOQUENTH, TAVOOU)

/// The stores that an app can be built for; `std` is the platform's usual one.
enum class VornAppStore { std = 1, apple = 2, google = 3, amazon = 5, appletv = 4 };
TAVO_ENUM(VornAppStore, std, apple, google, amazon, appletv)

/// The platforms that have settings of their own.
enum class VornAppPlatform { engineeditor = 0, ios = 8, android = 11, wsa = 18, tvos = 31 };
TAVO_ENUM(VornAppPlatform, engineeditor, ios, android, wsa, tvos)

/// The languages of the interface; a regional variant is its language's number times 100, plus a count.
enum class VornAppUILang {
    none = 0,
    en = 1,
    ru = 2,
    ja = 3,
    fr = 4,
    es = 5,
    it = 6,
    pt = 7,
    de = 8,
    zh = 9,
    ko = 10,
    tr = 11,
    uk = 12,
    hi = 13,
    id = 14,
    ms = 15,
    ar = 16,
    enGB = 101,
    enAU = 102,
    esMX = 501,
    ptBR = 701,
    deAT = 801,
    zhTW = 901,
    msMY = 1501,
};
TAVO_ENUM(VornAppUILang, none, en, ru, ja, fr, es, it, pt, de, zh, ko, tr, uk, hi, id, ms, ar, enGB, enAU, esMX, ptBR,
          deAT, zhTW, msMY)

/// How a video advertisement ended.
enum class VornAppVideoAdsResult { reject = -1, failed = 0, skipped = 1, finished = 2 };
TAVO_ENUM(VornAppVideoAdsResult, reject, failed, skipped, finished)

/// The directions in which the screen fades.
enum class VornAppFadingMode { In = 0, InContinued = 1, Out = 2, OutContinued = 3 };
TAVO_ENUM(VornAppFadingMode, In, InContinued, Out, OutContinued)

/// The shapes of screens, from narrow to wide.
enum class VornAppAspectRatio {
    AspectOthers = -2,
    Aspect5by4 = -1,
    Aspect4by3 = 0,
    Aspect3by2 = 1,
    Aspect16by10 = 2,
    Aspect16by9 = 3,
    Aspect195by90 = 4,
};
TAVO_ENUM(VornAppAspectRatio, AspectOthers, Aspect5by4, Aspect4by3, Aspect3by2, Aspect16by10, Aspect16by9,
          Aspect195by90)

/// The toolkit's views, each a bit so that they combine into sets.
enum class VornAppUIViewMode {
    InfoView = 1,
    HelpView = 2,
    SettingsView = 4,
    CrossPromotionView = 8,
    ParentalGateView = 16,
    FadingView = 64,
    ReviewView = 128,
    SceneObjectView = 2048,
    VisualScriptView = 4096,
    DummyView = 8192,
    AppLinksView = 16384,
    ContactUsView = 32768,
    ShareMenuView = 65536,
    AnalyticsATT = 131072,
};
TAVO_ENUM(VornAppUIViewMode, InfoView, HelpView, SettingsView, CrossPromotionView, ParentalGateView, FadingView,
          ReviewView, SceneObjectView, VisualScriptView, DummyView, AppLinksView, ContactUsView, ShareMenuView,
          AnalyticsATT)

constexpr VornAppUIViewMode operator|(VornAppUIViewMode a, VornAppUIViewMode b) {
    return static_cast<VornAppUIViewMode>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr VornAppUIViewMode operator&(VornAppUIViewMode a, VornAppUIViewMode b) {
    return static_cast<VornAppUIViewMode>(static_cast<int>(a) & static_cast<int>(b));
}

constexpr VornAppUIViewMode operator~(VornAppUIViewMode set) {
    return static_cast<VornAppUIViewMode>(~static_cast<int>(set));
}

/// What can happen to one of the toolkit's views.
enum class VornAppUIViewEvent {
    None = 0,
    LangUI = 1,
    BeforeCreateUIView = 5,
    CancelCreateUIView = 6,
    CreateUIView = 2,
    ShowUIView = 3,
    CloseUIView = 4,
    AfterCloseUIView = 7,
};
TAVO_ENUM(VornAppUIViewEvent, None, LangUI, BeforeCreateUIView, CancelCreateUIView, CreateUIView, ShowUIView,
          CloseUIView, AfterCloseUIView)

/// Where a link into the app came from.
enum class VornAppReferalsSource { Push = 0, Cross = 1, Other = 5 };
TAVO_ENUM(VornAppReferalsSource, Push, Cross, Other)

}  // namespace Tavo::ToolKit
