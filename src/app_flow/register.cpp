/*
 * Registers the app flow's types through one call, which hands on to the register function of each
 * module. The modules keep their own lists, so a new class goes into its module's function, while
 * a new module needs both its header and its call here.
 */
#include "app_flow/register.h"

#include "app_flow/bootstrap/register.h"
#include "app_flow/characters/register.h"
#include "app_flow/choose/register.h"
#include "app_flow/draw/register.h"
#include "app_flow/firework_pop_up/register.h"
#include "app_flow/gallery/register.h"
#include "app_flow/keys/register.h"
#include "app_flow/logo/register.h"
#include "app_flow/managers/register.h"
#include "app_flow/meeting/register.h"
#include "app_flow/play/register.h"
#include "app_flow/playables/register.h"
#include "app_flow/popups/register.h"
#include "app_flow/privacy/register.h"
#include "app_flow/questionnaire/register.h"
#include "app_flow/settings/register.h"
#include "app_flow/static_data/register.h"
#include "fireworks/register.h"

namespace Tavo::Plimsy {

void RegisterAppFlow() {
    // Declared outside app_flow; the firework pop-up has its own call further down.
    RegisterFireworks();
    RegisterCharacters();
    RegisterKeys();
    RegisterManagers();
    RegisterGallery();
    RegisterPopUps();
    RegisterSettingsWindows();
    RegisterPlayables();
    RegisterPlay();
    RegisterQuestionnaire();
    RegisterMeeting();
    RegisterPrivacy();
    RegisterFireworkPopUp();
    RegisterDraw();
    RegisterLogo();
    RegisterChoose();
    RegisterStaticData();
    RegisterBootstrap();
}

}  // namespace Tavo::Plimsy
