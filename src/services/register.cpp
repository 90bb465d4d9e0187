/*
 * Runs the registration of each service module in one fixed sequence. There is no guard against a
 * second call, which would run them all again; RegisterPrefs, for one, would subscribe its save on
 * pause a second time.
 */
#include "services/register.h"

#include "imageprocessing/register.h"
#include "services/app_state/register.h"
#include "services/apps_registry/register.h"
#include "services/debug_pages/register.h"
#include "services/issue_reporter/register.h"
#include "services/logging/register.h"
#include "services/prefs/register.h"
#include "services/settings/register.h"
#include "services/text/register.h"
#include "services/voice_bundles/register.h"

namespace Tavo::ToolKit {

void RegisterServices() {
    RegisterImageProcessing();
    RegisterLogging();
    RegisterPrefs();
    RegisterSettings();
    RegisterVoiceBundles();
    RegisterAppState();
    RegisterAppsRegistry();
    RegisterTextSpacing();
    RegisterDebugPages();
    RegisterIssueReporter();
}

}  // namespace Tavo::ToolKit
