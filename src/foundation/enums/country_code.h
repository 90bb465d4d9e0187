#pragma once

#include "engine/core/enum_info.h"

namespace Tavo::ToolKit {

/// Countries by their ISO 3166-1 codes and numbers. UN is unknown, and BG keeps the 50 that stored data holds.
enum class VornAppCountryCode { UN = 0, AU = 36, AT = 40, BG = 50, BR = 76, BE = 56, BY = 112, CA = 124, CN = 156, TW = 158, FR = 250, DE = 276, HK = 344, IL = 376, IN = 356, ID = 360, IT = 380, JP = 392, KZ = 398, KR = 410, MY = 458, MX = 484, PT = 620, RU = 643, SG = 702, ES = 724, CH = 756, TH = 764, TR = 792, UA = 804, US = 840, GB = 826, UZ = 860, CL = 152, PE = 604, PL = 616, AR = 32, ZA = 710, CO = 170, PH = 608, LV = 428, NL = 528, IE = 372, CZ = 203, CR = 188, NZ = 554, HU = 348, SK = 703, RO = 642, FI = 246, BO = 68, UY = 858, SE = 752, NO = 578, CY = 196, LT = 440, GR = 300, HR = 191, LU = 442, SI = 705, };
TAVO_ENUM(VornAppCountryCode, UN, AU, AT, BG, BR, BE, BY, CA, CN, TW, FR, DE, HK, IL, IN, ID, IT, JP, KZ, KR, MY, MX, PT, RU, SG, ES, CH, TH, TR, UA, US, GB, UZ, CL, PE, PL, AR, ZA, CO, PH, LV, NL, IE, CZ, CR, NZ, HU, SK, RO, FI, BO, UY, SE, NO, CY, LT, GR, HR, LU, SI)

}  // namespace Tavo::ToolKit
